#include "daily_report_pages.h"
#include "glyph_texts.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <optional>
#include <stdexcept>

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
// Of a long note, the lines that count as its row for keeping a heading with
// the rows under it.
constexpr int kRowStartLines = 3;
// The most characters laid out at once: QTextLayout breaks a word longer
// than its line in time that grows with the square of the word's length.
constexpr qsizetype kLayoutWindow = 2000;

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

struct DailyReportPages::Lines {
    struct Line {
        const QTextLayout *layout;
        int index;
        qreal height;
    };
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<Line> lines;

    qreal height(size_t count = SIZE_MAX) const
    {
        qreal sum = 0;
        for (const Line &line : lines) {
            if (count-- == 0)
                break;
            sum += line.height;
        }
        return sum;
    }
};

DailyReportPages::DailyReportPages(const DailyReportContent &content, QPagedPaintDevice &device,
                                   const QStringList &fontFamilies, Progress progress)
    : m_content(content), m_device(device), m_families(fontFamilies), m_progress(std::move(progress)),
      m_pointSize(device.logicalDpiY() / 72.0), m_width(device.width()),
      m_bottom(device.height() - points(kFooterHeight))
{
    m_row.body = font(9, false);
    m_row.take = font(9, true);
    m_row.badge = font(7, true);
    m_row.time = font(8.5, false);
    m_row.bodyHeight = QFontMetricsF(m_row.body, &m_device).height();
    const QFontMetricsF take(m_row.take, &m_device);
    const QFontMetricsF badge(m_row.badge, &m_device);
    const QFontMetricsF time(m_row.time, &m_device);
    m_row.takeAscent = take.ascent();
    m_row.takeHeight = take.ascent() + take.descent();
    m_row.badgeAscent = badge.ascent();
    m_row.badgeHeight = badge.ascent() + badge.descent();
    m_row.timeAscent = time.ascent();
    m_row.timeHeight = time.ascent() + time.descent();
    m_row.sceneStart = QFontMetricsF(font(13, true), &m_device).height() + points(6) +
                       QFontMetricsF(font(7.5, true), &m_device).height() + points(2 * kRowPadding) + 1;
    for (const DailyReportContent::Production &production : content.productions) {
        for (const DailyReportContent::Day &day : production.days) {
            for (const DailyReportContent::Scene &scene : day.sceneTables) {
                m_rows += scene.rows.size();
                for (const DailyReportContent::Row &row : scene.rows) {
                    if (!m_row.badgeWidths.contains(row.status))
                        m_row.badgeWidths.insert(row.status, badge.horizontalAdvance(row.status));
                }
            }
        }
    }
    run();
    m_count = m_page;
}

DailyReportPages::~DailyReportPages() = default;

void DailyReportPages::paint(QPainter &painter, GlyphTexts *glyphTexts)
{
    m_painter = &painter;
    m_glyphTexts = glyphTexts;
    m_pass = 1;
    run();
    m_painter = nullptr;
    m_glyphTexts = nullptr;
    // The pages follow from the content alone: the same count both times.
    if (m_page != m_count)
        throw std::runtime_error("the report's pages came out other than measured");
    if (m_progress)
        m_progress(1.0);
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

// A long text is laid out a window at a time: of each window all lines but
// the last are kept, and the next window starts where that last line did, so
// that every kept line was broken with all the text it needed in view and
// the lines are those of the text laid out whole.
DailyReportPages::Lines DailyReportPages::wrap(const QString &text, const QFont &font, qreal width,
                                               size_t maxLines) const
{
    // QTextLayout breaks a line only at the Unicode line separator.
    // Each line holds less than a window: the first lines need no more
    // than as many windows and one after them.
    QString all = maxLines < SIZE_MAX / 2
                      ? text.first(std::min<qsizetype>(text.size(),
                                                       static_cast<qsizetype>(maxLines + 1) * kLayoutWindow))
                      : text;
    all.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    all.replace(QLatin1Char('\n'), QChar::LineSeparator).replace(QLatin1Char('\r'), QChar::LineSeparator);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    std::optional<QTextBoundaryFinder> graphemes;
    if (all.size() > kLayoutWindow)
        graphemes.emplace(QTextBoundaryFinder::Grapheme, all);
    Lines lines;
    for (qsizetype start = 0;;) {
        qsizetype end = all.size();
        const bool last = end - start <= kLayoutWindow;
        if (!last) {
            graphemes->setPosition(start + kLayoutWindow);
            end = graphemes->isAtBoundary() ? start + kLayoutWindow : graphemes->toPreviousBoundary();
            if (end <= start)
                end = start + kLayoutWindow;
        }
        const QString window = all.sliced(start, end - start);
        auto layout = std::make_unique<QTextLayout>(window, font, &m_device);
        layout->setFormats(emojiForms(window, m_families, m_families.last()));
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine())
            line.setLineWidth(width);
        layout->endLayout();
        int kept = layout->lineCount();
        if (!last && kept > 1)
            --kept;
        for (int index = 0; index < kept; ++index)
            lines.lines.push_back({layout.get(), index, layout->lineAt(index).height()});
        lines.layouts.push_back(std::move(layout));
        if (last || lines.lines.size() >= maxLines)
            break;
        start += kept < lines.layouts.back()->lineCount() ? lines.layouts.back()->lineAt(kept).textStart()
                                                          : window.size();
    }
    return lines;
}

