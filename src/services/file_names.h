#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace moravel {

class TakeLogSet;
class TaveroExport;

// The production name of an export: the chosen production, else every title
// of the export (sorted) joined with ", ".
std::string exportProductionName(const TaveroExport &takeExport,
                                 const std::optional<std::string> &chosenTitle);
// The same over several exports, their titles merged.
std::string exportProductionName(const TakeLogSet &logs, const std::optional<std::string> &chosenTitle);

// Every character that is not an ASCII letter, an ASCII digit, "_", white
// space or "-" becomes "_", counted in UTF-16 code units (an emoji gives "__").
std::string sanitizeProductionName(std::string_view productionName);
// "moravel_" + sanitised name + "." + extension, the name cut short so that
// the whole is at most 255 bytes.
std::string suggestedFileName(std::string_view productionName, std::string_view extension);

} // namespace moravel
