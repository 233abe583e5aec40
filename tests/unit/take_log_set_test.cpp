/*
 * Merges small exports written as JSON text and checks which copy of a take survives, from which
 * export and in what order. Rows pass through exportOf and TaveroExport::fromJson into shared
 * exports, so the merge works on takes as the loader makes them. Results are compared as
 * notes@file, where file is the position of the export in the list given to TakeLogSet. The first
 * group of cases gives readable times and the second mostly missing or unreadable ones; the last
 * tests cover filtering, titles and the export date.
 */
#include "take_filter.h"
#include "take_log_set.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using moravel::TakeFilter;
using moravel::TakeLogSet;
using moravel::TaveroExport;

namespace {

// A take in a file: its id, created_at and notes (which tell the copies apart).
struct TakeRow {
    int id;
    const char *createdAt;
    const char *notes;
};

// One export before it becomes JSON. TakeLogSet::File, used in setOf, is another type: it is
// filled with a shared pointer to a loaded export.
struct File {
    const char *exportDate; // nullptr: no "export_date"
    std::vector<TakeRow> takes;
};

// Joins the text without escaping, so dates and notes in the cases must hold no quote, backslash
// or control character.
TaveroExport exportOf(const File &file)
{
    std::string json = "{";
    // A null date leaves the key out altogether, which is a different input from an empty or
    // unreadable value.
    if (file.exportDate)
        json += R"("export_date": ")" + std::string(file.exportDate) + "\", ";
    json += R"("takes": [)";
    for (size_t i = 0; i < file.takes.size(); ++i) {
        const TakeRow &take = file.takes[i];
        // The title follows the parity of the id: takes 1 and 3 get "T1", takes 2 and 4 get "T0".
        // MergeFilter relies on this to have two titles to choose from.
        json += (i ? ",{" : "{") + std::string(R"("id": )") + std::to_string(take.id) + R"(, "title": "T)" +
                std::to_string(take.id % 2) + R"(", "is_good": true, "created_at": ")" + take.createdAt +
                R"(", "notes": ")" + take.notes + "\"}";
    }
    return TaveroExport::fromJson(json + "]}");
}

TakeLogSet setOf(const std::vector<File> &files)
{
    std::vector<TakeLogSet::File> exports;
    // The order of this loop fixes the file numbers: the first entry becomes file 0 in fileOfTake
    // and in the expected "@0".
    for (const File &file : files)
        exports.push_back(std::make_shared<const TaveroExport>(exportOf(file)));
    return TakeLogSet(std::move(exports));
}

// "notes@file" for each take kept.
std::vector<std::string> keptOf(const TakeLogSet &set, const moravel::TakeList &takes)
{
    std::vector<std::string> kept;
    size_t at = 0;
    for (const moravel::Take *take : takes) {
        // Matches by address, not by id, since two kept takes may share an id. The position never
        // moves back, so the takes passed in must all belong to the set and stand in the set's own
        // order; any other list would run past the end.
        while (set.takes()[at] != take)
            ++at;
        kept.push_back(std::string(take->notes) + "@" + std::to_string(set.fileOfTake()[at]));
    }
    return kept;
}

struct Case {
    const char *name;
    std::vector<File> files;
    std::vector<std::string> kept;
};

// Needs no state of its own: the exports and the expected result both come from the parameter.
class Merge : public testing::TestWithParam<Case> {};

TEST_P(Merge, KeepsEachTakeOnceFromTheLatestExportInFileOrder)
{
    const Case &c = GetParam();
    const TakeLogSet set = setOf(c.files);
    EXPECT_EQ(keptOf(set, set.takes()), c.kept);
    // keptOf reads file numbers only as far as the last take, so surplus entries in fileOfTake
    // would go unnoticed without this check.
    EXPECT_EQ(set.fileOfTake().size(), set.takes().size());
}

// Neither time names a zone, so both are local. That matters for the case that adds "Z" to
// kMorning: test_main sets the zone to UTC, so both mean the same instant, and still they count as
// two takes.
constexpr const char *kMorning = "2025-03-05T08:00:00";
constexpr const char *kNoon = "2025-03-05T12:00:00";

