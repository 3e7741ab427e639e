/*
 * Joins temp_drive and a fixed file name, adding no separator.
 */
#include "mapdata/temporary_files.h"

std::string temp_drive;

std::string temp_file_name() { return temp_drive + std::string(TEMP_FILE_NAME); }

std::string temp_file2_name() { return temp_drive + std::string(TEMP_FILE2_NAME); }
