/*
 * Loads small logs through the application's controllers and reads back the day list, the chosen
 * day and the filtered takes. Most tests share one log whose gaps between takes decide where shoot
 * days begin, so another break length groups them differently. The break itself is followed from
 * the settings store to a second application root. Settings, filters and log belong to the
 * fixture, so a loop over cases has to reckon with what the case before left behind.
 */
#include "fresh_settings.h"

#include <QSignalSpy>

#include <functional>

using namespace moravel;
using moravel::testing::ids;

namespace {

// Five takes over three shoot days at the default break (the tests run in
// UTC): a night shoot past midnight (ids 1, 2) on 13 March, ids 5 and 3 on
// the 14th after a ten-hour break, id 4 on the 16th.
QByteArray nightShoot()
{
    // In order of time the gaps are 2.5 hours (ids 1 to 2), 10 hours (2 to 5), 1 hour (5 to 3) and
    // 44 hours (3 to 4). The breaks of 2, 6 and 12 hours used below fall between these. Id 5
    // stands last in the file though it was created before id 3.
    return R"({"takes": [
        {"id": 1, "title": "Alpha", "scene": 1, "take": 1, "is_good": true, "notes": "wide",
         "created_at": "2025-03-13T23:30:00Z"},
        {"id": 2, "title": "Alpha", "scene": 1, "take": 2, "is_good": false, "notes": "retake",
         "created_at": "2025-03-14T02:00:00Z"},
        {"id": 3, "title": "beta", "scene": 2, "take": 1, "is_good": true, "notes": "retake",
         "created_at": "2025-03-14T13:00:00Z"},
        {"id": 4, "title": "beta", "scene": 3, "take": 1, "is_good": false, "notes": "",
         "created_at": "2025-03-16T09:00:00Z"},
        {"id": 5, "title": "Alpha", "scene": 4, "take": 1, "is_good": true, "notes": "retake",
         "created_at": "2025-03-14T12:00:00Z"}]})";
}

// File order, which the filtered takes keep: day 2 is expected as 3, 5 although take 5 was created
// first.
const std::vector<int64_t> kAll{1, 2, 3, 4, 5};

class DayFilter : public moravel::testing::Controllers {
protected:
    void loadNightShoot() { ASSERT_TRUE(load(write(QStringLiteral("night.json"), nightShoot()))); }
};

