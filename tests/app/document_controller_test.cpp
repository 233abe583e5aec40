/*
 * Drives the document controller through loads of JSON logs and checks what the application then
 * shows: title, loading text, progress, recent files, messages, filters and takes. A load ends on
 * the event loop, so a test starts it, waits until loading() turns false and only then looks at
 * the results. Loading a new log resets the browsing state, while a load in which no file can be
 * read leaves log and filters as they were. Errors arrive as messages of the application root, or
 * by a signal of their own for a file opened from the recent list.
 */
#include "current_folder.h"
#include "fifo_writer.h"
#include "fresh_settings.h"
#include "test_files.h"

#include <QDir>
#include <QSignalSpy>

#include <sys/stat.h>

#include <algorithm>
#include <functional>

using namespace moravel;
using moravel::testing::ids;
using moravel::testing::twoProductions;

namespace {

using Document = moravel::testing::Controllers;

TEST_F(Document, StartsEmptyWithTheApplicationTitle)
{
    EXPECT_FALSE(browse->hasExport());
    EXPECT_EQ(document->windowTitle(), QStringLiteral("Moravel — Desktop"));
    EXPECT_EQ(browse->filteredCount(), 0);
    EXPECT_EQ(browse->takeTable()->rowCount(), 0);
}

TEST_F(Document, ALoadRunsOffTheUiThreadThenResetsFiltersSelectionAndView)
{
    loadTwoProductions();
    setAllFilters();
    browse->chooseTakeAt(0);
    browse->toggleView();
    // Chosen again after the switch of view, so that a selection and the summary are both there to
    // be reset, whatever the switch did to the first choice.
    browse->chooseTakeAt(0);

    // In a folder of its own, to show that the title takes the file's name without its path.
    QDir(folder()).mkdir(QStringLiteral("shoot"));
    const QString second = write(QStringLiteral("shoot/day2.json"), twoProductions());
    QSignalSpy loading(document, &DocumentController::loadingChanged);
    document->loadFile(second);
    EXPECT_TRUE(document->loading()); // the state changes only when the worker is done
    // The old filters stay in force while the worker reads; the reset comes with the result.
    EXPECT_EQ(browse->filters()->searchText(), QStringLiteral("retake"));
    // qWaitFor runs the event loop while it waits, so that the worker's result can arrive on this
    // thread; a plain sleep would not let it in.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !document->loading(); }, 10000));
    EXPECT_EQ(loading.size(), 2);

    EXPECT_TRUE(browse->filters()->selectedTitle().isNull());
    EXPECT_FALSE(browse->filters()->goodOnly());
    EXPECT_EQ(browse->filters()->searchText(), QString());
    EXPECT_FALSE(browse->hasSelection());
    EXPECT_FALSE(browse->showSummary());
    EXPECT_EQ(browse->filteredCount(), 4);
    EXPECT_EQ(document->windowTitle(), QStringLiteral("Moravel — day2.json"));
}

TEST_F(Document, TheLoadProgressRunsFromZeroToOneOrStaysUnknownForAFifo)
{
    std::vector<qreal> seen;
    QObject::connect(document, &DocumentController::loadProgressChanged, document,
                     [this, &seen] { seen.push_back(document->loadProgress()); });
    // -1 means unknown and is also the value before the first load, which is why that load's first
    // signal already says 0.
    EXPECT_EQ(document->loadProgress(), -1);
    ASSERT_TRUE(load(write(QStringLiteral("day1.json"), twoProductions())));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 0.0);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 1.0); // the load is whole when it ends

    const QString fifo = folder() + QStringLiteral("/takes.fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opening a FIFO to read blocks until someone opens it to write, so the writer has to exist
    // before the load is waited for.
    moravel::testing::FifoWriter writer(QFile::encodeName(fifo), twoProductions());
    seen.clear();
    ASSERT_TRUE(load(fifo));
    // Exactly one entry: the value drops from the last load's 1.0 to -1 and stays there, even when
    // the load ends.
    EXPECT_EQ(seen, std::vector<qreal>{-1}); // a new load starts unknown, and a FIFO tells no size
    EXPECT_EQ(browse->filteredCount(), 4);
}

