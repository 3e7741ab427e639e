// Angles as degrees, minutes and seconds: splitting a latitude or longitude for the cursor position, and
// reading one typed as "deg:min:sec" for Move Cursor. The sign of an angle goes on the degrees alone, so
// half a degree west is -0 degrees and 30 minutes, shown and typed as -0:30:0.
#pragma once

#include <optional>
#include <string_view>

struct DegreesMinutesSeconds {
    double degrees = 0;  // whole, with the angle's sign (-0 for an angle between -1 and 0)
    double minutes = 0;  // whole, 0 to 59
    double seconds = 0;  // whole, 0 to 59, cut towards zero, never negative
};

[[nodiscard]] DegreesMinutesSeconds split_degrees(double degrees);

// The angle of an entry of up to three numbers, degrees, minutes and seconds, separated by blanks, commas or
// colons; those not given count as 0, and reading stops at the first thing that is no number (decimal forms
// only: no inf, nan or hexadecimal). The minutes and seconds take the sign that a "-" gives the degrees, also
// -0: "-0 30" is -0.5. Nothing when a number lies beyond the range of a double.
[[nodiscard]] std::optional<double> read_degrees_minutes_seconds(std::string_view entry);
