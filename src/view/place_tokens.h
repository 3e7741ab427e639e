// Place tokens: the small symbols that show places on the map. A place gets the token of the first of the
// ten place token setups of the settings whose type pattern matches the place's type; the token is drawn at
// the place's map point. Place insertion, the place search and the route drawing draw single tokens with
// settings of their own through the same drawing.
#pragma once

#include <optional>
#include <string_view>

#include "common/base/geometry.h"
#include "mapdata/settings_in_use.h"

// The index of the first setup in use whose pattern matches the place type by the street-name pattern rules,
// or is exactly "*.*"; none when no setup matches. A setup with an empty pattern is not in use.
[[nodiscard]] std::optional<int> place_token_setup(std::string_view place_type);

struct PlaceToken {
    TokenSymbol symbol = TokenSymbol::box;
    bool filled = false;
    int color = 0;  // 0: nothing visible
    int size = 0;   // the half height in pixels; the half width is trunc(size x 1.25)
};

// The token of a setup, its fields in use.
[[nodiscard]] PlaceToken place_token_of_setup(int setup_index);
// The token of the settings' default token fields: what insertion and the place search draw.
[[nodiscard]] PlaceToken default_place_token();

// Draws the token at the map point, clipped to the map. False when the point is not in the view (nothing
// drawn); true otherwise, also when the token's colour is 0 or its size 0, which draw nothing.
bool draw_place_token(Point place, const PlaceToken& token);

// Marks every place of the table as not drawn; every redraw does so before it draws the tokens, so that after
// it exactly the places whose tokens are on the picture carry a cleared mark.
void mark_all_places_offscreen();
void mark_place_drawn(int place_index);

// Draws the token of every place whose type has a setup, clearing the mark of each place whose token lies in
// the view (drawn, or invisible by its setup). The number of places with a setup inside the view.
int draw_places();
