#include "app_root.h"
#include "daily_report.h"
#include "export_controller.h"
#include "export_service.h"
#include "fake_platform.h"
#include "fresh_settings.h"
#include "pdf_tools.h"
#include "report_printer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>

using namespace moravel;
using moravel::testing::FakeLauncher;
using moravel::testing::FakeRunner;
using moravel::testing::FakeSaveDialog;
using moravel::testing::loadAndWait;
using moravel::testing::twoProductions;

namespace {

constexpr ExportFormat kNotes = ExportFormat::AppleNotes;
constexpr ExportFormat kMarkdown = ExportFormat::Markdown;
constexpr ExportFormat kCsv = ExportFormat::Csv;

class Export : public moravel::testing::Controllers {
protected:
    void SetUp() override
    {
        Controllers::SetUp();
        root->exporter()->setPlatform(&platform);
        loadTwoProductions();
    }

    // Runs one export to its end; the messages it showed.
    QList<QList<QVariant>> exportAs(ExportFormat format)
    {
        QSignalSpy messages(root->exporter(), &ExportController::message);
        root->exporter()->exportAs(format);
        // The PDF report is drawn on a worker first.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !root->exporter()->busy(); }, 20000));
        QTest::qWait(50); // every step of a fake platform ends on the next turn of the loop
        return messages;
    }

    FakeSaveDialog dialog;
    FakeRunner runner;
    FakeLauncher launcher;
    QStringList diagnostics;
    ExportPlatform platform{
        dialog, runner, launcher, folder(), &DateTime::currentLocal, [this](const QString &line) {
            diagnostics << line;
        }};
};

TEST_F(Export, SavesTheFilteredTakesUnderTheSuggestedNameAndSaysWhere)
{
    struct Case {
        const char *production; // nullptr: every production
        ExportFormat format;
        const char *suggestedName;
        const char *firstLine;
    };
    const Case cases[] = {
        {nullptr, kMarkdown, "moravel_Alpha_ beta.md", "# Moravel — Alpha, beta"},
        {"beta", kCsv, "moravel_beta.csv", "Project,Scene,Take,Status,Notes,Date"},
    };
    for (const Case &c : cases) {
        browse->filters()->setSelectedTitle(c.production ? QVariant(QString::fromUtf8(c.production))
                                                         : QVariant());
        dialog.answer =
            folder() + QStringLiteral("/out.") + QString::fromUtf8(c.suggestedName).section(u'.', -1);
        const auto messages = exportAs(c.format);

        EXPECT_EQ(dialog.asked.value(1), QString::fromUtf8(c.suggestedName));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0][0].toString(), QStringLiteral("Exported to: ") + *dialog.answer);
        EXPECT_FALSE(messages[0][1].toBool());
        EXPECT_EQ(launcher.opened.value(launcher.opened.size() - 1), *dialog.answer);
        QFile file(*dialog.answer);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readLine().trimmed(), QByteArray(c.firstLine));
    }
}

