#pragma once

#include "clip_list.h"

#include <string_view>

namespace moravel::cliplist {

// A clip list as comma-separated values under a header of column names, as
// Resolve and the cameras' tools export it. UTF-8 text, a byte-order mark
// allowed. Throws ClipListError.
ClipList readCsv(std::string_view text);

} // namespace moravel::cliplist
