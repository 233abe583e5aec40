/*
 * Lays the report out from top to bottom and breaks it into pages, either only counting them or
 * also drawing on a canvas. Both go through run(), where the place methods move a shared cursor,
 * m_y, by the same amounts whether or not m_canvas is set; that is what makes the two counts
 * agree. Before a block that must stay together, reserve() turns the page if the block does not
 * fit, and newPage() closes the old page with its footer and repeats the heading of the scene
 * under way. Positions are in device units, with sizes in points converted by points(). Wrapped
 * notes of a scene's first rows are kept for a short while in m_laidOut, as they are needed for
 * measuring and again for placing.
 */
#include "daily_report_pages.h"
#include "report_canvas.h"

#include <QFontMetricsF>
#include <QPaintDevice>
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
// Black at an alpha of 26 out of 255, about a tenth.
const QColor kBorder(0, 0, 0, 26);

QColor faded(QColor color, qreal alpha)
{
    // The colour was passed by value, so the shared palette stays as it is.
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

// Column starts and widths, in points.
constexpr qreal kStatusX = 42;
constexpr qreal kDateX = 122;
constexpr qreal kNotesX = 212;
// Applied both above and below a row's text, hence the doubled value wherever a height is added
// up.
constexpr qreal kRowPadding = 4;
// The bar at the left edge of a row. Texts in the columns start this width and 4 points more, 6 in
// all, to the right of their column's start.
constexpr qreal kBarWidth = 2;
// Taken off the bottom of each page, so the body never reaches the footer.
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
    // The emoji family moves to the front rather than appearing twice; the others stay behind it
    // for characters it lacks.
    families.removeAll(emojiFamily);
    families.prepend(emojiFamily);
    QTextCharFormat format;
    format.setFontFamilies(families);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // For "a", U+2764, U+FE0F the boundaries are 1 and 3: the first grapheme has no selector, the
    // second gives a range at 1 of length 2. After the last boundary the finder returns -1, which
    // is not past `start` and ends the loop.
    for (qsizetype end = graphemes.toNextBoundary(); end > start; end = graphemes.toNextBoundary()) {
        if (QStringView(text).sliced(start, end - start).contains(kEmojiForm))
            ranges.append({static_cast<int>(start), static_cast<int>(end - start), format});
        start = end;
    }
    return ranges;
}

} // namespace

// Wrapped text ready to be drawn. Each Line points into a layout that `layouts` owns; as those are
// held by unique_ptr, the pointers stay valid when a Lines is moved, into m_laidOut or out of it.
struct DailyReportPages::Lines {
    struct Line {
        const QTextLayout *layout;
        int index;
        qreal height;
    };
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<Line> lines;
    // False when wrap() stopped at its line limit; such a result is good for measuring a start but
    // not for placing the text.
    bool whole = false; // every line of the text

    qreal height(size_t count = SIZE_MAX) const
    {
        // Sums the first `count` lines, or all when there are fewer. The default is larger than
        // any number of lines.
        qreal sum = 0;
        for (const Line &line : lines) {
            if (count-- == 0)
                break;
            sum += line.height;
        }
        return sum;
    }
};

DailyReportPages::DailyReportPages(const DailyReportContent &content, const QPaintDevice &device,
                                   const QStringList &fontFamilies)
    : m_content(content), m_device(device), m_families(fontFamilies),
      m_pointSize(device.logicalDpiY() / 72.0), m_width(device.width()),
      m_bottom(device.height() - points(kFooterHeight))
{
    // Fonts and their metrics are worked out once here, because placeRow() needs them for every
    // row.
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
    m_row.heading = font(13, true);
    m_row.goodCount = font(9, true);
    m_row.header = font(7.5, true);
    m_row.footer = font(8, false);
    const QFontMetricsF heading(m_row.heading, &m_device);
    const QFontMetricsF goodCount(m_row.goodCount, &m_device);
    const QFontMetricsF header(m_row.header, &m_device);
    m_row.headingHeight = heading.height();
    m_row.headingAscent = heading.ascent();
    m_row.goodCountHeight = goodCount.height();
    m_row.goodCountAscent = goodCount.ascent();
    m_row.headerHeight = header.height();
    m_row.headerAscent = header.ascent();
    m_row.footerDescent = QFontMetricsF(m_row.footer, &m_device).descent();
    // In the order of the columns, which placeColumnHeader() matches by index.
    for (const QString *word :
         {&content.takeColumn, &content.statusColumn, &content.timeColumn, &content.notesColumn})
        m_row.headerTexts << word->toUpper();
    // Has to equal what placeSceneHeading() and placeColumnHeader() together add to m_y: the
    // heading and 6 points, then the header between two paddings and a rule of 1. If one changes
    // without the other, the room reserved for a scene is wrong.
    m_row.sceneStart = m_row.headingHeight + points(6) + m_row.headerHeight + points(2 * kRowPadding) + 1;
    // One pass for the number of rows, by which progress is reckoned, and for the width of each
    // distinct status word, measured once instead of for every row.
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
}

