// The projection between map units and latitude and longitude: worked figures, the edges of its range, and
// both directions against PROJ at points spread over a real city.
#include "search/map_projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "mapdata/areas.h"
#include "search/projection_of_loaded_sets.h"
#include "support/program_run.h"

// Lets gtest print a Point when an expectation fails. It stands at global scope, beside Point
// itself, so that lookup by argument type finds it from inside gtest's templates; in the unnamed
// namespace below it would not be found there.
static std::ostream& operator<<(std::ostream& out, Point point) { return out << point.x << "," << point.y; }

namespace {

// NaN compares false with everything, so a range check written as "too low or too high" lets it
// through. The refusal tests below pass it for that reason.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// Parallels 33 and 45, origin 40 N 75 W, 5 miles per 1000 map units.
ProjectionConstants worked_projection() { return projection_setup(33, 45, 40, -75, 5.0).value(); }

TEST(MapProjection, GivesTheWorkedConstantsAndPointsBothWays) {
    const ProjectionConstants p = worked_projection();
    EXPECT_NEAR(p.cone_constant, 0.63049646, 0.5e-8);
    EXPECT_NEAR(p.origin_radius_m, 7718899.98, 0.005);
    // 1000 units span 5 miles of 1609.344 m, and 1000 / 8046.72 = 0.12427424.
    EXPECT_NEAR(p.map_units_per_metre, 0.12427424, 0.5e-8);

    EXPECT_EQ(latlong_to_xy(p, {40, -75}), (Point{16000, 16000}));
    // A tenth of a degree north and east of the origin: x grows eastward, while y shrinks
    // northward, from 16000 to 14626.
    EXPECT_EQ(latlong_to_xy(p, {40.1, -74.9}), (Point{17054, 14626}));
    EXPECT_EQ(latlong_to_xy(p, {40, 285}), (Point{16000, 16000}));  // 360 east of the origin is the origin

    const std::optional<LatLong> back = xy_to_latlong(p, {17054, 14626});
    ASSERT_TRUE(back);
    // Not 40.1 again, because the forward result was cut to whole units. One unit is about 8 m
    // here, or 0.00007 degrees of latitude, and the cut moved the point north and west by less
    // than that.
    EXPECT_NEAR(back->latitude, 40.1000654, 0.5e-7);
    EXPECT_NEAR(back->longitude, -74.9000077, 0.5e-7);
    const std::optional<LatLong> origin = xy_to_latlong(p, {16000, 16000});
    ASSERT_TRUE(origin);
    EXPECT_NEAR(origin->latitude, 40, 0.0000001);
    EXPECT_DOUBLE_EQ(origin->longitude, -75);
}

TEST(MapProjection, RefusesValuesThroughWhichNoConePasses) {
    struct Case {
        double parallel_1, parallel_2, origin_latitude, origin_longitude, mile_scale;
    };
    // Each row spoils one value of the valid set 33, 45, 40, -75, 5. Equal parallels turn the
    // two-parallel formula for the cone constant into 0 / 0; opposite ones make the constant 0,
    // which is a cylinder with no finite radius.
    const Case refused[] = {
        {33, 33, 40, -75, 5},   {33, -33, 40, -75, 5},   {90, 45, 40, -75, 5},         {33, -90, 40, -75, 5},
        {33, 45, 90, -75, 5},   {33, 45, 40, 360, 5},    {33, 45, 40, -360, 5},        {33, 45, 40, -75, 0},
        {33, 45, 40, -75, -5},  {NOT_A_NUMBER, 45, 40, -75, 5}, {33, 45, 40, NOT_A_NUMBER, 5},
        {33, 45, 40, -75, NOT_A_NUMBER},
        {33, 45, 40, -75, 1e-320},  // no finite number of map units per metre
        {33, 45, 40, -75, std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(projection_setup(c.parallel_1, c.parallel_2, c.origin_latitude, c.origin_longitude, c.mile_scale))
            << c.parallel_1 << " " << c.parallel_2 << " " << c.origin_latitude << " " << c.origin_longitude << " "
            << c.mile_scale;
    }
    // The accepted side of the same limits: parallels on both sides of the equator pass as long as
    // they do not mirror each other, and latitude, longitude and scale may come close to 90, 360
    // and 0.
    EXPECT_TRUE(projection_setup(-33, 45, -89.9, 359.9, 0.001));
}

TEST(MapProjection, RefusesAPositionOutsideItsRangeOrOffTheMap) {
    const ProjectionConstants p = worked_projection();
    // The first six positions break the open ranges of 90 and 360 degrees or are no number. The
    // last two are valid angles that fall off the map: 5 degrees north is some 69,000 units up
    // from 16000, and 15 degrees west more than 150,000 to the left.
    for (const LatLong position : {LatLong{90, -75}, LatLong{-90, -75}, LatLong{40, 360}, LatLong{40, -360},
                                   LatLong{NOT_A_NUMBER, -75}, LatLong{40, NOT_A_NUMBER}, LatLong{45, -75},
                                   LatLong{40, -90}}) {
        EXPECT_FALSE(latlong_to_xy(p, position)) << position.latitude << " " << position.longitude;
    }
}

// The position of a fraction of a map unit, found along the line through two map points' positions.
LatLong position_between(const ProjectionConstants& p, Point a, Point b, double fraction) {
    // Both points need a position, as value() throws without one. A Point holds whole units, so
    // callers get a place such as x = 0.5 by passing a negative fraction, which extends the line
    // beyond a.
    const LatLong from = xy_to_latlong(p, a).value();
    const LatLong to = xy_to_latlong(p, b).value();
    return {from.latitude + fraction * (to.latitude - from.latitude),
            from.longitude + fraction * (to.longitude - from.longitude)};
}

TEST(MapProjection, PutsAPointLessThanAUnitInsideTheMapEdgeOnTheMap) {
    const ProjectionConstants p = worked_projection();
    // Fraction -0.5 from 1 towards 2 is x = 0.5, which has to come out as 1. The refused -1.5
    // further down is x = -0.5. Cut towards zero both would be 0, so the cut value alone cannot
    // tell them apart.
    const std::optional<Point> west = latlong_to_xy(p, position_between(p, {1, 16000}, {2, 16000}, -0.5));
    ASSERT_TRUE(west);
    EXPECT_EQ(west->x, 1);
    const std::optional<Point> north = latlong_to_xy(p, position_between(p, {16000, 1}, {16000, 2}, -0.5));
    ASSERT_TRUE(north);
    EXPECT_EQ(north->y, 1);
    EXPECT_FALSE(latlong_to_xy(p, position_between(p, {1, 16000}, {2, 16000}, -1.5)));
    EXPECT_FALSE(latlong_to_xy(p, position_between(p, {16000, 1}, {16000, 2}, -1.5)));
}

TEST(MapProjection, BringsAnglesAbove360DegreesDownWithoutEndlessSubtraction) {
    EXPECT_DOUBLE_EQ(degrees_to_radians(180), 3.141592653589793);
    EXPECT_DOUBLE_EQ(degrees_to_radians(540), 3.141592653589793);
    // A full turn is kept: 720 comes down to 360, not to 0.
    EXPECT_DOUBLE_EQ(degrees_to_radians(720), 6.283185307179586);
    // Negative angles are not brought down; -540 stays three half turns.
    EXPECT_DOUBLE_EQ(degrees_to_radians(-540), -3 * 3.141592653589793);
    EXPECT_NEAR(radians_to_degrees(3 * 6.283185307179586 + 1), radians_to_degrees(1), 1e-12);
    EXPECT_TRUE(std::isnan(degrees_to_radians(std::numeric_limits<double>::infinity())));
    // Doubles near 1e300 lie so far apart that taking 360 away changes nothing, so a loop of
    // subtractions would never end.
    EXPECT_LE(degrees_to_radians(1e300), 6.283185307179586);
}

// The header of the real city: parallels 37.68 and 37.88, origin 37.78 N 122.43 W, 2 miles per 1000 units.
constexpr double CITY_PARALLEL_1 = 37.68, CITY_PARALLEL_2 = 37.88, CITY_ORIGIN_LATITUDE = 37.78,
                 CITY_ORIGIN_LONGITUDE = -122.43, CITY_MILE_SCALE = 2.0;
// Worked out here from the mile scale, not taken from the projection under test, so an error in
// its scale shows up against PROJ. One unit is about 3.2 m.
constexpr double CITY_UNITS_PER_METRE = 1000 / (CITY_MILE_SCALE * 1609.344);

ProjectionConstants city_projection() {
    return projection_setup(CITY_PARALLEL_1, CITY_PARALLEL_2, CITY_ORIGIN_LATITUDE, CITY_ORIGIN_LONGITUDE,
                            CITY_MILE_SCALE)
        .value();
}

bool program_on_path(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// PROJ's answer for each pair of numbers, in its own input order (longitude first, or east first).
std::vector<std::pair<double, double>> run_proj(const std::string& program,
                                                const std::vector<std::pair<double, double>>& input) {
    const TestFolder folder;
    std::ostringstream lines;
    // Seventeen significant digits carry a double through text unchanged.
    lines.precision(17);
    for (const auto& [first, second] : input) lines << first << " " << second << "\n";
    folder.write_text("input", lines.str());
    // This stream keeps the default six significant digits, enough for the city's constants, which
    // have at most five. The -f format makes invproj write decimal degrees instead of degrees,
    // minutes and seconds, which the reading loop could not parse.
    std::ostringstream command;
    command << program << " -f %.10f +proj=lcc +ellps=clrk66 +lat_1=" << CITY_PARALLEL_1
            << " +lat_2=" << CITY_PARALLEL_2 << " +lat_0=" << CITY_ORIGIN_LATITUDE
            << " +lon_0=" << CITY_ORIGIN_LONGITUDE << " '" << (folder / "input").string() << "'";
    std::vector<std::pair<double, double>> output;
    // A pipe that does not open, or output that is no pair of numbers, leaves the result short.
    // Callers therefore compare its size with their input before they index it.
    FILE* pipe = ::popen(command.str().c_str(), "r");
    if (!pipe) return output;
    double first = 0, second = 0;
    while (std::fscanf(pipe, "%lf %lf", &first, &second) == 2) output.emplace_back(first, second);
    ::pclose(pipe);
    return output;
}

class AgainstProj : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so run_proj is reached only with both
        // programs present.
        if (!program_on_path("proj") || !program_on_path("invproj")) GTEST_SKIP() << "PROJ is not installed";
    }
};

// A grid over the city's box of streets, 13259,13692 to 18800,18479.
std::vector<Point> city_map_points() {
    std::vector<Point> points;
    // Eleven columns, the last at 18799, by nine rows, the last at 17948: 99 points. The counters
    // are int, and the casts are needed because braces refuse to narrow them to the 16 bits of a
    // Point.
    for (int x = 13259; x <= 18800; x += 554) {
        for (int y = 13692; y <= 18479; y += 532) {
            points.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
        }
    }
    return points;
}

// PROJ uses the exact eccentricity, the map the one rounded to seven places: the two part by some 2 mm here,
// under a thousandth of a map unit. A result cut towards zero then lies at PROJ's value cut, or within that
// of an integer next to it.
constexpr double FORWARD_TOLERANCE_UNITS = 0.002;
// About 3 mm on the ground from north to south, just above the 2 mm by which the two
// eccentricities part.
constexpr double INVERSE_TOLERANCE_DEGREES = 3e-8;

TEST_F(AgainstProj, ProjectsPositionsOverTheCityToTheMapUnitThatProjGives) {
    std::vector<std::pair<double, double>> positions;  // longitude, latitude
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            positions.emplace_back(-122.52 + 0.0171 * column, 37.70 + 0.0123 * row);
        }
    }
    const std::vector<std::pair<double, double>> metres = run_proj("proj", positions);
    ASSERT_EQ(metres.size(), positions.size());

    const ProjectionConstants p = city_projection();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // PROJ gives metres east and north of the origin, which is map point 16000, 16000; north
        // is subtracted because y grows southward.
        const double x = 16000 + CITY_UNITS_PER_METRE * metres[i].first;
        const double y = 16000 - CITY_UNITS_PER_METRE * metres[i].second;
        const std::optional<Point> point = latlong_to_xy(p, {positions[i].second, positions[i].first});
        ASSERT_TRUE(point);
        // If PROJ's x is 16290.9995 and the map's own is 16291.0001, the cut gives 16291. That is
        // above PROJ's value but below 16291.0015, so it passes.
        EXPECT_TRUE(point->x > x - 1 - FORWARD_TOLERANCE_UNITS && point->x < x + FORWARD_TOLERANCE_UNITS)
            << positions[i].second << " " << positions[i].first << ": " << point->x << " for " << x;
        EXPECT_TRUE(point->y > y - 1 - FORWARD_TOLERANCE_UNITS && point->y < y + FORWARD_TOLERANCE_UNITS)
            << positions[i].second << " " << positions[i].first << ": " << point->y << " for " << y;
    }
}

