/*
 * Drives the browse controller the way a window would: loads small exports, changes filters, sort,
 * view and selection, then reads back the lists and texts that result. The filters decide the
 * filtered takes, which feed the table or, while it is shown, the scene summary; the good and
 * total counts in the status come from the whole export. Many expected ids rest on the shared
 * export of two productions: in the default order it gives ids 3 and 2 (Alpha, scene 1), then 1
 * and 4 (beta, scenes 2 and 3), and a search for retake finds the last two.
 */
#include "display_text.h"
#include "fresh_settings.h"

#include <QSignalSpy>

#include <functional>
#include <limits>

using namespace moravel;
using moravel::testing::ids;
using moravel::testing::tableIds;

namespace {

// Adds to the shared fixture a check for the state in which no filter narrows the list, as
// resetFilters() must leave it.
class Browse : public moravel::testing::Controllers {
protected:
    void expectNeutralFilters()
    {
        // Null means all productions. An empty title would not do, as it selects the takes that
        // have none.
        EXPECT_TRUE(browse->filters()->selectedTitle().isNull());
        EXPECT_FALSE(browse->filters()->goodOnly());
        EXPECT_EQ(browse->filters()->searchText(), QString());
    }
};

// Keys typed together give the field their text at once and the list of
// their last text once: no list is worked out for a word already gone.
TEST_F(Browse, KeysTypedTogetherFilterOnceForTheirLastText)
{
    loadTwoProductions();
    // Attached after the load, so that only the signals caused by typing are counted.
    QSignalSpy filtered(browse, &BrowseController::filteredChanged);
    for (const char *typed : {"r", "re", "ret", "retake"})
        browse->filters()->typeSearchText(QString::fromLatin1(typed));
    // The event loop has not run since the first key: the field already has the last text, while
    // the list still holds all four takes.
    EXPECT_EQ(browse->filters()->searchText(), QStringLiteral("retake"));
    EXPECT_EQ(filtered.size(), 0);
    EXPECT_EQ(browse->filteredCount(), 4);

    ASSERT_TRUE(filtered.wait(1000));
    EXPECT_EQ(ids(browse->filteredTakes()), (std::vector<int64_t>{1, 4}));
    // wait() returns at the first signal. A second pass already queued for an earlier key would
    // run here and raise the count to two.
    QCoreApplication::processEvents();
    EXPECT_EQ(filtered.size(), 1);
}

TEST_F(Browse, FiltersNarrowTheListWhileTheStatusCountsTheWholeExport)
{
    EXPECT_TRUE(browse->statusText().isEmpty());
    loadTwoProductions();
    EXPECT_EQ(browse->filters()->titles(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta")}));
    EXPECT_EQ(browse->productionName(), QStringLiteral("Alpha / beta"));
    EXPECT_EQ(browse->statusText(), QStringLiteral("2/4 good  |  4 shown"));
    QSignalSpy filtered(browse, &BrowseController::filteredChanged);

    // setSearchText() filters at once, unlike typeSearchText(), so the list can be read on the
    // next line.
    browse->filters()->setSearchText(QStringLiteral("ReTaKe")); // any case, notes only
    EXPECT_EQ(ids(browse->filteredTakes()), (std::vector<int64_t>{1, 4}));
    browse->filters()->setSelectedTitle(QStringLiteral("beta"));
    EXPECT_EQ(browse->productionName(), QStringLiteral("beta"));
    browse->filters()->setGoodOnly(true);
    EXPECT_EQ(ids(browse->filteredTakes()), std::vector<int64_t>{1});
    EXPECT_EQ(browse->statusText(), QStringLiteral("2/4 good  |  1 shown"));
    // One signal for each of the three changes: search, title and good only.
    EXPECT_EQ(filtered.size(), 3);
    EXPECT_EQ(browse->takeTable()->rowCount(), 1);

    browse->filters()->setSearchText(QStringLiteral("nowhere"));
    // An empty result is still a loaded export: the status keeps its 2/4 and only the shown count
    // falls to 0.
    EXPECT_EQ(browse->filteredCount(), 0);
    EXPECT_EQ(browse->statusText(), QStringLiteral("2/4 good  |  0 shown"));
}

TEST_F(Browse, ProductionNameJoinsEveryTitleEvenAnEmptyOne)
{
    // A missing title is read as an empty one and takes part in the join. The first case joins an
    // empty title and X; the second has the empty title alone, so there is no separator.
    const struct {
        QByteArray takes;
        QString expected;
    } cases[] = {
        {R"({"title": "X"}, {"notes": "no title"})", QStringLiteral(" / X")},
        {R"({"notes": "a"}, {"notes": "b"})", QString()},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(load(write(QStringLiteral("t.json"), R"({"takes": [)" + c.takes + "]}")));
        EXPECT_EQ(browse->productionName(), c.expected);
    }
    browse->filters()->setSelectedTitle(QString()); // the empty title is a production of its own
    EXPECT_FALSE(browse->filters()->selectedTitle().isNull());
    // The last export loaded above has two takes, both without a title, so both pass.
    EXPECT_EQ(browse->filteredCount(), 2);
}

TEST_F(Browse, EscapeClearsFiltersAndSelectionButKeepsTheView)
{
    loadTwoProductions();
    setAllFilters();
    browse->chooseTakeAt(0);
    // Makes sure that some take passes all the filters, so that the reset has a selection to
    // clear.
    ASSERT_TRUE(browse->hasSelection());
    browse->resetFilters();
    expectNeutralFilters();
    EXPECT_FALSE(browse->hasSelection());
    EXPECT_EQ(browse->filteredCount(), 4);

    // A second reset, now from the summary: it clears the filter but must not lead back to the
    // table.
    browse->toggleView();
    browse->filters()->setGoodOnly(true);
    browse->resetFilters();
    EXPECT_FALSE(browse->filters()->goodOnly());
    EXPECT_TRUE(browse->showSummary());
}

TEST_F(Browse, ATakeThatNoLongerPassesStaysSelected)
{
    loadTwoProductions();
    browse->chooseTakeAt(0);
    // No row is left, so the selection cannot depend on the table still holding its take.
    browse->filters()->setSearchText(QStringLiteral("nowhere"));
    EXPECT_TRUE(browse->hasSelection());
}

TEST_F(Browse, ARowClickTogglesTheSelectionByIdAndTheSummaryClosesIt)
{
    // Two takes share id 7, so a row and an id are different things here: rows 0 and 1 are takes 1
    // and 2 with id 7, row 2 is id 8.
    const QString path = write(QStringLiteral("dup.json"), R"({"takes": [
        {"id": 7, "scene": 1, "take": 1}, {"id": 7, "scene": 1, "take": 2}, {"id": 8, "scene": 2}]})");
    ASSERT_TRUE(load(path));
    TakeTableModel &table = *browse->takeTable();
    // Asks the model through its role, as a view does, so the test sees the rows that would be
    // highlighted.
    const auto selectedRows = [&table] {
        std::vector<int> rows;
        for (int row = 0; row < table.rowCount(); ++row) {
            if (table.data(table.index(row), TakeTableModel::SelectedRole).toBool())
                rows.push_back(row);
        }
        return rows;
    };

    browse->chooseTakeAt(0);
    ASSERT_NE(browse->selectedTake(), nullptr);
    EXPECT_EQ(browse->selectedTake()->takeNumber, 1);
    EXPECT_EQ(selectedRows(), (std::vector<int>{0, 1})); // both takes with id 7
    browse->chooseTakeAt(2);
    EXPECT_EQ(browse->selectedTake()->id, 8);
    // The selected id is 8, so row 1 becomes the selection. Row 0 has the same id 7, and so the
    // next click counts as a click on the selected take.
    browse->chooseTakeAt(1);
    browse->chooseTakeAt(0); // another take with the selected id closes the panel
    EXPECT_FALSE(browse->hasSelection());
    EXPECT_TRUE(selectedRows().empty());

    browse->chooseTakeAt(2);
    browse->closeDetail();
    EXPECT_FALSE(browse->hasSelection());

    browse->chooseTakeAt(2);
    browse->toggleView();
    EXPECT_TRUE(browse->showSummary());
    EXPECT_FALSE(browse->hasSelection());
    browse->toggleView();
    EXPECT_FALSE(browse->showSummary());
}

TEST_F(Browse, KeysInTheTableMoveTheSelectionFromTheSelectedRowAndStopAtTheEnds)
{
    loadTwoProductions();
    // Read before any key is pressed: the ids expected below also show that moving the selection
    // leaves the order of the rows alone.
    const std::vector<int64_t> rows = tableIds(*browse->takeTable());
    ASSERT_EQ(rows.size(), 4U);
    // Differs from -1, which stands in fromRow for no place in the table, so that the two are not
    // confused in the cases.
    constexpr int kNoSelection = -2; // no take selected before the key
    // Home and End are steps far longer than the table. From row 2 a step of -kBig must end at row
    // 0, and from -1 a step of kBig at row 3.
    constexpr int kBig = std::numeric_limits<int>::max();
    struct Case {
        int selectedRow, fromRow, step, expected;
    };
    const Case cases[] = {
        {kNoSelection, -1, 1, 0},    // Down with nothing selected: the first row
        {kNoSelection, -1, -1, 0},   // Up before the first row stays on it
        {kNoSelection, 2, 1, 3},     // from the keyboard's place after the panel was closed
        {kNoSelection, -1, kBig, 3}, // End
        {1, -1, 1, 2},               // the selected row counts, not the place given
        {1, 3, -1, 0},
        {2, 2, -kBig, 0}, // Home
        {3, 3, 1, 3},     // Down on the last row stays there
        {0, 0, 2, 2},     // a page
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "selected " << c.selectedRow << " from " << c.fromRow << " step " << c.step);
        // Clears what the previous case selected. Without it, choosing a row that is already
        // selected would close the panel instead.
        browse->closeDetail();
        if (c.selectedRow != kNoSelection)
            browse->chooseTakeAt(c.selectedRow);
        EXPECT_EQ(browse->stepSelection(c.fromRow, c.step), c.expected);
        ASSERT_NE(browse->selectedTake(), nullptr);
        EXPECT_EQ(browse->selectedTake()->id, rows[static_cast<size_t>(c.expected)]);
    }
}

