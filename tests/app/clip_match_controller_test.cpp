#include "app_root.h"
#include "clip_list_messages.h"
#include "clip_list_reader.h"
#include "clip_match_controller.h"
#include "editorial_writers.h"
#include "export_controller.h"
#include "export_service.h"
#include "fake_open_dialog.h"
#include "fake_platform.h"
#include "fresh_settings.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace moravel;
using moravel::testing::FakeLauncher;
using moravel::testing::FakeOpenDialog;
using moravel::testing::FakeRunner;
using moravel::testing::FakeSaveDialog;

namespace {

const QString kClips = QStringLiteral(MORAVEL_CLIPS_DIR);

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Four takes of one day: three each well inside its own clip of day1.ale,
// one hours away from any clip; the list's fourth clip has no take.
class ClipMatch : public moravel::testing::Controllers {
protected:
    void SetUp() override
    {
        Controllers::SetUp();
        root->exporter()->setPlatform(&platform);
        match = root->clipMatch();
        match->setOpenDialog(&openDialog);
        // Each placement, cancel and language change resets or changes the sheet's rows.
        new QAbstractItemModelTester(match->takes(), QAbstractItemModelTester::FailureReportingMode::Fatal,
                                     match->takes());
        takesPath = write(QStringLiteral("day1.json"), readAll(kClips + QStringLiteral("/day1_takes.json")));
        clipsPath = write(QStringLiteral("day1.ale"), readAll(kClips + QStringLiteral("/day1.ale")));
        ASSERT_TRUE(load(takesPath));
        openDialog.answer = clipsPath;
    }

    // Chooses the form in the menu; whether the sheet was asked for.
    bool chooseFromTheMenu(ExportFormat format = ExportFormat::Ale)
    {
        QSignalSpy review(match, &ClipMatchController::reviewRequested);
        root->exporter()->exportAs(format);
        QTest::qWait(20); // a fake dialog answers on the next turn of the loop
        settle();
        return review.size() == 1;
    }

    // Waits for the worker's placement.
    void settle() const { QTRY_VERIFY_WITH_TIMEOUT(!match->busy(), 5000); }

    QList<QList<QVariant>> messagesDuring(const std::function<void()> &action)
    {
        QSignalSpy messages(root.get(), &AppRoot::message);
        action();
        QTest::qWait(50);
        return messages;
    }

