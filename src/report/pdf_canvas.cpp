/*
 * Drawing calls append PDF operators to one content string, which is written to the file as each
 * page ends. Objects that depend on the whole report (the page tree, the alpha states, the forms
 * showing the page count) get their numbers early, so that pages can refer to them, and their
 * contents in finish(), which comes last and once. The state kept beside the content mirrors the
 * colours and alphas set in the stream under way, so that unchanged ones are not written again.
 * Pills and counted texts are forms, drawn through the same methods with the content string lent
 * to them.
 */
#include "pdf_canvas.h"

#include <QDateTime>
#include <QGlyphRun>
#include <QPainterPath>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace moravel {
namespace {

// A glyph code as the content writes it: two bytes in a literal string,
// escaped where a reader would take them for its end or for an end of line.
void appendGlyph(std::string &out, quint32 glyph)
{
    // The high byte comes first. Glyph 0x0128 gives 01 and 28, and as 28 is '(' it is written as
    // 01, a backslash and 28.
    for (const auto byte : {static_cast<char>(glyph >> 8 & 0xFF), static_cast<char>(glyph & 0xFF)}) {
        switch (byte) {
        case '(':
        case ')':
        case '\\':
            out += '\\';
            out += byte;
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += byte;
        }
    }
}

void appendColor(std::string &out, QRgb rgb, const char *op)
{
    appendNumber(out, qRed(rgb) / 255.0);
    out += ' ';
    appendNumber(out, qGreen(rgb) / 255.0);
    out += ' ';
    appendNumber(out, qBlue(rgb) / 255.0);
    out += op;
}

// The most single words kept laid out: the takes, times and statuses of a
// report repeat, and a report of a million rows must not keep them all.
constexpr qsizetype kWordsKept = 4096;

} // namespace

PdfCanvas::PdfCanvas(const QPageLayout &layout, int resolution)
    : m_layout(layout), m_resolution(resolution), m_paintRect(layout.paintRectPixels(resolution)),
      m_fonts(m_file), m_pagesObject(m_file.reserve()), m_states(m_file.reserve())
{
    beginPage();
}

PdfCanvas::~PdfCanvas() = default;

// Text layouts made for this canvas take their resolution from here. The sizes are those of the
// printable area, not of the sheet, which matches the coordinates the content is drawn in.
int PdfCanvas::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_paintRect.width();
    case PdmHeight:
        return m_paintRect.height();
    case PdmWidthMM:
        return qRound(m_layout.paintRect(QPageLayout::Millimeter).width());
    case PdmHeightMM:
        return qRound(m_layout.paintRect(QPageLayout::Millimeter).height());
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_resolution;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}

void PdfCanvas::beginStream()
{
    m_content.clear();
    // Colours and alphas set in one stream do not carry over to the next, so what is remembered of
    // them has to go with the content.
    m_state = State();
}

// The page is drawn in device units from the top left of its printable
// area, as a painter would: the content's first step maps them to points
// from the bottom left.
void PdfCanvas::beginPage()
{
    beginStream();
    // The forms are listed page by page: each page's resources name just those it uses.
    m_forms.clear();
    m_pageForms.clear();
    const QRectF paint = m_layout.paintRectPoints();
    // At 1200 dpi the scale is 0.06, so 100 units are 6 points. The second factor is negative
    // because PDF's y axis points up: on a page 842 points high with a top margin of 36, y = 0
    // lands at 806 and y = 100 at 800.
    const double scale = 72.0 / m_resolution;
    m_content += "q ";
    appendNumber(m_content, scale);
    m_content += " 0 0 ";
    appendNumber(m_content, -scale);
    m_content += ' ';
    appendNumber(m_content, paint.left());
    m_content += ' ';
    appendNumber(m_content, m_layout.fullRectPoints().height() - paint.top());
    m_content += " cm\n";
}

