/*
 * Runs the command-line exporter as a child process and checks what a calling script would see of
 * it: exit status, standard output, standard error and the files left on disk. Each test builds
 * arguments and hands them to cli(), which fixes time, zone and language, then compares the CliRun
 * it gets back. Expected documents come from the writers called in the test process, from golden
 * files, or from literals. The statuses pinned are 0 for success, 1 for input that cannot be
 * loaded or put in the chosen form, 2 for a wrong call, 3 for no takes left, 4 for output that
 * cannot be written and 5 for check findings.
 */
#include "export_writers.h"
#include "pdf_tools.h"
#include "take_filter.h"
#include "take_log_set.h"
#include "tavero_export.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/sysmacros.h>
#endif

using namespace moravel;
using namespace Qt::Literals::StringLiterals;

using moravel::testing::readAll;
using moravel::testing::writeFile;

namespace {

// The path is joined by literal concatenation, so MORAVEL_TEST_DATA has to be a string literal
// defined by the build. Tests rely on what the sample holds: nine takes, two shoot days, and the
// productions La Città Sommersa and Night Ferry. Editing the sample changes the results of many of
// them.
const QString kSample = QStringLiteral(MORAVEL_TEST_DATA "/../../examples/sample_takes.json");
// Ends with a slash because the tests append bare file names to it.
const QString kEditorial = QStringLiteral(MORAVEL_TEST_DATA "/editorial/");
// The same instant is repeated as the fields 2025, 3, 7, 9, 30 where a reference document is
// built, and inside literal stamps and the PDF creation date. Change one and the others must
// follow.
constexpr qint64 kEpoch = 1741339800; // 07/03/2025 09:30 UTC

// What is left of one finished run. When Streams::outputFile is set, out stays empty, since the
// program then writes to that file and not to the pipe read here.
struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Where the exporter's standard streams lead, besides the pipes of the test.
struct Streams {
    // Written to the program's standard input, after which the pipe is closed. Left empty, the
    // program meets end of file at once.
    QByteArray input;
    QString outputFile; // standard output goes here when set
    // Decides where a relative path would lead. Empty means the directory of the test process.
    QString workingDirectory;
};

// Starts the exporter, feeds it and blocks until it ends. The child gets the environment of the
// test process with three fixed values, and the caller's NAME=value entries are laid over them
// last, so a test can replace TZ, LANGUAGE or SOURCE_DATE_EPOCH. The fixed time is what lets whole
// documents be compared, since the export stamp is part of them.
CliRun cli(const QStringList &arguments, const QStringList &environment = {}, const Streams &streams = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    env.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QString::number(kEpoch));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    // Splits at the first equals sign: the second section runs to the end of the entry, so a value
    // may hold further equals signs. An entry such as "DISPLAY=" gives an empty value, not an
    // unset variable.
    for (const QString &entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    // Environment, output redirection and working directory count when they are set before
    // start(); set later they would not reach the running child.
    process.setProcessEnvironment(env);
    if (!streams.outputFile.isEmpty())
        process.setStandardOutputFile(streams.outputFile);
    process.setWorkingDirectory(streams.workingDirectory);
    process.start(QStringLiteral(MORAVEL_EXPORT_BIN), arguments);
    process.write(streams.input);
    // Gives end of file once the pending bytes are written. A run that reads its log from "-"
    // waits for it and would otherwise hang until the time limit.
    process.closeWriteChannel();
    // Gives a run at most thirty seconds. While it waits, the call also moves the pending input
    // and output, so a child that fills its pipe is not blocked.
    process.waitForFinished(30000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Loads the sample and makes a new temporary folder for each test; the folder is removed when the
// test ends. The sample as read by the library in this process is the reference the program's
// output is held against.
class Cli : public ::testing::Test {
protected:
    Cli() : m_export(TaveroExport::fromFile(kSample)) {}
    // Builds the document the program should give, by filtering m_export and calling the writer
    // that format names. A format other than csv, html and text falls through to markdown, so a
    // misspelt name gives a markdown document and not an error. The CSV has no heading and no
    // stamp, which is why callers pass an empty name for it.
    std::string expected(const std::string &format, const TakeFilter &filter, std::string_view name,
                         Language language)
    {
        // The list holds pointers to takes of m_export, so it must not outlive the fixture.
        const TakeList takes = filter.apply(&m_export);
        const DateTime stamp = DateTime::fromFields({2025, 3, 7, 9, 30, 0, 0}, false);
        if (format == "csv")
            return writers::buildCsvContent(takes, language);
        if (format == "html")
            return writers::buildStandaloneHtml(takes, name, language, stamp);
        if (format == "text")
            return writers::buildTextContent(takes, name, language, stamp);
        return writers::buildMarkdownContent(takes, name, language, stamp);
    }
    TaveroExport m_export;
    QTemporaryDir m_dir;
};

// Gives each filter twice, once as options and once as a TakeFilter of production, good-only flag
// and search text, and expects the same document from both. With no production chosen the heading
// names the two productions of the sample; with one chosen it names that one.
TEST_F(Cli, WritesTheFilteredDocumentToStandardOutput)
{
    const CliRun markdown = cli({kSample});
    EXPECT_EQ(markdown.exitCode, 0) << markdown.err.toStdString();
    EXPECT_EQ(markdown.out.toStdString(),
              expected("markdown", {}, "La Città Sommersa, Night Ferry", Language::English));
    EXPECT_TRUE(markdown.err.isEmpty());

    // Options and values come as separate arguments here and joined by an equals sign in the html
    // run below. Both spellings have to work.
    const CliRun csv = cli({QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--lang"),
                            QStringLiteral("it"), QStringLiteral("--search"), QStringLiteral("RETAKE"),
                            QStringLiteral("--good-only"), kSample});
    EXPECT_EQ(csv.out.toStdString(),
              expected("csv", {std::nullopt, true, QStringLiteral("RETAKE")}, "", Language::Italian));

    const CliRun html = cli({QStringLiteral("--format=html"), QStringLiteral("--production"),
                             QStringLiteral("Night Ferry"), kSample});
    EXPECT_EQ(html.out.toStdString(),
              expected("html", {std::string("Night Ferry"), false, {}}, "Night Ferry", Language::English));
}

TEST_F(Cli, FollowsTheSystemLanguageUnlessToldOtherwise)
{
    // In the text form the first line is the heading and the second the export stamp. The stamp's
    // wording shows which language was used.
    const auto firstLine = [](const CliRun &run) { return run.out.left(run.out.indexOf('\n')); };
    const auto stamp = [](const CliRun &run) { return run.out.split('\n').value(1); };
    // LANGUAGE is a list in order of preference. German is not offered, so the choice passes on to
    // it_CH, which counts as Italian although its region is Swiss.
    const CliRun italian =
        cli({QStringLiteral("--format=text"), kSample}, {QStringLiteral("LANGUAGE=de:it_CH")});
    EXPECT_EQ(stamp(italian), "Esportato il 07/03/2025 09:30");
    EXPECT_EQ(firstLine(italian), "MORAVEL — La Città Sommersa, Night Ferry");
    // With no offered language in the list, the export falls back to English.
    const CliRun german = cli({QStringLiteral("--format=text"), kSample}, {QStringLiteral("LANGUAGE=de")});
    EXPECT_EQ(stamp(german), "Exported on 07/03/2025 09:30");
    // An explicit --lang wins over the environment.
    const CliRun forced = cli({QStringLiteral("--format=text"), QStringLiteral("--lang=en"), kSample},
                              {QStringLiteral("LANGUAGE=it")});
    EXPECT_EQ(stamp(forced), "Exported on 07/03/2025 09:30");
}

// Two exports of one phone: the later one carries take 1 with new notes.
TEST(CliMerge, SeveralFilesGiveOneDocumentOfTheMergedTakes)
{
    QTemporaryDir dir;
    const QByteArray earlier =
        R"({"export_date": "2025-03-05T20:00:00", "takes": [
        {"id": 1, "title": "Night Ferry", "scene": 4, "take": 1, "notes": "first draft", "created_at": "2025-03-05T09:00:00"},
        {"id": 2, "title": "Night Ferry", "scene": 4, "take": 2, "notes": "boom in shot", "created_at": "2025-03-05T09:10:00"}]})";
    const QByteArray later =
        R"({"export_date": "2025-03-06T20:00:00", "takes": [
        {"id": 3, "title": "Harbour", "scene": 9, "take": 1, "notes": "wide", "created_at": "2025-03-06T08:00:00"},
        {"id": 1, "title": "Night Ferry", "scene": 4, "take": 1, "notes": "circled", "is_good": true, "created_at": "2025-03-05T09:00:00"}]})";
    const QString earlierPath = dir.filePath(QStringLiteral("earlier.json"));
    writeFile(earlierPath, earlier);
    // The reference merge is done in this process from the same two texts, so the test holds the
    // program to the same result as TakeLogSet, whether a log comes from a file or from a pipe.
    const TakeLogSet merged(
        {std::make_shared<const TaveroExport>(TaveroExport::fromJson(earlier.toStdString())),
         std::make_shared<const TaveroExport>(TaveroExport::fromJson(later.toStdString()))});
    // Two entries from each file make four, and the two copies of take 1 count once.
    ASSERT_EQ(merged.takes().size(), 3u);
    const DateTime stamp = DateTime::fromFields({2025, 3, 7, 9, 30, 0, 0}, false);
    // The heading lists Harbour first, although the first file on the command line holds nothing
    // but Night Ferry takes.
    const std::string expected =
        writers::buildTextContent(merged.takes(), "Harbour, Night Ferry", Language::English, stamp);

    // The later file comes from standard input, as a pipe would give it.
    const CliRun run =
        cli({QStringLiteral("--format=text"), earlierPath, QStringLiteral("-")}, {}, Streams{later, {}, {}});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), expected);

    // The filters read the kept copy only: the dropped notes match nothing.
    const CliRun dropped =
        cli({QStringLiteral("--search=draft"), earlierPath, QStringLiteral("-")}, {}, Streams{later, {}, {}});
    // "draft" occurs in "first draft", the notes of the earlier copy of take 1. The kept copy says
    // "circled", so no take is left and the run ends with status 3.
    EXPECT_EQ(dropped.exitCode, 3) << dropped.out.toStdString();
}