TEST_F(Browse, KeysMoveTheSelectionOnlyWhileTheTableShowsRows)
{
    loadTwoProductions();
    // Row 0 is id 3, whose notes lack the word searched for next.
    browse->chooseTakeAt(0);
    browse->filters()->setSearchText(QStringLiteral("retake")); // the selected take no longer passes
    EXPECT_EQ(tableIds(*browse->takeTable()), (std::vector<int64_t>{1, 4}));
    EXPECT_EQ(browse->stepSelection(-1, 1), 0); // from the keyboard's place
    EXPECT_EQ(browse->selectedTake()->id, 1);

    browse->filters()->setSearchText(QStringLiteral("nowhere"));
    // With no row to go to the answer is -1, and the take selected before stays selected.
    EXPECT_EQ(browse->stepSelection(0, 1), -1);
    EXPECT_EQ(browse->selectedTake()->id, 1);

    // Brings the rows back first, so that the -1 below is due to the summary and not to an empty
    // list.
    browse->filters()->setSearchText({});
    browse->toggleView(); // the summary has no rows to step through
    EXPECT_EQ(browse->stepSelection(0, 1), -1);
    EXPECT_FALSE(browse->hasSelection());
}

TEST_F(Browse, TheDetailsAreThoseOfTheSelectedTakeWithSecondsAsHeld)
{
    // One take has an offset in its time and one has none: 14:07:09+02:00 is shown as 12:07:09,
    // while the plain 14:07:09 stays as written. The notes of id 4 are a single space, which must
    // not be trimmed away.
    const QString path = write(QStringLiteral("one.json"), R"({"takes": [
        {"id": 4, "title": "Film", "scene": 12, "take": 3, "is_good": true, "notes": " ",
         "created_at": "2025-03-05T14:07:09+02:00"}, {"id": 5, "created_at": "2025-03-05T14:07:09"}]})");
    ASSERT_TRUE(load(path));
    EXPECT_TRUE(browse->selectedDetails().isEmpty());
    QSignalSpy changed(browse, &BrowseController::selectionChanged);
    browse->chooseTakeAt(1); // rows by scene: id 5 (scene 0), then id 4
    // The whole map is compared, so a key added to the details or missing from them fails the test
    // too.
    const QVariantMap expected = {
        {QStringLiteral("scene"), QStringLiteral("12")},
        {QStringLiteral("take"), QStringLiteral("3")},
        {QStringLiteral("isGood"), true},
        {QStringLiteral("title"), QStringLiteral("Film")},
        {QStringLiteral("date"), QStringLiteral("05/03/2025 12:07:09")}, // UTC, as held
        {QStringLiteral("notes"), QStringLiteral(" ")},
        {QStringLiteral("notesCut"), false},
        {QStringLiteral("file"), QStringLiteral("one.json")}};
    EXPECT_EQ(browse->selectedDetails(), expected);
    EXPECT_EQ(changed.size(), 1);
    // Id 5 has no title in the export; its details give an empty string.
    browse->chooseTakeAt(0);
    EXPECT_EQ(browse->selectedDetails().value(QStringLiteral("date")), QStringLiteral("05/03/2025 14:07:09"));
    EXPECT_EQ(browse->selectedDetails().value(QStringLiteral("title")), QString());
}

