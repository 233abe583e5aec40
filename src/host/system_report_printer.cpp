#include "system_report_printer.h"

#include "atomic_file.h"
#include "daily_report.h"

#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>

#include <exception>

namespace moravel {
ReportPrinter::Result SystemReportPrinter::print(const DailyReport &report, const QString &dialogTitle,
                                                 const QString &suggestedFile)
{
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, report, DailyReport::paperFor(QLocale::system()), suggestedFile);
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(dialogTitle);
    if (dialog.exec() != QDialog::Accepted)
        return {Outcome::Cancelled, {}, {}};
    return printOn(printer, report);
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

ReportPrinter::Result SystemReportPrinter::printOn(QPrinter &printer, const DailyReport &report)
{
    try {
        if (printer.outputFormat() == QPrinter::PdfFormat) {
            const QString file = printer.outputFileName();
            QPageSize::PageSizeId paper = printer.pageLayout().pageSize().id();
            // A paper of the user's own measures: the report keeps to its own.
            if (paper == QPageSize::Custom)
                paper = DailyReport::paperFor(QLocale::system());
            writeFileAtomically(file, report.pdf(paper));
            return {Outcome::SavedToFile, file, {}};
        }
        report.paint(printer);
    } catch (const std::exception &error) {
        return {Outcome::Failed, {}, QString::fromUtf8(error.what())};
    }
    return {printer.printerState() == QPrinter::Error ? Outcome::Failed : Outcome::Printed, {}, {}};
}

} // namespace moravel
