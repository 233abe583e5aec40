#pragma once

#include "export_format.h"
#include "export_service.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace moravel {

class BrowseController;
class ReportPrinter;
class SettingsController;
struct DailyReportContent;

// QML names the export forms: ExportFormat.Markdown, ExportFormat.Csv, ...
namespace ExportFormatForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(moravel::exports)
QML_NAMED_ELEMENT(ExportFormat)
} // namespace ExportFormatForeign

// The export action: the takes that pass the filters, in the language in
// effect, through the platform's dialogs and programs.
class ExportController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the application root")

public:
    ExportController(const BrowseController &browse, const SettingsController &settings,
                     ExportPlatform *platform, QObject *parent = nullptr);

    // Tests hand in their own dialogs and programs.
    void setPlatform(ExportPlatform *platform);
    // Where "Print…" prints; without one it does nothing.
    void setPrinter(ReportPrinter *printer);

    // Exports the filtered takes in that form and reports the outcome
    // through message(); nothing when no take passes. A form written onto
    // clips asks for its clip list through clipsNeeded() instead.
    Q_INVOKABLE void exportAs(moravel::exports::ExportFormat format);

    // Prints the daily report of the filtered takes through the platform's
    // print dialog; nothing when no take passes.
    Q_INVOKABLE void printReport();

    // The export of the filtered takes in that form, as exportAs sends it.
    ExportRequest requestFor(ExportFormat format) const;
    // Sends a request of requestFor, completed with what its form needs.
    void send(ExportRequest request);

signals:
    // The form writes the takes onto clips: the clip list is to be chosen
    // and the match reviewed before the export goes on.
    void clipsNeeded(moravel::exports::ExportFormat format);
    // A transient message at the bottom of the window.
    void message(const QString &text, bool isError);

private:
    // The daily report of the request's takes, with the shoot days they cover.
    DailyReportContent reportContent(const ExportRequest &request) const;

    const BrowseController &m_browse;
    const SettingsController &m_settings;
    ExportPlatform *m_platform;
    ReportPrinter *m_printer = nullptr;
};

} // namespace moravel
