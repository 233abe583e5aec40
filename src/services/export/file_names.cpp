#include "file_names.h"

#include "take_log_set.h"

#include <algorithm>
#include <cstdint>

namespace moravel {
namespace {

// The plain space is the only white space kept: a tab, a line break or a
// Unicode space in a file name splits the path a script reads line by line,
// or hides in a listing.
bool isAsciiKept(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == ' ';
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
        out.append(cp > 0xFFFF ? "__" : "_"); // one "_" per UTF-16 code unit
        productionName.remove_prefix(length);
    }
    return out;
}

std::string suggestedFileName(std::string_view productionName, std::string_view extension)
{
    // File systems take names of at most 255 bytes: with many titles the
    // production part gives way. The sanitised name is ASCII, so any cut
    // falls between whole characters.
    constexpr size_t kMaxBytes = 255;
    constexpr std::string_view kPrefix = "moravel_";
    std::string sanitized = sanitizeProductionName(productionName);
    const size_t room = kMaxBytes - std::min(kMaxBytes, kPrefix.size() + 1 + extension.size());
    if (sanitized.size() > room)
        sanitized.resize(room);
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