// While a file loads, the screen can say which: a FIFO holds the load open
// until its writer comes.
TEST_F(Document, TheLoadingTextNamesTheFilesWhileTheyLoad)
{
    EXPECT_EQ(document->loadingText(), QString());
    const QString fifo = folder() + QStringLiteral("/Il Faro.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Counts three changes in all: the start of the load, the switch of language during it, and
    // its end.
    QSignalSpy changed(document, &DocumentController::loadingTextChanged);
    document->loadFile(fifo);
    EXPECT_EQ(document->loadingText(), QStringLiteral("Loading Il Faro.json…"));
    settings->setLocaleOverride(QStringLiteral("it"));
    EXPECT_EQ(document->loadingText(), QStringLiteral("Caricamento di Il Faro.json…"));
    EXPECT_EQ(changed.size(), 2);
    {
        // The writer lives in this block until the load is over; its coming is what lets the load
        // go on.
        moravel::testing::FifoWriter writer(QFile::encodeName(fifo), twoProductions());
        ASSERT_TRUE(QTest::qWaitFor([this] { return !document->loading(); }, 10000));
    }
    EXPECT_EQ(document->loadingText(), QString());
    EXPECT_EQ(changed.size(), 3);

    settings->setLocaleOverride(QStringLiteral("en"));
    const QString other = write(QStringLiteral("day2.json"), twoProductions());
    // With more than one file the text gives their number in place of a name.
    document->loadFiles({other, write(QStringLiteral("day3.json"), twoProductions())});
    EXPECT_EQ(document->loadingText(), QStringLiteral("Loading 2 files…"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !document->loading(); }, 10000));
    EXPECT_EQ(document->loadingText(), QString());
}

TEST_F(Document, RecentFilesAreDeduplicatedCappedAtFiveAndStored)
{
    QStringList paths;
    for (int i = 0; i < 6; ++i)
        paths << write(QStringLiteral("f%1.json").arg(i), twoProductions());
    for (const QString &path : paths)
        ASSERT_TRUE(load(path));
    // By now the list holds files 5, 4, 3, 2, 1, file 0 having dropped out at the sixth load.
    // Loading 3 again moves it to the front and drops none.
    ASSERT_TRUE(load(paths[3]));

    const QStringList expected{paths[3], paths[5], paths[4], paths[2], paths[1]};
    EXPECT_EQ(document->recentFiles(), expected);
    EXPECT_EQ(Preferences().recentFiles(), expected);
    EXPECT_EQ(DocumentController(*preferences).recentFiles(), expected); // read back at start

    document->clearRecentFiles();
    EXPECT_TRUE(document->recentFiles().isEmpty());
    EXPECT_TRUE(Preferences().recentFiles().isEmpty());
}

// A file given on the command line by a relative path is a recent file the
// next start, from another folder, still opens, and the same file opened
// by its whole path is not listed twice.
TEST_F(Document, AFileOpenedByARelativePathIsRecentByItsWholePathOnce)
{
    QDir(folder()).mkdir(QStringLiteral("files"));
    const QString phone2 = write(QStringLiteral("files/phone2.json"), twoProductions());
    {
        // The relative path leads to the file only while this folder is current. The block ends
        // before the list is checked, so the entry must have become a whole path by then.
        moravel::testing::CurrentFolder startedIn(folder());
        document->loadFiles({QStringLiteral("files/phone2.json")});
        ASSERT_TRUE(QTest::qWaitFor([this] { return !document->loading(); }, 10000));
    }
    EXPECT_EQ(document->recentFiles(), QStringList{phone2});
    ASSERT_TRUE(load(phone2));
    EXPECT_EQ(document->recentFiles(), QStringList{phone2});
    EXPECT_EQ(DocumentController(*preferences).recentFiles(), QStringList{phone2}); // read back at start
}

