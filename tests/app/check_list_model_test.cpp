#include "check_list_model.h"
#include "checks_controller.h"
#include "fresh_settings.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <functional>
#include <vector>

using namespace moravel;
using moravel::testing::ids;

namespace {

// Alpha scene 1: take 2 twice, take 3 missing. Alpha scene 2: no good take.
// beta scene 1: fine. Scene 1's "wide" notes are on ids 1 and 3.
QByteArray numberingProblems()
{
    return R"({"takes": [
        {"id": 1, "title": "Alpha", "scene": 1, "take": 1, "is_good": true, "notes": "wide"},
        {"id": 2, "title": "Alpha", "scene": 1, "take": 2, "is_good": false, "notes": "close"},
        {"id": 3, "title": "Alpha", "scene": 1, "take": 2, "is_good": false, "notes": "wide again"},
        {"id": 4, "title": "Alpha", "scene": 1, "take": 4, "is_good": true, "notes": ""},
        {"id": 5, "title": "Alpha", "scene": 2, "take": 1, "is_good": false, "notes": ""},
        {"id": 6, "title": "Alpha", "scene": 2, "take": 2, "is_good": false, "notes": ""},
        {"id": 7, "title": "beta", "scene": 1, "take": 1, "is_good": true, "notes": ""}]})";
}

class Checks : public moravel::testing::Controllers {
protected:
    void SetUp() override
    {
        Controllers::SetUp();
        checks = root->checks();
        // Every filter, log and language change of the tests below goes through it.
        new QAbstractItemModelTester(checks, QAbstractItemModelTester::FailureReportingMode::Fatal, checks);
        ASSERT_TRUE(load(write(QStringLiteral("log.json"), numberingProblems())));
        settle();
    }

    // The checks run on the thread pool; their result arrives as an event.
    static void settle()
    {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }

    QStringList lines() const
    {
        QStringList result;
        for (int row = 0; row < checks->rowCount(); ++row)
            result.append(checks->data(checks->index(row), CheckListModel::TextRole).toString());
        return result;
    }

    int64_t selectedId() const { return browse->selectedTake() ? browse->selectedTake()->id : -1; }

    CheckListModel *checks = nullptr;
};

const QString kRepeated = QStringLiteral("Scene 1 (Alpha): take 2 logged 2 times");
const QString kMissing = QStringLiteral("Scene 1 (Alpha): take 3 missing");
const QString kNoGood = QStringLiteral("Scene 2 (Alpha): no good take");

// The checks judge the chosen production's takes: good-only and the search
// change what the table shows, not what is missing.
TEST_F(Checks, FindingsFollowTheProductionNotWhatIsShown)
{
    EXPECT_EQ(checks->count(), 3);
    EXPECT_EQ(lines(), (QStringList{kRepeated, kMissing, kNoGood}));

    const QStringList all{kRepeated, kMissing, kNoGood};
    const struct {
        const char *name;
        std::function<void(BrowseController &)> filter;
        QStringList expected;
    } cases[] = {
        {"one production without problems",
         [](BrowseController &b) { b.filters()->setSelectedTitle(QStringLiteral("beta")); },
         {}},
        {"search", [](BrowseController &b) { b.filters()->setSearchText(QStringLiteral("wide")); }, all},
        {"good only", [](BrowseController &b) { b.filters()->setGoodOnly(true); }, all},
        // Several changes before any result: only the last list's checks show.
        {"latest list wins",
         [](BrowseController &b) {
             b.filters()->setSearchText(QStringLiteral("wide"));
             b.filters()->setSelectedTitle(QStringLiteral("beta"));
             b.resetFilters();
         },
         all},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        browse->resetFilters();
        settle();
        QSignalSpy counted(checks, &CheckListModel::countChanged);
        c.filter(*browse);
        settle();
        EXPECT_EQ(lines(), c.expected);
        EXPECT_EQ(checks->count(), c.expected.size());
        EXPECT_EQ(counted.size(), c.expected.size() == 3 ? 0 : 1);
    }
}

