#include "pdf_text_layer.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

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

// The rewritten file straight into one buffer: a report of many pages is
// hundreds of megabytes, of which no more copies are made than needed.
class StringOutput : public Pipeline {
public:
    explicit StringOutput(std::string &out) : Pipeline("report.pdf", nullptr), m_out(out) {}
    void write(unsigned char const *data, size_t length) override
    {
        m_out.append(reinterpret_cast<const char *>(data), length);
    }
    void finish() override {}

private:
    std::string &m_out;
};

} // namespace

void setGlyphTexts(std::string &pdf, const QByteArray &baseFont, const std::vector<QString> &texts)
{
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("report.pdf", pdf.data(), pdf.size());
        const std::string name = '/' + baseFont.toStdString();
        int found = 0;
        for (QPDFObjectHandle &font : document.getAllObjects()) {
            if (!font.isDictionary() || !font.getKey("/Subtype").isNameAndEquals("/Type0") ||
                !font.getKey("/BaseFont").isNameAndEquals(name))
                continue;
            QPDFObjectHandle map = font.getKey("/ToUnicode");
            if (!map.isStream())
                throw std::runtime_error("the PDF font " + baseFont.toStdString() + " has no ToUnicode map");
            map.replaceStreamData(toUnicodeCMap(texts), QPDFObjectHandle::newNull(),
                                  QPDFObjectHandle::newNull());
            ++found;
        }
        // One font drawn under that name: its glyph numbers are the ones given.
        if (found != 1)
            throw std::runtime_error("the PDF has " + std::to_string(found) + " fonts " +
                                     baseFont.toStdString());
        std::string rewritten;
        rewritten.reserve(pdf.size() + 4096);
        StringOutput output(rewritten);
        QPDFWriter writer(document);
        writer.setOutputPipeline(&output);
        // Its identifier from its content, not the clock; the page streams as they are.
        writer.setDeterministicID(true);
        writer.setDecodeLevel(qpdf_dl_none);
        writer.write();
        if (document.anyWarnings())
            throw std::runtime_error("the PDF could not be read back whole");
        pdf = std::move(rewritten);
    } catch (const std::exception &error) {
        throw std::runtime_error(std::string("cannot set the text of the PDF's emoji: ") + error.what());
    }
}

} // namespace moravel
