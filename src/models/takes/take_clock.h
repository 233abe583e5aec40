#pragma once

#include "take_list.h"

#include <QTimeZone>

#include <cstdint>
#include <vector>

namespace moravel {

// Reads take times as the wall clock of one zone, in microseconds since
// 1970-01-01T00:00 of that clock: a time written without a zone as written,
// a UTC time at the zone's offset of that instant (summer time included).
// An invalid zone reads UTC times as they are.
class TakeClock {
public:
    explicit TakeClock(const QTimeZone &zone);

    int64_t wallMicros(const DateTime &time);
    // The instant, in UTC microseconds since 1970: a time without a zone
    // is read on this zone's clock (the earlier instant where summer time
    // ends repeats an hour). An invalid zone reads it as UTC.
    int64_t instantMicros(const DateTime &time);
    // One per take, in the order given.
    std::vector<int64_t> wallMicros(const TakeList &takes);

private:
    // A stretch of UTC time with one offset: asking the zone costs
    // microseconds, a million takes of one shoot fall in a handful of these.
    struct Stretch {
        int64_t from = 0; // UTC microseconds, inclusive
        int64_t to = 0;   // exclusive
        int64_t offset = 0;
    };
    const Stretch &stretchAt(int64_t utcMicros);

    QTimeZone m_zone;
    std::vector<Stretch> m_stretches; // sorted, disjoint
    size_t m_last = 0;
};

} // namespace moravel
