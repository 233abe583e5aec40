/*
 * Turns raw JSON text into values without keeping any state between calls. decodeNumber first
 * checks the token against the grammar, then parses it as a 64-bit integer or, when it has a
 * fraction or an exponent, as a double cut to its integer part. The grammar check must come first,
 * because the later steps index into the token on the strength of it. unescape copies string
 * content up to the closing quote, turning escapes into UTF-8 on the way.
 */
#include "json_decoding.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace moravel::json {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The JSON number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view t, bool &integral)
{
    size_t i = 0;
    // Consumes a run of digits and returns its length, so 0 means that a required digit is
    // missing.
    const auto digits = [&] {
        const size_t start = i;
        while (i < t.size() && isDigit(t[i]))
            ++i;
        return i - start;
    };
    if (i < t.size() && t[i] == '-')
        ++i;
    const size_t first = i;
    const size_t intDigits = digits();
    // A leading zero must stand alone: "0" and "-0" pass, "01" has two digits and fails.
    if (intDigits == 0 || (intDigits > 1 && t[first] == '0'))
        return false;
    integral = true;
    if (i < t.size() && t[i] == '.') {
        ++i;
        integral = false;
        if (digits() == 0)
            return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        integral = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    // The whole token has to be used up, so "12 " with a trailing space is refused.
    return i == t.size();
}

// The power of ten of the first non-zero digit of a JSON number other than
// zero: 0 for 1.5, -3 for 0.002, 400 for 1e400. Tells a number too small for
// a double from one too large, whatever its exponent says alone.
int64_t leadingDigitPlace(std::string_view number)
{
    const size_t mantissaEnd = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, mantissaEnd);
    int64_t exponent = 0;
    if (mantissaEnd < number.size()) {
        // Reading here without a bounds check relies on the grammar, which requires a digit after
        // the "e" and its optional sign.
        size_t at = mantissaEnd + 1;
        const bool negative = number[at] == '-';
        if (number[at] == '-' || number[at] == '+')
            ++at;
        // Saturated: no number has more digits than this bound.
        constexpr int64_t kBound = int64_t(1) << 40;
        // Capping at each step keeps the product within int64_t, however many digits the exponent
        // has.
        for (; at < number.size(); ++at)
            exponent = std::min(exponent * 10 + (number[at] - '0'), kBound);
        if (negative)
            exponent = -exponent;
    }
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    // Skips sign, zeros and point together. In 0.002 the point is at 1 and the 2 at 4, giving -3;
    // in 150e-5 the place is 2 and the exponent makes it -3.
    const size_t firstDigit = mantissa.find_first_not_of("-0.");
    if (firstDigit == std::string_view::npos)
        return exponent;
    const auto place = firstDigit < point ? static_cast<int64_t>(point - firstDigit) - 1
                                          : -static_cast<int64_t>(firstDigit - point);
    return place + exponent;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads \uXXXX at `p`; -1 when it is not one.
int32_t readUnicodeEscape(const char *p)
{
    if (p[0] != '\\' || p[1] != 'u')
        return -1;
    int32_t value = 0;
    for (int i = 2; i < 6; ++i) {
        const int digit = hexValue(p[i]);
        // The closing quote is no hex digit either, so a cut-off escape ends the loop before the
        // string's end is passed.
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// Writes one to four bytes and returns the position after them. U+20AC takes the three-byte branch
// and becomes E2 82 AC.
char *appendUtf8(char *out, uint32_t codePoint)
{
    if (codePoint < 0x80) {
        *out++ = static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        *out++ = static_cast<char>(0xC0 | codePoint >> 6);
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        *out++ = static_cast<char>(0xE0 | codePoint >> 12);
        *out++ = static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | codePoint >> 18);
        *out++ = static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

} // namespace

std::optional<Integer> decodeNumber(std::string_view token)
{
    bool integral = false;
    if (!isJsonNumber(token, integral))
        return std::nullopt;
    Integer number;
    const char *end = token.data() + token.size();
    // Integers skip the double, which would round those beyond 2^53.
    if (integral) {
        const auto result = std::from_chars(token.data(), end, number.value);
        // On a range error from_chars leaves its target untouched, so `value` keeps its 0.
        number.outOfRange = result.ec != std::errc();
        return number;
    }
    double real = 0;
    const auto result = std::from_chars(token.data(), end, real);
    // from_chars reports the same error for both extremes: 1e-400 has its first digit at -400 and
    // returns 0 here, while 1e400 goes on to be marked out of range.
    if (result.ec == std::errc::result_out_of_range && leadingDigitPlace(token) < 0) {
        // Too small for a double: its integer part is 0, as for any number below 1.
        return number;
    }
    // 2^63 is the first double past the int64 range.
    constexpr double kLimit = 9223372036854775808.0;
    // The lower limit is inclusive because -2^63 itself fits in int64_t. The test must precede the
    // cast, which is undefined for a double outside the range.
    number.outOfRange = result.ec != std::errc() || !(real >= -kLimit && real < kLimit);
    if (!number.outOfRange)
        number.value = static_cast<int64_t>(std::trunc(real));
    return number;
}

std::optional<size_t> unescape(const char *in, char *out)
{
    char *const begin = out;
    // No length is passed, so the content must end in an unescaped quote. An escaped one never
    // reaches this test, as its backslash is handled together with it.
    while (*in != '"') {
        if (*in != '\\') {
            *out++ = *in++;
            continue;
        }
        const char kind = in[1];
        in += 2;
        switch (kind) {
        case '"':
        case '\\':
        case '/':
            *out++ = kind;
            break;
        case 'b':
            *out++ = '\b';
            break;
        case 'f':
            *out++ = '\f';
            break;
        case 'n':
            *out++ = '\n';
            break;
        case 'r':
            *out++ = '\r';
            break;
        case 't':
            *out++ = '\t';
            break;
        case 'u': {
            // `in` is already past the backslash and the "u", and the reader expects to start at
            // the backslash.
            int32_t unit = readUnicodeEscape(in - 2);
            if (unit < 0)
                return std::nullopt;
            in += 4;
            if (unit >= 0xD800 && unit <= 0xDFFF) {
                // Only a high half, D800 to DBFF, can open a pair; a low half coming first is not
                // looked ahead from.
                const int32_t low = unit <= 0xDBFF ? readUnicodeEscape(in) : -1;
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                    // 0x1F600.
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    in += 6;
                } else {
                    // Half of a pair has no UTF-8 form: like any UTF-16 text
                    // turned into UTF-8 it reads as U+FFFD, and what follows
                    // is decoded on its own.
                    unit = 0xFFFD;
                }
            }
            // Six escaped characters yield at most three bytes and a pair's twelve yield four, so
            // writing in place never overtakes reading.
            out = appendUtf8(out, static_cast<uint32_t>(unit));
            break;
        }
        default:
            // What was decoded before the bad escape has already been written, so an in-place
            // buffer is left partly changed.
            return std::nullopt;
        }
    }
    return static_cast<size_t>(out - begin);
}

std::string_view kindName(simdjson::ondemand::json_type type)
{
    using simdjson::ondemand::json_type;
    switch (type) {
    case json_type::array:
        return "an array";
    case json_type::object:
        return "an object";
    case json_type::number:
        return "a number";
    case json_type::string:
        return "a string";
    case json_type::boolean:
        return "a boolean";
    case json_type::null:
        return "null";
    }
    return "an unknown value";
}

} // namespace moravel::json
