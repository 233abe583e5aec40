#pragma once

#include "report_print_job.h"

#include <QString>

#include <memory>

namespace moravel {

class DailyReport;

// Asks through the platform's print dialog how the daily report is to be
// printed. The desktop shows the real one; tests answer directly.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;
    // Asks the user where and how to print `report` on the pages of its PDF,
    // named after its title; nothing when the user cancels. The dialog is
    // modal, titled `dialogTitle`, and offers `suggestedFile` for printing
    // into a file. The job is run later, on a worker thread.
    virtual std::unique_ptr<ReportPrintJob> ask(const DailyReport &report, const QString &dialogTitle,
                                                const QString &suggestedFile) = 0;
};

} // namespace moravel
