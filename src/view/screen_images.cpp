/*
 * Saves the whole screen as a PCX picture with a data record beside it, and brings such a pair
 * back as the current map. A restore decodes the record, moves it into the global view, cursor,
 * labels and settings, recomputes the view and then shows the picture; if the picture fails, the
 * earlier state is put back. The menus turn a key into a loaded set and an image number, from
 * which the two file names are built. Place tokens are drawn afresh over a restored picture from
 * the current place table.
 */
#include "view/screen_images.h"

#include <algorithm>
#include <vector>

#include "common/base/file_helpers.h"
#include "common/console/help_reader.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/display/adapter.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "mapdata/areas.h"
#include "mapdata/record_windows.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "platform/files/file_io.h"
#include "platform/files/replacement.h"
#include "platform/pc/pcx_image.h"
#include "view/place_tokens.h"
#include "view/view_control.h"
#include "view/view_window.h"

namespace {

// Serves both as the content of a saved data file and as the backup that a restore falls back on.
// The label table is copied whole, so later changes to it leave the record alone.
ScreenImageRecord record_of_screen_now() {
    ScreenImageRecord record;
    record.view = map_view.window;
    record.cursor = map_cursor;
    record.label_count = label_count;
    record.labels = label_table;
    record.decorations = {settings.grid_on,      settings.compass_on,  settings.compass_x, settings.compass_y,
                          settings.scale_bar_on, settings.scale_bar_x, settings.scale_bar_y};
    return record;
}

// The mirror of record_of_screen_now: a field added to one belongs in the other too. Only the
// window of map_view is set here, so the caller must bring the rest into line, by compute_view or
// by assigning a whole saved view.
void take_over_record(const ScreenImageRecord& record) {
    map_view.window = record.view;
    map_cursor = record.cursor;
    label_count = record.label_count;
    label_table = record.labels;
    const MapDecorations& decorations = record.decorations;
    settings.grid_on = decorations.grid_on;
    settings.compass_on = decorations.compass_on;
    settings.compass_x = decorations.compass_x;
    settings.compass_y = decorations.compass_y;
    settings.scale_bar_on = decorations.scale_bar_on;
    settings.scale_bar_x = decorations.scale_bar_x;
    settings.scale_bar_y = decorations.scale_bar_y;
}

[[nodiscard]] bool encode_whole_screen(std::vector<std::uint8_t>& picture) {
    // The corners are inclusive, hence the - 1: a screen of 640 x 350 is encoded from (0, 0) to
    // (639, 349).
    return encode_screen_rectangle_as_pcx(0, 0, adapter_screen_width() - 1, adapter_screen_height() - 1, 0, picture) ==
           PCX_OK;
}

[[nodiscard]] bool write_pair(std::string_view image_file, std::string_view data_file) {
    const ScreenImageRecordBytes record = encode_screen_image_record(record_of_screen_now());
    std::vector<std::uint8_t> picture;
    // The picture is encoded in memory before either file is staged, so a failure here leaves an
    // earlier pair as it was.
    if (!encode_whole_screen(picture)) return false;
    FileReplacement pair;
    pair.set_keystone(data_file);
    // The chain stops at the first failure, so commit is not reached with one half of the pair
    // staged. The keystone is the data file, the name under which restore_screen_image settles an
    // interrupted replacement.
    return pair.stage(image_file, picture) && pair.stage(data_file, record) && pair.commit();
}

// A picture of another adapter would leave part of the screen as it was, or lose its edges.
[[nodiscard]] bool show_whole_screen_picture(std::string_view image_file) {
    PcxPictureSize size;
    // The size is compared before anything is drawn, so a picture of another size is refused with
    // the screen still untouched.
    return read_pcx_picture_size(image_file, size) == PCX_OK &&
           size == PcxPictureSize{adapter_screen_width(), adapter_screen_height()} &&
           show_pcx_file(image_file, 0, 0, 0) == PCX_OK;
}

// The picture's places are those of the place table now: their positions are not part of the picture.
void draw_places_over_picture() {
    // Comes first because drawing just clears marks. With places switched off, all of them stay
    // marked as not drawn.
    mark_all_places_offscreen();
    if (places_shown_in_use(settings)) (void)draw_places();
}

// The menus of images.

constexpr std::string_view NO_STREET_FILES_NOTICE = "There are no street files in memory.";
const std::vector<std::string> SAVE_MENU_TITLES = {"--- Save Screen ---", "Up to 5 screen images",
                                                   "can be saved for each", "map file."};
const std::vector<std::string> RESTORE_MENU_TITLES = {"--- Restore Screen ---", "Any previously saved",
                                                      "screen images can be", "restored."};
// The hot keys of the images of the first, second and third loaded set.
constexpr std::array<std::array<char, SCREEN_IMAGES_PER_SET>, AREA_COUNT> IMAGE_KEYS = {{
    {'1', '2', '3', '4', '5'},
    {'6', '7', '8', '9', '0'},
    {'A', 'B', 'C', 'D', 'E'},
}};

enum class ImageAction { save, restore };

struct ChosenImage {
    std::size_t set = 0;  // among the loaded sets
    int number = 0;       // 1 .. SCREEN_IMAGES_PER_SET
};

// The base names of the loaded areas, A before B before C, the unused ones left out.
std::vector<std::string> loaded_set_names() {
    // The position in this list, not the area letter, picks the row of hot keys: with A and C
    // loaded, C is set 1 and gets the keys 6 to 0.
    std::vector<std::string> names;
    for (const AreaNumber area : ALL_AREAS)
        if (area_descriptor(area).used()) names.push_back(area_descriptor(area).base_name);
    return names;
}

std::vector<std::string> image_menu_items(const std::vector<std::string>& names) {
    std::vector<std::string> items;
    for (std::size_t set = 0; set < names.size(); ++set)
        for (int number = 1; number <= SCREEN_IMAGES_PER_SET; ++number)
            items.push_back(std::string(1, IMAGE_KEYS[set][static_cast<std::size_t>(number - 1)]) + ". " + names[set] +
                            " View " + std::to_string(number));
    items.insert(items.end(), {"F1 Help", "ESC"});
    return items;
}

// Only the keys of the items shown choose an image.
std::optional<ChosenImage> image_of_menu_key(KeyCode key, std::size_t set_count) {
    const KeyCode upper = upper_case_key(key);
    // Limited to the loaded sets: with one set, the key 6 finds nothing. With two, the key 0 is at
    // column 4 of row 1 and gives image 5 of set 1. Letters match in either case through the
    // upper-case key.
    for (std::size_t set = 0; set < set_count; ++set) {
        const auto& keys = IMAGE_KEYS[set];
        const auto* found = std::find(keys.begin(), keys.end(), upper);
        if (found != keys.end()) return ChosenImage{set, static_cast<int>(found - keys.begin()) + 1};
    }
    return std::nullopt;
}

void screen_image_menu(ImageAction action) {
    const std::vector<std::string> names = loaded_set_names();
    if (names.empty()) {
        (void)show_message_wait(NO_STREET_FILES_NOTICE);
        return;
    }
    const std::vector<std::string> items = image_menu_items(names);
    KeyCode choice = KEY_NONE;
    // Only F1 brings the menu back. An image key ends the loop after its action, and ESC ends it
    // without one, as it matches no hot key.
    do {
        {
            // The inner block ends this level before the choice is acted on. The menu has to be
            // closed by then, because saving encodes the screen as it stands.
            const PopupLevel level;
            choice = popup_menu(action == ImageAction::save ? SAVE_MENU_TITLES : RESTORE_MENU_TITLES, items);
            popup_menu_close();
        }
        if (choice == KEY_F1) {
            show_help_topic(HelpTopic::view_menu);
            restore_screen();
        } else if (const std::optional<ChosenImage> chosen = image_of_menu_key(choice, names.size())) {
            const ScreenImageFiles files = screen_image_files(names[chosen->set], chosen->number);
            if (action == ImageAction::save) (void)save_screen_image(files.image, files.data);
            else (void)restore_screen_image(files.image, files.data);
        }
    } while (choice == KEY_F1);
}

}  // namespace

