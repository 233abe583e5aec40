/*
 * Drives HomeScreen as its user interface would and checks what it exposes: loading, recent files,
 * filters, selection, details, table order, scene summary, view, language and welcome wizard. Most
 * tests write a small JSON file into a temporary folder, load it and wait for the load to end,
 * since results arrive only once the event loop has run. They then call setters and compare
 * properties, model rows and counts of signals. A spy is attached just before the step it
 * measures, so moving it changes the expected count. Settings that must survive are read back
 * through a new Preferences or a second HomeScreen.
 */
#include "app_root.h"
#include "display_text.h"
#include "fifo_writer.h"
#include "fresh_settings.h"
#include "home_screen.h"

#include <QDir>
#include <QSignalSpy>

#include <sys/stat.h>

#include <algorithm>
#include <functional>

using namespace moravel;
using moravel::testing::ids;
using moravel::testing::loadAndWait;
using moravel::testing::tableIds;
using moravel::testing::twoProductions;

namespace {

// A variant holding nullptr is null, unlike one holding an empty string. It is passed to
// setLocaleOverride() to remove the override.
const QVariant kNone = QVariant::fromValue(nullptr);

class Home : public moravel::testing::FreshSettings {
protected:
    // The first file loaded; tests that need other files write their own.
    QString loadTwoProductions()
    {
        const QString path = write(QStringLiteral("day1.json"), twoProductions());
        EXPECT_TRUE(loadAndWait(home, path));
        return path;
    }

    // On the four takes of twoProductions() these leave only id 1: "beta" keeps 1 and 4, good
    // takes keep 1, and its note holds "Retake". One row therefore remains for chooseTakeAt(0).
    void setAllFilters()
    {
        home.setSelectedTitle(QStringLiteral("beta"));
        home.setGoodOnly(true);
        home.setSearchText(QStringLiteral("retake"));
    }

    void expectNeutralFilters()
    {
        // Null stands for every production. An empty string would not do, as it selects the takes
        // without a title.
        EXPECT_TRUE(home.selectedTitle().isNull());
        EXPECT_FALSE(home.goodOnly());
        EXPECT_EQ(home.searchText(), QString());
    }

    // Must be declared before home, which is built from it: members are made in this order and
    // destroyed in reverse.
    Preferences preferences;
    HomeScreen home{preferences};
};

TEST_F(Home, StartsEmptyWithTheApplicationTitle)
{
    EXPECT_FALSE(home.hasExport());
    EXPECT_EQ(home.windowTitle(), QStringLiteral("Moravel — Desktop"));
    EXPECT_EQ(home.filteredCount(), 0);
    EXPECT_EQ(home.takeTable()->rowCount(), 0);
}

TEST_F(Home, ALoadRunsOffTheUiThreadThenResetsFiltersSelectionAndView)
{
    loadTwoProductions();
    setAllFilters();
    home.chooseTakeAt(0);
    home.toggleView();
    // Switching to the summary closed the selection made above, so a take is chosen again. The
    // second load then starts with filters, a selection and the summary all set, and has to reset
    // each of them.
    home.chooseTakeAt(0);

    // The second file lies in a subfolder to show that the window title holds the file's name
    // without its folder.
    QDir(folder()).mkdir(QStringLiteral("shoot"));
    const QString second = write(QStringLiteral("shoot/day2.json"), twoProductions());
    QSignalSpy loading(&home, &HomeScreen::loadingChanged);
    home.loadFile(second);
    EXPECT_TRUE(home.loading()); // the state changes only when the worker is done
    EXPECT_EQ(home.searchText(), QStringLiteral("retake"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !home.loading(); }, 10000));
    // One change when the load starts and one when it ends; the first load came before the spy.
    EXPECT_EQ(loading.size(), 2);

    expectNeutralFilters();
    EXPECT_FALSE(home.hasSelection());
    EXPECT_FALSE(home.showSummary());
    EXPECT_EQ(home.filteredCount(), 4);
    EXPECT_EQ(home.windowTitle(), QStringLiteral("Moravel — day2.json"));
}

