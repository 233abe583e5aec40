#include "shoot_days.h"

#include "take_clock.h"
#include "take_log_set.h"

#include <algorithm>

namespace moravel {
namespace {

constexpr int64_t kMicrosPerHour = int64_t(3600) * 1'000'000;
constexpr int64_t kMicrosPerDay = 24 * kMicrosPerHour;
// Julian day of 1970-01-01, the day the wall-clock micros count from.
constexpr int64_t kEpochJulianDay = 2440588;

int64_t floorDiv(int64_t value, int64_t divisor)
{
    return value / divisor - (value % divisor < 0);
}

} // namespace

ShootDays::ShootDays(const TakeLogSet &logs, const QTimeZone &zone, int dayBreakHour) : m_all(&logs.takes())
{
    const TakeList &takes = logs.takes();
    m_dayOfTake.resize(takes.size());

    // First pass: every take's day since 1970, held in the dense array for
    // now (years 1 to 9999 fit 32 bits), and the days where the day changes
    // from one take to the next: a log of a million takes has a few hundred.
    TakeClock clock(zone);
    const int64_t shift = dayBreakHour * kMicrosPerHour;
    std::vector<int32_t> seen;
    int32_t previous = 0;
    for (size_t i = 0; i < takes.size(); ++i) {
        const auto day =
            static_cast<int32_t>(floorDiv(clock.wallMicros(takes[i]->createdAt) - shift, kMicrosPerDay));
        m_dayOfTake[i] = static_cast<uint32_t>(day);
        if (i == 0 || day != previous)
            seen.push_back(day);
        previous = day;
    }
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());

    m_days.reserve(seen.size());
    for (size_t n = 0; n < seen.size(); ++n)
        m_days.push_back({static_cast<uint32_t>(n + 1), QDate::fromJulianDay(kEpochJulianDay + seen[n])});

    // Second pass: each day since 1970 becomes its number.
    int32_t lastDay = 0;
    uint32_t lastNumber = 0;
    for (uint32_t &entry : m_dayOfTake) {
        const auto day = static_cast<int32_t>(entry);
        if (lastNumber == 0 || day != lastDay) {
            lastDay = day;
            lastNumber =
                static_cast<uint32_t>(std::lower_bound(seen.begin(), seen.end(), day) - seen.begin()) + 1;
        }
        entry = lastNumber;
    }
}

uint32_t ShootDays::numberOn(QDate date) const
{
    const auto found = std::lower_bound(m_days.begin(), m_days.end(), date,
                                        [](const Day &day, QDate wanted) { return day.date < wanted; });
    return found != m_days.end() && found->date == date ? found->number : 0;
}

template <typename Visit> void ShootDays::walk(const TakeList &takes, Visit visit) const
{
    // `takes` runs through the log in its order: one cursor finds them all.
    const TakeList &all = *m_all;
    size_t at = 0;
    for (const Take *take : takes) {
        while (at < all.size() && all[at] != take)
            ++at;
        if (at == all.size())
            return;
        visit(take, m_dayOfTake[at]);
    }
}

TakeList ShootDays::keep(const TakeList &takes, uint32_t number) const
{
    TakeList result;
    // All the log's takes, as when no other filter is set: only the dense
    // array of days needs reading.
    if (takes.size() == m_all->size()) {
        for (size_t at = 0; at < m_dayOfTake.size(); ++at) {
            if (m_dayOfTake[at] == number)
                result.push_back(takes[at]);
        }
        return result;
    }
    walk(takes, [&](const Take *take, uint32_t day) {
        if (day == number)
            result.push_back(take);
    });
    return result;
}

std::vector<uint32_t> ShootDays::numbersOf(const TakeList &takes) const
{
    std::vector<bool> seen(m_days.size() + 1);
    walk(takes, [&](const Take *, uint32_t day) { seen[day] = true; });
    std::vector<uint32_t> numbers;
    for (uint32_t number = 1; number < seen.size(); ++number) {
        if (seen[number])
            numbers.push_back(number);
    }
    return numbers;
}

std::vector<ShootDays::Day> ShootDays::daysOf(const TakeList &takes) const
{
    std::vector<Day> days;
    for (const uint32_t number : numbersOf(takes))
        days.push_back(m_days[number - 1]);
    return days;
}

} // namespace moravel
