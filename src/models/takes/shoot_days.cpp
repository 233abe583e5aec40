#include "shoot_days.h"

#include "take_clock.h"
#include "take_log_set.h"

#include <algorithm>
#include <numeric>

namespace moravel {
namespace {

constexpr int64_t kMicrosPerDay = int64_t(24) * 3600 * 1'000'000;
// Julian day of 1970-01-01, the day the wall-clock micros count from.
constexpr int64_t kEpochJulianDay = 2440588;

int64_t floorDiv(int64_t value, int64_t divisor)
{
    return value / divisor - (value % divisor < 0);
}

QDate wallDate(int64_t wallMicros)
{
    return QDate::fromJulianDay(kEpochJulianDay + floorDiv(wallMicros, kMicrosPerDay));
}

} // namespace

std::optional<int> DayBreak::read(const QString &text)
{
    bool isNumber = false;
    const int hours = text.trimmed().toInt(&isNumber);
    return isNumber && allowed(hours) ? std::optional<int>(hours) : std::nullopt;
}

ShootDays::ShootDays(const TakeLogSet &logs, const QTimeZone &zone, std::chrono::hours dayBreak)
    : m_all(&logs.takes())
{
    const TakeList &takes = logs.takes();
    TakeClock clock(zone);
    // Breaks are measured between instants, so a night across a change of
    // summer time keeps its length; days are dated on the wall clock.
    std::vector<int64_t> instants(takes.size());
    for (size_t i = 0; i < takes.size(); ++i)
        instants[i] = clock.instantMicros(takes[i]->createdAt);
    m_dayOfTake.resize(takes.size());

    // The takes in time order; a log or a merge of logs is mostly in order
    // already, and then no sort is needed. Ties keep the log's order.
    std::vector<uint32_t> order(takes.size());
    std::iota(order.begin(), order.end(), 0u);
    if (!std::is_sorted(instants.begin(), instants.end())) {
        std::stable_sort(order.begin(), order.end(),
                         [&instants](uint32_t a, uint32_t b) { return instants[a] < instants[b]; });
    }

    const int64_t breakMicros = std::chrono::duration_cast<std::chrono::microseconds>(dayBreak).count();
    for (size_t k = 0; k < order.size(); ++k) {
        const uint32_t at = order[k];
        if (k == 0 || instants[at] - instants[order[k - 1]] >= breakMicros)
            m_days.push_back(
                {static_cast<uint32_t>(m_days.size() + 1), wallDate(clock.wallMicros(takes[at]->createdAt))});
        m_dayOfTake[at] = m_days.back().number;
    }
}

ShootDays::Range ShootDays::numbersOn(QDate date) const
{
    const auto first = std::lower_bound(m_days.begin(), m_days.end(), date,
                                        [](const Day &day, QDate wanted) { return day.date < wanted; });
    const auto end = std::upper_bound(first, m_days.end(), date,
                                      [](QDate wanted, const Day &day) { return wanted < day.date; });
    if (first == end)
        return {};
    return {first->number, std::prev(end)->number};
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

TakeList ShootDays::keep(const TakeList &takes, Range days) const
{
    TakeList result;
    const auto within = [days](uint32_t number) { return number >= days.first && number <= days.last; };
    if (days.first == 0)
        return result;
    // All the log's takes, as when no other filter is set: only the dense
    // array of days needs reading.
    if (takes.size() == m_all->size()) {
        for (size_t at = 0; at < m_dayOfTake.size(); ++at) {
            if (within(m_dayOfTake[at]))
                result.push_back(takes[at]);
        }
        return result;
    }
    walk(takes, [&](const Take *take, uint32_t day) {
        if (within(day))
            result.push_back(take);
    });
    return result;
}

std::vector<TakeList> ShootDays::byDay(const TakeList &takes) const
{
    std::vector<TakeList> days(m_days.size());
    walk(takes, [&](const Take *take, uint32_t day) { days[day - 1].push_back(take); });
    return days;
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
