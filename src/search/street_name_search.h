// The street name search: the user types a name pattern, every name of the areas A, B and C is compared with
// it, and the matches are offered ten to a list. In show mode each street chosen from the list is shown
// (show_street.h) and the list comes back, until the user leaves it; in choose mode the first choice ends
// the search, for the commands that want a name of their own (the intersection of two streets).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "mapdata/street_numbers.h"

inline constexpr std::string_view STREET_NAME_SEARCH_PROMPT = "Street Name Search - Enter name: ";
inline constexpr int STREET_NAME_SEARCH_ENTRY_LENGTH = 29;

enum class StreetNameSearchMode { show, choose_only };

enum class StreetNameSearchEnd {
    chosen,     // a name was chosen (in show mode: shown, however its showing ended)
    cancelled,  // an empty entry, ESC at the entry, during the walk or at a list, or ESC while a street was shown
    none,       // no name matched; the user was told so
};

struct StreetNameSearchResult {
    StreetNameSearchEnd end = StreetNameSearchEnd::cancelled;
    // The name last chosen, when one was: its number in the area's .KV3.
    std::int32_t name_number = -1;
    AreaNumber area = AreaNumber::A;
};

[[nodiscard]] StreetNameSearchResult street_name_search(StreetNameSearchMode mode);
