#pragma once

#include "take_list.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDate>
#include <QString>

#include <optional>

namespace moravel {

class TakeLogSet;

// The command line's choice of one shoot day, by its number or its date.
class DayOptions {
public:
    DayOptions();

    void addTo(QCommandLineParser &parser) const;
    // Reads the options after parsing; the usage error's text when they are wrong.
    std::optional<QString> read(const QCommandLineParser &parser);
    // Whether a day was chosen.
    bool chosen() const { return m_number || m_onDate.isValid(); }

    // The takes of `takes` (of `logs`, in its order) shot on the chosen day,
    // all of them when no day was chosen; none for a day without takes.
    TakeList keep(const TakeLogSet &logs, TakeList takes) const;

private:
    QCommandLineOption m_day;
    QCommandLineOption m_date;

    std::optional<qulonglong> m_number;
    QDate m_onDate;
};

} // namespace moravel
