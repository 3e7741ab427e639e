/*
 * Defines the one shared dialogue, usable at once through its default handlers.
 */
#include "mapdata/store_dialogue.h"

StoreDialogue store_dialogue;
