#pragma once

#include "take_list.h"
#include "tavero_export.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace moravel {

struct TakeFilter;

// Several take exports read as one log: their takes in the order of the files
// and then of each file. A take found in more than one file (same id and
// created_at) is kept once, where the file with the latest export date holds
// it, since a later export of a phone carries the latest notes; on equal or
// missing dates the later file wins. Copies within one file are all kept, as
// for a single file.
class TakeLogSet {
public:
    explicit TakeLogSet(std::vector<TaveroExport> files);

    const std::vector<TaveroExport> &files() const { return m_files; }
    const TakeList &takes() const { return m_takes; }
    // The index into files() of the file each take of takes() came from.
    const std::vector<uint32_t> &fileOfTake() const { return m_fileOfTake; }

    // The takes of takes() that pass `filter`, in their order.
    TakeList apply(const TakeFilter &filter) const;
    // Distinct titles of all the files in UTF-16 code-unit order.
    std::vector<std::string_view> titles() const;

private:
    std::vector<TaveroExport> m_files;
    TakeList m_takes;
    std::vector<uint32_t> m_fileOfTake;
};

} // namespace moravel
