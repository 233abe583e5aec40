/*
 * Places the clips of a list on two lines of time, one for dated clips and one for clips that run
 * every day, then sorts both for lookup. Dated clips must be placed in file order, since each may
 * depend on the one before it with the same date.
 */
#include "clip_timeline.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace moravel {

ClipTimeline::ClipTimeline(const ClipList &clips)
{
    // The last placed start of each date, in microseconds since 1970.
    std::unordered_map<int64_t, int64_t> lastStart;
    for (size_t i = 0; i < clips.clips.size(); ++i) {
        const Clip &clip = clips.clips[i];
        int64_t length = clip.endMicros - clip.startMicros;
        // A clip from 23:59:30 to 00:00:10 gives -86,360 s, and the added day makes it 40 s. Equal
        // labels give a length of zero.
        if (length < 0)
            length += kDayMicros;
        const auto index = int32_t(i);
        if (!clip.date) {
            // A lookup window is shifted to begin within day 0 but may cross midnight, and a clip
            // may run in from the day before, so the neighbouring days need copies too.
            for (int64_t day = -1; day <= 1; ++day) {
                const int64_t start = clip.startMicros + day * kDayMicros;
                m_daily.spans.push_back({start, start + length, index});
            }
            continue;
        }
        int64_t start = *clip.date * kDayMicros + clip.startMicros;
        const auto [previous, first] = lastStart.try_emplace(*clip.date, start);
        if (!first) {
            // Of this day and the next, the one nearer the previous clip.
            if (previous->second - start > kDayMicros / 2)
                start += kDayMicros;
            previous->second = start;
        }
        m_dated.spans.push_back({start, start + length, index});
    }
    m_dated.sort();
    m_daily.sort();
}

void ClipTimeline::Line::sort()
{
    std::sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) {
        return a.start != b.start ? a.start < b.start : a.clip < b.clip;
    });
    latestEnd.resize(spans.size());
    int64_t latest = std::numeric_limits<int64_t>::min();
    // Ends of 10:30, 10:05 and 10:20 store 10:30 three times, so the walk back does not stop short
    // of the long first clip.
    for (size_t i = 0; i < spans.size(); ++i)
        latestEnd[i] = latest = std::max(latest, spans[i].end);
}

} // namespace moravel