// One call with --check and what it should give. The findings decide the status: 5 when there are
// some, 0 when there are none.
struct CheckRun {
    const char *name;
    QStringList arguments; // the fixture's path follows them
    QStringList environment;
    int exitCode;
    const char *out;
};

class CliChecks : public ::testing::TestWithParam<CheckRun> {};

// The findings are the result of such a run, so they go to standard output, and standard error
// stays empty even when the status is 5.
TEST_P(CliChecks, PrintsOneLinePerFindingOfTheFilteredTakesAndWritesNoExport)
{
    const CheckRun &expected = GetParam();
    const CliRun run =
        cli(expected.arguments + QStringList{QStringLiteral(MORAVEL_TEST_DATA "/checks/two_days.json")},
            expected.environment);
    EXPECT_EQ(run.exitCode, expected.exitCode) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), expected.out);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

// The first case sets --lang=en against LANGUAGE=it; the second leaves the choice to LANGUAGE. The
// findings include a single missing number, a run of them told as one range (3 to 5), a number
// logged twice with its times, and scenes without a good take. --production and --day do narrow
// what is judged: day 2 leaves just the scene 5 line. A case's name becomes part of the test's
// name, so it must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliChecks,
    ::testing::Values(CheckRun{"english",
                               {QStringLiteral("--check"), QStringLiteral("--lang=en")},
                               {QStringLiteral("LANGUAGE=it")},
                               5,
                               "Scene 12 (Il Faro): take 2 missing\n"
                               "Scene 12 (Il Faro): take 3 logged 2 times (09:20, 09:25)\n"
                               "Scene 14 (Il Faro): takes 3 to 5 missing\n"
                               "Scene 14 (Il Faro): no good take\n"
                               "Scene 5: no good take\n"},
                      CheckRun{"italianFromTheSystem",
                               {QStringLiteral("--check")},
                               {QStringLiteral("LANGUAGE=it")},
                               5,
                               "Scena 12 (Il Faro): manca la take 2\n"
                               "Scena 12 (Il Faro): take 3 registrata 2 volte (09:20, 09:25)\n"
                               "Scena 14 (Il Faro): mancano le take da 3 a 5\n"
                               "Scena 14 (Il Faro): nessuna take buona\n"
                               "Scena 5: nessuna take buona\n"},
                      CheckRun{"aProductionWithoutProblems",
                               {QStringLiteral("--check"), QStringLiteral("--production=Night Ferry")},
                               {},
                               0,
                               "No problems found in the take numbers\n"},
                      // Good-only and the search choose what is listed, not what is missing.
                      CheckRun{"goodOnlyAndASearchLeaveTheChecksAlone",
                               {QStringLiteral("--good-only"), QStringLiteral("--search=zzz"),
                                QStringLiteral("--lang=it"), QStringLiteral("--check")},
                               {},
                               5,
                               "Scena 12 (Il Faro): manca la take 2\n"
                               "Scena 12 (Il Faro): take 3 registrata 2 volte (09:20, 09:25)\n"
                               "Scena 14 (Il Faro): mancano le take da 3 a 5\n"
                               "Scena 14 (Il Faro): nessuna take buona\n"
                               "Scena 5: nessuna take buona\n"},
                      CheckRun{"theSecondDay",
                               {QStringLiteral("--check"), QStringLiteral("--day=2"),
                                QStringLiteral("--good-only")},
                               {},
                               5,
                               "Scene 5: no good take\n"}),
    [](const auto &test) { return test.param.name; });

// One check over several logs. Each entry of files is the inside of a takes array, its objects
// separated by commas, and becomes a file of its own.
struct FilesCheckRun {
    const char *name;
    std::vector<QByteArray> files; // the takes of each file, read in this order
    QStringList arguments;
    int exitCode;
    const char *out;
};

class CliChecksAcrossFiles : public ::testing::TestWithParam<FilesCheckRun> {};

// A production is one title in every file, whatever its place among each
// file's titles.
TEST_P(CliChecksAcrossFiles, JudgeEachProductionOverAllTheFiles)
{
    const QTemporaryDir dir;
    QStringList arguments = GetParam().arguments;
    // The files are named day1.json, day2.json and so on, and are passed in the order of the
    // vector, after the options.
    for (size_t index = 0; index < GetParam().files.size(); ++index) {
        const QString path = dir.filePath(QStringLiteral("day%1.json").arg(index + 1));
        // Adds the object and array around the takes. There is no export_date, so the check has to
        // manage without one.
        writeFile(path, R"({"takes": [)" + GetParam().files[index] + "]}");
        arguments << path;
    }
    const CliRun run = cli(arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), GetParam().out);
}

