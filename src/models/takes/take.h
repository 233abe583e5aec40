#pragma once

#include "date_time.h"

#include <cstdint>
#include <string_view>

namespace moravel {

// One recorded take. Built only by the loader; its strings are UTF-8 views
// into the buffers owned by the TaveroExport that holds it, so a Take is only
// valid while that export lives. Its production is its title: across the
// files of a log TakeLogSet::productionOf() numbers it.
struct Take {
    int64_t id = 0;
    int64_t scene = 0;
    int64_t takeNumber = 0;
    std::string_view title;
    std::string_view notes;
    // The load time when the file gives no readable created_at: what the views show.
    DateTime createdAt;
    bool isGood = false;
    // Whether createdAt is the file's own; else it is the load time, which
    // tells nothing about the take.
    bool createdAtGiven = false;
};

} // namespace moravel
