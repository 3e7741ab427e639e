// The Editor menu, the entry to every change of map data: a street or a place picked on the map with a box
// cursor, a new street or place, the automatic placing of places, and the map parameters of a set.
#pragma once

#include <string_view>

inline constexpr std::string_view STREET_EDIT_BAR = "Select a street to edit:  |Select |F1-Help |ESC ";
inline constexpr std::string_view PLACE_EDIT_BAR = "Select a place to edit:   |Select |Lost place |F1-Help |ESC ";

enum class EditTarget { street, place };

// The " --- Editor ---" pop-up: a choice of 1 to 6 runs its command and leaves the menu; F1 shows help and the
// menu again; ESC leaves.
void editor_menu();

// The box cursor over the map until ESC: S picks what lies under the cursor for editing; for a place L picks
// a place that has no position yet. The box is a guide only: what counts as under the cursor is the searches'.
void select_for_edit(EditTarget target);

// The half sizes of the box cursor in map units: 0.01 of the view's width, and 0.01 of its height times the
// map aspect, each at least 3.
struct EditBoxSize {
    int half_width = 0;
    int half_height = 0;
    friend bool operator==(EditBoxSize, EditBoxSize) = default;
};
[[nodiscard]] EditBoxSize edit_box_size();
