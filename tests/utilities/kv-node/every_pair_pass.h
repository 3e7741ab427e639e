// The node pass written out as the in-place loop over every pair (i, j), i < j, working on the bytes of
// .kv1 and .kv2 with seeks, reads, zero-record extensions and writes as a file would take them. It shares
// nothing with the program but the box and distance routines of the geometry, and is the measure that the
// program's search for partners is held to.
#pragma once

#include <cstdint>
#include <vector>

using FileBytes = std::vector<std::uint8_t>;

// Cuts the set in place: the records of .kv1 and .kv2, and the .kv1 header's counts (sort_max 0).
void every_pair_node_pass(FileBytes& kv1, FileBytes& kv2);
