// The street editor: the Edit Street bar over the streets under the cursor (streets_near_cursor, which the
// caller fills), from which the name, address, type, elevation, end points, grade and traffic direction and
// the deletion of a street are changed.
#pragma once

// Nothing with no street under the cursor; with one, it is highlighted with its name at the cursor and
// every command takes it without asking.
void edit_street();