TEST_F(Home, TheLoadProgressRunsFromZeroToOneOrStaysUnknownForAFifo)
{
    std::vector<qreal> seen;
    QObject::connect(&home, &HomeScreen::loadProgressChanged, &home,
                     [this, &seen] { seen.push_back(home.loadProgress()); });
    // The progress is already -1 here, so the first change seen is the 0 of a file of known size.
    // After that load it stands at 1, which makes the return to -1 the single change seen for the
    // FIFO.
    EXPECT_EQ(home.loadProgress(), -1);
    ASSERT_TRUE(loadAndWait(home, write(QStringLiteral("day1.json"), twoProductions())));
    // front() and back() need at least one element, so an empty list has to end the test here.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 0.0);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 1.0); // the load is whole when it ends

    const QString fifo = folder() + QStringLiteral("/takes.fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opening a FIFO for reading blocks until something opens it for writing, so the writer is
    // made before the load starts.
    moravel::testing::FifoWriter writer(QFile::encodeName(fifo), twoProductions());
    seen.clear();
    ASSERT_TRUE(loadAndWait(home, fifo));
    EXPECT_EQ(seen, std::vector<qreal>{-1}); // a new load starts unknown, and a FIFO tells no size
    EXPECT_EQ(home.filteredCount(), 4);
}

TEST_F(Home, RecentFilesAreDeduplicatedCappedAtFiveAndStored)
{
    QStringList paths;
    // Six files, one more than the list holds, so that the first must fall out.
    for (int i = 0; i < 6; ++i)
        paths << write(QStringLiteral("f%1.json").arg(i), twoProductions());
    for (const QString &path : paths)
        ASSERT_TRUE(loadAndWait(home, path));
    ASSERT_TRUE(loadAndWait(home, paths[3]));

    // After the six loads the list is 5, 4, 3, 2, 1. Loading 3 again moves it to the front instead
    // of adding it twice, which gives 3, 5, 4, 2, 1.
    const QStringList expected{paths[3], paths[5], paths[4], paths[2], paths[1]};
    EXPECT_EQ(home.recentFiles(), expected);
    EXPECT_EQ(Preferences().recentFiles(), expected);
    EXPECT_EQ(HomeScreen(preferences).recentFiles(), expected); // read back at start

    home.clearRecentFiles();
    EXPECT_TRUE(home.recentFiles().isEmpty());
    EXPECT_TRUE(Preferences().recentFiles().isEmpty());
}

// Without an exactError the test checks only the prefix and that some text follows it.
struct BadFile {
    const char *name;
    const char *content; // nullptr: the file does not exist
    const char *exactError;
};

// Home already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class FailedLoad : public Home, public ::testing::WithParamInterface<BadFile> {};

TEST_P(FailedLoad, KeepsEverythingAndReportsThePrefixedErrorInBothLanguages)
{
    // The language is switched through the root, so this test uses the root's own screen and not
    // the fixture's home.
    AppRoot root(preferences, {QStringLiteral("en")});
    HomeScreen &screen = *root.home();
    ASSERT_TRUE(loadAndWait(screen, write(QStringLiteral("good.json"), twoProductions())));
    // Title "Alpha" and note text "boom" leave only id 2. Finding the same list after the failure
    // shows that both the takes and the filters were kept.
    screen.setSelectedTitle(QStringLiteral("Alpha"));
    screen.setSearchText(QStringLiteral("boom"));
    const QString bad = GetParam().content ? write(QStringLiteral("bad.json"), GetParam().content)
                                           : folder() + QStringLiteral("/missing.json");
    QSignalSpy messages(&screen, &HomeScreen::message);

    for (const QString &prefix :
         {QStringLiteral("Error parsing file: "), QStringLiteral("Errore nel parsing del file: ")}) {
        messages.clear();
        ASSERT_TRUE(loadAndWait(screen, bad));
        // Stops here when no message came, because the lines below read the first one.
        ASSERT_EQ(messages.size(), 1);
        const QString text = messages[0][0].toString();
        EXPECT_TRUE(text.startsWith(prefix)) << text.toStdString();
        EXPECT_GT(text.size(), prefix.size()); // the error's own text follows
        if (GetParam().exactError) {
            EXPECT_EQ(text, prefix + QString::fromUtf8(GetParam().exactError));
        }
        EXPECT_TRUE(messages[0][1].toBool());

        EXPECT_EQ(screen.titles(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta")}));
        EXPECT_EQ(screen.selectedTitle(), QVariant(QStringLiteral("Alpha")));
        EXPECT_EQ(ids(screen.filteredTakes()), std::vector<int64_t>{2});
        EXPECT_EQ(screen.windowTitle(), QStringLiteral("Moravel — good.json"));
        // Only the good file is listed: a file that fails to load does not become a recent one.
        EXPECT_EQ(screen.recentFiles().size(), 1);
        // Takes effect for the second pass, which loads the same bad file and expects the Italian
        // prefix.
        root.setLocale(QStringLiteral("it"));
    }
}

// The text in exactError is expected unchanged in both passes: only the prefix follows the
// language.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedLoad,
    ::testing::Values(BadFile{"missing", nullptr, nullptr}, BadFile{"notJson", "takes: none", nullptr},
                      BadFile{"topLevelArray", "[1, 2]", nullptr},
                      BadFile{"noTakesList", R"({"takes": 3})",
                              R"(FormatException: Il file JSON non contiene una lista "takes" valida.)"}),
    [](const auto &test) { return test.param.name; });

TEST_F(Home, DropLoadsTheFirstJsonFileWhateverTheCaseOfItsExtension)
{
    const QString image = write(QStringLiteral("still.png"), "png");
    const QString upper = write(QStringLiteral("take.JSON"), twoProductions());
    const QString lower = write(QStringLiteral("b.json"), twoProductions());
    QSignalSpy messages(&home, &HomeScreen::message);

    // Goes through a whole drag, which the drop must end whether or not a file is accepted. When
    // nothing is loaded, the wait ends at once.
    const auto drop = [this](const QList<QUrl> &urls) {
        home.setDragging(true);
        home.dropUrls(urls);
        EXPECT_FALSE(home.isDragging());
        return QTest::qWaitFor([this] { return !home.loading(); }, 10000);
    };
    ASSERT_TRUE(drop({QUrl::fromLocalFile(upper)}));
    EXPECT_EQ(home.windowTitle(), QStringLiteral("Moravel — take.JSON"));
    // The image is skipped and the first JSON file in the list wins, so b.json is loaded and
    // take.JSON after it is ignored.
    ASSERT_TRUE(drop({QUrl::fromLocalFile(image), QUrl::fromLocalFile(lower), QUrl::fromLocalFile(upper)}));
    EXPECT_EQ(home.windowTitle(), QStringLiteral("Moravel — b.json"));
    EXPECT_TRUE(messages.isEmpty());

    // An image, a folder and a remote address: the last ends in .json but is not a local file.
    for (const QList<QUrl> &unsupported :
         {QList<QUrl>{QUrl::fromLocalFile(image)}, QList<QUrl>{QUrl::fromLocalFile(folder())},
          QList<QUrl>{QUrl(QStringLiteral("https://example.com/takes.json"))}}) {
        messages.clear();
        ASSERT_TRUE(drop(unsupported));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0][0].toString(), QStringLiteral("Only .json files are supported"));
        EXPECT_TRUE(messages[0][1].toBool());
    }
    EXPECT_EQ(home.windowTitle(), QStringLiteral("Moravel — b.json"));
}

