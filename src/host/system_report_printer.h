#pragma once

#include "report_printer.h"

namespace moravel {

// The platform's own print dialog (Qt's on Linux), then the report drawn on
// the chosen printer, its paper first set from the system's locale.
class SystemReportPrinter : public ReportPrinter {
public:
    Outcome print(const DailyReport &report, const QString &title) override;
};

} // namespace moravel
