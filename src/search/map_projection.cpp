/*
 * Ties latitude and longitude to map units by way of a cone: a latitude becomes t, t becomes a
 * radius rho, and a longitude difference becomes an angle theta at the cone's tip.
 * projection_setup must come first; its constants feed both conversions, which change nothing and
 * keep nothing between calls. latlong_to_xy goes from rho and theta to metres east and north of
 * the origin and then to map units. xy_to_latlong takes the same steps backwards, but has to
 * approach the latitude in rounds, since t cannot be solved for it directly.
 */
#include "search/map_projection.h"

#include <cmath>

namespace {

constexpr double CLARKE_1866_RADIUS_M = 6378206.4;
constexpr double CLARKE_1866_ECCENTRICITY = 0.0822719;
constexpr double CLARKE_1866_ECCENTRICITY_SQUARED = 0.00676866;
constexpr double METRES_PER_MILE = 1609.344;
constexpr double MAP_ORIGIN = 16000.0;
constexpr double MAP_EXTENT = 32000.0;
constexpr double HALF_PI = 1.5707963267948966;
constexpr double TWO_PI = 6.283185307179586;
// On this ellipsoid 0.0000001 radians is about 0.64 m of ground.
constexpr double LATITUDE_TOLERANCE_RADIANS = 0.0000001;
constexpr int LATITUDE_ROUNDS = 10;

bool strictly_within(double value, double limit) { return value > -limit && value < limit; }

// The loop of subtracting 360 while above 360, without one for an angle too large to come down that way.
double reduced_angle(double degrees) {
    // Written as a negation so that a value that is no number also comes back unchanged instead of
    // going into fmod.
    if (!(degrees > 360.0)) return degrees;
    const double reduced = std::fmod(degrees, 360.0);
    // 725 gives 5, but 720 gives 360 and not 0, because the range kept is (0, 360].
    return reduced == 0.0 ? 360.0 : reduced;
}

// Snyder's m of a latitude in radians.
double parallel_m(double e2, double phi) {
    const double s = std::sin(phi);
    return std::cos(phi) / std::sqrt(1 - e2 * s * s);
}

// Snyder's t of a latitude in radians.
double conformal_t(double e, double phi) {
    // t is 1 at the equator, shrinks towards 0 at the north pole and grows without bound towards
    // the south pole, where 1 + s is 0. Callers therefore refuse latitudes of 90 and -90
    // beforehand.
    const double s = std::sin(phi);
    return std::sqrt(((1 - s) / (1 + s)) * std::pow((1 + e * s) / (1 - e * s), e));
}

// The map coordinate that a projected value in 0..32000 gives.
std::int16_t map_coordinate(double value) {
    // The caller has checked the range already; a double beyond 16 bits must not reach this cast.
    // 0.7 is cut to 0 and then raised to the minimum.
    const auto truncated = static_cast<std::int16_t>(value);
    return truncated < MAP_COORD_MIN ? MAP_COORD_MIN : truncated;
}

}  // namespace

double degrees_to_radians(double degrees) { return reduced_angle(degrees) / 360 * TWO_PI; }

// The reduction works on degrees, so it comes after the conversion: 7 radians are 401.07 degrees
// and come out as 41.07.
double radians_to_degrees(double radians) { return reduced_angle(radians * 360 / TWO_PI); }

