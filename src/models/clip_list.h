#pragma once

#include "timecode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace moravel {

// The two kinds of clip list the cutting room hands over; a list is written
// back in the conventions of the system it came from.
enum class ClipListFormat { Ale, Csv };

// One clip of a clip list, as its row read.
struct Clip {
    // The row's fields as read, one per column of the list (a short row is
    // padded with empty fields).
    std::vector<std::string> fields;
    FrameRate rate;
    bool dropFrame = false;
    // The time of day of the start and end labels (Timecode::labelMicros).
    // An end below the start means the clip ran past midnight.
    int64_t startMicros = 0;
    int64_t endMicros = 0;
    // Days since 1970-01-01 of the row's date, when the list has a date
    // column and the row fills it.
    std::optional<int64_t> date;
    int line = 0; // 1-based line of the row in the file
};

// A clip list read whole: nothing of a list that failed to read is kept.
struct ClipList {
    ClipListFormat format = ClipListFormat::Ale;
    // The ALE heading's KEY / VALUE lines in file order (FIELD_DELIM,
    // VIDEO_FORMAT, FPS, ...); empty for a CSV list.
    std::vector<std::pair<std::string, std::string>> heading;
    // The column names as the file spells them.
    std::vector<std::string> columns;
    std::vector<Clip> clips; // in file order
    // The ALE heading's FPS; for a CSV list, the first clip's rate.
    FrameRate rate;
    int nameColumn = -1;      // Name, or the CSV's File Name / Clip Name / Name
    int directoryColumn = -1; // the CSV's Clip Directory, when present
    int startColumn = -1;
    int endColumn = -1;
    int dateColumn = -1; // when present

    std::string_view name(const Clip &clip) const { return clip.fields[size_t(nameColumn)]; }
    std::string_view startText(const Clip &clip) const { return clip.fields[size_t(startColumn)]; }
};

} // namespace moravel
