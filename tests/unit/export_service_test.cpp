/*
 * Drives ExportService through whole exports and checks the outcome, the bytes on disk and what
 * the platform objects were asked to do. The fixture holds two parsed takes and an ExportPlatform
 * of fakes; a test sets the fakes' answers, calls run(), which turns the service's two callbacks
 * into one return value, and then reads what the fakes recorded. Expected documents come from the
 * same writers functions at the same fixed clock, so files can be compared byte for byte. The
 * SystemPlatform tests at the end use the real process runner, with shell scripts put first on
 * PATH, and pump the Qt event loop themselves.
 */
#include "editorial_writers.h"
#include "export_formats.h"
#include "export_service.h"
#include "export_writers.h"
#include "fake_platform.h"
#include "file_size_limit.h"
#include "launcher.h"
#include "process_runner.h"
#include "save_dialog.h"
#include "system_launcher.h"
#include "system_process_runner.h"
#include "tavero_export.h"
#include "test_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace moravel;
using moravel::testing::FakeLauncher;
using moravel::testing::FakeRunner;
using moravel::testing::FakeSaveDialog;
using moravel::testing::FileSizeLimit;

using moravel::testing::readAll;
using moravel::testing::writeFile;

namespace {

// GoogleTest builds a new fixture for each TEST_F, so the folder, the fakes' records and the
// diagnostics start fresh in each test; only loops inside one test have to clear them.
class ExportServiceTest : public ::testing::Test {
protected:
    // The notes of the first take carry quotes, a tag and a backslash, so that each writer has
    // something to escape; the second take has empty notes and a time with a Z, where the first
    // has none.
    ExportServiceTest()
        : m_export(TaveroExport::fromJson(R"({"takes": [
              {"id": 1, "title": "Film", "scene": 2, "take": 1, "is_good": true, "notes": "ok \"x\" <i>a\\b</i>",
               "created_at": "2025-03-05T14:07:00"},
              {"id": 2, "title": "Film", "scene": 1, "take": 4, "notes": "",
               "created_at": "2025-03-05T15:00:00Z"}]})"))
    {
        // The list holds pointers into m_export, which therefore has to outlive m_takes and stay
        // unchanged while they are in use.
        for (const Take &take : m_export.takes())
            m_takes.push_back(&take);
    }

    // Builds a request with no clip list and no drawn document; tests of the forms that need one
    // fill in clips or document afterwards.
    ExportRequest request(ExportFormat format, std::string name = "Film",
                          Language language = Language::English)
    {
        return {m_takes, std::move(name), format, language, nullptr, nullptr, std::nullopt};
    }