// The report goes through the save dialog like a written form, in the
// language of the app, drawn from the filtered takes.
TEST_F(Export, SavesThePdfReportOfTheFilteredTakes)
{
    browse->filters()->setSelectedTitle(QStringLiteral("beta"));
    dialog.answer = folder() + QStringLiteral("/day.pdf");
    const auto messages = exportAs(ExportFormat::Pdf);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0][0].toString(), QStringLiteral("Exported to: ") + *dialog.answer);
    EXPECT_EQ(dialog.asked, (QStringList{QStringLiteral("Save export as"), QStringLiteral("moravel_beta.pdf"),
                                         QStringLiteral("pdf")}));
    EXPECT_EQ(launcher.opened, QStringList{*dialog.answer});
    const QString text = moravel::testing::pdfText(*dialog.answer).out;
    EXPECT_TRUE(text.contains(QStringLiteral("beta \u2014 Daily report"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Retake the wide"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Alpha"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of 1"))) << text.toStdString();
}

// Answers the print dialog as a test says, and keeps what it was to print;
// its jobs end as the test says.
class FakePrinter : public ReportPrinter {
public:
    class Job : public ReportPrintJob {
    public:
        explicit Job(FakePrinter &printer) : m_printer(printer) {}
        ~Job() override { m_printer.endedOn = QThread::currentThread(); }
        Result run(const DailyReport &report, const std::function<void(double)> &progress) override
        {
            m_printer.ranOn = QThread::currentThread();
            if (m_printer.run)
                m_printer.run(report, progress);
            return m_printer.result;
        }

    private:
        FakePrinter &m_printer;
    };

    std::unique_ptr<ReportPrintJob> ask(const DailyReport &report, const QString &dialogTitle,
                                        const QString &suggestedFile) override
    {
        printed.append(report.content().title + QStringLiteral(" | ") + report.content().days +
                       QStringLiteral(" | ") + dialogTitle);
        suggested.append(suggestedFile);
        if (cancel)
            return nullptr;
        return std::make_unique<Job>(*this);
    }
    bool cancel = false;
    ReportPrintJob::Result result{ReportPrintJob::Outcome::Printed, {}, {}};
    // What the job does before it ends, on the thread it runs on.
    std::function<void(const DailyReport &, const std::function<void(double)> &)> run;
    QStringList printed;
    QStringList suggested;
    std::atomic<QThread *> ranOn = nullptr;
    QThread *endedOn = nullptr;
};

// Prints through the dialog and the job to their end; the messages shown.
QList<QList<QVariant>> printReport(ExportController &exporter)
{
    QSignalSpy messages(&exporter, &ExportController::message);
    exporter.printReport();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !exporter.busy(); }, 20000));
    return messages;
}

TEST_F(Export, PrintDrawsTheReportOfTheFilteredTakesAndSaysHowItWent)
{
    FakePrinter printer;
    root->exporter()->setPrinter(&printer);
    browse->filters()->setSelectedTitle(QStringLiteral("beta"));
    const QString printedFile = folder() + QStringLiteral("/printed/day 3.pdf");
    using Outcome = ReportPrintJob::Outcome;
    struct Case {
        bool cancel;
        ReportPrintJob::Result result;
        const char *thrown; // what the job throws instead, if anything
        QString message;    // null: none
        bool isError;
    };
    const Case cases[] = {
        {false, {Outcome::Printed, {}, {}}, nullptr, QStringLiteral("Sent to the printer"), false},
        {false,
         {Outcome::SavedToFile, printedFile, {}},
         nullptr,
         QStringLiteral("Exported to: ") + printedFile,
         false},
        {false, {Outcome::Failed, {}, {}}, nullptr, QStringLiteral("The report could not be printed."), true},
        {false,
         {Outcome::Failed, {}, QStringLiteral("The printer is out of paper.")},
         nullptr,
         QStringLiteral("The report could not be printed. The printer is out of paper."),
         true},
        {false,
         {Outcome::Printed, {}, {}},
         "cannot draw the report's pages",
         QStringLiteral("The report could not be printed. cannot draw the report's pages"),
         true},
        {true, {}, nullptr, QString(), false},
    };
    for (const Case &c : cases) {
        printer.cancel = c.cancel;
        printer.result = c.result;
        printer.run = [&c](const DailyReport &, const std::function<void(double)> &) {
            if (c.thrown)
                throw std::runtime_error(c.thrown);
        };
        printer.printed.clear();
        const auto messages = printReport(*root->exporter());
        ASSERT_EQ(printer.printed.size(), 1);
        EXPECT_EQ(printer.printed[0],
                  QStringLiteral("beta — Daily report | Days 1, 3 | Print the daily report"));
        ASSERT_EQ(messages.size(), c.message.isNull() ? 0 : 1);
        if (!c.message.isNull()) {
            EXPECT_EQ(messages[0][0].toString(), c.message);
            EXPECT_EQ(messages[0][1].toBool(), c.isError);
        }
        EXPECT_FALSE(root->exporter()->busy());
    }
    // Nothing passes the filters: nothing to print, no dialog.
    printer.printed.clear();
    browse->filters()->setSearchText(QStringLiteral("no such note"));
    root->exporter()->printReport();
    EXPECT_TRUE(printer.printed.isEmpty());
}

