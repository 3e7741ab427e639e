// The place commands of the Editor menu: editing a place chosen under the cursor or among the places that have
// no position yet (its position, type and name typed, its text edited, a place under the cursor deleted, or the
// place moved to a point the user picks on the map), and inserting a new place at the cursor. Every change sets
// places_changed, so that the place file is written back at the end of the run.
#pragma once

#include <optional>
#include <string_view>

inline constexpr std::string_view EDIT_PLACE_BAR =
    "Edit Place: |Relocate |+x,y |#type |Name |Text file |Delete |F1-Help |ESC ";
inline constexpr std::string_view RELOCATE_PLACE_BAR = "Relocate Place: |^Save |F1-Help |ESC | ... ";
inline constexpr std::string_view INSERT_PLACE_BAR = "Insert Place: |^Save |F1-Help |ESC | ... ";
inline constexpr std::string_view NO_LOST_PLACES = "There are no lost places in memory.";
inline constexpr std::string_view NUMBERS_OUT_OF_RANGE = "The numbers are out of range.";
inline constexpr std::string_view NO_PLACE_UNDER_CURSOR = "No place is under the cursor. ";
inline constexpr std::string_view PLACE_TYPE_PROMPT = "Enter the type of place: ";
inline constexpr std::string_view PLACE_NAME_PROMPT = "Enter the place name: ";

// The places at exactly 0,0 offered one by one with the bar "Select a place: ..."; S takes the place shown, ESC
// none, any other key shows the next, the first again after the last. Nothing, after a notice, when no place
// lies at 0,0. The map screen is put back.
[[nodiscard]] std::optional<int> select_lost_place();

// One of the places of places_near_cursor: the only one at once, else each offered in turn with the bar
// "Select one place: ..." until S or ESC. Nothing for an empty list or ESC. The map screen is put back.
[[nodiscard]] std::optional<int> choose_place_under_cursor();

// Finds the places under the cursor, lets the user choose one and edits it.
void edit_place_under_cursor();

// The place editor on one place, its name drawn at the cursor, until an item has done its change or ESC.
// Delete removes the place nearest the cursor, which need not be the place being edited.
void edit_place(int place_index);

// Moves the place to the point where the user saves with ^S in the cursor loop; ESC leaves it where it was.
void relocate_place(int place_index);

// Asks a type and a name and puts a new place, without a text block, where the user saves with ^S in the cursor
// loop, drawing its token with the default token settings. With the table full it is refused with
// PLACE_MEMORY_FULL before anything is asked.
void insert_place();
