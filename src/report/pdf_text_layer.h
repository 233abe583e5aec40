#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace moravel {

// Gives the font `baseFont` of a PDF file `texts` as the text of its glyphs:
// glyph n (its code in the page content) reads as `texts[n]`, any sequence of
// characters; a glyph with an empty text reads as nothing. The map is added
// as an update at the end of the file, the same bytes for the same input.
void setGlyphTexts(std::string &pdf, const QByteArray &baseFont, const std::vector<QString> &texts);

} // namespace moravel
