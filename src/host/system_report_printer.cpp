#include "system_report_printer.h"

#include "daily_report.h"

#include <QLocale>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

namespace moravel {

ReportPrinter::Outcome SystemReportPrinter::print(const DailyReport &report, const QString &title)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(DailyReport::paperFor(QLocale::system())));
    printer.setDocName(title);
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return Outcome::Cancelled;
    report.paint(printer);
    return printer.printerState() == QPrinter::Error ? Outcome::Failed : Outcome::Printed;
}

} // namespace moravel
