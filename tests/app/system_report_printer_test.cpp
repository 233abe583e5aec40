#include "daily_report.h"
#include "pdf_pages.h"
#include "system_print_job.h"
#include "system_report_printer.h"

#include <QFile>
#include <QPrinter>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <utility>

using namespace moravel;
using moravel::testing::pdfPage;
using moravel::testing::runTool;

namespace {

// One scene of two takes: enough to put ink near every margin of the page.
DailyReport nightFerry()
{
    DailyReportContent content;
    content.title = QStringLiteral("Night Ferry \u2013 Daily report");
    content.days = QStringLiteral("Day 3 \u00b7 Friday, March 7, 2025");
    content.stamp = QStringLiteral("Exported March 7, 2025 at 18:00");
    content.exportedAt = DateTime::fromFields({2025, 3, 7, 18, 0, 0}, false);
    content.takeColumn = QStringLiteral("Take");
    content.statusColumn = QStringLiteral("Status");
    content.timeColumn = QStringLiteral("Time");
    content.notesColumn = QStringLiteral("Notes");
    content.checksHeading = QStringLiteral("Take numbers");
    DailyReportContent::Day day;
    day.heading = content.days;
    day.times = QStringLiteral("First take 09:00 · Last take 17:42");
    day.scenes = QStringLiteral("Scenes shot: 14");
    day.sceneTables.push_back({QStringLiteral("Scene 14"),
                               QStringLiteral("Good takes 1/2"),
                               {{QStringLiteral("1"), false, QStringLiteral("NG"), QStringLiteral("09:00"),
                                 QByteArray("Boom in shot")},
                                {QStringLiteral("2"), true, QStringLiteral("Good"), QStringLiteral("17:42"),
                                 QByteArray("Print")}}});
    day.checks = {QStringLiteral("No gaps or repeats")};
    content.productions.push_back({QString(), {std::move(day)}});
    content.totals = QStringLiteral("2 takes · 1 good");
    content.pageOf = QStringLiteral("Page %1 of %2");
    return DailyReport(std::move(content));
}

// The smallest rectangle holding every inked pixel of the first page.
QRect inkBounds(const QString &pdf)
{
    const QImage page = pdfPage(pdf, 1, 72).convertToFormat(QImage::Format_Grayscale8);
    QRect bounds;
    for (int y = 0; y < page.height(); ++y) {
        const uchar *line = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x) {
            if (line[x] < 200)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A printer as the print dialog hands it back once the user has chosen to
// print into `file`.
void chooseFile(QPrinter &printer, const QString &file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
}

// Runs the job of `printer`; the shares of the drawing it told, in `told`.
ReportPrintJob::Result runJob(std::unique_ptr<QPrinter> printer, const DailyReport &report,
                              QList<double> *told = nullptr)
{
    return SystemPrintJob(std::move(printer)).run(report, [told](double done) {
        if (told)
            told->append(done);
    });
}

} // namespace

// Printed, the report has the pages of its PDF export: into a file it is
// that very PDF, and on a printer it is drawn within the same margins.
TEST(SystemReportPrinter, PrintsOnThePagesOfThePdfExport)
{
    QTemporaryDir folder;
    const DailyReport report = nightFerry();
    for (const auto &[paper, name] : {std::pair{QPageSize::A4, QStringLiteral("A4")},
                                      std::pair{QPageSize::Letter, QStringLiteral("Letter")}}) {
        const QString exported = folder.filePath(name + QStringLiteral(" export.pdf"));
        {
            QFile file(exported);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            const std::string pdf = report.pdf(paper);
            ASSERT_EQ(file.write(pdf.data(), qint64(pdf.size())), qint64(pdf.size()));
        }

        // The dialog first offers the file under the report's own name.
        const QString file = folder.filePath(name + QStringLiteral(" printed.pdf"));
        auto intoFile = std::make_unique<QPrinter>(QPrinter::HighResolution);
        SystemReportPrinter::prepare(*intoFile, report, paper, file);
        EXPECT_EQ(intoFile->docName(), report.content().title);
        EXPECT_EQ(intoFile->outputFileName(), file);
        EXPECT_EQ(intoFile->pageLayout().pageSize().id(), paper);
        // ... while the system's printer stays the one first offered.
        EXPECT_EQ(intoFile->outputFormat(), QPrinter(QPrinter::HighResolution).outputFormat());
        chooseFile(*intoFile, file);
        QList<double> told;
        const ReportPrintJob::Result result = runJob(std::move(intoFile), report, &told);
        EXPECT_EQ(result.outcome, ReportPrintJob::Outcome::SavedToFile) << result.error.toStdString();
        EXPECT_EQ(result.file, file);
        EXPECT_EQ(contents(file), contents(exported)) << name.toStdString();
        EXPECT_EQ(told.value(told.size() - 1), 1.0); // the loading bar runs to its end

        // A printer is drawn on through the report's own paint path, on a
        // worker thread as the job runs: printed into PDF here, to see where
        // the ink falls.
        const QString drawn = folder.filePath(name + QStringLiteral(" drawn.pdf"));
        QPrinter onPaper(QPrinter::HighResolution);
        SystemReportPrinter::prepare(onPaper, report, paper, QString());
        chooseFile(onPaper, drawn);
        std::string error;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            try {
                report.paint(onPaper);
            } catch (const std::exception &e) {
                error = e.what();
            }
        }));
        worker->start();
        ASSERT_TRUE(worker->wait(QDeadlineTimer(60000)));
        ASSERT_EQ(error, "");
        const QRect expected = inkBounds(exported);
        ASSERT_FALSE(expected.isEmpty());
        const QRect ink = inkBounds(drawn);
        EXPECT_LE((ink.topLeft() - expected.topLeft()).manhattanLength(), 2)
            << name.toStdString() << " " << ink.x() << "," << ink.y() << " against " << expected.x() << ","
            << expected.y();
        EXPECT_LE((ink.bottomRight() - expected.bottomRight()).manhattanLength(), 2) << name.toStdString();
        const QString info = runTool(QStringLiteral("pdfinfo"), {drawn}).out;
        EXPECT_TRUE(info.contains(
            QRegularExpression(QStringLiteral("(^|\n)Title: +Night Ferry \u2013 Daily report\n"))))
            << info.toStdString();
    }
}

TEST(SystemReportPrinter, AFileThatCannotBeWrittenFailsWithItsText)
{
    QTemporaryDir folder;
    QFile plain(folder.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QString file = folder.filePath(QStringLiteral("plain/report.pdf"));
    SystemReportPrinter::prepare(*printer, nightFerry(), QPageSize::A4, file);
    chooseFile(*printer, file);
    const ReportPrintJob::Result result = runJob(std::move(printer), nightFerry());
    EXPECT_EQ(result.outcome, ReportPrintJob::Outcome::Failed);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_FALSE(QFile::exists(file));
}
