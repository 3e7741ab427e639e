// A street's data sheet: its name, type, grade, traffic, the house numbers, direction prefixes and zip codes of
// both sides and the levels of its two ends, written in the message area over the map and echoed as every text
// output is.
#pragma once

#include "mapdata/street_numbers.h"

// The sheet, then "strike any key to continue ..." and the map screen put back; nothing for a street that
// cannot be read.
void show_street_data(StreetNumber number);
