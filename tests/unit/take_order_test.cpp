#include "take_order.h"
#include "tavero_export.h"

#include <gtest/gtest.h>

using namespace moravel;

namespace {

TaveroExport load(const std::string &takes)
{
    return TaveroExport::fromJson(R"({"takes": [)" + takes + "]}");
}

TakeList all(const TaveroExport &takeExport)
{
    TakeList list;
    for (const Take &take : takeExport.takes())
        list.push_back(&take);
    return list;
}

std::vector<int64_t> ids(const TakeList &takes)
{
    std::vector<int64_t> result;
    for (const Take *take : takes)
        result.push_back(take->id);
    return result;
}

TEST(TakeOrder, GroupsScenesNumericallyWithTakesInOrderAndTiesInInputOrder)
{
    const auto loaded = load(R"({"id": 1, "scene": 10, "take": 2}, {"id": 2, "scene": 2, "take": 3},
        {"id": 3, "scene": 9, "take": 1}, {"id": 4, "scene": 2, "take": 1}, {"id": 5, "scene": 2, "take": 3},
        {"id": 6, "scene": 10, "take": 1})");
    const auto groups = groupByScene(all(loaded));
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].scene, 2);
    EXPECT_EQ(ids(groups[0].takes), (std::vector<int64_t>{4, 2, 5}));
    EXPECT_EQ(groups[1].scene, 9);
    EXPECT_EQ(groups[2].scene, 10);
    EXPECT_EQ(ids(groups[2].takes), (std::vector<int64_t>{6, 1}));
}

TEST(TakeOrder, HandlesNumbersBeyond32Bits)
{
    const auto loaded = load(R"({"id": 1, "scene": 5000000000, "take": 1}, {"id": 2, "scene": -5000000000},
        {"id": 3, "scene": 1, "take": 9}, {"id": 4, "scene": 1, "take": 9})");
    EXPECT_EQ(ids(sortedBySceneAndTake(all(loaded))), (std::vector<int64_t>{2, 3, 4, 1}));
    TakeList list = all(loaded);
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
    TakeList list = all(loaded);
    sortTakes(list, GetParam().column, GetParam().ascending);
    EXPECT_EQ(ids(list), GetParam().expected);
}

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

} // namespace
