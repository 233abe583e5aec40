#pragma once

#include "take_list.h"

#include <cstdint>
#include <vector>

namespace moravel {

// The takes as the script supervisor's entries, in the order logged: a take
// logged twice within a minute with the same production, scene and take
// number (a double tap) is one entry.
struct TakeEntries {
    static constexpr int64_t kTwiceWithinMicros = 60'000'000;

    std::vector<int64_t> time;      // per entry, its first log's wall clock; ascending
    std::vector<int32_t> firstTake; // per entry, the take first logged
    std::vector<int32_t> entryOf;   // per take, its entry; -1 for a take without a time

    // `wallMicros`: each take's wall-clock time, parallel to `takes`.
    static TakeEntries of(const TakeList &takes, const std::vector<int64_t> &wallMicros);
};

} // namespace moravel