TEST_F(DayFilter, EntriesNameEachDayWithItsDateInTheAppsLanguage)
{
    EXPECT_TRUE(browse->filters()->days().isEmpty());
    loadNightShoot();
    const struct {
        const char *language;
        QStringList entries;
    } cases[] = {
        {"en",
         {QStringLiteral("All days"), QStringLiteral("Day 1 · Thu 13 Mar 2025"),
          QStringLiteral("Day 2 · Fri 14 Mar 2025"), QStringLiteral("Day 3 · Sun 16 Mar 2025")}},
        {"it",
         {QStringLiteral("Tutti i giorni"), QStringLiteral("Giorno 1 · gio 13 mar 2025"),
          QStringLiteral("Giorno 2 · ven 14 mar 2025"), QStringLiteral("Giorno 3 · dom 16 mar 2025")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        QSignalSpy changed(browse->filters(), &BrowseFilters::daysChanged);
        settings->setLocaleOverride(QString::fromLatin1(c.language));
        EXPECT_EQ(browse->filters()->days(), c.entries);
        // The entries are in English already, so the first case must not signal. The string_view
        // makes this compare text instead of addresses.
        EXPECT_EQ(changed.size(), c.language == std::string_view("en") ? 0 : 1);
    }
}

TEST_F(DayFilter, TheDayNarrowsWhatTheOtherFiltersLetThrough)
{
    loadNightShoot();
    // A take must pass each filter that is set. On day 1, take 1 is good but noted "wide" and take
    // 2 says "retake" but is not good, so good only with that search leaves nothing.
    const struct {
        int day;
        const char *title; // null for all productions
        bool goodOnly;
        const char *search;
        std::vector<int64_t> expected;
    } cases[] = {
        {0, nullptr, false, "", kAll},
        {1, nullptr, false, "", {1, 2}}, // the night shoot stays one day
        {2, nullptr, false, "", {3, 5}},
        {3, nullptr, false, "", {4}},
        {2, "Alpha", false, "", {5}},
        {1, nullptr, true, "", {1}},
        {2, nullptr, false, "RETAKE", {3, 5}},
        {1, "Alpha", true, "retake", {}},
        {3, "Alpha", false, "", {}},
        {4, nullptr, false, "", kAll}, // no such day: all days
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "day " << c.day << " title " << (c.title ? c.title : "-")
                                          << " good " << c.goodOnly << " search " << c.search);
        browse->resetFilters();
        browse->filters()->setSelectedTitle(c.title ? QVariant(QString::fromLatin1(c.title)) : QVariant());
        browse->filters()->setGoodOnly(c.goodOnly);
        browse->filters()->setSearchText(QString::fromLatin1(c.search));
        browse->filters()->setSelectedDay(c.day);
        EXPECT_EQ(ids(browse->filteredTakes()), c.expected);
        EXPECT_EQ(browse->filteredCount(), static_cast<int>(c.expected.size()));
    }
}

TEST_F(DayFilter, EscapeAndANewLogGoBackToAllDays)
{
    loadNightShoot();
    const std::function<void()> clears[] = {
        [this] { browse->resetFilters(); },
        [this] { ASSERT_TRUE(load(write(QStringLiteral("again.json"), nightShoot()))); },
    };
    for (const auto &clear : clears) {
        browse->filters()->setSelectedDay(2);
        ASSERT_EQ(ids(browse->filteredTakes()), (std::vector<int64_t>{3, 5}));
        QSignalSpy filters(browse->filters(), &BrowseFilters::filtersChanged);
        clear();
        EXPECT_EQ(browse->filters()->selectedDay(), 0);
        EXPECT_EQ(ids(browse->filteredTakes()), kAll);
        EXPECT_EQ(filters.size(), 1); // the day alone counts as a filter set
    }
}

// A longer or shorter break moves takes between days; the chosen day is the
// date it was on, kept while a day still starts on it.
TEST_F(DayFilter, AnotherDayBreakRegroupsTheTakesAndKeepsTheChosenDate)
{
    // With 2 hours the gaps of 2.5, 10 and 44 hours split, giving {1}, {2}, {5, 3} and {4}; two
    // days start on the 14th and the earlier one is chosen. With 12 hours only the 44-hour gap
    // splits, giving {1, 2, 5, 3} and {4}.
    const struct {
        int chosen, hours, expectedDay;
        std::vector<int64_t> expected;
        int dayCount;
    } cases[] = {
        {2, 2, 2, {2}, 4},           // 02:00 starts a day of its own on the 14th
        {1, 2, 1, {1}, 4},           //
        {1, 12, 1, {1, 2, 3, 5}, 2}, // the 14th's takes join the night
        {2, 12, 0, kAll, 2},         // no day starts on the 14th
        {3, 12, 2, {4}, 2},          // the 16th is now day 2
        {0, 12, 0, kAll, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "day " << c.chosen << " after " << c.hours << " hours");
        // The chosen number refers to the three days of the default break, so the hours set by the
        // previous row must go before the day is chosen.
        settings->setDayBreakHours(DayBreak::kDefaultHours);
        loadNightShoot();
        browse->filters()->setSelectedDay(c.chosen);
        QSignalSpy days(browse->filters(), &BrowseFilters::daysChanged);
        QSignalSpy filters(browse->filters(), &BrowseFilters::filtersChanged);
        settings->setDayBreakHours(c.hours);
        EXPECT_EQ(browse->filters()->selectedDay(), c.expectedDay);
        EXPECT_EQ(ids(browse->filteredTakes()), c.expected);
        EXPECT_EQ(browse->filters()->days().size(), c.dayCount + 1);
        EXPECT_EQ(days.size(), 1);
        // The signal follows the day's number, not its takes: from 2 to 2 the takes change without
        // it, and from 3 to 2 it fires though take 4 stays.
        EXPECT_EQ(filters.size(), c.chosen == c.expectedDay ? 0 : 1);
        // A new Preferences reads the store, so the setter alone must have written the hours.
        EXPECT_EQ(Preferences().dayBreakHours(), c.hours);
    }
}

TEST_F(DayFilter, TheDayBreakIsTwoToTwentyFourHoursStoredAtOnce)
{
    // Values outside 2 to 24 are not pulled to the nearest bound: 1 and 25 both read as the
    // default 6, as does text that is no number.
    const struct {
        QVariant stored;
        int read;
    } cases[] = {{QVariant(), 6},
                 {2, 2},
                 {24, 24},
                 {QStringLiteral("8"), 8},
                 {1, 6},
                 {25, 6},
                 {QStringLiteral("dawn"), 6}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        QSettings store;
        store.setValue(QStringLiteral("day_break_hours"), c.stored);
        if (!c.stored.isValid())
            store.remove(QStringLiteral("day_break_hours"));
        store.sync();
        EXPECT_EQ(Preferences().dayBreakHours(), c.read);
    }

    // The hour of the clock an older version stored has no break to become:
    // it is dropped and the default break holds.
    {
        QSettings store;
        store.setValue(QStringLiteral("day_break_hour"), 7);
        // The last row left "dawn" under the new key; it goes so that only the old key is there to
        // be found.
        store.remove(QStringLiteral("day_break_hours"));
        store.sync();
    }
    EXPECT_EQ(Preferences().dayBreakHours(), DayBreak::kDefaultHours);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("day_break_hour")));

    // 2 to 24 hours inclusive makes 23 choices, and a choice's index is its hours less 2: the
    // default 6 is choice 4, and choice 10 below is 12 hours.
    EXPECT_EQ(settings->dayBreakChoices().size(), 23);
    EXPECT_EQ(settings->dayBreakChoices().front(), QStringLiteral("2 hours"));
    EXPECT_EQ(settings->dayBreakChoices().back(), QStringLiteral("24 hours"));
    EXPECT_EQ(settings->dayBreakChoice(), DayBreak::kDefaultHours - 2);
    settings->setDayBreakHours(25);
    EXPECT_EQ(settings->dayBreakHours(), DayBreak::kDefaultHours);

    // A new start groups by the stored break.
    settings->setDayBreakChoice(10);
    EXPECT_EQ(settings->dayBreakHours(), 12);
    AppRoot restarted(*preferences, QStringList{QStringLiteral("en")});
    ASSERT_TRUE(moravel::testing::loadAndWait(*restarted.document(),
                                              write(QStringLiteral("night.json"), nightShoot())));
    // Two days at 12 hours and the entry for all days; the default break would give four entries.
    EXPECT_EQ(restarted.browse()->filters()->days().size(), 3);
}

// Two phones' exports of the same week: the days are those of both files.
TEST_F(DayFilter, DaysAreNumberedOverEveryOpenFile)
{
    const QString first = write(QStringLiteral("a.json"), R"({"takes": [
        {"id": 1, "created_at": "2025-03-13T10:00:00Z"}, {"id": 2, "created_at": "2025-03-16T10:00:00Z"}]})");
    const QString second = write(QStringLiteral("b.json"), R"({"takes": [
        {"id": 7, "created_at": "2025-03-14T10:00:00Z"}]})");
    document->loadFiles({first, second});
    ASSERT_TRUE(QTest::qWaitFor([this] { return browse->fileCount() == 2 && !document->loading(); }, 10000));
    EXPECT_EQ(browse->filters()->days().size(), 4);
    ASSERT_NE(browse->filters()->shootDays(), nullptr);
    // The 16th would be day 2 of the first file alone; the second file's take on the 14th comes
    // between and makes it day 3.
    EXPECT_EQ(browse->filters()->shootDays()->numbersOn(QDate(2025, 3, 16)).first, 3U);
    browse->filters()->setSelectedDay(2);
    EXPECT_EQ(ids(browse->filteredTakes()), std::vector<int64_t>{7});
}

} // namespace
