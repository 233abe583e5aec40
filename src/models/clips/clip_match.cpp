/*
 * Pairs logged takes with the rolls the cameras recorded and reports the outcome per take, per
 * clip and per camera. Take times become wall-clock entries and clips become rolls; the clock
 * setting is settled next, because the alignment that gives the verdicts runs at its shift. Those
 * verdicts are then spread back, from a roll to its member clips and from an entry to the takes
 * that share it. The order check comes last, since it reads the finished status and sameAs of the
 * takes.
 */
#include "clip_match.h"

#include "clip_cameras.h"
#include "clip_time_lines.h"
#include "clock_search.h"
#include "roll_alignment.h"
#include "take_clock.h"
#include "take_entries.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace moravel {
namespace {

using Verdict = RollAlignment::Verdict;

// NoClip shares the final return, so every path gives a reason.
NotPlacedReason reasonOf(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Placed:
        return NotPlacedReason::None;
    case Verdict::Unsure:
        return NotPlacedReason::Unsure;
    case Verdict::ClipTaken:
        return NotPlacedReason::ClipTaken;
    case Verdict::NoClip:
        break;
    }
    return NotPlacedReason::NoClip;
}

// The placed takes of each production and scene in the order logged, which
// is their clips' order: one logged after a higher number was logged against
// the camera's order. Take 1 begins a pickup or another day's series.
size_t markOutOfOrder(const TakeList &takes, const std::vector<int64_t> &times,
                      std::vector<TakeMatch> &matches)
{
    std::vector<size_t> order;
    for (size_t i = 0; i < matches.size(); ++i) {
        // Only the take written for an entry counts, so a double tap enters the sequence once.
        if (matches[i].status == MatchStatus::Placed && matches[i].sameAs < 0)
            order.push_back(i);
    }
    const auto scene = [&](size_t i) { return std::tie(takes[i]->title, takes[i]->scene); };
    // The index as last key makes the order total: takes logged at the same time keep their list
    // order although std::sort is not stable.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::tie(takes[a]->title, takes[a]->scene, times[a], a) <
               std::tie(takes[b]->title, takes[b]->scene, times[b], b);
    });
    size_t count = 0;
    for (size_t k = 1; k < order.size(); ++k) {
        const Take &take = *takes[order[k]];
        const Take &previous = *takes[order[k - 1]];
        // Each take is held only against the one just before it: 1, 2, 5, 3, 4 marks 3 (after 5)
        // but not 4 (after 3).
        if (scene(order[k]) == scene(order[k - 1]) && take.takeNumber < previous.takeNumber &&
            take.takeNumber != 1) {
            matches[order[k]].outOfOrder = true;
            ++count;
        }
    }
    return count;
}

// Also fills `setting`, which the caller needs for the final alignment. The search runs even when
// the user gives an offset, since that offset is still weighed against zero, the next best and the
// best found.
OffsetEvidence evidenceOf(const ClockSearch &search, const MatchSettings &settings, ClockSetting &setting)
{
    const ClockSearch::Found found = search.find();
    OffsetEvidence evidence;
    evidence.alignedAtZero = found.atZero.placed;
    if (found.nextBest) {
        evidence.nextBestSeconds = found.nextBest->setting.offsetSeconds;
        evidence.alignedAtNextBest = found.nextBest->placed;
    }
    if (!settings.clockOffsetSeconds) {
        setting = found.best.setting;
        evidence.offsetSeconds = setting.offsetSeconds;
        evidence.aligned = found.best.placed;
        // Few takes, or another offset aligning nearly as many, leave it open.
        constexpr size_t kFewest = 4;
        // Three quarters of the best count is near enough to doubt it: with 20 placed, a next best
        // of 15 gives 60 >= 60 and is weak, while 14 gives 56 and is not.
        evidence.weak =
            found.best.placed < kFewest || 4 * evidence.alignedAtNextBest >= 3 * found.best.placed;
        return evidence;
    }
    const Alignment given = search.at(*settings.clockOffsetSeconds);
    setting = given.setting;
    evidence.found = false;
    evidence.offsetSeconds = setting.offsetSeconds;
    evidence.aligned = given.placed;
    // Clearly: a fifth more takes placed, and at least one.
    constexpr int64_t kApart = 10;
    // With 20 placed the bar is 24; with 3 the fifth rounds down to 0, and the max lifts the bar
    // to 4.
    const size_t enough = given.placed + std::max<size_t>(1, given.placed / 5);
    // A better offset less than 10 s from the given one is not reported, however many more takes
    // it places.
    if (found.best.placed >= enough &&
        std::abs(found.best.setting.offsetSeconds - setting.offsetSeconds) >= kApart) {
        evidence.betterSeconds = found.best.setting.offsetSeconds;
        evidence.alignedAtBetter = found.best.placed;
    }
    return evidence;
}

} // namespace

