/*
 * Narrows a list of takes to one shoot day, chosen by number or by start date. read checks the
 * option values and stores them, and keep and shootDays work from the stored values, so read has
 * to run first. Days are computed from the whole log set rather than from the takes passed to
 * keep, so day numbers do not shift when that list is already filtered.
 */
#include "day_options.h"

#include "shoot_days.h"
#include "take_log_set.h"

#include <algorithm>
#include <limits>

namespace moravel {

DayOptions::DayOptions()
    : m_day(
          QStringLiteral("day"),
          QStringLiteral("Only the takes of this shoot day: days are numbered from 1 in time order over the "
                         "whole log (all the files given). A new day starts after a break of --day-break "
                         "hours between two takes, so a night shoot past midnight or a dawn call stays "
                         "one day."),
          QStringLiteral("number")),
      m_date(QStringLiteral("date"),
             QStringLiteral("Only the takes of the shoot day that started on this date, local time."),
             QStringLiteral("YYYY-MM-DD")),
      m_dayBreak(QStringLiteral("day-break"),
                 QStringLiteral("The break between two takes, in hours (%1 to %2), that starts a new shoot "
                                "day: %3 when not given.")
                     .arg(DayBreak::kFewestHours)
                     .arg(DayBreak::kMostHours)
                     .arg(DayBreak::kDefaultHours),
                 QStringLiteral("hours"))
{
}

void DayOptions::addTo(QCommandLineParser &parser) const
{
    parser.addOptions({m_day, m_date, m_dayBreak});
}

std::optional<QString> DayOptions::read(const QCommandLineParser &parser)
{
    if (parser.isSet(m_day) && parser.isSet(m_date))
        return QStringLiteral("Use either --day or --date, not both.");
    if (parser.isSet(m_day)) {
        const QString text = parser.value(m_day);
        // toULongLong alone would also take a sign or surrounding spaces, as in "+3", so the
        // characters are checked separately.
        const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                                           [](QChar c) { return c >= u'0' && c <= u'9'; });
        bool fits = false;
        const qulonglong number = text.toULongLong(&fits);
        // A failed conversion leaves number at 0, so zero is tested only when the value fits;
        // otherwise a very long day number would be refused as day 0.
        if (!digits || (fits && number == 0))
            return QStringLiteral("--day takes a day number from 1, as in --day 3.");
        // Too many digits to hold is still a day number, one past any log.
        m_number = fits ? number : std::numeric_limits<qulonglong>::max();
    }
    if (parser.isSet(m_date)) {
        const QString text = parser.value(m_date);
        m_onDate = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        // The length test insists on all ten characters, and isValid refuses dates that do not
        // exist, such as 2025-02-30.
        if (text.size() != 10 || !m_onDate.isValid())
            return QStringLiteral("--date takes a calendar date as YYYY-MM-DD, as in --date 2025-03-14.");
    }
    if (parser.isSet(m_dayBreak)) {
        const std::optional<int> hours = DayBreak::read(parser.value(m_dayBreak));
        if (!hours)
            return QStringLiteral(
                       "--day-break takes a whole number of hours from %1 to %2, as in --day-break 8.")
                .arg(DayBreak::kFewestHours)
                .arg(DayBreak::kMostHours);
        m_dayBreakHours = *hours;
    }
    return std::nullopt;
}

ShootDays DayOptions::shootDays(const TakeLogSet &logs) const
{
    // The split uses the machine's time zone, so the same log can give other dates on a computer
    // set to another zone.
    return ShootDays(logs, QTimeZone::systemTimeZone(), std::chrono::hours(m_dayBreakHours));
}

TakeList DayOptions::keep(const TakeLogSet &logs, TakeList takes) const
{
    if (!chosen())
        return takes;
    const ShootDays days = shootDays(logs);
    // When no valid date is stored, chosen() can only have been true through m_number, which makes
    // the dereferences below valid.
    if (m_onDate.isValid())
        return days.keep(takes, days.numbersOn(m_onDate));
    // Compared at full width before the cast: 4294967297 would narrow to 1 and wrongly select the
    // first day.
    if (*m_number > days.days().size())
        return {};
    return days.keep(takes, static_cast<uint32_t>(*m_number));
}

} // namespace moravel
