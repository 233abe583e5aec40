/*
 * Checks the rows TakeTableModel shows: their order after header clicks, the text of their cells,
 * the selection and how long the log behind them lives. JSON text goes through
 * TaveroExport::fromJson into a TakeLogSet, whose takes are handed to setTakes together with a
 * shared pointer to that log; results are read back through takeAt and data. The small fixture has
 * its expected orders spelled out, while the large lists are compared with what sortTakes makes of
 * the same takes.
 */
#include "display_text.h"
#include "take_table_model.h"
#include "tavero_export.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

using namespace moravel;

namespace {

// Ids 1..6; notes chosen for the code-unit order, dates out of file order.
std::shared_ptr<const TakeLogSet> fixture()
{
    // Parsed on the first call and then shared for the rest of the run, so lists taken from it
    // stay valid in the tests.
    static const auto loaded = std::make_shared<const TakeLogSet>(TaveroExport::fromJson(R"({"takes": [
        {"id": 1, "scene": 2, "take": 2, "is_good": true,  "notes": "alpha", "created_at": "2024-03-05T10:00:00Z"},
        {"id": 2, "scene": 10, "take": 1, "is_good": false, "notes": "Zeta", "created_at": "2024-03-01T10:00:00Z"},
        {"id": 3, "scene": 2, "take": 1, "is_good": false, "notes": "", "created_at": "2024-03-09T10:00:00Z"},
        {"id": 4, "scene": 1, "take": 3, "is_good": true,  "notes": "città è", "created_at": "2024-03-02T08:05:00Z"},
        {"id": 5, "scene": 10, "take": 2, "is_good": true, "notes": "alpha", "created_at": "2024-03-03T10:00:00Z"},
        {"id": 6, "scene": 3, "take": 1, "is_good": false, "notes": "b", "created_at": "2024-03-04T10:00:00Z"}
    ]})"));
    return loaded;
}

// Gives the caller a list of its own, in file order, so a test can erase from it without touching
// the shared log.
TakeList all()
{
    TakeList list;
    list = fixture()->takes();
    return list;
}

std::vector<int64_t> rows(const TakeTableModel &table)
{
    std::vector<int64_t> result;
    for (int row = 0; row < table.rowCount(); ++row)
        result.push_back(table.takeAt(row)->id);
    return result;
}

struct SortCase {
    const char *name;
    std::vector<int> clicks;
    int column;
    bool ascending;
    std::vector<int64_t> expected;
};

class HeaderClicks : public testing::TestWithParam<SortCase> {};

TEST_P(HeaderClicks, SortTheRows)
{
    TakeTableModel table;
    // In Fatal mode the tester aborts the run as soon as the model breaks the item model rules,
    // for instance by changing rows without announcing it.
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::Fatal);
    table.setTakes(fixture(), all());
    for (int column : GetParam().clicks)
        table.sortBy(column);
    EXPECT_EQ(table.sortColumn(), GetParam().column);
    EXPECT_EQ(table.sortAscending(), GetParam().ascending);
    EXPECT_EQ(rows(table), GetParam().expected);
}

// By default rows go by scene as a number, then take: 4 (scene 1), 3 and 1 (scene 2), 6 (scene 3),
// 2 and 5 (scene 10). Two clicks on the date give 3, 1, 6, 5, 4, 2, so a click on status then
// lists the good takes as 1, 5, 4, where the default order would have left them as 4, 1, 5. By
// code unit the capital Z of Zeta sorts before alpha.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderClicks,
    testing::Values(SortCase{"sceneThenTakeByDefault", {}, 0, true, {4, 3, 1, 6, 2, 5}},
                    SortCase{"sameColumnFlips", {0}, 0, false, {5, 2, 6, 1, 3, 4}},
                    SortCase{"twiceRestores", {0, 0}, 0, true, {4, 3, 1, 6, 2, 5}},
                    // Ties keep the order the rows had on screen before the click.
                    SortCase{"discardedFirst", {2}, 2, true, {3, 6, 2, 4, 1, 5}},
                    SortCase{"takeNumberOnly", {1}, 1, true, {3, 6, 2, 1, 5, 4}},
                    SortCase{"notesByCodeUnit", {3}, 3, true, {3, 2, 1, 5, 6, 4}},
                    SortCase{"dateNewestLast", {4}, 4, true, {2, 4, 5, 6, 1, 3}},
                    SortCase{"anotherColumnStartsAscending", {4, 4, 2}, 2, true, {3, 6, 2, 1, 5, 4}},
                    SortCase{"outOfRangeIgnored", {6, -1}, 0, true, {4, 3, 1, 6, 2, 5}}),
    [](const auto &test) { return test.param.name; });

