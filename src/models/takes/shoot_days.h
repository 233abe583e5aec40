#pragma once

#include "take_list.h"

#include <QDate>
#include <QTimeZone>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace moravel {

class TakeLogSet;

// The break between two takes that ends a shoot day, in whole hours: the
// one rule the app's setting and the command line's option both read.
struct DayBreak {
    static constexpr int kDefaultHours = 6;
    // A lunch or a company move is not a new day; a turnaround of more than
    // a day always is.
    static constexpr int kFewestHours = 2;
    static constexpr int kMostHours = 24;

    static bool allowed(int hours) { return hours >= kFewestHours && hours <= kMostHours; }
    // The hours a setting or an option gives, when allowed.
    static std::optional<int> read(const QString &text);
};

// The shoot day of every take of a log. A shoot day is a working session:
// the takes in time order, a new day starting after a break of at least the
// day break between two takes, so a night shoot past midnight or a dawn
// call stays one day whatever the clock says. A day is dated by the wall
// clock of its first take. Days are numbered from 1 in time order over all
// the takes, so a day keeps its number whatever the other filters keep.
class ShootDays {
public:
    struct Day {
        uint32_t number = 0; // 1-based
        QDate date;
    };
    // Days numbered first to last; empty when last is 0.
    struct Range {
        uint32_t first = 0;
        uint32_t last = 0;
    };

    // Times with a zone are read on the wall clock of `zone`. `logs` must
    // outlive this.
    explicit ShootDays(const TakeLogSet &logs, const QTimeZone &zone = QTimeZone::systemTimeZone(),
                       std::chrono::hours dayBreak = std::chrono::hours(DayBreak::kDefaultHours));

    // In time order; days()[n - 1] is day n. Their dates never go back.
    const std::vector<Day> &days() const { return m_days; }
    // The day number of take i of the log's takes(), in one dense array: a day
    // filter then reads a few megabytes instead of every take.
    const std::vector<uint32_t> &dayOfTake() const { return m_dayOfTake; }
    // The days dated `date`: usually one, two when a long break splits a
    // date, none when no day started on it.
    Range numbersOn(QDate date) const;

    // The takes of `takes` shot on the days of `days`, in their order.
    // `takes` is some of the log's takes in the log's order, as its filters
    // give them.
    TakeList keep(const TakeList &takes, Range days) const;
    TakeList keep(const TakeList &takes, uint32_t number) const { return keep(takes, Range{number, number}); }
    // `takes` (as for keep()) day by day, in one pass: entry n - 1 holds
    // those of day n, in their order.
    std::vector<TakeList> byDay(const TakeList &takes) const;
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
