#include "daily_report.h"

#include "daily_report_pages.h"
#include "glyph_texts.h"
#include "pdf_text_layer.h"

#include <QBuffer>
#include <QDateTime>
#include <QFontDatabase>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cstring>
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

// The emoji font's name in the PDF (its PostScript name), whose glyphs are
// given their text once the PDF writer is done.
const QByteArray kEmojiPdfName = QByteArrayLiteral("NotoEmoji-Regular");

// The PDF's creation date set to the export stamp's time: a document has one
// clock, and with SOURCE_DATE_EPOCH two exports of a log are the same bytes.
// QPdfWriter has no setting for it and writes the current local time, with
// its offset from UTC ("D:YYYYMMDDHHmmSS+HH'mm'") or with "Z" where that is
// none. The value is rewritten in place, as UTC in the same form and so at
// the same length, so that every offset of the file holds.
void setCreationDate(QByteArray &pdf, const DateTime &exportedAt)
{
    static const QByteArray key = QByteArrayLiteral("/CreationDate (D:");
    const DateTime::Fields fields = exportedAt.fields();
    const QDateTime local(QDate(static_cast<int>(fields.year), fields.month, fields.day),
                          QTime(fields.hour, fields.minute, fields.second), Qt::LocalTime);
    const QByteArray utc = local.toUTC().toString(QStringLiteral("yyyyMMddhhmmss")).toLatin1();
    const qsizetype found = pdf.indexOf(key);
    const qsizetype at = found + key.size();
    const qsizetype length = found < 0 ? -1 : pdf.indexOf(')', at) - at;
    QByteArray date;
    for (const char *zone : {"Z", "+00'00'"}) {
        if (length == utc.size() + static_cast<qsizetype>(std::strlen(zone)))
            date = utc + zone;
    }
    if (date.isEmpty())
        throw std::runtime_error("cannot find the creation date in the PDF file");
    pdf.replace(at, length, date);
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

void DailyReport::paint(QPagedPaintDevice &device, const Progress &progress) const
{
    paint(device, nullptr, progress);
}

void DailyReport::paint(QPagedPaintDevice &device, GlyphTexts *glyphTexts, const Progress &progress) const
{
    DailyReportPages pages(m_content, device, fontFamilies(), progress);
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("cannot draw the report's pages");
    pages.paint(painter, glyphTexts);
    if (!painter.end())
        throw std::runtime_error("cannot finish the report's pages");
}

std::string DailyReport::pdf(QPageSize::PageSizeId paper, const Progress &progress) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    GlyphTexts emoji(fontFamilies().last());
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Moravel Desktop"));
        writer.setTitle(m_content.documentTitle);
        writer.setPageSize(QPageSize(paper));
        writer.setPageMargins(QMarginsF(16, 16, 16, 14), QPageLayout::Millimeter);
        writer.setResolution(300);
        paint(writer, &emoji, progress);
    }
    setCreationDate(buffer.buffer(), m_content.exportedAt);
    if (!emoji.empty())
        setGlyphTexts(buffer.buffer(), kEmojiPdfName, emoji.texts());
    return buffer.data().toStdString();
}

} // namespace moravel
