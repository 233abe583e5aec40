#pragma once

#include "clip_list.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace moravel {

// Where the clips of a list ran, for looking them up by a take's wall-clock
// time (microseconds since 1970-01-01T00:00 of the wall clock).
//
// A dated clip sits at its date plus its start label. On a night shoot the
// date column often holds the shoot day, not the calendar day, so a clip at
// 00:30 dated the 14th after one at 23:40 dated the 14th ran on the 15th:
// each dated clip goes on its date or the next day, whichever is nearer the
// clip before it with the same date in file order (as placed). Nearer, not
// merely any step back in time, because a list of two cameras steps back at
// every change of camera.
//
// A clip without a date has only a time of day and runs every day: a take at
// 00:10 is 10 minutes after a clip that ran from 23:59:30 to 00:00:00.
class ClipTimeline {
public:
    // One run of a clip, in the frame of the time being looked up.
    struct Span {
        int64_t start = 0;
        int64_t end = 0; // at or after start
        int32_t clip = 0;
    };

    explicit ClipTimeline(const ClipList &clips);

    // Calls visit(span) for every span that meets [from, to]; `to - from`
    // must stay under a day. A clip without a date can come twice when it
    // lasts close to a day.
    template <typename Visit> void visit(int64_t from, int64_t to, Visit &&visit) const
    {
        m_dated.visit(from, to, 0, visit);
        const int64_t day = floorDiv(from, kDayMicros) * kDayMicros;
        m_daily.visit(from - day, to - day, day, visit);
    }

    static constexpr int64_t kDayMicros = 86'400'000'000;
    static constexpr int64_t floorDiv(int64_t a, int64_t b)
    {
        return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
    }

private:
    struct Line {
        std::vector<Span> spans; // sorted by start
        // The latest end among spans[0..i]: the walk back from a time stops
        // where no earlier span can still be running.
        std::vector<int64_t> latestEnd;

        void sort();
        template <typename Visit> void visit(int64_t from, int64_t to, int64_t shift, Visit &visit) const
        {
            size_t i = size_t(std::upper_bound(spans.begin(), spans.end(), to,
                                               [](int64_t t, const Span &s) { return t < s.start; }) -
                              spans.begin());
            while (i > 0 && latestEnd[i - 1] >= from) {
                const Span &span = spans[--i];
                if (span.end >= from)
                    visit(Span{span.start + shift, span.end + shift, span.clip});
            }
        }
    };

    Line m_dated;
    Line m_daily;
};

} // namespace moravel