TEST_F(Home, FiltersNarrowTheListWhileTheStatusCountsTheWholeExport)
{
    EXPECT_TRUE(home.statusText().isEmpty());
    loadTwoProductions();
    EXPECT_EQ(home.titles(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta")}));
    EXPECT_EQ(home.productionName(), QStringLiteral("Alpha / beta"));
    EXPECT_EQ(home.statusText(), QStringLiteral("2/4 good  |  4 shown"));
    // Counts from here on, so the signals of the load are left out.
    QSignalSpy filtered(&home, &HomeScreen::filteredChanged);

    home.setSearchText(QStringLiteral("ReTaKe")); // any case, notes only
    EXPECT_EQ(ids(home.filteredTakes()), (std::vector<int64_t>{1, 4}));
    home.setSelectedTitle(QStringLiteral("beta"));
    EXPECT_EQ(home.productionName(), QStringLiteral("beta"));
    home.setGoodOnly(true);
    EXPECT_EQ(ids(home.filteredTakes()), std::vector<int64_t>{1});
    EXPECT_EQ(home.statusText(), QStringLiteral("2/4 good  |  1 shown"));
    // One signal for each of the three setters. Choosing "beta" counts too, although takes 1 and 4
    // were both of that title and the list held the same ids as before.
    EXPECT_EQ(filtered.size(), 3);
    EXPECT_EQ(home.takeTable()->rowCount(), 1);

    home.setSearchText(QStringLiteral("nowhere"));
    EXPECT_EQ(home.filteredCount(), 0);
    EXPECT_EQ(home.statusText(), QStringLiteral("2/4 good  |  0 shown"));
}

TEST_F(Home, ProductionNameJoinsEveryTitleEvenAnEmptyOne)
{
    // A missing title is read as an empty one. In the first case it comes before "X" and leaves
    // the separator in front; in the second both takes share the single empty title, so the joined
    // name is empty.
    const struct {
        QByteArray takes;
        QString expected;
    } cases[] = {
        {R"({"title": "X"}, {"notes": "no title"})", QStringLiteral(" / X")},
        {R"({"notes": "a"}, {"notes": "b"})", QString()},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(loadAndWait(home, write(QStringLiteral("t.json"), R"({"takes": [)" + c.takes + "]}")));
        EXPECT_EQ(home.productionName(), c.expected);
    }
    home.setSelectedTitle(QString()); // the empty title is a production of its own
    // An empty title has to come back as a variant that is not null, or it could not be told from
    // no title filter.
    EXPECT_FALSE(home.selectedTitle().isNull());
    EXPECT_EQ(home.filteredCount(), 2);
}

TEST_F(Home, EscapeClearsFiltersAndSelectionButKeepsTheView)
{
    loadTwoProductions();
    setAllFilters();
    home.chooseTakeAt(0);
    ASSERT_TRUE(home.hasSelection());
    home.resetFilters();
    expectNeutralFilters();
    EXPECT_FALSE(home.hasSelection());
    EXPECT_EQ(home.filteredCount(), 4);

    // The second half starts from the summary: resetting must clear the filter without going back
    // to the table.
    home.toggleView();
    home.setGoodOnly(true);
    home.resetFilters();
    EXPECT_FALSE(home.goodOnly());
    EXPECT_TRUE(home.showSummary());
}

TEST_F(Home, ATakeThatNoLongerPassesStaysSelected)
{
    loadTwoProductions();
    home.chooseTakeAt(0);
    // No row is left in the table, yet the chosen take stays: the selection does not depend on the
    // filtered list.
    home.setSearchText(QStringLiteral("nowhere"));
    EXPECT_TRUE(home.hasSelection());
}

TEST_F(Home, ARowClickTogglesTheSelectionByIdAndTheSummaryClosesIt)
{
    const QString path = write(QStringLiteral("dup.json"), R"({"takes": [
        {"id": 7, "scene": 1, "take": 1}, {"id": 7, "scene": 1, "take": 2}, {"id": 8, "scene": 2}]})");
    ASSERT_TRUE(loadAndWait(home, path));
    TakeTableModel &table = *home.takeTable();
    // Reads the highlight through the model's role, as a view does, so it also covers what the
    // table tells its rows.
    const auto selectedRows = [&table] {
        std::vector<int> rows;
        for (int row = 0; row < table.rowCount(); ++row) {
            if (table.data(table.index(row), TakeTableModel::SelectedRole).toBool())
                rows.push_back(row);
        }
        return rows;
    };

    home.chooseTakeAt(0);
    ASSERT_NE(home.selectedTake(), nullptr);
    EXPECT_EQ(home.selectedTake()->takeNumber, 1);
    EXPECT_EQ(selectedRows(), (std::vector<int>{0, 1})); // both takes with id 7
    // Choosing a take with another id moves the selection directly, with no need to close the
    // first.
    home.chooseTakeAt(2);
    EXPECT_EQ(home.selectedTake()->id, 8);
    // Selects id 7 again, this time through its second row, to set up the click on the first.
    home.chooseTakeAt(1);
    home.chooseTakeAt(0); // another take with the selected id closes the panel
    EXPECT_FALSE(home.hasSelection());
    EXPECT_TRUE(selectedRows().empty());

    home.chooseTakeAt(2);
    home.closeDetail();
    EXPECT_FALSE(home.hasSelection());

    home.chooseTakeAt(2);
    home.toggleView();
    EXPECT_TRUE(home.showSummary());
    EXPECT_FALSE(home.hasSelection());
    home.toggleView();
    EXPECT_FALSE(home.showSummary());
}

