/*
 * Finds the whole-second clock offsets at which a single clip claims a take, by sweeping over
 * ranges of offsets instead of testing them one by one. Spans near the take time become offset
 * ranges, each range becomes an entering and a leaving event, and the sorted events drive the
 * counts from which claims are read. The span and event buffers are refilled on every add(), so
 * calls on one object must not overlap.
 */
#include "offset_claims.h"

#include <algorithm>

namespace moravel {
namespace {

constexpr int64_t kSecond = 1'000'000;

// The offsets o with span.start - before <= time - o seconds <= span.end + after.
std::pair<int64_t, int64_t> offsetsWithin(int64_t time, const ClipTimeline::Span &span, int64_t before,
                                          int64_t after)
{
    // The lower bound rounds up, written as a negated floor, and the upper one rounds down.
    // Without tolerances, a span of 0 to 4 s and a time of 10.5 s give offsets 7 to 10. A span
    // that no whole second hits gives from > to.
    return {-ClipTimeline::floorDiv(span.end + after - time, kSecond),
            ClipTimeline::floorDiv(time - span.start + before, kSecond)};
}

} // namespace

OffsetClaims::OffsetClaims(const ClipTimeline &timeline, int64_t before, int64_t after)
    : m_timeline(timeline), m_before(before), m_after(after)
{
}

void OffsetClaims::addEvents(int32_t clip, int32_t from, int32_t to, bool running)
{
    const int32_t reach = running ? 0 : 1;
    const int32_t run = running ? 1 : 0;
    m_events.push_back({from, reach, run, clip});
    // The range is inclusive, so the clip leaves at the first offset after it.
    m_events.push_back({to + 1, -reach, -run, clip});
}

void OffsetClaims::add(int64_t time, std::vector<Claim> &claims)
{
    constexpr int64_t kReach = kMaxOffset * kSecond;
    m_spans.clear();
    m_timeline.visit(time - kReach - m_after, time + kReach + m_before,
                     [this](const ClipTimeline::Span &span) { m_spans.push_back(span); });
    // An undated clip close to a day long meets the take on two days: its
    // ranges join into one, as the chooser counts each clip once.
    std::sort(m_spans.begin(), m_spans.end(), [](const ClipTimeline::Span &a, const ClipTimeline::Span &b) {
        return a.clip != b.clip ? a.clip < b.clip : a.start < b.start;
    });
    m_events.clear();
    // Clamping to one step past the limit keeps outside ranges outside: -5000..-3000 becomes
    // -901..-901, whose two events cancel out before the sweep passes -900.
    const auto clamp = [](int64_t offset) {
        return int32_t(std::clamp<int64_t>(offset, -kMaxOffset - 1, kMaxOffset + 1));
    };
    for (size_t i = 0; i < m_spans.size();) {
        const int32_t clip = m_spans[i].clip;
        int64_t reachFrom = 0;
        int64_t reachTo = -1;
        for (; i < m_spans.size() && m_spans[i].clip == clip; ++i) {
            const auto [from, to] = offsetsWithin(time, m_spans[i], m_before, m_after);
            const auto [runFrom, runTo] = offsetsWithin(time, m_spans[i], 0, 0);
            if (runFrom <= runTo)
                addEvents(clip, clamp(runFrom), clamp(runTo), true);
            if (from > to)
                continue;
            // Later starts give lower offsets.
            if (reachFrom <= reachTo && to >= reachFrom - 1) {
                reachFrom = std::min(reachFrom, from);
                reachTo = std::max(reachTo, to);
                continue;
            }
            if (reachFrom <= reachTo)
                addEvents(clip, clamp(reachFrom), clamp(reachTo), false);
            reachFrom = from;
            reachTo = to;
        }
        if (reachFrom <= reachTo)
            addEvents(clip, clamp(reachFrom), clamp(reachTo), false);
    }
    std::sort(m_events.begin(), m_events.end(),
              [](const Event &a, const Event &b) { return a.offset < b.offset; });

    // While a count is 1 its sum of clip indices is that clip.
    int32_t inReach = 0;
    int32_t running = 0;
    int64_t reachSum = 0;
    int64_t runningSum = 0;
    int32_t from = -kMaxOffset;
    const size_t firstClaim = claims.size();
    for (size_t i = 0; i < m_events.size() && from <= kMaxOffset;) {
        const int32_t offset = m_events[i].offset;
        if (offset > from) {
            // Reach is asked first; the running clip decides only when reach does not single one
            // out.
            const int64_t claimant = inReach == 1 ? reachSum : running == 1 ? runningSum : -1;
            const int32_t to = std::min(offset - 1, kMaxOffset);
            if (claimant >= 0) {
                // A clip may go from alone in reach to the only one running without a gap, which
                // stays one claim. The firstClaim test keeps claims of earlier takes from being
                // extended.
                if (claims.size() > firstClaim && claims.back().clip == claimant &&
                    claims.back().to + 1 == from)
                    claims.back().to = to;
                else
                    claims.push_back({int32_t(claimant), from, to});
            }
            from = offset;
        }
        for (; i < m_events.size() && m_events[i].offset == offset; ++i) {
            const Event &event = m_events[i];
            inReach += event.inReach;
            running += event.running;
            reachSum += int64_t(event.inReach) * event.clip;
            runningSum += int64_t(event.running) * event.clip;
        }
    }
}

} // namespace moravel