// The pages are drawn off the UI thread, as for the PDF export: the export is
// busy meanwhile with the job's progress and refuses a second export and a
// print. A print already sent goes on when another log replaces the takes,
// from its own copy of the report, and tells how it ended.
TEST_F(Export, PrintRunsOffTheUiThreadAndEndsWhateverTheTakesBecome)
{
    std::atomic<bool> release = false;
    std::atomic<int> jobs = 0;
    FakePrinter printer;
    QString printedTitle;
    printer.run = [&](const DailyReport &report, const std::function<void(double)> &progress) {
        ++jobs;
        progress(0.5);
        while (!release)
            QThread::msleep(5);
        printedTitle = report.content().title; // read once the takes are gone
        progress(1);
    };
    root->exporter()->setPrinter(&printer);
    browse->filters()->setSelectedTitle(QStringLiteral("beta"));
    dialog.answer = folder() + QStringLiteral("/day.md");
    QSignalSpy messages(root->exporter(), &ExportController::message);

    root->exporter()->printReport();
    EXPECT_TRUE(root->exporter()->busy());
    EXPECT_TRUE(QTest::qWaitFor([&] { return root->exporter()->progress() == 0.5; }));
    EXPECT_NE(printer.ranOn.load(), nullptr);
    EXPECT_NE(printer.ranOn.load(), QCoreApplication::instance()->thread());
    root->exporter()->exportAs(kMarkdown);
    root->exporter()->printReport();
    QTest::qWait(50);
    EXPECT_TRUE(dialog.asked.isEmpty());
    EXPECT_EQ(printer.printed.size(), 1);

    ASSERT_TRUE(loadAndWait(*root->document(), write(QStringLiteral("day2.json"), twoProductions())));
    EXPECT_TRUE(root->exporter()->busy());
    EXPECT_TRUE(messages.isEmpty());
    release = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.isEmpty(); }));
    EXPECT_FALSE(root->exporter()->busy());
    EXPECT_EQ(root->exporter()->progress(), 1.0);
    EXPECT_EQ(messages[0][0].toString(), QStringLiteral("Sent to the printer"));
    EXPECT_EQ(printedTitle, QStringLiteral("beta — Daily report"));
    EXPECT_EQ(jobs, 1);
    // The job, and the printer it holds, end on the thread that made them.
    EXPECT_EQ(printer.endedOn, QCoreApplication::instance()->thread());
    // ... and the export is free again.
    EXPECT_EQ(exportAs(kMarkdown).size(), 1);
}