TEST_F(Home, TheDetailsAreThoseOfTheSelectedTakeWithSecondsAsHeld)
{
    const QString path = write(QStringLiteral("one.json"), R"({"takes": [
        {"id": 4, "title": "Film", "scene": 12, "take": 3, "is_good": true, "notes": " ",
         "created_at": "2025-03-05T14:07:09+02:00"}, {"id": 5, "created_at": "2025-03-05T14:07:09"}]})");
    ASSERT_TRUE(loadAndWait(home, path));
    EXPECT_TRUE(home.selectedDetails().isEmpty());
    QSignalSpy changed(&home, &HomeScreen::selectionChanged);
    home.chooseTakeAt(1); // rows by scene: id 5 (scene 0), then id 4
    const QVariantMap expected = {
        {QStringLiteral("scene"), QStringLiteral("12")},
        {QStringLiteral("take"), QStringLiteral("3")},
        {QStringLiteral("isGood"), true},
        {QStringLiteral("title"), QStringLiteral("Film")},
        {QStringLiteral("date"), QStringLiteral("05/03/2025 12:07:09")}, // UTC, as held
        {QStringLiteral("notes"), QStringLiteral(" ")},
        {QStringLiteral("notesCut"), false}};
    EXPECT_EQ(home.selectedDetails(), expected);
    EXPECT_EQ(changed.size(), 1);
    home.chooseTakeAt(0);
    // This time has no offset in the file, so it is shown as written, while the +02:00 of the
    // other take moved 14:07:09 to 12:07:09.
    EXPECT_EQ(home.selectedDetails().value(QStringLiteral("date")), QStringLiteral("05/03/2025 14:07:09"));
    EXPECT_EQ(home.selectedDetails().value(QStringLiteral("title")), QString());
}

