// The Lambert conformal conic projection on the Clarke 1866 ellipsoid that ties a street file set's map units
// to latitude and longitude. Its origin (the header's origin latitude and longitude) lies at map point
// 16000,16000, map y grows southwards, and the scale follows from the set's miles per 1000 map units.
// Angles are in degrees unless a name says radians; latitude grows northwards, longitude eastwards.
#pragma once

#include <optional>

#include "common/base/geometry.h"

// The constants of one set's projection, in the terms of Snyder's equations for the ellipsoidal form.
struct ProjectionConstants {
    double ellipsoid_radius_m = 0;     // a
    double eccentricity = 0;           // e
    double eccentricity_squared = 0;   // a constant of its own, not e * e
    double cone_constant = 0;          // n
    double cone_factor = 0;            // F
    double origin_radius_m = 0;        // rho0: the radius of the origin latitude's parallel
    double origin_longitude = 0;       // lambda0, as given
    double map_units_per_metre = 0;    // k
};

struct LatLong {
    double latitude = 0;
    double longitude = 0;
};

// Nothing when a parallel or the origin latitude is not strictly between -90 and 90, the origin longitude not
// strictly between -360 and 360, the mile scale not above 0, or the two parallels equal in size (33 and -33
// too: no cone passes through them); nothing either when a constant comes out infinite or zero.
[[nodiscard]] std::optional<ProjectionConstants> projection_setup(double parallel_1, double parallel_2,
                                                                  double origin_latitude, double origin_longitude,
                                                                  double mile_scale);

// The map point, each coordinate cut towards zero. Nothing unless -90 < latitude < 90, -360 < longitude < 360
// and the point falls in 0..32000 on both axes; a coordinate below 1 becomes 1, as on every map point.
[[nodiscard]] std::optional<Point> latlong_to_xy(const ProjectionConstants& projection, LatLong position);

// Nothing when the latitude has not settled to 0.0000001 radians within 10 rounds.
[[nodiscard]] std::optional<LatLong> xy_to_latlong(const ProjectionConstants& projection, Point point);

// Both first bring an angle above 360 degrees down into (0, 360]; a negative angle stays as it is.
[[nodiscard]] double degrees_to_radians(double degrees);
[[nodiscard]] double radians_to_degrees(double radians);
