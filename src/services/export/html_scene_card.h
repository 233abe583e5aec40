#pragma once

#include "take_order.h"

#include <cstddef>
#include <string>

namespace moravel {
struct ExportTexts;
}

namespace moravel::writers {

// What a scene's card holds besides its take rows, and a take's row besides
// its number, status word, notes and date: the room the page reserves.
inline constexpr size_t kHtmlSceneOverhead = 640;
inline constexpr size_t kHtmlRowOverhead = 256;

// One scene of the HTML export: its heading, its count of good takes and the
// table of its takes, notes escaped.
void appendHtmlSceneCard(std::string &out, const SceneGroup &group, const ExportTexts &texts);

} // namespace moravel::writers