// The panel wraps its whole text: megabytes of it froze the window.
TEST_F(Browse, TheDetailsHoldTheStartOfALongNoteAndSayItIsCut)
{
    // 4 << 20 is 4,194,304 characters, used for the title and the notes alike.
    const QByteArray note(4 << 20, 'n');
    ASSERT_TRUE(load(write(QStringLiteral("long.json"),
                           R"({"takes": [{"title": ")" + note + R"(", "notes": ")" + note + R"("}]})")));
    browse->chooseTakeAt(0);
    const QVariantMap details = browse->selectedDetails();
    // The ellipsis comes on top of the limit: kPanelTextLimit characters of the text, then U+2026.
    const QString start = QString(kPanelTextLimit, u'n') + QChar(0x2026);
    EXPECT_EQ(details.value(QStringLiteral("notes")).toString(), start);
    EXPECT_EQ(details.value(QStringLiteral("title")).toString(), start);
    EXPECT_TRUE(details.value(QStringLiteral("notesCut")).toBool());
}

TEST_F(Browse, TheSceneSummaryFollowsTheFiltersOnlyWhileItIsShown)
{
    loadTwoProductions();
    SceneSummaryModel &summary = *browse->sceneSummary();
    EXPECT_EQ(summary.rowCount(), 0); // the table is on screen
    browse->toggleView();
    EXPECT_EQ(summary.rowCount(), 3); // scenes 1, 2, 3
    browse->filters()->setGoodOnly(true);
    // Scenes 1 and 2 have one good take each, and scene 3 has none, so its card goes. The
    // percentage is that of the filtered takes: scene 1 has one good take of two, but only the
    // good one is left to count, which makes 100.
    ASSERT_EQ(summary.rowCount(), 2);
    EXPECT_EQ(summary.index(0).data(SceneSummaryModel::GoodPercentRole), QVariant(100));
    browse->toggleView();
    EXPECT_EQ(summary.rowCount(), 0);
}