// Two files list the productions in another order: a production is still one.
TEST_F(Checks, AProductionIsOneAcrossFilesAndItsFindingShowsItsOwnTakes)
{
    ASSERT_TRUE(load(write(QStringLiteral("a.json"), R"({"takes": [
        {"id": 1, "title": "Alpha", "scene": 1, "take": 1, "is_good": true},
        {"id": 2, "title": "Beta", "scene": 1, "take": 5, "is_good": true}]})")));
    document->addFiles({write(QStringLiteral("b.json"), R"({"takes": [
        {"id": 3, "title": "Beta", "scene": 1, "take": 2, "is_good": true},
        {"id": 4, "title": "Alpha", "scene": 1, "take": 3, "is_good": true}]})")});
    ASSERT_TRUE(QTest::qWaitFor([this] { return browse->fileCount() == 2 && !document->loading(); }, 10000));
    browse->filters()->setSelectedTitle(QStringLiteral("Alpha"));
    settle();
    ASSERT_EQ(lines(), QStringList{QStringLiteral("Scene 1 (Alpha): take 2 missing")});
    for (const int64_t expected : {1, 4, 1}) {
        root->checksController()->activate(0);
        EXPECT_EQ(selectedId(), expected);
    }
}

// A filter's findings stand until the new ones come; another log's are
// gone at once, so no count of the old log is read as the new one's.
TEST_F(Checks, FindingsAreReadyExceptForAnotherLog)
{
    EXPECT_TRUE(checks->ready());
    QSignalSpy ready(checks, &CheckListModel::readyChanged);
    browse->filters()->setSearchText(QStringLiteral("wide"));
    EXPECT_TRUE(checks->ready());
    settle();
    EXPECT_TRUE(ready.isEmpty());

    ASSERT_TRUE(load(write(QStringLiteral("other.json"), moravel::testing::twoProductions())));
    settle();
    ASSERT_EQ(ready.size(), 2); // not ready, then ready again
    EXPECT_TRUE(checks->ready());
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("Scene 3 (beta): no good take")}));
}

TEST_F(Checks, LinesAndCardMarksFollowTheLanguage)
{
    browse->toggleView();
    settle();
    SceneSummaryModel &summary = *browse->sceneSummary();
    // Both productions are on screen: beta's scene 1 has a card of its own.
    ASSERT_EQ(summary.rowCount(), 3);
    const auto marks = [&summary](int row) {
        return summary.data(summary.index(row), SceneSummaryModel::ChecksRole).toStringList();
    };
    EXPECT_EQ(marks(0), (QStringList{kRepeated, kMissing}));
    EXPECT_EQ(marks(1), QStringList{kNoGood});
    EXPECT_EQ(marks(2), QStringList());

    QSignalSpy lineChanges(checks, &QAbstractItemModel::dataChanged);
    QSignalSpy markChanges(&summary, &QAbstractItemModel::dataChanged);
    settings->setLocaleOverride(QStringLiteral("it"));
    EXPECT_FALSE(lineChanges.isEmpty());
    EXPECT_FALSE(markChanges.isEmpty());
    const QString repeated = QStringLiteral("Scena 1 (Alpha): take 2 registrata 2 volte");
    const QString missing = QStringLiteral("Scena 1 (Alpha): manca la take 3");
    EXPECT_EQ(lines(),
              (QStringList{repeated, missing, QStringLiteral("Scena 2 (Alpha): nessuna take buona")}));
    EXPECT_EQ(marks(0), (QStringList{repeated, missing}));

    // A search that leaves scene 1 one take of each number keeps its marks.
    settings->setLocaleOverride(QStringLiteral("en"));
    browse->filters()->setSearchText(QStringLiteral("wide"));
    settle();
    ASSERT_EQ(summary.rowCount(), 1);
    EXPECT_EQ(marks(0), (QStringList{kRepeated, kMissing}));
}

