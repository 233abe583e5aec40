#pragma once

#include "shoot_days.h"
#include "take_filter.h"
#include "take_log_set.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace moravel {

class CurrentLanguage;

// The four filters of the open log (production, shoot day, notes search,
// good only) and the shoot days the day filter chooses from. It decides which
// takes pass; the browse controller shows them.
class BrowseFilters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the browse controller")

    // Sorted distinct production titles of the open log.
    Q_PROPERTY(QStringList titles READ titles NOTIFY titlesChanged)
    // The production filter: null for all productions, else a title (possibly "").
    Q_PROPERTY(QVariant selectedTitle READ selectedTitle WRITE setSelectedTitle NOTIFY filtersChanged)
    Q_PROPERTY(bool goodOnly READ goodOnly WRITE setGoodOnly NOTIFY filtersChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY filtersChanged)
    // The day selector's entries: "All days", then day n at n ("Day 3 · Fri
    // 14 Mar 2025"), dated in the app's language.
    Q_PROPERTY(QStringList days READ days NOTIFY daysChanged)
    // The day filter: 0 for all days, else a day's number.
    Q_PROPERTY(int selectedDay READ selectedDay WRITE setSelectedDay NOTIFY filtersChanged)

public:
    explicit BrowseFilters(const CurrentLanguage &language, QObject *parent = nullptr);

    QStringList titles() const;
    // The production filter as held: no title for all productions.
    const std::optional<QString> &chosenTitle() const;
    QVariant selectedTitle() const;
    void setSelectedTitle(const QVariant &title);
    bool goodOnly() const;
    void setGoodOnly(bool goodOnly);
    QString searchText() const;
    void setSearchText(const QString &text);
    // From the search field, a key at a time: the text is the filter's at
    // once, and the takes it lets through are worked out once the keys
    // already waiting have come in. A quick typist never waits for the
    // takes of a word already gone.
    Q_INVOKABLE void typeSearchText(const QString &text);
    QStringList days() const;
    int selectedDay() const;
    // A number that is no day's chooses all days.
    void setSelectedDay(int number);

    // Any filter narrows the log.
    bool any() const;
    const TakeFilter &filter() const;
    // The takes that pass every filter, in the log's order.
    TakeList passing() const;
    // What the take-number checks read: the takes of the chosen production
    // and day, in the log's order. Good-only and the search choose what is
    // shown, not what was logged, so they leave it alone.
    TakeList checkedTakes() const;
    // The shoot days of the open log, null without one.
    const ShootDays *shootDays() const;
    // The takes are grouped into days anew; the chosen day stays chosen
    // while a day on its date remains (the first, when a date has two).
    void setDayBreakHours(int hours);
    // The language has changed: the days are written anew.
    void retranslate();
    // A new log: every filter cleared. passingChanged is not emitted: the
    // one who gives the log knows that everything passes.
    void setLog(std::shared_ptr<const TakeLogSet> log);
    void reset();

signals:
    void titlesChanged();
    void filtersChanged();
    void daysChanged();
    // passing() has changed.
    void passingChanged();
    // checkedTakes() has changed: another log, production or day.
    void checkedChanged();

private:
    // Told after a filter has changed; `checkedToo`: the change reaches
    // checkedTakes() as well.
    void announce(bool checkedToo);
    TakeList keepSelectedDay(TakeList takes) const;
    // The open log's days, split by the chosen break.
    std::unique_ptr<const ShootDays> makeShootDays() const;

    const CurrentLanguage &m_language;
    std::shared_ptr<const TakeLogSet> m_log;
    QStringList m_titles;
    std::optional<QString> m_selectedTitle;
    TakeFilter m_filter;
    // Made with the log: it reads the log's takes.
    std::unique_ptr<const ShootDays> m_shootDays;
    int m_dayBreakHours = DayBreak::kDefaultHours;
    uint32_t m_selectedDay = 0;
    // A typed search waits to be announced.
    bool m_typedSearchDue = false;
};

} // namespace moravel
