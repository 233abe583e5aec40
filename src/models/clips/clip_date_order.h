#pragma once

#include "clip_list.h"
#include "take_list.h"

#include <QTimeZone>

#include <cstdint>
#include <span>
#include <vector>

namespace moravel {

// Settles the dates of a clip list that cannot tell whether they are day or
// month first ("03/05/26" with no part above 12 anywhere): the takes were
// shot on the days of their clips, so of the two readings the one whose
// dates lie nearer the takes' days is the list's. Call it once the list is
// read and before the takes are matched to it.
class ClipDateOrder {
public:
    // `takeDays`: days since 1970-01-01 of the takes' wall-clock dates, in
    // any order. The list keeps the reading it has when no take tells or
    // both lie as near; it stays undecided (each clip keeps its other
    // reading) only while there are no take days at all.
    static void settle(ClipList &list, std::span<const int64_t> takeDays);
    // The same with the days of `takes`, their times read as the wall clock
    // of `zone`, as the matcher reads them.
    static void settle(ClipList &list, const TakeList &takes, const QTimeZone &zone);

    // The takes' wall-clock days; a take whose time the file did not give
    // (it holds the load time) tells nothing and has none.
    static std::vector<int64_t> takeDays(const TakeList &takes, const QTimeZone &zone);
};

} // namespace moravel
