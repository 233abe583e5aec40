#pragma once

#include "report_printer.h"

#include <QPageSize>

class QPrinter;

namespace moravel {

// The platform's own print dialog (Qt's on Linux), set to print the report
// on the pages of its PDF: the same paper, first set from the system's
// locale, and the same margins.
class SystemReportPrinter : public ReportPrinter {
public:
    std::unique_ptr<ReportPrintJob> ask(const DailyReport &report, const QString &dialogTitle,
                                        const QString &suggestedFile) override;

    // Sets `printer` up for the report before the dialog shows it: the
    // paper and margins of the report's PDF, the document named after the
    // report's title, `file` offered for printing into a file.
    static void prepare(QPrinter &printer, const DailyReport &report, QPageSize::PageSizeId paper,
                        const QString &file);
};

} // namespace moravel