// The panel wraps its whole text: megabytes of it froze the window.
TEST_F(Home, TheDetailsHoldTheStartOfALongNoteAndSayItIsCut)
{
    const QByteArray note(4 << 20, 'n');
    ASSERT_TRUE(
        loadAndWait(home, write(QStringLiteral("long.json"),
                                R"({"takes": [{"title": ")" + note + R"(", "notes": ")" + note + R"("}]})")));
    home.chooseTakeAt(0);
    const QVariantMap details = home.selectedDetails();
    // The expected text is kPanelTextLimit characters and then an ellipsis, so it is one character
    // longer than the limit.
    const QString start = QString(kPanelTextLimit, u'n') + QChar(0x2026);
    EXPECT_EQ(details.value(QStringLiteral("notes")).toString(), start);
    EXPECT_EQ(details.value(QStringLiteral("title")).toString(), start);
    EXPECT_TRUE(details.value(QStringLiteral("notesCut")).toBool());
}

TEST_F(Home, TheSceneSummaryFollowsTheFiltersOnlyWhileItIsShown)
{
    loadTwoProductions();
    SceneSummaryModel &summary = *home.sceneSummary();
    EXPECT_EQ(summary.rowCount(), 0); // the table is on screen
    home.toggleView();
    EXPECT_EQ(summary.rowCount(), 3); // scenes 1, 2, 3
    home.setGoodOnly(true);
    // Good takes are id 3 in scene 1 and id 1 in scene 2, so scene 3 disappears and each remaining
    // scene is wholly good.
    ASSERT_EQ(summary.rowCount(), 2);
    EXPECT_EQ(summary.index(0).data(SceneSummaryModel::GoodPercentRole), QVariant(100));
    home.toggleView();
    EXPECT_EQ(summary.rowCount(), 0);
}

