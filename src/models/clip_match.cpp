// Placeholder until the match lands.
#include "clip_match.h"

namespace moravel {

MatchResult matchTakes(const TakeList &takes, const ClipList &clips, const MatchSettings &)
{
    MatchResult result;
    result.takes.resize(takes.size());
    result.takesPerClip.assign(clips.clips.size(), 0);
    result.unmatched = takes.size();
    result.clipsWithoutTake = clips.clips.size();
    return result;
}

std::optional<int64_t> estimateClockOffset(const TakeList &, const ClipList &, const MatchSettings &)
{
    return std::nullopt;
}

} // namespace moravel
