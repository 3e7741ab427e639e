// The DOS shell (key D of the command loop): the user leaves the program for a while, for the login shell on the
// terminal that started it, and comes back to the same picture. The window is hidden meanwhile; the screen waits
// as a screen image in the current folder, kv-temp.pcx and kv-temp.dat, which are removed on the way back.
#pragma once

#include <string_view>

inline constexpr std::string_view DOS_SHELL_IMAGE_FILE = "kv-temp.pcx";
inline constexpr std::string_view DOS_SHELL_DATA_FILE = "kv-temp.dat";

// Asks first. Whatever becomes of the shell and of the two files, the user comes back to a map: the picture
// kept, else the map drawn again with its labels.
void dos_shell();
