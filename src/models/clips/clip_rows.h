#pragma once

#include "clip_list.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// What the ALE and the CSV reader do alike with a list's columns and rows.
namespace moravel::cliplist {

// Where a clip's timing is: its start, and its End or, in a list without
// End, its Duration.
struct TimingColumns {
    ClipColumn start;
    ClipColumn end;
    ClipColumn duration;

    // The column that tells where the clip ends, whichever the list has.
    ClipColumn endOrDuration() const { return end ? end : duration; }
};

// The first of `names` the columns hold (compared as `equal` does), or none.
template <typename Equal>
ClipColumn findColumn(const std::vector<std::string> &columns, std::initializer_list<std::string_view> names,
                      Equal equal)
{
    for (std::string_view name : names) {
        for (size_t i = 0; i < columns.size(); ++i) {
            if (equal(columns[i], name))
                return ClipColumn(i);
        }
    }
    return {};
}

// Refuses the list when it lacks `column`: `names` are the names looked for.
ClipColumn required(ClipColumn column, int line, std::initializer_list<std::string_view> names);

// Fields past the columns refuse the row, unless they hold nothing: a tab or
// comma that ends the row, as spreadsheets and some DIT tools leave, starts
// no value. Missing fields are empty.
void fitRow(std::vector<std::string> &fields, size_t columns, int line);

// The clip's start and end at its rate, read once into the clip: a list
// without an End column has the clip end its Duration after its start.
void readTimes(const ClipList &list, const TimingColumns &timing, Clip &clip);

// Dates are read once every row is in: the order of a slash date is the column's.
void readDates(ClipList &list);

} // namespace moravel::cliplist
