#include "daily_report.h"

#include "daily_report_pages.h"
#include "painter_canvas.h"
#include "pdf_canvas.h"

#include <QDateTime>
#include <QFontDatabase>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace moravel {
namespace {

// The report ships its own fonts, so that it reads and breaks the same on
// every machine, and the PDF embeds them. The text font comes first; the
// emoji font draws what it lacks, in outlines that every PDF reader draws,
// where the system's colour emoji font (bitmaps) shows blank in most.
const QStringList &fontFamilies()
{
    static const QStringList families = [] {
        QStringList names;
        for (const char *file : {":/Moravel/report-fonts/dejavu-fonts-ttf/ttf/DejaVuSans.ttf",
                                 ":/Moravel/report-fonts/dejavu-fonts-ttf/ttf/DejaVuSans-Bold.ttf",
                                 ":/Moravel/report-fonts/@expo-google-fonts/noto-emoji/400Regular/"
                                 "NotoEmoji_400Regular.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            if (id < 0)
                throw std::runtime_error(std::string("cannot load the report's font ") + file);
            const QString name = QFontDatabase::applicationFontFamilies(id).value(0);
            if (!names.contains(name))
                names << name;
        }
        return names;
    }();
    return families;
}

} // namespace

DailyReport::DailyReport(DailyReportContent content) : m_content(std::move(content)) {}

QPageSize::PageSizeId DailyReport::paperFor(const QLocale &locale)
{
    static constexpr QLocale::Territory kLetter[] = {
        QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,    QLocale::Philippines,
        QLocale::Chile,        QLocale::Colombia,  QLocale::Venezuela, QLocale::PuertoRico,
        QLocale::CostaRica,    QLocale::Guatemala, QLocale::Panama,    QLocale::ElSalvador,
        QLocale::Nicaragua,    QLocale::Belize,
    };
    return std::ranges::find(kLetter, locale.territory()) != std::end(kLetter) ? QPageSize::Letter
                                                                               : QPageSize::A4;
}

// A painter needs the page count ahead, for the footers: the pages are
// measured first, in the first half of the progress.
void DailyReport::paint(QPagedPaintDevice &device, const Progress &progress) const
{
    DailyReportPages pages(m_content, device, fontFamilies());
    const auto half = [&](double base) {
        return progress ? Progress([&progress, base](double done) { progress(base + done / 2); })
                        : Progress();
    };
    const int count = pages.measure(half(0));
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("cannot draw the report's pages");
    PainterCanvas canvas(painter, device, count);
    // The pages follow from the content alone: the same count both times.
    if (pages.paint(canvas, half(0.5)) != count)
        throw std::runtime_error("the report's pages came out other than measured");
    if (!painter.end())
        throw std::runtime_error("cannot finish the report's pages");
}

QPageLayout DailyReport::pageLayout(QPageSize::PageSizeId paper)
{
    return QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(16, 16, 16, 14),
                       QPageLayout::Millimeter);
}

std::string DailyReport::pdf(QPageSize::PageSizeId paper, const Progress &progress) const
{
    // The PDF's creation date is the export stamp's time: a document has one
    // clock, and with SOURCE_DATE_EPOCH two exports of a log are the same bytes.
    const DateTime::Fields stamp = m_content.exportedAt.fields();
    const QDateTime created(QDate(static_cast<int>(stamp.year), stamp.month, stamp.day),
                            QTime(stamp.hour, stamp.minute, stamp.second), Qt::LocalTime);
    PdfCanvas canvas(pageLayout(paper), 300);
    DailyReportPages(m_content, canvas, fontFamilies()).paint(canvas, progress);
    return canvas.finish(m_content.documentTitle, QStringLiteral("Moravel Desktop"), created);
}

} // namespace moravel
