// The colour choice of the setup commands: a pop-up of the sixteen colours by name, on EGA only, since the
// two-colour screens have no choice to offer.
#pragma once

#include <cstdint>

// Stores the chosen colour's number and returns true; on CGA and Hercules shows nothing, leaves the colour
// and returns true. False when the dialog was left with ESC. The pop-up is closed before it returns.
[[nodiscard]] bool color_select_dialog(std::int16_t& color);
