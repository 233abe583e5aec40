#pragma once

#include "clip_time_lines.h"
#include "take_entries.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace moravel {

// A setting of the clocks: the phone's offset from the camera's, and for a
// list without dates the day its clips are put on (days since 1970-01-01).
struct ClockSetting {
    int64_t offsetSeconds = 0;
    int64_t day = 0;

    // What comes off a take's wall-clock time to reach the clips' time line.
    int64_t shiftMicros() const { return offsetSeconds * 1'000'000 + day * ClipTimeLines::kDayMicros; }
    friend bool operator==(const ClockSetting &, const ClockSetting &) = default;
};

// How well the cameras' clips align with the takes at a setting.
struct Alignment {
    ClockSetting setting;
    int64_t score = 0;
    size_t placed = 0;          // takes placed on a roll
    std::vector<int32_t> rolls; // per take judged on, the roll it is placed on, or -1

    // Whether the two place fewer than half the takes of this one alike.
    bool differsFrom(const Alignment &other) const;
};

// Finds the setting of the clocks that best aligns the takes with the
// clips: not the one with the most takes near a clip, which a phone ahead
// of the camera puts each on the next take's clip, but the one whose
// alignment sums the most. Candidates come from where takes and clips meet
// most (every offset within MatchSettings::kSearchSeconds at once), and each
// is judged by a whole alignment. A long log is judged on stretches of it.
class ClockSearch {
public:
    struct Found {
        Alignment best;
        // The best alignment that places the takes otherwise (a shift of
        // the sequences, another day); none when no other aligns any take.
        std::optional<Alignment> nextBest;
        Alignment atZero;
        // How long after the cut takes were typically logged at the best offset.
        int64_t typicalDelaySeconds = 0;
    };

    ClockSearch(const TakeEntries &entries, const ClipTimeLines &clips);

    Found find() const;
    // The alignment at an offset given, on the day it fits best.
    Alignment at(int64_t offsetSeconds) const;

private:
    Alignment align(ClockSetting setting) const;
    std::vector<ClockSetting> candidates() const;
    // How long after their clips' cuts the takes placed at `setting` were logged, ascending.
    std::vector<int64_t> placedDelays(ClockSetting setting) const;

    const ClipTimeLines &m_clips;
    std::vector<int64_t> m_times; // of the takes judged on, ascending
    std::vector<int64_t> m_days;  // the days a list without dates may be put on
};

} // namespace moravel