// Fills a template to give one take as a JSON object. Title and date go in unescaped, so they must
// hold no quote or backslash. Each arg() replaces the lowest-numbered marker left in the whole
// text, so the calls must keep this order, and a title must not contain a marker such as %3.
QByteArray take(int id, const char *title, int scene, int number, bool good, const char *createdAt)
{
    return QStringLiteral(
               R"({"id": %1, "title": "%2", "scene": %3, "take": %4, "is_good": %5, "created_at": "%6"})")
        .arg(id)
        .arg(QString::fromUtf8(title))
        .arg(scene)
        .arg(number)
        .arg(good ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(QString::fromUtf8(createdAt))
        .toUtf8();
}

// The titles stand in opposite order in the two files. Paired by position, Alpha's take 1 would
// join Beta's take 2 and show no gap; by title, Alpha has takes 1 and 3, so 2 is missing. In the
// second case Alpha's take 2 is not good but take 1 of the day before is, so the scene has its
// good take. Judged alone, the second file would lack one.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliChecksAcrossFiles,
    ::testing::Values(FilesCheckRun{"titlesInAnotherOrder",
                                    {take(1, "Alpha", 1, 1, true, "2025-03-05T09:00:00") + "," +
                                         take(2, "Beta", 1, 5, true, "2025-03-05T10:00:00"),
                                     take(3, "Beta", 1, 2, true, "2025-03-05T11:00:00") + "," +
                                         take(4, "Alpha", 1, 3, true, "2025-03-05T12:00:00")},
                                    {QStringLiteral("--check"), QStringLiteral("--production=Alpha")},
                                    5,
                                    "Scene 1 (Alpha): take 2 missing\n"},
                      FilesCheckRun{"twoDaysOfOneProduction",
                                    {take(1, "Beta", 2, 1, true, "2025-03-05T09:00:00") + "," +
                                         take(2, "Alpha", 1, 1, true, "2025-03-05T10:00:00"),
                                     take(3, "Alpha", 1, 2, false, "2025-03-06T09:00:00") + "," +
                                         take(4, "Beta", 2, 2, true, "2025-03-06T10:00:00")},
                                    {QStringLiteral("--check")},
                                    0,
                                    "No problems found in the take numbers\n"}),
    [](const auto &test) { return test.param.name; });

// Covers the two ways of writing a file. With --output the caller names it and nothing is printed;
// with --output-dir the program picks the name and prints the full path as its result.
TEST_F(Cli, WritesFilesWholeAndPrintsTheSuggestedPath)
{
    const QString out = m_dir.filePath(QStringLiteral("out.csv"));
    // The old file holds 50000 bytes, far more than a CSV of nine takes. Writing over it without
    // shortening it would leave a tail of x and fail the comparison.
    QFile old(out);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(50000, 'x'));
    old.close();
    const CliRun toFile = cli({QStringLiteral("--format=csv"), QStringLiteral("--output"), out, kSample});
    EXPECT_EQ(toFile.exitCode, 0);
    EXPECT_TRUE(toFile.out.isEmpty());
    EXPECT_EQ(readAll(out).toStdString(), expected("csv", {}, "", Language::English));

    const CliRun toDir =
        cli({QStringLiteral("--format=text"), QStringLiteral("--production=La Città Sommersa"),
             QStringLiteral("--output-dir"), m_dir.path(), kSample});
    // The suggested name keeps spaces and turns the à of Città into an underscore, while the
    // heading inside the document keeps the title as logged.
    const QString suggested = m_dir.filePath(QStringLiteral("moravel_La Citt_ Sommersa.txt"));
    EXPECT_EQ(toDir.exitCode, 0) << toDir.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(toDir.out), suggested + QLatin1Char('\n'));
    EXPECT_EQ(readAll(suggested).toStdString(),
              expected("text", {std::string("La Città Sommersa"), false, {}}, "La Città Sommersa",
                       Language::English));
}

// Ties each format name to its writer and its extension, which differ for markdown (md) and text
// (txt). The four runs share one folder without overwriting each other because their extensions
// differ.
TEST_F(Cli, EveryFormItNamesWritesItsDocumentUnderItsExtension)
{
    const std::pair<const char *, const char *> forms[] = {
        {"markdown", "md"}, {"text", "txt"}, {"csv", "csv"}, {"html", "html"}};
    for (const auto &[name, extension] : forms) {
        const CliRun run = cli({QStringLiteral("--format=") + QLatin1String(name),
                                QStringLiteral("--production=Night Ferry"), QStringLiteral("--lang=it"),
                                QStringLiteral("--output-dir"), m_dir.path(), kSample});
        const QString path =
            m_dir.filePath(QStringLiteral("moravel_Night Ferry.") + QLatin1String(extension));
        EXPECT_EQ(run.exitCode, 0) << name << ": " << run.err.toStdString();
        EXPECT_EQ(QString::fromUtf8(run.out), path + QLatin1Char('\n'));
        EXPECT_EQ(readAll(path).toStdString(),
                  expected(name, {std::string("Night Ferry"), false, {}}, "Night Ferry", Language::Italian))
            << name;
    }
}

// The report of one shoot day, drawn without a display whatever the
// environment asks for; never sent to a terminal.
TEST_F(Cli, DrawsThePdfReportOfTheChosenDayOffscreen)
{
    // Asks Qt for X11 while DISPLAY is empty, a setting under which an ordinary Qt window program
    // cannot start, so success shows that the program picks its own platform. QTemporaryDir makes
    // a folder open to its owner alone, as Qt expects of XDG_RUNTIME_DIR.
    QTemporaryDir runtime;
    const QStringList noDisplay{QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY="),
                                QStringLiteral("WAYLAND_DISPLAY="),
                                QStringLiteral("XDG_RUNTIME_DIR=") + runtime.path()};
    const QString path = m_dir.filePath(QStringLiteral("day.pdf"));
    const CliRun run = cli({QStringLiteral("--format=pdf"), QStringLiteral("--lang=it"),
                            QStringLiteral("--day=1"), QStringLiteral("--output"), path, kSample},
                           noDisplay);
    // The checks below open the file, so a failed run has to stop the test here.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_EQ(moravel::testing::runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}).exitCode,
              0);
    // qpdf has judged the structure of the file; the extracted text shows its content. The
    // expected lines pin Italian weekday and month names, a note of day 1, and the fit on a single
    // page.
    const QString text = moravel::testing::pdfText(path).out;
    for (const char *line : {"Giorno 1 \u00b7 mercoled\u00ec 5 marzo 2025", "Esportato il 7 marzo 2025 09:30",
                             "Scena 9", "Rain machine late", "Take totali", "Pagina 1 di 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Scena 3"))) << "a take of day 2";

    // A pseudo-terminal of the test's own stands for the user's terminal.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    // grantpt and unlockpt must both succeed before the other end of the pair can be opened by its
    // name, so a failure in any of these steps ends the test.
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    // The path is copied at once because ptsname may return a buffer it uses again. QProcess opens
    // this path as the child's standard output. The descriptor from posix_openpt stays open until
    // both runs are over, as the terminal goes away with it.
    const QString terminalPath = QString::fromLocal8Bit(ptsname(terminal));
    // Standard output must be refused both as the default place and when a dash asks for it. The
    // refusal is a usage error, status 2.
    for (const QStringList &toStandardOutput : {QStringList{}, QStringList{QStringLiteral("--output=-")}}) {
        const CliRun refused = cli(QStringList{QStringLiteral("--format=pdf"), kSample} + toStandardOutput,
                                   noDisplay, {{}, terminalPath, {}});
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_TRUE(refused.err.startsWith("moravel-export: A PDF is not for a terminal"))
            << refused.err.toStdString();
    }
    close(terminal);
}

