#pragma once

#include "take_list.h"
#include "tavero_export.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace moravel {

struct TakeFilter;

// Several take exports read as one log: their takes in the order of the files
// and then of each file. A take found in more than one file (same id and
// created_at, or same id and no readable created_at in either) is kept once, where the file with the latest
// export date holds it, since a later export of a phone carries the latest notes; on equal or missing dates
// the later file wins. Copies within one file are all kept, as for a single file.
//
// The files are shared, so that a log with one more file keeps the ones it
// already holds without reading them again.
class TakeLogSet {
public:
    using File = std::shared_ptr<const TaveroExport>;

    explicit TakeLogSet(std::vector<File> files);
    // One file read on its own.
    explicit TakeLogSet(TaveroExport file);

    const std::vector<File> &files() const { return m_files; }
    const TakeList &takes() const { return m_takes; }
    // The index into files() of the file each take of takes() came from.
    const std::vector<uint32_t> &fileOfTake() const { return m_fileOfTake; }
    // The index into files() of the file that holds `take`, one of takes().
    uint32_t fileOf(const Take *take) const;

    // A dense number for every take of the files, kept or not: the takes of
    // takes() have increasing numbers, below positionEnd(). kNoPosition for
    // a take of no file here. Lets a view mark takes in a bitmap.
    static constexpr size_t kNoPosition = SIZE_MAX;
    size_t positionOf(const Take *take) const;
    size_t positionEnd() const { return m_fileStart.back(); }

    // The productions of the log: the distinct titles of all the files in
    // order of first appearance, the files in order and then each file's
    // takes. A production is one title whichever file logs it.
    const std::vector<std::string_view> &productions() const { return m_productions; }
    // The index into productions() of the production of `take`, a take of
    // the files; 0 for a take of no file here.
    uint32_t productionOf(const Take *take) const;

    // The takes of takes() that pass `filter`, in their order.
    TakeList apply(const TakeFilter &filter) const;
    // Distinct titles of all the files in UTF-16 code-unit order.
    std::vector<std::string_view> titles() const;

    // The place of each take's notes among all the notes of the log, in
    // UTF-16 code-unit order, by positionOf(): equal notes share a number.
    // Sorting takes by these numbers orders them as by their notes, at the
    // cost of a sort of numbers. Worked out once, on first use, from any
    // thread; a second caller waits for the first.
    std::span<const uint32_t> notesRanks() const;

private:
    struct Place {
        uint32_t file;
        size_t index; // into the file's takes()
    };
    void numberProductions();
    // Where `take` lies in the files, when it is one of theirs.
    std::optional<Place> placeOf(const Take *take) const;

    std::vector<File> m_files;
    TakeList m_takes;
    std::vector<uint32_t> m_fileOfTake;
    // The position of each file's first take, and the end after the last.
    std::vector<size_t> m_fileStart;
    std::vector<std::string_view> m_productions;
    // For each file, the production of each of its titlesInFileOrder().
    std::vector<std::vector<uint32_t>> m_productionOfTitle;
    struct NotesRanks {
        std::once_flag made;
        std::vector<uint32_t> ranks;
    };
    // Held apart so that the log stays movable.
    std::unique_ptr<NotesRanks> m_notesRanks = std::make_unique<NotesRanks>();
};

} // namespace moravel