// The production column sorts by title in code-unit order, each
// production's takes in the default order whichever way the titles go; a
// take shows its own production's title, on one line.
TEST(TakeTable, TheProductionColumnSortsByTitleThenSceneAndTake)
{
    const auto log = std::make_shared<const TakeLogSet>(TaveroExport::fromJson(R"({"takes": [
        {"id": 1, "title": "beta", "scene": 2, "take": 1}, {"id": 2, "title": "Alpha", "scene": 3, "take": 2},
        {"id": 3, "title": "beta", "scene": 1, "take": 4}, {"id": 4, "title": "Alpha", "scene": 3, "take": 1},
        {"id": 5, "title": "", "scene": 9, "take": 1}, {"id": 6, "title": "Two\nlines", "scene": 1, "take": 1}]})"));
    // One click on a new column sorts up, a second flips it. Going down, beta comes first but its
    // takes stay 3 (scene 1) then 1 (scene 2), so the result is not the ascending list reversed.
    const struct {
        const char *name;
        int clicks;
        std::vector<int64_t> expected;
    } cases[] = {
        {"ascending", 1, {5, 4, 2, 6, 3, 1}},
        {"descending", 2, {3, 1, 6, 4, 2, 5}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TakeTableModel table;
        QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::Fatal);
        table.setTakes(log, log->takes());
        for (int click = 0; click < c.clicks; ++click)
            table.sortBy(static_cast<int>(SortColumn::Production));
        EXPECT_EQ(table.sortColumn(), static_cast<int>(SortColumn::Production));
        EXPECT_EQ(rows(table), c.expected);
    }
    TakeTableModel table;
    table.setTakes(log, log->takes());
    // Finds the row by id, since its place depends on the sort. The text for a missing row differs
    // from the titles, so the empty title of id 5 cannot be mistaken for a row that was not found.
    const auto productionOf = [&table](int64_t id) {
        for (int row = 0; row < table.rowCount(); ++row) {
            if (table.takeAt(row)->id == id)
                return table.data(table.index(row), TakeTableModel::ProductionRole).toString();
        }
        return QStringLiteral("no such row");
    };
    EXPECT_EQ(productionOf(2), QStringLiteral("Alpha"));
    EXPECT_EQ(productionOf(5), QString());
    EXPECT_EQ(productionOf(6), QStringLiteral("Two…"));
    EXPECT_EQ(table.roleNames().value(TakeTableModel::ProductionRole), QByteArray("production"));
}

TEST(TakeTable, ANewListKeepsTheSortAndResetSortBringsBackTheDefault)
{
    TakeTableModel table;
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy count(&table, &TakeTableModel::countChanged);
    QSignalSpy sort(&table, &TakeTableModel::sortChanged);
    table.setTakes(fixture(), all());
    table.sortBy(4);
    table.sortBy(4);
    TakeList someTakes = all();
    someTakes.erase(someTakes.begin() + 3); // id 4
    table.setTakes(fixture(), someTakes);
    EXPECT_EQ(rows(table), (std::vector<int64_t>{3, 1, 6, 5, 2}));
    // One change from none to six rows, one from six to five.
    EXPECT_EQ(count.size(), 2);

    table.resetSort();
    EXPECT_EQ(table.sortColumn(), 0);
    EXPECT_TRUE(table.sortAscending());
    EXPECT_EQ(rows(table), (std::vector<int64_t>{3, 1, 6, 2, 5}));
    // Two clicks and the reset; giving the table another list does not announce a sort change.
    EXPECT_EQ(sort.size(), 3);

    table.setTakes(fixture(), {});
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(table.takeAt(0), nullptr);
}