    ClipMatchController *match = nullptr;
    QString takesPath;
    QString clipsPath;
    FakeOpenDialog openDialog;
    FakeSaveDialog saveDialog;
    FakeRunner runner;
    FakeLauncher launcher;
    ExportPlatform platform{saveDialog, runner, launcher, folder()};
};

TEST_F(ClipMatch, TheClipListIsAskedForOnceAndRememberedForItsTakeExport)
{
    EXPECT_TRUE(chooseFromTheMenu());
    EXPECT_EQ(openDialog.asked, 1);
    EXPECT_EQ(openDialog.title, QStringLiteral("Choose the clip list"));
    EXPECT_EQ(openDialog.nameFilters,
              (QStringList{QStringLiteral("Clip lists (*.ale *.csv)"), QStringLiteral("All files (*)")}));
    EXPECT_EQ(match->clipListName(), QStringLiteral("day1.ale"));
    match->cancel();

    // Again, for either form and after a restart: straight to the sheet.
    EXPECT_TRUE(chooseFromTheMenu(ExportFormat::ResolveCsv));
    root.reset();
    root = std::make_unique<AppRoot>(*preferences, QStringList{QStringLiteral("en")});
    document = root->document();
    match = root->clipMatch();
    match->setOpenDialog(&openDialog);
    ASSERT_TRUE(load(takesPath));
    EXPECT_TRUE(chooseFromTheMenu());
    EXPECT_EQ(openDialog.asked, 1);

    // Another take export has no list of its own yet; a cancel opens nothing.
    const QString otherTakes = write(QStringLiteral("day2.json"), readAll(takesPath));
    ASSERT_TRUE(load(otherTakes));
    openDialog.answer.reset();
    EXPECT_FALSE(chooseFromTheMenu());
    EXPECT_EQ(openDialog.asked, 2);

    // A remembered list that no longer reads is told and asked for again;
    // one that is gone is just asked for again.
    ASSERT_TRUE(load(takesPath));
    QFile list(clipsPath);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
    list.close();
    EXPECT_EQ(messagesDuring([&] { EXPECT_FALSE(chooseFromTheMenu()); }).size(), 1);
    EXPECT_EQ(openDialog.asked, 3);
    ASSERT_TRUE(QFile::remove(clipsPath));
    EXPECT_TRUE(messagesDuring([&] { EXPECT_FALSE(chooseFromTheMenu()); }).isEmpty());
    EXPECT_EQ(openDialog.asked, 4);
}

TEST_F(ClipMatch, ChangeReadsAnotherListAndKeepsTheFirstWhenItCannot)
{
    ASSERT_TRUE(chooseFromTheMenu());
    // The same clips an hour later: no take is near any of them.
    QByteArray later = readAll(clipsPath);
    later.replace("\t10:", "\t11:");
    openDialog.answer = write(QStringLiteral("day1_later.ale"), later);
    match->changeClipList();
    QTRY_COMPARE(match->clipListName(), QStringLiteral("day1_later.ale"));
    settle();
    EXPECT_EQ(match->placed(), 0);

    openDialog.answer = write(QStringLiteral("empty.ale"), "");
    EXPECT_EQ(messagesDuring([&] { match->changeClipList(); }).size(), 1);
    EXPECT_EQ(match->clipListName(), QStringLiteral("day1_later.ale"));
    EXPECT_EQ(match->takes()->rowCount(), 4);

    // The list changed to is the one remembered.
    match->cancel();
    const int asked = openDialog.asked;
    EXPECT_TRUE(chooseFromTheMenu());
    EXPECT_EQ(openDialog.asked, asked);
    EXPECT_EQ(match->clipListName(), QStringLiteral("day1_later.ale"));
}

TEST_F(ClipMatch, AListThatCannotBeReadIsToldInTheUsersLanguage)
{
    const QString badRate = write(QStringLiteral("bad.ale"), "Heading\nFIELD_DELIM\tTABS\nFPS\t7\n\nColumn\n"
                                                             "Name\tTracks\tStart\tEnd\n\nData\n");
    const QString missing = folder() + QStringLiteral("/gone.ale");
    for (const QString &path : {badRate, missing}) {
        for (const auto &[code, language, prefix] :
             {std::tuple{"en", Language::English, "Cannot read the clip list: "},
              std::tuple{"it", Language::Italian, "Impossibile leggere l'elenco delle clip: "}}) {
            settings->setLocaleOverride(QString::fromLatin1(code));
            QString expected;
            try {
                ClipListReader::readFile(path);
                FAIL() << "read " << path.toStdString();
            } catch (const ClipListError &error) {
                expected = QString::fromUtf8(prefix) + ClipListMessages::text(error, language);
            }
            openDialog.answer = path;
            bool reviewed = true;
            const auto messages = messagesDuring([&] { reviewed = chooseFromTheMenu(); });
            EXPECT_FALSE(reviewed);
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages[0][0].toString(), expected);
            EXPECT_TRUE(messages[0][1].toBool());
        }
    }
    // Nothing of a bad list is remembered: the next export asks again.
    openDialog.answer = clipsPath;
    const int asked = openDialog.asked;
    EXPECT_TRUE(chooseFromTheMenu());
    EXPECT_EQ(openDialog.asked, asked + 1);
}

