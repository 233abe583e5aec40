#pragma once

#include "clip_list.h"
#include "take_list.h"

#include <QTimeZone>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace moravel {

struct MatchSettings {
    // A phone left on another zone is hours off; whole hours are the user's
    // to give, the search finds what is left within kSearchSeconds.
    static constexpr int64_t kMaxClockOffsetSeconds = int64_t{12} * 3600;
    static constexpr int64_t kSearchSeconds = int64_t{15} * 60;

    // The phone's clock minus the camera's, when the user gives it: a take
    // logged at 10:00:05 on a phone 5 s ahead was logged at 10:00:00 camera
    // time. Without it the offset is found from the takes and the clips.
    std::optional<int64_t> clockOffsetSeconds;
    // Reads a take time that carries a zone (UTC) as the wall clock here at
    // that instant, summer time included; an invalid zone leaves it UTC.
    QTimeZone zone = QTimeZone::systemTimeZone();
};

enum class MatchStatus : uint8_t { Placed, NotPlaced };

// Why a take went onto no clip; the review lists every one.
enum class NotPlacedReason : uint8_t {
    None,     // placed
    NoTime,   // the take file gives no time for it
    NoClip,   // no clip of any camera ends near its time
    Unsure,   // it fits a clip about as well as it fits another, or as well
              // as another take fits that clip: left out rather than guessed
    ClipTaken // the clips near it belong to other takes, which fit them better
};

struct TakeMatch {
    MatchStatus status = MatchStatus::NotPlaced;
    NotPlacedReason reason = NotPlacedReason::NoClip;
    // Placed: the first in the list of the clips the cameras rolled for it
    // (MatchResult::takeOfClip tells them all). Unsure: that of the roll it
    // fits best. Otherwise -1.
    int32_t clip = -1;
    // Logged twice within a minute with the same scene and take number: the
    // later log, the one written onto the clips this one shares; -1 for the
    // take written (or one logged once).
    int32_t sameAs = -1;
    // Placed, and logged after a placed take of the same production and
    // scene with a higher number (bar take 1, which begins a pickup).
    bool outOfOrder = false;
};

// One camera of the list: its clips are matched on their own, so a take
// gets its A clip and its B clip alike.
struct CameraMatch {
    std::string name; // "A", "B", ...; empty when the list tells no camera
    size_t clips = 0;
    size_t clipsWithTake = 0;
};

// How the clock offset in use came about, and how sure it is: the takes the
// sequences align at it against the next best offset and against zero.
struct OffsetEvidence {
    int64_t offsetSeconds = 0;
    bool found = true; // found from the takes and clips, not given
    // Typically how long after its clip's cut a take was logged, at the offset.
    int64_t typicalDelaySeconds = 0;
    size_t aligned = 0;
    std::optional<int64_t> nextBestSeconds;
    size_t alignedAtNextBest = 0;
    size_t alignedAtZero = 0;
    // The found offset is not clearly better than the next best.
    bool weak = false;
    // A given offset another offset clearly beats: that offset, and its takes.
    std::optional<int64_t> betterSeconds;
    size_t alignedAtBetter = 0;
};

struct MatchResult {
    std::vector<TakeMatch> takes; // one per take, in the order given
    // One per clip: the take written onto it, or -1.
    std::vector<int32_t> takeOfClip;
    std::vector<CameraMatch> cameras;
    OffsetEvidence offset;
    size_t placed = 0;
    size_t notPlaced = 0; // placed + notPlaced = takes
    size_t clipsWithTake = 0;
    size_t clipsWithoutTake = 0; // the two add up to the clips
    size_t outOfOrder = 0;
};

// A clip list and the match of the takes being exported against it: what
// the editorial forms write. MatchResult::takes is parallel to those takes.
struct ClipJoin {
    ClipList clips;
    MatchSettings settings;
    MatchResult match;
};

// Places takes on clips. On each camera, takes in the order logged and clips
// in the order recorded go together one to one, a take logged around its
// clip's cut; the two sequences are aligned with gaps on both sides (clips
// no one logged, takes never rolled), and a take goes onto a clip only when
// the alignment holds it clearly: no other way of pairing it or its clip
// comes close. Pure: the same takes, clips and settings give the same result.
MatchResult matchTakes(const TakeList &takes, const ClipList &clips, const MatchSettings &settings);

} // namespace moravel
