#include "take_filter.h"
#include "take_log_set.h"

#include <gtest/gtest.h>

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

struct File {
    const char *exportDate; // nullptr: no "export_date"
    std::vector<TakeRow> takes;
};

TaveroExport exportOf(const File &file)
{
    std::string json = "{";
    if (file.exportDate)
        json += R"("export_date": ")" + std::string(file.exportDate) + "\", ";
    json += R"("takes": [)";
    for (size_t i = 0; i < file.takes.size(); ++i) {
        const TakeRow &take = file.takes[i];
        json += (i ? ",{" : "{") + std::string(R"("id": )") + std::to_string(take.id) + R"(, "title": "T)" +
                std::to_string(take.id % 2) + R"(", "is_good": true, "created_at": ")" + take.createdAt +
                R"(", "notes": ")" + take.notes + "\"}";
    }
    return TaveroExport::fromJson(json + "]}");
}

TakeLogSet setOf(const std::vector<File> &files)
{
    std::vector<TakeLogSet::File> exports;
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

class Merge : public testing::TestWithParam<Case> {};

TEST_P(Merge, KeepsEachTakeOnceFromTheLatestExportInFileOrder)
{
    const Case &c = GetParam();
    const TakeLogSet set = setOf(c.files);
    EXPECT_EQ(keptOf(set, set.takes()), c.kept);
    EXPECT_EQ(set.fileOfTake().size(), set.takes().size());
}

constexpr const char *kMorning = "2025-03-05T08:00:00";
constexpr const char *kNoon = "2025-03-05T12:00:00";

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

TEST(MergeFilter, KeepsTheMergedTakesThatPassInTheirOrder)
{
    const TakeLogSet set =
        setOf({{nullptr, {{1, kMorning, "keep"}, {2, kMorning, "keep too"}, {3, kNoon, "no"}}},
               {nullptr, {{4, kMorning, "keep"}, {1, kMorning, "keep later"}}}});
    EXPECT_EQ(keptOf(set, set.apply(TakeFilter{std::nullopt, false, QStringLiteral("KEEP")})),
              (std::vector<std::string>{"keep too@0", "keep@1", "keep later@1"}));
    EXPECT_EQ(keptOf(set, set.apply(TakeFilter{std::string("T1"), false, {}})),
              (std::vector<std::string>{"no@0", "keep later@1"}));
    const std::vector<std::string_view> titles = set.titles();
    EXPECT_EQ(titles, (std::vector<std::string_view>{"T0", "T1"}));
}

TEST(MergeExportDate, TheLoaderReadsTheLastExportDate)
{
    const TaveroExport dated =
        TaveroExport::fromJson(R"({"export_date": 17, "export_date": "2025-03-06T10:00:00", "takes": []})");
    ASSERT_TRUE(dated.exportDate());
    EXPECT_EQ(dated.exportDate()->toMinutes(), "06/03/2025 10:00");
    EXPECT_FALSE(TaveroExport::fromJson(R"({"export_date": "", "takes": []})").exportDate());
    EXPECT_FALSE(TaveroExport::fromJson(R"({"export_date": "2025-03-06", "export_date": null, "takes": []})")
                     .exportDate());
}

} // namespace
