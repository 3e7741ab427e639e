// The street's other information: its road grade and its traffic direction. A street made one way may take
// the whole chain of its connected segments along, each written so that traffic runs the same way along the
// chain as on the chosen street.
#pragma once

#include "editing/street_edit_apply.h"
#include "mapdata/street_numbers.h"

// " --- Edit Other Street Info. ---", shown again after each action until ESC: the road grade, the one/two way
// pop-up, help.
void edit_other_street_info(StreetNumber number);

// "--- One/Two Way Street ---": one way forward or reverse (with the chain), two way or closed (with the
// matching streets).
void edit_one_two_way(StreetNumber number);

// Gives the street the one-way code (1 from end A to end B, 2 the other way), and on request every marked
// segment of the street connected to it, walking from each of its ends. A walk stops at a segment it has
// already written or at the chosen street. True when the chosen street was written.
bool set_one_way_chain(StreetNumber number, int traffic);

// The code a segment of the chain gets when the walk from the chosen street's end A (or B) reaches it with its
// end A (or B): traffic runs along the chain the way it runs on the chosen street with the code given.
[[nodiscard]] int chain_traffic(int chosen_traffic, bool walk_from_end_a, bool touches_with_end_a);