TEST_F(Browse, TheUsersSortLastsWhileTheTableStaysOnScreen)
{
    const QString path = loadTwoProductions();
    TakeTableModel &table = *browse->takeTable();
    EXPECT_EQ(tableIds(table), (std::vector<int64_t>{3, 2, 1, 4}));
    // The first call moves the sort to the date column, ascending; the second flips its direction.
    table.sortBy(4);
    table.sortBy(4); // newest first

    // Finds the notes that contain a space. Id 3 drops out, but the table keeps its rows and so
    // stays on screen with its sort.
    browse->filters()->setSearchText(QStringLiteral(" "));
    EXPECT_EQ(table.sortColumn(), 4);
    EXPECT_FALSE(table.sortAscending());
    EXPECT_EQ(tableIds(table), (std::vector<int64_t>{1, 2, 4}));
    ASSERT_TRUE(load(path)); // another file while the table is shown
    // Id 3 is back: loading dropped the search, while the sort by date was kept.
    EXPECT_EQ(tableIds(table), (std::vector<int64_t>{3, 1, 2, 4}));

    // Whatever took the table's place, it comes back in the default order.
    const std::function<void()> hideAndShow[] = {
        [this] {
            browse->toggleView();
            browse->toggleView();
        },
        [this] {
            browse->filters()->setSearchText(QStringLiteral("nowhere"));
            browse->filters()->setSearchText(QString());
        },
        [this, &path] {
            browse->toggleView();
            // The load itself leaves the summary for the table, so no second toggle is needed.
            EXPECT_TRUE(load(path));
        },
    };
    for (const auto &step : hideAndShow) {
        // Leaves the default order before each step, so that the checks below cannot pass on a
        // sort that was never changed.
        table.sortBy(3);
        step();
        EXPECT_EQ(table.sortColumn(), 0);
        EXPECT_TRUE(table.sortAscending());
        EXPECT_EQ(tableIds(table), (std::vector<int64_t>{3, 2, 1, 4}));
    }
}

