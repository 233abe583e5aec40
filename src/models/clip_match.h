#pragma once

#include "clip_list.h"
#include "take_list.h"

#include <QTimeZone>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace moravel {

struct MatchSettings {
    // The widest settings anyone means: a phone left on another zone is
    // hours off, but a take an hour from its clip belongs to another one.
    static constexpr int64_t kMaxClockOffsetSeconds = 12 * 3600;
    static constexpr int64_t kMaxToleranceSeconds = 3600;

    // The phone's clock minus the camera's: a take logged at 10:00:05 on a
    // phone 5 s ahead belongs to the clip running at 10:00:00.
    int64_t clockOffsetSeconds = 0;
    // How far before a clip's start and after its end a take still belongs
    // to it. Takes are logged around "cut", as the camera stops or just after.
    // Both edges count; each is read within 0 and kMaxToleranceSeconds.
    int64_t toleranceBeforeSeconds = 0;
    int64_t toleranceAfterSeconds = 90;
    // Reads a take time that carries a zone (UTC) as the wall clock here at
    // that instant, summer time included; an invalid zone leaves it UTC.
    QTimeZone zone = QTimeZone::systemTimeZone();
};

enum class MatchStatus : uint8_t { Matched, Ambiguous, Unmatched };

// A take belongs to the clips whose run, widened by the tolerances, holds its
// time. Matched: one such clip, or exactly one that was running at the time,
// and no other take matched to that clip. Ambiguous: several clips running
// at the time (two cameras), several only near it, or a clip matched by
// several takes. Unmatched: none.
struct TakeMatch {
    MatchStatus status = MatchStatus::Unmatched;
    // The matched clip. An ambiguous take's nearest candidate: of clips
    // running at its time the one that started last; -1 when unmatched.
    int32_t clip = -1;
    // An ambiguous take's next candidate by the same order, or -1 when its
    // clip is shared with another take.
    int32_t rival = -1;
    // Matched, and its clip started before the clip of the matched take
    // before it (by take number, then time) of the same production and scene.
    bool outOfOrder = false;
};

struct MatchResult {
    std::vector<TakeMatch> takes; // one per take, in the order given
    // One per clip: the takes matched to it, those that share it included.
    std::vector<int32_t> takesPerClip;
    size_t matched = 0;
    size_t ambiguous = 0;
    size_t unmatched = 0;
    size_t clipsWithoutTake = 0;
    size_t outOfOrder = 0;
};

// A clip list and the match of the takes being exported against it: what
// the editorial forms write. MatchResult::takes is parallel to those takes.
struct ClipJoin {
    ClipList clips;
    MatchSettings settings;
    MatchResult match;
};

// Joins takes to clips by time of day (clips placed as ClipTimeline tells).
// Pure: the same takes, clips and settings give the same result.
MatchResult matchTakes(const TakeList &takes, const ClipList &clips, const MatchSettings &settings);

// The clock offset within +-15 minutes, in whole seconds, whose matchTakes
// has the most Matched takes; ties to the smallest absolute offset, then the
// positive one; nothing when no offset matches any take. Reads every setting
// but the offset. Exact, without a match per offset: one pass over each
// take's clips within 15 minutes finds, for every offset at once, the takes
// a single clip claims and the clips a single take claims.
std::optional<int64_t> estimateClockOffset(const TakeList &takes, const ClipList &clips,
                                           const MatchSettings &settings);

} // namespace moravel
