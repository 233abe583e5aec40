#pragma once

#include "pdf_file.h"
#include "pdf_fonts.h"
#include "report_canvas.h"

#include <QHash>
#include <QPageLayout>
#include <QPaintDevice>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class QDateTime;
class QGlyphRun;
class QTextLine;

namespace moravel {

// The report's pages written as a PDF file of their own: text as the glyphs
// Qt lays out, in embedded fonts, and shapes as PDF paths. The page content
// is compressed page by page, and what depends on the page count (the
// footer's "of N") is drawn into a form each page refers to, written once
// the count is known: the pages are drawn in one pass.
// It is also the device the text is laid out for: its resolution and size.
class PdfCanvas : public ReportCanvas, public QPaintDevice {
public:
    PdfCanvas(const QPageLayout &layout, int resolution);
    ~PdfCanvas() override;

    void drawLine(const QTextLayout &layout, int index, QPointF topLeft, const QColor &color) override;
    void drawText(QPointF baseline, const QString &text, const QFont &font, const QColor &color,
                  Qt::Alignment align) override;
    void fillRect(const QRectF &rect, const QColor &color) override;
    void drawPill(const QRectF &rect, const QColor &outline, const QColor &fill) override;
    void drawCounted(Counted draw) override;
    void newPage() override;

    // The whole file, once the last page is drawn, with its title, the
    // program that made it and when (UTC).
    std::string finish(const QString &title, const QString &creator, const QDateTime &created);

    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    struct WordKey {
        QString text;
        qreal size;
        bool bold;
        bool operator==(const WordKey &) const = default;
        friend size_t qHash(const WordKey &key, size_t seed)
        {
            return qHashMulti(seed, key.text, key.size, key.bold);
        }
    };

    void beginPage();
    void endPage();
    void beginStream();
    void drawRun(const QGlyphRun &run, QPointF origin);
    void drawOutlines(const QGlyphRun &run, QPointF origin);
    void learnTexts(const QTextLayout &layout, const QTextLine &line);
    void setFill(const QColor &color);
    void setStroke(const QColor &color);
    void setAlpha(int fill, int stroke);
    void point(QPointF at, const char *op);
    void pillPath(QSizeF size);
    // Refers to form `object` as `name` in the page's resources.
    void useForm(const std::string &name, int object);

    QPageLayout m_layout;
    int m_resolution;
    QRect m_paintRect; // in device units
    PdfFile m_file;
    PdfFonts m_fonts;
    int m_pagesObject;
    int m_states; // the alpha states' dictionary
    std::vector<int> m_pages;
    std::string m_content; // of the page or form under way
    std::string m_forms;   // the page's forms, for its resources
    std::vector<std::pair<int, Counted>> m_counted;
    QHash<WordKey, std::shared_ptr<QTextLayout>> m_words;
    std::map<std::pair<int, int>, std::string> m_alphaNames; // by fill and stroke alpha
    // The state set in the stream under way. A form starts from the state
    // of the page that draws it, so at first nothing is known.
    struct State {
        QRgb fill = 0; // never an opaque colour's
        QRgb stroke = 0;
        std::pair<int, int> alpha{-1, -1}; // of fill and stroke, 0-255
    };
    State m_state;
    // Each pill drawn, by size and colours: a form, its name and object.
    std::map<std::tuple<int, int, QRgb, QRgb>, std::pair<std::string, int>> m_pills;
    std::vector<int> m_pageForms; // the forms the page refers to
};

} // namespace moravel