// Defined here, where Lines is a complete type; the class only declares it.
DailyReportPages::~DailyReportPages() = default;

int DailyReportPages::measure(const Progress &progress)
{
    // Runs with m_canvas null: every position is worked out and nothing is drawn.
    return run(progress);
}

int DailyReportPages::paint(ReportCanvas &canvas, const Progress &progress)
{
    // The canvas is set for this one run only, so a later measure() draws nothing.
    m_canvas = &canvas;
    const int count = run(progress);
    m_canvas = nullptr;
    return count;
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
    // The pair goes first: replaced one by one, "\r\n" would become two line breaks.
    all.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    all.replace(QLatin1Char('\n'), QChar::LineSeparator).replace(QLatin1Char('\r'), QChar::LineSeparator);
    QTextOption option;
    // Breaks between words, and inside a word only when it is too long for a line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    std::optional<QTextBoundaryFinder> graphemes;
    // Built only for a text longer than one window; the loop uses it only when more than a window
    // remains, which implies just that.
    if (all.size() > kLayoutWindow)
        graphemes.emplace(QTextBoundaryFinder::Grapheme, all);
    Lines lines;
    for (qsizetype start = 0;;) {
        qsizetype end = all.size();
        const bool last = end - start <= kLayoutWindow;
        // The window's end is moved back to a grapheme boundary, so that no accent or emoji part
        // is torn from its base. Should a single grapheme fill the whole window, it is cut all the
        // same, since the loop would otherwise not advance.
        if (!last) {
            graphemes->setPosition(start + kLayoutWindow);
            end = graphemes->isAtBoundary() ? start + kLayoutWindow : graphemes->toPreviousBoundary();
            if (end <= start)
                end = start + kLayoutWindow;
        }
        const QString window = all.sliced(start, end - start);
        auto layout = std::make_unique<QTextLayout>(window, font, &m_device);
        // Drawn as laid out, without shaping the text again.
        layout->setCacheEnabled(true);
        // The last family is taken for the emoji font, so the order of the list passed to the
        // constructor matters. The ranges count from the start of the window, as the layout does.
        layout->setFormats(emojiForms(window, m_families, m_families.last()));
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine())
            line.setLineWidth(width);
        layout->endLayout();
        // If a window breaks into 25 lines, 24 are kept and the next window starts at the text of
        // the 25th. A window of one line is kept whole, so each turn moves forward.
        int kept = layout->lineCount();
        if (!last && kept > 1)
            --kept;
        for (int index = 0; index < kept; ++index)
            lines.lines.push_back({layout.get(), index, layout->lineAt(index).height()});
        lines.layouts.push_back(std::move(layout));
        // Stays true to its name under a limit too: for 3 lines the text is cut to 4 * 2000 = 8000
        // characters, and with less than 2000 to a line the limit ends the loop before the cut is
        // reached.
        lines.whole = last;
        // The limit is tested after a whole window, so more than maxLines lines can come back;
        // callers pass the count to height().
        if (last || lines.lines.size() >= maxLines)
            break;
        // textStart() counts from the window's start, so it is added to `start`. The layout has
        // been moved into `lines` by now and is reached through there.
        start += kept < lines.layouts.back()->lineCount() ? lines.layouts.back()->lineAt(kept).textStart()
                                                          : window.size();
    }
    return lines;
}

