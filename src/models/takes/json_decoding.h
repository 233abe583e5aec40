#pragma once

#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// What the take loader decodes itself on top of simdjson: strings in place
// in the file's own buffer, and numbers by the JSON grammar to the integer
// a take holds.
namespace moravel::json {

// A raw token without the white space simdjson leaves after it.
inline std::string_view trimToken(std::string_view token)
{
    while (!token.empty() &&
           (token.back() == ' ' || token.back() == '\n' || token.back() == '\r' || token.back() == '\t'))
        token.remove_suffix(1);
    return token;
}

// A JSON number as the integer part a take keeps of it.
struct Integer {
    int64_t value = 0;
    bool outOfRange = false; // beyond the 64-bit integer range; `value` is then 0
};

// The number `token` spells, or nothing when it is not a JSON number.
std::optional<Integer> decodeNumber(std::string_view token);

// Decodes the escapes of the JSON string whose content starts at `in` into
// `out`, which may be `in` itself: a decoded string is never longer than its
// escaped form, so every string of the file can stay in the file's own
// buffer. Returns the decoded length, or nothing for a malformed escape.
std::optional<size_t> unescape(const char *in, char *out);

// "an array", "a number", ...: the kind as an error message names it.
std::string_view kindName(simdjson::ondemand::json_type type);

} // namespace moravel::json
