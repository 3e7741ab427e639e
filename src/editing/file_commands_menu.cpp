/*
 * Loads street sets into the three memory areas, reads a place file into the place table or has
 * the table written back, and prints the state of both. Each load has two steps: a choose function
 * turns the picker's answer into a usable name or nothing, and only after that is the old content
 * given up, so a cancelled pick leaves the loaded data alone. The area descriptors and the place
 * table are shared state, so the order of closing, loading and drawing matters.
 */
#include "editing/file_commands_menu.h"

#include <array>
#include <string>
#include <vector>

#include "common/base/file_helpers.h"
#include "common/base/strings.h"
#include "common/console/file_open.h"
#include "common/console/file_picker.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/console/text_output.h"
#include "common/display/screen_save.h"
#include "editing/temporary_drive.h"
#include "mapdata/area_a_sub_file.h"
#include "mapdata/areas.h"
#include "mapdata/place_file.h"
#include "mapdata/place_table.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "platform/files/file_io.h"
#include "platform/files/path.h"
#include "view/map_rendering.h"
#include "view/name_placement.h"
#include "view/place_tokens.h"
#include "view/screen_images.h"
#include "view/view_control.h"

namespace {

const std::vector<std::string> FILE_COMMANDS_TITLES = {"--- File Commands ---", "Used to load a new map,",
                                                       "place file, etc."};
const std::vector<std::string> FILE_COMMANDS_ITEMS = {"Streets", "Places", "Update", "#Status",
                                                      "Temp",    "F1 Help", "ESC"};
const std::vector<std::string> MEMORY_SELECT_TITLES = {"--- Street Memory Select ---", "You can view up to 3 street",
                                                       "files at once. Choose a", "memory area:"};

// Index 0 gives 'A' and 2 gives 'C'. street_memory_select goes the other way with key - 'A', so
// the area numbers must stay in a row from A = 0.
char area_letter(AreaNumber area) { return static_cast<char>('A' + area_index(area)); }

// Built again for every showing of the pop-up, so that a set loaded a moment ago is already listed
// as active.
std::vector<std::string> memory_select_items() {
    std::vector<std::string> items;
    for (const AreaNumber area : ALL_AREAS) {
        const AreaDescriptor& descriptor = area_descriptor(area);
        const char letter = area_letter(area);
        items.push_back(std::string{letter} + ". FILE " + letter + " = " +
                        (descriptor.used() ? descriptor.base_name + " (active)" : std::string("...")));
    }
    items.emplace_back("F1 Help");
    items.emplace_back("ESC");
    return items;
}

// Loaded into A: its own image needs the whole screen to itself, so with B or C in use the Main Map shows all.
void show_map_after_loading(AreaNumber area) {
    const bool others_in_use = area_descriptor(AreaNumber::B).used() || area_descriptor(AreaNumber::C).used();
    if (area == AreaNumber::A && !others_in_use)
        show_area_a_image_or_main_map();
    else
        show_main_map();
}

// The places of a first place file go over the map as it stands; any other file needs the map drawn again, since
// the places of the file before are on it.
void show_places_read(bool file_in_use_before) {
    // The short way below goes on to print names, so it is taken only while place names are shown.
    if (file_in_use_before || !place_names_shown_in_use(settings)) {
        redraw_map();
        return;
    }
    // The marks are cleared before the tokens are drawn, and the names follow because they stand
    // beside the tokens. The save comes last, so that a later restore_screen brings the places
    // back with the map.
    mark_all_places_offscreen();
    (void)draw_places();
    (void)print_place_names(PlaceNaming::beside_token);
    save_screen();
}

void show_help_and_map(HelpTopic topic) {
    show_help_topic(topic);
    restore_screen();
}

}  // namespace

// A pick of maps/town.kv1 gives maps/TOWN; the folder keeps its spelling.
std::optional<std::string> choose_street_file() {
    clear_status_line();
    std::string name;
    if (pick_file(PickKind::street_sets, name) != FilePick::chosen) return std::nullopt;
    return with_upper_case_file_name(cut_name_at_first_dot(name));
}

bool load_street_set(AreaNumber area, const std::string& base_name) {
    // The old set goes before the new one is tried, so after a failed open the area no longer
    // holds its former set. The name must be in the descriptor by then, because open_street_set is
    // told only the area.
    close_street_set(area);
    area_descriptor(area).base_name = base_name;
    if (!open_street_set(area)) return false;
    // Area A's flag says that B holds the set its header names, which a set loaded into B replaces.
    if (area == AreaNumber::B) area_descriptor(AreaNumber::A).sub_file_loaded = false;
    // The map is shown before the sub-file is fetched. With the sub-file already in B,
    // show_map_after_loading would find B in use and pass over area A's own image.
    show_map_after_loading(area);
    if (area == AreaNumber::A) open_sub_file_of_area_a();
    return true;
}

