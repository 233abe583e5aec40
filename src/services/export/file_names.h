#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace moravel {

class TakeLogSet;

// The production name of a log: the chosen production, else every title of
// its files (sorted, each once) joined with ", ".
std::string exportProductionName(const TakeLogSet &logs, const std::optional<std::string> &chosenTitle);

// Every character that is not an ASCII letter, an ASCII digit, "_", "-" or
// the plain space becomes "_", counted in UTF-16 code units (an emoji gives
// "__"): the name is ASCII and holds no other white space.
std::string sanitizeProductionName(std::string_view productionName);
// "moravel_" + sanitised name + "." + extension, the name cut short so that
// the whole is at most 255 bytes.
std::string suggestedFileName(std::string_view productionName, std::string_view extension);

} // namespace moravel
