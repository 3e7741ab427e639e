// Times two searches as a user starts them, on the EGA screen that nobody sees: the street name search over
// every name of a set, for a pattern that one name matches, and the intersection of two named streets. The
// keys the user would type are in the keyboard buffer before each round, and whenever the program waits for
// more (the notice of the crossing), the user presses the space bar at once.
//
// Usage: search-bench SET PATTERN [FIRST SECOND] (FIRST and SECOND name two streets of the set whole).
#include <cstdio>
#include <optional>
#include <string>

#include "common/base/strings.h"
#include "common/display/map_transform.h"
#include "mapdata/areas.h"
#include "mapdata/record_windows.h"
#include "platform/pc/bios_keys.h"
#include "platform/pc/host.h"
#include "platform/pc/keyboard.h"
#include "search/street_intersection.h"
#include "search/street_name_search.h"
#include "view/map_rendering.h"
#include "view/view_control.h"

#include "headless_ega.h"

namespace {

class AnsweringHost final : public Host {
public:
    bool show_screen(VideoMode) override { return true; }
    void hide_screen() override {}
    void present(const ScreenImage&) override {}
    void wait(WaitPurpose, std::optional<HostMilliseconds>) override { deliver_key_word(bios_key_for_character(' ')); }
    void poll() override {}
    HostMilliseconds now() override { return 0; }
};

void type_keys(const std::string& text) {
    discard_waiting_keys();
    for (const char c : text) deliver_key_word(bios_key_for_character(static_cast<std::uint8_t>(c)));
}

std::optional<StreetNameInArea> name_numbered(const std::string& name) {
    const std::int32_t count = area_descriptor(AreaNumber::A).name_total;
    for (std::int32_t number = 0; number < count; ++number) {
        if (!fetch_name(number, AreaNumber::A)) continue;
        std::string fetched = current_name;
        trim_right(fetched);
        if (fetched == name) return StreetNameInArea{number, AreaNumber::A};
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: search-bench SET PATTERN [FIRST SECOND]\n");
        return 2;
    }
    if (!open_set_on_headless_ega(argv[1])) {
        std::fprintf(stderr, "search-bench: cannot open %s on the EGA screen\n", argv[1]);
        return 1;
    }
    AnsweringHost answering;
    install_host(answering);
    show_main_map();

    const std::string pattern = argv[2];
    StreetNameSearchResult found;
    const double name_search = best_seconds(
        [&] {
            invalidate_name_cache();
            type_keys(pattern + "\r");
        },
        [&] { found = street_name_search(StreetNameSearchMode::choose_only); });
    if (found.end != StreetNameSearchEnd::chosen) {
        std::fprintf(stderr, "search-bench: the pattern %s chose no name\n", pattern.c_str());
        return 1;
    }
    std::printf("name search for %s over the %d names: %.2f ms\n", pattern.c_str(),
                area_descriptor(AreaNumber::A).name_total, name_search * 1000);

    if (argc == 5) {
        const std::optional<StreetNameInArea> first = name_numbered(argv[3]), second = name_numbered(argv[4]);
        if (!first || !second) {
            std::fprintf(stderr, "search-bench: %s or %s is no name of the set\n", argv[3], argv[4]);
            return 1;
        }
        IntersectionEnd end = IntersectionEnd::stopped;
        const Box main_map = map_view.window;
        const double intersection = best_seconds(
            [&] {
                map_view.window = main_map;
                invalidate_street_cache();
                discard_waiting_keys();
            },
            [&] { end = intersect_street_names(*first, *second); });
        if (end != IntersectionEnd::shown) {
            std::fprintf(stderr, "search-bench: %s and %s do not meet\n", argv[3], argv[4]);
            return 1;
        }
        std::printf("intersection of %s and %s: %.2f ms\n", argv[3], argv[4], intersection * 1000);
    }
    return 0;
}