// A take is identified by its id and its created_at as given. Between copies in different files
// the later export date wins; if the dates are equal, or one is missing or unreadable, the later
// file wins. The winner stays where its own file has it: in theWinnerKeepsItsPlaceInItsFile, "a2"
// replaces "a" but comes after "c". Copies inside one file do not compete, so "a" and "b" both
// stay while the older file's copy drops out.
INSTANTIATE_TEST_SUITE_P(
    Cases, Merge,
    testing::Values(
        Case{"distinctTakesKeepTheOrderOfTheFilesThenOfEachFile",
             {{nullptr, {{3, kMorning, "a"}, {1, kMorning, "b"}}}, {nullptr, {{2, kMorning, "c"}}}},
             {"a@0", "b@0", "c@1"}},
        Case{"theLaterExportDateWinsWhateverTheFileOrder",
             {{"2025-03-06T10:00:00", {{1, kMorning, "new"}, {2, kMorning, "x"}}},
              {"2025-03-05T22:00:00", {{1, kMorning, "old"}, {3, kMorning, "y"}}}},
             {"new@0", "x@0", "y@1"}},
        Case{"theLaterFileWinsOnEqualDates",
             {{"2025-03-06T10:00:00", {{1, kMorning, "first"}}},
              {"2025-03-06T10:00:00", {{1, kMorning, "second"}}}},
             {"second@1"}},
        Case{"theLaterFileWinsWhenADateIsMissing",
             {{"2025-03-07T10:00:00", {{1, kMorning, "dated"}}}, {nullptr, {{1, kMorning, "undated"}}}},
             {"undated@1"}},
        Case{"theLaterFileWinsOverAnUnreadableDate",
             {{"2025-03-07T10:00:00", {{1, kMorning, "dated"}}}, {"yesterday", {{1, kMorning, "undated"}}}},
             {"undated@1"}},
        Case{"theSameIdAtAnotherTimeIsAnotherTake",
             {{nullptr, {{1, kMorning, "a"}}}, {nullptr, {{1, kNoon, "b"}}}},
             {"a@0", "b@1"}},
        Case{"theSameWallClockInUtcIsAnotherTake",
             {{nullptr, {{1, kMorning, "local"}}}, {nullptr, {{1, "2025-03-05T08:00:00Z", "utc"}}}},
             {"local@0", "utc@1"}},
        Case{"theWinnerKeepsItsPlaceInItsFile",
             {{nullptr, {{1, kMorning, "a"}, {2, kMorning, "b"}}},
              {nullptr, {{3, kMorning, "c"}, {1, kMorning, "a2"}}}},
             {"b@0", "c@1", "a2@1"}},
        Case{"aThirdFileBeatsTheWinnerOfTheFirstTwo",
             {{"2025-03-05T10:00:00", {{1, kMorning, "one"}}},
              {"2025-03-06T10:00:00", {{1, kMorning, "two"}}},
              {"2025-03-07T10:00:00", {{1, kMorning, "three"}}}},
             {"three@2"}},
        Case{"copiesWithinOneFileAreAllKept",
             {{"2025-03-07T10:00:00", {{1, kMorning, "a"}, {1, kMorning, "b"}}},
              {"2025-03-06T10:00:00", {{1, kMorning, "old"}}}},
             {"a@0", "b@0"}}),
    [](const testing::TestParamInfo<Case> &row) { return std::string(row.param.name); });

// Takes given as JSON objects, one file per entry, with no export date. The
// clock moves on between two files, as between files opened one by one: no
// two are loaded at the same time.
TakeLogSet setOfJson(const std::vector<std::string> &files)
{
    std::vector<TakeLogSet::File> exports;
    for (const std::string &takes : files) {
        if (!exports.empty()) {
            // Spins until the clock gives a new reading. If two files were loaded at the same
            // reading, their untimed takes would show equal times, and a merge that wrongly
            // compared load times would still pass.
            const moravel::DateTime start = moravel::DateTime::currentLocal();
            while (moravel::DateTime::currentLocal() == start) {
            }
        }
        exports.push_back(
            std::make_shared<const TaveroExport>(TaveroExport::fromJson(R"({"takes": [)" + takes + "]}")));
    }
    return TakeLogSet(std::move(exports));
}

// Holds raw JSON instead of TakeRow, because these cases need created_at to be absent or null,
// which TakeRow cannot express.
struct UntimedCase {
    const char *name;
    std::vector<std::string> files;
    std::vector<std::string> kept;
};

class MergeWithoutTime : public testing::TestWithParam<UntimedCase> {};

// A take whose file gives no readable created_at shows the load time, which
// differs from one load to the next: its copies are told apart by id alone.
TEST_P(MergeWithoutTime, IdentifiesATakeByWhatItsFileSays)
{
    const TakeLogSet set = setOfJson(GetParam().files);
    EXPECT_EQ(keptOf(set, set.takes()), GetParam().kept);
}

// Take 1 has no created_at and take 2 has one in a form that is not read, so loading this text
// twice covers both ways of having no time.
const std::string kUntimed =
    R"({"id": 1, "notes": "a"}, {"id": 2, "created_at": "05/03/2024", "notes": "b"})";

