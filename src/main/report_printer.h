#pragma once

#include <QString>

namespace moravel {

class DailyReport;

// Prints the daily report through the platform's print dialog. The desktop
// shows the real one; tests answer directly.
class ReportPrinter {
public:
    enum class Outcome { Printed, Cancelled, Failed };

    virtual ~ReportPrinter() = default;
    // Asks the user where and how to print `report`, then prints it; the
    // dialog is titled `title`.
    virtual Outcome print(const DailyReport &report, const QString &title) = 0;
};

} // namespace moravel