// The documents are the golden files of the writers' own test; the review
// of the placement goes to standard error in the export's language: the
// counts, the clock offset and how sure it is, each camera, every take not
// placed and every clip without a take.
TEST(CliEditorial, WritesTheTakesOntoTheClipsAndReviewsThePlacement)
{
    // One placement of takes onto a clip list. The document has to match the golden file in full,
    // while review names just those lines of standard error that the case cares about.
    struct Case {
        QStringList arguments;
        const char *golden;
        QStringList review; // lines standard error holds, in order
    };
    const QString takes = kEditorial + QStringLiteral("takes.json");
    const QString day = QStringLiteral("--clips=") + kEditorial + QStringLiteral("day_25.ale");
    const QString night = QStringLiteral("--clips=") + kEditorial + QStringLiteral("night_2997.csv");
    // The same seven takes are laid against two clip lists. In the first three cases the clock
    // offset is left for the program to find, by default or through auto; in the last it is given
    // as +20. The summary's counts add up: 3 placed and 4 not placed make 7. An option no longer
    // used still lets the run succeed, with a notice on standard error.
    const Case cases[] = {
        {{QStringLiteral("--format=ale"), day, takes},
         "editorial_day.ale",
         {u"Takes placed: 3 of 7 · not placed: 4 · clips with a take: 3 of 4"_s,
          u"Clock offset +5 s, found: 3 takes align there"_s,
          u"The clock offset found is uncertain: another offset aligns nearly as many takes, or too few "
          u"align. "
          u"Check a few takes against their clips."_s,
          u"Camera A: 3 of 4 clips with a take"_s,
          u"Not placed: scene 14, take 1 at 11:45:00: no clip near its time"_s,
          u"Not placed: scene 31, take 1 at 00:11:00: no clip near its time"_s,
          u"Clip without a take: A001C004_260314_R1AB (10:30:00:00)"_s}},
        {{QStringLiteral("--format=resolve-csv"), QStringLiteral("--lang=it"), night, takes},
         "editorial_night.resolve.csv",
         {u"Take collocate: 3 di 7 · non collocate: 4 · clip con una take: 3 di 3"_s,
          u"Non collocata: scena 12, take 1 alle 10:01:40: nessuna clip a quell'ora"_s}},
        {{QStringLiteral("--format=ale"), QStringLiteral("--clock-offset=auto"), night, takes},
         "editorial_night.ale",
         {u"Takes placed: 3 of 7 · not placed: 4 · clips with a take: 3 of 3"_s}},
        // An offset given is used; scripts that still give tolerances run, told they are not used.
        {{QStringLiteral("--format=resolve-csv"), QStringLiteral("--clock-offset=+20"),
          QStringLiteral("--tolerance=0,30"), day, takes},
         "editorial_day.resolve.csv",
         {u"--tolerance is no longer used: takes are placed by the order of the takes and the clips."_s,
          u"Takes placed: 3 of 7 · not placed: 4 · clips with a take: 3 of 4"_s,
          u"Clock offset +20 s, as given: 3 takes align there"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.golden);
        const CliRun run = cli(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QString err = QString::fromUtf8(run.err);
        // Searches from the last match onwards, so the lines must come in the given order, with
        // other lines allowed between them. A line that is absent gives -1, which is below at and
        // fails. max() then keeps the old position, so the lines after it are still looked for.
        qsizetype at = 0;
        for (const QString &line : c.review) {
            const qsizetype found = err.indexOf(line, at);
            EXPECT_GE(found, at) << line.toStdString() << "\n" << run.err.toStdString();
            at = std::max(at, found);
        }
        // Compares raw bytes, so line ends and encoding count too.
        EXPECT_EQ(run.out, readAll(QStringLiteral(MORAVEL_GOLDEN_DIR "/") + QLatin1String(c.golden)));
    }
}

// A CSV list that gives each clip's Duration instead of its End: the ALE's
// End is where the clip ran to, and neither form looks for an End column.
TEST(CliEditorial, AClipListGivingDurationInsteadOfEndIsWrittenWithTheEndTheClipRanTo)
{
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("clips.csv"));
    // The header has a Duration TC column and no end column. A start of 10:00:00:00 and a duration
    // of 00:01:30:00 give the End of 10:01:30:00 expected in the ALE below.
    writeFile(list, "Clip Name,Start TC,Duration TC,FPS\n"
                    "A001C001.mov,10:00:00:00,00:01:30:00,25\n");
    const QString takes = kEditorial + QStringLiteral("takes.json");
    const char *summary = "Takes placed: 1 of 7 · not placed: 6 · clips with a take: 1 of 1\n";
    // The placed take is not marked good: the ALE writes N under Circled, while the resolve-csv
    // form leaves Good Take empty. Both forms end their lines with a carriage return and a line
    // feed.
    const std::pair<const char *, const char *> cases[] = {
        {"ale", "Heading\r\n"
                "FIELD_DELIM\tTABS\r\n"
                "VIDEO_FORMAT\t1080\r\n"
                "FPS\t25\r\n"
                "\r\n"
                "Column\r\n"
                "Name\tTracks\tStart\tEnd\tSource File\tScene\tTake\tComments\tCircled\r\n"
                "\r\n"
                "Data\r\n"
                "A001C001.mov\tVA1A2\t10:00:00:00\t10:01:30:00\tA001C001.mov\t12\t1\tBoom in shot\tN\r\n"},
        {"resolve-csv", "File Name,Scene,Take,Good Take,Comments\r\n"
                        "A001C001.mov,12,1,,Boom in shot\r\n"},
    };
    for (const auto &[format, document] : cases) {
        SCOPED_TRACE(format);
        const CliRun run = cli(
            {QStringLiteral("--format=") + QLatin1String(format), QStringLiteral("--clips=") + list, takes});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The summary has to open standard error; whatever the review adds after it is left open.
        EXPECT_TRUE(run.err.startsWith(summary)) << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), document);
    }
}