TEST(TakeTable, RowsShowTheirTakeAndSelectionFollowsTheId)
{
    TakeTableModel table;
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::Fatal);
    table.setTakes(fixture(), all());
    const QModelIndex first = table.index(0); // id 4
    EXPECT_EQ(table.data(first, TakeTableModel::TakeIdRole).toLongLong(), 4);
    EXPECT_EQ(table.data(first, TakeTableModel::SceneRole).toLongLong(), 1);
    EXPECT_EQ(table.data(first, TakeTableModel::TakeNumberRole).toLongLong(), 3);
    EXPECT_TRUE(table.data(first, TakeTableModel::IsGoodRole).toBool());
    EXPECT_EQ(table.data(first, TakeTableModel::NotesRole).toString(), QStringLiteral("città è"));
    EXPECT_EQ(table.data(first, TakeTableModel::DateRole).toString(), QStringLiteral("02/03/2024 08:05"));
    EXPECT_EQ(table.roleNames().value(TakeTableModel::SelectedRole), QByteArray("selected"));

    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
    const auto selected = [&table] {
        std::vector<int64_t> ids;
        for (int row = 0; row < table.rowCount(); ++row) {
            if (table.data(table.index(row), TakeTableModel::SelectedRole).toBool())
                ids.push_back(table.takeAt(row)->id);
        }
        return ids;
    };
    table.setSelectedId(6);
    EXPECT_EQ(selected(), std::vector<int64_t>{6});
    // No row lost the selection, so one signal covers the change.
    EXPECT_EQ(changed.size(), 1);
    table.setSelectedId(99); // not among the rows
    // An id without a row also clears the earlier selection; it does not leave 6 marked.
    EXPECT_TRUE(selected().empty());
    table.setSelectedId(std::nullopt);
    EXPECT_TRUE(selected().empty());
}

// The browse controller may drop an export as soon as it has handed it over: the
// rows stay readable until the table is given others.
TEST(TakeTable, KeepsTheExportOfItsRowsAliveUntilItHasOthers)
{
    auto first = std::make_shared<const TakeLogSet>(TaveroExport::fromJson(
        R"({"takes": [{"id": 1, "notes": "kept", "created_at": "2024-03-05T10:00:00Z"}]})"));
    TakeTableModel table;
    table.setTakes(first, {first->takes()[0]});
    // exchange empties first and hands back its pointer as a temporary, which dies at the end of
    // this statement. From here on the weak pointer can tell whether the table still holds the
    // log.
    const std::weak_ptr<const TakeLogSet> held = std::exchange(first, nullptr);
    EXPECT_FALSE(held.expired());
    EXPECT_EQ(table.data(table.index(0), TakeTableModel::NotesRole).toString(), QStringLiteral("kept"));
    EXPECT_EQ(table.data(table.index(0), TakeTableModel::DateRole).toString(),
              QStringLiteral("05/03/2024 10:00"));

    // The test holds no other reference, so the old log is freed once the table and any background
    // work let go of it.
    table.setTakes(fixture(), all());
    // The notes are ranked in the background, holding the log meanwhile.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(held.expired());
    EXPECT_EQ(rows(table), (std::vector<int64_t>{4, 3, 1, 6, 2, 5}));
}

// A cell lays out one line: a note of megabytes must not reach it whole.
TEST(TakeTable, ACellShowsTheStartOfALongNote)
{
    const std::string note(1 << 20, 'n');
    // The raw string is closed and reopened around the note, which goes in unescaped; that works
    // because it is a run of plain letters.
    const auto takeExport = std::make_shared<const TakeLogSet>(
        TaveroExport::fromJson(R"({"takes": [{"notes": ")" + note + R"("}]})"));
    TakeTableModel table;
    table.setTakes(takeExport, {takeExport->takes()[0]});
    const QString shown = table.data(table.index(0), TakeTableModel::NotesRole).toString();
    EXPECT_EQ(shown, QString(kCellTextLimit, u'n') + QChar(0x2026));
}

// The cell lays out one line; the tooltip shows every line of the note.
TEST(TakeTable, ACellShowsTheFirstLineOfANoteAndTheTooltipAllOfIt)
{
    // In a raw string \n stays a backslash and an n, which the JSON parser turns into the line
    // break.
    const auto takeExport = std::make_shared<const TakeLogSet>(
        TaveroExport::fromJson(R"({"takes": [{"notes": "Wide master\nUse for coverage"}]})"));
    TakeTableModel table;
    table.setTakes(takeExport, {takeExport->takes()[0]});
    EXPECT_EQ(table.data(table.index(0), TakeTableModel::NoteLineRole).toString(),
              QStringLiteral("Wide master…"));
    EXPECT_EQ(table.data(table.index(0), TakeTableModel::NotesRole).toString(),
              QStringLiteral("Wide master\nUse for coverage"));
    EXPECT_EQ(table.roleNames().value(TakeTableModel::NoteLineRole), QByteArray("noteLine"));
}