    // Runs one export to its end: the result, or the error's text.
    std::variant<ExportResult, QString> run(ExportRequest req)
    {
        // Stays empty until one of the two callbacks fires, which is how the loop below tells a
        // pending export from a finished one.
        std::optional<std::variant<ExportResult, QString>> outcome;
        ExportService::exportTakes(
            std::move(req), m_platform, [&outcome](const ExportResult &result) { outcome = result; },
            [&outcome](const QString &error) { outcome = error; });
        QElapsedTimer timer;
        timer.start();
        // An export that finishes inside exportTakes has already set the outcome, and the loop is
        // skipped. Otherwise its callbacks arrive through the event loop, and the ten-second
        // deadline is checked between rounds of event processing.
        while (!outcome && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // A non-fatal check, since a function that returns a value cannot use ASSERT. After a
        // timeout the caller gets an error text, so a test that expects an ExportResult fails as
        // well.
        EXPECT_TRUE(outcome) << "the export never completed";
        return outcome.value_or(QStringLiteral("(timed out)"));
    }

    // The plain text the Notes fallback is expected to write, for the default production name and
    // at the fixture's clock.
    std::string text(Language language = Language::English)
    {
        return writers::buildTextContent(m_takes, "Film", language, m_clock);
    }

    // Declaration order matters from here on: members are built top to bottom and destroyed in
    // reverse, so the takes exist before the pointers to them.
    TaveroExport m_export;
    TakeList m_takes;
    QTemporaryDir m_dir;
    FakeSaveDialog m_dialog;
    FakeRunner m_runner;
    FakeLauncher m_launcher;
    QStringList m_diagnostics;
    // A fixed time, so that documents which print the time of export come out the same in the
    // service and in the expected text.
    DateTime m_clock = DateTime::fromFields({2025, 3, 7, 9, 30, 0, 0}, false);
    // Comes last because its initialiser uses the members above; m_dir, for one, must exist before
    // its path is asked for. The clock function reads m_clock at each call rather than keeping a
    // time of its own.
    ExportPlatform m_platform{m_dialog,
                              m_runner,
                              m_launcher,
                              m_dir.path(),
                              [this] { return m_clock; },
                              [this](const QString &line) { m_diagnostics << line; }};
};

TEST_F(ExportServiceTest, FileFormsAskWhereToSaveWriteTheWholeDocumentAndOpenIt)
{
    // One file form with the dialog title and extension it should ask for and the full document it
    // should write. The language varies between rows to show that it reaches both the dialog and
    // the writer.
    struct Case {
        ExportFormat format;
        Language language;
        const char *title;
        const char *extension;
        std::string document;
    };
    // The name holds a colon and a slash, which a file name cannot carry everywhere. The documents
    // keep "Scene: 1/2", while the suggested file becomes "moravel_Scene_ 1_2.md": both signs turn
    // into underscores and the space stays.
    const Case cases[] = {
        {ExportFormat::Markdown, Language::English, "Save export as", "md",
         writers::buildMarkdownContent(m_takes, "Scene: 1/2", Language::English, m_clock)},
        {ExportFormat::Text, Language::Italian, "Salva export come", "txt",
         writers::buildTextContent(m_takes, "Scene: 1/2", Language::Italian, m_clock)},
        {ExportFormat::Csv, Language::English, "Save export as", "csv",
         writers::buildCsvContent(m_takes, Language::English)},
        {ExportFormat::Html, Language::Italian, "Salva export come", "html",
         writers::buildStandaloneHtml(m_takes, "Scene: 1/2", Language::Italian, m_clock)},
    };
    for (const Case &c : cases) {
        const QString path = m_dir.filePath(QStringLiteral("out.") + QLatin1String(c.extension));
        // An existing, longer file is replaced completely.
        writeFile(path, QByteArray(100000, 'x'));
        // The dialog's answer need not resemble the suggestion: the export has to be written to
        // the path chosen here.
        m_dialog.answer = path;
        // Emptied in each round so that the check below sees this round's launch alone.
        m_launcher.opened.clear();
        const auto outcome = run(request(c.format, "Scene: 1/2", c.language));
        // Stops the test before std::get would throw on an error. The streamed text is evaluated
        // only on failure, when the variant does hold the QString.
        ASSERT_TRUE(std::holds_alternative<ExportResult>(outcome))
            << std::get<QString>(outcome).toStdString();
        // The second flag tells whether the Notes fallback was used, and the path is the file
        // saved through the dialog.
        EXPECT_EQ(std::get<ExportResult>(outcome), (ExportResult{true, false, path}));
        // The question is recorded as title, suggested file name and extension. It is compared
        // without clearing between rounds, so the fake has to keep only the latest question.
        EXPECT_EQ(m_dialog.asked,
                  (QStringList{QString::fromUtf8(c.title),
                               QStringLiteral("moravel_Scene_ 1_2.") + QLatin1String(c.extension),
                               QLatin1String(c.extension)}));
        // Compares the whole content: a write that did not cut the old file would leave some of
        // its 100000 x bytes after the document.
        EXPECT_EQ(readAll(path).toStdString(), c.document) << c.extension;
        EXPECT_EQ(m_launcher.opened, QStringList{path});
    }
}

TEST_F(ExportServiceTest, EditorialFormsWriteTheTakesOntoTheClipListThroughTheSaveDialog)
{
    // A join is the clip list plus the match between takes and clips. Both are filled by hand
    // here, so the test depends on neither the clip list reader nor the matching.
    auto join = std::make_shared<ClipJoin>();
    join->clips.format = ClipListFormat::Csv;
    join->clips.columns = {"File Name", "Start TC", "End TC"};
    join->clips.clips.resize(1);
    join->clips.clips[0].fields = {"C0001.MP4", "10:00:00:00", "10:01:00:00"};
    // The timing is set apart from the text cells and has to agree with them: both run from
    // 10:00:00:00 to 10:01:00:00. The parsed values are dereferenced directly, so the literals
    // must be valid at this rate.
    join->clips.clips[0].setTiming(*Timecode::parse("10:00:00:00", FrameRate{}),
                                   *Timecode::parse("10:01:00:00", FrameRate{}));
    join->clips.nameColumn = ClipColumn(0);
    // One entry per take, in the order of m_takes: the first is placed on clip 0, the second keeps
    // the default entry. takeOfClip is the same match seen from the clips, so the two must agree:
    // clip 0 holds take 0.
    join->match.takes = {{MatchStatus::Placed, NotPlacedReason::None, 0}, {}};
    join->match.takeOfClip = {0};
    const std::pair<ExportFormat, std::string> cases[] = {
        {ExportFormat::Ale, writers::buildAle(m_takes, *join)},
        {ExportFormat::ResolveCsv, writers::buildResolveMetadataCsv(m_takes, *join)},
    };
    for (const auto &[format, document] : cases) {
        // Taken from the form's own row, so the test follows the table if an extension changes.
        const QString extension = QString::fromUtf8(ExportFormats::of(format).extension);
        const QString path = m_dir.filePath(QStringLiteral("clips.") + extension);
        m_dialog.answer = path;
        m_launcher.opened.clear();
        ExportRequest req = request(format);
        // The request shares the join through its pointer; the expected documents above were built
        // from the same object.
        req.clips = join;
        const auto outcome = run(std::move(req));
        ASSERT_TRUE(std::holds_alternative<ExportResult>(outcome))
            << std::get<QString>(outcome).toStdString();
        EXPECT_EQ(std::get<ExportResult>(outcome), (ExportResult{true, false, path}));
        EXPECT_EQ(m_dialog.asked, (QStringList{QStringLiteral("Save export as"),
                                               QStringLiteral("moravel_Film.") + extension, extension}));
        // Guards the comparison that follows: two empty documents would be equal too, so the
        // expected one must at least name the clip.
        EXPECT_NE(document.find("C0001.MP4"), std::string::npos);
        EXPECT_EQ(readAll(path).toStdString(), document);
        EXPECT_EQ(m_launcher.opened, QStringList{path});
    }
}

// The missing clip list has to be noticed before the dialog opens, so that the user is not asked
// for a path that cannot be used. Both editorial forms give the same text.
TEST_F(ExportServiceTest, AnEditorialFormWithoutAClipListFailsWithItsReason)
{
    for (ExportFormat format : {ExportFormat::Ale, ExportFormat::ResolveCsv}) {
        m_dialog.asked.clear();
        EXPECT_EQ(std::get<QString>(run(request(format))),
                  QStringLiteral("no clip list to write the takes onto"));
        EXPECT_TRUE(m_dialog.asked.isEmpty());
        EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
    }
}

// A refusal of the writer's reaches the message bar as its own sentence,
// before any file is asked for.
TEST_F(ExportServiceTest, AnAleOfClipsAtSeveralRatesFailsWithItsReasonAndSavesNothing)
{
    // Two clips, each with a take, at 25 and 24 frames per second. The refusal concerns clips with
    // a take, so both have to be matched for it to apply.
    auto join = std::make_shared<ClipJoin>();
    join->clips.format = ClipListFormat::Csv;
    join->clips.columns = {"File Name", "Start TC", "End TC"};
    join->clips.nameColumn = ClipColumn(0);
    for (const FrameRate rate : {FrameRate{25, false}, FrameRate{24, false}}) {
        Clip &clip = join->clips.clips.emplace_back();
        // The rate is set on the clip and also used to parse its timecodes; the two must be the
        // same for the clip to be consistent.
        clip.rate = rate;
        clip.fields = {"C0001.MP4", "10:00:00:00", "10:01:00:00"};
        clip.setTiming(*Timecode::parse("10:00:00:00", rate), *Timecode::parse("10:01:00:00", rate));
    }
    // Take 0 sits on clip 0 and take 1 on clip 1, and takeOfClip below says the same in the other
    // direction.
    join->match.takes = {{MatchStatus::Placed, NotPlacedReason::None, 0},
                         {MatchStatus::Placed, NotPlacedReason::None, 1}};
    join->match.takeOfClip = {0, 1};
    ExportRequest req = request(ExportFormat::Ale);
    req.clips = join;
    const auto outcome = run(std::move(req));
    ASSERT_TRUE(std::holds_alternative<QString>(outcome));
    // Only the start of the sentence is fixed, with the rates in the order of the clip list; its
    // ending can be reworded without touching this test.
    EXPECT_TRUE(std::get<QString>(outcome).startsWith(
        QStringLiteral("The clips with a take run at different frame rates (25, 24 fps)")))
        << std::get<QString>(outcome).toStdString();
    EXPECT_TRUE(m_dialog.asked.isEmpty());
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

// The PDF report is drawn outside this library: the service saves the
// caller's bytes as they are, and never mistakes the form for the note.
TEST_F(ExportServiceTest, ADrawnFormSavesTheCallersDocumentOrFailsWithoutOne)
{
    // Without drawn bytes the export ends in an error before the dialog opens, and the empty
    // program name shows that osascript was not run in its place.
    EXPECT_EQ(std::get<QString>(run(request(ExportFormat::Pdf))),
              QStringLiteral("no document drawn for this form"));
    EXPECT_TRUE(m_dialog.asked.isEmpty());
    EXPECT_TRUE(m_runner.program.isEmpty());

    const QString path = m_dir.filePath(QStringLiteral("day.pdf"));
    m_dialog.answer = path;
    ExportRequest req = request(ExportFormat::Pdf);
    // The length is given because a plain C string would end at the zero byte. The 17 bytes are
    // nine up to the newline, the zero, six letters and the literal's own closing zero, so a save
    // that treats the document as text would lose the tail.
    req.document = std::string("%PDF-1.4\n\0binary", 17);
    EXPECT_EQ(std::get<ExportResult>(run(std::move(req))), (ExportResult{true, false, path}));
    EXPECT_EQ(m_dialog.asked, (QStringList{QStringLiteral("Save export as"),
                                           QStringLiteral("moravel_Film.pdf"), QStringLiteral("pdf")}));
    EXPECT_EQ(readAll(path), QByteArray("%PDF-1.4\n\0binary", 17));
    EXPECT_EQ(m_launcher.opened, QStringList{path});
}

TEST_F(ExportServiceTest, CancellingTheDialogWritesAndOpensNothing)
{
    // No answer stands for a dialog the user closed. The service reports it through the result
    // callback as cancelled(), not as an error, so no error message follows.
    m_dialog.answer = std::nullopt;
    EXPECT_EQ(std::get<ExportResult>(run(request(ExportFormat::Csv))), ExportResult::cancelled());
    EXPECT_TRUE(m_launcher.opened.isEmpty());
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST_F(ExportServiceTest, WriteAndOpenFailuresCarryTheirText)
{
    // The three failures come in the order the export meets them: a target that is a folder, a
    // target whose parent folder does not exist, and a file that is written but cannot be opened.
    m_dialog.answer = m_dir.path(); // a folder
    const auto folder = run(request(ExportFormat::Markdown));
    ASSERT_TRUE(std::holds_alternative<QString>(folder));
    EXPECT_TRUE(std::get<QString>(folder).contains(QStringLiteral("it is a folder")));

    m_dialog.answer = m_dir.filePath(QStringLiteral("no/such/folder/out.md"));
    // Only the kind of outcome is checked, not the wording.
    EXPECT_TRUE(std::holds_alternative<QString>(run(request(ExportFormat::Markdown))));
    EXPECT_TRUE(m_launcher.opened.isEmpty());

    m_dialog.answer = m_dir.filePath(QStringLiteral("out.md"));
    // A failed launch turns the whole export into an error even though the document has been
    // saved.
    m_launcher.error = QStringLiteral("cannot open the file: boom");
    EXPECT_EQ(std::get<QString>(run(request(ExportFormat::Markdown))),
              QStringLiteral("cannot open the file: boom"));
    EXPECT_TRUE(
        QFileInfo::exists(m_dir.filePath(QStringLiteral("out.md")))); // written before the error stays
}

// A full disk met part-way: the file saved over and the Notes fallback file
// stay as they were, and the error reaches the message of the export.
TEST_F(ExportServiceTest, AWriteCutShortFailsWithItsTextAndLeavesTheOldFile)
{
    // With no osascript to be found, the AppleNotes round goes straight to its fallback file, so
    // one loop covers both ways of writing.
    m_runner.osascriptPath.clear();
    const QString saved = m_dir.filePath(QStringLiteral("out.md"));
    const QString fallback = m_dir.filePath(QStringLiteral("moravel_Film.txt"));
    for (const QString &path : {saved, fallback})
        writeFile(path, "OLD CONTENT");
    m_dialog.answer = saved;
    for (const ExportFormat format : {ExportFormat::Markdown, ExportFormat::AppleNotes}) {
        // Lives for one round, so each export meets the limit anew. Both documents are longer than
        // 16 bytes, so the write fails after it has begun, not when the file is opened.
        const FileSizeLimit fullDisk(16);
        const auto outcome = run(request(format));
        ASSERT_TRUE(std::holds_alternative<QString>(outcome));
        // The ending is the system's text for a write beyond the file size limit; what the service
        // puts before it is left open.
        EXPECT_TRUE(std::get<QString>(outcome).endsWith(QStringLiteral("File too large")))
            << std::get<QString>(outcome).toStdString();
    }
    EXPECT_EQ(readAll(saved), "OLD CONTENT");
    EXPECT_EQ(readAll(fallback), "OLD CONTENT");
    EXPECT_TRUE(m_launcher.opened.isEmpty());
}

TEST_F(ExportServiceTest, NotesGivesOsascriptTheScriptOnItsStandardInput)
{
    // The quotes in the name have to be escaped in the script, as the comparison with
    // buildAppleNotesScript below shows.
    const auto outcome = run(request(ExportFormat::AppleNotes, "Film \"X\""));
    // A note has no file, so the result carries no path.
    EXPECT_EQ(std::get<ExportResult>(outcome), (ExportResult{true, false, std::nullopt}));
    EXPECT_EQ(m_runner.program, QStringLiteral("/usr/bin/osascript"));
    const std::string body = writers::buildAppleNotesHtml(m_takes, Language::English, m_clock);
    // The script must not travel as an argument, because systems limit the length of a command
    // line and a script can reach megabytes. On failure only the first 200 characters are printed.
    EXPECT_TRUE(m_runner.arguments.isEmpty()) << m_runner.arguments.join(u' ').left(200).toStdString();
    EXPECT_EQ(m_runner.input.toStdString(), writers::buildAppleNotesScript("Film \"X\"", body));
    EXPECT_TRUE(m_launcher.opened.isEmpty());
    EXPECT_TRUE(m_diagnostics.isEmpty());
}

TEST_F(ExportServiceTest, AFailedScriptFallsBackToATextFileInTheTemporaryFolder)
{
    // The fields are whether the program started, the start error, the exit code and its error
    // output. A program that ran and returned 1 leads to the fallback, unlike one that never
    // started.
    m_runner.outcome = {true, {}, 1, "execution error: Notes got an error (-1743)\n"};
    const QString fallback = m_dir.filePath(QStringLiteral("moravel_Film.txt"));
    for (int i = 0; i < 2; ++i) { // a second fallback replaces the same file
        m_launcher.opened.clear();
        // The result marks the fallback but carries no path; the file shows up only in what the
        // launcher was asked to open.
        EXPECT_EQ(std::get<ExportResult>(run(request(ExportFormat::AppleNotes, "Film", Language::Italian))),
                  (ExportResult{true, true, std::nullopt}));
        EXPECT_EQ(readAll(fallback).toStdString(), text(Language::Italian));
        EXPECT_EQ(m_launcher.opened, QStringList{fallback});
    }
    // The loop ran twice, so only the first line is compared. The program's error output is passed
    // on unchanged, its newline included.
    EXPECT_EQ(m_diagnostics.first(),
              QStringLiteral("AppleScript error: execution error: Notes got an error (-1743)\n"));
}

TEST_F(ExportServiceTest, TheFallbackFileNameFitsTheFileSystemForAnyProductionName)
{
    m_runner.osascriptPath.clear();
    const std::string name(400, 'N');
    EXPECT_EQ(std::get<ExportResult>(run(request(ExportFormat::AppleNotes, name))),
              (ExportResult{true, true, std::nullopt}));
    // The name is cut so that the whole file name takes 255 bytes, the usual limit of a file
    // system: 8 for the prefix, 243 letters and 4 for the extension.
    const QString fallback =
        m_dir.filePath(QStringLiteral("moravel_") + QString(243, QLatin1Char('N')) + QStringLiteral(".txt"));
    EXPECT_EQ(m_launcher.opened, QStringList{fallback});
    EXPECT_TRUE(QFileInfo(fallback).isFile());
}

TEST_F(ExportServiceTest, WithoutOsascriptTheFallbackRunsAtOnceAndSaysWhy)
{
    m_runner.osascriptPath.clear();
    EXPECT_EQ(std::get<ExportResult>(run(request(ExportFormat::AppleNotes))),
              (ExportResult{true, true, std::nullopt}));
    // With no path to run, the runner must not be called at all, and the reason goes to the
    // diagnostics while the export still succeeds.
    EXPECT_TRUE(m_runner.program.isEmpty());
    EXPECT_EQ(m_diagnostics,
              QStringList{QStringLiteral("AppleScript error: osascript is not available on this system")});
    EXPECT_EQ(readAll(m_dir.filePath(QStringLiteral("moravel_Film.txt"))).toStdString(), text());
}

TEST_F(ExportServiceTest, TheFallbackNeverFollowsALinkPlantedAtItsPath)
{
    const QString victim = m_dir.filePath(QStringLiteral("victim"));
    writeFile(victim, "precious");
    const QString fallback = m_dir.filePath(QStringLiteral("moravel_Film.txt"));
    // The link stands exactly where the fallback will be written. A plain open for writing would
    // follow it and overwrite the victim; the export has to put a regular file in its place.
    ASSERT_TRUE(QFile::link(victim, fallback));
    m_runner.osascriptPath.clear();
    run(request(ExportFormat::AppleNotes));
    EXPECT_EQ(readAll(victim), QByteArray("precious"));
    EXPECT_FALSE(QFileInfo(fallback).isSymLink());
    EXPECT_EQ(readAll(fallback).toStdString(), text());
}

// Contrast with the script that ran and failed: here the program did not start, so there is no
// fallback and the start error reaches the user.
TEST_F(ExportServiceTest, AnOsascriptThatCannotStartIsAnError)
{
    m_runner.outcome = {false, QStringLiteral("Permission denied"), -1, {}};
    EXPECT_EQ(std::get<QString>(run(request(ExportFormat::AppleNotes))),
              QStringLiteral("cannot run osascript: Permission denied"));
    EXPECT_TRUE(m_launcher.opened.isEmpty());
}

// Shell scripts standing in for system programs, first on PATH while the
// object lives.
class FakePrograms {
public:
    // The folder goes in front of the old PATH instead of replacing it, because the scripts still
    // need the system's cat and sleep. m_bin is declared before m_oldPath and is ready when the
    // body asks for its path.
    FakePrograms() : m_oldPath(qgetenv("PATH")) { qputenv("PATH", m_bin.path().toUtf8() + ':' + m_oldPath); }
    // Runs before the members are destroyed, so PATH no longer names the folder when it is
    // removed.
    ~FakePrograms() { qputenv("PATH", m_oldPath); }
    // Writes the body as a shell script and makes it executable for its owner; without that
    // permission a search of PATH would not accept it.
    void add(const QString &name, const QByteArray &body)
    {
        const QString path = m_bin.filePath(name);
        writeFile(path, "#!/bin/sh\n" + body);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Also gives the paths of files the scripts write beside themselves, which vanish with the
    // folder.
    QString file(const QString &name) const { return m_bin.filePath(name); }

private:
    QTemporaryDir m_bin;
    QByteArray m_oldPath;
};

// The real runner and launcher, with fake programs first on PATH.
TEST(SystemPlatform, RunsProgramsFoundOnPathAndWaitsForThem)
{
    // Has to exist before the runner looks for osascript and the launcher starts the opener, since
    // both must find these scripts first.
    FakePrograms programs;
    const QString log = programs.file(QStringLiteral("log"));
    // The opener sleeps before it writes its log, so a launcher that reported success without
    // waiting would leave the test with no log to read. Each argument is followed by a bar, which
    // shows where one ends.
    programs.add(SystemLauncher::opener(), "sleep 0.2; printf '%s|' \"$@\" > '" + log.toUtf8() + "'\n");
    // Sends its input back as error output, so one run checks that input is delivered, error
    // output is collected and the exit code is passed on.
    programs.add(QStringLiteral("osascript"), "cat >&2; exit 1\n");

    SystemProcessRunner runner;
    SystemLauncher launcher(runner);
    std::optional<ProcessOutcome> notes;
    runner.run(runner.locate(QStringLiteral("osascript")), {}, "no Notes here\n",
               [&notes](const ProcessOutcome &outcome) { notes = outcome; });
    // The outer optional tells whether the callback has fired, the inner one whether it brought an
    // error; a single level could not tell a success from a call still pending.
    std::optional<std::optional<QString>> opened;
    launcher.open(QStringLiteral("/tmp/a file.md"),
                  [&opened](std::optional<QString> error) { opened = error; });
    QElapsedTimer timer;
    timer.start();
    while ((!notes || !opened) && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    ASSERT_TRUE(notes && opened);
    EXPECT_EQ(notes->exitCode, 1);
    EXPECT_EQ(notes->errorOutput, QByteArray("no Notes here\n"));
    EXPECT_EQ(*opened, std::nullopt);
    EXPECT_EQ(readAll(log), QByteArray("/tmp/a file.md|")); // one argument, no shell
}

// A large export through a real osascript stand-in: the script, megabytes
// long, must reach it whole, whether it reads it or fails without reading.
TEST(SystemPlatform, NotesOfThousandsOfTakesReachOsascript)
{
    // Twenty takes to a scene: i = 45 gives scene 2, take 5. The quotes in the notes make the
    // script's escaping matter at this size too.
    QByteArray json = R"({"takes": [)";
    for (int i = 0; i < 5000; ++i)
        json +=
            (i ? "," : "") +
            QStringLiteral(
                R"({"scene": %1, "take": %2, "notes": "Take %2 of scene %1: wide, then close on the lead \"ok\""})")
                .arg(i / 20)
                .arg(i % 20)
                .toUtf8();
    json += "]}";
    const TaveroExport takeExport = TaveroExport::fromJson(json.toStdString());
    TakeList takes;
    for (const Take &take : takeExport.takes())
        takes.push_back(&take);

    struct Case {
        const char *name;
        QByteArray osascript;
        bool usedFallback;
    };
    const Case cases[] = {
        {"reads the script", "printf '%s|' \"$@\" > \"$0.args\"; cat > \"$0.stdin\"\n", false},
        {"fails at once", "echo 'Notes got an error' >&2; exit 1\n", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so that one case's script and saved files cannot serve the
        // next.
        FakePrograms programs;
        programs.add(QStringLiteral("osascript"), c.osascript);
        QTemporaryDir temporary;
        FakeSaveDialog dialog;
        SystemProcessRunner runner;
        FakeLauncher launcher;
        QStringList diagnostics;
        const DateTime clock = DateTime::fromFields({2025, 3, 7, 9, 30, 0, 0}, false);
        ExportPlatform platform{dialog,
                                runner,
                                launcher,
                                temporary.path(),
                                [clock] { return clock; },
                                [&diagnostics](const QString &line) { diagnostics << line; }};
        std::optional<std::variant<ExportResult, QString>> outcome;
        ExportService::exportTakes(
            {takes, "Film", ExportFormat::AppleNotes, Language::English, nullptr, nullptr, std::nullopt},
            platform, [&outcome](const ExportResult &result) { outcome = result; },
            [&outcome](const QString &error) { outcome = error; });
        QElapsedTimer timer;
        timer.start();
        while (!outcome && timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

        ASSERT_TRUE(outcome);
        ASSERT_TRUE(std::holds_alternative<ExportResult>(*outcome))
            << std::get<QString>(*outcome).toStdString();
        EXPECT_EQ(std::get<ExportResult>(*outcome), (ExportResult{true, c.usedFallback, std::nullopt}));
        if (c.usedFallback) {
            EXPECT_EQ(diagnostics, QStringList{QStringLiteral("AppleScript error: Notes got an error\n")});
            continue;
        }
        const std::string script = writers::buildAppleNotesScript(
            "Film", writers::buildAppleNotesHtml(takes, Language::English, clock));
        const QByteArray received = readAll(programs.file(QStringLiteral("osascript.stdin")));
        // 2 << 20 is 2097152 bytes, about 420 for each of the 5000 takes. It makes sure the input
        // really is large, far beyond what a pipe usually holds at once.
        EXPECT_GT(received.size(), 2 << 20);
        // Compared before the content so that a cut shows both lengths; the next check says only
        // true or false.
        EXPECT_EQ(static_cast<size_t>(received.size()), script.size());
        EXPECT_TRUE(received.toStdString() == script); // no megabytes of output when it fails
        // printf prints its format once even without arguments, so a lone bar means that the
        // script received none.
        EXPECT_EQ(readAll(programs.file(QStringLiteral("osascript.args"))), QByteArray("|"));
        EXPECT_TRUE(diagnostics.isEmpty());
    }
}

// A failed start must still reach the callback, with started false and a reason. Input is supplied
// as well, to show that having data nobody reads does not hide the error.
TEST(SystemPlatform, AMissingProgramIsReported)
{
    SystemProcessRunner runner;
    std::optional<ProcessOutcome> outcome;
    runner.run(QStringLiteral("/nonexistent/program"), {}, "input nobody reads",
               [&outcome](const ProcessOutcome &o) { outcome = o; });
    QElapsedTimer timer;
    timer.start();
    while (!outcome && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->started);
    EXPECT_FALSE(outcome->startError.isEmpty());
}

} // namespace