// A list of the cutting room's: dates that read either way (the takes'
// days settle them), a Scene and Comments of its own, and two frame rates.
// What the list holds stays and each conflict is told; an ALE, which
// declares one rate, is refused with the rates named.
TEST(CliEditorial, KeepsTheListsValuesTellsTheConflictsAndRefusesAnAleOfTwoRates)
{
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("clips.csv"));
    // 03/05/25 can be 5 March or 3 May. The sample was logged on 5 and 6 March, so the clips meet
    // its takes on the first reading. One clip brings a Scene and no Comments, the other Comments
    // and no Scene, so each row has one cell to keep and one to fill.
    writeFile(list, "File Name,Start TC,End TC,FPS,Date,Scene,Comments\n"
                    "A001.mov,09:12:00:00,09:13:00:00,25,03/05/25,469C-4,\n"
                    "A002.mov,09:17:30:00,09:18:30:00,23.976,03/05/25,,dit: soft focus\n");
    // The review of the placement comes first, what the writer says last.
    const std::string summary = "Takes placed: 2 of 9 · not placed: 7 · clips with a take: 2 of 2\n";
    const std::string sommario = "Take collocate: 2 di 9 · non collocate: 7 · clip con una take: 2 di 2\n";
    // The first row keeps 469C-4 and gets its comment from the take; the second keeps its comment
    // and gets scene 12. The take's value that found its cell occupied goes to Description, after
    // the column's name. Quotes inside a quoted cell are doubled, so the last word ends in three:
    // two for the character and one to close the cell.
    const std::string resolveCsv =
        "File Name,Scene,Take,Good Take,Comments,Description\r\n"
        "A001.mov,469C-4,1,,\"Boom in shot, restart\",Scene: 12\r\n"
        "A002.mov,12,2,1,dit: soft focus,\"Comments: Clean. Director likes the pause "
        "before \"\"why\"\"\"\r\n";
    struct Case {
        QStringList arguments;
        int exitCode;
        std::string out;
        // Fixes how standard error begins; errLast fixes how it ends. What stands between the two
        // is not compared.
        std::string errFirst;
        std::string errLast;
    };
    // The CSV is the same in both languages, its column names untranslated, while the messages
    // follow --lang. For the ALE the takes are still placed and the summary is still printed; the
    // refusal comes after that, with status 1 and nothing on standard output.
    const Case cases[] = {
        {{QStringLiteral("--format=resolve-csv")},
         0,
         resolveCsv,
         summary,
         "Cells of the clip list holding another value than the take's, kept with the take's beside "
         "them: 2\n"
         "A001.mov · Scene: list “469C-4”, take “12”\n"
         "A002.mov · Comments: list “dit: soft focus”, take “Clean. Director likes the pause before "
         "\"why\"”\n"},
        {{QStringLiteral("--format=resolve-csv"), QStringLiteral("--lang=it")},
         0,
         resolveCsv,
         sommario,
         "Celle dell'elenco delle clip con un valore diverso da quello della take, tenute con quello "
         "della take accanto: 2\n"
         "A001.mov · Scene: elenco “469C-4”, take “12”\n"
         "A002.mov · Comments: elenco “dit: soft focus”, take “Clean. Director likes the pause "
         "before \"why\"”\n"},
        {{QStringLiteral("--format=ale")},
         1,
         "",
         summary,
         "Error during export: The clips with a take run at different frame rates (25, 23.976 fps), "
         "and an ALE declares one: export each rate's clips as a clip list of its own.\n"},
        {{QStringLiteral("--format=ale"), QStringLiteral("--lang=it")},
         1,
         "",
         sommario,
         "Errore durante l'export: Le clip con una take hanno frequenze diverse (25, 23.976 fps) e un "
         "ALE ne dichiara una sola: esporta le clip di ogni frequenza come un elenco di clip a sé.\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CliRun run = cli(c.arguments + QStringList{QStringLiteral("--clips=") + list, kSample});
        EXPECT_EQ(run.exitCode, c.exitCode);
        const std::string err = run.err.toStdString();
        EXPECT_TRUE(err.starts_with(c.errFirst)) << err;
        EXPECT_TRUE(err.ends_with(c.errLast)) << err;
        EXPECT_EQ(run.out.toStdString(), c.out);
    }
}

TEST_F(Cli, ReadsTheTakeExportFromStandardInput)
{
    // Both names lead to the pipe that cli() fills, which tells no length in advance and cannot be
    // rewound.
    for (const QString &input : {QStringLiteral("-"), QStringLiteral("/dev/stdin")}) {
        const CliRun run = cli({QStringLiteral("--format=csv"), input}, {}, {readAll(kSample), {}, {}});
        EXPECT_EQ(run.exitCode, 0) << input.toStdString() << ": " << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), expected("csv", {}, "", Language::English)) << input.toStdString();
    }
}

TEST_F(Cli, WritesIntoDevicesAndToStandardOutputForADash)
{
    // Runs inside the temporary folder, so a file literally named "-" would be created there and
    // be found by the check below.
    const CliRun dash =
        cli({QStringLiteral("--format=csv"), QStringLiteral("--output"), QStringLiteral("-"), kSample}, {},
            {{}, {}, m_dir.path()});
    EXPECT_EQ(dash.exitCode, 0) << dash.err.toStdString();
    EXPECT_EQ(dash.out.toStdString(), expected("csv", {}, "", Language::English));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("-"))));

    // As root, the export used to replace /dev/null with a file; here a copy of it.
    const QString null = m_dir.filePath(QStringLiteral("null"));
    // Device 1, 3 is the null device on Linux. Where nodes cannot be made the rest is skipped, but
    // the checks of the dash have run by then and still count.
    if (::mknod(QFile::encodeName(null).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "making a device node needs root";
    const CliRun device = cli({QStringLiteral("--output"), null, kSample});
    EXPECT_EQ(device.exitCode, 0) << device.err.toStdString();
    // The keyword struct is needed because stat is also the name of a function.
    struct stat status {};
    // lstat describes the path itself and would not follow a link. A character device still in
    // place shows that the program wrote into the node and did not put a regular file there.
    ASSERT_EQ(::lstat(QFile::encodeName(null).constData(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

TEST_F(Cli, AStandardOutputThatFailsIsExitStatus4)
{
    // A copy of /dev/full: every write fails with "No space left on device".
    const QString full = m_dir.filePath(QStringLiteral("full"));
    if (::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "making a device node needs root";
    // Three ways of reaching standard output: by default, by a dash, and by the path that is
    // printed once a file is written. In the last case the document itself can be saved in the
    // folder, yet the run still counts as failed.
    const QStringList cases[] = {
        {kSample},
        {QStringLiteral("--output=-"), kSample},
        {QStringLiteral("--output-dir"), m_dir.path(), kSample}, // the printed path is the result
    };
    for (const QStringList &arguments : cases) {
        // The node is opened as the child's standard output. Opening it succeeds, so the error
        // appears when data is written or flushed, and a program that ignored that result would
        // end with status 0.
        const CliRun run = cli(arguments, {}, {{}, full, {}});
        EXPECT_EQ(run.exitCode, 4) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.err, "Error during export: cannot write to standard output\n");
    }
}

TEST_F(Cli, ALinkPlantedInASharedFolderIsRefusedWithExitStatus4)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    const QString shared = m_dir.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkdir(shared));
    // Gives the folder the usual mode of /tmp: anyone may add entries, and the sticky bit keeps
    // users from removing each other's. A separate chmod sets the mode exactly, whatever the umask
    // took away at mkdir.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString target = m_dir.filePath(QStringLiteral("passwd"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("root:x:0:0");
    file.close();
    const QString link = shared + QStringLiteral("/takes.md");
    ASSERT_TRUE(QFile::link(target, link));
    // lchown changes the owner of the link and leaves the file it points to alone. The new owner,
    // 65534, differs from root, who owns the folder and runs the export.
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);

    const CliRun run = cli({QStringLiteral("--output"), link, kSample});
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_TRUE(run.err.startsWith("Error during export: cannot write") && run.err.contains("not followed"))
        << run.err.toStdString();
    // The target still holds its ten bytes, so the refusal came before the file was emptied or
    // written.
    EXPECT_EQ(readAll(target), "root:x:0:0");
}

TEST_F(Cli, ManyProductionsStillGiveAFileNameThatCanBeCreated)
{
    QByteArray json = R"({"takes": [)";
    // Forty titles of 26 or 27 characters make 1070 characters before separators, more than four
    // times the 255 bytes that common Linux file systems allow in a name. The takes carry a title
    // and nothing else, which is enough for the log to load.
    for (int i = 0; i < 40; ++i)
        json +=
            (i ? "," : "") + QStringLiteral(R"({"title": "Production %1 of the season"})").arg(i).toUtf8();
    json += "]}";
    const QString input = m_dir.filePath(QStringLiteral("many.json"));
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json);
    file.close();

    const CliRun run = cli({QStringLiteral("--output-dir"), m_dir.path(), input});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString path = QString::fromUtf8(run.out).trimmed();
    const QString name = QFileInfo(path).fileName();
    // The name begins with the titles in order, the comma between them turned into an underscore
    // and the space after it kept.
    EXPECT_TRUE(name.startsWith(QStringLiteral("moravel_Production 0 of the season_ Production 1")));
    // The limit counts bytes, so the UTF-8 size is measured, not the number of characters.
    EXPECT_LE(name.toUtf8().size(), 255);
    EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
}

// A script reads the printed path line by line: the line breaks, tabs and
// Unicode spaces of a title must not reach it.
TEST_F(Cli, ATitleWithLineBreaksStillPrintsThePathOnOneLine)
{
    const QString input = m_dir.filePath(QStringLiteral("breaks.json"));
    // The doubled backslashes reach the file as JSON escapes, which the parser turns into line
    // breaks and a tab. U+2028 and U+FEFF are put into the file as the characters themselves.
    writeFile(input, "{\"takes\": [{\"title\": \"Night\\nFerry\\r\\n\\tII\u2028\uFEFF\"}]}");

    const CliRun run =
        cli({QStringLiteral("--format=markdown"), QStringLiteral("--output-dir"), m_dir.path(), input});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Each unwanted character becomes one underscore: one for the line feed after Night, three for
    // the carriage return, line feed and tab, and two for U+2028 and U+FEFF.
    const QString path = m_dir.filePath(QStringLiteral("moravel_Night_Ferry___II__.md"));
    EXPECT_EQ(QString::fromUtf8(run.out), path + QLatin1Char('\n'));
    EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
}

// A week's log kept in no time order: a day shoot; a night shoot past
// midnight and past 05:00, with a UTC take that local time puts at 06:11;
// the next morning's dawn call.
constexpr const char *kWeek = R"({"takes": [
    {"id": 1, "title": "A", "scene": 1, "take": 1, "is_good": true,  "created_at": "2025-03-14T10:00:00"},
    {"id": 5, "title": "A", "scene": 3, "take": 1, "is_good": true,  "created_at": "2025-03-16T05:21:00"},
    {"id": 7, "title": "A", "scene": 4, "take": 1, "is_good": true,  "created_at": "2025-03-17T04:40:00"},
    {"id": 2, "title": "A", "scene": 2, "take": 1, "is_good": false, "created_at": "2025-03-15T22:00:00"},
    {"id": 3, "title": "B", "scene": 2, "take": 2, "is_good": true,  "created_at": "2025-03-16T02:30:00"},
    {"id": 4, "title": "A", "scene": 2, "take": 3, "is_good": true,  "created_at": "2025-03-16T04:59:00"},
    {"id": 6, "title": "A", "scene": 3, "take": 2, "is_good": false, "created_at": "2025-03-16T05:11:00Z"},
    {"id": 8, "title": "A", "scene": 4, "take": 2, "is_good": false, "created_at": "2025-03-17T04:52:00"}
]})";

