/*
 * Sends the filtered takes out as a file, a drawn PDF or a printed report. send() delivers a
 * request directly, or first has its document drawn if the format asks for that. Drawing and
 * printing both go through runOnWorker(), whose task returns a closure that the finished handler
 * runs back on the controller's thread. The report content is copied before the task starts, so
 * the worker never reads the live takes. m_busy turns away a second task while one is wanted, and
 * a generation number lets a dropped one end unnoticed.
 */
#include "export_controller.h"

#include "browse_controller.h"
#include "current_language.h"
#include "daily_report.h"
#include "export_formats.h"
#include "file_names.h"
#include "report_printer.h"
#include "shared_messages.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <memory>
#include <utility>

namespace moravel {

ExportController::ExportController(const BrowseController &browse, const CurrentLanguage &language,
                                   ExportPlatform *platform, QObject *parent)
    : QObject(parent), m_browse(browse), m_language(language), m_platform(platform),
      m_drawPdf([](const DailyReport &report, QPageSize::PageSizeId paper,
                   const std::function<void(double)> &progress) { return report.pdf(paper, progress); })
{
    // A dropped drawing still runs to its end; with one thread the next task waits for it instead
    // of running beside it.
    m_pool.setMaxThreadCount(1);
    connect(&m_worker, &QFutureWatcher<Finish>::finished, this, [this] {
        // The watcher follows the newest task only; a dropped one's end is no news.
        if (m_running != m_generation)
            return;
        // Moves the closure out of the future, so that what it holds, possibly a whole PDF, is
        // released once it has run.
        const Finish finish = m_worker.future().takeResult();
        setBusy(false);
        finish();
    });
    // Another log: the report being drawn is of takes no longer on screen.
    connect(&m_browse, &BrowseController::exportChanged, this, &ExportController::dropDrawing);
}

ExportController::~ExportController()
{
    // A running task posts its progress to this object and may use the job in m_printing, so both
    // have to outlast it.
    m_pool.waitForDone();
}

void ExportController::setPlatform(ExportPlatform *platform)
{
    m_platform = platform;
}

void ExportController::setPrinter(ReportPrinter *printer)
{
    m_printer = printer;
}

void ExportController::setPdfDrawing(PdfDrawing drawing)
{
    // Each drawing task takes its own copy, so a change here applies from the next one on.
    m_drawPdf = std::move(drawing);
}

void ExportController::exportAs(ExportFormat format)
{
    if (m_browse.filteredTakes().empty() || m_busy)
        return;
    // These formats need the takes placed on clips first, so the request is not sent from here.
    if (ExportFormats::of(format).renderClips) {
        emit clipsNeeded(format);
        return;
    }
    send(requestFor(format));
}

ExportRequest ExportController::requestFor(ExportFormat format) const
{
    ExportRequest request;
    request.takes = m_browse.filteredTakes();
    request.productionName = exportProductionName(*m_browse.log(), m_browse.filters()->filter().title);
    request.format = format;
    request.language = m_language.language();
    // Holding the log keeps the takes alive when another log replaces it on screen.
    request.owner = m_browse.log();
    return request;
}

void ExportController::printReport()
{
    if (m_browse.filteredTakes().empty() || !m_printer || m_busy)
        return;
    const ExportRequest request = requestFor(ExportFormat::Pdf);
    // As for the PDF export, the content is read from the takes here; the
    // job prints its own copy, however the takes change meanwhile.
    auto report = std::make_shared<const DailyReport>(reportContent(request));
    m_printing = m_printer->ask(*report, tr("Print the daily report"), suggestedPrintFile(request));
    // Without a job there is nothing to run, and no message is given.
    if (!m_printing)
        return;
    // The task uses a plain pointer to the job, which m_printing owns until printed() releases it.
    // WhenTakesChange::Finish keeps dropDrawing() from disowning the task, so printed() still runs
    // when another log is loaded.
    runOnWorker(
        [this, job = m_printing.get(), report](const std::function<void(double)> &progress) -> Finish {
            ReportPrintJob::Result result;
            try {
                // An exception becomes a failed result here, so that it reaches the user as a
                // message through printed().
                result = job->run(*report, progress);
            } catch (const std::exception &error) {
                result = {ReportPrintJob::Outcome::Failed, {}, QString::fromUtf8(error.what())};
            }
            return [this, result] { printed(result); };
        },
        WhenTakesChange::Finish);
}

void ExportController::printed(const ReportPrintJob::Result &result)
{
    // The printer goes on the thread that made it, now that the job is done with it.
    m_printing.reset();
    switch (result.outcome) {
    case ReportPrintJob::Outcome::Printed:
        emit message(tr("Sent to the printer"), false);
        break;
    case ReportPrintJob::Outcome::SavedToFile:
        m_lastFolder = QFileInfo(result.file).absolutePath();
        emit message(tr("Exported to: ") + result.file, false);
        break;
    case ReportPrintJob::Outcome::Failed: {
        QString text = tr("The report could not be printed.");
        if (!result.error.isEmpty())
            text.append(u' ').append(result.error);
        emit message(text, true);
        break;
    }
    }
}

QString ExportController::suggestedPrintFile(const ExportRequest &request) const
{
    QString folder = m_lastFolder;
    // The remembered folder may have been removed since the last export; the documents folder then
    // takes its place.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).filePath(QString::fromStdString(
        suggestedFileName(request.productionName, ExportFormats::of(request.format).extension)));
}

