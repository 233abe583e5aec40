#pragma once

#include "clip_match.h"
#include "clip_timeline.h"

#include <cstdint>
#include <vector>

namespace moravel {

// Picks the clip a take time falls in, before any look at other takes.
class ClipChooser {
public:
    struct Choice {
        MatchStatus status = MatchStatus::Unmatched;
        int32_t clip = -1;
        int32_t rival = -1;
        int64_t clipStart = 0; // in the frame of the time looked up
    };

    // Tolerances below zero count as zero, above six hours as six hours.
    ClipChooser(const ClipTimeline &timeline, const MatchSettings &settings);

    // `time`: the take's wall-clock time with the clock offset taken off.
    Choice choose(int64_t time);

    int64_t before() const { return m_before; }
    int64_t after() const { return m_after; }

private:
    struct Candidate {
        int64_t distance; // 0 inside the clip
        int64_t start;
        int32_t clip;
    };
    // Nearer first; at the same distance the one that started last.
    static bool ranksBefore(const Candidate &a, const Candidate &b);

    const ClipTimeline &m_timeline;
    int64_t m_before;
    int64_t m_after;
    std::vector<Candidate> m_candidates; // reused from take to take
};

} // namespace moravel
