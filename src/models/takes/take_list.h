#pragma once

#include "take.h"

#include <vector>

namespace moravel {

// A view of some takes of one export (filtered, sorted, ...): pointers to the
// export's own Take objects, never copies.
using TakeList = std::vector<const Take *>;

} // namespace moravel
