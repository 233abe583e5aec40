#pragma once

#include "load_progress.h"
#include "tavero_export.h"

#include <cstddef>
#include <memory>

namespace moravel {

// Builds a TaveroExport from a whole take export held in memory. The buffer
// must hold `length` bytes of JSON followed by at least
// `TakeLoader::kPadding` bytes of slack; the export takes ownership of it
// and its takes point into it. `progress`, when given, hears the stages
// from indexing to the search buffer.
class TakeLoader {
public:
    static const size_t kPadding;
    static TaveroExport load(std::unique_ptr<char[]> buffer, size_t length, LoadProgress *progress = nullptr);
};

} // namespace moravel
