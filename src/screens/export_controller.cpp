#include "export_controller.h"

#include "browse_controller.h"
#include "daily_report.h"
#include "export_formats.h"
#include "file_names.h"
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

void ExportController::send(ExportRequest request)
{
    if (ExportFormats::of(request.format).drawnByCaller) {
        // The browse view holds one file and no shoot days yet: the report names none.
        try {
            request.document =
                DailyReport(DailyReportContent::build(request.takes, request.productionName, {},
                                                      request.language, m_platform->clock()))
                    .pdf(DailyReport::paperFor(QLocale::system()));
        } catch (const std::exception &error) {
            emit message(SharedMessages::exportFailed() + QString::fromUtf8(error.what()), true);
            return;
        }
    }
    const QPointer<ExportController> self(this);
    ExportService::exportTakes(
        std::move(request), *m_platform,
        [self](const ExportResult &result) {
            if (!self || !result.success)
                return;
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
