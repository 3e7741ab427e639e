// The Label Screen: the user writes street names, place names and typed texts onto the map picture, moves,
// turns, restyles and erases them, and draws circles of a given distance around a point. The labels and
// circles themselves, and their drawing, are view/labels.h.
#pragma once

#include <string_view>

// The command of key L.
void label_screen();

// The label editor for the label of the index (-1: a new one with the text, slope and colour given; an
// existing label keeps its own slope and colour).
void place_label(int label_index, std::string_view text, double slope, int color);

// The circle of distance command: a centre, then a radius in miles or kilometres.
void add_distance_circle();
