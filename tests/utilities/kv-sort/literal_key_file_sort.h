// The key-file quicksort written out as it works on disk, record by record, with its two slots and its
// recursion: the independent reference for the order in which KV-SORT leaves streets with equal keys.
#pragma once

#include <cstdint>
#include <vector>

struct KeyFileRecord {
    std::int32_t street = 0;
    std::int16_t key = 0;
};

struct LiteralKeyFileSort {
    std::vector<KeyFileRecord> file;
    long progress = 0;

    void sort(int lo, int hi) {
        KeyFileRecord slot_a = file[static_cast<size_t>((lo + hi) / 2)];
        const std::int16_t pivot = slot_a.key;
        KeyFileRecord slot_b;
        int i = lo;
        int j = hi;
        do {
            slot_a = file[static_cast<size_t>(i)];
            while (slot_a.key < pivot && i < hi) slot_a = file[static_cast<size_t>(++i)];
            slot_b = file[static_cast<size_t>(j)];
            while (slot_b.key > pivot && j > lo) slot_b = file[static_cast<size_t>(--j)];
            progress = progress - 1;
            if (i <= j) {
                file[static_cast<size_t>(i)] = slot_b;
                file[static_cast<size_t>(j)] = slot_a;
                i = i + 1;
                j = j - 1;
            }
        } while (!(j < i));
        if (lo < j) sort(lo, j);
        if (i < hi) sort(i, hi);
    }
};

// The streets in the order that the sort leaves them.
inline std::vector<std::int32_t> literal_sort_order(const std::vector<std::int16_t>& keys, long* steps = nullptr) {
    LiteralKeyFileSort sorter;
    for (size_t i = 0; i < keys.size(); ++i) sorter.file.push_back({static_cast<std::int32_t>(i), keys[i]});
    if (!keys.empty()) sorter.sort(0, static_cast<int>(keys.size()) - 1);
    if (steps) *steps = -sorter.progress;
    std::vector<std::int32_t> order;
    for (const KeyFileRecord& record : sorter.file) order.push_back(record.street);
    return order;
}
