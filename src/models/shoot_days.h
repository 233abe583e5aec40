#pragma once

#include "take_list.h"

#include <QDate>
#include <QTimeZone>

#include <cstdint>
#include <vector>

namespace moravel {

class TakeLogSet;

// The shoot day of every take of a log: the calendar date of its wall
// clock less the day-break hour, so a night shoot past midnight stays on the
// day it started. Days are numbered from 1 in date order over all the takes,
// so a day keeps its number whatever the other filters keep.
class ShootDays {
public:
    struct Day {
        uint32_t number = 0; // 1-based
        QDate date;
    };

    static constexpr int kDefaultDayBreakHour = 5;

    // Times with a zone are read on the wall clock of `zone`. `logs` must
    // outlive this.
    explicit ShootDays(const TakeLogSet &logs, const QTimeZone &zone = QTimeZone::systemTimeZone(),
                       int dayBreakHour = kDefaultDayBreakHour);

    // In date order; days()[n - 1] is day n.
    const std::vector<Day> &days() const { return m_days; }
    // The day number of take i of the log's takes(), in one dense array: a day
    // filter then reads a few megabytes instead of every take.
    const std::vector<uint32_t> &dayOfTake() const { return m_dayOfTake; }
    // The number of the day on `date`, or 0 when no take was shot that day.
    uint32_t numberOn(QDate date) const;

    // The takes of `takes` shot on day `number`, in their order. `takes` is
    // some of the log's takes in the log's order, as its filters give them.
    TakeList keep(const TakeList &takes, uint32_t number) const;
    // The numbers of the days `takes` (as for keep()) were shot on, in order.
    std::vector<uint32_t> numbersOf(const TakeList &takes) const;
    // The same days, with their dates.
    std::vector<Day> daysOf(const TakeList &takes) const;

private:
    // Calls `visit(take, day number)` for each of `takes`, as for keep().
    template <typename Visit> void walk(const TakeList &takes, Visit visit) const;

    const TakeList *m_all = nullptr;
    std::vector<Day> m_days;
    std::vector<uint32_t> m_dayOfTake;
};

} // namespace moravel
