#pragma once

#include "clip_list.h"

#include <string_view>

namespace moravel::cliplist {

// An Avid Log Exchange file: its heading, its Column line and its Data rows.
// UTF-8 text, a byte-order mark allowed. Throws ClipListError.
ClipList readAle(std::string_view text);

} // namespace moravel::cliplist
