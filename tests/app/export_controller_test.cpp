#include "app_root.h"
#include "daily_report.h"
#include "export_controller.h"
#include "export_service.h"
#include "fake_platform.h"
#include "fresh_settings.h"
#include "pdf_tools.h"
#include "report_printer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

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
        browse->setSelectedTitle(c.production ? QVariant(QString::fromUtf8(c.production)) : QVariant());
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
    browse->setSelectedTitle(QStringLiteral("beta"));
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

// Answers the print dialog as a test says, and keeps what it was to print.
class FakePrinter : public ReportPrinter {
public:
    Outcome print(const DailyReport &report, const QString &title) override
    {
        printed.append(report.content().title + QStringLiteral(" | ") + report.content().days +
                       QStringLiteral(" | ") + title);
        return outcome;
    }
    Outcome outcome = Outcome::Printed;
    QStringList printed;
};

TEST_F(Export, PrintDrawsTheReportOfTheFilteredTakesAndSaysHowItWent)
{
    FakePrinter printer;
    root->exporter()->setPrinter(&printer);
    browse->setSelectedTitle(QStringLiteral("beta"));
    struct Case {
        ReportPrinter::Outcome outcome;
        const char *message; // nullptr: none
        bool isError;
    };
    for (const Case &c : {Case{ReportPrinter::Outcome::Printed, "Sent to the printer", false},
                          Case{ReportPrinter::Outcome::Failed, "The report could not be printed.", true},
                          Case{ReportPrinter::Outcome::Cancelled, nullptr, false}}) {
        printer.outcome = c.outcome;
        printer.printed.clear();
        QSignalSpy messages(root->exporter(), &ExportController::message);
        root->exporter()->printReport();
        ASSERT_EQ(printer.printed.size(), 1);
        EXPECT_EQ(printer.printed[0],
                  QStringLiteral("beta — Daily report | Days 1, 3 | Print the daily report"));
        ASSERT_EQ(messages.size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_EQ(messages[0][0].toString(), QString::fromUtf8(c.message));
            EXPECT_EQ(messages[0][1].toBool(), c.isError);
        }
    }
    // Nothing passes the filters: nothing to print, no dialog.
    printer.printed.clear();
    browse->setSearchText(QStringLiteral("no such note"));
    root->exporter()->printReport();
    EXPECT_TRUE(printer.printed.isEmpty());
}

TEST_F(Export, CancelSaysNothingAndAnEmptyListAsksNothing)
{
    dialog.answer.reset();
    EXPECT_TRUE(exportAs(kMarkdown).isEmpty());
    EXPECT_TRUE(launcher.opened.isEmpty());

    dialog.asked.clear();
    browse->setSearchText(QStringLiteral("no take says this"));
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