TEST_F(ClipMatch, TheOffsetIsFoundGivenAndFoundAgainOffTheUiThread)
{
    ASSERT_TRUE(chooseFromTheMenu());
    EXPECT_TRUE(match->offsetFound());
    EXPECT_EQ(match->placed(), 3);
    EXPECT_EQ(match->notPlaced(), 1);
    EXPECT_EQ(match->clipsWithTake(), 3);
    EXPECT_EQ(match->clipsWithoutTake(), 1);
    EXPECT_TRUE(match->canExport());
    EXPECT_TRUE(match->offsetText().startsWith(QStringLiteral("Clock offset")))
        << match->offsetText().toStdString();
    EXPECT_EQ(match->clipsWithoutTakeNames(), QStringList{QStringLiteral("A001C004 (10:30:00:00)")});

    // The phone said to be 10 minutes ahead: each take would fall a clip
    // earlier, and the offset found is told to beat it.
    QSignalSpy busy(match, &ClipMatchController::busyChanged);
    match->setClockOffset(600);
    EXPECT_TRUE(match->busy());
    EXPECT_FALSE(match->canExport()); // not while the placement runs
    settle();
    EXPECT_EQ(busy.size(), 2);
    EXPECT_FALSE(match->offsetFound());
    EXPECT_EQ(match->clockOffset(), 600);
    EXPECT_LT(match->placed(), 3);
    EXPECT_FALSE(match->offsetWarning().isEmpty());

    match->findOffset();
    settle();
    EXPECT_TRUE(match->offsetFound());
    EXPECT_EQ(match->placed(), 3);

    ClipMatchModel &rows = *match->takes();
    ASSERT_EQ(rows.rowCount(), 4);
    const auto cell = [&rows](int row, ClipMatchModel::Role role) {
        return rows.data(rows.index(row), role);
    };
    const char *const clips[] = {"A001C001", "A001C002", "A001C003", ""};
    const char *const starts[] = {"10:00:00:00", "10:10:00:00", "10:20:00:00", ""};
    const char *const times[] = {"10:01:00", "10:11:00", "10:21:00", "14:00:00"};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(cell(row, ClipMatchModel::ClipNameRole).toString(), QString::fromLatin1(clips[row]));
        EXPECT_EQ(cell(row, ClipMatchModel::ClipStartRole).toString(), QString::fromLatin1(starts[row]));
        EXPECT_EQ(cell(row, ClipMatchModel::TimeRole).toString(), QString::fromLatin1(times[row]));
        EXPECT_EQ(cell(row, ClipMatchModel::StatusRole).toInt(),
                  row < 3 ? ClipMatchModel::Placed : ClipMatchModel::NotPlaced);
    }
    EXPECT_EQ(cell(3, ClipMatchModel::StatusTextRole).toString(), QStringLiteral("no clip near its time"));
    settings->setLocaleOverride(QStringLiteral("it"));
    EXPECT_EQ(cell(0, ClipMatchModel::StatusTextRole).toString(), QStringLiteral("Collocata"));
    EXPECT_EQ(cell(3, ClipMatchModel::StatusTextRole).toString(), QStringLiteral("nessuna clip a quell'ora"));
}

// A lab's scene in the list stays; the sheet says the take's goes beside it.
TEST_F(ClipMatch, TheSheetTellsTheListsCellsThatDifferFromTheTakes)
{
    QByteArray labelled = readAll(clipsPath);
    labelled.replace("Name\tTracks\tStart\tEnd\tTape", "Name\tTracks\tStart\tEnd\tTape\tScene");
    labelled.replace("A001C001\tVA1A2\t10:00:00:00\t10:02:00:00\tA001",
                     "A001C001\tVA1A2\t10:00:00:00\t10:02:00:00\tA001\t1A");
    write(QStringLiteral("day1.ale"), labelled);
    ASSERT_TRUE(chooseFromTheMenu());
    EXPECT_EQ(
        match->conflictsText(),
        QStringLiteral("Cells of the clip list holding another value than the take's, kept with the take's "
                       "beside them: 1\nA001C001 · Scene: list “1A”, take “1”"));
}

// A newer request wins: the result of one overtaken or cancelled is dropped.
TEST_F(ClipMatch, OnlyTheNewestPlacementIsShown)
{
    ASSERT_TRUE(chooseFromTheMenu());
    match->setClockOffset(600);
    match->setClockOffset(0);
    settle();
    EXPECT_EQ(match->clockOffset(), 0);
    EXPECT_EQ(match->placed(), 3);
    match->setClockOffset(600);
    match->cancel();
    QTest::qWait(100);
    EXPECT_FALSE(match->busy());
    EXPECT_EQ(match->takes()->rowCount(), 0);
    EXPECT_EQ(match->placed(), 0);
}