TEST_F(Home, TheUsersSortLastsWhileTheTableStaysOnScreen)
{
    const QString path = loadTwoProductions();
    TakeTableModel &table = *home.takeTable();
    // The default order is by scene and then take: id 3 is 1/1, id 2 is 1/2, id 1 is 2/1 and id 4
    // is 3/1.
    EXPECT_EQ(tableIds(table), (std::vector<int64_t>{3, 2, 1, 4}));
    // The first call sorts by date upwards and the second, on the same column, turns the order
    // round.
    table.sortBy(4);
    table.sortBy(4); // newest first

    // The space is searched for as it is, not trimmed away. Id 3 has an empty note and drops out;
    // the other three stay, newest first.
    home.setSearchText(QStringLiteral(" "));
    EXPECT_EQ(table.sortColumn(), 4);
    EXPECT_FALSE(table.sortAscending());
    EXPECT_EQ(tableIds(table), (std::vector<int64_t>{1, 2, 4}));
    ASSERT_TRUE(loadAndWait(home, path)); // another file while the table is shown
    // The load cleared the search, so id 3, the newest, is back at the top, but the order chosen
    // by the user still holds.
    EXPECT_EQ(tableIds(table), (std::vector<int64_t>{3, 1, 2, 4}));

    // Whatever took the table's place, it comes back in the default order.
    const std::function<void()> hideAndShow[] = {
        [this] {
            home.toggleView();
            home.toggleView();
        },
        [this] {
            home.setSearchText(QStringLiteral("nowhere"));
            home.setSearchText(QString());
        },
        [this, &path] {
            home.toggleView();
            EXPECT_TRUE(loadAndWait(home, path));
        },
    };
    for (const auto &step : hideAndShow) {
        // Moves away from the default first, so that finding column 0 ascending afterwards proves
        // that the step reset it.
        table.sortBy(3);
        step();
        EXPECT_EQ(table.sortColumn(), 0);
        EXPECT_TRUE(table.sortAscending());
        EXPECT_EQ(tableIds(table), (std::vector<int64_t>{3, 2, 1, 4}));
    }
}