int DailyReportPages::run(const Progress &progress)
{
    // newPage() reports through this pointer; it refers to the caller's object and is cleared
    // before returning.
    m_progress = &progress;
    // Every run starts from the same state, which lets a second run on the same object give the
    // same pages.
    m_laidOut.clear();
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
            // Besides the name, room is asked for the first scene's start and for two heading
            // heights, an allowance for the day's heading and lines between them.
            reserve(heading.height() + points(8) +
                    (days.empty() || days.front().sceneTables.empty()
                         ? 0
                         : sceneStart(days.front().sceneTables.front()) + headingHeight * 2));
            placeLines(heading, 0, kText);
            const qreal rule = m_y + points(2);
            const qreal width = m_width;
            if (m_canvas)
                m_canvas->fillRect(QRectF(0, rule, width, points(1)), kText);
            m_y = rule + points(8);
        }
        for (const DailyReportContent::Day &day : production.days)
            placeDay(day);
    }
    placeEnd();
    // newPage() closes only the pages before it, so the last page gets its footer here.
    endPage();
    // Pages report only the share of rows done when they begin, so the end is told separately.
    if (progress)
        progress(1.0);
    m_progress = nullptr;
    return m_page;
}

// "Page 3 of 12", right-aligned under the body.
void DailyReportPages::endPage()
{
    if (!m_canvas)
        return;
    // The total may not be known yet: pdf() paints without measuring first. The canvas therefore
    // gets a function to call with the count, and everything it needs is captured by value, as
    // m_page moves on with the pages that follow.
    m_canvas->drawCounted([pageOf = m_content.pageOf, font = m_row.footer, page = m_page,
                           at = QPointF(m_width, m_bottom + points(kFooterHeight) - m_row.footerDescent)](
                              ReportCanvas &canvas, int count) {
        canvas.drawText(at, pageOf.arg(page).arg(count), font, kText3, Qt::AlignRight);
    });
}

void DailyReportPages::newPage()
{
    // The footer comes first, while the canvas is still on the old page and m_page still holds its
    // number.
    endPage();
    if (m_canvas)
        m_canvas->newPage();
    ++m_page;
    m_y = 0;
    // An empty function is not called, and a report without rows would divide by zero.
    if (*m_progress && m_rows > 0)
        (*m_progress)(static_cast<double>(m_rowsDone) / static_cast<double>(m_rows));
    // Runs after m_y is back at the top. The header must not call reserve(), which could turn the
    // page again from within newPage().
    if (m_pageHeader)
        m_pageHeader();
}

void DailyReportPages::reserve(qreal height)
{
    // At the top of a page nothing is gained by turning it: a block higher than a page would only
    // leave an empty one behind. It starts there, and placeLines() breaks it where needed.
    if (m_y + height > m_bottom && m_y > 0)
        newPage();
}

void DailyReportPages::placeLines(const Lines &lines, qreal x, const QColor &color, qreal gap,
                                  const Segment &segment)
{
    // The first line may turn the page before `top` is taken, so that no segment is reported for a
    // page that holds no line.
    if (!lines.lines.empty())
        reserve(lines.lines.front().height);
    qreal top = m_y;
    for (const Lines::Line &line : lines.lines) {
        // With m_bottom at 100, m_y at 70, a gap of 4, no repeated header and ten lines of height
        // 10, three lines fit and segment(70, 100) is called; the other seven run from 4 on the
        // next page and end with segment(4, 74). Asking for m_y > top puts at least one line on
        // each page, however high it is.
        if (m_y + line.height > m_bottom && m_y > top) {
            // Called before the page turns, while the canvas can still draw on the page the
            // segment belongs to.
            if (segment)
                segment(top, m_y);
            newPage();
            m_y += gap;
            top = m_y;
        }
        if (m_canvas)
            m_canvas->drawLine(*line.layout, line.index, QPointF(x, m_y), color);
        m_y += line.height;
    }
    // Closes the last part; a text that fits on one page gets only this call.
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
    // Two cells and the gap between them fill the width.
    const qreal cell = (m_width - gap) / 2;
    const auto &labels = m_content.handFilled;
    for (qsizetype first = 0; first < labels.size(); first += 2) {
        reserve(rowHeight);
        // An odd number of labels leaves the last row with one cell.
        for (qsizetype index = first; index < std::min(first + 2, labels.size()); ++index) {
            const qreal x = index > first ? cell + gap : 0;
            const qreal baseline = m_y + rowHeight - points(6);
            const qreal labelWidth = metrics.horizontalAdvance(labels[index]);
            // Only the drawing is skipped when measuring; the row's height is added below in both
            // cases.
            if (!m_canvas)
                continue;
            m_canvas->drawText(QPointF(x, baseline), labels[index], labelFont, kText2);
            // The writing line fills what the label leaves of its cell, but is at least 20 points
            // long, even if a long label then pushes it past the cell.
            m_canvas->fillRect(QRectF(x + labelWidth + points(6), baseline + points(1),
                                      std::max<qreal>(cell - labelWidth - points(6), points(20)),
                                      points(0.75)),
                               kText3);
        }
        m_y += rowHeight;
    }
    m_y += points(16);
}

