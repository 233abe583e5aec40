#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace moravel {

// The dates of a clip list's date column. Accepted, as cameras, DIT tools,
// Avid and Resolve write them: "2024-03-05" (a time may follow after "T" or
// a space), "20240305", "2024/03/05", "Tue Mar  5 18:07:12 2024" (Resolve's
// own form), and slash or dotted dates with the year last ("05/03/2024",
// "5/3/24", "05.03.2026", "5.3.26"). A slash or dotted date is day first or
// month first for the whole column: a row whose first part is above 12
// makes it day first, otherwise a row whose second part is above 12 makes
// it month first. A column where nothing tells is undecided: it reads day
// first, as the rest of the app writes its dates, and keeps the other
// reading for the takes' own dates to settle (ClipDateOrder).
class ClipDateColumn {
public:
    // Every field of the column, in any order; empty ones tell nothing.
    explicit ClipDateColumn(const std::vector<std::string_view> &texts);

    // Days since 1970-01-01, or nothing when the text is not a date the
    // column can hold (the caller deals with an empty field).
    std::optional<int64_t> days(std::string_view text) const;
    // In an undecided column, a slash or dotted date read with day and month
    // the other way round; nothing otherwise.
    std::optional<int64_t> otherDays(std::string_view text) const;

private:
    bool m_dayFirst = true;
    bool m_undecided = false;
};

} // namespace moravel
