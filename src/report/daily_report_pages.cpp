#include "daily_report_pages.h"
#include "glyph_texts.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>

namespace moravel {
namespace {

// The light palette of the HTML report: how it prints.
const QColor kText(0x1a, 0x1a, 0x2e);
const QColor kText2(0x4a, 0x4a, 0x68);
const QColor kText3(0x7a, 0x7a, 0x98);
const QColor kPurple(0x6b, 0x4e, 0xe6);
const QColor kTeal(0x0d, 0x8a, 0x72);
const QColor kRose(0xd0, 0x30, 0x4e);
const QColor kBorder(0, 0, 0, 26);

QColor faded(QColor color, qreal alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

// Column starts and widths, in points.
constexpr qreal kStatusX = 42;
constexpr qreal kDateX = 122;
constexpr qreal kNotesX = 212;
constexpr qreal kRowPadding = 4;
constexpr qreal kBarWidth = 2;
constexpr qreal kFooterHeight = 20;

// U+FE0F after a character asks for its emoji form: each grapheme that holds
// one is drawn first of all in `emojiFamily`, which draws it as one glyph
// (the red heart, a keycap) and gives the PDF its whole text, where the
// text font would draw a symbol of its own and drop the selector.
QList<QTextLayout::FormatRange> emojiForms(const QString &text, QStringList families,
                                           const QString &emojiFamily)
{
    static const QChar kEmojiForm(0xFE0F);
    QList<QTextLayout::FormatRange> ranges;
    if (!text.contains(kEmojiForm))
        return ranges;
    families.removeAll(emojiFamily);
    families.prepend(emojiFamily);
    QTextCharFormat format;
    format.setFontFamilies(families);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end > start; end = graphemes.toNextBoundary()) {
        if (QStringView(text).sliced(start, end - start).contains(kEmojiForm))
            ranges.append({static_cast<int>(start), static_cast<int>(end - start), format});
        start = end;
    }
    return ranges;
}

} // namespace

DailyReportPages::DailyReportPages(const DailyReportContent &content, QPagedPaintDevice &device,
                                   const QStringList &fontFamilies)
    : m_device(device), m_families(fontFamilies), m_pointSize(device.logicalDpiY() / 72.0),
      m_width(device.width()), m_bottom(device.height() - points(kFooterHeight)), m_pageOf(content.pageOf)
{
    newPage();
    placeTitle(content);
    for (const DailyReportContent::Scene &scene : content.scenes)
        placeScene(content, scene);
    placeEnd(content);
}

DailyReportPages::~DailyReportPages() = default;

void DailyReportPages::paint(QPainter &painter, int index, GlyphTexts *glyphTexts) const
{
    m_glyphTexts = glyphTexts;
    for (const Draw &draw : m_pages[static_cast<size_t>(index)])
        draw(painter);
    painter.setFont(font(8, false));
    painter.setPen(kText3);
    painter.drawText(QRectF(0, m_bottom, m_width, points(kFooterHeight)), Qt::AlignRight | Qt::AlignBottom,
                     m_pageOf.arg(index + 1).arg(count()));
    m_glyphTexts = nullptr;
}

QFont DailyReportPages::font(qreal size, bool bold) const
{
    QFont font;
    font.setFamilies(m_families);
    font.setPointSizeF(size);
    font.setBold(bold);
    // Glyphs at their true widths: a layout measured here prints the same anywhere.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

std::shared_ptr<QTextLayout> DailyReportPages::wrap(const QString &text, const QFont &font, qreal width) const
{
    // QTextLayout breaks a line only at the Unicode line separator.
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator).replace(QLatin1Char('\r'), QChar::LineSeparator);
    auto layout = std::make_shared<QTextLayout>(lines, font, &m_device);
    layout->setFormats(emojiForms(lines, m_families, m_families.last()));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

void DailyReportPages::newPage()
{
    m_pages.emplace_back();
    m_y = 0;
    if (m_pageHeader)
        m_pageHeader();
}

void DailyReportPages::reserve(qreal height)
{
    if (m_y + height > m_bottom && m_y > 0)
        newPage();
}

void DailyReportPages::placeLines(const std::shared_ptr<QTextLayout> &layout, qreal x, const QColor &color,
                                  qreal gap, const Segment &segment)
{
    if (layout->lineCount() > 0)
        reserve(layout->lineAt(0).height());
    qreal top = m_y;
    for (int index = 0; index < layout->lineCount(); ++index) {
        const QTextLine line = layout->lineAt(index);
        if (m_y + line.height() > m_bottom && m_y > top) {
            if (segment)
                segment(top, m_y);
            newPage();
            m_y += gap;
            top = m_y;
        }
        const QPointF origin(x, m_y - line.y());
        m_pages.back().push_back([this, layout, index, origin, color](QPainter &painter) {
            if (m_glyphTexts)
                m_glyphTexts->record(*layout, index);
            painter.setPen(color);
            layout->lineAt(index).draw(&painter, origin);
        });
        m_y += line.height();
    }
    if (segment)
        segment(top, m_y);
}

void DailyReportPages::placeTitle(const DailyReportContent &content)
{
    placeLines(wrap(content.title, font(20, true), m_width), 0, kPurple);
    m_y += points(4);
    if (!content.days.isEmpty())
        placeLines(wrap(content.days, font(12, false), m_width), 0, kText);
    placeLines(wrap(content.stamp, font(9.5, false), m_width), 0, kText2);
    m_y += points(18);
}

void DailyReportPages::placeScene(const DailyReportContent &content, const DailyReportContent::Scene &scene)
{
    const qreal headingHeight = QFontMetricsF(font(13, true), &m_device).height() + points(6);
    const qreal headerHeight = QFontMetricsF(font(7.5, true), &m_device).height() + points(2 * kRowPadding);
    const qreal rowHeight = QFontMetricsF(font(9, false), &m_device).height() + points(2 * kRowPadding);
    // A heading never ends a page: its table header and first row come with it.
    reserve(headingHeight + headerHeight + rowHeight);
    placeSceneHeading(scene);
    placeColumnHeader(content);
    m_pageHeader = [this, &content, &scene] {
        placeSceneHeading(scene);
        placeColumnHeader(content);
    };
    for (const DailyReportContent::Row &row : scene.rows)
        placeRow(row);
    m_pageHeader = nullptr;
    m_y += points(16);
}

void DailyReportPages::placeSceneHeading(const DailyReportContent::Scene &scene)
{
    const QFont headingFont = font(13, true);
    const QFont countFont = font(9, true);
    const QRectF line(0, m_y, m_width, QFontMetricsF(headingFont, &m_device).height());
    m_pages.back().push_back([=, heading = scene.heading, count = scene.goodCount](QPainter &painter) {
        painter.setFont(headingFont);
        painter.setPen(kPurple);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, heading);
        painter.setFont(countFont);
        painter.setPen(kTeal);
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, count);
    });
    m_y = line.bottom() + points(6);
}