TEST_F(AgainstProj, GivesThePositionsOfMapPointsOverTheCityThatProjGives) {
    const std::vector<Point> points = city_map_points();
    std::vector<std::pair<double, double>> metres;  // east, north
    // The forward conversion turned round. Map points are whole units, so nothing is cut and a
    // plain tolerance in degrees is enough.
    for (const Point point : points)
        metres.emplace_back((point.x - 16000) / CITY_UNITS_PER_METRE, (16000 - point.y) / CITY_UNITS_PER_METRE);
    const std::vector<std::pair<double, double>> positions = run_proj("invproj", metres);
    ASSERT_EQ(positions.size(), points.size());

    const ProjectionConstants p = city_projection();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::optional<LatLong> position = xy_to_latlong(p, points[i]);
        ASSERT_TRUE(position);
        EXPECT_NEAR(position->latitude, positions[i].second, INVERSE_TOLERANCE_DEGREES) << points[i];
        EXPECT_NEAR(position->longitude, positions[i].first, INVERSE_TOLERANCE_DEGREES) << points[i];
    }
}

// Positions on the city's streets and the map units where they lie, worked out with PROJ.
TEST(MapProjection, PutsPositionsInTheCityOnTheirMapUnits) {
    struct Case {
        LatLong position;
        Point point;
    };
    // These need no PROJ at run time. The first y shows that units are cut, not rounded: 16175.85
    // gives 16175.
    const Case cases[] = {
        {{37.7749, -122.4194}, {16290, 16175}},  // 16290.14, 16175.85
        {{37.734420, -122.438392}, {15770, 17571}},
        {{37.796445, -122.468614}, {14943, 15432}},
        {{37.741924, -122.382485}, {17301, 17312}},
        {{37.748915, -122.508463}, {13851, 17070}},
    };
    const ProjectionConstants p = city_projection();
    for (const Case& c : cases) {
        EXPECT_EQ(latlong_to_xy(p, c.position), c.point) << c.position.latitude << " " << c.position.longitude;
    }
}

