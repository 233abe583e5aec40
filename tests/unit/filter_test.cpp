/*
 * Applies TakeFilter to small exports parsed from JSON and compares the ids that come back, in
 * order. Most cases are rows of one parameterised test over a shared fixture; separate tests cover
 * Greek lower-casing, a missing export and the identity of the returned takes.
 */
#include "take_filter.h"
#include "tavero_export.h"

#include <gtest/gtest.h>

using moravel::TakeFilter;
using moravel::TaveroExport;

namespace {

// Parsed once and kept until the program ends, so pointers into it stay valid across tests. Take 3
// has the search word only in its title, and take 6 has an empty title.
const TaveroExport &fixture()
{
    static const TaveroExport loaded = TaveroExport::fromJson(R"({"takes": [
        {"id": 1, "title": "Film A", "is_good": true,  "notes": "retake the wide"},
        {"id": 2, "title": "Film B", "is_good": false, "notes": "RETAKE: plane"},
        {"id": 3, "title": "retake", "is_good": true,  "notes": "clean"},
        {"id": 4, "title": "Film A", "is_good": false, "notes": "Èra buona"},
        {"id": 5, "title": "Film A", "is_good": true,  "notes": "nospace"},
        {"id": 6, "title": "",       "is_good": true,  "notes": "ab"},
        {"id": 7, "title": "Film A", "is_good": true,  "notes": "c RETAKE again"}
    ]})");
    return loaded;
}

// Keeps the order of the filter's result, so a comparison also checks that takes stay in file
// order.
std::vector<int64_t> ids(const TakeFilter &filter, const TaveroExport *takeExport = &fixture())
{
    std::vector<int64_t> result;
    for (const auto *take : filter.apply(takeExport))
        result.push_back(take->id);
    return result;
}

// The filter's fields are title, good takes only and search text. No title accepts any production,
// while an empty one matches only takes whose title is empty.
struct Case {
    const char *name;
    TakeFilter filter;
    std::vector<int64_t> expected;
};

class Filtering : public testing::TestWithParam<Case> {};

TEST_P(Filtering, KeepsFileOrder)
{
    EXPECT_EQ(ids(GetParam().filter), GetParam().expected);
}

// A blank is searched for like other text: notes 1, 2, 4 and 7 contain one. For "bc", note 6 ends
// in "ab" and note 7 starts with "c", so joined notes would match. The names become part of the
// test names and must be letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Filtering,
    testing::Values(
        Case{"neutral", {}, {1, 2, 3, 4, 5, 6, 7}},
        Case{"title", {std::string("Film A"), false, {}}, {1, 4, 5, 7}},
        Case{"titleIsCaseSensitive", {std::string("film a"), false, {}}, {}},
        Case{"emptyTitle", {std::string(""), false, {}}, {6}},
        Case{"goodOnly", {std::nullopt, true, {}}, {1, 3, 5, 6, 7}},
        Case{"goodOnlyAndTitle", {std::string("Film A"), true, {}}, {1, 5, 7}},
        // Any case matches; the production title is never searched.
        Case{"searchAnyCase", {std::nullopt, false, QStringLiteral("ReTaKe")}, {1, 2, 7}},
        Case{"searchIsUnicode", {std::nullopt, false, QStringLiteral("è")}, {4}},
        Case{"searchUpperAccent", {std::nullopt, false, QStringLiteral("ÈRA")}, {4}},
        Case{"searchBlank", {std::nullopt, false, QStringLiteral(" ")}, {1, 2, 4, 7}},
        // A hit across the end of one note and the start of the next is no hit.
        Case{"noMatchAcrossNotes", {std::nullopt, false, QStringLiteral("bc")}, {}},
        Case{"allThree", {std::string("Film A"), true, QStringLiteral("retake")}, {1, 7}},
        Case{"titleAndSearchWithoutHit", {std::string("Film B"), false, QStringLiteral("wide")}, {}},
        Case{"unknownTitle", {std::string("Nope"), false, {}}, {}}),
    [](const auto &test) { return test.param.name; });

// The notes and the query are lower-cased alike, final sigma included: a
// word typed in full finds that word in capitals, a word cut short finds the
// longer words it starts.
TEST(Filtering, GreekSearchFollowsTheFinalSigma)
{
    const TaveroExport greek = TaveroExport::fromJson(R"({"takes": [
        {"id": 1, "notes": "ΟΔΟΣ"},
        {"id": 2, "notes": "η οδος"},
        {"id": 3, "notes": "ΟΔΟΣΤΡΩΜΑ"},
        {"id": 4, "notes": "ΟΔΟΣ."}
    ]})");
    // "ΟΔΟΣ" becomes "οδος" with a final sigma and misses take 3, where the sigma stands inside
    // the word; "οδοσ" finds only that one.
    const std::pair<QString, std::vector<int64_t>> cases[] = {
        {QStringLiteral("οδος"), {1, 2, 4}}, {QStringLiteral("ΟΔΟΣ"), {1, 2, 4}},
        {QStringLiteral("Οδος"), {1, 2, 4}}, {QStringLiteral("οδοσ"), {3}},
        {QStringLiteral("οδοστ"), {3}},      {QStringLiteral("ΟΔΟ"), {1, 2, 3, 4}},
    };
    for (const auto &[query, expected] : cases)
        EXPECT_EQ(ids({std::nullopt, false, query}, &greek), expected) << query.toStdString();
}

TEST(Filtering, NoExportGivesNothing)
{
    EXPECT_TRUE(TakeFilter{}.apply(nullptr).empty());
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_TRUE((TakeFilter{std::nullopt, true, QStringLiteral("x")}.apply(nullptr).empty()));
}

TEST(Filtering, ReturnsTheExportsOwnTakes)
{
    const auto takes = TakeFilter{}.apply(&fixture());
    // Compares addresses: the result points into the export, which must outlive it.
    EXPECT_EQ(takes.front(), &fixture().takes().front());
}

} // namespace
