// Street files written byte by byte for test fixtures, apart from the code under test, so that a test
// states the bytes it expects in the terms of the file layout itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

struct StreetBytes {
    int xa, ya, xb, yb;
    std::int32_t name;
    int type = 3, grade = 0, traffic = 3, level_a = 0, level_b = 0;
    bool deleted = false;
};

struct AddressBytes {
    std::int32_t left_a = 0, left_b = 0, right_a = 0, right_b = 0;
    std::string left_direction = ".", right_direction = ".", left_zip = ".", right_zip = ".";
};

struct StreetHeaderBytes {
    std::string identification = "STREET FILE1";
    std::string version = "V3.0";
    std::string title;
    std::int32_t sort_max = 0, street_max = 0;
    double mile_scale = 5.0, parallel_1 = 0, parallel_2 = 0, origin_latitude = 0, origin_longitude = 0;
    int borders[4] = {15000, 15000, 16000, 16000};
    int threshold = 2000;
    std::string sub_filename;
};

void put16(Bytes& out, int value);
void put32(Bytes& out, std::int64_t value);
void put_double(Bytes& out, double value);
// The text in a field of the width: its bytes, then zeros.
void put_text(Bytes& out, const std::string& text, size_t width);

[[nodiscard]] Bytes street_header_bytes(const StreetHeaderBytes& header);
// A companion header: identification in 40 bytes, "V3.0" at 40, the name count at 50.
[[nodiscard]] Bytes companion_header_bytes(const std::string& identification, std::int32_t name_max = 0);
[[nodiscard]] Bytes street_bytes(const StreetBytes& street);
[[nodiscard]] Bytes address_bytes(const AddressBytes& address);
[[nodiscard]] Bytes name_bytes(const std::string& name);

// A whole .kv1 whose header counts the streets (sort_max as given).
[[nodiscard]] Bytes kv1_bytes(const std::vector<StreetBytes>& streets, StreetHeaderBytes header = {});
[[nodiscard]] Bytes kv2_bytes(const std::vector<AddressBytes>& addresses);
[[nodiscard]] Bytes kv3_bytes(const std::vector<std::string>& names);

[[nodiscard]] Bytes concat(std::initializer_list<Bytes> parts);
