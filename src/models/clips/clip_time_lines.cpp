/*
 * Puts clips on one axis of microseconds and merges those that ran together into rolls. Each clip
 * first gets a start, moved a day on where the night ran past midnight, and joins its camera's
 * line; groupRolls then walks the clips of all cameras by start. The rolls end up sorted by their
 * end while members stays in order of creation, so members must be reached through rolls.clip.
 */
#include "clip_time_lines.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace moravel {
namespace {

constexpr int64_t kDay = ClipTimeLines::kDayMicros;

// An end before the start means the clip ran past midnight: 23:50 to 00:10 gives -85,200 s, plus a
// day 1,200 s.
int64_t lengthOf(const Clip &clip)
{
    const int64_t length = clip.endMicros - clip.startMicros;
    return length < 0 ? length + kDay : length;
}

// The time of day an undated list's shoot day begins at: the start that
// follows the longest pause between two starts, around the clock.
int64_t dayBegins(const ClipList &list)
{
    // Needs at least one clip, as front() and back() are read; `of` returns early for an empty
    // list.
    std::vector<int64_t> starts;
    starts.reserve(list.clips.size());
    for (const Clip &clip : list.clips)
        starts.push_back(clip.startMicros);
    std::sort(starts.begin(), starts.end());
    int64_t begins = starts.front();
    // Starts with the pause that crosses midnight, from the last start to the first one a day
    // later. For 00:30, 18:00 and 23:00 that is 1.5 h; the 17.5 h before 18:00 beat it, so the day
    // begins at 18:00 and 00:30 becomes 24:30.
    int64_t longest = starts.front() + kDay - starts.back();
    for (size_t i = 1; i < starts.size(); ++i) {
        if (starts[i] - starts[i - 1] > longest) {
            longest = starts[i] - starts[i - 1];
            begins = starts[i];
        }
    }
    return begins;
}

// Sorts an index, so that the three parallel vectors move together, and works out `longest`.
// ClockSearch::candidates relies on both: it finds its first roll by binary search over the ends
// and uses `longest` to stop.
void sortByEnd(TimedClips &camera)
{
    std::vector<size_t> order(camera.clip.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&camera](size_t a, size_t b) {
        return std::tie(camera.end[a], camera.start[a], camera.clip[a]) <
               std::tie(camera.end[b], camera.start[b], camera.clip[b]);
    });
    TimedClips sorted;
    for (size_t i : order) {
        sorted.clip.push_back(camera.clip[i]);
        sorted.start.push_back(camera.start[i]);
        sorted.end.push_back(camera.end[i]);
        sorted.longest = std::max(sorted.longest, camera.end[i] - camera.start[i]);
    }
    camera = std::move(sorted);
}

} // namespace

ClipTimeLines ClipTimeLines::of(const ClipList &list, const ClipCameras &cameras)
{
    ClipTimeLines lines;
    if (list.clips.empty())
        return lines;
    std::vector<TimedClips> byCamera(cameras.names.size());
    // Every clip must have a date; otherwise all dates are ignored, so that dated and undated
    // times never mix on one axis.
    lines.dated =
        std::all_of(list.clips.begin(), list.clips.end(), [](const Clip &clip) { return bool(clip.date); });
    const int64_t begins = lines.dated ? 0 : dayBegins(list);
    // Per camera and date, the last placed start.
    std::map<std::pair<uint32_t, int64_t>, int64_t> lastStart;
    for (size_t i = 0; i < list.clips.size(); ++i) {
        const Clip &clip = list.clips[i];
        const uint32_t camera = cameras.ofClip[i];
        int64_t start = clip.startMicros;
        if (lines.dated) {
            start += *clip.date * kDay;
            // try_emplace stores this start if the camera has none for the date yet; otherwise
            // `previous` is the clip before it, already moved if it was.
            const auto [previous, first] = lastStart.try_emplace({camera, *clip.date}, start);
            if (!first) {
                // Only a jump back of more than 12 h counts as the next day: 00:30 after 23:40 is
                // 23 h 10 min back and moves, 10:00 after 14:00 stays.
                if (previous->second - start > kDay / 2)
                    start += kDay;
                // Keeps the moved start, so a clip at 01:00 is compared with 24:30 and moves as
                // well.
                previous->second = start;
            }
        } else if (start < begins) {
            start += kDay;
        }
        TimedClips &line = byCamera[camera];
        line.clip.push_back(int32_t(i));
        line.start.push_back(start);
        // Adding the length to the moved start keeps the end at or after it, even across midnight.
        line.end.push_back(start + lengthOf(clip));
    }
    groupRolls(byCamera, lines);
    return lines;
}

