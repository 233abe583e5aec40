#include "text_case.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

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
    rank[0xEE] = 0xF3;
    rank[0xEF] = 0xF4;
    for (int i = 0xF0; i <= 0xF4; ++i)
        rank[i] = static_cast<unsigned char>(i - 2);
    return rank;
}();

// Lower-cases text whose every character has a simple, known mapping:
// ASCII, Latin-1 (the accented letters of Western European languages),
// general punctuation and emoji. Anything else leaves `out` as it was and
// returns false, for the full Unicode mapping to take over.
bool appendLowerCommon(std::string_view utf8, std::string &out)
{
    const size_t start = out.size();
    const auto byteAt = [&utf8](size_t at) -> unsigned char {
        return at < utf8.size() ? static_cast<unsigned char>(utf8[at]) : 0;
    };
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char lead = byteAt(i);
        size_t length = 0;
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead >= 'A' && lead <= 'Z' ? lead + ('a' - 'A') : lead));
            ++i;
            continue;
        }
        if (lead == 0xC3) {
            // U+00C0..U+00DE, except the multiplication sign, are capitals 0x20 below their small letters.
            const unsigned char next = byteAt(i + 1);
            out.push_back(static_cast<char>(lead));
            out.push_back(
                static_cast<char>(next >= 0x80 && next <= 0x9E && next != 0x97 ? next + 0x20 : next));
            i += 2;
            continue;
        }
        if (lead == 0xC2)
            length = 2; // U+0080..U+00BF: no capitals
        else if (lead == 0xE2 && byteAt(i + 1) == 0x80)
            length = 3; // U+2000..U+203F: punctuation
        else if (lead == 0xF0 && byteAt(i + 1) == 0x9F)
            length = 4; // U+1F000..U+1FFFF: emoji and symbols
        if (length == 0 || i + length > utf8.size()) {
            out.resize(start);
            return false;
        }
        out.append(utf8.substr(i, length));
        i += length;
    }
    return true;
}

// Case_Ignorable of Unicode: the marks, format characters and modifiers a
// word may hold, and the apostrophes, dots and colons of the word-break
// classes MidLetter, MidNumLet and Single_Quote.
bool isCaseIgnorable(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Letter_Modifier:
    case QChar::Symbol_Modifier:
        return true;
    default:
        break;
    }
    constexpr char32_t kWordPunctuation[] = {0x0027, 0x002E, 0x003A, 0x00B7, 0x0387, 0x055F,
                                             0x05F4, 0x2018, 0x2019, 0x2024, 0x2027, 0xFE13,
                                             0xFE52, 0xFE55, 0xFF07, 0xFF0E, 0xFF1A};
    return std::find(std::begin(kWordPunctuation), std::end(kWordPunctuation), c) !=
           std::end(kWordPunctuation);
}

// Cased of Unicode, for characters that are not case-ignorable: the upper-,
// lower- and title-case letters, and the few others Unicode counts as
// upper or lower case (ordinal indicators, Roman numerals, circled and
// squared letters).
bool isCased(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
        return true;
    default:
        return c == 0x00AA || c == 0x00BA || (c >= 0x2160 && c <= 0x217F) || (c >= 0x24B6 && c <= 0x24E9) ||
               (c >= 0x1F130 && c <= 0x1F149) || (c >= 0x1F150 && c <= 0x1F169) ||
               (c >= 0x1F170 && c <= 0x1F189);
    }
}

// Whether the first character that is not case-ignorable, walking from
// `at` by `step` (+1 or -1 code unit), is cased.
bool casedNextTo(QStringView text, qsizetype at, qsizetype step)
{
    for (qsizetype i = at; i >= 0 && i < text.size(); i += step) {
        char32_t c = text[i].unicode();
        const qsizetype pair = i + step;
        if (pair >= 0 && pair < text.size()) {
            const char16_t other = text[pair].unicode();
            if (step > 0 && QChar::isHighSurrogate(c) && QChar::isLowSurrogate(other)) {
                c = QChar::surrogateToUcs4(static_cast<char16_t>(c), other);
                i = pair;
            } else if (step < 0 && QChar::isLowSurrogate(c) && QChar::isHighSurrogate(other)) {
                c = QChar::surrogateToUcs4(other, static_cast<char16_t>(c));
                i = pair;
            }
        }
        if (!isCaseIgnorable(c))
            return isCased(c);
    }
    return false;
}

// QString::toLower maps every capital sigma to σ; the language-independent
// mapping writes ς where the sigma ends a word (SpecialCasing's Final_Sigma).
QString toLowerWithFinalSigma(const QString &text)
{
    constexpr char16_t kCapitalSigma = 0x03A3;
    qsizetype sigma = text.indexOf(QChar(kCapitalSigma));
    if (sigma < 0)
        return text.toLower();
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (; sigma >= 0; sigma = text.indexOf(QChar(kCapitalSigma), from)) {
        out += text.mid(from, sigma - from).toLower();
        const bool endsWord = casedNextTo(text, sigma - 1, -1) && !casedNextTo(text, sigma + 1, +1);
        out += QChar(endsWord ? 0x03C2 : 0x03C3);
        from = sigma + 1;
    }
    out += text.mid(from).toLower();
    return out;
}

} // namespace

void appendLowerUtf8(std::string_view utf8, std::string &out)
{
    if (isAscii(utf8)) {
        const size_t start = out.size();
        out.append(utf8);
        for (size_t i = start; i < out.size(); ++i) {
            const char c = out[i];
            if (c >= 'A' && c <= 'Z')
                out[i] = static_cast<char>(c + ('a' - 'A'));
        }
        return;
    }
    if (!appendLowerCommon(utf8, out))
        out.append(lowerUtf8(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))));
}

std::string lowerUtf8(const QString &text)
{
    return toLowerWithFinalSigma(text).toStdString();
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
            at += static_cast<size_t>(std::endian::native == std::endian::little ? std::countr_zero(differ)
                                                                                 : std::countl_zero(differ)) /
                  8;
            break;
        }
    }
    while (at < common && a[at] == b[at])
        ++at;
    if (at == common)
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    return utf16OrderRank(static_cast<unsigned char>(a[at])) <
                   utf16OrderRank(static_cast<unsigned char>(b[at]))
               ? -1
               : 1;
}

std::vector<std::string_view> sortedInUtf16Order(std::vector<std::string_view> texts)
{
    std::sort(texts.begin(), texts.end(),
              [](std::string_view a, std::string_view b) { return compareUtf16Order(a, b) < 0; });
    return texts;
}

} // namespace moravel