// The days are read on the system's clock, in Rome.
TEST(CliDays, DayAndDateKeepTheTakesOfThatShootDayWithTheOtherFilters)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("week.json"));
    moravel::testing::writeFile(file, kWeek);
    // The lists built below hold pointers into this export, so it has to live until the loop is
    // done.
    const TaveroExport week = TaveroExport::fromJson(kWeek);
    // Pairs options with the ids they must keep. By default the 4 h 30 min from 22:00 to 02:30
    // does not end a day, and the 22 h 29 min from 06:11 to 04:40 does. A break of 3 hours splits
    // at the first gap too; one of 24 no longer splits at the second, though the 36 hours after
    // take 1 still do. A night belongs to the date it began on, so --date=2025-03-15 also gives
    // takes of the 16th. An empty search filters nothing.
    const std::pair<QStringList, std::vector<int64_t>> cases[] = {
        {{QStringLiteral("--day=2")}, {5, 2, 3, 4, 6}},
        {{QStringLiteral("--day"), QStringLiteral("3")}, {7, 8}},
        {{QStringLiteral("--date=2025-03-14")}, {1}},
        {{QStringLiteral("--date=2025-03-15"), QStringLiteral("--good-only")}, {5, 3, 4}},
        {{QStringLiteral("--date=2025-03-17")}, {7, 8}},
        {{QStringLiteral("--day=2"), QStringLiteral("--production=A"), QStringLiteral("--search=")},
         {5, 2, 4, 6}},
        // A shorter break splits the night; a longer one joins the dawn call to it.
        {{QStringLiteral("--day=2"), QStringLiteral("--day-break=3")}, {2}},
        {{QStringLiteral("--day=3"), QStringLiteral("--day-break"), QStringLiteral("3")}, {5, 3, 4, 6}},
        {{QStringLiteral("--day=2"), QStringLiteral("--day-break=24")}, {5, 7, 2, 3, 4, 6, 8}},
    };
    for (const auto &[options, ids] : cases) {
        TakeList takes;
        // Walks the log in file order, so the order of the ids in the table has no meaning. The
        // CSV must keep that order as well: for day 2 take 5 comes before take 2, although it was
        // shot later.
        for (const Take &take : week.takes()) {
            if (std::find(ids.begin(), ids.end(), take.id) != ids.end())
                takes.push_back(&take);
        }
        const CliRun run = cli(QStringList{QStringLiteral("--format=csv"), QStringLiteral("--lang=en")} +
                                   options + QStringList{file},
                               {QStringLiteral("TZ=Europe/Rome")});
        EXPECT_EQ(run.exitCode, 0) << options.join(u' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), writers::buildCsvContent(takes, Language::English))
            << options.join(u' ').toStdString();
    }
}

// Days are numbered over every file given: a second phone's earlier day
// comes first and moves the week's days one on.
TEST(CliDays, DaysAreNumberedOverAllTheFiles)
{
    constexpr const char *kEarlier = R"({"takes": [
        {"id": 9, "title": "A", "scene": 9, "take": 1, "is_good": true, "created_at": "2025-03-13T10:00:00"}
    ]})";
    QTemporaryDir dir;
    const QString week = dir.filePath(QStringLiteral("week.json"));
    const QString earlier = dir.filePath(QStringLiteral("earlier.json"));
    moravel::testing::writeFile(week, kWeek);
    moravel::testing::writeFile(earlier, kEarlier);
    const TaveroExport weekTakes = TaveroExport::fromJson(kWeek);
    const TaveroExport earlierTakes = TaveroExport::fromJson(kEarlier);
    // The indexes are positions in the log, not ids: takes()[2] and takes()[7] are ids 7 and 8,
    // the dawn call. They are day 3 of the week alone and day 4 once 13 March stands in front,
    // even though that file is given last.
    const std::pair<QString, TakeList> cases[] = {
        {QStringLiteral("--day=1"), {&earlierTakes.takes()[0]}},
        {QStringLiteral("--day=2"), {&weekTakes.takes()[0]}},
        {QStringLiteral("--day=4"), {&weekTakes.takes()[2], &weekTakes.takes()[7]}},
        {QStringLiteral("--date=2025-03-13"), {&earlierTakes.takes()[0]}},
    };
    for (const auto &[option, takes] : cases) {
        const CliRun run =
            cli({QStringLiteral("--format=csv"), QStringLiteral("--lang=en"), option, week, earlier},
                {QStringLiteral("TZ=Europe/Rome")});
        EXPECT_EQ(run.exitCode, 0) << option.toStdString() << ": " << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), writers::buildCsvContent(takes, Language::English))
            << option.toStdString();
    }
}

// One call that must fail. The arguments may hold the markers $SAMPLE, $CLIPS and $DIR, and error
// may hold $DIR; the test puts the real paths in before it runs and compares.
struct Failure {
    const char *name;
    QStringList arguments;
    int exitCode;
    const char *error; // standard error starts with this
};

class CliFailure : public ::testing::TestWithParam<Failure> {};

