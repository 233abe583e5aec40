#include "daily_report.h"

#include "daily_report_pages.h"
#include "glyph_texts.h"
#include "pdf_text_layer.h"

#include <QDateTime>
#include <QFontDatabase>
#include <QIODevice>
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
void setCreationDate(std::string &pdf, const DateTime &exportedAt)
{
    static const std::string key = "/CreationDate (D:";
    const DateTime::Fields fields = exportedAt.fields();
    const QDateTime local(QDate(static_cast<int>(fields.year), fields.month, fields.day),
                          QTime(fields.hour, fields.minute, fields.second), Qt::LocalTime);
    const QByteArray utc = local.toUTC().toString(QStringLiteral("yyyyMMddhhmmss")).toLatin1();
    const size_t found = pdf.find(key);
    const size_t at = found + key.size();
    const size_t end = found == std::string::npos ? std::string::npos : pdf.find(')', at);
    const size_t length = end == std::string::npos ? 0 : end - at;
    std::string date;
    for (const char *zone : {"Z", "+00'00'"}) {
        if (length == static_cast<size_t>(utc.size()) + std::strlen(zone))
            date = utc.toStdString() + zone;
    }
    if (date.empty())
        throw std::runtime_error("cannot find the creation date in the PDF file");
    pdf.replace(at, length, date);
}

// The PDF writer's output appended to the string returned: a report of many
// pages is hundreds of megabytes, not to be held twice.
class StringDevice : public QIODevice {
public:
    explicit StringDevice(std::string &out) : m_out(out) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        m_out.append(data, static_cast<size_t>(length));
        return length;
    }

private:
    std::string &m_out;
};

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

QPageLayout DailyReport::pageLayout(QPageSize::PageSizeId paper)
{
    return QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(16, 16, 16, 14),
                       QPageLayout::Millimeter);
}

std::string DailyReport::pdf(QPageSize::PageSizeId paper, const Progress &progress) const
{
    std::string pdf;
    StringDevice device(pdf);
    GlyphTexts emoji(fontFamilies().last());
    {
        QPdfWriter writer(&device);
        writer.setCreator(QStringLiteral("Moravel Desktop"));
        writer.setTitle(m_content.documentTitle);
        writer.setPageLayout(pageLayout(paper));
        writer.setResolution(300);
        paint(writer, &emoji, progress);
    }
    setCreationDate(pdf, m_content.exportedAt);
    if (!emoji.empty())
        setGlyphTexts(pdf, kEmojiPdfName, emoji.texts());
    return pdf;
}

} // namespace moravel
