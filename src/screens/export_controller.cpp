/*
 * Exports or prints the takes that pass the browse filters. exportAs either asks for a clip list
 * or builds a request with requestFor and gives it to send, which draws the PDF where the form
 * wants it and leaves the rest to the export service. printReport starts from the same kind of
 * request but hands its report to the printer. What became of either is told through message().
 */
#include "export_controller.h"

#include "browse_controller.h"
#include "daily_report.h"
#include "export_formats.h"
#include "file_names.h"
#include "report_printer.h"
#include "settings_controller.h"
#include "shared_messages.h"

#include <QLocale>
#include <QPointer>

#include <exception>

namespace moravel {

ExportController::ExportController(const BrowseController &browse, const SettingsController &settings,
                                   ExportPlatform *platform, QObject *parent)
    : QObject(parent), m_browse(browse), m_settings(settings), m_platform(platform)
{
}

void ExportController::setPlatform(ExportPlatform *platform)
{
    m_platform = platform;
}

void ExportController::setPrinter(ReportPrinter *printer)
{
    m_printer = printer;
}

void ExportController::exportAs(ExportFormat format)
{
    if (m_browse.filteredTakes().empty())
        return;
    if (ExportFormats::of(format).renderClips) {
        emit clipsNeeded(format);
        return;
    }
    send(requestFor(format));
}

// Dereferences the log, so one must be loaded. The log goes along as the request's owner, because
// the takes belong to it.
ExportRequest ExportController::requestFor(ExportFormat format) const
{
    ExportRequest request;
    request.takes = m_browse.filteredTakes();
    request.productionName = exportProductionName(*m_browse.log(), m_browse.filter().title);
    request.format = format;
    request.language = m_settings.language();
    request.owner = m_browse.log();
    return request;
}

void ExportController::printReport()
{
    if (m_browse.filteredTakes().empty() || !m_printer)
        return;
    const ExportRequest request = requestFor(ExportFormat::Pdf);
    const DailyReport report(reportContent(request));
    // Cancelling is the user's own choice, so it ends without a message.
    switch (m_printer->print(report, tr("Print the daily report"))) {
    case ReportPrinter::Outcome::Printed:
        emit message(tr("Sent to the printer"), false);
        break;
    case ReportPrinter::Outcome::Failed:
        emit message(tr("The report could not be printed."), true);
        break;
    case ReportPrinter::Outcome::Cancelled:
        break;
    }
}

DailyReportContent ExportController::reportContent(const ExportRequest &request) const
{
    return DailyReportContent::build(request.takes, TakeChecks(*m_browse.log(), m_browse.checkedTakes()),
                                     request.productionName, m_browse.shootDays()->daysOf(request.takes),
                                     request.language, m_platform->clock());
}

void ExportController::send(ExportRequest request)
{
    // The document is drawn while the request is still whole, as reportContent reads its takes and
    // the call below moves it away. When drawing throws, the error is shown and nothing is sent.
    if (ExportFormats::of(request.format).drawnByCaller) {
        try {
            request.document =
                DailyReport(reportContent(request)).pdf(DailyReport::paperFor(QLocale::system()));
        } catch (const std::exception &error) {
            emit message(SharedMessages::exportFailed() + QString::fromUtf8(error.what()), true);
            return;
        }
    }
    // The callbacks hold a guarded pointer, so one that runs after this object is gone emits
    // nothing.
    const QPointer<ExportController> self(this);
    ExportService::exportTakes(
        std::move(request), *m_platform,
        [self](const ExportResult &result) {
            if (!self || !result.success)
                return;
            // The fallback is tested first: a fallback result that also has a path is told as a
            // text file, without the path.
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