// Clips of several cameras that ran together are one roll: each camera
// joins a roll at most once, with a clip that overlaps the roll's first
// clip by half the shorter of the two.
void ClipTimeLines::groupRolls(const std::vector<TimedClips> &cameras, ClipTimeLines &lines)
{
    struct Placed {
        int64_t start;
        int64_t end;
        uint32_t camera;
        int32_t clip;
    };
    std::vector<Placed> clips;
    for (size_t c = 0; c < cameras.size(); ++c) {
        const TimedClips &camera = cameras[c];
        for (size_t k = 0; k < camera.clip.size(); ++k)
            clips.push_back({camera.start[k], camera.end[k], uint32_t(c), camera.clip[k]});
    }
    // Ascending starts make the first clip of a roll its earliest, and let a roll be closed for
    // good once that clip has ended.
    std::sort(clips.begin(), clips.end(), [](const Placed &a, const Placed &b) {
        return std::tie(a.start, a.camera, a.clip) < std::tie(b.start, b.camera, b.clip);
    });
    TimedClips rolls;
    std::vector<Placed> firsts; // per roll, its first clip
    std::vector<std::vector<uint32_t>> camerasOf;
    // Rolls still open to another camera's clip: those whose first clip
    // has not ended before the clip starts.
    std::vector<size_t> open;
    for (const Placed &clip : clips) {
        std::erase_if(open, [&](size_t roll) { return firsts[roll].end <= clip.start; });
        // One past the last roll stands for "none joined" and is also the index a new roll will
        // get.
        size_t joined = rolls.clip.size();
        for (size_t roll : open) {
            const Placed &first = firsts[roll];
            const int64_t overlap = std::min(first.end, clip.end) - std::max(first.start, clip.start);
            const int64_t shorter = std::min(first.end - first.start, clip.end - clip.start);
            const auto &seen = camerasOf[roll];
            // Doubling the overlap avoids halving: 10:00:00 to 10:01:00 and 10:00:40 to 10:01:20
            // share 20 s, the shorter is 40 s, and 40 >= 40 joins. The first open roll that fits
            // is taken.
            if (2 * overlap >= shorter && std::find(seen.begin(), seen.end(), clip.camera) == seen.end()) {
                joined = roll;
                break;
            }
        }
        if (joined == rolls.clip.size()) {
            // The roll stores its own index, which still finds its members after the sort below.
            rolls.clip.push_back(int32_t(joined));
            rolls.start.push_back(clip.start);
            rolls.end.push_back(clip.end);
            lines.members.emplace_back();
            firsts.push_back(clip);
            camerasOf.emplace_back();
            open.push_back(joined);
        }
        rolls.start[joined] = std::min(rolls.start[joined], clip.start);
        // The span may grow, but the overlap is still measured against the first clip, so a chain
        // of clips each overlapping only the one before does not become one roll.
        rolls.end[joined] = std::max(rolls.end[joined], clip.end);
        lines.members[joined].push_back(clip.clip);
        camerasOf[joined].push_back(clip.camera);
    }
    // Must wait until all clips are in, since each one that joins can still move a roll's end.
    sortByEnd(rolls);
    lines.rolls = std::move(rolls);
}

} // namespace moravel