// What the cursor position shows (six decimals) and Move Cursor is then given lands within a unit of the cursor.
TEST(MapProjection, ReadsAPointBackToWithinOneMapUnit) {
    const ProjectionConstants p = city_projection();
    for (const Point start : city_map_points()) {
        const LatLong position = xy_to_latlong(p, start).value();
        // Rounding to six decimals moves a position by up to 0.0000005 degrees, some 0.02 units.
        // That can bring a whole value such as 16500 to 16499.99, which is cut to 16499, hence the
        // allowance of one unit.
        const LatLong shown{std::round(position.latitude * 1e6) / 1e6, std::round(position.longitude * 1e6) / 1e6};
        const Point back = latlong_to_xy(p, shown).value();
        EXPECT_LE(std::abs(back.x - start.x), 1) << start;
        EXPECT_LE(std::abs(back.y - start.y), 1) << start;
    }
}

class LoadedProjection : public ::testing::Test {
protected:
    // Only the name and the header count: the projection reads no file.
    static void load(AreaNumber area, double parallel_1, double parallel_2, double origin_latitude = 40,
                     double origin_longitude = -75) {
        AreaDescriptor& descriptor = area_descriptor(area);
        // A base name that is not empty is what marks the area as loaded; clearing it later in the
        // test takes the area out again.
        descriptor.base_name = "set" + std::to_string(area_index(area));
        descriptor.header.parallel_1 = parallel_1;
        descriptor.header.parallel_2 = parallel_2;
        descriptor.header.origin_latitude = origin_latitude;
        descriptor.header.origin_longitude = origin_longitude;
        descriptor.header.mile_scale = 5.0;
    }
    void TearDown() override {
        // The areas are global, so a header left here would give the next test a projection.
        for (AreaDescriptor& descriptor : memory_areas) descriptor = AreaDescriptor{};
    }
};

