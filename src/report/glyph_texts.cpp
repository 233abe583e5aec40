#include "glyph_texts.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <optional>
#include <utility>
#include <vector>

namespace moravel {
namespace {

// The text font has every character below U+2000 that the emoji font has
// (digits, '#', '*', '©'): a line of those alone never draws in it.
bool mayNeedEmojiFont(const QString &text, int from, int length)
{
    for (int at = from; at < from + length; ++at) {
        if (text.at(at).unicode() >= 0x2000)
            return true;
    }
    return false;
}

constexpr qint64 kOtherFont = -1;

} // namespace

void GlyphTexts::record(const QTextLayout &layout, int index)
{
    const QTextLine line = layout.lineAt(index);
    if (!mayNeedEmojiFont(layout.text(), line.textStart(), line.textLength()))
        return;
    bool added = false;
    for (const QGlyphRun &run : line.glyphRuns()) {
        if (run.rawFont().familyName() != m_family)
            continue;
        for (const quint32 glyph : run.glyphIndexes()) {
            if (!m_numbers.contains(glyph)) {
                m_numbers.insert(glyph, static_cast<quint32>(m_texts.size()));
                m_texts.emplace_back();
                added = true;
            }
        }
    }
    if (added)
        learnTexts(layout, line.textStart(), line.textLength());
}

// Each character goes with the first glyph it is drawn with: the characters
// of a ligature all with its one glyph. One that draws none (a joiner, a
// selector) goes with the one before it, so that the whole sequence is kept.
void GlyphTexts::learnTexts(const QTextLayout &layout, int from, int length)
{
    const QString text = layout.text();
    const int end = from + length;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    clusters.setPosition(from);
    for (int start = from; start < end;) {
        const qsizetype next = clusters.toNextBoundary();
        const int stop = next < 0 || next > end ? end : static_cast<int>(next);
        std::vector<std::pair<qint64, QString>> pieces; // glyph (or another font's), its text
        for (int at = start; at < stop;) {
            const int size = text.at(at).isHighSurrogate() && at + 1 < stop ? 2 : 1;
            const QString character = text.mid(at, size);
            std::optional<qint64> glyph;
            for (const QGlyphRun &run : layout.glyphRuns(at, size)) {
                if (!run.glyphIndexes().isEmpty()) {
                    glyph = run.rawFont().familyName() == m_family ? run.glyphIndexes().first() : kOtherFont;
                    break;
                }
            }
            if (!pieces.empty() && (!glyph || *glyph == pieces.back().first))
                pieces.back().second += character;
            else
                pieces.emplace_back(glyph.value_or(kOtherFont), character);
            at += size;
        }
        for (const auto &[glyph, piece] : pieces) {
            const auto number = m_numbers.constFind(static_cast<quint32>(glyph));
            if (glyph != kOtherFont && number != m_numbers.cend() && *number != 0 &&
                m_texts[*number].isEmpty())
                m_texts[*number] = piece;
        }
        start = stop;
    }
}

} // namespace moravel