void PdfCanvas::endPage()
{
    // Closes the `q` that beginPage() opened.
    m_content += "Q\n";
    const int content = m_file.reserve();
    const int page = m_file.reserve();
    // The content is moved out, so beginStream() has to run before anything more is drawn.
    m_file.writeStream(content, std::move(m_content));
    const QRectF full = m_layout.fullRectPoints();
    std::string dictionary =
        "<< /Type /Page /Parent " + std::to_string(m_pagesObject) + " 0 R /MediaBox [0 0 ";
    appendNumber(dictionary, full.width());
    dictionary += ' ';
    appendNumber(dictionary, full.height());
    dictionary += "] /Contents " + std::to_string(content) + " 0 R /Resources << /Font " +
                  std::to_string(m_fonts.resources()) + " 0 R /ExtGState " + std::to_string(m_states) +
                  " 0 R";
    if (!m_forms.empty())
        dictionary += " /XObject <<" + m_forms + " >>";
    m_file.write(page, dictionary + " >> >>");
    // The order of this list is the order of the pages in the document.
    m_pages.push_back(page);
}

void PdfCanvas::newPage()
{
    endPage();
    beginPage();
}

void PdfCanvas::useForm(const std::string &name, int object)
{
    // A form drawn many times on a page is named once in its resources, as a dictionary may not
    // hold a key twice.
    if (std::ranges::find(m_pageForms, object) != m_pageForms.end())
        return;
    m_pageForms.push_back(object);
    m_forms += ' ' + name + ' ' + std::to_string(object) + " 0 R";
}

void PdfCanvas::drawCounted(Counted draw)
{
    // Just the number is fixed here; the form's content waits for finish(), when the page count is
    // known. The name comes from the count of forms so far, /C0, /C1 and so on, and so is unique
    // in the document.
    const int form = m_file.reserve();
    const std::string name = "/C" + std::to_string(m_counted.size());
    useForm(name, form);
    // The form draws from the page's own state.
    m_content += "q " + name + " Do Q\n";
    // The callback runs after the page's drawing code has returned, so whatever it captures by
    // reference must live until finish().
    m_counted.emplace_back(form, std::move(draw));
}