TEST_F(LoadedProjection, ComesFromTheFirstLoadedAreaWithBothParallelsAboveATenthOfADegree) {
    EXPECT_FALSE(projection_available());
    load(AreaNumber::A, 0.1, 45);  // not above a tenth, as a new set with no parallels
    load(AreaNumber::B, 33, -45);  // partly south of the equator
    EXPECT_FALSE(projection_available());
    load(AreaNumber::C, 33, 45);
    // Reaching C shows that A and B were passed over, not tried and refused, since a refusal ends
    // the search, as the last test shows.
    const std::optional<ProjectionConstants> from_c = projection_available();
    ASSERT_TRUE(from_c);
    EXPECT_EQ(from_c->origin_longitude, -75);

    // B is loaded after C and still wins: the order of the areas counts, not that of loading.
    // Longitude -80 tells its projection from C's.
    load(AreaNumber::B, 33, 45, 40, -80);
    const std::optional<ProjectionConstants> from_b = projection_available();
    ASSERT_TRUE(from_b);
    EXPECT_EQ(from_b->origin_longitude, -80);

    area_descriptor(AreaNumber::B).base_name.clear();  // closed: its header no longer counts
    EXPECT_EQ(projection_available().value().origin_longitude, -75);
}

TEST_F(LoadedProjection, TriesNoFurtherAreaWhenTheFirstOneIsRefused) {
    // Equal parallels of 33 are above a tenth of a degree, so A is chosen; projection_setup then
    // refuses them, and B's usable header is not tried.
    load(AreaNumber::A, 33, 33);
    load(AreaNumber::B, 33, 45);
    EXPECT_FALSE(projection_available());
}

}  // namespace
