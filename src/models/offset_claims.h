#pragma once

#include "clip_timeline.h"

#include <cstdint>
#include <vector>

namespace moravel {

// For one take time, the clock offsets at which a single clip claims the
// take, the way ClipChooser picks: the only clip within the tolerances, or
// the only one running at the time. Offsets in whole seconds within +-15
// minutes; the clip wins the take there unless another take claims it too.
class OffsetClaims {
public:
    static constexpr int32_t kMaxOffset = 900;

    struct Claim {
        int32_t clip;
        int32_t from; // inclusive
        int32_t to;   // inclusive
    };

    // Tolerances in microseconds, as ClipChooser reads them.
    OffsetClaims(const ClipTimeline &timeline, int64_t before, int64_t after);

    // Appends the claims on the take at `time` (wall clock, no offset), in
    // increasing offset.
    void add(int64_t time, std::vector<Claim> &claims);

private:
    struct Event {
        int32_t offset;
        int32_t inReach; // +1 entering the tolerances, -1 leaving
        int32_t running;
        int32_t clip;
    };
    void addEvents(int32_t clip, int32_t from, int32_t to, bool running);

    const ClipTimeline &m_timeline;
    int64_t m_before;
    int64_t m_after;
    std::vector<ClipTimeline::Span> m_spans; // reused from take to take
    std::vector<Event> m_events;
};

} // namespace moravel