// Whatever hides the table, a file loaded meanwhile must not leave the
// table or the summary pointing into the export it replaced.
TEST_F(Browse, TheViewsHoldOnlyTakesOfTheLoadedExport)
{
    const QString empty = write(QStringLiteral("empty.json"), R"({"takes": []})");
    const QString other = write(QStringLiteral("other.json"), R"({"takes": [{"id": 9, "scene": 4}]})");
    // Compares addresses and reads nothing through a row's pointer, as a row left over from a
    // replaced export may point at memory already freed. A table without rows passes.
    const auto ownsEveryRow = [this] {
        const TakeList &takes = browse->log()->takes();
        const auto owned = [&takes](const Take *take) {
            return std::find(takes.begin(), takes.end(), take) != takes.end();
        };
        for (int row = 0; row < browse->takeTable()->rowCount(); ++row) {
            if (!owned(browse->takeTable()->takeAt(row)))
                return false;
        }
        return true;
    };
    const struct {
        const char *name;
        std::function<void()> hideTheTable;
    } hides[] = {
        {"scene summary", [this] { browse->toggleView(); }},
        {"no take passes", [this] { browse->filters()->setSearchText(QStringLiteral("nowhere")); }},
    };
    for (const auto &hide : hides) {
        for (const QString &next : {empty, other}) {
            SCOPED_TRACE(::testing::Message() << hide.name << ", then " << next.toStdString());
            // Each of the four passes starts from an export with rows, so that there is something
            // that could be left behind.
            loadTwoProductions();
            hide.hideTheTable();
            ASSERT_TRUE(load(next));
            EXPECT_TRUE(ownsEveryRow());
            // A load shows the table again whether the summary or a search had hidden it; the
            // export without takes has nothing to put there.
            EXPECT_EQ(browse->view(),
                      next == empty ? BrowseController::NoTakesView : BrowseController::TableView);
            // The summary is off screen after both loads and must have let go of its cards.
            EXPECT_EQ(browse->sceneSummary()->rowCount(), 0);
        }
    }
}

// The one rule of the view region, whatever led to the state.
TEST_F(Browse, TheViewRegionShowsTheFirstViewWhoseRuleHolds)
{
    QSignalSpy changed(browse, &BrowseController::viewChanged);
    EXPECT_EQ(browse->view(), BrowseController::NoTakesView); // nothing loaded
    loadTwoProductions();
    EXPECT_EQ(browse->view(), BrowseController::TableView);
    browse->toggleView();
    EXPECT_EQ(browse->view(), BrowseController::SummaryView);
    browse->filters()->setSearchText(QStringLiteral("nowhere"));
    EXPECT_EQ(browse->view(), BrowseController::NoTakesView); // an empty list wins over the summary
    // The empty list only covered the summary: once a take passes again, it returns without
    // another toggle.
    browse->filters()->setSearchText(QStringLiteral("boom"));
    EXPECT_EQ(browse->view(), BrowseController::SummaryView);
    browse->filters()->setSearchText(QStringLiteral("retake")); // another list, the same view
    // The changes are to the table, to the summary, to the empty view and back to the summary. The
    // last search changes the takes but not the view, so it adds none.
    EXPECT_EQ(changed.size(), 4);
}

// Productions are told apart while more than one is on screen: all
// productions chosen in a log of several.
TEST_F(Browse, ProductionsAreShownApartOnlyWhileSeveralAreOnScreen)
{
    EXPECT_FALSE(browse->showsProductions()); // nothing open
    loadTwoProductions();
    browse->toggleView();
    SceneSummaryModel &summary = *browse->sceneSummary();
    // The steps build on each other: the search is still set when beta is chosen, and the reset
    // clears both. Ids 1 and 4 make two cards in the second and the third step alike, so it is the
    // chosen title that ends showing productions apart, not what the search leaves.
    const struct {
        const char *name;
        std::function<void()> change;
        bool shows;
        int cards;
    } steps[] = {
        {"all productions", [] {}, true, 3},
        {"a search leaving one production's takes",
         [this] { browse->filters()->setSearchText(QStringLiteral("retake")); }, true, 2},
        {"one production chosen", [this] { browse->filters()->setSelectedTitle(QStringLiteral("beta")); },
         false, 2},
        {"all again", [this] { browse->resetFilters(); }, true, 3},
        {"a log of one production",
         [this] {
             // A failed ASSERT leaves only this lambda; the expectations in the loop still run.
             ASSERT_TRUE(load(write(QStringLiteral("one.json"),
                                    R"({"takes": [{"id": 1, "title": "Solo", "scene": 1, "take": 1}]})")));
             // The load went back to the table, and the summary has cards only while it is shown.
             browse->toggleView();
         },
         false, 1},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        QSignalSpy filtered(browse, &BrowseController::filteredChanged);
        step.change();
        EXPECT_EQ(browse->showsProductions(), step.shows);
        EXPECT_EQ(summary.byProduction(), step.shows);
        EXPECT_EQ(summary.rowCount(), step.cards);
    }
}

