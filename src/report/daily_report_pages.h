#pragma once

#include "daily_report_content.h"

#include <QFont>
#include <QHash>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPaintDevice;
class QTextLayout;

namespace moravel {

class ReportCanvas;

// The daily report laid out on the pages of one device and drawn on a
// canvas, one page at a time. Nothing is kept from one page to the next, so
// a report of a million takes draws in the memory of a page. Where the
// canvas needs the page count ahead, a pass that only measures gives it.
// Nothing is cut: notes and check lines wrap, and a row taller than what is
// left of a page goes on onto the next, under the scene's table header again.
// A heading never ends a page: a day's, a scene's or the table's comes with
// the first two rows under it.
class DailyReportPages {
public:
    using Progress = std::function<void(double)>;

    // Laid out for `device`, its resolution and the size of its pages'
    // printable area. `fontFamilies` are families the font database holds,
    // the first in regular and bold, the last the emoji font; a character is
    // drawn in the first that has it, or in its emoji form (U+FE0F) in the
    // last first.
    DailyReportPages(const DailyReportContent &content, const QPaintDevice &device,
                     const QStringList &fontFamilies);
    ~DailyReportPages();

    // The page count, from a pass that draws nothing. `progress` is told the
    // share of the pass done.
    int measure(const Progress &progress = {});
    // Draws every page on `canvas`, starting each page after the first on
    // it, and gives the page count.
    int paint(ReportCanvas &canvas, const Progress &progress = {});

private:
    struct Lines;

    QFont font(qreal size, bool bold) const;
    qreal points(qreal value) const { return value * m_pointSize; }
    // Its first `maxLines` lines at least, or all.
    Lines wrap(const QString &text, const QFont &font, qreal width, size_t maxLines = SIZE_MAX) const;

    // One pass over the content: drawing when m_canvas is set.
    int run(const Progress &progress);
    void newPage();
    void endPage();
    // Starts a new page unless `height` fits below the cursor.
    void reserve(qreal height);
    // The part of a block of lines on one page, from top to bottom.
    using Segment = std::function<void(qreal top, qreal bottom)>;
    // Places `lines` at `x`, as many per page as fit (one at least), `gap`
    // below the top of each page they go on to.
    void placeLines(const Lines &lines, qreal x, const QColor &color, qreal gap = 0,
                    const Segment &segment = {});

    void placeTitle();
    void placeHandFilled();
    void placeDay(const DailyReportContent::Day &day);
    void placeScene(const DailyReportContent::Scene &scene);
    void placeSceneHeading(const DailyReportContent::Scene &scene);
    void placeColumnHeader();
    void placeRow(const DailyReportContent::Row &row);
    void placeChecks(const DailyReportContent::Day &day);
    void placeEnd();
    // The height a scene needs to start on a page: its heading, the table
    // header and its first two rows (of a long note, its first lines).
    qreal sceneStart(const DailyReportContent::Scene &scene) const;
    qreal rowStart(const DailyReportContent::Row &row) const;
    // A row's notes, their first `maxLines` lines at least, or all.
    Lines notesOf(const DailyReportContent::Row &row, size_t maxLines) const;

    // What every row draws with, made once: fonts and their metrics are
    // slow to come by, and a report may have a million rows.
    struct RowStyle {
        QFont body;
        QFont take;
        QFont badge;
        QFont time;
        qreal bodyHeight = 0;
        qreal takeAscent = 0;
        qreal takeHeight = 0;
        qreal badgeAscent = 0;
        qreal badgeHeight = 0;
        qreal timeAscent = 0;
        qreal timeHeight = 0;
        qreal sceneStart = 0; // a scene's heading and table header
        QFont heading;        // a scene's
        QFont goodCount;
        QFont header; // the table's
        QFont footer;
        qreal headingHeight = 0;
        qreal headingAscent = 0;
        qreal goodCountAscent = 0;
        qreal goodCountHeight = 0;
        qreal headerHeight = 0;
        qreal headerAscent = 0;
        qreal footerDescent = 0;
        QStringList headerTexts;           // the table header's words, in capitals
        QHash<QString, qreal> badgeWidths; // of each status word
    };

    const DailyReportContent &m_content;
    const QPaintDevice &m_device;
    QStringList m_families;
    const Progress *m_progress = nullptr; // of the pass under way
    qreal m_pointSize = 1;                // device units per point
    qreal m_width = 0;
    qreal m_bottom = 0; // of the body, above the footer
    qreal m_y = 0;
    int m_page = 0; // the page under way, from 1
    size_t m_rows = 0;
    size_t m_rowsDone = 0;
    // Places what heads a page continued from the one before: the table
    // header of the scene under way.
    std::function<void()> m_pageHeader;
    RowStyle m_row;
    ReportCanvas *m_canvas = nullptr; // of the pass that draws
    // The notes of the rows a scene starts with, laid out whole to measure
    // its start and kept for drawing them: shaping text is most of the work.
    mutable std::vector<std::pair<const DailyReportContent::Row *, Lines>> m_laidOut;
};

} // namespace moravel
