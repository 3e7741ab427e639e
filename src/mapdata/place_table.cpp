/*
 * Keeps the places in a fixed array of which the first place_count slots are in use, so appending
 * fills the slot at place_count and clearing resets the used slots.
 */
#include "mapdata/place_table.h"

#include <algorithm>

std::array<PlaceRecord, PLACE_CAPACITY> place_table;
int place_count = 0;
bool places_changed = false;
std::string place_file_name;
std::int32_t place_file_unloaded_offset = NO_PLACE_TEXT;

PlaceRecord place_record(Point point, std::string_view type, std::string_view name) {
    PlaceRecord place;
    place.x = point.x;
    place.y = point.y;
    place.type = std::string(type.substr(0, PLACE_TYPE_LENGTH));
    place.name = std::string(name.substr(0, PLACE_NAME_LENGTH));
    return place;
}

std::span<PlaceRecord> places_in_use() { return std::span(place_table).first(static_cast<std::size_t>(place_count)); }

bool append_place(const PlaceRecord& place) {
    if (place_count >= PLACE_CAPACITY) return false;
    PlaceRecord& slot = place_table[static_cast<std::size_t>(place_count)];
    slot = place;
    // min limits this to cutting; resize alone would pad a shorter text with null characters.
    slot.type.resize(std::min(slot.type.size(), PLACE_TYPE_LENGTH));
    slot.name.resize(std::min(slot.name.size(), PLACE_NAME_LENGTH));
    ++place_count;
    return true;
}

void clear_places() {
    // Comes before the zeroing of place_count, which sets the length of places_in_use().
    for (PlaceRecord& place : places_in_use()) place = {};
    place_count = 0;
    place_file_unloaded_offset = NO_PLACE_TEXT;
}

void forget_place_file() {
    clear_places();
    places_changed = false;
    place_file_name.clear();
}
