#pragma once

#include <array>
#include <cstdint>

namespace moravel {

// How well a take fits a clip by how long after the clip's cut it was
// logged. Takes are logged around "cut": mostly within a minute and a half,
// sometimes while the take still runs, sometimes a few minutes later while
// the next one is set up or already rolls. Weights, not chances: an
// alignment sums them, and only their order and gaps matter.
struct DelayTiers {
    static constexpr int64_t kSecond = 1'000'000;
    struct Tier {
        int64_t from; // delay, inclusive
        int64_t to;   // inclusive
        int32_t weight;
    };
    // From the clip's start (kDuring) to a few minutes after its cut.
    static constexpr std::array<Tier, 4> kTiers{{
        {-60 * kSecond, -5 * kSecond - 1, 8},
        {-5 * kSecond, 90 * kSecond, 10},
        {90 * kSecond + 1, 180 * kSecond, 6},
        {180 * kSecond + 1, 480 * kSecond, 5},
    }};
    // Logged while the take still ran, more than a minute before its cut.
    static constexpr int32_t kDuringWeight = 7;
    static constexpr int64_t kLatest = 480 * kSecond;
    // A take logged this much before its clip's start still counts, for
    // clocks read a few seconds apart.
    static constexpr int64_t kSlack = 5 * kSecond;
    // A clip this short is most likely a false start no one logged: it takes
    // a take only when nothing else does.
    static constexpr int64_t kShortClip = 12 * kSecond;
    static constexpr int32_t kShortClipWeight = 2;

    // Minutes after the cut, a take is logged while the next one rolls;
    // that long after with no camera rolling is rarely a log of that clip.
    static constexpr int32_t kIdleLateWeight = 2;

    // The weight of a take logged `delay` after the cut of a clip `length`
    // long, `whileRolling` another clip; 0 when it cannot be that clip's.
    static constexpr int32_t weight(int64_t delay, int64_t length, bool whileRolling = true)
    {
        if (delay < -(length + kSlack) || delay > kLatest)
            return 0;
        if (length < kShortClip)
            return kShortClipWeight;
        if (delay > kTiers.back().from && !whileRolling)
            return kIdleLateWeight;
        for (const Tier &tier : kTiers) {
            if (delay >= tier.from && delay <= tier.to)
                return tier.weight;
        }
        return kDuringWeight;
    }
};

} // namespace moravel
