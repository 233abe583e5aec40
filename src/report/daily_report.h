#pragma once

#include "daily_report_content.h"

#include <QPageLayout>
#include <QPageSize>

#include <functional>
#include <string>

class QLocale;
class QPagedPaintDevice;

namespace moravel {

// The printable daily report: its content drawn on the pages of a PDF file
// or of any other paged device (a printer). Drawing needs a QGuiApplication.
class DailyReport {
public:
    explicit DailyReport(DailyReportContent content);

    const DailyReportContent &content() const { return m_content; }

    // US Letter where it is the usual paper (the Americas that use it and
    // the Philippines), else A4.
    static QPageSize::PageSizeId paperFor(const QLocale &locale);
    // The report's pages on `paper`: portrait, with its margins. A printer
    // set to it prints the pages of the PDF.
    static QPageLayout pageLayout(QPageSize::PageSizeId paper);

    // The share of the drawing done, from 0 to 1, told on the drawing thread.
    using Progress = std::function<void(double)>;

    // Draws every page on `device`, whose page size and margins it keeps.
    void paint(QPagedPaintDevice &device, const Progress &progress = {}) const;
    // The whole PDF file, fonts embedded. It may be drawn on any thread.
    std::string pdf(QPageSize::PageSizeId paper, const Progress &progress = {}) const;

private:
    DailyReportContent m_content;
};

} // namespace moravel
