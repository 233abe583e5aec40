/*
 * Collects which glyphs of which fonts the pages draw, then embeds each TrueType face cut down to
 * those glyphs. Fonts are mapped to faces, so that sizes of one face share one PDF font, and each
 * face gathers widths and texts by glyph number while pages are drawn. Object numbers are reserved
 * up front, so pages can refer to fonts not yet written. Writing comes after the last glyph is
 * recorded and before the file is finished: it rebuilds the font file from its tables, subsets it
 * with HarfBuzz and emits the font's dictionaries, widths and text map.
 */
#include "pdf_fonts.h"

#include "pdf_file.h"

#include <hb-subset.h>
#include <hb.h>

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace moravel {
namespace {

// The tables a PDF reader draws an embedded TrueType font from.
constexpr std::array<const char *, 12> kTables = {"OS/2", "cmap", "cvt ", "fpgm", "glyf", "head",
                                                  "hhea", "hmtx", "loca", "maxp", "name", "prep"};

// Stops at the end of the data, so a short or missing table yields the bytes there are, or 0,
// rather than reading beyond it. The bytes found are not shifted up to the full width; the
// checksum in fontFile() does that itself.
quint32 bigEndian(const QByteArray &data, qsizetype at, int bytes)
{
    quint32 value = 0;
    for (int index = 0; index < bytes && at + index < data.size(); ++index)
        value = value << 8 | static_cast<quint8>(data[at + index]);
    return value;
}

// The cast turns the upper half of the range negative: 0xFF38 reads as -200, as the lower edges of
// a font's box often need.
qint16 signed16(const QByteArray &data, qsizetype at)
{
    return static_cast<qint16>(bigEndian(data, at, 2));
}

void putBigEndian(QByteArray &data, quint32 value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        data += static_cast<char>((value >> shift) & 0xFF);
}

// The font file of `font` put together from its tables, which is all Qt
// gives of a font it may have found anywhere.
QByteArray fontFile(const QRawFont &font)
{
    std::vector<std::pair<QByteArray, QByteArray>> tables;
    // The tags are listed in ascending order, which the table directory must keep. Tables the font
    // lacks are left out, so the count is taken afterwards.
    for (const char *tag : kTables) {
        QByteArray table = font.fontTable(tag);
        if (!table.isEmpty())
            tables.emplace_back(tag, std::move(table));
    }
    const auto count = static_cast<quint32>(tables.size());
    quint32 power = 1;
    int log = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    QByteArray file;
    putBigEndian(file, 0x00010000, 4);
    putBigEndian(file, count, 2);
    // The directory's search fields come from the largest power of two not above the count. With
    // 10 tables, power is 8 and log 3, so the fields are 128, 3 and 160 - 128 = 32, and the first
    // table starts at 12 + 160 = 172.
    putBigEndian(file, power * 16, 2);
    putBigEndian(file, static_cast<quint32>(log), 2);
    putBigEndian(file, count * 16 - power * 16, 2);
    quint32 offset = 12 + count * 16;
    for (const auto &[tag, table] : tables) {
        quint32 sum = 0;
        // The checksum adds up 32-bit words, the last one as if padded with zeros. In a table of 6
        // bytes the second word has only 2, so it is shifted left by 8 * (4 + 4 - 6) = 16 bits.
        for (qsizetype at = 0; at < table.size(); at += 4)
            sum += bigEndian(table, at, 4) << (8 * std::max<qsizetype>(0, at + 4 - table.size()));
        file += tag;
        putBigEndian(file, sum, 4);
        putBigEndian(file, offset, 4);
        putBigEndian(file, static_cast<quint32>(table.size()), 4);
        // Rounded up to a multiple of four, in step with the padding appended below: a table of 6
        // bytes takes 8. The directory still records the true length, 6.
        offset += (static_cast<quint32>(table.size()) + 3) & ~3U;
    }
    for (const auto &[tag, table] : tables) {
        file += table;
        file.append((4 - table.size() % 4) % 4, '\0');
    }
    return file;
}

// A PDF name of letters, digits and dashes only.
std::string pdfName(const std::string &name)
{
    std::string kept;
    // Other characters are dropped rather than escaped, so "Foo Bar_1" becomes "FooBar1". A name
    // with nothing left falls back to a fixed one, as an empty name would not do for a font.
    for (const char c : name) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')
            kept += c;
    }
    return kept.empty() ? std::string("Font") : kept;
}

std::string postScriptName(hb_face_t *face)
{
    char name[128];
    // Goes in as the buffer's size and comes back as the length stored; a longer name is cut to
    // fit and still terminated.
    unsigned size = sizeof name;
    if (hb_ot_name_get_utf8(face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, name) > 0)
        return pdfName(name);
    return "Font";
}

// The ToUnicode map: each glyph number to its text in UTF-16BE, at most
// 100 a block as PDF readers expect.
std::string toUnicode(const std::vector<QString> &texts)
{
    std::vector<std::string> entries;
    for (size_t glyph = 0; glyph < texts.size(); ++glyph) {
        if (texts[glyph].isEmpty())
            continue;
        std::string entry = "<";
        appendHex4(entry, static_cast<unsigned>(glyph));
        entry += "> <";
        // One glyph may stand for several UTF-16 units: a ligature of "fi" maps to <00660069>, and
        // a character beyond 16 bits to its surrogate pair.
        for (const QChar unit : texts[glyph])
            appendHex4(entry, unit.unicode());
        entries.push_back(entry + ">\n");
    }
    std::string map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // 250 entries make blocks of 100, 100 and 50; each block has to announce its own count.
    for (size_t first = 0; first < entries.size(); first += 100) {
        const size_t count = std::min<size_t>(100, entries.size() - first);
        map += std::to_string(count) + " beginbfchar\n";
        for (size_t index = first; index < first + count; ++index)
            map += entries[index];
        map += "endbfchar\n";
    }
    return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// The destroy function is part of the type, so each handle below releases its HarfBuzz reference
// on every way out, exceptions included, without storing a function pointer.
template <typename T, void (*Destroy)(T *)> struct HbDeleter {
    void operator()(T *object) const { Destroy(object); }
};
using Blob = std::unique_ptr<hb_blob_t, HbDeleter<hb_blob_t, hb_blob_destroy>>;
using HbFace = std::unique_ptr<hb_face_t, HbDeleter<hb_face_t, hb_face_destroy>>;
using SubsetInput = std::unique_ptr<hb_subset_input_t, HbDeleter<hb_subset_input_t, hb_subset_input_destroy>>;

} // namespace

// What is known of one face, whatever sizes it is drawn in. `font` is the first size met; the
// metrics taken from it are divided by its pixel size, so they hold for the others. `name`
// includes the leading slash, ready for page content and resources. `widths` doubles as the record
// of used glyphs, and both vectors grow on demand, so an index must be checked against their size.
struct PdfFonts::Face {
    QRawFont font;
    QByteArray head; // its header table
    std::string name;
    int object = 0;            // the Type0 font; 0 for a face drawn as shapes
    std::vector<float> widths; // by glyph; negative while unused
    std::vector<QString> texts;
};

// The resources dictionary gets its number at once, so that pages can name it long before write()
// fills it in.
PdfFonts::PdfFonts(PdfFile &file) : m_file(file), m_resources(file.reserve()) {}

PdfFonts::~PdfFonts() = default;

int PdfFonts::faceOf(const QRawFont &font)
{
    // Matches the exact font, size included, to spare fetching the header table for each run of
    // text.
    for (const auto &[size, face] : m_sizes) {
        if (size == font)
            return face;
    }
    // A face is known by its header table, which holds its file's checksum.
    // Without one (the boxes Qt draws where no font has a character) the
    // glyphs are drawn as the shapes Qt gives.
    const QByteArray head = font.fontTable("head");
    const auto known = std::ranges::find_if(m_faces, [&](const auto &face) { return face->head == head; });
    // If nothing matched, this is the current count, which is the index the new face gets below.
    int found = static_cast<int>(known - m_faces.begin());
    if (known == m_faces.end()) {
        auto face = std::make_unique<Face>();
        face->font = font;
        face->head = head;
        face->name = "/F" + std::to_string(m_faces.size());
        // Only faces with TrueType outlines get an object. One with a header but no "glyf" table
        // keeps 0, so embeds() says no and write() passes over it.
        if (!head.isEmpty() && !font.fontTable("glyf").isEmpty())
            face->object = m_file.reserve();
        m_faces.push_back(std::move(face));
    }
    m_sizes.emplace_back(font, found);
    return found;
}

bool PdfFonts::embeds(int face) const
{
    return m_faces[face]->object != 0;
}

const std::string &PdfFonts::name(int face) const
{
    return m_faces[face]->name;
}

bool PdfFonts::use(int face, quint32 glyph)
{
    Face &entry = *m_faces[face];
    // Only the first use of a glyph measures it and returns true; later ones change nothing.
    if (glyph < entry.widths.size() && entry.widths[glyph] >= 0)
        return false;
    if (glyph >= entry.widths.size())
        entry.widths.resize(glyph + 1, -1);
    // Design metrics leave out the rounding to pixels at this size, so the width is right for
    // every size of the face.
    const QList<QPointF> advances =
        entry.font.advancesForGlyphIndexes({glyph}, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics);
    const qreal size = entry.font.pixelSize();
    // In thousandths of the font size, to one decimal: an advance of 5.567 at 10 pixels gives 5567
    // / 10 = 556.7. A glyph without an advance gets 0, not a negative value, and so still counts
    // as used.
    entry.widths[glyph] = advances.isEmpty() || size <= 0
                              ? 0.0F
                              : static_cast<float>(std::round(advances.first().x() / size * 10000) / 10);
    return true;
}

double PdfFonts::width(int face, quint32 glyph) const
{
    const Face &entry = *m_faces[face];
    // Clamped so that the marker of an unused glyph is not taken for a width.
    return glyph < entry.widths.size() ? std::max(0.0F, entry.widths[glyph]) : 0.0;
}

void PdfFonts::setText(int face, quint32 glyph, const QString &text)
{
    Face &entry = *m_faces[face];
    if (glyph >= entry.texts.size())
        entry.texts.resize(glyph + 1);
    // The first text that isn't empty stays; a later one for the same glyph is ignored.
    if (entry.texts[glyph].isEmpty())
        entry.texts[glyph] = text;
}

// To be called once, after the last use() and setText(): glyphs recorded later would be missing
// from the embedded font, and PdfFile refuses to write an object twice. Without this call the
// numbers reserved for the resources and faces would stay unwritten, and PdfFile::finish() would
// throw.
void PdfFonts::write()
{
    std::string resources = "<<";
    for (const auto &face : m_faces) {
        if (face->object == 0)
            continue;
        writeFace(*face);
        resources += ' ' + face->name + ' ' + std::to_string(face->object) + " 0 R";
    }
    m_file.write(m_resources, resources + " >>");
}

void PdfFonts::writeFace(const Face &face)
{
    // The blob only points into these bytes. Declared first, they are destroyed last and outlive
    // the blob and the source face.
    const QByteArray file = fontFile(face.font);
    const Blob blob(hb_blob_create(file.constData(), static_cast<unsigned>(file.size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const HbFace source(hb_face_create(blob.get(), 0));
    const SubsetInput input(hb_subset_input_create_or_fail());
    if (!input)
        throw std::bad_alloc();
    // Glyph numbers kept as they are: they are the codes of the page content.
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_RETAIN_GIDS);
    hb_set_t *glyphs = hb_subset_input_glyph_set(input.get());
    // Glyph 0, the one shown for missing characters, is kept even if no page draws it, as a
    // TrueType font has to have it. The set belongs to `input` and is not freed here.
    hb_set_add(glyphs, 0);
    uint64_t hash = 14695981039346656037ULL;
    for (size_t glyph = 0; glyph < face.widths.size(); ++glyph) {
        if (face.widths[glyph] >= 0) {
            hb_set_add(glyphs, static_cast<hb_codepoint_t>(glyph));
            // Mixed in ascending glyph order, so the same set of glyphs gives the same tag,
            // however the pages came to use them.
            hash = (hash ^ glyph) * 1099511628211ULL;
        }
    }
    const HbFace subset(hb_subset_or_fail(source.get(), input.get()));
    if (!subset)
        throw std::runtime_error("cannot embed the font " + postScriptName(source.get()));
    const Blob subsetBlob(hb_face_reference_blob(subset.get()));
    unsigned length = 0;
    const char *data = hb_blob_get_data(subsetBlob.get(), &length);

    // A font cut down to some glyphs is named with a tag of its own.
    std::string name;
    // Takes the hash as digits in base 26, lowest first: 27 would give "BBAAAA".
    for (int letter = 0; letter < 6; ++letter, hash /= 26)
        name += static_cast<char>('A' + hash % 26);
    name += '+' + postScriptName(source.get());

    const QByteArray &head = face.head;
    // The header table holds the units per em at byte 18 and the font's box in four signed values
    // from byte 36. The lower bound of 16 keeps the division below from dividing by 0 if the table
    // is too short.
    const double unitsPerEm = std::max<quint32>(16, bigEndian(head, 18, 2));
    // Font units to thousandths of an em: with 2048 units per em, 1434 becomes 700.2.
    const auto units = [&](double value) {
        std::string out;
        appendNumber(out, value * 1000 / unitsPerEm);
        return out;
    };
    const auto perEm = [&](qreal pixels) {
        std::string out;
        appendNumber(out, face.font.pixelSize() > 0 ? pixels / face.font.pixelSize() * 1000 : 0);
        return out;
    };

    // Reserved together, because the dictionaries name one another before the objects they refer
    // to are written.
    const int descendant = m_file.reserve();
    const int descriptor = m_file.reserve();
    const int fontFile2 = m_file.reserve();
    const int map = m_file.reserve();
    m_file.write(face.object, "<< /Type /Font /Subtype /Type0 /BaseFont /" + name +
                                  " /Encoding /Identity-H /DescendantFonts [" + std::to_string(descendant) +
                                  " 0 R] /ToUnicode " + std::to_string(map) + " 0 R >>");
    // Runs of glyphs that follow one another: "3 [500 620] 17 [410]".
    std::string widths;
    for (size_t glyph = 0; glyph < face.widths.size(); ++glyph) {
        if (face.widths[glyph] < 0)
            continue;
        // An unused glyph ends the run, so the next used one closes the bracket and starts again
        // with its own number. Gaps can be left out because page content only uses recorded
        // glyphs.
        if (glyph > 0 && face.widths[glyph - 1] >= 0) {
            widths += ' ';
        } else {
            if (!widths.empty())
                widths += "] ";
            widths += std::to_string(glyph) + " [";
        }
        appendNumber(widths, face.widths[glyph]);
    }
    if (!widths.empty())
        widths += ']';
    m_file.write(descendant, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
                                 " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                                 " /FontDescriptor " +
                                 std::to_string(descriptor) + " 0 R /DW 0 /W [" + widths +
                                 "] /CIDToGIDMap /Identity >>");
    // Qt reports the descent as a positive distance below the baseline, while PDF wants it
    // negative, hence the minus sign written before it.
    m_file.write(descriptor, "<< /Type /FontDescriptor /FontName /" + name + " /Flags 4 /FontBBox [" +
                                 units(signed16(head, 36)) + ' ' + units(signed16(head, 38)) + ' ' +
                                 units(signed16(head, 40)) + ' ' + units(signed16(head, 42)) +
                                 "] /ItalicAngle 0 /Ascent " + perEm(face.font.ascent()) + " /Descent -" +
                                 perEm(face.font.descent()) + " /CapHeight " + perEm(face.font.capHeight()) +
                                 " /StemV 80 /FontFile2 " + std::to_string(fontFile2) + " 0 R >>");
    // Length1 is the font's size before compression; PdfFile adds the compressed length itself.
    // The copy is needed because `data` belongs to subsetBlob, which ends with this method, while
    // the job may still be queued.
    m_file.writeStream(fontFile2, std::string(data, length), "/Length1 " + std::to_string(length) + ' ');
    m_file.writeStream(map, toUnicode(face.texts));
}

} // namespace moravel
