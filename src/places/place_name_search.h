// The place name search: the user types a name pattern, every located place of the table is compared with it in
// table order, and the matches are offered ten to a list. In show mode each place chosen from a list is shown on
// the map and the list comes back until the user leaves it; in choose mode the first choice ends the search, for
// the commands that want a place of their own (the route's stops, the editors). Here a place counts as located
// when its x or its y is not 0, so a place at 0,5 is found, though it never lies in the view.
#pragma once

#include <cstddef>
#include <string_view>

inline constexpr std::string_view PLACE_NAME_SEARCH_PROMPT = "Enter place name: ";
inline constexpr std::size_t PLACE_LIST_PAGE_SIZE = 10;

enum class PlaceNameSearchMode { show, choose_only };

enum class PlaceNameSearchEnd {
    chosen,     // a place was chosen: in choose mode from a list, in either mode when it was the only match
    cancelled,  // an empty entry, ESC at the entry, during the walk or at a list
    none,       // no located place matched; the user was told so
};

struct PlaceNameSearchResult {
    PlaceNameSearchEnd end = PlaceNameSearchEnd::cancelled;
    int place_index = -1;  // the place chosen, an index into the table; -1 unless chosen
};

[[nodiscard]] PlaceNameSearchResult find_place_by_name(PlaceNameSearchMode mode);

// Moves the cursor to the place and marks it with a yellow frame until a key comes, then puts the map screen
// back. A place outside the view is first offered to be found: on YES the view is centred at it and redrawn, on
// any other answer nothing changes. The cursor never leaves 1..32000, even for a place at 0,5.
void show_place_on_map(int place_index);
