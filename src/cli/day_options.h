#pragma once

#include "shoot_days.h"
#include "take_list.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDate>
#include <QString>

#include <optional>

namespace moravel {

class TakeLogSet;

// The command line's shoot days: the break that ends a day, and the choice of
// one day by its number or its date.
class DayOptions {
public:
    DayOptions();

    void addTo(QCommandLineParser &parser) const;
    // Reads the options after parsing; the usage error's text when they are wrong.
    std::optional<QString> read(const QCommandLineParser &parser);
    // Whether a day was chosen.
    bool chosen() const { return m_number || m_onDate.isValid(); }

    // The log's shoot days, on the system's clock, split by the chosen break.
    ShootDays shootDays(const TakeLogSet &logs) const;
    // The takes of `takes` (of `logs`, in its order) shot on the chosen day
    // (the days dated the chosen date), all of them when no day was chosen;
    // none for a day without takes.
    TakeList keep(const TakeLogSet &logs, TakeList takes) const;

private:
    QCommandLineOption m_day;
    QCommandLineOption m_date;
    QCommandLineOption m_dayBreak;

    std::optional<qulonglong> m_number;
    QDate m_onDate;
    int m_dayBreakHours = DayBreak::kDefaultHours;
};

} // namespace moravel