std::optional<ProjectionConstants> projection_setup(double parallel_1, double parallel_2, double origin_latitude,
                                                    double origin_longitude, double mile_scale) {
    // Each test fails for a value that is no number, so such input is refused too. Parallels of
    // equal size have the same m, which would make the cone constant 0, or 0 / 0 when they are the
    // same parallel.
    if (!strictly_within(parallel_1, 90) || !strictly_within(parallel_2, 90) ||
        !strictly_within(origin_latitude, 90) || !strictly_within(origin_longitude, 360) ||
        !(mile_scale > 0) || std::fabs(parallel_1) == std::fabs(parallel_2))
        return std::nullopt;

    ProjectionConstants p;
    p.ellipsoid_radius_m = CLARKE_1866_RADIUS_M;
    p.eccentricity = CLARKE_1866_ECCENTRICITY;
    p.eccentricity_squared = CLARKE_1866_ECCENTRICITY_SQUARED;
    p.origin_longitude = origin_longitude;
    const double phi1 = degrees_to_radians(parallel_1);
    const double phi2 = degrees_to_radians(parallel_2);
    const double phi0 = degrees_to_radians(origin_latitude);
    const double m1 = parallel_m(p.eccentricity_squared, phi1);
    const double m2 = parallel_m(p.eccentricity_squared, phi2);
    const double t1 = conformal_t(p.eccentricity, phi1);
    const double t2 = conformal_t(p.eccentricity, phi2);
    const double t0 = conformal_t(p.eccentricity, phi0);
    // Swapping the two parallels flips the sign of both differences, so their order does not
    // matter.
    p.cone_constant = (std::log(m1) - std::log(m2)) / (std::log(t1) - std::log(t2));
    p.cone_factor = m1 / (p.cone_constant * std::pow(t1, p.cone_constant));
    // The same formula as rho in latlong_to_xy, so the origin latitude on the origin longitude
    // gives north 0 and lands on the map origin.
    p.origin_radius_m = p.ellipsoid_radius_m * p.cone_factor * std::pow(t0, p.cone_constant);
    // With 2 miles to 1000 units, 1000 / 3218.688 gives about 0.31 units per metre.
    p.map_units_per_metre = 1000 / (mile_scale * METRES_PER_MILE);
    // A mile scale near either end of a double's range, or parallels a hair from a pole, can leave constants
    // that are no numbers, with which every point would come out wrong or nowhere.
    for (const double constant : {p.cone_constant, p.cone_factor, p.origin_radius_m, p.map_units_per_metre}) {
        if (!std::isfinite(constant) || constant == 0) return std::nullopt;
    }
    return p;
}

std::optional<Point> latlong_to_xy(const ProjectionConstants& p, LatLong position) {
    if (!strictly_within(position.latitude, 90) || !strictly_within(position.longitude, 360)) return std::nullopt;
    const double t = conformal_t(p.eccentricity, degrees_to_radians(position.latitude));
    const double rho = p.ellipsoid_radius_m * p.cone_factor * std::pow(t, p.cone_constant);
    // Takes the short way round: from origin -100 to longitude 170 the difference 270 becomes -90.
    // For longitudes within -180 to 180 one turn is enough.
    double d = position.longitude - p.origin_longitude;
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    const double theta = degrees_to_radians(p.cone_constant * d);
    const double east = p.map_units_per_metre * rho * std::sin(theta);
    const double north = p.map_units_per_metre * (p.origin_radius_m - rho * std::cos(theta));
    const double x = MAP_ORIGIN + east;
    const double y = MAP_ORIGIN - north;
    // Must precede map_coordinate, and is phrased so that a coordinate that is no number fails as
    // well.
    if (!(x >= 0 && x <= MAP_EXTENT && y >= 0 && y <= MAP_EXTENT)) return std::nullopt;
    return Point{map_coordinate(x), map_coordinate(y)};
}

std::optional<LatLong> xy_to_latlong(const ProjectionConstants& p, Point point) {
    const double east = (point.x - MAP_ORIGIN) / p.map_units_per_metre;
    const double north = (MAP_ORIGIN - point.y) / p.map_units_per_metre;
    const double rho = std::sqrt((p.origin_radius_m - north) * (p.origin_radius_m - north) + east * east);
    const double theta = radians_to_degrees(std::atan(east / (p.origin_radius_m - north)));
    const double t = std::pow(rho / (p.ellipsoid_radius_m * p.cone_factor), 1 / p.cone_constant);
    // The latitude on a sphere, as a first guess; the rounds then correct it for the eccentricity.
    double phi = HALF_PI - 2 * std::atan(t);
    // A whole radian away, so that the first round is not mistaken for a settled one.
    double previous = phi + 1;
    for (int round = 0; round < LATITUDE_ROUNDS; ++round) {
        const double s = p.eccentricity * std::sin(phi);
        // Inverts conformal_t. The exponent is halved because the power stands under the square
        // root there.
        const double next = HALF_PI - 2 * std::atan(t * std::pow((1 - s) / (1 + s), p.eccentricity / 2));
        // A t that is no number never passes this test, so it ends in nothing after the last
        // round.
        if (std::fabs(previous - next) < LATITUDE_TOLERANCE_RADIANS) {
            // The longitude is not wrapped: 3 degrees west of an origin at -179 comes out as -182.
            return LatLong{radians_to_degrees(next), theta / p.cone_constant + p.origin_longitude};
        }
        previous = next;
        phi = next;
    }
    return std::nullopt;
}