DailyReportContent ExportController::reportContent(const ExportRequest &request) const
{
    // The region's forms of dates and times, as the paper follows it.
    return DailyReportContent::build(
        {*m_browse.log(), request.takes, m_browse.filters()->checkedTakes(), *m_browse.filters()->shootDays(),
         request.productionName, request.language,
         DailyReportContent::localeFor(request.language, QLocale::system()), m_platform->clock()});
}

void ExportController::send(ExportRequest request)
{
    if (ExportFormats::of(request.format).drawnByCaller)
        drawThenSend(std::move(request));
    else
        deliver(std::move(request));
}

void ExportController::drawThenSend(ExportRequest request)
{
    // exportAs() has tested this already, but send() can also be called directly.
    if (m_busy)
        return;
    // The content is read from the takes here, on the thread that may change
    // them; the worker reads only its own copy.
    auto report = std::make_shared<const DailyReport>(reportContent(request));
    const QPageSize::PageSizeId paper = DailyReport::paperFor(QLocale::system());
    // Kept here and not in the task, so that dropDrawing() can release the takes at once while the
    // worker is still drawing.
    m_drawing = std::move(request);
    runOnWorker(
        [this, draw = m_drawPdf, report, paper](const std::function<void(double)> &progress) -> Finish {
            try {
                // Shared, so that handing the finish over copies no PDF.
                auto pdf = std::make_shared<std::string>(draw(*report, paper, progress));
                return [this, pdf] {
                    // Leaves m_drawing empty before the delivery starts, so the request is held in
                    // one place only.
                    ExportRequest drawn = std::exchange(m_drawing, {});
                    drawn.document = std::move(*pdf);
                    deliver(std::move(drawn));
                };
            } catch (const std::exception &error) {
                return [this, error = QString::fromUtf8(error.what())] {
                    m_drawing = {};
                    emit message(SharedMessages::exportFailed() + error, true);
                };
            }
        },
        WhenTakesChange::Drop);
}

void ExportController::runOnWorker(Work work, WhenTakesChange whenTakesChange)
{
    // Equal numbers mark this task as the wanted one; dropDrawing() moves m_generation on and so
    // parts them.
    m_running = ++m_generation;
    m_whenTakesChange = whenTakesChange;
    setProgress(-1);
    setBusy(true);
    const uint64_t generation = m_running;
    // Called from the worker: a step under a percent is no news to the bar.
    const auto progress = [this, generation, told = -1.0](double done) mutable {
        // The first report passes because told starts at -1. After 0.50 was told, 0.505 is skipped
        // and 0.52 goes through; a value of 1 or more is not held back, so the end is shown.
        if (done < 1 && done - told < 0.01)
            return;
        told = done;
        QMetaObject::invokeMethod(
            this,
            [this, generation, done] {
                // Tested on arrival, since the task may have been dropped while the report waited
                // in the event queue.
                if (generation == m_generation)
                    setProgress(done);
            },
            Qt::QueuedConnection);
    };
    m_worker.setFuture(QtConcurrent::run(&m_pool, [work = std::move(work), progress]() {
        return work(std::function<void(double)>(progress));
    }));
}

void ExportController::dropDrawing()
{
    // A print job is left to finish, as it was started with WhenTakesChange::Finish.
    if (!m_busy || m_whenTakesChange != WhenTakesChange::Drop)
        return;
    ++m_generation;
    m_drawing = {};
    setBusy(false);
}

void ExportController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void ExportController::setProgress(double progress)
{
    if (m_progress == progress)
        return;
    m_progress = progress;
    emit progressChanged();
}

void ExportController::deliver(ExportRequest request)
{
    // The callbacks may come after the controller is gone, so they hold a guarded pointer instead
    // of this.
    const QPointer<ExportController> self(this);
    ExportService::exportTakes(
        std::move(request), *m_platform,
        [self](const ExportResult &result) {
            if (!self || !result.success)
                return;
            if (result.path)
                self->m_lastFolder = QFileInfo(*result.path).absolutePath();
            // The fallback is tested first, so a text file written in place of a note is named as
            // such even when a path came with it.
            emit self->message(result.usedFallback ? tr("Exported as text file (Apple Notes not available)")
                               : result.path       ? tr("Exported to: ") + *result.path
                                                   : tr("Exported successfully"),
                               false);
        },
        [self](const QString &error) {
            if (self)
                emit self->message(SharedMessages::exportFailed() + error, true);
        });
}

} // namespace moravel
