/*
 * Each call is turned at once into painter calls on a paged device. Nothing is buffered, so the
 * page count has to be known at construction, and drawCounted() can run its callback on the spot.
 */
#include "painter_canvas.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <stdexcept>

namespace moravel {

PainterCanvas::PainterCanvas(QPainter &painter, QPagedPaintDevice &device, int pageCount)
    : m_painter(painter), m_device(device), m_pageCount(pageCount)
{
}

void PainterCanvas::drawLine(const QTextLayout &layout, int index, QPointF topLeft, const QColor &color)
{
    const QTextLine line = layout.lineAt(index);
    m_painter.setPen(color);
    // QTextLine::draw() adds the line's own y within its layout; taking it off first puts the
    // line's top at `topLeft`, whichever line it is.
    line.draw(&m_painter, topLeft - QPointF(0, line.y()));
}

void PainterCanvas::drawText(QPointF baseline, const QString &text, const QFont &font, const QColor &color,
                             Qt::Alignment align)
{
    m_painter.setFont(font);
    m_painter.setPen(color);
    // The painter starts text at its left end, so right-aligned text moves back by its width,
    // measured at the device's resolution.
    if (align & Qt::AlignRight)
        baseline.rx() -= QFontMetricsF(font, &m_device).horizontalAdvance(text);
    m_painter.drawText(baseline, text);
}

void PainterCanvas::fillRect(const QRectF &rect, const QColor &color)
{
    m_painter.fillRect(rect, color);
}

void PainterCanvas::drawPill(const QRectF &rect, const QColor &outline, const QColor &fill)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setPen(QPen(outline, 1));
    m_painter.setBrush(fill);
    m_painter.drawRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    m_painter.restore();
}

void PainterCanvas::drawCounted(Counted draw)
{
    draw(*this, m_pageCount);
}

void PainterCanvas::newPage()
{
    if (!m_device.newPage())
        throw std::runtime_error("cannot start a new page of the report");
}

} // namespace moravel
