#include "day_options.h"

#include "shoot_days.h"
#include "take_log_set.h"

#include <algorithm>
#include <limits>

namespace moravel {

DayOptions::DayOptions()
    : m_day(
          QStringLiteral("day"),
          QStringLiteral("Only the takes of this shoot day: days are numbered from 1 in date order over the "
                         "whole log (all the files given), and a day runs from 05:00 to 05:00 local time, so "
                         "a night shoot past midnight stays one day."),
          QStringLiteral("number")),
      m_date(QStringLiteral("date"), QStringLiteral("Only the takes of the shoot day of this date."),
             QStringLiteral("YYYY-MM-DD"))
{
}

void DayOptions::addTo(QCommandLineParser &parser) const
{
    parser.addOptions({m_day, m_date});
}

std::optional<QString> DayOptions::read(const QCommandLineParser &parser)
{
    if (parser.isSet(m_day) && parser.isSet(m_date))
        return QStringLiteral("Use either --day or --date, not both.");
    if (parser.isSet(m_day)) {
        const QString text = parser.value(m_day);
        const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                                           [](QChar c) { return c >= u'0' && c <= u'9'; });
        bool fits = false;
        const qulonglong number = text.toULongLong(&fits);
        if (!digits || (fits && number == 0))
            return QStringLiteral("--day takes a day number from 1, as in --day 3.");
        // Too many digits to hold is still a day number, one past any log.
        m_number = fits ? number : std::numeric_limits<qulonglong>::max();
    }
    if (parser.isSet(m_date)) {
        const QString text = parser.value(m_date);
        m_onDate = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (text.size() != 10 || !m_onDate.isValid())
            return QStringLiteral("--date takes a calendar date as YYYY-MM-DD, as in --date 2025-03-14.");
    }
    return std::nullopt;
}

TakeList DayOptions::keep(const TakeLogSet &logs, TakeList takes) const
{
    if (!chosen())
        return takes;
    const ShootDays days(logs);
    const qulonglong number = m_number ? *m_number : days.numberOn(m_onDate);
    if (number == 0 || number > days.days().size())
        return {};
    return days.keep(takes, static_cast<uint32_t>(number));
}

} // namespace moravel
