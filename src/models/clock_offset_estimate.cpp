// estimateClockOffset: bounds every offset's score in one sweep, then runs
// full matches from the most promising offset down, until no offset left can
// beat the best found.
#include "clip_chooser.h"
#include "clip_match.h"
#include "clip_timeline.h"
#include "take_clock.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace moravel {
namespace {

constexpr int64_t kMaxOffset = 900;
constexpr size_t kOffsetCount = 2 * kMaxOffset + 1;
constexpr int64_t kSecond = 1'000'000;
constexpr int64_t kReach = kMaxOffset * kSecond;
// Full matches allowed, counted in takes matched: past it the best offset
// found so far is the answer. 10 million takes is about a second here, and
// a list under 5,500 takes never reaches it.
constexpr size_t kMatchBudget = 10'000'000;
constexpr size_t kMinMatches = 4;

using Counts = std::array<int64_t, kOffsetCount + 1>;

int64_t floorDiv(int64_t a, int64_t b)
{
    return ClipTimeline::floorDiv(a, b);
}

struct Interval {
    int64_t from; // offsets in seconds, inclusive
    int64_t to;
};

// The offsets that put a take time within a clip's reach, empty when none
// within +-15 minutes.
Interval offsetsInReach(int64_t time, const ClipTimeline::Span &span, int64_t before, int64_t after)
{
    return {std::max(-kMaxOffset, -floorDiv(span.end + after - time, kSecond)),
            std::min(kMaxOffset, floorDiv(time - span.start + before, kSecond))};
}

void add(Counts &counts, Interval interval)
{
    ++counts[size_t(interval.from + kMaxOffset)];
    --counts[size_t(interval.to + kMaxOffset + 1)];
}

// Adds each interval of a union once, the intervals sorted by start.
class UnionCounter {
public:
    explicit UnionCounter(Counts &counts) : m_counts(counts) {}
    ~UnionCounter() { flush(); }
    void add(Interval interval)
    {
        if (interval.from > interval.to)
            return;
        if (m_open && interval.from <= m_current.to + 1) {
            m_current.to = std::max(m_current.to, interval.to);
            return;
        }
        flush();
        m_current = interval;
        m_open = true;
    }
    void flush()
    {
        if (m_open)
            moravel::add(m_counts, m_current);
        m_open = false;
    }

private:
    Counts &m_counts;
    Interval m_current{};
    bool m_open = false;
};

// Per offset, the takes within reach of some clip: no offset matches more.
Counts takesInReach(const std::vector<int64_t> &times, const ClipTimeline &timeline, int64_t before,
                    int64_t after)
{
    Counts counts{};
    std::vector<Interval> intervals;
    for (const int64_t time : times) {
        intervals.clear();
        timeline.visit(time - kReach - after, time + kReach + before, [&](const ClipTimeline::Span &span) {
            intervals.push_back(offsetsInReach(time, span, before, after));
        });
        std::sort(intervals.begin(), intervals.end(),
                  [](const Interval &a, const Interval &b) { return a.from < b.from; });
        UnionCounter counter(counts);
        for (const Interval &interval : intervals)
            counter.add(interval);
    }
    return counts;
}

// Per offset, the clip runs with some take within reach: each matched take
// has a clip of its own, so no offset matches more either.
void addClipsInReach(const std::vector<ClipTimeline::Span> &spans, const std::vector<int64_t> &sortedTimes,
                     int64_t before, int64_t after, Counts &counts)
{
    for (const ClipTimeline::Span &span : spans) {
        UnionCounter counter(counts);
        auto time = std::lower_bound(sortedTimes.begin(), sortedTimes.end(), span.start - before - kReach);
        for (; time != sortedTimes.end() && *time <= span.end + after + kReach; ++time)
            counter.add(offsetsInReach(*time, span, before, after));
    }
}

Counts clipsInReach(const std::vector<int64_t> &times, const ClipTimeline &timeline, int64_t before,
                    int64_t after)
{
    Counts counts{};
    std::vector<int64_t> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    addClipsInReach(timeline.datedSpans(), sorted, before, after, counts);
    for (int64_t &time : sorted)
        time -= floorDiv(time, ClipTimeline::kDayMicros) * ClipTimeline::kDayMicros;
    std::sort(sorted.begin(), sorted.end());
    addClipsInReach(timeline.dailySpans(), sorted, before, after, counts);
    return counts;
}

// The smaller offset first, then the positive one.
bool preferred(int64_t a, int64_t b)
{
    return std::abs(a) != std::abs(b) ? std::abs(a) < std::abs(b) : a > b;
}

// What matchTakes would count as matched at this offset.
size_t matchedAt(int64_t offset, const std::vector<int64_t> &times, ClipChooser &chooser,
                 std::vector<int32_t> &takesPerClip)
{
    std::fill(takesPerClip.begin(), takesPerClip.end(), 0);
    for (const int64_t time : times) {
        const ClipChooser::Choice choice = chooser.choose(time - offset * kSecond);
        if (choice.status == MatchStatus::Matched)
            ++takesPerClip[size_t(choice.clip)];
    }
    return size_t(std::count(takesPerClip.begin(), takesPerClip.end(), 1));
}

} // namespace

std::optional<int64_t> estimateClockOffset(const TakeList &takes, const ClipList &clips,
                                           const MatchSettings &settings)
{
    if (takes.empty() || clips.clips.empty())
        return std::nullopt;
    const std::vector<int64_t> times = TakeClock(settings.zone).wallMicros(takes);
    const ClipTimeline timeline(clips);
    ClipChooser chooser(timeline, settings);

    const Counts takeBound = takesInReach(times, timeline, chooser.before(), chooser.after());
    const Counts clipBound = clipsInReach(times, timeline, chooser.before(), chooser.after());
    struct Candidate {
        int64_t offset;
        size_t bound;
    };
    std::vector<Candidate> candidates;
    int64_t takesRunning = 0;
    int64_t clipsRunning = 0;
    for (size_t i = 0; i < kOffsetCount; ++i) {
        takesRunning += takeBound[i];
        clipsRunning += clipBound[i];
        if (const auto bound = size_t(std::min(takesRunning, clipsRunning)); bound > 0)
            candidates.push_back({int64_t(i) - kMaxOffset, bound});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        return a.bound != b.bound ? a.bound > b.bound : preferred(a.offset, b.offset);
    });

    std::vector<int32_t> takesPerClip(clips.clips.size());
    const size_t maxMatches = std::max(kMinMatches, kMatchBudget / takes.size());
    std::optional<int64_t> best;
    size_t bestCount = 0;
    size_t matches = 0;
    for (const Candidate &candidate : candidates) {
        if (candidate.bound < bestCount ||
            (candidate.bound == bestCount && !preferred(candidate.offset, *best)))
            break;
        if (matches++ == maxMatches)
            break;
        const size_t count = matchedAt(candidate.offset, times, chooser, takesPerClip);
        if (count > bestCount || (count == bestCount && count > 0 && preferred(candidate.offset, *best))) {
            best = candidate.offset;
            bestCount = count;
        }
    }
    return best;
}

} // namespace moravel
