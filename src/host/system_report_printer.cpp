#include "system_report_printer.h"

#include "daily_report.h"
#include "system_print_job.h"

#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>

namespace moravel {

std::unique_ptr<ReportPrintJob>
SystemReportPrinter::ask(const DailyReport &report, const QString &dialogTitle, const QString &suggestedFile)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    prepare(*printer, report, DailyReport::paperFor(QLocale::system()), suggestedFile);
    {
        // The dialog is done with the printer before the job takes it.
        QPrintDialog dialog(printer.get());
        dialog.setWindowTitle(dialogTitle);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
    }
    return std::make_unique<SystemPrintJob>(std::move(printer));
}

void SystemReportPrinter::prepare(QPrinter &printer, const DailyReport &report, QPageSize::PageSizeId paper,
                                  const QString &file)
{
    // Naming the file turns the printer into a PDF one: the dialog is to
    // offer the system's printer first, with the file kept for "Print to file".
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setOutputFileName(file);
    printer.setOutputFormat(format);
    printer.setPageLayout(DailyReport::pageLayout(paper));
    printer.setDocName(report.content().title);
}

} // namespace moravel
