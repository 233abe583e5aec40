/*
 * Holds the filter values and works out on demand which takes of the log pass them; no result is
 * kept, so each request runs over the log again. The setters return silently when nothing changes;
 * otherwise they store the value first and then signal, so a listener that reads back sees the new
 * state. The chosen title is held twice, in m_selectedTitle for the interface and in m_filter for
 * matching, and the two must change together. The day is not part of m_filter: keepSelectedDay()
 * applies it afterwards. m_selectedDay is nonzero only while m_shootDays exists.
 */
#include "browse_filters.h"

#include "current_language.h"

#include <QTimeZone>
#include <QTimer>

#include <utility>

namespace moravel {

BrowseFilters::BrowseFilters(const CurrentLanguage &language, QObject *parent)
    : QObject(parent), m_language(language)
{
}

QStringList BrowseFilters::titles() const
{
    return m_titles;
}

const std::optional<QString> &BrowseFilters::chosenTitle() const
{
    return m_selectedTitle;
}

QVariant BrowseFilters::selectedTitle() const
{
    // A null pointer value reaches QML as null, where an empty QVariant would read as undefined.
    return m_selectedTitle ? QVariant(*m_selectedTitle) : QVariant::fromValue(nullptr);
}

void BrowseFilters::setSelectedTitle(const QVariant &title)
{
    const std::optional<QString> chosen =
        title.isValid() && !title.isNull() ? std::optional<QString>(title.toString()) : std::nullopt;
    if (chosen == m_selectedTitle)
        return;
    m_selectedTitle = chosen;
    m_filter.title = chosen ? std::optional<std::string>(chosen->toStdString()) : std::nullopt;
    announce(true);
}

bool BrowseFilters::goodOnly() const
{
    return m_filter.goodOnly;
}

void BrowseFilters::setGoodOnly(bool goodOnly)
{
    if (goodOnly == m_filter.goodOnly)
        return;
    m_filter.goodOnly = goodOnly;
    announce(false);
}

QString BrowseFilters::searchText() const
{
    return m_filter.search;
}

void BrowseFilters::setSearchText(const QString &text)
{
    if (text == m_filter.search)
        return;
    m_filter.search = text;
    announce(false);
}

void BrowseFilters::typeSearchText(const QString &text)
{
    if (text == m_filter.search)
        return;
    m_filter.search = text;
    emit filtersChanged();
    // Only the first key starts the timer; later keys find the flag set and leave. If "r", "ro"
    // and "roo" arrive before the event loop turns, filtersChanged goes out three times and
    // passingChanged once, for "roo".
    if (std::exchange(m_typedSearchDue, true))
        return;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the signal, so that a key handled during it can queue another round.
        m_typedSearchDue = false;
        emit passingChanged();
    });
}

QStringList BrowseFilters::days() const
{
    if (!m_shootDays)
        return {};
    const QLocale locale = m_language.locale();
    QStringList entries{tr("All days")};
    for (const ShootDays::Day &day : m_shootDays->days())
        entries.append(
            tr("Day %1 · %2").arg(QString::number(day.number), locale.toString(day.date, u"ddd d MMM yyyy")));
    return entries;
}

int BrowseFilters::selectedDay() const
{
    return static_cast<int>(m_selectedDay);
}

void BrowseFilters::setSelectedDay(int number)
{
    // The sign is tested before the cast, which would turn -1 into a huge number. With 5 days,
    // both 6 and -1 choose 0.
    const bool isDay = m_shootDays && number > 0 && static_cast<size_t>(number) <= m_shootDays->days().size();
    const uint32_t chosen = isDay ? static_cast<uint32_t>(number) : 0;
    if (chosen == m_selectedDay)
        return;
    m_selectedDay = chosen;
    announce(true);
}

bool BrowseFilters::any() const
{
    // The title counts by being set, not by its text: choosing the production titled "" is a
    // filter too.
    return m_selectedTitle || m_selectedDay || m_filter.goodOnly || !m_filter.search.isEmpty();
}

const TakeFilter &BrowseFilters::filter() const
{
    return m_filter;
}

TakeList BrowseFilters::passing() const
{
    return m_log ? keepSelectedDay(m_log->apply(m_filter)) : TakeList();
}

TakeList BrowseFilters::checkedTakes() const
{
    return m_log ? keepSelectedDay(m_log->apply(m_filter.productionOnly())) : TakeList();
}

const ShootDays *BrowseFilters::shootDays() const
{
    return m_shootDays.get();
}

void BrowseFilters::setDayBreakHours(int hours)
{
    if (hours == m_dayBreakHours)
        return;
    m_dayBreakHours = hours;
    if (!m_log)
        return;
    // Day numbers belong to one grouping, so the date is taken from the old days before they are
    // replaced. Day n stands at index n - 1.
    const uint32_t before = m_selectedDay;
    const QDate chosenDate = before ? m_shootDays->days()[before - 1].date : QDate();
    m_shootDays = makeShootDays();
    m_selectedDay = chosenDate.isValid() ? m_shootDays->numbersOn(chosenDate).first : 0;
    emit daysChanged();
    if (m_selectedDay != before)
        emit filtersChanged();
    // The day on the chosen date may have gained or lost takes.
    if (before) {
        emit passingChanged();
        emit checkedChanged();
    }
}

void BrowseFilters::retranslate()
{
    emit daysChanged();
}

void BrowseFilters::setLog(std::shared_ptr<const TakeLogSet> log)
{
    // The shoot days point into the log: they are replaced with it, before
    // anyone is told.
    const bool filtersWereSet = any();
    m_selectedTitle.reset();
    m_selectedDay = 0;
    m_filter = {};
    // The log goes in first, as makeShootDays() reads it.
    m_log = std::move(log);
    m_shootDays = m_log ? makeShootDays() : nullptr;
    m_titles.clear();
    if (m_log) {
        for (std::string_view title : m_log->titles())
            m_titles.append(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    }
    emit titlesChanged();
    emit daysChanged();
    if (filtersWereSet)
        emit filtersChanged();
    emit checkedChanged();
}

void BrowseFilters::reset()
{
    if (!any())
        return;
    // Read before the values are cleared. Resetting only the search or good-only leaves
    // checkedTakes() as it was.
    const bool checkedWasNarrowed = m_selectedTitle || m_selectedDay;
    m_selectedTitle.reset();
    m_selectedDay = 0;
    m_filter = {};
    announce(checkedWasNarrowed);
}

void BrowseFilters::announce(bool checkedToo)
{
    emit filtersChanged();
    emit passingChanged();
    if (checkedToo)
        emit checkedChanged();
}

TakeList BrowseFilters::keepSelectedDay(TakeList takes) const
{
    // Returned as given, the list is moved, not copied: it may hold a million takes.
    if (!m_selectedDay)
        return takes;
    return m_shootDays->keep(takes, m_selectedDay);
}

// Needs an open log: m_log is dereferenced unchecked, so callers test it first.
std::unique_ptr<const ShootDays> BrowseFilters::makeShootDays() const
{
    return std::make_unique<const ShootDays>(*m_log, QTimeZone::systemTimeZone(),
                                             std::chrono::hours(m_dayBreakHours));
}

} // namespace moravel
