/*
 * Joins takes to clips in two passes. The first asks ClipChooser about each take on its own and
 * counts the claims on each clip; the second turns takes that share a clip ambiguous and tallies
 * the statuses. The order check comes last, because it looks only at takes that are still matched.
 * Vectors indexed by take stay parallel to the input throughout.
 */
#include "clip_match.h"

#include "clip_chooser.h"
#include "clip_timeline.h"
#include "take_clock.h"

#include <algorithm>
#include <numeric>

namespace moravel {
namespace {

// Within each production and scene, in take order, a take whose clip started
// before the clip of the take before it was logged against the camera's order.
size_t markOutOfOrder(const TakeList &takes, const std::vector<int64_t> &times,
                      const std::vector<int64_t> &clipStarts, std::vector<TakeMatch> &matches)
{
    std::vector<size_t> order;
    for (size_t i = 0; i < matches.size(); ++i) {
        if (matches[i].status == MatchStatus::Matched)
            order.push_back(i);
    }
    const auto scene = [&](size_t i) { return std::tie(takes[i]->title, takes[i]->scene); };
    // The index as last key settles full ties, which std::sort would otherwise leave in an
    // unspecified order.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::tie(takes[a]->title, takes[a]->scene, takes[a]->takeNumber, times[a], a) <
               std::tie(takes[b]->title, takes[b]->scene, takes[b]->takeNumber, times[b], b);
    });
    size_t count = 0;
    for (size_t k = 1; k < order.size(); ++k) {
        const size_t take = order[k];
        const size_t previous = order[k - 1];
        // The comparison is with the take just before, not with the latest start so far: clips
        // starting at 10:00, 10:20, 10:05 and 10:10 flag the third take only.
        if (scene(take) == scene(previous) && clipStarts[take] < clipStarts[previous]) {
            matches[take].outOfOrder = true;
            ++count;
        }
    }
    return count;
}

} // namespace

MatchResult matchTakes(const TakeList &takes, const ClipList &clips, const MatchSettings &settings)
{
    const std::vector<int64_t> times = TakeClock(settings.zone).wallMicros(takes);
    const ClipTimeline timeline(clips);
    ClipChooser chooser(timeline, settings);
    const int64_t offset = settings.clockOffsetSeconds * 1'000'000;

    MatchResult result;
    result.takes.resize(takes.size());
    result.takesPerClip.assign(clips.clips.size(), 0);
    // Kept from the chooser because a clip without a date has no single start: the one stored lies
    // on the day the take met it.
    std::vector<int64_t> clipStarts(takes.size());
    for (size_t i = 0; i < takes.size(); ++i) {
        const ClipChooser::Choice choice = chooser.choose(times[i] - offset);
        result.takes[i] = {choice.status, choice.clip, choice.rival, false};
        clipStarts[i] = choice.clipStart;
        if (choice.status == MatchStatus::Matched)
            ++result.takesPerClip[size_t(choice.clip)];
    }
    // Whether a clip is shared is known only once every take has chosen. Three takes on one clip
    // all become ambiguous with rival -1, while the clip's count stays 3.
    for (TakeMatch &match : result.takes) {
        if (match.status == MatchStatus::Matched && result.takesPerClip[size_t(match.clip)] > 1)
            match.status = MatchStatus::Ambiguous;
        switch (match.status) {
        case MatchStatus::Matched:
            ++result.matched;
            break;
        case MatchStatus::Ambiguous:
            ++result.ambiguous;
            break;
        case MatchStatus::Unmatched:
            ++result.unmatched;
            break;
        }
    }
    // An ambiguous choice claims neither of its candidates, so a clip that is only a candidate
    // counts as one without a take.
    result.clipsWithoutTake = size_t(std::count(result.takesPerClip.begin(), result.takesPerClip.end(), 0));
    result.outOfOrder = markOutOfOrder(takes, times, clipStarts, result.takes);
    return result;
}

} // namespace moravel
