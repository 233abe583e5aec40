#include "clock_search.h"

#include "clip_match.h"
#include "delay_tiers.h"
#include "roll_alignment.h"

#include <algorithm>
#include <map>

namespace moravel {
namespace {

constexpr int64_t kSecond = DelayTiers::kSecond;
constexpr int64_t kDay = ClipTimeLines::kDayMicros;
constexpr int64_t kRange = MatchSettings::kSearchSeconds;

constexpr int64_t floorDiv(int64_t a, int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// A long log is judged on evenly spread stretches of takes logged in a row,
// so that each stretch still aligns as a sequence.
constexpr size_t kStretches = 16;
constexpr size_t kStretchTakes = 2000;
// Meetings of a take and a clip weighed for the candidates, at most.
constexpr size_t kMeetingBudget = 4'000'000;
constexpr size_t kPeaksPerDay = 10;
// Offsets nearer each other than this are one candidate.
constexpr int64_t kPeakSpacing = 20;
constexpr size_t kDaysSearched = 4;

// Per offset from -kRange to kRange seconds, the weight of every meeting of
// a take and a clip near it: the sum of the DelayTiers weights at that offset.
class OffsetHistogram {
public:
    OffsetHistogram() : m_change(size_t(2 * kRange + 2), 0) {}

    // A take `gap` microseconds after a clip's cut at offset 0.
    void add(int64_t gap, int64_t length)
    {
        const int64_t earliest = -(length + DelayTiers::kSlack);
        if (length < DelayTiers::kShortClip) {
            addRange(gap, earliest, DelayTiers::kLatest, DelayTiers::kShortClipWeight);
            return;
        }
        addRange(gap, earliest, DelayTiers::kTiers.front().from - 1, DelayTiers::kDuringWeight);
        for (const DelayTiers::Tier &tier : DelayTiers::kTiers)
            addRange(gap, std::max(tier.from, earliest), tier.to, tier.weight);
    }
    std::vector<int64_t> totals() const
    {
        std::vector<int64_t> sums(size_t(2 * kRange + 1));
        int64_t sum = 0;
        for (size_t i = 0; i < sums.size(); ++i)
            sums[i] = sum += m_change[i];
        return sums;
    }

private:
    // The offsets o with gap - o seconds within [from, to] delay.
    void addRange(int64_t gap, int64_t from, int64_t to, int32_t weight)
    {
        const int64_t lowest = std::max(-kRange, -floorDiv(to - gap, kSecond));
        const int64_t highest = std::min(kRange, floorDiv(gap - from, kSecond));
        if (lowest > highest)
            return;
        m_change[size_t(lowest + kRange)] += weight;
        m_change[size_t(highest + kRange + 1)] -= weight;
    }

    std::vector<int64_t> m_change;
};

// The middles of the highest plateaus, kPeakSpacing apart, in seconds.
std::vector<int64_t> peaks(const std::vector<int64_t> &totals)
{
    std::vector<size_t> order(totals.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&totals](size_t a, size_t b) { return totals[a] > totals[b]; });
    std::vector<int64_t> found;
    for (size_t i : order) {
        if (found.size() == kPeaksPerDay || totals[i] <= 0)
            break;
        size_t last = i;
        while (last + 1 < totals.size() && totals[last + 1] == totals[i])
            ++last;
        const int64_t middle = int64_t((i + last) / 2) - kRange;
        const bool near = std::any_of(found.begin(), found.end(), [middle](int64_t peak) {
            return std::abs(peak - middle) < kPeakSpacing;
        });
        if (!near)
            found.push_back(middle);
    }
    return found;
}

// Of delays in ascending order, the first of the most that lie within 75 s
// of it: where the bulk of the logs begins, past a few early ones.
int64_t busiestMinute(const std::vector<int64_t> &delays)
{
    constexpr int64_t kWindow = 75 * kSecond;
    size_t best = 0;
    size_t most = 0;
    for (size_t first = 0, last = 0; first < delays.size(); ++first) {
        while (last < delays.size() && delays[last] - delays[first] <= kWindow)
            ++last;
        if (last - first > most) {
            most = last - first;
            best = first;
        }
    }
    return delays[best];
}

} // namespace

ClockSearch::ClockSearch(const TakeEntries &entries, const ClipTimeLines &clips) : m_clips(clips)
{
    const std::vector<int64_t> &times = entries.time;
    if (times.size() <= kStretches * kStretchTakes) {
        m_times = times;
    } else {
        for (size_t s = 0; s < kStretches; ++s) {
            const size_t first = (times.size() - kStretchTakes) * s / (kStretches - 1);
            m_times.insert(m_times.end(), times.begin() + ptrdiff_t(first),
                           times.begin() + ptrdiff_t(first + kStretchTakes));
        }
    }
    if (clips.dated) {
        m_days = {0};
        return;
    }
    // The days most takes were logged on, and each day before (a night shoot
    // logged after midnight belongs to a list that began the day before).
    std::map<int64_t, size_t> takesOn;
    for (int64_t time : m_times)
        ++takesOn[floorDiv(time, kDay)];
    std::vector<std::pair<size_t, int64_t>> busiest;
    busiest.reserve(takesOn.size());
    for (const auto &[day, count] : takesOn)
        busiest.emplace_back(count, day);
    std::stable_sort(busiest.begin(), busiest.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    for (size_t i = 0; i < busiest.size() && i < kDaysSearched; ++i) {
        for (int64_t day : {busiest[i].second, busiest[i].second - 1}) {
            if (std::find(m_days.begin(), m_days.end(), day) == m_days.end())
                m_days.push_back(day);
        }
    }
    if (m_days.empty())
        m_days = {0};
}

Alignment ClockSearch::align(ClockSetting setting) const
{
    const RollAlignment::Result result = RollAlignment::align(m_times, m_clips.rolls, setting.shiftMicros());
    Alignment alignment{setting, result.score, result.placed, std::vector<int32_t>(m_times.size(), -1)};
    for (size_t e = 0; e < m_times.size(); ++e) {
        if (result.verdict[e] == RollAlignment::Verdict::Placed)
            alignment.rolls[e] = result.clip[e];
    }
    return alignment;
}

bool Alignment::differsFrom(const Alignment &other) const
{
    size_t alike = 0;
    for (size_t e = 0; e < rolls.size() && e < other.rolls.size(); ++e)
        alike += rolls[e] >= 0 && rolls[e] == other.rolls[e];
    return 2 * alike < placed;
}

std::vector<ClockSetting> ClockSearch::candidates() const
{
    const TimedClips &rolls = m_clips.rolls;
    if (rolls.end.empty())
        return {};
    const int64_t span = std::max<int64_t>(rolls.end.back() - rolls.end.front(), kSecond);
    const int64_t window = 2 * kRange * kSecond + DelayTiers::kLatest;
    const auto meetings = size_t(double(rolls.end.size()) * std::min(1.0, double(window) / double(span)) + 1);
    const size_t stride = std::max<size_t>(1, meetings * m_times.size() / kMeetingBudget);

    std::vector<ClockSetting> found;
    for (int64_t day : m_days) {
        OffsetHistogram histogram;
        for (size_t e = 0; e < m_times.size(); e += stride) {
            const int64_t time = m_times[e] - day * kDay;
            const auto at = [&rolls](int64_t t) {
                return size_t(std::lower_bound(rolls.end.begin(), rolls.end.end(), t) - rolls.end.begin());
            };
            // Rolls that end later count while rolling, as many as the alignment looks at.
            const size_t last =
                at(time + kRange * kSecond + DelayTiers::kSlack) + RollAlignment::kRollingScan;
            for (size_t k = at(time - kRange * kSecond - DelayTiers::kLatest);
                 k < rolls.end.size() && k < last &&
                 rolls.end[k] <= time + kRange * kSecond + DelayTiers::kSlack + rolls.longest;
                 ++k)
                histogram.add(time - rolls.end[k], rolls.end[k] - rolls.start[k]);
        }
        for (int64_t offset : peaks(histogram.totals()))
            found.push_back({offset, day});
    }
    return found;
}

std::vector<int64_t> ClockSearch::placedDelays(ClockSetting setting) const
{
    std::vector<int64_t> delays;
    const int64_t shift = setting.shiftMicros();
    const TimedClips &rolls = m_clips.rolls;
    const RollAlignment::Result result = RollAlignment::align(m_times, rolls, shift);
    for (size_t e = 0; e < m_times.size(); ++e) {
        if (result.verdict[e] == RollAlignment::Verdict::Placed)
            delays.push_back(m_times[e] - shift - rolls.end[size_t(result.clip[e])]);
    }
    std::sort(delays.begin(), delays.end());
    return delays;
}

ClockSearch::Found ClockSearch::find() const
{
    std::vector<Alignment> judged;
    for (const ClockSetting &setting : candidates())
        judged.push_back(align(setting));
    Found found;
    found.atZero = align({0, m_days.front()});
    found.best = found.atZero;
    // A tie goes to the offset nearer zero: a set that rolls to a steady
    // beat aligns as well a take later, and the clocks are more often near.
    const auto better = [](const Alignment &a, const Alignment &b) {
        return a.score != b.score ? a.score > b.score
                                  : std::abs(a.setting.offsetSeconds) < std::abs(b.setting.offsetSeconds);
    };
    for (const Alignment &alignment : judged) {
        if (better(alignment, found.best))
            found.best = alignment;
    }
    if (found.best.score > 0) {
        // The alignment holds over a range of offsets as wide as the logging
        // delays: the clock offset is where most logs come within a minute
        // and a quarter of the cut, the quickest a couple of seconds after it.
        constexpr int64_t kQuickest = 2 * kSecond;
        const std::vector<int64_t> delays = placedDelays(found.best.setting);
        if (!delays.empty()) {
            ClockSetting setting = found.best.setting;
            setting.offsetSeconds += floorDiv(busiestMinute(delays) - kQuickest, kSecond);
            // Within the plateau nearly every take stays placed; a move that
            // loses more was set off by outliers.
            const Alignment moved = align(setting);
            if (10 * moved.placed >= 9 * found.best.placed)
                found.best = moved;
        }
        const std::vector<int64_t> settled = placedDelays(found.best.setting);
        if (!settled.empty())
            found.typicalDelaySeconds = floorDiv(settled[settled.size() / 2], kSecond);
    }
    if (found.best.setting.day != found.atZero.setting.day)
        found.atZero = align({0, found.best.setting.day});
    judged.push_back(found.atZero);
    for (const Alignment &alignment : judged) {
        if (found.best.differsFrom(alignment) && alignment.score > 0 &&
            (!found.nextBest || alignment.score > found.nextBest->score))
            found.nextBest = alignment;
    }
    return found;
}

Alignment ClockSearch::at(int64_t offsetSeconds) const
{
    Alignment best = align({offsetSeconds, m_days.front()});
    for (size_t i = 1; i < m_days.size(); ++i) {
        const Alignment alignment = align({offsetSeconds, m_days[i]});
        if (alignment.score > best.score)
            best = alignment;
    }
    return best;
}

} // namespace moravel