// In the second case take 1 pairs an absent time with null, and take 2 pairs an empty text with
// "yesterday". Both pairs count as copies, so only the second file's takes remain, in that file's
// order: "y", then "new".
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeWithoutTime,
    testing::Values(UntimedCase{"theSameFileTwice", {kUntimed, kUntimed}, {"a@1", "b@1"}},
                    UntimedCase{"anAbsentAndAnUnreadableTimeAreBothNone",
                                {R"({"id": 1, "notes": "old"}, {"id": 2, "created_at": "", "notes": "x"})",
                                 R"({"id": 2, "created_at": "yesterday", "notes": "y"},
                                    {"id": 1, "created_at": null, "notes": "new"})"},
                                {"y@1", "new@1"}},
                    UntimedCase{"anotherIdIsAnotherTake",
                                {R"({"id": 1, "notes": "a"})", R"({"id": 3, "notes": "c"})"},
                                {"a@0", "c@1"}},
                    UntimedCase{"aGivenTimeIsAnotherTake",
                                {R"({"id": 1, "notes": "none"})",
                                 R"({"id": 1, "created_at": "2025-03-05T08:00:00", "notes": "given"})"},
                                {"none@0", "given@1"}}),
    [](const testing::TestParamInfo<UntimedCase> &row) { return std::string(row.param.name); });

// A take that gives, to the microsecond, the time another one was loaded at
// is still not a copy of that one, which gave none.
TEST(MergeWithoutTime, AGivenTimeEqualToTheLoadTimeIsAnotherTake)
{
    // Has to be loaded first: the time it happens to show is what the second export then states as
    // its created_at.
    auto untimed = std::make_shared<const TaveroExport>(TaveroExport::fromJson(R"({"takes": [{"id": 1}]})"));
    const moravel::DateTime::Fields at = untimed->takes()[0].createdAt.fields();
    char stamp[64];
    // Writes all six digits of the microseconds and no zone, so that the text reads back as the
    // same local time. A shorter fraction would lose the equality the test depends on.
    std::snprintf(stamp, sizeof stamp, "%04lld-%02d-%02dT%02d:%02d:%02d.%06d",
                  static_cast<long long>(at.year), at.month, at.day, at.hour, at.minute, at.second,
                  at.microsecond);
    auto timed = std::make_shared<const TaveroExport>(
        TaveroExport::fromJson(std::string(R"({"takes": [{"id": 1, "created_at": ")") + stamp + R"("}]})"));
    // Guards the premise. With different times the two takes would be kept apart anyway and the
    // last check would prove nothing.
    ASSERT_EQ(timed->takes()[0].createdAt, untimed->takes()[0].createdAt);
    EXPECT_EQ(TakeLogSet({untimed, timed}).takes().size(), 2u);
}

TEST(MergeFilter, KeepsTheMergedTakesThatPassInTheirOrder)
{
    // Take 1 of the second file replaces the first file's copy, so the merged order is "keep too",
    // "no", "keep", "keep later". The filters below pick from this list, and the replaced "keep"@0
    // must not come back.
    const TakeLogSet set =
        setOf({{nullptr, {{1, kMorning, "keep"}, {2, kMorning, "keep too"}, {3, kNoon, "no"}}},
               {nullptr, {{4, kMorning, "keep"}, {1, kMorning, "keep later"}}}});
    EXPECT_EQ(keptOf(set, set.apply(TakeFilter{std::nullopt, false, QStringLiteral("KEEP")})),
              (std::vector<std::string>{"keep too@0", "keep@1", "keep later@1"}));
    // Takes 3 and 1 carry the title "T1"; they come from different files and stay in merged order.
    EXPECT_EQ(keptOf(set, set.apply(TakeFilter{std::string("T1"), false, {}})),
              (std::vector<std::string>{"no@0", "keep later@1"}));
    const std::vector<std::string_view> titles = set.titles();
    // Four merged takes share two titles, and each title is listed once.
    EXPECT_EQ(titles, (std::vector<std::string_view>{"T0", "T1"}));
}

TEST(MergeExportDate, TheLoaderReadsTheLastExportDate)
{
    const TaveroExport dated =
        TaveroExport::fromJson(R"({"export_date": 17, "export_date": "2025-03-06T10:00:00", "takes": []})");
    ASSERT_TRUE(dated.exportDate());
    EXPECT_EQ(dated.exportDate()->toMinutes(), "06/03/2025 10:00");
    EXPECT_FALSE(TaveroExport::fromJson(R"({"export_date": "", "takes": []})").exportDate());
    // The last key counts even when it is null: the readable date before it is not used as a
    // fallback.
    EXPECT_FALSE(TaveroExport::fromJson(R"({"export_date": "2025-03-06", "export_date": null, "takes": []})")
                     .exportDate());
}

} // namespace
