#pragma once

#include "ascii_text.h"
#include "timecode.h"

#include <algorithm>
#include <initializer_list>

#include <cstddef>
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
    // The clip's start and end labels, read once with the row: the end is the
    // End column's, or the start plus the Duration column's in a list without
    // End. What needs the clip's timing takes it from here, never from a
    // column of the row. An end below the start means the clip ran past
    // midnight.
    Timecode start;
    Timecode end;
    // start.labelMicros() and end.labelMicros(): the time of day the labels
    // read, which the matcher compares.
    int64_t startMicros = 0;
    int64_t endMicros = 0;

    // Sets the labels and the times of day they read, together.
    void setTiming(const Timecode &startLabel, const Timecode &endLabel)
    {
        start = startLabel;
        end = endLabel;
        startMicros = start.labelMicros();
        endMicros = end.labelMicros();
    }
    // Days since 1970-01-01 of the row's date, when the list has a date
    // column and the row fills it.
    std::optional<int64_t> date;
    // While the list cannot tell whether its dates are day or month first,
    // the row's date read the other way round; ClipDateOrder settles it.
    std::optional<int64_t> otherDate;
    int line = 0; // 1-based line of the row in the file
};

// A column of a clip list, by its place. A column the list lacks reads as
// empty in every row, and so does a place past the end of a row: reading a
// column never indexes outside the fields, whatever the list held.
class ClipColumn {
public:
    ClipColumn() = default; // a column the list lacks
    explicit ClipColumn(size_t index) : m_index(index) {}

    explicit operator bool() const { return m_index != kNone; }
    std::optional<size_t> index() const { return *this ? std::optional<size_t>(m_index) : std::nullopt; }
    // The column's field of a row, or its name among the list's columns.
    std::string_view in(const std::vector<std::string> &fields) const
    {
        return m_index < fields.size() ? std::string_view(fields[m_index]) : std::string_view();
    }
    std::string_view in(const Clip &clip) const { return in(clip.fields); }
    friend bool operator==(const ClipColumn &, const ClipColumn &) = default;

private:
    static constexpr size_t kNone = size_t(-1);
    size_t m_index = kNone;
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
    // A list read always has its name column; the others when present. The
    // start, end and duration columns are read into each Clip's timing.
    ClipColumn nameColumn;      // Name, or the CSV's File Name / Clip Name / Name
    ClipColumn directoryColumn; // the CSV's Clip Directory
    ClipColumn dateColumn;

    std::string_view name(const Clip &clip) const { return nameColumn.in(clip); }
};

// The first column whose name equals one of `names`, ignoring ASCII case (a
// CSV's header is typed by whoever made it); none when the list lacks them.
inline ClipColumn columnNamed(const ClipList &list, std::initializer_list<std::string_view> names)
{
    for (std::string_view name : names) {
        const auto column = std::ranges::find_if(list.columns, [name](const std::string &candidate) {
            return ascii::equalsNoCase(candidate, name);
        });
        if (column != list.columns.end())
            return ClipColumn(size_t(column - list.columns.begin()));
    }
    return {};
}

} // namespace moravel
