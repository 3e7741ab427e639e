// Times a 300 dpi laser page of a street set's main map on the EGA screen: six redraws into the print band and
// 2996 raster rows to the printer file lpt1.prn in the current folder, which it leaves there.
//
// Usage: print-bench SET (the base name of a sorted, indexed set).
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "printing/printed_page.h"
#include "view/map_rendering.h"
#include "view/view_window.h"

#include "headless_ega.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: print-bench SET\n");
        return 2;
    }
    if (!open_set_on_headless_ega(argv[1])) {
        std::fprintf(stderr, "print-bench: cannot open %s on the EGA screen\n", argv[1]);
        return 1;
    }
    fit_main_map();
    redraw_map();
    std::error_code error;
    std::filesystem::remove("lpt1.prn", error);
    const auto start = std::chrono::steady_clock::now();
    const PrintJobEnd end = print_on_printer(PrinterChoice::laser_300, {});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (end != PrintJobEnd::printed) {
        std::fprintf(stderr, "print-bench: the page was not printed\n");
        return 1;
    }
    std::printf("300 dpi laser page of the main map (print_on_printer): %.3f s, %ju bytes\n", seconds,
                static_cast<std::uintmax_t>(std::filesystem::file_size("lpt1.prn", error)));
    return 0;
}
