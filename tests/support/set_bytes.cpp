/*
 * Builds street files in memory from plain structs. The put functions append one little-endian
 * number or fixed-width text to a growing buffer, the record functions string these fields
 * together in file order, and the kv functions put a 300-byte header before the records. Shifts
 * pick the bytes, so the order of the integers does not depend on the machine.
 */
#include "support/set_bytes.h"

#include <cstring>

// Keeps the low 16 bits, so negative values come out in two's complement: 15000 (0x3A98) becomes
// 98 3A, and -5 becomes FB FF.
void put16(Bytes& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put32(Bytes& out, std::int64_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

// Copies the bit pattern, not the number: 5.0 becomes six zero bytes, then 14 40.
void put_double(Bytes& out, double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

// A text as long as the field or longer is cut and gets no closing zero, which lets tests build
// full fields.
void put_text(Bytes& out, const std::string& text, size_t width) {
    for (size_t i = 0; i < width; ++i) out.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}

Bytes street_header_bytes(const StreetHeaderBytes& header) {
    Bytes out;
    put_text(out, header.identification, 25);
    put_text(out, header.version, 10);
    put_text(out, header.title, 50);
    put_text(out, "", 35);
    put32(out, header.sort_max);
    put32(out, header.street_max);
    put_double(out, header.mile_scale);
    put_double(out, header.parallel_1);
    put_double(out, header.parallel_2);
    put_double(out, header.origin_latitude);
    put_double(out, header.origin_longitude);
    for (int border : header.borders) put16(out, border);
    put16(out, header.threshold);
    put_text(out, header.sub_filename, 30);
    // The fields so far take 208 bytes; these 92 bring the header to 300.
    put_text(out, "", 92);
    return out;
}

Bytes companion_header_bytes(const std::string& identification, std::int32_t name_max) {
    Bytes out;
    put_text(out, identification, 40);
    put_text(out, "V3.0", 10);
    put32(out, name_max);
    put_text(out, "", 246);
    return out;
}

Bytes street_bytes(const StreetBytes& street) {
    Bytes out;
    put16(out, street.xa);
    put16(out, street.ya);
    put16(out, street.xb);
    put16(out, street.yb);
    put32(out, street.name);
    // Type takes bits 0-3, grade 4-7, traffic 8-9, level_a 10-11, level_b 12-13 and the deleted
    // mark bit 15. Values are not masked, so one too large spills into its neighbour. Type 15,
    // grade 9, traffic 2, levels 1 and 3, deleted, give 0xB69F.
    put16(out, street.type | street.grade << 4 | street.traffic << 8 | street.level_a << 10 | street.level_b << 12 |
                   (street.deleted ? 0x8000 : 0));
    return out;
}

// Four numbers and four texts: 16 + 18 = 34 bytes.
Bytes address_bytes(const AddressBytes& address) {
    Bytes out;
    put32(out, address.left_a);
    put32(out, address.left_b);
    put32(out, address.right_a);
    put32(out, address.right_b);
    put_text(out, address.left_direction, 3);
    put_text(out, address.right_direction, 3);
    put_text(out, address.left_zip, 6);
    put_text(out, address.right_zip, 6);
    return out;
}

Bytes name_bytes(const std::string& name) {
    Bytes out;
    put_text(out, name, 30);
    return out;
}

// The header is a copy, so setting its street count leaves the caller's unchanged.
Bytes kv1_bytes(const std::vector<StreetBytes>& streets, StreetHeaderBytes header) {
    header.street_max = static_cast<std::int32_t>(streets.size());
    Bytes out = street_header_bytes(header);
    for (const StreetBytes& street : streets) {
        const Bytes record = street_bytes(street);
        out.insert(out.end(), record.begin(), record.end());
    }
    return out;
}

// The count in this header stays 0 however many addresses follow.
Bytes kv2_bytes(const std::vector<AddressBytes>& addresses) {
    Bytes out = companion_header_bytes("STREET FILE2");
    for (const AddressBytes& address : addresses) {
        const Bytes record = address_bytes(address);
        out.insert(out.end(), record.begin(), record.end());
    }
    return out;
}

Bytes kv3_bytes(const std::vector<std::string>& names) {
    Bytes out = companion_header_bytes("STREET FILE3", static_cast<std::int32_t>(names.size()));
    for (const std::string& name : names) {
        const Bytes record = name_bytes(name);
        out.insert(out.end(), record.begin(), record.end());
    }
    return out;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}
