// The programs that read our PCX files independently of us, Netpbm's pcxtoppm and ImageMagick's convert, and a
// reader of the binary PPM files they make, so that a test can compare what another reader sees with what the
// screen showed.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/pc/screen_image.h"

struct Ppm {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // row by row

    [[nodiscard]] Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

inline bool read_ppm(const std::filesystem::path& path, Ppm& ppm) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    if (!(in >> magic >> ppm.width >> ppm.height >> maximum) || magic != "P6" || maximum != 255) return false;
    in.get();
    std::vector<char> bytes(static_cast<std::size_t>(ppm.width) * static_cast<std::size_t>(ppm.height) * 3);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
    for (std::size_t at = 0; at < bytes.size(); at += 3)
        ppm.pixels.push_back({static_cast<std::uint8_t>(bytes[at]), static_cast<std::uint8_t>(bytes[at + 1]),
                              static_cast<std::uint8_t>(bytes[at + 2])});
    return true;
}

inline bool program_exists(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

struct PcxConverter {
    const char* program;
    const char* command;  // %1 input, %2 output
};
inline const PcxConverter PCX_CONVERTERS[] = {
    {"pcxtoppm", "pcxtoppm '%1' > '%2' 2>/dev/null"},
    {"convert", "convert 'pcx:%1' -depth 8 'ppm:%2' 2>/dev/null"},
};

inline std::string converter_command(const PcxConverter& converter, const std::string& input, const std::string& output) {
    std::string command = converter.command;
    command.replace(command.find("%1"), 2, input);
    command.replace(command.find("%2"), 2, output);
    return command;
}

// The picture as the converter reads it, through a PPM file beside the PCX file; nothing when it failed.
inline std::optional<Ppm> convert_pcx(const PcxConverter& converter, const std::string& pcx) {
    const std::string ppm_path = pcx + "." + converter.program + ".ppm";
    if (std::system(converter_command(converter, pcx, ppm_path).c_str()) != 0) return std::nullopt;
    Ppm ppm;
    if (!read_ppm(ppm_path, ppm)) return std::nullopt;
    return ppm;
}
