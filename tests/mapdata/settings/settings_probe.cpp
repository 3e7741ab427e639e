// Reads the settings of the current folder and prints what it found ("read", "absent" or "unreadable"), then
// switches the grid on and writes them back: exit status 0 when the file was replaced, 1 when it was not.
#include <cstdio>

#include "mapdata/settings.h"

int main() {
    const SettingsFileState found = read_settings();
    std::fputs(found == SettingsFileState::read ? "read" : found == SettingsFileState::absent ? "absent" : "unreadable",
               stdout);
    settings.grid_on = 1;
    return write_settings() ? 0 : 1;
}
