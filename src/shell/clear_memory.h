// Clear memory: drops what is loaded without leaving the program (all street file sets and the places, one
// set, the places alone) or puts the settings back to their defaults. Every choice asks for a Y first.
#pragma once

// The command of key $.
void clear_memory();
