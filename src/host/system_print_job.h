#pragma once

#include "report_print_job.h"

#include <memory>

class QPrinter;

namespace moravel {

// The report printed on the printer the print dialog left set up: on the
// pages of its PDF, or, printed into a file, as that very PDF on the paper
// chosen. The job owns the printer, which has no thread of its own: made on
// the UI thread for the dialog, drawn on by the worker, and let go wherever
// the job's owner ends it.
class SystemPrintJob : public ReportPrintJob {
public:
    explicit SystemPrintJob(std::unique_ptr<QPrinter> printer);
    ~SystemPrintJob() override;

    Result run(const DailyReport &report, const std::function<void(double)> &progress) override;

private:
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace moravel