void DailyReportPages::run()
{
    m_page = 1;
    m_y = 0;
    m_rowsDone = 0;
    m_pageHeader = nullptr;
    placeTitle();
    placeHandFilled();
    const QFont headingFont = font(16, true);
    const qreal headingHeight = QFontMetricsF(headingFont, &m_device).height() + points(8);
    for (const DailyReportContent::Production &production : m_content.productions) {
        if (!production.heading.isEmpty()) {
            // A production's name comes with its first day's start.
            const Lines heading = wrap(production.heading, headingFont, m_width);
            const auto &days = production.days;
            reserve(heading.height() + points(8) +
                    (days.empty() || days.front().sceneTables.empty()
                         ? 0
                         : sceneStart(days.front().sceneTables.front()) + headingHeight * 2));
            placeLines(heading, 0, kText);
            const qreal rule = m_y + points(2);
            const qreal width = m_width;
            if (m_painter)
                m_painter->fillRect(QRectF(0, rule, width, points(1)), kText);
            m_y = rule + points(8);
        }
        for (const DailyReportContent::Day &day : production.days)
            placeDay(day);
    }
    placeEnd();
    endPage();
}

void DailyReportPages::endPage()
{
    if (!m_painter)
        return;
    m_painter->setFont(font(8, false));
    m_painter->setPen(kText3);
    m_painter->drawText(QRectF(0, m_bottom, m_width, points(kFooterHeight)), Qt::AlignRight | Qt::AlignBottom,
                        m_content.pageOf.arg(m_page).arg(m_count));
}

void DailyReportPages::newPage()
{
    endPage();
    if (m_painter && !m_device.newPage())
        throw std::runtime_error("cannot start a new page of the report");
    ++m_page;
    m_y = 0;
    if (m_progress && m_rows > 0)
        m_progress((m_pass + static_cast<double>(m_rowsDone) / static_cast<double>(m_rows)) / 2);
    if (m_pageHeader)
        m_pageHeader();
}

void DailyReportPages::reserve(qreal height)
{
    if (m_y + height > m_bottom && m_y > 0)
        newPage();
}

void DailyReportPages::placeLines(const Lines &lines, qreal x, const QColor &color, qreal gap,
                                  const Segment &segment)
{
    if (!lines.lines.empty())
        reserve(lines.lines.front().height);
    qreal top = m_y;
    for (const Lines::Line &line : lines.lines) {
        if (m_y + line.height > m_bottom && m_y > top) {
            if (segment)
                segment(top, m_y);
            newPage();
            m_y += gap;
            top = m_y;
        }
        if (m_painter) {
            if (m_glyphTexts)
                m_glyphTexts->record(*line.layout, line.index);
            m_painter->setPen(color);
            const QTextLine drawn = line.layout->lineAt(line.index);
            drawn.draw(m_painter, QPointF(x, m_y - drawn.y()));
        }
        m_y += line.height;
    }
    if (segment)
        segment(top, m_y);
}

void DailyReportPages::placeTitle()
{
    placeLines(wrap(m_content.title, font(20, true), m_width), 0, kPurple);
    m_y += points(4);
    if (!m_content.days.isEmpty())
        placeLines(wrap(m_content.days, font(12, false), m_width), 0, kText);
    placeLines(wrap(m_content.stamp, font(9.5, false), m_width), 0, kText2);
    m_y += points(12);
}

