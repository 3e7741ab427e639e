// The switch that the drawing code sets around what comes out bold on a printed map: while thick_points is
// set, a point drawn into the print band is set as a block of dots as large as a screen pixel is on paper.
// The screen is drawn alike either way.
#pragma once

extern bool thick_points;