// Whatever hides the table, a file loaded meanwhile must not leave the
// table or the summary pointing into the export it replaced.
TEST_F(Home, TheViewsHoldOnlyTakesOfTheLoadedExport)
{
    const QString empty = write(QStringLiteral("empty.json"), R"({"takes": []})");
    const QString other = write(QStringLiteral("other.json"), R"({"takes": [{"id": 9, "scene": 4}]})");
    // Rows point into the export's vector of takes, so a row belongs to the loaded export only if
    // its address lies within that vector. Only addresses are compared, and the take itself is not
    // read. With an empty export, any row at all fails.
    const auto ownsEveryRow = [this] {
        const std::vector<Take> &takes = home.takeExport()->takes();
        const auto owned = [&takes](const Take *take) {
            return take >= takes.data() && take < takes.data() + takes.size();
        };
        for (int row = 0; row < home.takeTable()->rowCount(); ++row) {
            if (!owned(home.takeTable()->takeAt(row)))
                return false;
        }
        return true;
    };
    const struct {
        const char *name;
        std::function<void()> hideTheTable;
    } hides[] = {
        {"scene summary", [this] { home.toggleView(); }},
        {"no take passes", [this] { home.setSearchText(QStringLiteral("nowhere")); }},
    };
    for (const auto &hide : hides) {
        for (const QString &next : {empty, other}) {
            SCOPED_TRACE(::testing::Message() << hide.name << ", then " << next.toStdString());
            // Loading again at the start of each pass undoes the filter or summary left by the
            // previous one.
            loadTwoProductions();
            hide.hideTheTable();
            ASSERT_TRUE(loadAndWait(home, next));
            EXPECT_TRUE(ownsEveryRow());
            // Each load clears the search and leaves the summary, so only the number of takes in
            // the new file decides the view.
            EXPECT_EQ(home.view(), next == empty ? HomeScreen::NoTakesView : HomeScreen::TableView);
            EXPECT_EQ(home.sceneSummary()->rowCount(), 0);
        }
    }
}

// The one rule of the view region, whatever led to the state.
TEST_F(Home, TheViewRegionShowsTheFirstViewWhoseRuleHolds)
{
    QSignalSpy changed(&home, &HomeScreen::viewChanged);
    EXPECT_EQ(home.view(), HomeScreen::NoTakesView); // nothing loaded
    loadTwoProductions();
    EXPECT_EQ(home.view(), HomeScreen::TableView);
    home.toggleView();
    EXPECT_EQ(home.view(), HomeScreen::SummaryView);
    home.setSearchText(QStringLiteral("nowhere"));
    EXPECT_EQ(home.view(), HomeScreen::NoTakesView); // an empty list wins over the summary
    home.setSearchText(QStringLiteral("boom"));
    EXPECT_EQ(home.view(), HomeScreen::SummaryView);
    home.setSearchText(QStringLiteral("retake")); // another list, the same view
    // The four changes are to the table, to the summary, to no takes and back to the summary. The
    // last search leaves the summary in place and adds none.
    EXPECT_EQ(changed.size(), 4);
}

TEST_F(Home, LocaleOverrideIsStoredAndHandedToTheRoot)
{
    // The screen only asks for a language through this signal, so the test listens to the request
    // itself.
    QSignalSpy requested(&home, &HomeScreen::localeRequested);
    home.setLocaleOverride(QStringLiteral("it"));
    EXPECT_EQ(Preferences().localeOverride(), QStringLiteral("it"));
    EXPECT_EQ(HomeScreen(preferences).localeOverride(), QVariant(QStringLiteral("it")));
    home.setLocaleOverride(kNone);
    EXPECT_EQ(Preferences().localeOverride(), std::nullopt);
    ASSERT_EQ(requested.size(), 2);
    EXPECT_EQ(requested[0][0], QVariant(QStringLiteral("it")));
    EXPECT_TRUE(requested[1][0].isNull());
}

TEST_F(Home, TheWelcomeWizardIsAskedForOnlyOnce)
{
    QSignalSpy requested(&home, &HomeScreen::onboardingRequested);
    home.checkOnboarding();
    EXPECT_EQ(requested.size(), 1);
    EXPECT_FALSE(Preferences().onboardingShown()); // not until the wizard is closed
    // Closing the wizard is what stores the flag, read back below through a new Preferences.
    home.finishOnboarding();
    HomeScreen(preferences).checkOnboarding();
    EXPECT_EQ(requested.size(), 1);
    EXPECT_TRUE(Preferences().onboardingShown());

    // openFile() is judged by the request it sends; no file is picked or loaded here.
    QSignalSpy asked(&home, &HomeScreen::openFileRequested);
    home.openFile();
    EXPECT_EQ(asked.size(), 1);
}

} // namespace