// A recent file that no longer opens is told with its error and an offer to
// forget it, rather than as a plain error; taken up, only that entry goes.
TEST_F(Document, ARecentFileThatNoLongerOpensCanBeRemovedFromTheList)
{
    const QString kept = loadTwoProductions();
    // Four ways to fail: two leave nothing at the path, one leaves text that is no JSON, and one a
    // folder.
    const std::pair<const char *, std::function<void(const QString &)>> breakages[] = {
        {"deleted", [](const QString &path) { QFile::remove(path); }},
        {"moved", [](const QString &path) { QFile::rename(path, path + QStringLiteral(".old")); }},
        {"overwritten", [](const QString &path) { moravel::testing::writeFile(path, "takes: none"); }},
        {"replaced by a folder",
         [](const QString &path) {
             QFile::remove(path);
             QDir().mkdir(path);
         }},
    };
    for (const auto &[how, breakFile] : breakages) {
        const QString gone = write(QStringLiteral("gone.json"), twoProductions());
        ASSERT_TRUE(load(gone));
        // Loaded last, so that this log is the open one when the other fails, and stands before it
        // in the list.
        ASSERT_TRUE(load(kept));
        breakFile(gone);
        // Made after the two loads, so the spies count only what the failed opening and the
        // removal bring about.
        QSignalSpy messages(root.get(), &AppRoot::message);
        QSignalSpy failed(document, &DocumentController::recentFileFailed);
        QSignalSpy listChanged(document, &DocumentController::recentFilesChanged);

        document->openRecentFile(gone);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !document->loading(); }, 10000)) << how;
        // The failure comes through recentFileFailed alone; a message as well would tell it twice.
        EXPECT_TRUE(messages.isEmpty()) << how;
        ASSERT_EQ(failed.size(), 1) << how;
        EXPECT_TRUE(failed[0][0].toString().startsWith(QStringLiteral("Error parsing file: ")))
            << how << ": " << failed[0][0].toString().toStdString();
        // The second argument is the path as the list holds it, which is what removeRecentFile()
        // is given below.
        EXPECT_EQ(failed[0][1].toString(), gone) << how;
        EXPECT_EQ(document->recentFiles(), (QStringList{kept, gone})) << how; // only if the user says so
        EXPECT_EQ(document->windowTitle(), QStringLiteral("Moravel — day1.json")) << how;

        document->removeRecentFile(gone);
        EXPECT_EQ(listChanged.size(), 1) << how;
        EXPECT_EQ(document->recentFiles(), QStringList{kept}) << how;
        EXPECT_EQ(Preferences().recentFiles(), QStringList{kept}) << how;
        // Takes away the folder of the last case. For a path that is no directory
        // removeRecursively() does nothing, and write() makes the file anew in the next round.
        QDir(gone).removeRecursively();
    }

    // Opened from the recent files, a readable file loads as any other.
    QSignalSpy failed(document, &DocumentController::recentFileFailed);
    const QString other = write(QStringLiteral("day2.json"), twoProductions());
    // Puts another log in front, so that the title and the order checked below come about only if
    // the recent file loads.
    ASSERT_TRUE(load(other));
    document->openRecentFile(kept);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !document->loading(); }, 10000));
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_EQ(document->windowTitle(), QStringLiteral("Moravel — day1.json"));
    EXPECT_EQ(document->recentFiles(), (QStringList{kept, other}));
}

// One file that cannot be loaded. Where no exact error is given, the test checks only the prefix
// and that some text follows it.
struct BadFile {
    const char *name;
    const char *content; // nullptr: the file does not exist
    // The text after the prefix, which is the same in both languages.
    const char *exactError;
};

// The base is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test.
class FailedLoad : public Document, public ::testing::WithParamInterface<BadFile> {};

