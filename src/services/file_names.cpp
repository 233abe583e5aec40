#include "file_names.h"

#include "take_log_set.h"

#include <algorithm>
#include <cstdint>

namespace moravel {
namespace {

bool isAsciiKept(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == ' ' || (c >= '\t' && c <= '\r');
}

// The white space of a JavaScript "\s" outside ASCII: it survives the
// sanitising like a plain space does.
bool isUnicodeSpace(uint32_t cp)
{
    return cp == 0x00A0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 ||
           cp == 0x202F || cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
}

// Length of the well-formed UTF-8 sequence at the start of text and its code
// point; 0 when the bytes there are not one.
size_t decodeUtf8(std::string_view text, uint32_t &cp)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    size_t length;
    uint32_t min;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1Fu;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0Fu;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07u;
        min = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u)
            return 0;
        cp = cp << 6 | (byte(i) & 0x3Fu);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::string sanitizeProductionName(std::string_view productionName)
{
    std::string out;
    out.reserve(productionName.size());
    while (!productionName.empty()) {
        const auto lead = static_cast<unsigned char>(productionName.front());
        if (lead < 0x80) {
            out.push_back(isAsciiKept(lead) ? static_cast<char>(lead) : '_');
            productionName.remove_prefix(1);
            continue;
        }
        uint32_t cp = 0;
        const size_t length = decodeUtf8(productionName, cp);
        if (length == 0) {
            // A stray byte stands for one replacement character.
            out.push_back('_');
            productionName.remove_prefix(1);
            continue;
        }
        if (isUnicodeSpace(cp))
            out.append(productionName.substr(0, length));
        else
            out.append(cp > 0xFFFF ? "__" : "_"); // one "_" per UTF-16 code unit
        productionName.remove_prefix(length);
    }
    return out;
}

std::string suggestedFileName(std::string_view productionName, std::string_view extension)
{
    // File systems take names of at most 255 bytes: with many titles the
    // production part gives way, cut before a whole character.
    constexpr size_t kMaxBytes = 255;
    constexpr std::string_view kPrefix = "moravel_";
    std::string sanitized = sanitizeProductionName(productionName);
    const size_t room = kMaxBytes - std::min(kMaxBytes, kPrefix.size() + 1 + extension.size());
    if (sanitized.size() > room) {
        size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(sanitized[cut]) & 0xC0u) == 0x80u)
            --cut;
        sanitized.resize(cut);
    }
    std::string name(kPrefix);
    name.append(sanitized).append(".").append(extension);
    return name;
}

namespace {

std::string joinedTitles(const std::vector<std::string_view> &titles)
{
    std::string name;
    for (size_t i = 0; i < titles.size(); ++i)
        name.append(i == 0 ? "" : ", ").append(titles[i]);
    return name;
}

} // namespace

std::string exportProductionName(const TakeLogSet &logs, const std::optional<std::string> &chosenTitle)
{
    return chosenTitle ? *chosenTitle : joinedTitles(logs.titles());
}

} // namespace moravel