// Three index spaces meet here: `t` counts takes, `e` entries and `k` rolls in order of their end.
// Mixing them up compiles without complaint, so each step converts explicitly.
MatchResult matchTakes(const TakeList &takes, const ClipList &clips, const MatchSettings &settings)
{
    const std::vector<int64_t> wall = TakeClock(settings.zone).wallMicros(takes);
    const TakeEntries entries = TakeEntries::of(takes, wall);
    const ClipCameras cameras = ClipCameras::of(clips);
    const ClipTimeLines lines = ClipTimeLines::of(clips, cameras);

    MatchResult result;
    ClockSetting setting;
    // Must come before the alignment below, because this call sets `setting`.
    result.offset = evidenceOf(ClockSearch(entries, lines), settings, setting);

    // The take written for an entry: the last logged of a double tap, whose
    // notes are the latest word.
    std::vector<int32_t> written(entries.time.size(), -1);
    for (size_t t = 0; t < takes.size(); ++t) {
        const int32_t entry = entries.entryOf[t];
        // On equal times >= lets the take further down the list win.
        if (entry >= 0 && (written[size_t(entry)] < 0 || wall[t] >= wall[size_t(written[size_t(entry)])]))
            written[size_t(entry)] = int32_t(t);
    }

    const TimedClips &rolls = lines.rolls;
    const RollAlignment::Result aligned = RollAlignment::align(entries.time, rolls, setting.shiftMicros());
    result.takeOfClip.assign(clips.clips.size(), -1);
    std::vector<int64_t> delays;
    for (size_t e = 0; e < entries.time.size(); ++e) {
        if (aligned.verdict[e] != Verdict::Placed)
            continue;
        // `k` is a place in the rolls sorted by end, while members keeps the order the rolls were
        // created in; rolls.clip[k] leads from one to the other.
        const auto k = size_t(aligned.clip[e]);
        for (int32_t clip : lines.members[size_t(rolls.clip[k])])
            result.takeOfClip[size_t(clip)] = written[e];
        // The delay is taken on the camera's clock: with a shift of 5 s, a take logged at 10:00:10
        // for a roll that ended at 10:00:00 gives 5 s. A take logged while the roll still ran
        // gives a negative delay.
        delays.push_back(entries.time[e] - setting.shiftMicros() - rolls.end[k]);
    }
    if (!delays.empty()) {
        // A partial sort is enough for the median; of an even number it takes the upper middle,
        // the third smallest of four.
        std::nth_element(delays.begin(), delays.begin() + ptrdiff_t(delays.size() / 2), delays.end());
        result.offset.typicalDelaySeconds = delays[delays.size() / 2] / 1'000'000;
    }
    // One entry per name in the same order, so that cameras.ofClip can index result.cameras below.
    for (const std::string &name : cameras.names)
        result.cameras.push_back({name, 0, 0});
    for (size_t clip = 0; clip < clips.clips.size(); ++clip) {
        CameraMatch &camera = result.cameras[cameras.ofClip[clip]];
        ++camera.clips;
        camera.clipsWithTake += result.takeOfClip[clip] >= 0;
    }

    result.takes.resize(takes.size());
    for (size_t t = 0; t < takes.size(); ++t) {
        TakeMatch &match = result.takes[t];
        const int32_t entry = entries.entryOf[t];
        // Without a time there is no entry to look up, so status, clip and sameAs keep their
        // defaults.
        if (entry < 0) {
            match.reason = NotPlacedReason::NoTime;
            continue;
        }
        const size_t e = size_t(entry);
        match.reason = reasonOf(aligned.verdict[e]);
        match.status = match.reason == NotPlacedReason::None ? MatchStatus::Placed : MatchStatus::NotPlaced;
        // Tests the clip and not the status, because an Unsure take also reports the roll it fits
        // best.
        if (aligned.clip[e] >= 0) {
            // The roll's first clip in the list stands for it.
            const auto k = size_t(aligned.clip[e]);
            const std::vector<int32_t> &members = lines.members[size_t(rolls.clip[k])];
            // Members are stored by start time, not by list position, so the first in the list has
            // to be searched for. A roll has at least the clip that opened it.
            match.clip = *std::min_element(members.begin(), members.end());
        }
        // All takes of an entry share its verdict and clip; those not written point to the one
        // that was.
        match.sameAs = written[e] == int32_t(t) ? -1 : written[e];
    }
    for (const TakeMatch &match : result.takes)
        ++(match.status == MatchStatus::Placed ? result.placed : result.notPlaced);
    result.clipsWithoutTake = size_t(std::count(result.takeOfClip.begin(), result.takeOfClip.end(), -1));
    result.clipsWithTake = clips.clips.size() - result.clipsWithoutTake;
    result.outOfOrder = markOutOfOrder(takes, wall, result.takes);
    return result;
}

} // namespace moravel
