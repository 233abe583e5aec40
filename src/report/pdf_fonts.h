#pragma once

#include <QRawFont>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace moravel {

class PdfFile;

// The fonts of a PDF file, one per font face the text is drawn in, at any
// size. A face with TrueType outlines is embedded, cut down to the glyphs
// drawn, and named by glyph: its glyph numbers are the codes of the page
// content. Each glyph is given the text it was drawn for, for search and
// copy. Faces of other outlines (CFF), or of none (the boxes Qt draws where
// no font has a character), are not embedded: their glyphs are drawn as
// shapes.
class PdfFonts {
public:
    explicit PdfFonts(PdfFile &file);
    ~PdfFonts();

    // The face `font` is a size of.
    int faceOf(const QRawFont &font);
    bool embeds(int face) const;
    // The face's name in the page resources: "/F2".
    const std::string &name(int face) const;

    // Notes `glyph` of `face` as drawn: true the first time.
    bool use(int face, quint32 glyph);
    // Its advance in thousandths of an em, as the embedded font gives it.
    double width(int face, quint32 glyph) const;
    // Gives `glyph` the text it stands for, unless it has one already.
    void setText(int face, quint32 glyph, const QString &text);

    // The font resources of every page: a dictionary object.
    int resources() const { return m_resources; }
    // Writes every face and the resources.
    void write();

private:
    struct Face;

    void writeFace(const Face &face);

    PdfFile &m_file;
    int m_resources;
    std::vector<std::unique_ptr<Face>> m_faces;
    std::vector<std::pair<QRawFont, int>> m_sizes; // each size seen, and its face
};

} // namespace moravel