// Take 3 of scene 1 was logged before take 2: both are still placed, and
// take 2's row says it came against the order.
TEST_F(ClipMatch, ATakeLoggedAfterAHigherNumberIsMarkedOutOfOrder)
{
    const QString swapped = write(QStringLiteral("swapped.json"), R"({"takes": [
        {"id": 1, "title": "Night Ferry", "scene": 1, "take": 1, "created_at": "2025-03-05T10:01:00"},
        {"id": 2, "title": "Night Ferry", "scene": 1, "take": 3, "created_at": "2025-03-05T10:11:00"},
        {"id": 3, "title": "Night Ferry", "scene": 1, "take": 2, "created_at": "2025-03-05T10:21:00"}]})");
    ASSERT_TRUE(load(swapped));
    ASSERT_TRUE(chooseFromTheMenu());
    EXPECT_EQ(match->placed(), 3);
    EXPECT_EQ(match->outOfOrder(), 1);
    ClipMatchModel &rows = *match->takes();
    const auto statusOf = [&rows](int row) {
        return rows.data(rows.index(row), ClipMatchModel::StatusTextRole).toString();
    };
    EXPECT_EQ(statusOf(0), QStringLiteral("Placed"));
    EXPECT_EQ(statusOf(1), QStringLiteral("Placed"));
    EXPECT_EQ(statusOf(2), QStringLiteral("Out of order"));
    settings->setLocaleOverride(QStringLiteral("it"));
    EXPECT_EQ(statusOf(2), QStringLiteral("Fuori ordine"));
}

// Only the takes that pass the filters are placed; when none of them is
// near any clip, the export stays off and the offset found is told weak.
TEST_F(ClipMatch, TheFilteredTakesArePlacedAndAHopelessDayIsTold)
{
    browse->filters()->setSearchText(QStringLiteral("after lunch"));
    ASSERT_TRUE(chooseFromTheMenu());
    EXPECT_EQ(match->takes()->rowCount(), 1);
    EXPECT_EQ(match->notPlaced(), 1);
    EXPECT_EQ(match->clipsWithoutTake(), 4);
    EXPECT_EQ(match->clipsWithoutTakeNames().size(), 4);
    EXPECT_FALSE(match->canExport());
    EXPECT_FALSE(match->offsetWarning().isEmpty());
}

TEST_F(ClipMatch, TheExportWritesTheReviewedMatchOntoTheClips)
{
    for (const ExportFormat format : {ExportFormat::Ale, ExportFormat::ResolveCsv}) {
        ASSERT_TRUE(chooseFromTheMenu(format));
        match->setClockOffset(600);
        settle();
        saveDialog.answer = folder() + (format == ExportFormat::Ale ? QStringLiteral("/day1_out.ale")
                                                                    : QStringLiteral("/day1_out.csv"));
        const auto messages = messagesDuring([&] { match->exportMatched(); });
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0][0].toString(), QStringLiteral("Exported to: ") + *saveDialog.answer);
        EXPECT_EQ(launcher.opened.value(launcher.opened.size() - 1), *saveDialog.answer);

        // The same match made here: the offset typed in the sheet went with the takes.
        ClipJoin join{ClipListReader::readFile(clipsPath), MatchSettings{}, {}};
        join.settings.clockOffsetSeconds = 600;
        const TakeList &takes = browse->filteredTakes();
        join.match = matchTakes(takes, join.clips, join.settings);
        const std::string expected = format == ExportFormat::Ale
                                         ? writers::buildAle(takes, join)
                                         : writers::buildResolveMetadataCsv(takes, join);
        EXPECT_EQ(readAll(*saveDialog.answer).toStdString(), expected);
        if (format == ExportFormat::Ale) {
            // Takes fell a clip early; the last clips found none.
            EXPECT_TRUE(expected.find("A001C001") != std::string::npos);
            EXPECT_TRUE(expected.find("A001C004") == std::string::npos);
        }
    }
}

} // namespace
