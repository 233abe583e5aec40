/*
 * Carries out one print job on a printer set up beforehand: a PDF printer gets the report's own
 * PDF written to its file, any other is painted on.
 */
#include "system_print_job.h"

#include "atomic_file.h"
#include "daily_report.h"

#include <QLocale>
#include <QPrinter>

#include <exception>

namespace moravel {

SystemPrintJob::SystemPrintJob(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer)) {}

// Defined here, where QPrinter is a complete type: the header only declares it, and unique_ptr
// needs the whole to delete it.
SystemPrintJob::~SystemPrintJob() = default;

ReportPrintJob::Result SystemPrintJob::run(const DailyReport &report,
                                           const std::function<void(double)> &progress)
{
    QPrinter &printer = *m_printer;
    try {
        if (printer.outputFormat() == QPrinter::PdfFormat) {
            const QString file = printer.outputFileName();
            QPageSize::PageSizeId paper = printer.pageLayout().pageSize().id();
            // A paper of the user's own measures: the report keeps to its own.
            if (paper == QPageSize::Custom)
                paper = DailyReport::paperFor(QLocale::system());
            writeFileAtomically(file, report.pdf(paper, progress));
            return {Outcome::SavedToFile, file, {}};
        }
        report.paint(printer, progress);
    } catch (const std::exception &error) {
        return {Outcome::Failed, {}, QString::fromUtf8(error.what())};
    }
    // A printing failure may show only in the printer's state, without an exception, so it is
    // asked after painting.
    return {printer.printerState() == QPrinter::Error ? Outcome::Failed : Outcome::Printed, {}, {}};
}

} // namespace moravel
