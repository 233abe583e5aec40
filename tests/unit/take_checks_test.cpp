/*
 * Checks what TakeChecks finds in a log: take numbers used twice, gaps between numbers and scenes
 * without a good take. The written cases list their takes as plain rows, which become JSON, are
 * loaded as one export per file and are joined in a TakeLogSet. The findings are then turned into
 * short strings and compared in order with the expected ones. The last test feeds generated shoots
 * through the same steps, by production and by day, and compares with the findings the generator
 * states.
 */
#include "generated_shoot.h"
#include "shoot_days.h"
#include "take_checks.h"
#include "take_filter.h"
#include "take_log_set.h"
#include "tavero_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace moravel;
using moravel::testing::GeneratedShoot;

namespace {

// Rows are filled by position, so the order of the fields matters: {2, "F", 12, 2, true} is id 2,
// scene 12, take 2, good. A row that stops after the take number is not good.
struct Logged {
    int64_t id;
    const char *title;
    int64_t scene;
    int64_t take;
    bool good = false;
};

struct Case {
    const char *name;
    std::vector<Logged> takes; // in file order
    std::vector<std::string> findings;
};

// The title is pasted without escaping, so a case must not use a quote or a backslash in one.
std::string jsonOf(const std::vector<Logged> &takes)
{
    std::string json = R"({"takes": [)";
    for (const Logged &take : takes) {
        // Addresses are compared, not values, so the comma depends on the place in the list alone.
        // With no takes the body never runs, front() is not called and the result is {"takes":
        // []}.
        if (&take != &takes.front())
            json += ',';
        json += R"({"id": )" + std::to_string(take.id) + R"(, "title": ")" + take.title + R"(", "scene": )" +
                std::to_string(take.scene) + R"(, "take": )" + std::to_string(take.take) +
                R"(, "is_good": )" + (take.good ? "true" : "false") + "}";
    }
    return json + "]}";
}

// The order of the files is the order of the log, which the cases with several files rely on.
TakeLogSet logOf(const std::vector<std::string> &files)
{
    std::vector<TakeLogSet::File> exports;
    for (const std::string &json : files)
        exports.push_back(std::make_shared<const TaveroExport>(TaveroExport::fromJson(json)));
    return TakeLogSet(std::move(exports));
}

// "Title/scene kind first..last #ids of the takes concerned".
std::string describe(const TakeCheck &check)
{
    // Indexed by the value of the kind, so the words must stay in the order of the enum, and a new
    // kind needs a word here.
    static const char *const kinds[] = {"repeated", "missing", "no good take"};
    std::string text = std::string(check.title) + '/' + std::to_string(check.scene) + ' ' +
                       kinds[static_cast<int>(check.kind)];
    // This finding is about the whole scene, so it has no range of numbers to print.
    if (check.kind != TakeCheck::Kind::NoGoodTake)
        text += ' ' + std::to_string(check.firstTake) + ".." + std::to_string(check.lastTake);
    // The ids are written in the order the finding holds them, so a comparison of strings also
    // checks that order.
    for (const Take *take : check.takes)
        text += " #" + std::to_string(take->id);
    return text;
}

std::vector<std::string> describeAll(const TakeChecks &checks)
{
    std::vector<std::string> found;
    for (const TakeCheck &check : checks.findings())
        found.push_back(describe(check));
    return found;
}

class Checks : public ::testing::TestWithParam<Case> {};

TEST_P(Checks, FindsEachProblemWithItsTakesInOrder)
{
    const TakeLogSet log = logOf({jsonOf(GetParam().takes)});
    // Moved like the app will hold them: the takes of the findings must survive it.
    TakeChecks moved(log, log.takes());
    // The findings hold pointers to takes, which describe() follows after the move. The log is a
    // separate local that lives until the end of the test.
    const TakeChecks checks = std::move(moved);
    EXPECT_EQ(describeAll(checks), GetParam().findings);
}

// The extreme take numbers. The distance between them does not fit in a signed 64-bit integer, so
// a gap cannot be measured by plain subtraction.
constexpr int64_t kMin = INT64_MIN;
constexpr int64_t kMax = INT64_MAX;

// Gaps count only between logged numbers, so a scene of 7, 8, 9 lacks nothing. Within a scene
// findings go by take number, with the missing good take last. Takes 3, 1, 3, 5 give the gap at 2
// with ids #2 #1 #3, the repeat of 3 with #1 #3, and the gap at 4 with #1 #3 #4: a gap names each
// take on both sides, lower number first. Scenes sort as numbers, and productions by first
// appearance.
INSTANTIATE_TEST_SUITE_P(
    TakeChecks, Checks,
    ::testing::Values(
        Case{"none", {}, {}},
        Case{"aCleanRun", {{1, "F", 12, 1}, {2, "F", 12, 2, true}, {3, "F", 12, 3}}, {}},
        Case{"aSingleGoodTake", {{1, "F", 12, 1, true}}, {}},
        Case{"aSingleTakeNotGood", {{1, "F", 12, 1}}, {"F/12 no good take #1"}},
        Case{"aRepeatInFileOrder",
             {{1, "F", 12, 2, true}, {2, "F", 12, 1}, {3, "F", 12, 2}, {4, "F", 12, 2}},
             {"F/12 repeated 2..2 #1 #3 #4"}},
        Case{"aMissingTakeBetweenItsNeighbours",
             {{1, "F", 12, 1}, {2, "F", 12, 2, true}, {3, "F", 12, 4}},
             {"F/12 missing 3..3 #2 #3"}},
        Case{"aMissingRun", {{1, "F", 12, 5, true}, {2, "F", 12, 1}}, {"F/12 missing 2..4 #2 #1"}},
        Case{"aContinuedSceneStartsAboveOne", {{1, "F", 12, 7}, {2, "F", 12, 8, true}, {3, "F", 12, 9}}, {}},
        Case{"aGapBesideARepeatNamesEveryNeighbour",
             {{1, "F", 3, 3}, {2, "F", 3, 1, true}, {3, "F", 3, 3}, {4, "F", 3, 5}},
             {"F/3 missing 2..2 #2 #1 #3", "F/3 repeated 3..3 #1 #3", "F/3 missing 4..4 #1 #3 #4"}},
        Case{"everyProblemOfAScene",
             {{1, "F", 14, 1}, {2, "F", 14, 1}, {3, "F", 14, 3}},
             {"F/14 repeated 1..1 #1 #2", "F/14 missing 2..2 #1 #2 #3", "F/14 no good take #1 #2 #3"}},
        Case{"zeroAndNegativeNumbersAsLogged",
             {{1, "F", 1, -1, true}, {2, "F", 1, 0}, {3, "F", 1, 2}, {4, "F", 1, 0}},
             {"F/1 repeated 0..0 #2 #4", "F/1 missing 1..1 #2 #4 #3"}},
        Case{"theWidestRunDoesNotOverflow",
             {{1, "F", 1, kMax, true}, {2, "F", 1, kMin}},
             {"F/1 missing " + std::to_string(kMin + 1) + ".." + std::to_string(kMax - 1) + " #2 #1"}},
        Case{"scenesInNumericOrder",
             {{1, "F", 10, 1}, {2, "F", 2, 1}, {3, "F", -4, 1}},
             {"F/-4 no good take #3", "F/2 no good take #2", "F/10 no good take #1"}},
        Case{"productionsKeptApartInFileOrder",
             {{1, "Zeta", 1, 1, true},
              {2, "Alfa", 1, 1, true},
              {3, "Zeta", 1, 3},
              {4, "Alfa", 1, 2},
              {5, "", 1, 1}},
             {"Zeta/1 missing 2..2 #1 #3", "/1 no good take #5"}}),
    [](const auto &test) { return test.param.name; });

struct FilesCase {
    const char *name;
    // One inner list per file, in log order.
    std::vector<std::vector<Logged>> files;
    std::vector<std::string> findings;
};

class ChecksAcrossFiles : public ::testing::TestWithParam<FilesCase> {};

// A production is its title in every file, whatever place the title takes
// in each file's own list.
TEST_P(ChecksAcrossFiles, JudgeAProductionAsOneWithItsTakesInLogOrder)
{
    std::vector<std::string> files;
    for (const std::vector<Logged> &file : GetParam().files)
        files.push_back(jsonOf(file));
    const TakeLogSet log = logOf(files);
    EXPECT_EQ(describeAll(TakeChecks(log, log.takes())), GetParam().findings);
}

// In the first case Beta has take 5 in one file and take 2 in the next. The gap 3..4 names #3
// before #2, because the neighbours go by take number and not by place in the log. In the second,
// Alpha's only good take is in the first file and clears the scene for both.
INSTANTIATE_TEST_SUITE_P(
    TakeChecks, ChecksAcrossFiles,
    ::testing::Values(FilesCase{"titlesInAnotherOrderInEachFile",
                                {{{1, "Alpha", 1, 1, true}, {2, "Beta", 1, 5, true}},
                                 {{3, "Beta", 1, 2, true}, {4, "Alpha", 1, 3, true}}},
                                {"Alpha/1 missing 2..2 #1 #4", "Beta/1 missing 3..4 #3 #2"}},
                      FilesCase{"aGoodTakeInEitherFileCounts",
                                {{{1, "Alpha", 1, 1, true}}, {{2, "Beta", 7, 1}, {3, "Alpha", 1, 2}}},
                                {"Beta/7 no good take #2"}},
                      // The second file's takes come later in the log, wherever they lie in memory.
                      FilesCase{"aRepeatAcrossFilesInLogOrder",
                                {{{5, "Alpha", 2, 1, true}}, {{1, "Alpha", 2, 1}}, {{9, "Alpha", 2, 1}}},
                                {"Alpha/2 repeated 1..1 #5 #1 #9"}}),
    [](const auto &test) { return test.param.name; });

// The checks of every production and day of many generated shoots, against
// the findings each shoot was made to hold.
TEST(GeneratedShoots, ChecksFindWhatEachShootHolds)
{
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const GeneratedShoot shoot(seed);
        const TakeLogSet log = logOf(shoot.files());
        const ShootDays days(log, QTimeZone::utc());
        // The days are picked by number below, so a wrong count would make each comparison
        // meaningless. The assertion stops the whole test, not just this seed.
        ASSERT_EQ(days.days().size(), static_cast<size_t>(GeneratedShoot::kDays));
        // The empty optional comes first and stands for all productions together.
        std::vector<std::optional<std::string>> titles{std::nullopt};
        titles.insert(titles.end(), shoot.titles().begin(), shoot.titles().end());
        for (const std::optional<std::string> &title : titles) {
            const TakeList ofProduction = log.apply(TakeFilter{title, false, {}});
            // Day 0 means the whole shoot and real days count from 1, so the loop runs kDays + 1
            // times and includes kDays.
            for (int day = 0; day <= GeneratedShoot::kDays; ++day) {
                SCOPED_TRACE(::testing::Message() << "seed " << seed << ", production "
                                                  << (title ? '"' + *title + '"' : "all") << ", day " << day);
                const TakeList takes =
                    day == 0 ? ofProduction : days.keep(ofProduction, static_cast<uint32_t>(day));
                // The log is passed whole but the list is narrowed, so a number or a good take
                // from another day must not affect the result.
                EXPECT_EQ(describeAll(TakeChecks(log, takes)), shoot.findings(title, day));
            }
        }
    }
}

} // namespace