TEST_P(CliFailure, ExitsWithItsCodeAndWritesNothingToStandardOutput)
{
    QTemporaryDir dir;
    QStringList arguments;
    // The argument is copied because replace() changes the string in place. $DIR becomes a folder
    // made anew for each case, so a path below it such as $DIR/none does not exist.
    for (QString argument : GetParam().arguments)
        arguments << argument.replace(QStringLiteral("$SAMPLE"), kSample)
                         .replace(QStringLiteral("$CLIPS"), kEditorial + QStringLiteral("day_25.ale"))
                         .replace(QStringLiteral("$DIR"), dir.path());
    const CliRun run = cli(arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    // Compares the beginning only, so the rest of a message may change. An entry that ends in a
    // newline pins its last line to the end.
    EXPECT_TRUE(run.err.startsWith(
        QString::fromUtf8(GetParam().error).replace(QStringLiteral("$DIR"), dir.path()).toUtf8()))
        << run.err.toStdString();
}

const QString kMissing = QStringLiteral("/nonexistent/takes.json");

// Some values lie just outside what is accepted: a break of 1 hour where 2 is the least, day 0, an
// offset of -43201, one second past twelve hours, and 29 February in a year without one.
// dayWithoutTheFilteredTakes shows that days are numbered before the production filter: numbered
// after it, Night Ferry's first day would be day 1 and the run would succeed. Where no take lands
// on a clip the status is 3, with the placement counts in place of the usual message.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliFailure,
    ::testing::Values(
        Failure{"missingFile", {kMissing}, 1, "Error parsing file: FileSystemException: cannot read"},
        Failure{"missingFileItalian",
                {QStringLiteral("--lang=it"), kMissing},
                1,
                "Errore nel parsing del file: FileSystemException"},
        Failure{"folder", {QStringLiteral("$DIR")}, 1, "Error parsing file: FileSystemException"},
        Failure{
            "checkWithAnOutput",
            {QStringLiteral("--check"), QStringLiteral("--output=$DIR/out.md"), QStringLiteral("$SAMPLE")},
            2,
            "moravel-export: --check prints its findings to standard output"},
        Failure{"checkOfNoTakes",
                {QStringLiteral("--check"), QStringLiteral("--production=zzz"), QStringLiteral("$SAMPLE")},
                3,
                "No takes found with selected filters\n"},
        Failure{"noTakes",
                {QStringLiteral("--search=zzz"), QStringLiteral("$SAMPLE")},
                3,
                "No takes found with selected filters\n"},
        Failure{"noTakesItalian",
                {QStringLiteral("--lang=it"), QStringLiteral("--production=X"), QStringLiteral("$SAMPLE")},
                3,
                "Nessuna take trovata con i filtri selezionati\n"},
        Failure{
            "unknownOption", {QStringLiteral("--colour"), QStringLiteral("$SAMPLE")}, 2, "moravel-export: "},
        Failure{"unknownFormat",
                {QStringLiteral("--format=docx"), QStringLiteral("$SAMPLE")},
                2,
                "moravel-export: Unknown format \"docx\": use markdown, text, csv, html, ale, resolve-csv or "
                "pdf.\n"},
        // A note is made in the Notes application: there is no document to write.
        Failure{"notesHaveNoDocument",
                {QStringLiteral("--format=appleNotes"), QStringLiteral("$SAMPLE")},
                2,
                "moravel-export: Unknown format \"appleNotes\": use markdown, text, csv, html, ale, "
                "resolve-csv or pdf.\n"},
        Failure{"unknownLanguage",
                {QStringLiteral("--lang=fr"), QStringLiteral("$SAMPLE")},
                2,
                "moravel-export: Unknown language"},
        Failure{"noFile", {}, 2, "moravel-export: Missing"},
        Failure{"standardInputTwice",
                {QStringLiteral("-"), QStringLiteral("$SAMPLE"), QStringLiteral("-")},
                2,
                "moravel-export: Standard input can be read once"},
        // Of several files the one that fails is named, whichever it is.
        Failure{"oneOfSeveralFilesFails",
                {QStringLiteral("$SAMPLE"), QStringLiteral("$DIR"), QStringLiteral("$SAMPLE")},
                1,
                "$DIR: Error parsing file: FileSystemException: cannot read"},
        Failure{"bothOutputs",
                {QStringLiteral("--output=a"), QStringLiteral("--output-dir=b"), QStringLiteral("$SAMPLE")},
                2,
                "moravel-export: Use either"},
        // The sample holds two shoot days, 5 and 6 March 2025.
        Failure{"dayBeyondTheLast",
                {QStringLiteral("--day=3"), QStringLiteral("$SAMPLE")},
                3,
                "No takes found with selected filters\n"},
        Failure{"dateWithoutTakes",
                {QStringLiteral("--date=2025-03-07"), QStringLiteral("$SAMPLE")},
                3,
                "No takes found with selected filters\n"},
        Failure{"dayWithoutTheFilteredTakes",
                {QStringLiteral("--day=1"), QStringLiteral("--production=Night Ferry"),
                 QStringLiteral("$SAMPLE")},
                3,
                "No takes found with selected filters\n"},
        Failure{"dayBreakTooShort",
                {QStringLiteral("--day-break=1"), QStringLiteral("$SAMPLE")},
                2,
                "moravel-export: --day-break takes a whole number of hours from 2 to 24"},
        Failure{"dayBreakNotHours",
                {QStringLiteral("--day-break=6h"), QStringLiteral("$SAMPLE")},
                2,
                "moravel-export: --day-break takes a whole number of hours from 2 to 24"},
        Failure{"dayZero",
                {QStringLiteral("--day=0"), QStringLiteral("$SAMPLE")},
                2,
                "moravel-export: --day takes a day number from 1"},
        Failure{"daySigned",
                {QStringLiteral("--day=+1"), QStringLiteral("$SAMPLE")},
                2,
                "moravel-export: --day takes a day number from 1"},
        Failure{"dayNotANumber",
                {QStringLiteral("--day=2025-03-05"), QStringLiteral("$SAMPLE")},
                2,
                "moravel-export: --day takes a day number from 1"},
        Failure{"dateNotPadded",
                {QStringLiteral("--date=2025-3-5"), QStringLiteral("$SAMPLE")},
                2,
                "moravel-export: --date takes a calendar date as YYYY-MM-DD"},
        Failure{"dateNotInTheCalendar",
                {QStringLiteral("--date=2025-02-29"), QStringLiteral("$SAMPLE")},
                2,
                "moravel-export: --date takes a calendar date as YYYY-MM-DD"},
        Failure{"dayAndDate",
                {QStringLiteral("--day=1"), QStringLiteral("--date=2025-03-05"), QStringLiteral("$SAMPLE")},
                2,
                "moravel-export: Use either --day or --date, not both."},
        Failure{"outputIsAFolder",
                {QStringLiteral("--output=$DIR"), QStringLiteral("$SAMPLE")},
                4,
                "Error during export: cannot write"},
        Failure{"outputDirUnwritable",
                {QStringLiteral("--output-dir=/proc"), QStringLiteral("$SAMPLE")},
                4,
                "Error during export: cannot write"},
        Failure{"outputDirMissing",
                {QStringLiteral("--output-dir=$DIR/none"), QStringLiteral("$SAMPLE")},
                4,
                "Error during export: cannot write"},
        Failure{"outputDirMissingItalian",
                {QStringLiteral("--lang=it"), QStringLiteral("--output-dir=$DIR/none"),
                 QStringLiteral("$SAMPLE")},
                4,
                "Errore durante l'export: cannot write"},
        Failure{"editorialFormWithoutClips",
                {QStringLiteral("--format=ale"), QStringLiteral("$SAMPLE")},
                2,
                "moravel-export: The ale and resolve-csv forms need the clip list"},
        Failure{"clipsWithAnotherForm",
                {QStringLiteral("--clips=$CLIPS"), QStringLiteral("$SAMPLE")},
                2,
                "moravel-export: --clips, --clock-offset and --tolerance go with"},
        Failure{"offsetInFractions",
                {QStringLiteral("--format=ale"), QStringLiteral("--clips=$CLIPS"),
                 QStringLiteral("--clock-offset=1.5"), QStringLiteral("$SAMPLE")},
                2,
                "moravel-export: --clock-offset takes whole seconds"},
        Failure{"offsetBeyondADay",
                {QStringLiteral("--format=ale"), QStringLiteral("--clips=$CLIPS"),
                 QStringLiteral("--clock-offset=-43201"), QStringLiteral("$SAMPLE")},
                2,
                "moravel-export: --clock-offset takes whole seconds"},
        Failure{"unreadableClipList",
                {QStringLiteral("--format=ale"), QStringLiteral("--clips=$DIR/none.ale"),
                 QStringLiteral("$SAMPLE")},
                1,
                "Cannot read the clip list: "},
        Failure{"unreadableClipListItalian",
                {QStringLiteral("--format=ale"), QStringLiteral("--lang=it"),
                 QStringLiteral("--clips=$DIR/none.ale"), QStringLiteral("$SAMPLE")},
                1,
                "Impossibile leggere l'elenco delle clip: "},
        // The sample was logged on another day than the list's clips.
        Failure{"noTakeMatches",
                {QStringLiteral("--format=ale"), QStringLiteral("--clips=$CLIPS"), QStringLiteral("$SAMPLE")},
                3,
                "Takes placed: 0 of 9 · not placed: 9 · clips with a take: 0 of 4\n"}),
    [](const auto &test) { return test.param.name; });