// Two labelled lines a row, to be written on by hand.
void DailyReportPages::placeHandFilled()
{
    const QFont labelFont = font(8.5, false);
    const QFontMetricsF metrics(labelFont, &m_device);
    const qreal rowHeight = points(24);
    const qreal gap = points(16);
    const qreal cell = (m_width - gap) / 2;
    const auto &labels = m_content.handFilled;
    for (qsizetype first = 0; first < labels.size(); first += 2) {
        reserve(rowHeight);
        for (qsizetype index = first; index < std::min(first + 2, labels.size()); ++index) {
            const qreal x = index > first ? cell + gap : 0;
            const qreal baseline = m_y + rowHeight - points(6);
            const qreal labelWidth = metrics.horizontalAdvance(labels[index]);
            if (!m_painter)
                continue;
            m_painter->setFont(labelFont);
            m_painter->setPen(kText2);
            m_painter->drawText(QPointF(x, baseline), labels[index]);
            m_painter->fillRect(QRectF(x + labelWidth + points(6), baseline + points(1),
                                       std::max<qreal>(cell - labelWidth - points(6), points(20)),
                                       points(0.75)),
                                kText3);
        }
        m_y += rowHeight;
    }
    m_y += points(16);
}

qreal DailyReportPages::rowStart(const DailyReportContent::Row &row) const
{
    const Lines notes = wrap(row.notes.isEmpty() ? QStringLiteral("\u2014") : QString::fromUtf8(row.notes),
                             m_row.body, m_width - points(kNotesX) - points(kBarWidth + 4), kRowStartLines);
    return std::max(m_row.bodyHeight, notes.height(kRowStartLines)) + points(2 * kRowPadding) + 1;
}

qreal DailyReportPages::sceneStart(const DailyReportContent::Scene &scene) const
{
    qreal height = m_row.sceneStart;
    for (size_t index = 0; index < std::min<size_t>(2, scene.rows.size()); ++index)
        height += rowStart(scene.rows[index]);
    return height;
}

void DailyReportPages::placeDay(const DailyReportContent::Day &day)
{
    const QFont headingFont = font(14, true);
    const QFont lineFont = font(9.5, false);
    std::vector<std::pair<Lines, QColor>> head;
    if (!day.heading.isEmpty())
        head.emplace_back(wrap(day.heading, headingFont, m_width), kPurple);
    for (const QString &line : {day.times, day.scenes}) {
        if (!line.isEmpty())
            head.emplace_back(wrap(line, lineFont, m_width), kText2);
    }
    // Below the heading a little more room than between the lines under it.
    const auto gapAfter = [&](size_t index) { return points(index == 0 && !day.heading.isEmpty() ? 3 : 1); };
    qreal height = points(8);
    for (size_t index = 0; index < head.size(); ++index)
        height += head[index].first.height() + gapAfter(index);
    // The day's heading never ends a page: its first scene's start comes with it.
    reserve(height + (day.sceneTables.empty() ? 0 : sceneStart(day.sceneTables.front())));
    for (size_t index = 0; index < head.size(); ++index) {
        placeLines(head[index].first, 0, head[index].second);
        m_y += gapAfter(index);
    }
    m_y += points(8);
    for (const DailyReportContent::Scene &scene : day.sceneTables)
        placeScene(scene);
    placeChecks(day);
}

void DailyReportPages::placeScene(const DailyReportContent::Scene &scene)
{
    reserve(sceneStart(scene));
    placeSceneHeading(scene);
    placeColumnHeader();
    m_pageHeader = [this, &scene] {
        placeSceneHeading(scene);
        placeColumnHeader();
    };
    for (const DailyReportContent::Row &row : scene.rows)
        placeRow(row);
    m_pageHeader = nullptr;
    m_y += points(14);
}

void DailyReportPages::placeSceneHeading(const DailyReportContent::Scene &scene)
{
    const QFont headingFont = font(13, true);
    const QRectF line(0, m_y, m_width, QFontMetricsF(headingFont, &m_device).height());
    if (m_painter) {
        m_painter->setFont(headingFont);
        m_painter->setPen(kPurple);
        m_painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, scene.heading);
        m_painter->setFont(font(9, true));
        m_painter->setPen(kTeal);
        m_painter->drawText(line, Qt::AlignRight | Qt::AlignVCenter, scene.goodCount);
    }
    m_y = line.bottom() + points(6);
}