TEST_P(FailedLoad, KeepsEverythingAndReportsThePrefixedErrorInBothLanguages)
{
    ASSERT_TRUE(load(write(QStringLiteral("good.json"), twoProductions())));
    // Title and search together leave take 2 alone, so a lost filter or a replaced log would show
    // in the checks below.
    browse->filters()->setSelectedTitle(QStringLiteral("Alpha"));
    browse->filters()->setSearchText(QStringLiteral("boom"));
    const QString bad = GetParam().content ? write(QStringLiteral("bad.json"), GetParam().content)
                                           : folder() + QStringLiteral("/missing.json");
    QSignalSpy messages(root.get(), &AppRoot::message);

    // The first round runs in English, and the end of the loop body switches to Italian for the
    // second, so the order of the prefixes matters.
    for (const QString &prefix :
         {QStringLiteral("Error parsing file: "), QStringLiteral("Errore nel parsing del file: ")}) {
        messages.clear();
        // A true result says that the loading ended, not that the file was read: it is expected
        // for a bad file too.
        ASSERT_TRUE(load(bad));
        ASSERT_EQ(messages.size(), 1);
        const QString text = messages[0][0].toString();
        EXPECT_TRUE(text.startsWith(prefix)) << text.toStdString();
        EXPECT_GT(text.size(), prefix.size()); // the error's own text follows
        if (GetParam().exactError) {
            EXPECT_EQ(text, prefix + QString::fromUtf8(GetParam().exactError));
        }
        EXPECT_TRUE(messages[0][1].toBool());

        EXPECT_EQ(browse->filters()->titles(),
                  (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta")}));
        EXPECT_EQ(browse->filters()->selectedTitle(), QVariant(QStringLiteral("Alpha")));
        EXPECT_EQ(ids(browse->filteredTakes()), std::vector<int64_t>{2});
        EXPECT_EQ(document->windowTitle(), QStringLiteral("Moravel — good.json"));
        // Only good.json is listed: a file that failed does not enter the recent files.
        EXPECT_EQ(document->recentFiles().size(), 1);
        settings->setLocaleOverride(QStringLiteral("it"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedLoad,
    ::testing::Values(BadFile{"missing", nullptr, nullptr}, BadFile{"notJson", "takes: none", nullptr},
                      BadFile{"topLevelArray", "[1, 2]", nullptr},
                      BadFile{"noTakesList", R"({"takes": 3})",
                              R"(FormatException: Il file JSON non contiene una lista "takes" valida.)"}),
    [](const auto &test) { return test.param.name; });

TEST_F(Document, DropLoadsEveryJsonFileWhateverTheCaseOfItsExtension)
{
    const QString image = write(QStringLiteral("still.png"), "png");
    const QString upper = write(QStringLiteral("take.JSON"), twoProductions());
    const QString lower = write(QStringLiteral("b.json"), twoProductions());
    QSignalSpy messages(root.get(), &AppRoot::message);

    // Drops and waits. qWaitFor tests its condition before it waits, so a drop that starts no load
    // returns at once.
    const auto drop = [this](const QList<QUrl> &urls) {
        document->dropUrls(urls);
        return QTest::qWaitFor([this] { return !document->loading(); }, 10000);
    };
    ASSERT_TRUE(drop({QUrl::fromLocalFile(upper)}));
    EXPECT_EQ(document->windowTitle(), QStringLiteral("Moravel — take.JSON"));
    // The image among the files is passed over without a message; the other two replace the open
    // log in the order they were dropped.
    ASSERT_TRUE(drop({QUrl::fromLocalFile(image), QUrl::fromLocalFile(lower), QUrl::fromLocalFile(upper)}));
    EXPECT_EQ(document->paths(), (QStringList{lower, upper}));
    EXPECT_EQ(document->windowTitle(), QStringLiteral("Moravel — 2 files"));
    EXPECT_TRUE(messages.isEmpty());

    // An image, a folder and a web address. The address ends in .json but names no local file, so
    // it is refused with the same message.
    for (const QList<QUrl> &unsupported :
         {QList<QUrl>{QUrl::fromLocalFile(image)}, QList<QUrl>{QUrl::fromLocalFile(folder())},
          QList<QUrl>{QUrl(QStringLiteral("https://example.com/takes.json"))}}) {
        messages.clear();
        ASSERT_TRUE(drop(unsupported));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0][0].toString(), QStringLiteral("Only .json files are supported"));
        EXPECT_TRUE(messages[0][1].toBool());
    }
    EXPECT_EQ(document->windowTitle(), QStringLiteral("Moravel — 2 files"));
}

// Two phones' logs: the second phone's later export brings the latest notes
// of the take both hold, and the status and the panel name each take's file.
TEST_F(Document, SeveralFilesOpenAsOneLogThatNamesEachTakesFile)
{
    const QString first =
        write(QStringLiteral("phone_a.json"), R"({"export_date": "2025-03-05T20:00:00", "takes": [
        {"id": 1, "title": "Film", "scene": 1, "take": 1, "notes": "old", "created_at": "2025-03-05T09:00:00"},
        {"id": 2, "title": "Film", "scene": 1, "take": 2, "is_good": true, "created_at": "2025-03-05T09:05:00"}]})");
    const QString second =
        write(QStringLiteral("phone_b.json"), R"({"export_date": "2025-03-05T21:00:00", "takes": [
        {"id": 1, "title": "Film", "scene": 1, "take": 1, "notes": "new", "created_at": "2025-03-05T09:00:00"},
        {"id": 7, "title": "Film", "scene": 2, "take": 1, "created_at": "2025-03-05T10:00:00"}]})");
    setAllFilters();
    document->loadFiles({first, second});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !document->loading(); }, 10000));

    EXPECT_EQ(browse->fileCount(), 2);
    EXPECT_FALSE(browse->filters()->goodOnly()); // a new log starts unfiltered
    // Take 1 of the first file gives way to the later export's copy, which stands among the second
    // file's takes: 2, then 1 and 7. The table has an order of its own, with take 1 in row 0 and
    // take 2 in row 1.
    EXPECT_EQ(ids(browse->filteredTakes()), (std::vector<int64_t>{2, 1, 7}));
    EXPECT_EQ(document->windowTitle(), QStringLiteral("Moravel — 2 files"));
    EXPECT_EQ(document->recentFiles(), (QStringList{first, second}));
    browse->chooseTakeAt(0); // scene 1 take 1: the copy of the later export
    EXPECT_EQ(browse->selectedDetails().value(QStringLiteral("notes")), QStringLiteral("new"));
    EXPECT_EQ(browse->selectedDetails().value(QStringLiteral("file")), QStringLiteral("phone_b.json"));
    EXPECT_EQ(browse->statusText(), QStringLiteral("1/3 good  |  3 shown  |  phone_b.json"));
    browse->chooseTakeAt(1);
    EXPECT_EQ(browse->statusText(), QStringLiteral("1/3 good  |  3 shown  |  phone_a.json"));
    browse->closeDetail();
    EXPECT_EQ(browse->statusText(), QStringLiteral("1/3 good  |  3 shown"));

    settings->setLocaleOverride(QStringLiteral("it"));
    EXPECT_EQ(document->windowTitle(), QStringLiteral("Moravel — 2 file"));
}

