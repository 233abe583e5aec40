#include "generated_shoot_days.h"
#include "shoot_days.h"
#include "take_filter.h"
#include "take_log_set.h"
#include "tavero_export.h"

#include <gtest/gtest.h>

using moravel::ShootDays;
using moravel::TakeFilter;
using moravel::TakeLogSet;
using moravel::TaveroExport;
using moravel::testing::GeneratedShootDays;

namespace {

TakeLogSet takesAt(const std::vector<const char *> &times)
{
    std::string json = R"({"takes": [)";
    for (size_t i = 0; i < times.size(); ++i)
        json += (i ? ",{" : "{") + std::string(R"("id": )") + std::to_string(i + 1) + R"(, "is_good": )" +
                (i % 2 ? "false" : "true") + R"(, "created_at": ")" + times[i] + "\"}";
    return TakeLogSet(TaveroExport::fromJson(json + "]}"));
}

struct Case {
    const char *name;
    std::vector<const char *> times;
    const char *zone;
    int dayBreakHours;
    std::vector<const char *> dates; // day 1 first
    std::vector<uint32_t> dayOfTake;
};

class Days : public testing::TestWithParam<Case> {};

TEST_P(Days, NumbersTheDaysInTimeOrderAndGivesEachTakeItsDay)
{
    const Case &c = GetParam();
    const TakeLogSet takes = takesAt(c.times);
    const ShootDays days(takes, QTimeZone(c.zone), std::chrono::hours(c.dayBreakHours));
    std::vector<std::string> dates;
    for (size_t i = 0; i < days.days().size(); ++i) {
        EXPECT_EQ(days.days()[i].number, i + 1);
        dates.push_back(days.days()[i].date.toString(Qt::ISODate).toStdString());
    }
    EXPECT_EQ(dates, std::vector<std::string>(c.dates.begin(), c.dates.end()));
    EXPECT_EQ(days.dayOfTake(), c.dayOfTake);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Days,
    testing::Values(
        Case{"dayShootWithLunchAndAHold",
             {"2025-03-05T07:10:00", "2025-03-05T12:00:00", "2025-03-05T17:59:59"},
             "UTC",
             6,
             {"2025-03-05"},
             {1, 1, 1}},
        // A night past midnight and past dawn is one day, dated by its start.
        Case{"nightShootPastDawn",
             {"2025-03-14T20:00:00", "2025-03-14T23:30:00", "2025-03-15T02:30:00", "2025-03-15T05:21:00",
              "2025-03-15T06:11:00"},
             "UTC",
             6,
             {"2025-03-14"},
             {1, 1, 1, 1, 1}},
        // A dawn call is a day of its own, not the end of the day before.
        Case{"dawnCallAfterADayShoot",
             {"2026-03-15T08:00:00", "2026-03-15T13:00:00", "2026-03-15T17:30:00", "2026-03-15T19:10:00",
              "2026-03-16T04:40:00", "2026-03-16T04:52:00", "2026-03-16T09:00:00"},
             "UTC",
             6,
             {"2026-03-15", "2026-03-16"},
             {1, 1, 1, 1, 2, 2, 2}},
        Case{"aBreakOfExactlyTheDayBreakStartsADay",
             {"2025-03-14T10:00:00", "2025-03-14T15:59:59", "2025-03-14T21:59:59", "2025-03-15T03:59:58"},
             "UTC",
             6,
             {"2025-03-14", "2025-03-14"},
             {1, 1, 2, 2}},
        Case{"aLongerBreakKeepsAHoldWithinTheDay",
             {"2025-03-14T08:00:00", "2025-03-14T15:00:00", "2025-03-15T08:00:00"},
             "UTC",
             8,
             {"2025-03-14", "2025-03-15"},
             {1, 1, 2}},
        // In Rome summer time starts at 02:00 on 30 March: 22:00 to 04:30
        // is five and a half hours, not six and a half.
        Case{"nightAcrossSpringForwardInRome",
             {"2025-03-29T22:00:00", "2025-03-30T04:30:00", "2025-03-30T03:30:00Z"},
             "Europe/Rome",
             6,
             {"2025-03-29"},
             {1, 1, 1}},
        // UTC times are dated on the reader's wall clock: 23:30 UTC is the
        // next day in Rome.
        Case{"utcTimesDatedOnTheWallClock",
             {"2025-10-25T23:30:00Z", "2025-10-26T10:00:00Z"},
             "Europe/Rome",
             6,
             {"2025-10-26", "2025-10-26"},
             {1, 2}},
        // Days count in time order, not in the order the file lists them.
        Case{"fileOutOfTimeOrder",
             {"2025-03-07T10:00:00", "2025-03-05T10:00:00", "2025-03-06T10:00:00", "2025-03-05T11:00:00",
              "2025-03-07T01:00:00"},
             "UTC",
             6,
             {"2025-03-05", "2025-03-06", "2025-03-07", "2025-03-07"},
             {4, 1, 2, 1, 3}},
        Case{"beforeNineteenSeventy",
             {"1969-12-31T04:00:00", "1970-01-01T04:00:00"},
             "UTC",
             6,
             {"1969-12-31", "1970-01-01"},
             {1, 2}},
        Case{"noTakes", {}, "UTC", 6, {}, {}}),
    [](const auto &test) { return test.param.name; });

