#include "pdf_text_layer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

namespace moravel {
namespace {

QByteArray hex(const QString &text)
{
    QByteArray units;
    for (const QChar unit : text)
        units += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0');
    return units.toUpper();
}

// A ToUnicode CMap: each two-byte glyph code to its text in UTF-16BE, at
// most 100 codes a block as PDF readers expect.
std::string toUnicodeCMap(const std::vector<QString> &texts)
{
    std::vector<QByteArray> entries;
    for (size_t code = 0; code < texts.size(); ++code) {
        if (!texts[code].isEmpty())
            entries.push_back(
                '<' + QByteArray::number(static_cast<uint>(code), 16).rightJustified(4, '0').toUpper() +
                "> <" + hex(texts[code]) + ">\n");
    }
    QByteArray cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    for (size_t first = 0; first < entries.size(); first += 100) {
        const size_t count = std::min<size_t>(100, entries.size() - first);
        cmap += QByteArray::number(static_cast<qulonglong>(count)) + " beginbfchar\n";
        for (size_t index = first; index < first + count; ++index)
            cmap += entries[index];
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return cmap.toStdString();
}

// A whole number written at `at` in `text`, or nothing.
std::optional<size_t> numberAt(const std::string &text, size_t at)
{
    size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    if (end == at || end - at > 18)
        return std::nullopt;
    return std::stoull(text.substr(at, end - at));
}

} // namespace

// The new map is added as an update at the end of the file, which PDF
// readers take over the object it replaces: nothing of the file is copied
// or read again, however many pages it has.
void setGlyphTexts(std::string &pdf, const QByteArray &baseFont, const std::vector<QString> &texts)
{
    const auto fail = [&](const std::string &why) {
        throw std::runtime_error("cannot set the text of the PDF's emoji: " + why);
    };
    // The Type0 fonts as the PDF writer writes them, one per family and style.
    const std::string font = "/Subtype /Type0\n/BaseFont /" + baseFont.toStdString() + '\n';
    int found = 0;
    std::optional<size_t> map;
    for (size_t at = pdf.find(font); at != std::string::npos; at = pdf.find(font, at + 1)) {
        static const std::string key = "/ToUnicode ";
        const size_t end = pdf.find("endobj", at);
        const size_t entry = pdf.find(key, at);
        if (entry == std::string::npos || entry > end)
            fail("the PDF font " + baseFont.toStdString() + " has no ToUnicode map");
        map = numberAt(pdf, entry + key.size());
        ++found;
    }
    // One font drawn under that name: its glyph numbers are the ones given.
    if (found != 1 || !map)
        fail("the PDF has " + std::to_string(found) + " fonts " + baseFont.toStdString());

    const size_t trailer = pdf.rfind("trailer");
    const size_t open = trailer == std::string::npos ? trailer : pdf.find("<<", trailer);
    const size_t close = open == std::string::npos ? open : pdf.find(">>", open);
    const size_t startxref = pdf.rfind("startxref");
    if (close == std::string::npos || startxref == std::string::npos || startxref < close)
        fail("its trailer cannot be read");
    size_t previous = startxref + 9;
    while (previous < pdf.size() && std::isspace(static_cast<unsigned char>(pdf[previous])))
        ++previous;
    const std::optional<size_t> xref = numberAt(pdf, previous);
    if (!xref)
        fail("its trailer cannot be read");
    const std::string dictionary = pdf.substr(open + 2, close - open - 2);
    if (dictionary.find("/Prev") != std::string::npos || dictionary.find("/Root") == std::string::npos)
        fail("its trailer is not one the PDF writer writes");

    const std::string cmap = toUnicodeCMap(texts);
    pdf += '\n';
    const size_t object = pdf.size();
    pdf += std::to_string(*map) + " 0 obj\n<< /Length " + std::to_string(cmap.size()) + " >>\nstream\n";
    pdf += cmap;
    pdf += "\nendstream\nendobj\n";
    const size_t table = pdf.size();
    char offset[32];
    std::snprintf(offset, sizeof offset, "%010zu 00000 n \n", object);
    pdf += "xref\n" + std::to_string(*map) + " 1\n" + offset;
    pdf += "trailer\n<<" + dictionary + "/Prev " + std::to_string(*xref) + "\n>>\nstartxref\n";
    pdf += std::to_string(table) + "\n%%EOF\n";
}

} // namespace moravel
