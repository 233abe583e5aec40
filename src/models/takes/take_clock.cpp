#include "take_clock.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

namespace moravel {
namespace {

constexpr int64_t kMicrosPerMilli = 1000;

int64_t floorMillis(int64_t micros)
{
    return micros / kMicrosPerMilli - (micros % kMicrosPerMilli < 0);
}

} // namespace

TakeClock::TakeClock(const QTimeZone &zone) : m_zone(zone) {}

int64_t TakeClock::wallMicros(const DateTime &time)
{
    if (!time.isUtc() || !m_zone.isValid())
        return time.fieldMicros();
    return time.fieldMicros() + stretchAt(time.fieldMicros()).offset;
}

int64_t TakeClock::instantMicros(const DateTime &time)
{
    const int64_t wall = time.fieldMicros();
    if (time.isUtc() || !m_zone.isValid())
        return wall;
    // The offset of the instant the wall time would be at the offset of the
    // wall time read as UTC: right on either side of a change of offset.
    const int64_t guess = wall - stretchAt(wall).offset;
    return wall - stretchAt(guess).offset;
}

std::vector<int64_t> TakeClock::wallMicros(const TakeList &takes)
{
    std::vector<int64_t> times(takes.size());
    for (size_t i = 0; i < takes.size(); ++i)
        times[i] = wallMicros(takes[i]->createdAt);
    return times;
}

const TakeClock::Stretch &TakeClock::stretchAt(int64_t utc)
{
    const auto holds = [utc](const Stretch &s) { return s.from <= utc && utc < s.to; };
    if (m_last < m_stretches.size() && holds(m_stretches[m_last]))
        return m_stretches[m_last];
    auto it = std::upper_bound(m_stretches.begin(), m_stretches.end(), utc,
                               [](int64_t t, const Stretch &s) { return t < s.from; });
    if (it != m_stretches.begin() && holds(*std::prev(it))) {
        m_last = size_t(std::prev(it) - m_stretches.begin());
        return m_stretches[m_last];
    }
    // Transitions fall on whole seconds, so the millisecond holding the
    // instant has its offset throughout.
    const int64_t millis = floorMillis(utc);
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(millis, QTimeZone::utc());
    Stretch stretch{std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                    int64_t(m_zone.offsetFromUtc(at)) * 1'000'000};
    const QTimeZone::OffsetData before = m_zone.previousTransition(at.addMSecs(1));
    if (before.atUtc.isValid())
        stretch.from = before.atUtc.toMSecsSinceEpoch() * kMicrosPerMilli;
    const QTimeZone::OffsetData after = m_zone.nextTransition(at);
    if (after.atUtc.isValid())
        stretch.to = after.atUtc.toMSecsSinceEpoch() * kMicrosPerMilli;
    // Whatever the zone data says, the stretch holds the instant asked for.
    stretch.from = std::min(stretch.from, millis * kMicrosPerMilli);
    stretch.to = std::max(stretch.to, (millis + 1) * kMicrosPerMilli);
    const auto inserted = m_stretches.insert(it, stretch);
    m_last = size_t(inserted - m_stretches.begin());
    return *inserted;
}

} // namespace moravel