void DailyReportPages::placeColumnHeader()
{
    QFont headerFont = font(7.5, true);
    headerFont.setCapitalization(QFont::AllUppercase);
    const qreal height = QFontMetricsF(headerFont, &m_device).height();
    const qreal top = m_y + points(kRowPadding);
    const qreal rule = top + height + points(kRowPadding);
    if (m_painter) {
        const std::pair<qreal, const QString *> columns[] = {{0, &m_content.takeColumn},
                                                             {points(kStatusX), &m_content.statusColumn},
                                                             {points(kDateX), &m_content.timeColumn},
                                                             {points(kNotesX), &m_content.notesColumn}};
        m_painter->setFont(headerFont);
        m_painter->setPen(kText3);
        for (const auto &[x, text] : columns)
            m_painter->drawText(QRectF(x + points(kBarWidth + 4), top, m_width, height),
                                Qt::AlignLeft | Qt::AlignVCenter, *text);
        m_painter->fillRect(QRectF(0, rule, m_width, 1), kBorder);
    }
    m_y = rule + 1;
}

void DailyReportPages::placeRow(const DailyReportContent::Row &row)
{
    const qreal padding = points(kRowPadding);
    const qreal indent = points(kBarWidth + 4);
    const QColor status = row.good ? kTeal : kRose;
    // An empty note reads as a dash, as in the HTML report.
    const Lines notes = wrap(row.notes.isEmpty() ? QStringLiteral("\u2014") : QString::fromUtf8(row.notes),
                             m_row.body, m_width - points(kNotesX) - indent);
    const qreal lineHeight = std::max(m_row.bodyHeight, notes.lines.front().height);
    reserve(2 * padding + lineHeight);

    const qreal top = m_y + padding;
    if (m_painter) {
        // Single words at a baseline: text in a box would be laid out as a
        // paragraph first, for every row.
        const qreal badgeWidth = m_row.badgeWidths.value(row.status);
        const QRectF badgeRect(points(kStatusX) + indent,
                               top + (lineHeight - m_row.badgeHeight - points(2)) / 2,
                               badgeWidth + points(10), m_row.badgeHeight + points(2));
        QPainter &painter = *m_painter;
        painter.setFont(m_row.take);
        painter.setPen(kText);
        painter.drawText(QPointF(indent, top + (lineHeight - m_row.takeHeight) / 2 + m_row.takeAscent),
                         row.take);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(faded(status, 0.25), 1));
        painter.setBrush(faded(status, 0.12));
        painter.drawRoundedRect(badgeRect, badgeRect.height() / 2, badgeRect.height() / 2);
        painter.setFont(m_row.badge);
        painter.setPen(status);
        painter.drawText(
            QPointF(badgeRect.center().x() - badgeWidth / 2,
                    badgeRect.top() + (badgeRect.height() - m_row.badgeHeight) / 2 + m_row.badgeAscent),
            row.status);
        painter.setFont(m_row.time);
        painter.setPen(kText3);
        painter.drawText(
            QPointF(points(kDateX) + indent, top + (lineHeight - m_row.timeHeight) / 2 + m_row.timeAscent),
            row.time);
    }

    m_y = top;
    const qreal barWidth = points(kBarWidth);
    placeLines(notes, points(kNotesX) + indent, kText2, padding, [&](qreal from, qreal to) {
        if (m_painter)
            m_painter->fillRect(QRectF(0, from - padding, barWidth, to - from + 2 * padding), status);
    });
    m_y += padding;
    if (m_painter)
        m_painter->fillRect(QRectF(0, m_y, m_width, 1), kBorder);
    m_y += 1;
    ++m_rowsDone;
}

void DailyReportPages::placeChecks(const DailyReportContent::Day &day)
{
    const Lines heading = wrap(m_content.checksHeading, font(11, true), m_width);
    std::vector<Lines> checks;
    qreal firstTwo = 0;
    for (const QString &check : day.checks) {
        checks.push_back(wrap(check, font(9, false), m_width - points(10)));
        if (checks.size() <= 2)
            firstTwo += checks.back().height(kRowStartLines) + points(2);
    }
    // The heading comes with its first two lines.
    reserve(heading.height() + points(4) + firstTwo);
    placeLines(heading, 0, kPurple);
    m_y += points(4);
    for (const Lines &check : checks) {
        placeLines(check, points(10), kText);
        m_y += points(2);
    }
    m_y += points(18);
}

void DailyReportPages::placeEnd()
{
    placeLines(wrap(m_content.totals, font(10.5, true), m_width), 0, kText);
}

} // namespace moravel
