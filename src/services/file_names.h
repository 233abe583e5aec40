#pragma once

#include <string>
#include <string_view>

namespace moravel {

// Every character that is not an ASCII letter, an ASCII digit, "_", white
// space or "-" becomes "_", counted in UTF-16 code units (an emoji gives "__").
std::string sanitizeProductionName(std::string_view productionName);
// "moravel_" + sanitised name + "." + extension.
std::string suggestedFileName(std::string_view productionName, std::string_view extension);

} // namespace moravel
