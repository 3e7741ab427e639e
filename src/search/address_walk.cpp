/*
 * Searches in two nested loops: names are matched against the pattern area by area, and the
 * streets of each matching name are then tested against number, prefix and zip. The visitor's
 * answer steers the inner loop, and a stop or ESC travels back up through both loops as the walk's
 * end. Streets are tested on the shared current records, which a visitor may replace, so the loops
 * keep their own indexes and fetch each name and street anew. Collecting is the same walk with a
 * visitor that fills streets_near_cursor.
 */
#include "search/address_walk.h"

#include <string>

#include "common/base/strings.h"
#include "common/display/map_transform.h"
#include "mapdata/areas.h"
#include "mapdata/name_search.h"
#include "mapdata/record_windows.h"
#include "mapdata/street_walk.h"
#include "search/house_number_position.h"
#include "search/nearest.h"
#include "view/shown_streets.h"

namespace {

constexpr std::size_t DIRECTION_TEXT_LENGTH = DIRECTION_WIDTH - 1;
constexpr std::size_t ZIP_TEXT_LENGTH = ZIP_WIDTH - 1;

enum class StreetTest { hit, miss, cancelled };

// Whole texts are compared, so a wanted N does not match a side marked NE.
bool equals_either(std::string_view wanted, std::string_view left, std::string_view right) {
    return wanted == left || wanted == right;
}

// current_street is the street, fetched and not deleted.
StreetTest test_street(const AddressQuery& query, const AddressWalkDialogue& dialogue, StreetNumber number) {
    if (dialogue.escape_pressed()) return StreetTest::cancelled;
    // The fetch comes first because address_in_range reads current_address, which would otherwise
    // still belong to an earlier street.
    if (!fetch_address(number) || !address_in_range(current_address, query.house_number)) return StreetTest::miss;
    const AddressRecord& address = current_address;
    if (!query.direction_prefix.empty() &&
        !equals_either(query.direction_prefix, address_text(address.left_direction, DIRECTION_TEXT_LENGTH),
                       address_text(address.right_direction, DIRECTION_TEXT_LENGTH)))
        return StreetTest::miss;
    if (!query.zip_code.empty() && !equals_either(query.zip_code, address_text(address.left_zip, ZIP_TEXT_LENGTH),
                                                  address_text(address.right_zip, ZIP_TEXT_LENGTH)))
        return StreetTest::miss;
    return StreetTest::hit;
}

// The streets of one matching name; walked when the visitor sends the walk on to the next name.
AddressWalkEnd walk_streets_of_name(const AddressQuery& query, const AddressWalkDialogue& dialogue,
                                    const std::function<AfterAddressHit(StreetNumber)>& visit,
                                    std::int32_t name_number, AreaNumber area,
                                    const StreetTypeSwitches& shown_types) {
    NameSearchState state = NameSearchState::First;
    // The search starts from NAME_SEARCH_END in state First and afterwards goes on from the index
    // it last returned. Every continue in the body runs that step too, and a negative index ends
    // the loop.
    for (std::int32_t index = next_street_with_name_all(name_number, NAME_SEARCH_END, area, state, shown_types);
         index >= 0; index = next_street_with_name_all(name_number, index, area, state, shown_types)) {
        // current_street is looked at only after a successful fetch, and deleted streets drop out
        // before ESC is asked for or an address read.
        if (!fetch_street_in_area(index, area) || current_street->deleted()) continue;
        const StreetNumber number = street_number(area, index);
        // A continue here moves the for loop on to the next street, while break leaves just the
        // switch and so reaches the visitor.
        switch (test_street(query, dialogue, number)) {
        case StreetTest::cancelled: return AddressWalkEnd::cancelled;
        case StreetTest::miss: continue;
        case StreetTest::hit: break;
        }
        switch (visit(number)) {
        case AfterAddressHit::next_street: continue;
        // Leaving the rest of this name's streets counts as walked, so walk_names carries on with
        // the next name; any other end makes it return at once.
        case AfterAddressHit::next_name: return AddressWalkEnd::walked;
        case AfterAddressHit::stop: return AddressWalkEnd::stopped;
        }
    }
    return AddressWalkEnd::walked;
}

AddressWalkEnd walk_names(const AddressQuery& query, const AddressWalkDialogue& dialogue,
                          const std::function<AfterAddressHit(StreetNumber)>& visit) {
    const StreetTypeSwitches shown_types = street_walk_view().shown_types;
    std::int32_t names_counted = 0;
    for (const AreaNumber area : ALL_AREAS) {
        const std::int32_t name_total = area_descriptor(area).used() ? area_descriptor(area).name_total : 0;
        for (std::int32_t name_number = 0; name_number < name_total; ++name_number) {
            if (dialogue.escape_pressed()) return AddressWalkEnd::cancelled;
            // The count runs on across the areas and includes names that cannot be fetched or do
            // not match, so progress shows at 500, 1000 and so on even when nothing is found.
            if (++names_counted % ADDRESS_WALK_PROGRESS_NAMES == 0) dialogue.show_names_counted(names_counted);
            if (!fetch_name(name_number, area)) continue;
            // Upper-casing works on a copy, which leaves current_name as it was fetched.
            std::string name = current_name;
            upper_case(name);
            if (!name_matches(name, query.name_pattern)) continue;
            dialogue.show_matching_name(name);
            const AddressWalkEnd end = walk_streets_of_name(query, dialogue, visit, name_number, area, shown_types);
            if (end != AddressWalkEnd::walked) return end;
        }
    }
    return AddressWalkEnd::walked;
}

}  // namespace

AddressWalkEnd walk_address_hits(const AddressQuery& query, const AddressWalkDialogue& dialogue,
                                 const std::function<AfterAddressHit(StreetNumber)>& visit) {
    // The end is held back so that the bands are computed again after a cancelled or stopped walk
    // too, not only after a full one.
    const AddressWalkEnd end = walk_names(query, dialogue, visit);
    // The walks over whole files leave the bands on the whole sorted part, and a visitor may have moved the view.
    compute_visible_bands(map_view.window);
    return end;
}

AddressWalkEnd collect_address_streets(const AddressQuery& query, const AddressWalkDialogue& dialogue) {
    std::size_t listed = 0;
    // Ended before the walk starts, so that a walk without hits, or one cancelled early, leaves an
    // empty list and not the previous search's streets.
    streets_near_cursor[0] = StreetNumber{-1};
    return walk_address_hits(query, dialogue, [&](StreetNumber number) {
        if (listed == NEAR_LIST_CAPACITY) return AfterAddressHit::next_street;
        // The end mark is written behind every new entry, so the list is valid at any moment. The
        // last hit to fit puts the mark at index NEAR_LIST_CAPACITY, so the array needs one place
        // more than the capacity.
        streets_near_cursor[listed++] = number;
        streets_near_cursor[listed] = StreetNumber{-1};
        return query.zip_code.empty() ? AfterAddressHit::next_street : AfterAddressHit::next_name;
    });
}

int streets_near_cursor_count() {
    // Counts up to the first negative entry and relies on that end mark being there; the capacity
    // bounds the loop as well.
    int count = 0;
    while (count < NEAR_LIST_CAPACITY && streets_near_cursor[static_cast<std::size_t>(count)].value >= 0) ++count;
    return count;
}