std::string PdfCanvas::finish(const QString &title, const QString &creator, const QDateTime &created)
{
    // The last page is still open and has to be closed before the count is taken. As the
    // constructor begins a page, the count is at least 1.
    endPage();
    const int count = static_cast<int>(m_pages.size());
    const std::string resources = "/Resources << /Font " + std::to_string(m_fonts.resources()) +
                                  " 0 R /ExtGState " + std::to_string(m_states) + " 0 R >> ";
    std::string form = "/Type /XObject /Subtype /Form /BBox [";
    // The box clips what a form draws, and what the callback will draw is not known here, so it is
    // made far larger than the page: for an area of 1000 by 1500 units it runs from -10000 to
    // 10000 both ways.
    for (const int corner : {-1, -1, 1, 1}) {
        appendNumber(form, corner * 4.0 * (m_paintRect.width() + m_paintRect.height()));
        form += ' ';
    }
    form += "] " + resources;
    for (auto &[object, draw] : m_counted) {
        beginStream();
        // The callback draws with this canvas's own methods, which now append to the form's stream
        // instead of a page's.
        draw(*this, count);
        m_file.writeStream(object, std::move(m_content), form);
        // Lets go of what the callback captured as soon as it has run.
        draw = nullptr;
    }
    // The fonts come after the counted forms, which may be the first to use a glyph, such as a
    // digit. The alpha states below wait for the same reason.
    m_fonts.write();

    std::string states = "<<";
    for (const auto &[alpha, name] : m_alphaNames) {
        states += ' ' + name + " << /Type /ExtGState /ca ";
        appendNumber(states, alpha.first / 255.0);
        states += " /CA ";
        appendNumber(states, alpha.second / 255.0);
        states += " >>";
    }
    m_file.write(m_states, states + " >>");

    std::string kids;
    for (const int page : m_pages)
        kids += std::to_string(page) + " 0 R ";
    m_file.write(m_pagesObject,
                 "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(count) + " >>");
    const int catalog = m_file.reserve();
    m_file.write(catalog, "<< /Type /Catalog /Pages " + std::to_string(m_pagesObject) + " 0 R >>");
    const int info = m_file.reserve();
    std::string date;
    // The time is turned to UTC, which the closing Z states: 14:30:05 at two hours ahead of UTC
    // ends in 123005Z. An invalid time leaves the entry out.
    if (created.isValid())
        date =
            " /CreationDate (D:" + created.toUTC().toString(QStringLiteral("yyyyMMddhhmmss")).toStdString() +
            "Z)";
    m_file.write(info, "<< /Title " + pdfTextString(title.toStdU16String()) + " /Creator " +
                           pdfTextString(creator.toStdU16String()) + " /Producer " +
                           pdfTextString(creator.toStdU16String()) + date + " >>");
    return m_file.finish(catalog, info);
}

void PdfCanvas::setAlpha(int fill, int stroke)
{
    if (m_state.alpha == std::pair(fill, stroke))
        return;
    m_state.alpha = {fill, stroke};
    auto [entry, added] = m_alphaNames.try_emplace(m_state.alpha);
    // The size already counts the new entry, so the first name is /A1. Later uses of the same
    // pair, on any page, share its name.
    if (added)
        entry->second = "/A" + std::to_string(m_alphaNames.size());
    m_content += entry->second + " gs\n";
}

void PdfCanvas::setFill(const QColor &color)
{
    // One `gs` sets both alphas, so the stroke's is passed along unchanged. A negative one has not
    // been set in this stream yet and counts as opaque: a first fill of alpha 128 gives the pair
    // (128, 255).
    setAlpha(color.alpha(), m_state.alpha.second < 0 ? 255 : m_state.alpha.second);
    // rgb() leaves the alpha out, so a colour that differs in alpha alone writes no second colour
    // operator.
    if (color.rgb() == m_state.fill)
        return;
    m_state.fill = color.rgb();
    appendColor(m_content, m_state.fill, " rg\n");
}

void PdfCanvas::setStroke(const QColor &color)
{
    setAlpha(m_state.alpha.first < 0 ? 255 : m_state.alpha.first, color.alpha());
    if (color.rgb() == m_state.stroke)
        return;
    m_state.stroke = color.rgb();
    appendColor(m_content, m_state.stroke, " RG\n");
}

void PdfCanvas::point(QPointF at, const char *op)
{
    appendNumber(m_content, at.x());
    m_content += ' ';
    appendNumber(m_content, at.y());
    m_content += op;
}

void PdfCanvas::fillRect(const QRectF &rect, const QColor &color)
{
    setFill(color);
    point(rect.topLeft(), " ");
    // `re` takes a width and a height after the corner; point() just writes two numbers and an
    // operator, so it serves for them too.
    point({rect.width(), rect.height()}, " re f\n");
}

// A row's status pill is one of a few: each drawn once, as a form that
// every row showing it refers to.
void PdfCanvas::drawPill(const QRectF &rect, const QColor &outline, const QColor &fill)
{
    // Sizes are compared in hundredths of a unit, so that tiny rounding differences between rows
    // share one form: heights of 12.339 and 12.341 both become 1234.
    auto [pill, added] = m_pills.try_emplace(
        {qRound(rect.width() * 100), qRound(rect.height() * 100), outline.rgba(), fill.rgba()});
    if (added) {
        const int object = m_file.reserve();
        pill->second = {"/P" + std::to_string(m_pills.size()), object};
        std::string page;
        // The pill is drawn in the middle of a page, so the page's content and state are set aside
        // and put back below. Without the state, later calls would leave out colours the page
        // never set.
        std::swap(page, m_content);
        const State state = m_state;
        beginStream();
        setFill(fill);
        setStroke(outline);
        pillPath(rect.size());
        // The outline is 1 unit wide and half of it falls outside the path, so the box leaves a
        // margin of 1 on each side to keep it from being clipped.
        std::string entries = "/Type /XObject /Subtype /Form /BBox [-1 -1 ";
        appendNumber(entries, rect.width() + 1);
        entries += ' ';
        appendNumber(entries, rect.height() + 1);
        entries += "] /Resources << /ExtGState " + std::to_string(m_states) + " 0 R >> ";
        m_file.writeStream(object, std::move(m_content), std::move(entries));
        std::swap(page, m_content);
        m_state = state;
    }
    // Needed for a pill made earlier too, since this page may not have named it yet.
    useForm(pill->second.first, pill->second.second);
    // The form is drawn at the origin and shifted into place; `q` and `Q` keep the shift from what
    // follows.
    m_content += "q 1 0 0 1 ";
    point(rect.topLeft(), " cm ");
    m_content += pill->second.first + " Do Q\n";
}

// A pill at the origin, filled and outlined.
void PdfCanvas::pillPath(QSizeF size)
{
    // Half the height as radius makes both ends half circles. A pill of 40 by 20 has r = 10,
    // straight edges from x = 10 to x = 30, and ends that reach 0 and 40.
    const qreal r = size.height() / 2;
    // The control points of a quarter circle drawn as one cubic curve.
    const qreal k = r * 0.5523;
    const qreal left = r;
    const qreal right = size.width() - r;
    const qreal bottom = size.height();
    m_content += "1 w\n";
    point({left, 0}, " m\n");
    point({right, 0}, " l\n");
    point({right + k, 0}, " ");
    point({right + r, r - k}, " ");
    point({right + r, r}, " c\n");
    point({right + r, r + k}, " ");
    point({right + k, bottom}, " ");
    point({right, bottom}, " c\n");
    point({left, bottom}, " l\n");
    point({left - k, bottom}, " ");
    point({0, r + k}, " ");
    point({0, r}, " c\n");
    point({0, r - k}, " ");
    point({left - k, 0}, " ");
    point({left, 0}, " c\nB\n");
}

void PdfCanvas::drawText(QPointF baseline, const QString &text, const QFont &font, const QColor &color,
                         Qt::Alignment align)
{
    // The key holds the text, size and weight alone, so the fonts passed here must agree in the
    // rest, such as the family. The lookup itself adds an empty entry for a new word.
    std::shared_ptr<QTextLayout> &layout = m_words[{text, font.pointSizeF(), font.bold()}];
    if (!layout) {
        if (m_words.size() > kWordsKept) {
            // Clearing leaves the `layout` reference dangling, so the call starts over. The second
            // call finds an empty map and cannot come back here.
            m_words.clear();
            return drawText(baseline, text, font, color, align);
        }
        layout = std::make_shared<QTextLayout>(text, font, this);
        layout->setCacheEnabled(true);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout->setTextOption(option);
        layout->beginLayout();
        layout->createLine().setLineWidth(1e9);
        layout->endLayout();
    }
    const QTextLine line = layout->lineAt(0);
    // drawLine() wants the line's top left corner: a baseline at 100 with an ascent of 12 gives a
    // top of 88.
    drawLine(*layout, 0,
             baseline - QPointF(align & Qt::AlignRight ? line.naturalTextWidth() : 0, line.ascent()), color);
}

void PdfCanvas::drawLine(const QTextLayout &layout, int index, QPointF topLeft, const QColor &color)
{
    const QTextLine line = layout.lineAt(index);
    // Glyph positions count from the top of the layout and include the line's y, which is taken
    // off here so that any line can be placed on its own.
    const QPointF origin = topLeft - QPointF(0, line.y());
    const QList<QGlyphRun> runs = line.glyphRuns();
    setFill(color);
    bool fresh = false;
    for (const QGlyphRun &run : runs) {
        const int face = m_fonts.faceOf(run.rawFont());
        if (!m_fonts.embeds(face)) {
            drawOutlines(run, origin);
            continue;
        }
        for (const quint32 glyph : run.glyphIndexes())
            fresh = m_fonts.use(face, glyph) || fresh;
        drawRun(run, origin);
    }
    // Going through the text is slow next to drawing it, so it is done just for lines that bring a
    // glyph not used before.
    if (fresh)
        learnTexts(layout, line);
}

// One text object a run: the glyphs in a TJ array, each where Qt placed it.
// The reader moves on by each glyph's width; where Qt's position differs by
// more than a thousandth of the font size (kerning, marks, rounding adding
// up), a shift puts it there.
void PdfCanvas::drawRun(const QGlyphRun &run, QPointF origin)
{
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    if (glyphs.isEmpty())
        return;
    const int face = m_fonts.faceOf(run.rawFont());
    const double size = run.rawFont().pixelSize();
    m_content += "BT ";
    m_content += m_fonts.name(face);
    m_content += ' ';
    appendNumber(m_content, size);
    m_content += " Tf";
    double pen = 0;
    double baseline = 0;
    bool open = false;
    for (qsizetype index = 0; index < glyphs.size(); ++index) {
        const QPointF at = origin + positions[index];
        // A TJ array moves along the baseline only, so a glyph off it, such as a raised mark, ends
        // the array and sets a new text matrix.
        if (!open || std::abs(at.y() - baseline) > 0.01) {
            if (open)
                m_content += ")] TJ";
            // The -1 undoes the page's flipped y axis, without which the glyphs would stand upside
            // down.
            m_content += "\n1 0 0 -1 ";
            point(at, " Tm [(");
            pen = at.x();
            baseline = at.y();
            open = true;
        } else if (const double shift = (pen - at.x()) * 1000 / size; std::abs(shift) >= 1) {
            m_content += ")";
            // TJ subtracts its numbers, in thousandths of the font size. With size 20, the pen at
            // 100.5 and the glyph due at 100, the shift is 25, which moves the reader back by 0.5.
            appendNumber(m_content, shift);
            m_content += "(";
            pen = at.x();
        }
        appendGlyph(m_content, glyphs[index]);
        // The pen follows the reader's position, not Qt's, so differences too small to correct add
        // up in it until they are worth a shift. A width of 600 at size 20 moves it by 12.
        pen += m_fonts.width(face, glyphs[index]) * size / 1000;
    }
    m_content += ")] TJ ET\n";
}

// Glyphs of a face that is not embedded, as filled shapes.
void PdfCanvas::drawOutlines(const QGlyphRun &run, QPointF origin)
{
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype index = 0; index < glyphs.size(); ++index) {
        const QPainterPath path =
            run.rawFont().pathForGlyph(glyphs[index]).translated(origin + positions[index]);
        // A glyph without a shape, such as a space, writes nothing; an `f` needs a path before it.
        if (path.isEmpty())
            continue;
        for (int at = 0; at < path.elementCount(); ++at) {
            const QPainterPath::Element element = path.elementAt(at);
            if (element.isMoveTo()) {
                point(element, " m\n");
            } else if (element.isLineTo()) {
                point(element, " l\n");
            } else if (element.isCurveTo() && at + 2 < path.elementCount()) {
                point(element, " ");
                point(path.elementAt(at + 1), " ");
                point(path.elementAt(at + 2), " c\n");
                // Qt stores a cubic curve as three elements, the first marked as the curve and the
                // other two holding its remaining points, so those are stepped over.
                at += 2;
            }
        }
        m_content += "f\n";
    }
}

