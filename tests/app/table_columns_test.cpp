#include "table_columns.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace moravel;

namespace {

struct Case {
    const char *name;
    qreal available;
    QList<qreal> flexes;
    QList<qreal> minimums;
    QList<qreal> expected;
};

// Six columns as the take table lays them out: scene, take, status, notes,
// date, production.
const QList<qreal> kFlexes{1, 1, 2, 4, 2, 2};
const QList<qreal> kMinimums{70, 60, 110, 130, 110, 100};

class TableColumnsTest : public testing::TestWithParam<Case> {};

TEST_P(TableColumnsTest, ColumnsShareTheRoomByFlexAboveTheirMinimums)
{
    const Case &c = GetParam();
    const QList<qreal> widths = TableColumns::fit(c.available, c.flexes, c.minimums);
    ASSERT_EQ(widths.size(), c.expected.size());
    for (qsizetype i = 0; i < widths.size(); ++i)
        EXPECT_NEAR(widths[i], c.expected[i], 1e-9) << "column " << i;
    // Whatever fits fills the room exactly; what does not keeps its minimums.
    const qreal total = std::accumulate(widths.cbegin(), widths.cend(), qreal(0));
    const qreal minimum = TableColumns::minimumWidth(c.flexes, c.minimums);
    EXPECT_NEAR(total, std::max(c.available, minimum), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, TableColumnsTest,
    testing::Values(
        // Wide: the flexes alone, 100 a share.
        Case{"wide", 1200, kFlexes, kMinimums, {100, 100, 200, 400, 200, 200}},
        // The scene column stops at its minimum, and with it the take
        // column, whose share falls below its own once the scene's is held.
        Case{"smallColumnsHeld", 720, kFlexes, kMinimums, {70, 60, 118, 236, 118, 118}},
        // Only the notes give way now, down to their minimum: every other
        // column is at its own.
        Case{"notesGiveWayLast", 620, kFlexes, kMinimums, {70, 60, 110, 170, 110, 100}},
        Case{"allAtTheirMinimums", 580, kFlexes, kMinimums, {70, 60, 110, 130, 110, 100}},
        // Too narrow: the minimums are kept, wider than the room.
        Case{"tooNarrow", 300, kFlexes, kMinimums, {70, 60, 110, 130, 110, 100}},
        Case{"noRoom", -10, kFlexes, kMinimums, {70, 60, 110, 130, 110, 100}},
        // A column of flex 0 is not shown: no width, no minimum.
        Case{"hiddenColumn", 1000, {1, 1, 2, 4, 2, 0}, kMinimums, {100, 100, 200, 400, 200, 0}},
        Case{"hiddenColumnTooNarrow", 100, {1, 1, 2, 4, 2, 0}, kMinimums, {70, 60, 110, 130, 110, 0}},
        Case{"unequalLists", 400, {1, 3, 9}, {0, 0}, {100, 300}}),
    [](const testing::TestParamInfo<Case> &param) { return std::string(param.param.name); });

} // namespace