// A print into a file is offered under the PDF export's name, in Documents
// until an export or a printed file has gone to a folder of the user's.
TEST_F(Export, PrintOffersTheExportsFileNameInTheLastFolderUsed)
{
    FakePrinter printer;
    printer.cancel = true;
    root->exporter()->setPrinter(&printer);
    browse->filters()->setSelectedTitle(QStringLiteral("beta"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir(folder()).mkpath(QStringLiteral("exports"));
    QDir(folder()).mkpath(QStringLiteral("printed"));
    const auto suggestedAfter = [&](const std::function<void()> &step) {
        step();
        root->exporter()->printReport();
        return printer.suggested.value(printer.suggested.size() - 1);
    };
    EXPECT_EQ(suggestedAfter([] {}), QDir(documents).filePath(QStringLiteral("moravel_beta.pdf")));
    EXPECT_EQ(suggestedAfter([&] {
                  dialog.answer = folder() + QStringLiteral("/exports/list.csv");
                  exportAs(kCsv);
              }),
              folder() + QStringLiteral("/exports/moravel_beta.pdf"));
    EXPECT_EQ(suggestedAfter([&] {
                  printer.cancel = false;
                  printer.result = {
                      ReportPrintJob::Outcome::SavedToFile, folder() + QStringLiteral("/printed/a.pdf"), {}};
                  printReport(*root->exporter());
                  printer.cancel = true;
              }),
              folder() + QStringLiteral("/printed/moravel_beta.pdf"));
    // A folder gone since is not offered.
    QDir(folder() + QStringLiteral("/printed")).removeRecursively();
    EXPECT_EQ(suggestedAfter([] {}), QDir(documents).filePath(QStringLiteral("moravel_beta.pdf")));
}

// The PDF report is drawn on a worker thread: the export is busy meanwhile,
// says how far the drawing got, and refuses a second export and a print;
// a drawing whose takes another log replaced ends in nothing.
TEST_F(Export, ThePdfIsDrawnOffTheUiThreadWithItsProgress)
{
    std::atomic<bool> release = false;
    std::atomic<bool> offTheUiThread = false;
    std::atomic<int> drawings = 0;
    root->exporter()->setPdfDrawing([&](const DailyReport &report, QPageSize::PageSizeId paper,
                                        const std::function<void(double)> &progress) {
        offTheUiThread = QThread::currentThread() != QCoreApplication::instance()->thread();
        ++drawings;
        progress(0.25);
        progress(0.252); // under a percent: not news
        while (!release)
            QThread::msleep(5);
        progress(1);
        return report.pdf(paper);
    });
    FakePrinter printer;
    root->exporter()->setPrinter(&printer);
    browse->filters()->setSelectedTitle(QStringLiteral("beta"));
    dialog.answer = folder() + QStringLiteral("/day.pdf");
    QSignalSpy messages(root->exporter(), &ExportController::message);
    QSignalSpy progress(root->exporter(), &ExportController::progressChanged);

    root->exporter()->exportAs(ExportFormat::Pdf);
    EXPECT_TRUE(root->exporter()->busy());
    EXPECT_TRUE(QTest::qWaitFor([&] { return root->exporter()->progress() == 0.25; }));
    EXPECT_TRUE(offTheUiThread);
    EXPECT_TRUE(dialog.asked.isEmpty()); // the file is asked for once the report is drawn
    root->exporter()->exportAs(kCsv);
    root->exporter()->printReport();
    QTest::qWait(50);
    EXPECT_TRUE(dialog.asked.isEmpty());
    EXPECT_TRUE(printer.printed.isEmpty());

    release = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.isEmpty(); }));
    EXPECT_FALSE(root->exporter()->busy());
    EXPECT_EQ(messages[0][0].toString(), QStringLiteral("Exported to: ") + *dialog.answer);
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(progress.size(), 2); // a quarter, then all
    EXPECT_TRUE(moravel::testing::pdfText(*dialog.answer).out.contains(QStringLiteral("Retake the wide")));

    // Another log opened while the report is drawn: the drawing ends in nothing.
    release = false;
    dialog.asked.clear();
    messages.clear();
    root->exporter()->exportAs(ExportFormat::Pdf);
    ASSERT_TRUE(root->exporter()->busy());
    ASSERT_TRUE(loadAndWait(*root->document(), write(QStringLiteral("day2.json"), twoProductions())));
    EXPECT_FALSE(root->exporter()->busy());
    release = true;
    QTest::qWait(100);
    EXPECT_TRUE(dialog.asked.isEmpty());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(drawings, 2);
    // ... and the next export goes through.
    EXPECT_EQ(exportAs(ExportFormat::Pdf).size(), 1);
    EXPECT_EQ(drawings, 3);
}

// A report that cannot be drawn, or a file that cannot be written, is
// told in red with its own text, and the export is free again.
TEST_F(Export, AFailedDrawingOrWriteOfThePdfIsReportedWithItsText)
{
    write(QStringLiteral("plain"), "not a folder");
    struct Case {
        const char *name;
        bool drawingFails;
        QString answer;
        const char *error;
    };
    const Case cases[] = {
        {"drawing", true, folder() + QStringLiteral("/day.pdf"), "the fonts went missing"},
        {"write under a file", false, folder() + QStringLiteral("/plain/day.pdf"), nullptr},
    };
    for (const Case &c : cases) {
        root->exporter()->setPdfDrawing([&c](const DailyReport &report, QPageSize::PageSizeId paper,
                                             const std::function<void(double)> &) {
            if (c.drawingFails)
                throw std::runtime_error(c.error);
            return report.pdf(paper);
        });
        dialog.answer = c.answer;
        const auto messages = exportAs(ExportFormat::Pdf);
        ASSERT_EQ(messages.size(), 1) << c.name;
        const QString text = messages[0][0].toString();
        const QString prefix = QStringLiteral("Error during export: ");
        EXPECT_TRUE(text.startsWith(prefix)) << text.toStdString();
        if (c.error)
            EXPECT_EQ(text, prefix + QString::fromUtf8(c.error));
        else
            EXPECT_GT(text.size(), prefix.size() + 10) << text.toStdString();
        EXPECT_TRUE(messages[0][1].toBool()) << c.name;
        EXPECT_FALSE(root->exporter()->busy()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(c.answer)) << c.name;
    }
    EXPECT_TRUE(launcher.opened.isEmpty());
}

