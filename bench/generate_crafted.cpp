// Writes the text exchange files of the crafted cities of the benchmarks, those that once made a utility slow:
//   against-pivot N  N short streets whose keys make a quicksort on the middle key split one key off a range
//                    at a time (the middle key of every range is the largest in it), over keys of a city
//   shuffled-pivot N the same keys in a shuffled order, the peer of the one above
//   identical N      N copies of one street segment
//   diagonals N      N long parallel diagonals, side by side
//   random N         a random city of N short streets, the peer of the two above
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "fixed_random.h"

namespace {

FixedRandom generator{0x2545F4914F6CDD1Du};
int random_below(int limit) { return generator.below(limit); }

struct Segment {
    int xa, ya, xb, yb;
};

constexpr int TOP_KEY = 32000;
constexpr int ARRANGED_KEYS = 16000;  // keys above every key of the city beneath them

// The keys in street order: step s puts the next largest key in the middle of the range 0..hi and, as the
// partition will, moves it to hi, so that the next range is one shorter.
std::vector<int> keys_against_the_middle_pivot(int count) {
    std::vector<int> keys(static_cast<size_t>(count), -1);
    std::vector<int> slots(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) slots[static_cast<size_t>(k)] = k;
    for (int step = 0; step < ARRANGED_KEYS && step < count; ++step) {
        const auto hi = static_cast<size_t>(count - 1 - step);
        keys[static_cast<size_t>(slots[hi / 2])] = TOP_KEY - step;
        std::swap(slots[hi / 2], slots[hi]);
    }
    for (int& key : keys)
        if (key < 0) key = 1 + random_below(TOP_KEY - ARRANGED_KEYS - 1);
    return keys;
}

std::vector<Segment> crafted_segments(const std::string& kind, int count) {
    std::vector<Segment> segments;
    if (kind == "against-pivot" || kind == "shuffled-pivot") {
        std::vector<int> keys = keys_against_the_middle_pivot(count);
        if (kind == "shuffled-pivot")
            for (size_t k = keys.size(); k > 1; --k) std::swap(keys[k - 1], keys[static_cast<size_t>(random_below(static_cast<int>(k)))]);
        for (const int key : keys) {
            const int x = 1 + random_below(32000);
            segments.push_back({x, key + random_below(60), x + 40, key});
        }
    } else if (kind == "identical") {
        segments.assign(static_cast<size_t>(count), Segment{10000, 10000, 10300, 10200});
    } else if (kind == "diagonals") {
        for (int k = 0; k < count; ++k) segments.push_back({1000 + 3 * k % 30000, 1000 + k / 10000 * 1500,
                                                            2200 + 3 * k % 30000, 2200 + k / 10000 * 1500});
    } else if (kind == "random") {
        for (int k = 0; k < count; ++k) {
            const int x = 1 + random_below(31800), y = 1 + random_below(31800);
            segments.push_back({x, y, x + random_below(120), y + random_below(120)});
        }
    }
    return segments;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: generate-crafted KIND BASE STREETS\n");
        return 2;
    }
    const std::string kind = argv[1];
    const std::string base = argv[2];
    const int count = std::atoi(argv[3]);
    const std::vector<Segment> segments = crafted_segments(kind, count);
    if (segments.empty() && count > 0) return 2;
    std::FILE* tx1 = std::fopen((base + ".tx1").c_str(), "wb");
    std::FILE* tx2 = std::fopen((base + ".tx2").c_str(), "wb");
    if (!tx1 || !tx2) return 1;
    std::fprintf(tx1, "Crafted %s\r\n0 %d 1.000000\r\n40.000000 41.000000 40.500000 -75.000000\r\n", kind.c_str(), count);
    std::fprintf(tx1, "1000 1000 31000 31000\r\n2000\r\n.\r\n");
    for (size_t i = 0; i < segments.size(); ++i) {
        const Segment& s = segments[i];
        std::fprintf(tx1, "%d %d %d %d\t%d\t3 0 3 0 0\t%d %d %d %d . . 10000 10000\r\n", s.xa, s.ya, s.xb, s.yb,
                     static_cast<int>(i % 100), 100, 198, 101, 199);
    }
    std::fprintf(tx2, "100\r\n");
    for (int k = 0; k < 100; ++k) std::fprintf(tx2, "%d ROAD %d\r\n", k, k);
    const bool written = std::fclose(tx1) == 0 && std::fclose(tx2) == 0;
    return written ? 0 : 1;
}
