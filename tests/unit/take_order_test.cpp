/*
 * Checks the orders in which takes are listed: grouped by scene, or sorted by one column in either
 * direction, with ties left in input order. Takes are loaded from JSON text, and the lists that
 * get sorted hold only pointers into the loaded export. Small hand-worked inputs fix the expected
 * ids, and a large generated list is then compared with std::stable_sort. The last test switches
 * the process to another time zone and sets it back to UTC before it ends.
 */
#include "take_order.h"
#include "tavero_export.h"
#include "text_case.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

using namespace moravel;

namespace {

TaveroExport load(const std::string &takes)
{
    return TaveroExport::fromJson(R"({"takes": [)" + takes + "]}");
}

// The list points into takeExport and owns nothing, so the export has to outlive it. That is why
// the tests keep the loaded export in a variable of its own.
TakeList all(const TaveroExport &takeExport)
{
    TakeList list;
    for (const Take &take : takeExport.takes())
        list.push_back(&take);
    return list;
}

// Inputs here number their takes upwards, so ties that keep the input order show up as rising ids.
std::vector<int64_t> ids(const TakeList &takes)
{
    std::vector<int64_t> result;
    for (const Take *take : takes)
        result.push_back(take->id);
    return result;
}

TEST(TakeOrder, GroupsScenesNumericallyWithTakesInOrderAndTiesInInputOrder)
{
    // Scenes arrive as 10, 2, 9, 2, 2, 10 and must come out as 2, 9, 10, where an order by text
    // would put 10 first. In scene 2 the take numbers are 3, 1, 3 for ids 2, 4, 5, which gives 4,
    // 2, 5.
    const auto loaded = load(R"({"id": 1, "scene": 10, "take": 2}, {"id": 2, "scene": 2, "take": 3},
        {"id": 3, "scene": 9, "take": 1}, {"id": 4, "scene": 2, "take": 1}, {"id": 5, "scene": 2, "take": 3},
        {"id": 6, "scene": 10, "take": 1})");
    const auto groups = groupByScene(all(loaded));
    // Stops the test here if the count is wrong, since the lines below index the groups.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].scene, 2);
    EXPECT_EQ(ids(groups[0].takes), (std::vector<int64_t>{4, 2, 5}));
    EXPECT_EQ(groups[1].scene, 9);
    EXPECT_EQ(groups[2].scene, 10);
    EXPECT_EQ(ids(groups[2].takes), (std::vector<int64_t>{6, 1}));
}

TEST(TakeOrder, HandlesNumbersBeyond32Bits)
{
    // The two outer scenes lie 10,000,000,000 apart, more than a 32-bit difference can hold. Takes
    // 3 and 4 tie on both scene and take number.
    const auto loaded = load(R"({"id": 1, "scene": 5000000000, "take": 1}, {"id": 2, "scene": -5000000000},
        {"id": 3, "scene": 1, "take": 9}, {"id": 4, "scene": 1, "take": 9})");
    EXPECT_EQ(ids(sortedBySceneAndTake(all(loaded))), (std::vector<int64_t>{2, 3, 4, 1}));
    TakeList list = all(loaded);
    // Descending is not the ascending list turned round: the tied takes 3 and 4 keep their order,
    // giving 1, 3, 4, 2 and not 1, 4, 3, 2.
    sortTakes(list, SortColumn::Scene, false);
    EXPECT_EQ(ids(list), (std::vector<int64_t>{1, 3, 4, 2}));
}

struct SortCase {
    const char *name;
    SortColumn column;
    bool ascending;
    std::vector<int64_t> expected;
};

class SortByColumn : public testing::TestWithParam<SortCase> {};

TEST_P(SortByColumn, OrdersAndKeepsTiesInInputOrder)
{
    // Times: ids 1 and 2 are the same instant, once in UTC and once at +01:00;
    // id 3 is local, which the test pins to UTC.
    static const auto loaded = load(R"(
        {"id": 1, "scene": 2, "take": 1, "is_good": true,  "notes": "b",  "created_at": "2024-03-05T10:00:00Z"},
        {"id": 2, "scene": 1, "take": 2, "is_good": false, "notes": "B",  "created_at": "2024-03-05T11:00:00+01:00"},
        {"id": 3, "scene": 1, "take": 1, "is_good": true,  "notes": "",   "created_at": "2024-03-05T09:00:00"},
        {"id": 4, "scene": 2, "take": 1, "is_good": false, "notes": "\uffff", "created_at": "2024-03-06T00:00:00Z"},
        {"id": 5, "scene": 1, "take": 2, "is_good": true,  "notes": "\ud83c\udfac", "created_at": "2024-03-04T00:00:00Z"})");
    // The loaded takes are static and shared by all the cases, so each case sorts a fresh list of
    // pointers.
    TakeList list = all(loaded);
    sortTakes(list, GetParam().column, GetParam().ascending);
    EXPECT_EQ(ids(list), GetParam().expected);
}

// Sorting by scene also sorts by take number, in the same direction: scene 1 gives 3, 2, 5 going
// up and 2, 5, 3 going down. A discarded take ranks below a good one. Notes compare by UTF-16
// units with case respected, so "B" precedes "b", and the emoji, whose first unit is D83C,
// precedes U+FFFF. For dates, takes 1 and 2 are both 10:00 UTC and stay in input order both ways.
INSTANTIATE_TEST_SUITE_P(Cases, SortByColumn,
                         testing::Values(SortCase{"sceneUp", SortColumn::Scene, true, {3, 2, 5, 1, 4}},
                                         SortCase{"sceneDown", SortColumn::Scene, false, {1, 4, 2, 5, 3}},
                                         SortCase{"takeUp", SortColumn::Take, true, {1, 3, 4, 2, 5}},
                                         SortCase{"takeDown", SortColumn::Take, false, {2, 5, 1, 3, 4}},
                                         SortCase{"statusUp", SortColumn::Status, true, {2, 4, 1, 3, 5}},
                                         SortCase{"statusDown", SortColumn::Status, false, {1, 3, 5, 2, 4}},
                                         SortCase{"notesUp", SortColumn::Notes, true, {3, 2, 1, 5, 4}},
                                         SortCase{"notesDown", SortColumn::Notes, false, {4, 5, 1, 2, 3}},
                                         SortCase{"dateUp", SortColumn::Date, true, {5, 3, 1, 2, 4}},
                                         SortCase{"dateDown", SortColumn::Date, false, {4, 1, 2, 3, 5}}),
                         [](const auto &test) { return test.param.name; });

// Large lists take other paths (radix passes, notes compared a chunk at a
// time): they must agree with a plain stable sort by the column's comparison.
TEST(TakeOrder, LargeListsAgreeWithAStableSortByTheComparison)
{
    // Notes sharing long beginnings, ending inside and at chunk borders,
    // holding NUL, accents, U+FFFF and emoji (whose UTF-16 order differs from
    // their UTF-8 byte order).
    const std::vector<std::string> pieces = {"",         "a",       "A",       "take",           "take one ",
                                             "\\u0000",  "\\u00e9", "\\uffff", "\\ud83c\\udfac", "1234567",
                                             "12345678", "z"};
    std::string json;
    // A fixed seed gives the same list on every run, so a failure can be repeated.
    uint32_t seed = 7;
    // A linear congruential generator that wraps at 32 bits. The low bits of such a generator
    // repeat after very few steps, so the lowest eight are dropped before callers take a
    // remainder.
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
    // With 3000 takes over 40 scenes, 6 take numbers and 2 states, ties are plentiful, which is
    // what puts stability to the test.
    for (int id = 0; id < 3000; ++id) {
        std::string notes;
        // Draws the number of pieces once, from 0 to 4, so some notes are empty and many share a
        // beginning.
        for (uint32_t n = next() % 5; n > 0; --n)
            notes += pieces[next() % pieces.size()];
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on `"..." + std::string`.
        json.append(id ? "," : "").append(R"({"id": )").append(std::to_string(id));
        // Ranges from -5 to 34, so that negative scenes are sorted among positive ones.
        json.append(R"(, "scene": )").append(std::to_string(int(next() % 40) - 5));
        json.append(R"(, "take": )").append(std::to_string(next() % 6));
        json.append(R"(, "is_good": )").append(next() % 2 ? "true" : "false");
        json.append(R"(, "notes": ")").append(notes);
        // UTC and local times (the tests' zone is UTC): the zone lookups run too.
        json.append(R"(", "created_at": "2024-03-0)").append(std::to_string(1 + next() % 3));
        // The hour runs from 10 to 19. About half the times end in "Z" and the others are local.
        json.append("T1").append(std::to_string(next() % 10)).append(":00:00").append(next() % 2 ? "Z" : "");
        json.append("\"}");
    }
    const auto loaded = load(json);
    // Serves as the instant for local and UTC times alike, which holds because the tests run with
    // UTC as the local zone.
    const auto instant = [](const Take *t) { return t->createdAt.fieldMicros(); };
    const std::pair<SortColumn, std::function<int(const Take *, const Take *)>> columns[] = {
        {SortColumn::Scene,
         [](const Take *a, const Take *b) {
             // Comparing pairs breaks a tie between scenes by take number, as the hand-worked
             // scene cases also expect.
             const auto x = std::pair(a->scene, a->takeNumber), y = std::pair(b->scene, b->takeNumber);
             return x < y ? -1 : y < x ? 1 : 0;
         }},
        {SortColumn::Take,
         [](const Take *a, const Take *b) {
             // Gives -1, 0 or 1 from two comparisons; subtracting the numbers could overflow.
             return int(a->takeNumber > b->takeNumber) - int(a->takeNumber < b->takeNumber);
         }},
        {SortColumn::Status, [](const Take *a, const Take *b) { return int(a->isGood) - int(b->isGood); }},
        {SortColumn::Notes,
         [](const Take *a, const Take *b) { return compareUtf16Order(a->notes, b->notes); }},
        {SortColumn::Date,
         [&instant](const Take *a, const Take *b) {
             return int(instant(a) > instant(b)) - int(instant(a) < instant(b));
         }},
    };
    for (const auto &[column, compare] : columns) {
        for (const bool ascending : {true, false}) {
            TakeList expected = all(loaded);
            // The descending reference tests for > 0 instead of reversing an ascending result,
            // because reversing would also turn round the takes that tie.
            std::stable_sort(expected.begin(), expected.end(), [&](const Take *a, const Take *b) {
                return ascending ? compare(a, b) < 0 : compare(a, b) > 0;
            });
            TakeList actual = all(loaded);
            sortTakes(actual, column, ascending);
            EXPECT_EQ(ids(actual), ids(expected))
                << "column " << int(column) << (ascending ? " up" : " down");
        }
    }
}

TEST(TakeOrder, LocalAndUtcTimesOrderAsInstantsAcrossSummerTime)
{
    // Rome moves from +01:00 to +02:00 at 02:00 on 30 March 2025.
    qputenv("TZ", "Europe/Rome");
    // The C library caches the zone, so it has to be told to read TZ again, before any of these
    // times is loaded or sorted.
    tzset();
    const auto loaded = load(R"(
        {"id": 1, "created_at": "2025-03-30T01:30:00"}, {"id": 2, "created_at": "2025-03-30T00:45:00Z"},
        {"id": 3, "created_at": "2025-03-30T03:30:00"}, {"id": 4, "created_at": "2025-03-30T01:15:00Z"},
        {"id": 5, "created_at": "2025-07-01T12:00:00"}, {"id": 6, "created_at": "2025-07-01T10:30:00Z"},
        {"id": 7, "created_at": "2025-01-15T09:00:00"}, {"id": 8, "created_at": "2025-01-15T08:30:00Z"},
        {"id": 9, "created_at": "2025-03-30T02:00:00Z"})");
    TakeList list = all(loaded);
    sortTakes(list, SortColumn::Date, true);
    // The zone belongs to the whole process. It goes back to UTC before the check, so that later
    // tests find the zone they count on.
    qputenv("TZ", "UTC");
    tzset();
    // In UTC, take 1 is 00:30, before the change, and take 3 is 01:30, after it. They fall around
    // takes 2 (00:45) and 4 (01:15), giving 1, 2, 4, 3. In July local noon is 10:00 UTC, so take 5
    // precedes take 6; in January 09:00 is 08:00 UTC, so take 7 precedes take 8.
    EXPECT_EQ(ids(list), (std::vector<int64_t>{7, 8, 1, 2, 4, 3, 9, 5, 6}));
}

} // namespace
