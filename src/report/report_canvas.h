#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>

class QFont;
class QTextLayout;

namespace moravel {

// What the daily report's pages are drawn on: a printer through QPainter, or
// the report's own PDF file. Coordinates are the device's units from the top
// left of the page's printable area.
class ReportCanvas {
public:
    // Draws what depends on the page count, given it.
    using Counted = std::function<void(ReportCanvas &canvas, int pageCount)>;

    virtual ~ReportCanvas() = default;

    // Line `index` of `layout`, laid out on the device, its top left at `topLeft`.
    virtual void drawLine(const QTextLayout &layout, int index, QPointF topLeft, const QColor &color) = 0;
    // `text` on one line in `font`, its baseline starting at `baseline`, or
    // ending there when aligned right.
    virtual void drawText(QPointF baseline, const QString &text, const QFont &font, const QColor &color,
                          Qt::Alignment align = Qt::AlignLeft) = 0;
    virtual void fillRect(const QRectF &rect, const QColor &color) = 0;
    // A rectangle with round ends, filled and outlined.
    virtual void drawPill(const QRectF &rect, const QColor &outline, const QColor &fill) = 0;
    // Draws on the page under way what `draw` draws once the page count is
    // known: at once where it is known ahead, else when the last page is done.
    virtual void drawCounted(Counted draw) = 0;
    // Ends the page under way and starts the next.
    virtual void newPage() = 0;
};

} // namespace moravel