TEST_F(Checks, ActivatingAFindingShowsItsTakesInTurn)
{
    browse->toggleView(); // the summary is left for the table
    settle();
    QSignalSpy shown(browse, &BrowseController::takeShown);
    const struct {
        int finding;
        int64_t expectedId;
    } steps[] = {
        {0, 2}, {0, 3}, {0, 2}, // the repeated take 2, round again
        {1, 2}, {1, 3}, {1, 4}, // the takes around the missing take 3
        {2, 5},                 // the scene without a good take
        {0, 2},                 // another finding starts again at its first take
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(::testing::Message() << "finding " << step.finding << " to id " << step.expectedId);
        root->checksController()->activate(step.finding);
        EXPECT_EQ(selectedId(), step.expectedId);
        EXPECT_EQ(browse->view(), BrowseController::TableView);
        ASSERT_FALSE(shown.isEmpty());
        const int row = shown.takeLast().at(0).toInt();
        ASSERT_NE(browse->takeTable()->takeAt(row), nullptr);
        EXPECT_EQ(browse->takeTable()->takeAt(row)->id, step.expectedId);
    }
    EXPECT_FALSE(browse->showSummary());
}

// A finding's takes the table leaves out are passed over.
TEST_F(Checks, ActivatingSkipsTheTakesTheFiltersKeepOut)
{
    browse->filters()->setGoodOnly(true); // ids 1, 4 and 7
    settle();
    // The missing take 3 shows take 4 only; scene 2 and the repeated take 2 none.
    const std::pair<int, int64_t> steps[] = {{1, 4}, {1, 4}, {2, 4}, {0, 4}};
    for (const auto &[finding, expectedId] : steps) {
        SCOPED_TRACE(::testing::Message() << "finding " << finding);
        root->checksController()->activate(finding);
        EXPECT_EQ(selectedId(), expectedId);
    }
}

TEST_F(Checks, ATakeTheFiltersKeepOutIsNotShown)
{
    const Take *first = browse->filteredTakes().front();
    browse->filters()->setSelectedTitle(QStringLiteral("beta"));
    browse->toggleView();
    QSignalSpy shown(browse, &BrowseController::takeShown);
    EXPECT_EQ(browse->showTake(first), -1);
    EXPECT_EQ(browse->selectedTake(), nullptr);
    EXPECT_EQ(browse->view(), BrowseController::SummaryView);
    EXPECT_TRUE(shown.isEmpty());
}

// The pill's words and number, written as the UI language writes numbers.
TEST_F(Checks, TheCountIsToldInWordsAndGroupedDigits)
{
    const auto scenesWithoutGoodTake = [](int scenes) {
        QByteArray json = R"({"takes": [)";
        for (int i = 1; i <= scenes; ++i)
            json += QByteArray(i > 1 ? "," : "") + R"({"id": )" + QByteArray::number(i) + R"(, "scene": )" +
                    QByteArray::number(i) + R"(, "take": 1, "is_good": false})";
        return json + "]}";
    };
    const struct {
        const char *name;
        int problems;
        QString english, italian, number, italianNumber;
    } cases[] = {
        {"none", 0, QStringLiteral("Numbering OK"), QStringLiteral("Numerazione OK"), QStringLiteral("0"),
         QStringLiteral("0")},
        {"one", 1, QStringLiteral("1 numbering problem"), QStringLiteral("1 problema di numerazione"),
         QStringLiteral("1"), QStringLiteral("1")},
        {"thousands", 1001, QStringLiteral("1,001 numbering problems"),
         QStringLiteral("1.001 problemi di numerazione"), QStringLiteral("1,001"), QStringLiteral("1.001")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        settings->setLocaleOverride(QStringLiteral("en"));
        QSignalSpy texts(checks, &CheckListModel::textsChanged);
        ASSERT_TRUE(
            load(write(QStringLiteral("%1.json").arg(c.problems),
                       c.problems ? scenesWithoutGoodTake(c.problems)
                                  : R"({"takes": [{"id": 1, "scene": 1, "take": 1, "is_good": true}]})")));
        settle();
        ASSERT_EQ(checks->count(), c.problems);
        EXPECT_FALSE(texts.isEmpty());
        EXPECT_EQ(checks->summary(), c.english);
        EXPECT_EQ(checks->countText(), c.number);
        texts.clear();
        settings->setLocaleOverride(QStringLiteral("it"));
        EXPECT_FALSE(texts.isEmpty());
        EXPECT_EQ(checks->summary(), c.italian);
        EXPECT_EQ(checks->countText(), c.italianNumber);
    }
}

} // namespace