// Each character goes with the first glyph it is drawn with: the characters
// of a ligature all with its one glyph. One that draws none (a joiner, a
// selector) goes with the one before it, so that the whole sequence is kept.
void PdfCanvas::learnTexts(const QTextLayout &layout, const QTextLine &line)
{
    // Each face numbers its glyphs on its own, so an index identifies a glyph only together with
    // its face.
    struct Glyph {
        int face;
        quint32 index;
        bool operator==(const Glyph &) const = default;
    };
    const QString text = layout.text();
    const int from = line.textStart();
    const int end = from + line.textLength();
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    clusters.setPosition(from);
    for (int start = from; start < end;) {
        const qsizetype next = clusters.toNextBoundary();
        // The finder works on the whole text, so a cluster that runs past this line, or a missing
        // next boundary, is cut off at the line's end.
        const int stop = next < 0 || next > end ? end : static_cast<int>(next);
        // Pieces start afresh with each cluster. Otherwise the two equal glyphs of "ll" would
        // merge, and the glyph for "l" would be read as "ll".
        std::vector<std::pair<std::optional<Glyph>, QString>> pieces;
        for (int at = start; at < stop;) {
            // A character beyond the first 65,536 takes two units of the string and has to be
            // looked up as a whole.
            const int size = text.at(at).isHighSurrogate() && at + 1 < stop ? 2 : 1;
            const QString character = text.mid(at, size);
            std::optional<Glyph> glyph;
            for (const QGlyphRun &run : layout.glyphRuns(at, size)) {
                if (!run.glyphIndexes().isEmpty()) {
                    glyph = Glyph{m_fonts.faceOf(run.rawFont()), run.glyphIndexes().first()};
                    break;
                }
            }
            if (!pieces.empty() && (!glyph || glyph == pieces.back().first))
                pieces.back().second += character;
            else
                pieces.emplace_back(glyph, character);
            at += size;
        }
        for (const auto &[glyph, piece] : pieces) {
            // Glyph 0 is the missing glyph, which unrelated characters share, so it gets no text.
            // A face drawn as outlines has no glyph codes in the content to give a text to.
            if (glyph && glyph->index != 0 && m_fonts.embeds(glyph->face))
                m_fonts.setText(glyph->face, glyph->index, piece);
        }
        start = stop;
    }
}

} // namespace moravel
