#pragma once

#include <QString>

namespace moravel {

class DailyReport;

// Prints the daily report through the platform's print dialog. The desktop
// shows the real one; tests answer directly.
class ReportPrinter {
public:
    enum class Outcome { Printed, SavedToFile, Cancelled, Failed };
    struct Result {
        Outcome outcome = Outcome::Cancelled;
        QString file;  // the file written, when the user printed into one
        QString error; // why it failed, when it is known
    };

    virtual ~ReportPrinter() = default;
    // Asks the user where and how to print `report`, then prints it on the
    // pages of its PDF, named after its title. The dialog is titled
    // `dialogTitle`; `suggestedFile` is offered for printing into a file.
    virtual Result print(const DailyReport &report, const QString &dialogTitle,
                         const QString &suggestedFile) = 0;
};

} // namespace moravel
