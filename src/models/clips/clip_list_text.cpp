/*
 * Checks that a clip list's bytes are text before they are parsed. UTF-16 is recognised by its
 * byte-order mark and converted; anything else is taken as UTF-8 and left in place. Both then pass
 * the same byte check, and a failure there names the line of the first bad byte.
 */
#include "clip_list_text.h"

#include "clip_list_reader.h"

#include <QStringDecoder>

namespace moravel::cliplist {
namespace {

using Kind = ClipListError::Kind;

// The 1-based line of the byte at `offset`.
int lineAt(std::string_view text, size_t offset)
{
    int line = 1;
    for (size_t i = 0; i < offset; ++i) {
        // CR LF counts once, at its LF, while a CR on its own ends a line too.
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++line;
    }
    return line;
}

// The offset of the first byte that is not UTF-8 text (a NUL is none), or npos.
size_t firstNonText(std::string_view text)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    for (size_t i = 0; i < text.size();) {
        const unsigned lead = bytes[i];
        if (lead >= 0x01 && lead < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 could only begin overlong forms, and F5 and above only code points past
        // 10FFFF. They get length 0, as do a NUL and a stray continuation byte.
        const size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                              : lead >= 0xE0 && lead <= 0xEF ? 3
                              : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                             : 0;
        if (length == 0 || i + length > text.size())
            return i;
        // The mask keeps the lead's own bits and each following byte adds six: E2 82 AC gives 2,
        // then 82, then 20AC in hex.
        uint32_t codePoint = lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80)
                return i;
            codePoint = codePoint << 6 | (bytes[i + k] & 0x3F);
        }
        if ((length == 3 && (codePoint < 0x800 || (codePoint >= 0xD800 && codePoint <= 0xDFFF))) ||
            (length == 4 && (codePoint < 0x10000 || codePoint > 0x10FFFF)))
            return i;
        i += length;
    }
    return std::string_view::npos;
}

} // namespace

// The view returned points into `bytes`, or into `decoded` for UTF-16, so the caller has to keep
// both alive while using it.
std::string_view asUtf8(std::string_view bytes, std::string &decoded)
{
    std::string_view text = bytes;
    const bool little = bytes.starts_with("\xFF\xFE");
    if (little || bytes.starts_with("\xFE\xFF")) {
        QStringDecoder decoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        const QString utf16 = decoder(QByteArrayView(bytes.data() + 2, qsizetype(bytes.size() - 2)));
        // The decoder lets a surrogate without its pair through.
        bool paired = !decoder.hasError() && bytes.size() % 2 == 0;
        for (qsizetype i = 0; paired && i < utf16.size(); ++i) {
            if (utf16[i].isHighSurrogate() && i + 1 < utf16.size() && utf16[i + 1].isLowSurrogate())
                ++i;
            else
                paired = !utf16[i].isSurrogate();
        }
        if (!paired)
            throw ClipListError(Kind::NotText, 0, {}, {});
        decoded = utf16.toStdString();
        text = decoded;
    }
    // Converted text is checked as well, since a NUL in UTF-16 survives the conversion.
    const size_t bad = firstNonText(text);
    if (bad != std::string_view::npos)
        throw ClipListError(Kind::NotText, lineAt(text, bad), {}, {});
    return text;
}

} // namespace moravel::cliplist
