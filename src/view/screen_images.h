// Screen images: pictures of the screen kept so that a large map need not be drawn again. An image is a pair of
// files, a PCX picture of the whole screen, message line included, and a data file with what belongs to the
// picture (the view, the cursor, the labels and the map decorations), so that after a restore the program works
// on the picture as if it had just drawn it. Each loaded street file set has five: N.P01 .. N.P05 with N.D01 ..
// N.D05 beside its files; the DOS shell keeps the screen in kv-temp.pcx and kv-temp.dat meanwhile.
//
// A pair is written whole or not at all: both files are staged beside their targets and put in place together,
// the data file last, so a new data file never pairs with an old picture. A restore changes nothing unless both
// files were read and the picture shown.
#pragma once

#include <string>
#include <string_view>

#include "view/screen_image_record.h"

inline constexpr int SCREEN_IMAGES_PER_SET = 5;

struct ScreenImageFiles {
    std::string image;  // the picture, N.P0k
    std::string data;   // N.D0k
};
// The files of image k (1 .. SCREEN_IMAGES_PER_SET) of the set with the base name.
[[nodiscard]] ScreenImageFiles screen_image_files(std::string_view base_name, int image_number);

inline constexpr std::string_view FILE_NOT_FOUND_NOTICE = "File not found.";
inline constexpr std::string_view DATA_FILE_NOT_VERSION_NOTICE = "Data file not version 1.0.";

// Shows "Saving Screen..." and writes the pair: the picture of the whole screen and the record of the view, the
// cursor, the labels and the decorations now. On failure "Problem writing file to disk." and the old pair stays.
[[nodiscard]] bool save_screen_image(std::string_view image_file, std::string_view data_file);

// Shows "Restoring Screen...", takes over the record of the data file, computes the view and shows the picture;
// then the places are drawn over it and the screen is saved. A missing data file, or a picture that is missing,
// damaged or not of this screen's size, gives "File not found."; a damaged data file "Data file not version
// 1.0."; either way the state stays as it was. False then.
//
// A data file carries no circles of distance, so a restored picture has none: the table is emptied, lest a
// redraw that keeps labels (or a printed page) draw an earlier picture's circles. The DOS shell's own pair is
// the picture it left, whose circles are kept.
enum class RestoredCircles { emptied, kept };
[[nodiscard]] bool restore_screen_image(std::string_view image_file, std::string_view data_file,
                                        RestoredCircles circles = RestoredCircles::emptied);

// Image 1 of area A when it was saved, else (also when it cannot be restored, or area A is unused) the Main Map.
void show_area_a_image_or_main_map();

// The pop-ups of the View menu: five images for each loaded set, its base name in the items.
void save_screen_menu();
void restore_screen_menu();
