#pragma once

#include "daily_report_content.h"

#include <QPageSize>

#include <string>

class QLocale;
class QPagedPaintDevice;

namespace moravel {

class GlyphTexts;

// The printable daily report: its content drawn on the pages of a PDF file
// or of any other paged device (a printer). Drawing needs a QGuiApplication.
class DailyReport {
public:
    explicit DailyReport(DailyReportContent content);

    const DailyReportContent &content() const { return m_content; }

    // US Letter where it is the usual paper (the Americas that use it and
    // the Philippines), else A4.
    static QPageSize::PageSizeId paperFor(const QLocale &locale);

    // Draws every page on `device`, whose page size and margins it keeps.
    void paint(QPagedPaintDevice &device) const;
    // The whole PDF file, fonts embedded.
    std::string pdf(QPageSize::PageSizeId paper) const;

private:
    void paint(QPagedPaintDevice &device, GlyphTexts *glyphTexts) const;

    DailyReportContent m_content;
};

} // namespace moravel
