// The title screen that start-up shows while the settings and the command line's files are read: two
// nested outlines around the program's name, a few lines on what it does, and the map frame.
#pragma once

void show_title_screen();
