#include "shoot_days.h"
#include "take_filter.h"
#include "take_log_set.h"
#include "tavero_export.h"

#include <gtest/gtest.h>

using moravel::ShootDays;
using moravel::TakeFilter;
using moravel::TakeLogSet;
using moravel::TaveroExport;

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
    int dayBreakHour;
    std::vector<const char *> dates; // day 1 first
    std::vector<uint32_t> dayOfTake;
};

class Days : public testing::TestWithParam<Case> {};

TEST_P(Days, NumbersTheDaysInDateOrderAndGivesEachTakeItsDay)
{
    const Case &c = GetParam();
    const TakeLogSet takes = takesAt(c.times);
    const ShootDays days(takes, QTimeZone(c.zone), c.dayBreakHour);
    std::vector<QString> dates;
    for (size_t i = 0; i < days.days().size(); ++i) {
        EXPECT_EQ(days.days()[i].number, i + 1);
        dates.push_back(days.days()[i].date.toString(Qt::ISODate));
    }
    std::vector<QString> expected;
    for (const char *date : c.dates)
        expected.push_back(QString::fromLatin1(date));
    EXPECT_EQ(dates, expected);
    EXPECT_EQ(days.dayOfTake(), c.dayOfTake);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Days,
    testing::Values(
        Case{"dayShoot",
             {"2025-03-05T07:10:00", "2025-03-05T12:00:00", "2025-03-05T23:59:59"},
             "UTC",
             5,
             {"2025-03-05"},
             {1, 1, 1}},
        // Past midnight the night's takes stay on the evening's day until the break.
        Case{"nightShootAcrossMidnight",
             {"2025-03-14T20:00:00", "2025-03-15T02:30:00", "2025-03-15T04:59:59.999999",
              "2025-03-15T05:00:00"},
             "UTC",
             5,
             {"2025-03-14", "2025-03-15"},
             {1, 1, 1, 2}},
        Case{"breakAtMidnight",
             {"2025-03-14T20:00:00", "2025-03-15T02:30:00", "2025-03-15T04:59:59", "2025-03-15T05:00:00"},
             "UTC",
             0,
             {"2025-03-14", "2025-03-15"},
             {1, 2, 2, 2}},
        Case{"breakAtSix",
             {"2025-03-14T20:00:00", "2025-03-15T05:00:00", "2025-03-15T05:59:59", "2025-03-15T06:00:00"},
             "UTC",
             6,
             {"2025-03-14", "2025-03-15"},
             {1, 1, 1, 2}},
        // 03:30 UTC is 04:30 in Rome in winter and 05:30 in summer; a time
        // without a zone is the wall clock as written.
        Case{"utcInRomeAcrossSpringForward",
             {"2025-03-29T03:30:00Z", "2025-03-30T03:30:00Z", "2025-03-30T04:30:00"},
             "Europe/Rome",
             5,
             {"2025-03-28", "2025-03-29", "2025-03-30"},
             {1, 3, 2}},
        Case{"utcInRomeAcrossFallBack",
             {"2025-10-25T03:30:00Z", "2025-10-26T03:30:00Z", "2025-10-26T04:30:00Z"},
             "Europe/Rome",
             5,
             {"2025-10-25", "2025-10-26"},
             {1, 1, 2}},
        // Days count in date order, not in the order the file lists them.
        Case{"fileOutOfTimeOrder",
             {"2025-03-07T10:00:00", "2025-03-05T10:00:00", "2025-03-06T10:00:00", "2025-03-05T11:00:00",
              "2025-03-07T01:00:00"},
             "UTC",
             5,
             {"2025-03-05", "2025-03-06", "2025-03-07"},
             {3, 1, 2, 1, 2}},
        Case{"beforeNineteenSeventy",
             {"1969-12-31T04:00:00", "1970-01-01T04:00:00"},
             "UTC",
             5,
             {"1969-12-30", "1969-12-31"},
             {1, 2}},
        Case{"noTakes", {}, "UTC", 5, {}, {}}),
    [](const auto &test) { return test.param.name; });

// The day filter keeps what the other filters kept, in their order, and a
// date finds its day only when a take was shot on it.
TEST(Days, KeepCombinesWithTheOtherFiltersAndDatesFindTheirDay)
{
    const TakeLogSet takes = takesAt({"2025-03-06T10:00:00", "2025-03-05T10:00:00", "2025-03-06T02:00:00",
                                      "2025-03-06T11:00:00", "2025-03-06T12:00:00"});
    const ShootDays days(takes, QTimeZone::utc());
    const auto ids = [](const moravel::TakeList &list) {
        std::vector<int64_t> result;
        for (const auto *take : list)
            result.push_back(take->id);
        return result;
    };
    EXPECT_EQ(ids(days.keep(takes.apply(TakeFilter{}), 2)), (std::vector<int64_t>{1, 4, 5}));
    EXPECT_EQ(ids(days.keep(takes.apply(TakeFilter{std::nullopt, true, {}}), 2)),
              (std::vector<int64_t>{1, 5}));
    EXPECT_EQ(ids(days.keep(takes.apply(TakeFilter{}), 3)), std::vector<int64_t>{});

    EXPECT_EQ(days.numbersOf(takes.apply(TakeFilter{std::nullopt, true, {}})), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(days.numbersOf(days.keep(takes.takes(), 2)), std::vector<uint32_t>{2});

    EXPECT_EQ(days.numberOn(QDate(2025, 3, 5)), 1u);
    EXPECT_EQ(days.numberOn(QDate(2025, 3, 6)), 2u);
    EXPECT_EQ(days.numberOn(QDate(2025, 3, 7)), 0u);
    EXPECT_EQ(days.numberOn(QDate(2025, 3, 4)), 0u);
}

} // namespace
