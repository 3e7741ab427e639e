// Writes the text exchange files of a large made-up city for the benchmarks: short street segments on a
// jittered grid, a few long ones, names shared by many segments, house numbers and zip codes. Given a width
// and a height, every street lies inside 1..width x 1..height and the header's extent is that box, so that a
// city shaped like the screen can be shown whole.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fixed_random.h"

namespace {

FixedRandom generator{0x9E3779B97F4A7C15u};
int random_below(int limit) { return generator.below(limit); }

// The default city lies in 1..32199 both ways, its header's extent a little inside.
constexpr int DEFAULT_EXTENT = 32200;
constexpr int LONGEST_REACH = 400;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: generate-city BASE STREETS [WIDTH HEIGHT]\n");
        return 2;
    }
    const std::string base = argv[1];
    const long streets = std::atol(argv[2]);
    const int names = 30000;
    const bool sized = argc == 5;
    const int width = sized ? std::atoi(argv[3]) : DEFAULT_EXTENT;
    const int height = sized ? std::atoi(argv[4]) : DEFAULT_EXTENT;
    if (width <= LONGEST_REACH || height <= LONGEST_REACH) return 2;
    std::FILE* tx1 = std::fopen((base + ".tx1").c_str(), "wb");
    std::FILE* tx2 = std::fopen((base + ".tx2").c_str(), "wb");
    if (!tx1 || !tx2) return 1;
    std::fprintf(tx1, "Generated City\r\n0 %ld 1.000000\r\n40.000000 41.000000 40.500000 -75.000000\r\n", streets);
    if (sized)
        std::fprintf(tx1, "1 1 %d %d\r\n", width, height);
    else
        std::fprintf(tx1, "1000 1000 31000 31000\r\n");
    std::fprintf(tx1, "2000\r\n.\r\n");
    for (long i = 0; i < streets; ++i) {
        const int x = 1 + random_below(width - LONGEST_REACH), y = 1 + random_below(height - LONGEST_REACH);
        const bool long_street = random_below(50) == 0;
        const int reach = long_street ? LONGEST_REACH : 60;
        const int xb = x + random_below(reach), yb = y + random_below(reach);
        const int number = 100 + 2 * random_below(5000);
        std::fprintf(tx1, "%d %d %d %d\t%d\t%d %d %d %d %d\t%d %d %d %d %s %s %05d %05d\r\n", x, y, xb, yb,
                     random_below(names), 1 + random_below(4), random_below(3), 3, 0, 0, number + 1, number + 99,
                     number, number + 98, random_below(4) == 0 ? "N" : ".", ".", 10000 + random_below(900),
                     10000 + random_below(900));
    }
    std::fprintf(tx2, "%d\r\n", names);
    for (int k = 0; k < names; ++k) std::fprintf(tx2, "%d STREET %d\r\n", k, k);
    const bool written = std::fclose(tx1) == 0 && std::fclose(tx2) == 0;
    return written ? 0 : 1;
}
