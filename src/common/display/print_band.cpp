#include "common/display/print_band.h"

bool thick_points = false;