// A card chosen with the pointer or the keyboard shows its scene's first
// take in the table, selected.
TEST_F(Browse, AChosenSceneCardShowsItsFirstTakeInTheTable)
{
    loadTwoProductions();
    EXPECT_EQ(browse->showScene(0), -1); // the table is on screen: no cards
    browse->toggleView();
    QSignalSpy shown(browse, &BrowseController::takeShown);
    const int row = browse->showScene(0); // Alpha scene 1: takes 1 (id 3) and 2 (id 2)
    EXPECT_EQ(browse->view(), BrowseController::TableView);
    ASSERT_NE(browse->selectedTake(), nullptr);
    EXPECT_EQ(browse->selectedTake()->id, 3);
    // The answer is a row of the table, not the place of the card, and must lead to the take that
    // was selected.
    EXPECT_EQ(browse->takeTable()->takeAt(row), browse->selectedTake());
    EXPECT_EQ(shown.size(), 1);
    browse->toggleView();
    // The cards are 0 to 2, so 3 is one past the last.
    EXPECT_EQ(browse->showScene(3), -1);
}

// The counts are written as the UI language writes numbers, and the pill
// is measured on texts that stay the same while the selection moves.
TEST_F(Browse, TheStatusGroupsItsCountsAndItsWidthIgnoresTheSelection)
{
    // Builds an export of one scene with ids and take numbers from first upwards. Odd numbers are
    // good, and multiples of ten have the note keep.
    const auto manyTakes = [](int first, int count) {
        QByteArray json = R"({"takes": [)";
        for (int i = first; i < first + count; ++i)
            json += QByteArray(i > first ? "," : "") + R"({"id": )" + QByteArray::number(i) +
                    R"(, "scene": 1, "take": )" + QByteArray::number(i) + R"(, "is_good": )" +
                    (i % 2 ? "true" : "false") + R"(, "notes": ")" + (i % 10 ? "x" : "keep") + R"("})";
        return json + "]}";
    };
    ASSERT_TRUE(load(write(QStringLiteral("a.json"), manyTakes(0, 1200))));
    // The first file has 600 good takes and 120 notes with keep. Numbers 5000 to 5099 add 50 and
    // 10, which makes 650 of 1,300 good and 130 shown.
    document->addFiles({write(QStringLiteral("second file.json"), manyTakes(5000, 100))});
    // The second file is read while the event loop runs. Both conditions are needed, so that the
    // texts are read from a finished load.
    ASSERT_TRUE(QTest::qWaitFor([this] { return browse->fileCount() == 2 && !document->loading(); }, 10000));
    browse->filters()->setSearchText(QStringLiteral("keep"));
    EXPECT_EQ(browse->statusText(), QStringLiteral("650/1,300 good  |  130 shown"));
    // One text per file, each with all 1,300 takes as shown although the search leaves 130: they
    // depend neither on the filter nor on the selected take.
    const QStringList samples = {QStringLiteral("650/1,300 good  |  1,300 shown  |  a.json"),
                                 QStringLiteral("650/1,300 good  |  1,300 shown  |  second file.json")};
    EXPECT_EQ(browse->statusSamples(), samples);
    browse->chooseTakeAt(0);
    EXPECT_EQ(browse->statusText(), QStringLiteral("650/1,300 good  |  130 shown  |  a.json"));
    // The first and the last row come from different files, so the name in the status changes
    // while the samples must not.
    browse->chooseTakeAt(browse->takeTable()->rowCount() - 1);
    EXPECT_EQ(browse->statusText(), QStringLiteral("650/1,300 good  |  130 shown  |  second file.json"));
    EXPECT_EQ(browse->statusSamples(), samples);

    // Italian separates thousands with a dot. The search and the selected take outlast the change
    // of language, so only the wording and the separators differ.
    settings->setLocaleOverride(QStringLiteral("it"));
    EXPECT_EQ(browse->statusText(),
              QStringLiteral("650/1.300 buone  |  130 visualizzate  |  second file.json"));
    EXPECT_EQ(browse->statusSamples().front(),
              QStringLiteral("650/1.300 buone  |  1.300 visualizzate  |  a.json"));
}

} // namespace
