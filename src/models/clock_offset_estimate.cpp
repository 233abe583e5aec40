// estimateClockOffset, exact in one pass: per take, the offsets at which a
// single clip claims it; per clip, the offsets at which exactly one take
// claims it, each of which is a matched take of that offset's full match.
#include "clip_chooser.h"
#include "clip_match.h"
#include "clip_timeline.h"
#include "offset_claims.h"
#include "take_clock.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace moravel {
namespace {

constexpr int32_t kMaxOffset = OffsetClaims::kMaxOffset;
using Counts = std::array<int64_t, 2 * kMaxOffset + 2>; // one per offset, and one past

// The claims grouped by clip, each clip's in any order.
std::vector<OffsetClaims::Claim> byClip(const std::vector<OffsetClaims::Claim> &claims, size_t clipCount,
                                        std::vector<size_t> &firstOfClip)
{
    firstOfClip.assign(clipCount + 1, 0);
    for (const OffsetClaims::Claim &claim : claims)
        ++firstOfClip[size_t(claim.clip) + 1];
    for (size_t clip = 0; clip < clipCount; ++clip)
        firstOfClip[clip + 1] += firstOfClip[clip];
    std::vector<OffsetClaims::Claim> grouped(claims.size());
    std::vector<size_t> next(firstOfClip.begin(), firstOfClip.end() - 1);
    for (const OffsetClaims::Claim &claim : claims)
        grouped[next[size_t(claim.clip)]++] = claim;
    return grouped;
}

// Adds, per offset, one for the clip when exactly one of its claims holds.
void addSoleClaims(std::vector<OffsetClaims::Claim>::iterator first,
                   std::vector<OffsetClaims::Claim>::iterator last,
                   std::vector<std::pair<int32_t, int32_t>> &events, Counts &matched)
{
    events.clear();
    for (auto claim = first; claim != last; ++claim) {
        events.push_back({claim->from, 1});
        events.push_back({claim->to + 1, -1});
    }
    std::sort(events.begin(), events.end());
    int32_t holding = 0;
    for (size_t i = 0; i < events.size();) {
        const int32_t offset = events[i].first;
        const bool wasSole = holding == 1;
        for (; i < events.size() && events[i].first == offset; ++i)
            holding += events[i].second;
        if (wasSole != (holding == 1))
            matched[size_t(offset + kMaxOffset)] += holding == 1 ? 1 : -1;
    }
}

// The smaller offset first, then the positive one.
bool preferred(int64_t a, int64_t b)
{
    return std::abs(a) != std::abs(b) ? std::abs(a) < std::abs(b) : a > b;
}

} // namespace

std::optional<int64_t> estimateClockOffset(const TakeList &takes, const ClipList &clips,
                                           const MatchSettings &settings)
{
    const ClipTimeline timeline(clips);
    const ClipChooser chooser(timeline, settings);
    OffsetClaims offsetClaims(timeline, chooser.before(), chooser.after());
    std::vector<OffsetClaims::Claim> claims;
    TakeClock clock(settings.zone);
    for (const Take *take : takes)
        offsetClaims.add(clock.wallMicros(take->createdAt), claims);

    std::vector<size_t> firstOfClip;
    std::vector<OffsetClaims::Claim> grouped = byClip(claims, clips.clips.size(), firstOfClip);
    Counts matched{};
    std::vector<std::pair<int32_t, int32_t>> events;
    for (size_t clip = 0; clip < clips.clips.size(); ++clip)
        addSoleClaims(grouped.begin() + ptrdiff_t(firstOfClip[clip]),
                      grouped.begin() + ptrdiff_t(firstOfClip[clip + 1]), events, matched);

    std::optional<int64_t> best;
    int64_t bestCount = 0;
    int64_t count = 0;
    for (int32_t offset = -kMaxOffset; offset <= kMaxOffset; ++offset) {
        count += matched[size_t(offset + kMaxOffset)];
        if (count > bestCount || (count == bestCount && count > 0 && preferred(offset, *best))) {
            best = offset;
            bestCount = count;
        }
    }
    return best;
}

} // namespace moravel
