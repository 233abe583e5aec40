/*
 * Lower-cases text and compares UTF-8 strings in the order of their UTF-16 forms, without
 * converting them. Plain byte order of UTF-8 is code-point order, which differs from UTF-16 only
 * where surrogate pairs meet U+E000 to U+FFFF. A table of byte ranks swaps those two groups, and
 * compareUtf16Order() needs it just for the first byte that differs.
 */
#include "text_case.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace moravel {
namespace {

bool isAscii(std::string_view text)
{
    unsigned char any = 0;
    for (unsigned char c : text)
        any |= c;
    return any < 0x80;
}

// Lead bytes 0xEE/0xEF start U+E000..U+FFFF and 0xF0..0xF4 start the
// supplementary planes; no other byte value can be at stake, since these
// values never occur as continuation bytes.
constexpr std::array<unsigned char, 256> kUtf16Rank = [] {
    std::array<unsigned char, 256> rank{};
    for (int i = 0; i < 256; ++i)
        rank[i] = static_cast<unsigned char>(i);
    // U+FF5E starts with 0xEF, rank 0xF4; U+1F600 starts with 0xF0, rank 0xEE. The second sorts
    // first, as its surrogate 0xD83D is below 0xFF5E. No two bytes share a rank.
    rank[0xEE] = 0xF3;
    rank[0xEF] = 0xF4;
    for (int i = 0xF0; i <= 0xF4; ++i)
        rank[i] = static_cast<unsigned char>(i - 2);
    return rank;
}();

} // namespace

void appendLowerUtf8(std::string_view utf8, std::string &out)
{
    if (isAscii(utf8)) {
        // out may already hold earlier text, which must stay unchanged.
        const size_t start = out.size();
        out.append(utf8);
        for (size_t i = start; i < out.size(); ++i) {
            const char c = out[i];
            if (c >= 'A' && c <= 'Z')
                out[i] = static_cast<char>(c + ('a' - 'A'));
        }
        return;
    }
    // The byte length can change: the three-byte Kelvin sign U+212A becomes a one-byte "k".
    out.append(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toLower().toStdString());
}

std::string lowerUtf8(const QString &text)
{
    return text.toLower().toStdString();
}

unsigned char utf16OrderRank(unsigned char byte)
{
    return kUtf16Rank[byte];
}

int compareUtf16Order(std::string_view a, std::string_view b)
{
    const size_t common = std::min(a.size(), b.size());
    // Eight bytes at a time to the first difference: notes often share long beginnings.
    size_t at = 0;
    for (; at + 8 <= common; at += 8) {
        uint64_t x, y;
        std::memcpy(&x, a.data() + at, 8);
        std::memcpy(&y, b.data() + at, 8);
        if (x != y) {
            const uint64_t differ = x ^ y;
            // On little-endian the first byte in memory is the lowest: if differ is 0x200000, 21
            // zero bits lie below, and 21 / 8 moves at on by 2.
            at += static_cast<size_t>(std::endian::native == std::endian::little ? std::countr_zero(differ)
                                                                                 : std::countl_zero(differ)) /
                  8;
            break;
        }
    }
    // Covers the last seven bytes or fewer; after a difference found above it stops at once.
    while (at < common && a[at] == b[at])
        ++at;
    if (at == common)
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    return utf16OrderRank(static_cast<unsigned char>(a[at])) <
                   utf16OrderRank(static_cast<unsigned char>(b[at]))
               ? -1
               : 1;
}

} // namespace moravel
