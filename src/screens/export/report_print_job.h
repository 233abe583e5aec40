#pragma once

#include <QString>

#include <functional>

namespace moravel {

class DailyReport;

// A print of the daily report as the print dialog's answer set it up, with
// the printer it chose. Drawing every page of a long day takes seconds, so
// it runs on a worker thread, where it reads only the report it is handed.
class ReportPrintJob {
public:
    enum class Outcome { Printed, SavedToFile, Failed };
    struct Result {
        Outcome outcome = Outcome::Failed;
        QString file;  // the file written, when the user printed into one
        QString error; // why it failed, when it is known
    };

    virtual ~ReportPrintJob() = default;
    // Prints `report` and tells `progress` the share done (0..1), from the
    // thread it runs on.
    virtual Result run(const DailyReport &report, const std::function<void(double)> &progress) = 0;
};

} // namespace moravel
