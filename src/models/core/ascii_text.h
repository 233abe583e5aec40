#pragma once

#include <algorithm>
#include <string_view>

// Plain-ASCII text helpers for the fields of clip lists and their names,
// which are matched the way their editing systems match them: blanks at the
// ends do not count, and neither does the case of A to Z.
namespace moravel::ascii {

inline std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

inline char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

inline bool equalsNoCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace moravel::ascii