void DailyReportPages::placeColumnHeader(const DailyReportContent &content)
{
    QFont headerFont = font(7.5, true);
    headerFont.setCapitalization(QFont::AllUppercase);
    const qreal height = QFontMetricsF(headerFont, &m_device).height();
    const qreal top = m_y + points(kRowPadding);
    const qreal rule = top + height + points(kRowPadding);
    const std::pair<qreal, QString> columns[] = {{0, content.takeColumn},
                                                 {points(kStatusX), content.statusColumn},
                                                 {points(kDateX), content.dateColumn},
                                                 {points(kNotesX), content.notesColumn}};
    for (const auto &[x, text] : columns) {
        const QRectF cell(x + points(kBarWidth + 4), top, m_width, height);
        m_pages.back().push_back([=](QPainter &painter) {
            painter.setFont(headerFont);
            painter.setPen(kText3);
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, text);
        });
    }
    const qreal width = m_width;
    m_pages.back().push_back(
        [=](QPainter &painter) { painter.fillRect(QRectF(0, rule, width, 1), kBorder); });
    m_y = rule + 1;
}

void DailyReportPages::placeRow(const DailyReportContent::Row &row)
{
    const QFont body = font(9, false);
    const QFont badgeFont = font(7, true);
    const qreal padding = points(kRowPadding);
    const qreal indent = points(kBarWidth + 4);
    const QColor status = row.good ? kTeal : kRose;
    // An empty note reads as a dash, as in the HTML report.
    const auto notes = wrap(row.notes.isEmpty() ? QStringLiteral("\u2014") : row.notes, body,
                            m_width - points(kNotesX) - indent);
    const qreal lineHeight = std::max(QFontMetricsF(body, &m_device).height(), notes->lineAt(0).height());
    reserve(2 * padding + lineHeight);

    const qreal top = m_y + padding;
    const QFontMetricsF badgeMetrics(badgeFont, &m_device);
    const QSizeF badge(badgeMetrics.horizontalAdvance(row.status) + points(10),
                       badgeMetrics.height() + points(2));
    const QRectF badgeRect(QPointF(points(kStatusX) + indent, top + (lineHeight - badge.height()) / 2),
                           badge);
    const QRectF line(0, top, m_width, lineHeight);
    const QFont takeFont = font(9, true);
    const QFont dateFont = font(8.5, false);
    const qreal dateX = points(kDateX) + indent;
    m_pages.back().push_back([=, take = row.take, word = row.status, date = row.date](QPainter &painter) {
        painter.setFont(takeFont);
        painter.setPen(kText);
        painter.drawText(line.adjusted(indent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, take);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(faded(status, 0.25), 1));
        painter.setBrush(faded(status, 0.12));
        painter.drawRoundedRect(badgeRect, badgeRect.height() / 2, badgeRect.height() / 2);
        painter.setFont(badgeFont);
        painter.setPen(status);
        painter.drawText(badgeRect, Qt::AlignCenter, word);
        painter.setFont(dateFont);
        painter.setPen(kText3);
        painter.drawText(line.adjusted(dateX, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, date);
    });

    m_y = top;
    const qreal width = m_width;
    const qreal barWidth = points(kBarWidth);
    placeLines(notes, points(kNotesX) + indent, kText2, padding, [&](qreal from, qreal to) {
        const QRectF bar(0, from - padding, barWidth, to - from + 2 * padding);
        m_pages.back().push_back([=](QPainter &painter) { painter.fillRect(bar, status); });
    });
    m_y += padding;
    const qreal rule = m_y;
    m_pages.back().push_back(
        [=](QPainter &painter) { painter.fillRect(QRectF(0, rule, width, 1), kBorder); });
    m_y += 1;
}

void DailyReportPages::placeEnd(const DailyReportContent &content)
{
    const auto totals = wrap(content.totals, font(10.5, true), m_width);
    reserve(totals->lineAt(0).height());
    placeLines(totals, 0, kText);
    m_y += points(18);
    const auto heading = wrap(content.checksHeading, font(13, true), m_width);
    reserve(heading->lineAt(0).height() * 2);
    placeLines(heading, 0, kPurple);
    m_y += points(4);
    for (const QString &check : content.checks) {
        placeLines(wrap(check, font(9, false), m_width - points(10)), points(10), kText);
        m_y += points(2);
    }
}

} // namespace moravel
