/*
 * Tells whether standard output goes to a terminal.
 */
#include "platform/files/terminal.h"

#include <unistd.h>

bool output_is_terminal() { return ::isatty(STDOUT_FILENO) == 1; }