TEST(CliUsage, HelpVersionAndABadStamp)
{
    const CliRun help = cli({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("--output-dir")) << help.out.toStdString();
    // The line feed belongs to the text looked for, so the place where the help wraps is pinned as
    // well. A change to the list of formats has to be made here and in the next check.
    EXPECT_TRUE(help.out.contains("Export form: markdown (default), text, csv, html,\n"))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("ale, resolve-csv or pdf.")) << help.out.toStdString();
    const CliRun version = cli({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("moravel-export ")) << version.out.toStdString();
    // A value that is not a number is refused; the run does not fall back on the current time.
    const CliRun stamp = cli({kSample}, {QStringLiteral("SOURCE_DATE_EPOCH=soon")});
    EXPECT_EQ(stamp.exitCode, 2);
    EXPECT_TRUE(stamp.out.isEmpty());
}

// The export stamp is written with a four-digit year.
TEST(CliUsage, AStampBeyondTheYear9999IsAUsageError)
{
    struct Case {
        const char *epoch;
        const char *zone;
        const char *stamp; // nothing: a usage error
    };
    // 253402300799 is the last second of 9999 in UTC, and one second more is the year 10000. The
    // sign in a POSIX zone is reversed: UTC-14 lies fourteen hours ahead, so the same second reads
    // 13:59:59 on 1 January 10000 there. The limit is therefore judged on local time. The last two
    // are the largest signed 64-bit number and a second before 1970.
    const Case cases[] = {
        {"253402300799", "UTC", "Exported on 31/12/9999 23:59"},
        {"253402300800", "UTC", nullptr},
        {"253402300799", "UTC-14", nullptr}, // already the year 10000 at UTC+14
        {"9223372036854775807", "UTC", nullptr},
        {"-1", "UTC", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.epoch) + " " + c.zone);
        const CliRun run = cli({QStringLiteral("--format=text"), kSample},
                               {QStringLiteral("SOURCE_DATE_EPOCH=") + QLatin1String(c.epoch),
                                QStringLiteral("TZ=") + QLatin1String(c.zone)});
        if (c.stamp) {
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_EQ(run.out.split('\n').value(1), c.stamp);
        } else {
            EXPECT_EQ(run.exitCode, 2) << run.out.toStdString();
            EXPECT_TRUE(run.err.startsWith("moravel-export: SOURCE_DATE_EPOCH must be"))
                << run.err.toStdString();
        }
    }
}

TEST(CliUsage, ALoadFailureLeavesTheOutputFileAlone)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("keep.md"));
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    const QString bad = dir.filePath(QStringLiteral("bad.json"));
    QFile json(bad);
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    // The scene is a string where a number or null belongs, so the log does not load. The message
    // counts takes from 1.
    json.write(R"({"takes": [{"scene": "one"}]})");
    json.close();
    const CliRun run = cli({QStringLiteral("--output"), out, bad});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "Error parsing file: TypeError: \"scene\" of take 1 must be a number or null, not a string\n");
    // The old text survives because the failed load ends the run before the output is touched.
    // Opening the file for writing first would already have emptied it.
    EXPECT_EQ(readAll(out), "keep me");
}

// Drawing the report says nothing on standard error, even where no runtime
// folder is set (cron, CI, a container) and a note is in a right-to-left
// script, one with no installed font among them.
TEST(CliPdf, DrawingTheReportPrintsNothingOnStandardError)
{
    QTemporaryDir dir;
    const QString rightToLeft = dir.filePath(QStringLiteral("rtl.json"));
    // The first note mixes Hebrew and Arabic with a Latin word, so the text changes direction
    // within a line. The second is in Syriac and Thaana, which a machine may have no font for.
    writeFile(rightToLeft, QStringLiteral(R"({"takes": [
        {"id": 1, "title": "Film", "scene": 1, "take": 1, "is_good": true,
         "notes": "שלום עולם and مرحبا بالعالم", "created_at": "2025-03-05T09:00:00"},
        {"id": 2, "title": "Film", "scene": 1, "take": 2, "is_good": false,
         "notes": "ܫܠܡܐ ދިވެހި", "created_at": "2025-03-05T09:05:00"}]})")
                               .toUtf8());
    // Both logs are drawn to the same path, the second report replacing the first.
    for (const QString &log : {kSample, rightToLeft}) {
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        // An empty value counts as no runtime folder. Qt commonly reports on standard error which
        // folder it uses instead, and that message must not reach the user.
        const CliRun run = cli({QStringLiteral("--format=pdf"), QStringLiteral("--output"), path, log},
                               {QStringLiteral("XDG_RUNTIME_DIR=")});
        EXPECT_EQ(run.exitCode, 0) << log.toStdString();
        EXPECT_EQ(run.err.toStdString(), "") << log.toStdString();
    }
}

// As the other forms, the report is the same bytes for the same log and
// SOURCE_DATE_EPOCH, its creation date the export time, in any zone.
TEST(CliPdf, TheSameStampGivesTheSameBytes)
{
    QTemporaryDir dir;
    for (const char *zone : {"UTC", "Europe/Rome"}) {
        // Starts empty for each zone: the three files of a zone are compared with one another, not
        // with those of the other zone.
        QByteArray first;
        for (int run = 0; run < 3; ++run) {
            // Each run writes to a different path, so a path stored inside the file would show up
            // as a difference.
            const QString path = dir.filePath(QStringLiteral("report%1.pdf").arg(run));
            const CliRun exported =
                cli({QStringLiteral("--format=pdf"), QStringLiteral("--output"), path, kSample},
                    {QStringLiteral("TZ=") + QLatin1String(zone)});
            ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
            const QByteArray bytes = readAll(path);
            // Clocks in Rome read 10:30 at this instant, yet the creation date must say 09:30, the
            // time in UTC. The text looked for stops before the zone mark, which is left open.
            EXPECT_TRUE(bytes.contains("/CreationDate (D:20250307093000")) << zone;
            if (run == 0)
                first = bytes;
            else
                EXPECT_TRUE(bytes == first) << zone << ": run " << run << " differs from the first";
        }
        // Checking the structure of the first file covers the zone, since the other two are
        // required to equal it byte for byte.
        EXPECT_EQ(
            moravel::testing::runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"),
                                                               dir.filePath(QStringLiteral("report0.pdf"))})
                .exitCode,
            0);
    }
}

} // namespace
