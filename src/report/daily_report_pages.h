#pragma once

#include "daily_report_content.h"

#include <QFont>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPagedPaintDevice;
class QTextLayout;

namespace moravel {

class GlyphTexts;

// The daily report laid out on the pages of one device: laid out whole first,
// so that every page knows the page count, then painted a page at a time.
// Nothing is cut: notes and check lines wrap, and a row taller than what is
// left of a page goes on onto the next, under the scene's table header again.
class DailyReportPages {
public:
    // `fontFamilies` are families the font database holds, the first in
    // regular and bold, the last the emoji font; a character is drawn in the
    // first that has it, or in its emoji form (U+FE0F) in the last first.
    DailyReportPages(const DailyReportContent &content, QPagedPaintDevice &device,
                     const QStringList &fontFamilies);
    ~DailyReportPages();

    int count() const { return static_cast<int>(m_pages.size()); }
    // Page `index` (from 0), its number in the footer included; each line
    // of text told to `glyphTexts`, if given, as it is drawn.
    void paint(QPainter &painter, int index, GlyphTexts *glyphTexts = nullptr) const;

private:
    using Draw = std::function<void(QPainter &)>;
    struct Scene;

    QFont font(qreal points, bool bold) const;
    qreal points(qreal value) const { return value * m_pointSize; }
    std::shared_ptr<QTextLayout> wrap(const QString &text, const QFont &font, qreal width) const;

    void newPage();
    // Starts a new page unless `height` fits below the cursor.
    void reserve(qreal height);
    // The part of a block of lines on one page, from top to bottom.
    using Segment = std::function<void(qreal top, qreal bottom)>;
    // Places the lines of `layout` at `x`, as many per page as fit (one at
    // least), `gap` below the top of each page they go on to.
    void placeLines(const std::shared_ptr<QTextLayout> &layout, qreal x, const QColor &color, qreal gap = 0,
                    const Segment &segment = {});

    void placeTitle(const DailyReportContent &content);
    void placeScene(const DailyReportContent &content, const DailyReportContent::Scene &scene);
    void placeSceneHeading(const DailyReportContent::Scene &scene);
    void placeColumnHeader(const DailyReportContent &content);
    void placeRow(const DailyReportContent::Row &row);
    void placeEnd(const DailyReportContent &content);

    QPagedPaintDevice &m_device;
    QStringList m_families;
    qreal m_pointSize = 1; // device units per point
    qreal m_width = 0;
    qreal m_bottom = 0; // of the body, above the footer
    qreal m_y = 0;
    QString m_pageOf;
    // Places what heads a page continued from the one before: the table
    // header of the scene under way.
    std::function<void()> m_pageHeader;
    std::vector<std::vector<Draw>> m_pages;
    mutable GlyphTexts *m_glyphTexts = nullptr; // of the page being drawn
};

} // namespace moravel
