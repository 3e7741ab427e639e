// Reads the settings of the current folder, switches the grid on and writes them back: exit status 0 when the
// file was replaced, 1 when it was not.
#include "mapdata/settings.h"

int main() {
    read_settings();
    settings.grid_on = 1;
    return write_settings() ? 0 : 1;
}
