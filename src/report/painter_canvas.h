#pragma once

#include "report_canvas.h"

class QPagedPaintDevice;
class QPainter;

namespace moravel {

// The report drawn through a painter begun on a paged device (a printer),
// whose page count was measured before.
class PainterCanvas : public ReportCanvas {
public:
    PainterCanvas(QPainter &painter, QPagedPaintDevice &device, int pageCount);

    void drawLine(const QTextLayout &layout, int index, QPointF topLeft, const QColor &color) override;
    void drawText(QPointF baseline, const QString &text, const QFont &font, const QColor &color,
                  Qt::Alignment align) override;
    void fillRect(const QRectF &rect, const QColor &color) override;
    void drawPill(const QRectF &rect, const QColor &outline, const QColor &fill) override;
    void drawCounted(Counted draw) override;
    void newPage() override;

private:
    QPainter &m_painter;
    QPagedPaintDevice &m_device;
    int m_pageCount;
};

} // namespace moravel