ScreenImageFiles screen_image_files(std::string_view base_name, int image_number) {
    const std::string number = "0" + std::to_string(image_number);
    return {std::string(base_name) + ".P" + number, std::string(base_name) + ".D" + number};
}

// A failure to encode, stage or commit ends in the same notice and false.
bool save_screen_image(std::string_view image_file, std::string_view data_file) {
    show_prompt_line("Saving Screen...");
    if (write_pair(image_file, data_file)) return true;
    (void)show_message_wait(WRITE_FAILURE_NOTICE);
    return false;
}

bool restore_screen_image(std::string_view image_file, std::string_view data_file, RestoredCircles circles) {
    show_prompt_line("Restoring Screen...");
    (void)settle_interrupted_replacements(data_file);  // what a stopped writer left half done
    // The data file is read and decoded before any global is changed, so the two early returns
    // have nothing to undo.
    const FileContents data = read_whole_file(data_file);
    if (data.status != ReadStatus::Ok) {
        (void)show_message_wait(FILE_NOT_FOUND_NOTICE);
        return false;
    }
    const std::optional<ScreenImageRecord> record = decode_screen_image_record(data.bytes);
    if (!record) {
        (void)show_message_wait(DATA_FILE_NOT_VERSION_NOTICE);
        return false;
    }
    // Two copies are needed: the record covers the window, cursor, labels and decorations, while
    // the whole MapView also keeps what compute_view is about to overwrite.
    const ScreenImageRecord before = record_of_screen_now();
    const MapView view_before = map_view;
    take_over_record(*record);
    // Works from the window just taken over, so it must come after it.
    compute_view();
    if (!show_whole_screen_picture(image_file)) {
        // Puts back the old window with the rest of the record; the assignment after it restores
        // the complete view without computing it again. A picture of the wrong size ends here too,
        // with the same notice as a missing one.
        take_over_record(before);
        map_view = view_before;
        (void)show_message_wait(FILE_NOT_FOUND_NOTICE);
        return false;
    }
    // Done only after the picture is up, so a failed restore keeps the circles.
    if (circles == RestoredCircles::emptied) clear_distance_circles();
    draw_places_over_picture();
    // Follows the drawing of the places, so the saved copy of the screen has their tokens.
    save_screen();
    return true;
}

void save_screen_menu() { screen_image_menu(ImageAction::save); }

void show_area_a_image_or_main_map() {
    const AreaDescriptor& area_a = area_descriptor(AreaNumber::A);
    if (area_a.used()) {
        const ScreenImageFiles image = screen_image_files(area_a.base_name, 1);
        // The file test keeps a missing first image quiet, where a restore would stop with a
        // notice. If the restore itself fails, it has put the old state back, and the main map is
        // shown instead.
        if (file_exists(image.image) && restore_screen_image(image.image, image.data)) return;
    }
    show_main_map();
}

void restore_screen_menu() { screen_image_menu(ImageAction::restore); }
