// A scripted machine with the console on one of the three adapters, in a folder of the test's own, and small
// helpers that read the screen in the tests' own terms.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/console/command_bar.h"
#include "common/console/console_settings.h"
#include "common/console/mouse_input.h"
#include "common/console/popup_menu.h"
#include "common/console/text_output.h"
#include "common/display/adapter.h"
#include "common/display/cell_text.h"
#include "common/display/colors.h"
#include "common/display/map_frame.h"
#include "platform/pc/graphics_library.h"
#include "platform/pc/mouse.h"
#include "platform/pc/video.h"
#include "support/program_run.h"
#include "support/scripted_machine.h"

inline const char* adapter_name(VideoMode mode) {
    switch (mode) {
    case VideoMode::cga: return "CGA";
    case VideoMode::ega: return "EGA";
    case VideoMode::hercules: return "Hercules";
    case VideoMode::start_up: return "start_up";
    }
    return "?";
}

inline std::string adapter_test_name(const ::testing::TestParamInfo<VideoMode>& info) {
    return adapter_name(info.param);
}

#define ON_ALL_THREE_ADAPTERS(fixture)                                                                            \
    INSTANTIATE_TEST_SUITE_P(Adapters, fixture,                                                                  \
                             ::testing::Values(VideoMode::cga, VideoMode::ega, VideoMode::hercules), adapter_test_name)

// The console as start-up leaves it, on a blank screen of the adapter, with the current folder the test's own.
class ConsoleMachine {
public:
    explicit ConsoleMachine(VideoMode mode, ScriptedMachineOptions options = {}) : machine(options) {
        std::filesystem::current_path(folder.path());
        const int library_mode = mode == VideoMode::cga ? GRAPHICS_MODE_CGA
                                 : mode == VideoMode::ega ? GRAPHICS_MODE_EGA
                                                         : GRAPHICS_MODE_HERCULES;
        EXPECT_NE(graphics_set_video_mode(library_mode), 0);
        adapter_code = mode == VideoMode::cga   ? Adapter::cga
                       : mode == VideoMode::ega ? Adapter::ega
                                                : Adapter::hercules;
        set_map_clip_window();
        set_ui_colors();
        console_settings = {};
        command_bar = {};
        popup_item = 0;
        popup_started = false;
        popup_depth = 0;
        text_row = TEXT_PAGE_FIRST_ROW;
        mouse_last_buttons = 0;
        mouse_dir_x = mouse_dir_y = 0;
        deliver_mouse_buttons(0);  // no button held from before; the driver's reset forgets the change
        [[maybe_unused]] const bool mouse = detect_mouse();
        mode_ = mode;
    }
    ~ConsoleMachine() {
        std::error_code error;
        std::filesystem::current_path(old_folder_, error);
    }
    ConsoleMachine(const ConsoleMachine&) = delete;
    ConsoleMachine& operator=(const ConsoleMachine&) = delete;

    [[nodiscard]] std::string row(int text_row_number) const { return machine.screen_row(text_row_number); }
    // The row without its trailing blanks.
    [[nodiscard]] std::string trimmed_row(int text_row_number) const {
        std::string text = row(text_row_number);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    // The colour of the top left pixel of a text cell: the background of a blank cell.
    [[nodiscard]] int cell_color(int text_row_number, int column) const {
        const TextCellPixel cell = text_cell_to_pixel(text_row_number, column);
        return machine.pixel(cell.x, cell.y);
    }
    [[nodiscard]] VideoMode mode() const { return mode_; }

    TestFolder folder;
    ScriptedMachine machine;

private:
    std::filesystem::path old_folder_ = std::filesystem::current_path();
    VideoMode mode_ = VideoMode::ega;
};

// On EGA a highlight fills its cells orange; on CGA and Hercules with the lit colour.
inline int highlight_color(VideoMode mode) { return mode == VideoMode::ega ? 10 : 1; }