// Every generated run of days, read in its own zone from all its files, gives
// each take the day it was shot on and dates each day by its first take.
TEST(GeneratedDays, EveryTakeOnTheDayItWasShot)
{
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        const GeneratedShootDays shoot(seed);
        std::vector<TakeLogSet::File> files;
        for (const std::string &json : shoot.files())
            files.push_back(std::make_shared<const TaveroExport>(TaveroExport::fromJson(json)));
        const TakeLogSet log(std::move(files));
        const ShootDays days(log, QTimeZone(QByteArray::fromStdString(shoot.zone())));
        SCOPED_TRACE(testing::Message()
                     << "seed " << seed << " in " << shoot.zone() << ": " << shoot.story());

        ASSERT_EQ(log.takes().size(), shoot.dayOfTake().size());
        std::vector<std::string> dates;
        for (const ShootDays::Day &day : days.days())
            dates.push_back(day.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(dates, shoot.dates());
        size_t wrong = 0;
        for (size_t i = 0; i < log.takes().size(); ++i)
            wrong += days.dayOfTake()[i] != shoot.dayOfTake().at(log.takes()[i]->id);
        EXPECT_EQ(wrong, 0u);
    }
}

// The day filter keeps what the other filters kept, in their order, and a
// date finds its day only when a take was shot on it.
TEST(Days, KeepCombinesWithTheOtherFiltersAndDatesFindTheirDay)
{
    const TakeLogSet takes = takesAt({"2025-03-06T10:00:00", "2025-03-05T10:00:00", "2025-03-06T08:00:00",
                                      "2025-03-06T11:00:00", "2025-03-06T12:00:00"});
    const ShootDays days(takes, QTimeZone::utc());
    const auto ids = [](const moravel::TakeList &list) {
        std::vector<int64_t> result;
        for (const auto *take : list)
            result.push_back(take->id);
        return result;
    };
    EXPECT_EQ(ids(days.keep(takes.apply(TakeFilter{}), 2)), (std::vector<int64_t>{1, 3, 4, 5}));
    EXPECT_EQ(ids(days.keep(takes.apply(TakeFilter{std::nullopt, true, {}}), 2)),
              (std::vector<int64_t>{1, 3, 5}));
    EXPECT_EQ(ids(days.keep(takes.apply(TakeFilter{}), 3)), std::vector<int64_t>{});

    EXPECT_EQ(days.numbersOf(takes.takes()), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(days.numbersOf(takes.apply(TakeFilter{std::nullopt, true, {}})), std::vector<uint32_t>{2});
    EXPECT_EQ(days.numbersOf(days.keep(takes.takes(), 2)), std::vector<uint32_t>{2});

    const auto numbersOn = [&days](QDate date) {
        const ShootDays::Range range = days.numbersOn(date);
        return std::pair(range.first, range.last);
    };
    EXPECT_EQ(numbersOn(QDate(2025, 3, 5)), std::pair(1u, 1u));
    EXPECT_EQ(numbersOn(QDate(2025, 3, 6)), std::pair(2u, 2u));
    EXPECT_EQ(numbersOn(QDate(2025, 3, 7)), std::pair(0u, 0u));
    EXPECT_EQ(numbersOn(QDate(2025, 3, 4)), std::pair(0u, 0u));

    // A morning unit and an evening one: two days on one date, both found.
    const TakeLogSet split = takesAt({"2025-03-05T07:00:00", "2025-03-05T20:00:00", "2025-03-06T09:00:00"});
    const ShootDays splitDays(split, QTimeZone::utc());
    const ShootDays::Range onFifth = splitDays.numbersOn(QDate(2025, 3, 5));
    EXPECT_EQ(std::pair(onFifth.first, onFifth.last), std::pair(1u, 2u));
    EXPECT_EQ(ids(splitDays.keep(split.takes(), onFifth)), (std::vector<int64_t>{1, 2}));
}

} // namespace