// A cancelled pick ends the pop-up but still returns true when an earlier round loaded a set. A
// failed load only puts the screen back and offers the menu again.
bool street_memory_select() {
    bool loaded = false;
    for (;;) {
        const KeyCode key = upper_case_key(popup_menu(MEMORY_SELECT_TITLES, memory_select_items()));
        switch (key) {
        case KEY_ESC: return loaded;
        case KEY_F1: show_help_and_map(HelpTopic::street_memory_select); break;
        case 'A':
        case 'B':
        case 'C': {
            const std::optional<std::string> name = choose_street_file();
            if (!name) return loaded;
            const auto area = static_cast<AreaNumber>(key - 'A');
            if (load_street_set(area, *name))
                loaded = true;
            else
                restore_screen();
            break;
        }
        default: break;
        }
    }
}

std::optional<std::string> choose_place_file() {
    std::string picked;
    if (pick_file(PickKind::place_files, picked) != FilePick::chosen || picked.empty()) return std::nullopt;
    // Only the last component is searched, so a dot in a folder name does not count: my.dir/shops
    // becomes my.dir/shops.PL, while shops.txt stays as it is.
    if (last_path_component(picked).find('.') == std::string_view::npos) picked += PLACE_FILE_EXTENSION;
    // The file of the spelling picked is the one read and written back; the notices name it in upper case.
    if (!open_or_report(with_upper_case_file_name(picked), "r",
                        [&picked](std::string_view, std::string_view) { return file_can_be_read(picked); }))
        return std::nullopt;
    return picked;
}

void read_chosen_place_file() {
    // Noted before the load, since show_places_read has to know whether places of an earlier file
    // are already on the map.
    const bool file_in_use_before = !place_file_name.empty();
    const std::optional<std::string> name = choose_place_file();
    if (!name) return;
    restore_screen();  // the picker's box goes before anything is drawn over the map or saved with it
    if (places_changed) {
        // The flag still being set after the write means that the changes did not reach the file;
        // going on would overwrite them in the table.
        update_place_file();
        if (places_changed) return;
    }
    show_prompt_line("Reading...");
    if (!load_place_file(*name)) {
        (void)show_message_wait(PROBLEM_READING_PLACE_FILE);
        return;
    }
    show_places_read(file_in_use_before);
}

void show_map_titles() {
    for (const AreaNumber area : ALL_AREAS) {
        const AreaDescriptor& descriptor = area_descriptor(area);
        const std::string letter(1, area_letter(area));
        // Title, segment count and name count describe an open set, so an area not in use gets
        // this one line instead.
        if (!descriptor.used()) {
            print_message_line("File " + letter + " is not in use.");
            continue;
        }
        print_message_line("File " + letter + " = " + descriptor.base_name);
        if (descriptor.edit_protected) print_message_line(EDIT_PROTECTED_NOTICE);
        const std::string& title = descriptor.header.map_title;
        print_message_line("     Map title: " + (title.empty() ? std::string("...") : title));
        print_message_line("     Street segments: " + std::to_string(descriptor.header.street_max));
        print_message_line("     Unique street names: " + std::to_string(descriptor.name_total));
    }
}

void show_file_status() {
    reset_message_area();
    print_message_line("--- File status ---");
    show_map_titles();
    print_message_line(" ");
    // An empty name is the sign that no place file is in use; read_chosen_place_file tests the
    // same thing.
    if (place_file_name.empty()) {
        print_message_line("No place file is in use.");
        return;
    }
    print_message_line("Place filename: " + with_upper_case_file_name(place_file_name));
    print_message_line("Total number of places: " + std::to_string(place_count));
}

void file_commands_menu() {
    for (;;) {
        const KeyCode key = upper_case_key(popup_menu(FILE_COMMANDS_TITLES, FILE_COMMANDS_ITEMS));
        // Made after the menu's own pop-up and gone at the end of the round, so it spans the
        // command and not the next showing of the menu.
        const PopupLevel level;
        switch (key) {
        case KEY_ESC: return;
        case 'S': (void)street_memory_select(); break;
        case 'P': read_chosen_place_file(); break;
        case 'U': update_place_file(); break;
        case '#':
            show_file_status();
            // Holds the status text on the screen until a key is pressed, as the next step puts
            // the saved map back over it.
            wait_any_key_line();
            restore_screen();
            break;
        case 'T': temp_drive_menu(); break;
        case KEY_F1: show_help_and_map(HelpTopic::file_commands); break;
        default: break;
        }
    }
}
