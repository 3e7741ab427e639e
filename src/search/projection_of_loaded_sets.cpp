/*
 * Takes the first used area with both parallels above the limit and returns what projection_setup
 * makes of its header, storing nothing.
 */
#include "search/projection_of_loaded_sets.h"

#include "mapdata/areas.h"

namespace {

constexpr double LEAST_PARALLEL = 0.1;

}  // namespace

std::optional<ProjectionConstants> projection_available() {
    for (const AreaNumber area : ALL_AREAS) {
        const AreaDescriptor& descriptor = area_descriptor(area);
        const StreetFileHeader& header = descriptor.header;
        // The negated comparisons also pass over a parallel that is no number.
        if (!descriptor.used() || !(header.parallel_1 > LEAST_PARALLEL) || !(header.parallel_2 > LEAST_PARALLEL))
            continue;
        return projection_setup(header.parallel_1, header.parallel_2, header.origin_latitude,
                                header.origin_longitude, header.mile_scale);
    }
    return std::nullopt;
}
