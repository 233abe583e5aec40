#pragma once

#include "ascii_text.h"

#include <string>
#include <string_view>

// The text of a clip list, before it is read as an ALE or a CSV.
namespace moravel::cliplist {

inline std::string_view withoutBom(std::string_view text)
{
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

inline bool isBlank(std::string_view line)
{
    return ascii::trimmed(line).empty();
}

// The bytes as UTF-8 text: UTF-16 with a byte-order mark (what Resolve's
// media pool export writes) is decoded into `decoded`. Throws a NotText
// ClipListError for anything else that is not UTF-8.
std::string_view asUtf8(std::string_view bytes, std::string &decoded);

} // namespace moravel::cliplist