// Enough takes with enough ties that the order of ties shows: the table
// takes large lists out of the log's own order instead of sorting them, and
// must end with exactly the rows a sort of the list gives, for one file and
// for two that overlap.
TEST(TakeTable, LargeListsComeOutAsIfSorted)
{
    // The cycles differ in length, so values repeat in many combinations. Take 10 gets scene 3,
    // take 1, not good, an empty note, March 3 in UTC and the title Alpha.
    static const char *const notes[] = {"", "Zeta", "alpha", "b", "città"};
    static const char *const titles[] = {"beta", "Alpha", "Città"};
    const auto takesFrom = [](int first, int end) {
        QString json = QStringLiteral(R"({"takes": [)");
        for (int i = first; i < end; ++i) {
            // arg fills the lowest-numbered marker left, so the calls must follow the order of the
            // markers. Notes and titles must not contain a percent sign with a digit, which a
            // later call would fill instead.
            json += QStringLiteral(R"(%1{"id": %2, "scene": %3, "take": %4, "is_good": %5, "notes": "%6",)"
                                   R"( "created_at": "2024-03-0%7T10:00:00%8", "title": "%9"})")
                        .arg(i > first ? QStringLiteral(",") : QString())
                        .arg(i)
                        .arg(i % 7)
                        .arg(i % 3)
                        .arg(i % 2 ? QStringLiteral("true") : QStringLiteral("false"))
                        .arg(QString::fromUtf8(notes[i % 5]))
                        .arg(1 + i % 4)
                        .arg(i % 3 ? QStringLiteral("Z") : QString()) // local and UTC times side by side
                        .arg(QString::fromUtf8(titles[i % 3]));
        }
        return std::make_shared<const TaveroExport>(
            TaveroExport::fromJson((json + QStringLiteral("]}")).toStdString()));
    };
    // First one file with takes 0 to 239, then two files sharing 80 to 159. The two hold 320
    // entries between them, and the 80 repeated ones must appear once for the count below to be
    // 240.
    for (const auto &takeExport :
         {std::make_shared<const TakeLogSet>(std::vector{takesFrom(0, 240)}),
          std::make_shared<const TakeLogSet>(std::vector{takesFrom(0, 160), takesFrom(80, 240)})}) {
        SCOPED_TRACE(testing::Message() << takeExport->files().size() << " files");
        ASSERT_EQ(takeExport->takes().size(), 240u);
        const TakeList everything = takeExport->takes();
        // Steps of 2, 5 and 50 leave 120, 48 and 5 takes, so long and short lists are both tried.
        const auto everyOther = [&everything](size_t step) {
            TakeList some;
            for (size_t i = 0; i < everything.size(); i += step)
                some.push_back(everything[i]);
            return some;
        };
        const auto sorted = [](TakeList list, int column, bool ascending) {
            sortTakes(list, static_cast<SortColumn>(column), ascending);
            return list;
        };
        const auto shown = [](const TakeTableModel &table) {
            TakeList list;
            for (int row = 0; row < table.rowCount(); ++row)
                list.push_back(table.takeAt(row));
            return list;
        };

        TakeTableModel table;
        table.setTakes(takeExport, everything);
        for (int column = 0; column <= static_cast<int>(SortColumn::Production); ++column) {
            for (bool ascending : {true, false}) {
                // Brings back the full list, since the steps below leave the table with a short
                // one.
                table.setTakes(takeExport, everything);
                table.sortBy(column);
                // A click on the current column flips it, so the first click may land on the wrong
                // direction. Column 0 is ascending from the start: the first click turns it down
                // and a second is needed for up. For the other columns the first click sorts up,
                // and the next round's click turns them down.
                if (table.sortAscending() != ascending)
                    table.sortBy(column);
                SCOPED_TRACE(testing::Message() << "column " << column << (ascending ? " up" : " down"));
                // Takes are compared one by one in order, so two tied takes in swapped places fail
                // the test.
                EXPECT_EQ(shown(table), sorted(everything, column, ascending));
                for (size_t step : {2, 5, 50}) {
                    table.setTakes(takeExport, everyOther(step));
                    EXPECT_EQ(shown(table), sorted(everyOther(step), column, ascending)) << "every " << step;
                }
            }
        }
    }
}

} // namespace
