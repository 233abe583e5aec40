#pragma once

#include "clip_cameras.h"
#include "clip_list.h"

#include <cstdint>
#include <vector>

namespace moravel {

// Clips on one time line, in the order they ended.
struct TimedClips {
    std::vector<int32_t> clip; // index into the list (for the rolls, into ClipTimeLines::members)
    std::vector<int64_t> start;
    std::vector<int64_t> end; // ascending; at or after the start
    int64_t longest = 0;      // the longest clip's length
};

// Where the clips ran, in microseconds, and which ran together.
//
// A list where every clip has a date puts them on the camera's wall clock
// (since 1970-01-01T00:00). On a night shoot the date column often holds the
// shoot day, not the calendar day, so a clip at 00:30 dated the 14th after
// one at 23:40 dated the 14th ran on the 15th: each clip goes on its date or
// the next day, whichever is nearer the camera's clip before it with the
// same date in list order.
//
// A list without dates has only times of day: it is read as one shoot day,
// which begins after the longest pause between clips, so a night past
// midnight runs on past 24:00. Its times count from the midnight before
// that day begins, and are put on a day of the takes by the match.
struct ClipTimeLines {
    static constexpr int64_t kDayMicros = 86'400'000'000;

    bool dated = false;
    // The rolls: clips the cameras ran together, one per camera at most,
    // as one span from the earliest start to the latest end. A take goes
    // onto a roll, and so onto its A clip and its B clip alike. Here `clip`
    // is an index into members.
    TimedClips rolls;
    std::vector<std::vector<int32_t>> members; // per roll, its clips' indices into the list

    static ClipTimeLines of(const ClipList &list, const ClipCameras &cameras);

private:
    // `cameras`: each camera's clips, parallel to ClipCameras::names.
    static void groupRolls(const std::vector<TimedClips> &cameras, ClipTimeLines &lines);
};

} // namespace moravel
