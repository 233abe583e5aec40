/*
 * Checks how ISO 8601 text becomes a DateTime and how a DateTime is printed back. One table of
 * cases drives a single parameterised test, which parses each text and compares the printed
 * seconds, the UTC flag and the microseconds with the row. A separate test covers the shorter form
 * that stops at minutes.
 */
#include "date_time.h"

#include <gtest/gtest.h>

using moravel::DateTime;

namespace {

struct Parsed {
    const char *text;
    const char *shown; // "dd/MM/yyyy HH:mm:ss", or nullptr for no match
    // True when the text carries a zone, be it Z or an offset; not looked at in rows that expect
    // no match.
    bool utc;
    // Digits past the sixth are cut, not rounded: ,123456789 gives 123456.
    int microsecond;
};

class ParseIso8601 : public testing::TestWithParam<Parsed> {};

TEST_P(ParseIso8601, MatchesTheGrammar)
{
    const Parsed &c = GetParam();
    const auto parsed = DateTime::parseIso8601(c.text);
    if (!c.shown) {
        EXPECT_FALSE(parsed) << c.text;
        return;
    }
    // Stops the case here on a failed parse, since the lines below dereference the result.
    ASSERT_TRUE(parsed) << c.text;
    std::string shown;
    parsed->appendSeconds(shown);
    EXPECT_EQ(shown, c.shown) << c.text;
    EXPECT_EQ(parsed->isUtc(), c.utc) << c.text;
    // Checked separately because the printed text ends at the seconds.
    EXPECT_EQ(parsed->fields().microsecond, c.microsecond) << c.text;
}

// An offset is subtracted to reach UTC: 00:30-0130 becomes 02:00. Roll-over can chain: 30 February
// 2024 is 1 March, and hour 24 moves it to 2 March.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseIso8601,
    testing::Values(
        // Local times keep their fields; zones give the UTC instant.
        Parsed{"2024-03-05T14:07:09.5", "05/03/2024 14:07:09", false, 500000},
        Parsed{"2024-03-05T14:07:09Z", "05/03/2024 14:07:09", true, 0},
        Parsed{"2024-03-05 14:07:09z", "05/03/2024 14:07:09", true, 0},
        Parsed{"2024-03-05T14:07:09+02:00", "05/03/2024 12:07:09", true, 0},
        Parsed{"2024-03-05T00:30-0130", "05/03/2024 02:00:00", true, 0},
        Parsed{"2024-03-05T23:30:00 +01", "05/03/2024 22:30:00", true, 0},
        Parsed{"2024-01-01T00:10:00+01:00", "31/12/2023 23:10:00", true, 0},
        Parsed{"2024-03-05", "05/03/2024 00:00:00", false, 0},
        Parsed{"20240305T140709", "05/03/2024 14:07:09", false, 0},
        Parsed{"2024-03-05T14", "05/03/2024 14:00:00", false, 0},
        Parsed{"2024-03-05T1407", "05/03/2024 14:07:00", false, 0},
        Parsed{"2024-03-05T14:07:09,123456789", "05/03/2024 14:07:09", false, 123456},
        Parsed{"2024-03-05T14:07:09.12345678901234567890123", "05/03/2024 14:07:09", false, 123456},
        Parsed{"+002024-03-05", "05/03/2024 00:00:00", false, 0},
        // The year gives digits back to month and day, like a backtracking pattern.
        Parsed{"202403-05", "05/03/2024 00:00:00", false, 0},
        // Out-of-range fields roll over.
        Parsed{"2024-13-01", "01/01/2025 00:00:00", false, 0},
        Parsed{"2024-02-30T24:00", "02/03/2024 00:00:00", false, 0},
        // No match: the load time is used instead.
        Parsed{"05/03/2024", nullptr, false, 0}, Parsed{"", nullptr, false, 0},
        Parsed{"2024-03-05T", nullptr, false, 0}, Parsed{"2024-03-05Z", nullptr, false, 0},
        Parsed{" 2024-03-05", nullptr, false, 0}, Parsed{"2024-03-05 ", nullptr, false, 0},
        Parsed{"2024-3-5", nullptr, false, 0}, Parsed{"2024-03-05T14:07:09.", nullptr, false, 0},
        Parsed{"2024-03-05T14:07+5", nullptr, false, 0}, Parsed{"999999-01-01", nullptr, false, 0}));

TEST(DateTime, PrintsMinutesWithPaddedFields)
{
    // The year keeps its leading zero, and the 05 seconds are dropped.
    EXPECT_EQ(DateTime::parseIso8601("0987-01-02T03:04:05")->toMinutes(), "02/01/0987 03:04");
    EXPECT_EQ(DateTime::fromFields({2025, 3, 5, 14, 7, 0, 0}, false).toMinutes(), "05/03/2025 14:07");
}

} // namespace
