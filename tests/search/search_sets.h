// Street file sets for the search tests, written byte by byte with their addresses and names: the streets
// all sorted (callers give them in order of their smaller y), the name index as KV-INDEX builds it, with
// every name left to be found by scanning, or as the test gives it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapdata/areas.h"
#include "support/program_run.h"
#include "support/set_bytes.h"
#include "view/view_fixture.h"

enum class NameIndex { built, scanned, given };

struct SearchSet {
    std::vector<StreetBytes> streets;
    std::vector<AddressBytes> addresses;  // one per street, or none for empty addresses
    std::vector<std::string> names = {"MAIN ST"};
    NameIndex index = NameIndex::scanned;
    // With NameIndex::given: each name's first and last street, and each street's link to the next.
    std::vector<std::pair<std::int32_t, std::int32_t>> chain_ends;
    std::vector<std::int32_t> links;
    StreetHeaderBytes header{};
};

// Writes base.kv1 to base.kv5 in the view's folder and opens the set into the area.
inline void open_search_set(ViewMachine& view, AreaNumber area, const std::string& base, SearchSet set) {
    set.header.sort_max = static_cast<std::int32_t>(set.streets.size());
    if (set.addresses.empty()) set.addresses.resize(set.streets.size());
    TestFolder& folder = view.console.folder;
    folder.write(base + ".kv1", kv1_bytes(set.streets, set.header));
    folder.write(base + ".kv2", kv2_bytes(set.addresses));
    folder.write(base + ".kv3", kv3_bytes(set.names));
    if (set.index == NameIndex::built) {
        ASSERT_EQ(run_program("kv-index", {base}, folder.path()).status, 0);
    } else if (set.index == NameIndex::given) {
        Bytes kv4 = companion_header_bytes("STREET FILE4", static_cast<std::int32_t>(set.names.size()));
        for (const auto& [first, last] : set.chain_ends) put32(kv4, first), put32(kv4, last);
        Bytes kv5 = companion_header_bytes("STREET FILE5");
        for (const std::int32_t link : set.links) put32(kv5, link);
        folder.write(base + ".kv4", kv4);
        folder.write(base + ".kv5", kv5);
    } else {
        Bytes kv4 = companion_header_bytes("STREET FILE4", static_cast<std::int32_t>(set.names.size()));
        for (std::size_t name = 0; name < set.names.size(); ++name) put32(kv4, -2), put32(kv4, -1);
        folder.write(base + ".kv4", kv4);
        folder.write(base + ".kv5", companion_header_bytes("STREET FILE5"));
    }
    area_descriptor(area).base_name = base;
    ASSERT_TRUE(open_street_set(area)) << view.console.trimmed_row(24);
}
