#include "take_checks.h"
#include "tavero_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace moravel;

namespace {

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

TaveroExport load(const std::vector<Logged> &takes)
{
    std::string json = R"({"takes": [)";
    for (const Logged &take : takes) {
        if (&take != &takes.front())
            json += ',';
        json += R"({"id": )" + std::to_string(take.id) + R"(, "title": ")" + take.title + R"(", "scene": )" +
                std::to_string(take.scene) + R"(, "take": )" + std::to_string(take.take) +
                R"(, "is_good": )" + (take.good ? "true" : "false") + "}";
    }
    return TaveroExport::fromJson(json + "]}");
}

// "Title/scene kind first..last #ids of the takes concerned".
std::string describe(const TakeCheck &check)
{
    static const char *const kinds[] = {"repeated", "missing", "no good take"};
    std::string text = std::string(check.title) + '/' + std::to_string(check.scene) + ' ' +
                       kinds[static_cast<int>(check.kind)];
    if (check.kind != TakeCheck::Kind::NoGoodTake)
        text += ' ' + std::to_string(check.firstTake) + ".." + std::to_string(check.lastTake);
    for (const Take *take : check.takes)
        text += " #" + std::to_string(take->id);
    return text;
}

class Checks : public ::testing::TestWithParam<Case> {};

TEST_P(Checks, FindsEachProblemWithItsTakesInOrder)
{
    const TaveroExport loaded = load(GetParam().takes);
    TakeList takes;
    for (const Take &take : loaded.takes())
        takes.push_back(&take);
    // Moved like the app will hold them: the takes of the findings must survive it.
    TakeChecks moved(std::move(takes));
    const TakeChecks checks = std::move(moved);
    std::vector<std::string> found;
    for (const TakeCheck &check : checks.findings())
        found.push_back(describe(check));
    EXPECT_EQ(found, GetParam().findings);
}

constexpr int64_t kMin = INT64_MIN;
constexpr int64_t kMax = INT64_MAX;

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

} // namespace