// Adding keeps the open files without reading them again; a file that fails
// is named with its error while the others open; when none can be read the
// open log stays.
TEST_F(Document, AddedFilesJoinTheOpenOnesAndAFailingFileIsNamed)
{
    const QString first = loadTwoProductions();
    const QString added = write(QStringLiteral("day2.json"), R"({"takes": [{"id": 9, "title": "Alpha"}]})");
    const QString bad = write(QStringLiteral("broken.json"), "takes: none");
    QSignalSpy messages(root.get(), &AppRoot::message);

    // The failing file comes first, to show that it does not stop the one after it.
    document->addFiles({bad, added});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !document->loading(); }, 10000));
    EXPECT_EQ(document->paths(), (QStringList{first, added}));
    EXPECT_EQ(browse->filteredCount(), 5);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0][0].toString().startsWith(QStringLiteral("broken.json: Error parsing file: ")))
        << messages[0][0].toString().toStdString();
    EXPECT_TRUE(messages[0][1].toBool());

    // The same file added again is read again, in its new place.
    document->addFiles({first});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !document->loading(); }, 10000));
    // The path moves to the end instead of being listed twice, and its takes are not doubled.
    EXPECT_EQ(document->paths(), (QStringList{added, first}));
    EXPECT_EQ(browse->filteredCount(), 5);

    messages.clear();
    // Neither file can be read: one message carries a line for each, in the order given, and the
    // open files stay.
    document->loadFiles({bad, folder() + QStringLiteral("/missing.json")});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !document->loading(); }, 10000));
    EXPECT_EQ(document->paths(), (QStringList{added, first}));
    ASSERT_EQ(messages.size(), 1);
    const QStringList lines = messages[0][0].toString().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("broken.json: Error parsing file: ")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("missing.json: Error parsing file: ")));
}

TEST_F(Document, TheOpenActionAsksForTheDialog)
{
    QSignalSpy asked(document, &DocumentController::openFileRequested);
    // The controller asks for the dialog by signal, so the test needs no dialog to check the
    // action.
    document->openFile();
    EXPECT_EQ(asked.size(), 1);
}

} // namespace
