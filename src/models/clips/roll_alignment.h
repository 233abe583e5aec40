#pragma once

#include "clip_time_lines.h"

#include <cstdint>
#include <span>
#include <vector>

namespace moravel {

// The cameras' rolls (ClipTimeLines::rolls) aligned with the takes as
// logged, at one setting of the clocks: the one-to-one pairing, in order on
// both sides, that sums the most DelayTiers weight. Gaps are free on both
// sides: rolls no one logged (rehearsals, wild rolls, false starts) and
// takes that never rolled.
//
// A pair is kept only when the alignment holds it clearly: every alignment
// that pairs its take or its roll otherwise, or crosses it, sums at least
// kMargin less. Exact: the best alignment through each pair is the best
// one ending there plus the best one starting there.
class RollAlignment {
public:
    static constexpr int32_t kMargin = 4;
    // A take is weighed against its nearest clips only; more means the list
    // holds clips far denser than takes, where no clip is clearly a take's.
    static constexpr size_t kMaxPairsPerTake = 8;
    // Past a take's time only rolls still rolling count, and only among the
    // next this many to end: one that ends later is no take's logged there.
    static constexpr size_t kRollingScan = 64;

    enum class Verdict : uint8_t {
        Placed,
        NoClip,   // no clip ends near the take
        Unsure,   // the take fits its clip about as well as another way
        ClipTaken // other takes fit the clips near it clearly better
    };

    struct Result {
        int64_t score = 0;
        size_t placed = 0;
        // Per entry: the index into the rolls of the roll it is on or, when
        // Unsure, fits best; -1 otherwise.
        std::vector<int32_t> clip;
        std::vector<Verdict> verdict;
    };

    // `times`: the takes' wall-clock times, ascending. `shift`: what comes
    // off them to reach the clips' time line (the clock offset, and for a
    // list without dates the day it is put on).
    static Result align(std::span<const int64_t> times, const TimedClips &clips, int64_t shift);

private:
    static void leaveOutSkips(std::span<const int64_t> times, const TimedClips &clips, int64_t shift,
                              Result &result);
};

} // namespace moravel