// The width runs from the notes column to the right edge, less the 6 points of indent at which
// placeRow() sets the text.
DailyReportPages::Lines DailyReportPages::notesOf(const DailyReportContent::Row &row, size_t maxLines) const
{
    // An empty note reads as a dash, as in the HTML report.
    return wrap(row.notes.isEmpty() ? QStringLiteral("\u2014") : QString::fromUtf8(row.notes), m_row.body,
                m_width - points(kNotesX) - points(kBarWidth + 4), maxLines);
}

// The height a row needs to begin: up to three lines of its note, not less than one body line,
// with both paddings and the rule under it.
qreal DailyReportPages::rowStart(const DailyReportContent::Row &row) const
{
    const auto height = [this](const Lines &notes) {
        return std::max(m_row.bodyHeight, notes.height(kRowStartLines)) + points(2 * kRowPadding) + 1;
    };
    // Rows are known by their address, so the content must not change or move during a run.
    for (const auto &[laid, notes] : m_laidOut) {
        if (laid == &row)
            return height(notes);
    }
    Lines notes = notesOf(row, kRowStartLines);
    const qreal start = height(notes);
    // A scene's first two rows, measured again at the start of its table.
    if (notes.whole) {
        // Holds four rows at most and drops the oldest, so a long report does not pile up layouts.
        // Only whole notes are kept, because placeRow() places what it finds here without wrapping
        // again.
        if (m_laidOut.size() >= 4)
            m_laidOut.erase(m_laidOut.begin());
        m_laidOut.emplace_back(&row, std::move(notes));
    }
    return start;
}

qreal DailyReportPages::sceneStart(const DailyReportContent::Scene &scene) const
{
    qreal height = m_row.sceneStart;
    // A scene with fewer than two rows counts those it has.
    for (size_t index = 0; index < std::min<size_t>(2, scene.rows.size()); ++index)
        height += rowStart(scene.rows[index]);
    return height;
}

void DailyReportPages::placeDay(const DailyReportContent::Day &day)
{
    const QFont headingFont = font(14, true);
    const QFont lineFont = font(9.5, false);
    // Wrapped before anything is placed, since the height of the whole head decides whether the
    // page turns.
    std::vector<std::pair<Lines, QColor>> head;
    if (!day.heading.isEmpty())
        head.emplace_back(wrap(day.heading, headingFont, m_width), kPurple);
    for (const QString &line : {day.times, day.scenes}) {
        if (!line.isEmpty())
            head.emplace_back(wrap(line, lineFont, m_width), kText2);
    }
    // Below the heading a little more room than between the lines under it.
    const auto gapAfter = [&](size_t index) { return points(index == 0 && !day.heading.isEmpty() ? 3 : 1); };
    // The 8 points are those added after the head below; the gaps come from the same function as
    // when placing, so the reserved and the used height agree.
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
    // Must come before m_pageHeader is set: a page turned here would otherwise repeat the heading
    // and then get it a second time from the next line.
    reserve(sceneStart(scene));
    placeSceneHeading(scene);
    placeColumnHeader();
    // From here on each new page opens with the scene's heading and column names. The reference to
    // `scene` is good because the function is cleared again before this method returns.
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
    if (m_canvas) {
        m_canvas->drawText(QPointF(0, m_y + m_row.headingAscent), scene.heading, m_row.heading, kPurple);
        // Centred on the heading's height, not set on its baseline, as its font is smaller.
        m_canvas->drawText(
            QPointF(m_width, m_y + (m_row.headingHeight - m_row.goodCountHeight) / 2 + m_row.goodCountAscent),
            scene.goodCount, m_row.goodCount, kTeal, Qt::AlignRight);
    }
    m_y += m_row.headingHeight + points(6);
}

