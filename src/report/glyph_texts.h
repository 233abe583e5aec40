#pragma once

#include <QHash>
#include <QString>

#include <vector>

class QTextLayout;

namespace moravel {

// The text each glyph of one font stands for, for the PDF's text layer. The
// PDF writer numbers a font's glyphs in the order it first draws them (0 is
// the missing glyph), and its own table of their text knows single
// characters of the first 65,536 only: an emoji beyond them, or one glyph
// for a sequence (a flag, a skin tone, a joined family), reads as nothing.
// Told of every line as it is drawn, this numbers the glyphs of its font the
// same way and keeps, for each, the characters it was drawn for.
class GlyphTexts {
public:
    explicit GlyphTexts(QString family) : m_family(std::move(family)) {}

    // Line `index` of `layout`, as it is drawn.
    void record(const QTextLayout &layout, int index);

    // The text of each glyph by its number in the PDF; empty where none.
    const std::vector<QString> &texts() const { return m_texts; }
    bool empty() const { return m_texts.size() <= 1; }

private:
    void learnTexts(const QTextLayout &layout, int from, int length);

    QString m_family;
    QHash<quint32, quint32> m_numbers{{0, 0}}; // the font's glyph index -> its number in the PDF
    std::vector<QString> m_texts{QString()};
};

} // namespace moravel