TEST_F(Export, CancelSaysNothingAndAnEmptyListAsksNothing)
{
    dialog.answer.reset();
    EXPECT_TRUE(exportAs(kMarkdown).isEmpty());
    EXPECT_TRUE(launcher.opened.isEmpty());

    dialog.asked.clear();
    browse->filters()->setSearchText(QStringLiteral("no take says this"));
    EXPECT_TRUE(exportAs(kMarkdown).isEmpty());
    EXPECT_TRUE(dialog.asked.isEmpty());
}

TEST_F(Export, NotesSayDoneOrThatTheFallbackRanInTheActiveLanguage)
{
    const auto expectMessage = [this](const QString &text) {
        const auto messages = exportAs(kNotes);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0][0].toString(), text);
        EXPECT_FALSE(messages[0][1].toBool());
    };
    expectMessage(QStringLiteral("Exported successfully"));
    settings->setLocaleOverride(QStringLiteral("it"));
    expectMessage(QStringLiteral("Esportato con successo"));
    runner.osascriptPath.clear();
    expectMessage(QStringLiteral("Esportato come file di testo (Apple Notes non disponibile)"));
    settings->setLocaleOverride(QStringLiteral("en"));
    expectMessage(QStringLiteral("Exported as text file (Apple Notes not available)"));
}

TEST_F(Export, AFailedWriteIsReportedOnRedWithItsOwnText)
{
    dialog.answer = folder() + QStringLiteral("/no such folder/out.md");
    for (const auto &[language, prefix] :
         {std::pair{"en", "Error during export: "}, std::pair{"it", "Errore durante l'export: "}}) {
        settings->setLocaleOverride(QString::fromLatin1(language));
        const auto messages = exportAs(kMarkdown);
        ASSERT_EQ(messages.size(), 1);
        const QString text = messages[0][0].toString();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(prefix))) << text.toStdString();
        EXPECT_GT(text.size(), QString::fromUtf8(prefix).size());
        EXPECT_TRUE(messages[0][1].toBool());
    }
    EXPECT_TRUE(launcher.opened.isEmpty());
}

// The app's own platform writes the diagnostic line of a failed note on
// standard output at once, not when the process ends: checked on a child run
// of this very test that stays alive after its export, with neither
// osascript nor a file opener on its PATH.
class AppDiagnostics : public moravel::testing::FreshSettings {};

TEST_F(AppDiagnostics, TheAppleScriptErrorLineIsOnStandardOutputAtOnce)
{
    if (qEnvironmentVariableIsSet("MORAVEL_DIAGNOSTIC_CHILD")) {
        Preferences preferences;
        AppRoot root{preferences, {QStringLiteral("en")}};
        ASSERT_TRUE(loadAndWait(*root.document(), write(QStringLiteral("day1.json"), twoProductions())));
        root.exporter()->exportAs(kNotes);
        QTest::qWait(100);
        QThread::sleep(60); // the parent ends this run
        return;
    }
    QTemporaryDir empty;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MORAVEL_DIAGNOSTIC_CHILD"), QStringLiteral("1"));
    environment.insert(QStringLiteral("PATH"), empty.path());
    environment.insert(QStringLiteral("TMPDIR"), empty.path());
    child.setProcessEnvironment(environment);
    child.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=AppDiagnostics.TheAppleScriptErrorLineIsOnStandardOutputAtOnce")});
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    while (!output.contains("AppleScript error") && timer.elapsed() < 5000) {
        child.waitForReadyRead(100);
        output += child.readAllStandardOutput();
    }
    child.kill();
    child.waitForFinished();
    EXPECT_TRUE(output.contains("\nAppleScript error: osascript is not available on this system\n"))
        << output.toStdString();
}

} // namespace
