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
    // The phone's clock minus the camera's: a take logged at 10:00:05 on a
    // phone 5 s ahead belongs to the clip running at 10:00:00.
    int64_t clockOffsetSeconds = 0;
    // How far before a clip's start and after its end a take still belongs
    // to it. Takes are logged around "cut", as the camera stops or just after.
    int64_t toleranceBeforeSeconds = 0;
    int64_t toleranceAfterSeconds = 90;
    // Reads a take time that carries a zone (UTC) as a wall clock here.
    QTimeZone zone = QTimeZone::systemTimeZone();
};

enum class MatchStatus : uint8_t { Matched, Ambiguous, Unmatched };

struct TakeMatch {
    MatchStatus status = MatchStatus::Unmatched;
    // The matched clip; for an ambiguous take the nearest candidate; -1 when unmatched.
    int32_t clip = -1;
    // An ambiguous take's other candidate clip, or -1 when its clip is
    // shared with another take.
    int32_t rival = -1;
    // Its clip comes before the clip of an earlier take of the same scene.
    bool outOfOrder = false;
};

struct MatchResult {
    std::vector<TakeMatch> takes;      // one per take, in the order given
    std::vector<int32_t> takesPerClip; // one per clip: takes that chose it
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

// Joins takes to clips by time of day. Pure: the same takes, clips and
// settings give the same result.
MatchResult matchTakes(const TakeList &takes, const ClipList &clips, const MatchSettings &settings);

// The clock offset within +-15 minutes, in whole seconds, that matches the
// most takes to distinct clips (ties to the smallest absolute offset);
// nothing when no offset matches any take. Reads every setting but the
// offset.
std::optional<int64_t> estimateClockOffset(const TakeList &takes, const ClipList &clips,
                                           const MatchSettings &settings);

} // namespace moravel
