#pragma once

#include "export_format.h"
#include "export_service.h"
#include "report_print_job.h"
#include "take_export.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPageSize>
#include <QThreadPool>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace moravel {

class BrowseController;
class CurrentLanguage;
class DailyReport;
class ReportPrinter;
struct DailyReportContent;

// QML names the export forms: ExportFormat.Markdown, ExportFormat.Csv, ...
namespace ExportFormatForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(moravel::exports)
QML_NAMED_ELEMENT(ExportFormat)
} // namespace ExportFormatForeign

// The export action: the takes that pass the filters, in the language in
// effect, through the platform's dialogs and programs. The PDF report is
// drawn, and the printed one printed, on a worker thread, long for a long
// day: meanwhile the export is busy and says how far it got, and a second
// export or print waits for its end.
class ExportController : public QObject, public TakeExport {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the application root")
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // 0..1 of the report drawn, or below 0 while that is not known.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    // Draws the report's whole PDF on that paper; runs on a worker thread
    // and may tell `progress` the share done (0..1) from there.
    using PdfDrawing = std::function<std::string(const DailyReport &report, QPageSize::PageSizeId paper,
                                                 const std::function<void(double)> &progress)>;

    ExportController(const BrowseController &browse, const CurrentLanguage &language,
                     ExportPlatform *platform, QObject *parent = nullptr);
    ~ExportController() override;

    // Tests hand in their own dialogs and programs.
    void setPlatform(ExportPlatform *platform);
    // Where "Print…" prints; without one it does nothing.
    void setPrinter(ReportPrinter *printer);
    // Tests draw the report their own way: slowly, failing, telling progress.
    void setPdfDrawing(PdfDrawing drawing);

    bool busy() const { return m_busy; }
    double progress() const { return m_progress; }

    // Exports the filtered takes in that form and reports the outcome
    // through message(); nothing when no take passes. A form written onto
    // clips asks for its clip list through clipsNeeded() instead.
    Q_INVOKABLE void exportAs(moravel::exports::ExportFormat format);

    // Prints the daily report of the filtered takes as the platform's print
    // dialog asks, then on the worker; nothing when no take passes or while busy.
    Q_INVOKABLE void printReport();

    // The export of the filtered takes in that form, as exportAs sends it.
    ExportRequest requestFor(ExportFormat format) const override;
    // Sends a request of requestFor, completed with what its form needs.
    void send(ExportRequest request) override;

signals:
    // The form writes the takes onto clips: the clip list is to be chosen
    // and the match reviewed before the export goes on.
    void clipsNeeded(moravel::exports::ExportFormat format);
    // A transient message at the bottom of the window.
    void message(const QString &text, bool isError);
    void busyChanged();
    void progressChanged();

private:
    // The rest of a worker's task, done on this thread with what it made.
    using Finish = std::function<void()>;
    // A worker's task: runs on the worker thread, may tell the share done
    // (0..1) from there, and hands back its finish.
    using Work = std::function<Finish(const std::function<void(double)> &progress)>;
    // What becomes of a task whose takes are no longer shown.
    enum class WhenTakesChange {
        Drop,  // its end is no news: the export is free at once
        Finish // it works on its own copy of the report and tells how it ended
    };

    // The daily report of the request's takes, with the shoot days they cover.
    DailyReportContent reportContent(const ExportRequest &request) const;
    // Runs `work` on the worker while the export is busy, its progress on the
    // bar, then its finish here. The caller checks that the export is free.
    void runOnWorker(Work work, WhenTakesChange whenTakesChange);
    // Draws the report of the request on the worker, then sends it on.
    void drawThenSend(ExportRequest request);
    void deliver(ExportRequest request);
    // Says how a print ended.
    void printed(const ReportPrintJob::Result &result);
    // The takes shown have changed: a report being drawn of the old ones is dropped.
    void dropDrawing();
    void setBusy(bool busy);
    void setProgress(double progress);
    // The PDF report a print into a file is first offered as: the name its
    // export is offered under, in the folder of the last export, else in Documents.
    QString suggestedPrintFile(const ExportRequest &request) const;

    const BrowseController &m_browse;
    const CurrentLanguage &m_language;
    ExportPlatform *m_platform;
    ReportPrinter *m_printer = nullptr;
    PdfDrawing m_drawPdf;
    QString m_lastFolder; // where the last export or printed file went, this session

    QFutureWatcher<Finish> m_worker;
    ExportRequest m_drawing; // the request being drawn; its owner keeps the takes alive
    // The print being run, ended here once it is done.
    std::unique_ptr<ReportPrintJob> m_printing;
    uint64_t m_generation = 0;
    uint64_t m_running = 0; // the generation the worker works for
    WhenTakesChange m_whenTakesChange = WhenTakesChange::Drop;
    bool m_busy = false;
    double m_progress = -1;
    // The workers' own pool: the destructor waits for a dropped drawing too,
    // which still tells this its progress.
    QThreadPool m_pool;
};

} // namespace moravel
