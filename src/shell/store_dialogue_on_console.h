// The data store's dialogue on the console: its notices and its question on the message line, its notes and
// progress there too, ESC from the keyboard. Start-up routes the dialogue here before any set is opened.
#pragma once

void route_store_dialogue_to_console();