void DailyReportPages::placeColumnHeader()
{
    const qreal top = m_y + points(kRowPadding);
    const qreal rule = top + m_row.headerHeight + points(kRowPadding);
    if (m_canvas) {
        // Same order as m_row.headerTexts.
        const qreal columns[] = {0, points(kStatusX), points(kDateX), points(kNotesX)};
        for (qsizetype index = 0; index < m_row.headerTexts.size(); ++index)
            m_canvas->drawText(QPointF(columns[index] + points(kBarWidth + 4), top + m_row.headerAscent),
                               m_row.headerTexts[index], m_row.header, kText3);
        m_canvas->fillRect(QRectF(0, rule, m_width, 1), kBorder);
    }
    m_y = rule + 1;
}

void DailyReportPages::placeRow(const DailyReportContent::Row &row)
{
    const qreal padding = points(kRowPadding);
    const qreal indent = points(kBarWidth + 4);
    const QColor status = row.good ? kTeal : kRose;
    const auto laid = std::ranges::find(m_laidOut, &row, &decltype(m_laidOut)::value_type::first);
    Lines notes;
    if (laid != m_laidOut.end()) {
        // Taken out of the store rather than copied, as a row is placed once in a run. A row not
        // found there is wrapped in full.
        notes = std::move(laid->second);
        m_laidOut.erase(laid);
    } else {
        notes = notesOf(row, SIZE_MAX);
    }
    // There is always a first line, as notesOf() turns an empty note into a dash. The row's other
    // texts are centred on this height.
    const qreal lineHeight = std::max(m_row.bodyHeight, notes.lines.front().height);
    // Only the first line has to fit; a longer note goes on to the next page in placeLines().
    reserve(2 * padding + lineHeight);

    // Read after reserve(), which may have moved m_y to a new page.
    const qreal top = m_y + padding;
    if (m_canvas) {
        // Single words at a baseline: text in a box would be laid out as a
        // paragraph first, for every row.
        const qreal badgeWidth = m_row.badgeWidths.value(row.status);
        // 10 points wider than its word, which is centred in it below: 5 on each side.
        const QRectF badgeRect(points(kStatusX) + indent,
                               top + (lineHeight - m_row.badgeHeight - points(2)) / 2,
                               badgeWidth + points(10), m_row.badgeHeight + points(2));
        ReportCanvas &canvas = *m_canvas;
        canvas.drawText(QPointF(indent, top + (lineHeight - m_row.takeHeight) / 2 + m_row.takeAscent),
                        row.take, m_row.take, kText);
        canvas.drawPill(badgeRect, faded(status, 0.25), faded(status, 0.12));
        canvas.drawText(
            QPointF(badgeRect.center().x() - badgeWidth / 2,
                    badgeRect.top() + (badgeRect.height() - m_row.badgeHeight) / 2 + m_row.badgeAscent),
            row.status, m_row.badge, status);
        canvas.drawText(
            QPointF(points(kDateX) + indent, top + (lineHeight - m_row.timeHeight) / 2 + m_row.timeAscent),
            row.time, m_row.time, kText3);
    }

    // The note starts level with the other columns, and reserve() has left room for its first
    // line.
    m_y = top;
    const qreal barWidth = points(kBarWidth);
    // Each part of a note on its own page gets its own piece of the bar, widened by the padding at
    // both ends. As the same padding is the gap on a new page, the piece there starts right under
    // the repeated column names.
    placeLines(notes, points(kNotesX) + indent, kText2, padding, [&](qreal from, qreal to) {
        if (m_canvas)
            m_canvas->fillRect(QRectF(0, from - padding, barWidth, to - from + 2 * padding), status);
    });
    m_y += padding;
    if (m_canvas)
        m_canvas->fillRect(QRectF(0, m_y, m_width, 1), kBorder);
    m_y += 1;
    // Counted when measuring too; newPage() turns it into the share of rows done.
    ++m_rowsDone;
}

void DailyReportPages::placeChecks(const DailyReportContent::Day &day)
{
    const Lines heading = wrap(m_content.checksHeading, font(11, true), m_width);
    std::vector<Lines> checks;
    qreal firstTwo = 0;
    // All lines are wrapped before the heading is placed. The first two count with at most three
    // lines each, so one very long finding does not push the heading to a new page. The width is
    // 10 points less, for the indent they are placed at.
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
    // The report's last line, after all productions; like any other text it goes to a new page if
    // it does not fit.
    placeLines(wrap(m_content.totals, font(10.5, true), m_width), 0, kText);
}

} // namespace moravel
