// The pair loop of KV-NODE: for every street i, in order, and every later street j, in order, each loop
// running to the street count of the moment so that appended pieces take part, a pair that crosses away
// from its ends is cut at the crossing point.
//
// A pair test changes something only when it finds a crossing, and depends only on the present records of
// its two streets; a crossing needs j's box to touch i's box grown by 1. So for each i the loop visits, in
// increasing order, only the j that a grid finds near i's box, and then the pieces appended while i is at
// work. A j whose ends are i's ends shares an end with it, and a j parallel to i is never cut by it either,
// so such streets are passed over until i is cut. The streets and address records that it leaves are those
// of the loop over every pair.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "mapdata/format/street_files.h"
#include "utilities/kv-node/address_image.h"

enum class NodeOutcome { Done, TooManyStreets };

// `on_street` is called before each street i of the outer loop with the number of streets still to go.
// TooManyStreets when a piece would take the set past the limit of a set; the records are then half cut.
[[nodiscard]] NodeOutcome create_street_nodes(std::vector<StreetRecord>& streets, AddressImage& addresses,
                                              const std::function<void(long remaining)>& on_street);
