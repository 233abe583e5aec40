#include "roll_alignment.h"

#include "delay_tiers.h"

#include <algorithm>

namespace moravel {
namespace {

struct Pair {
    int32_t entry;
    int32_t clip;
    int32_t weight;
};

// The pairs each take may form: clips whose cut it was logged near.
class Pairs {
public:
    Pairs(std::span<const int64_t> times, const TimedClips &clips, int64_t shift)
    {
        begin.reserve(times.size() + 1);
        struct Candidate {
            Pair pair;
            int64_t delay;
        };
        std::vector<Candidate> candidates;
        for (size_t i = 0; i < times.size(); ++i) {
            begin.push_back(all.size());
            const int64_t time = times[i] - shift;
            candidates.clear();
            // The clip rolling when the take was logged, if any: the first to end after.
            const auto rolling =
                size_t(std::lower_bound(clips.end.begin(), clips.end.end(), time) - clips.end.begin());
            const bool whileRolling = rolling < clips.end.size() && clips.start[rolling] <= time;
            auto k = size_t(std::lower_bound(clips.end.begin(), clips.end.end(), time - DelayTiers::kLatest) -
                            clips.end.begin());
            const size_t last = rolling + RollAlignment::kRollingScan;
            for (; k < clips.end.size() && k < last &&
                   clips.end[k] <= time + DelayTiers::kSlack + clips.longest;
                 ++k) {
                const int64_t delay = time - clips.end[k];
                const int32_t weight =
                    DelayTiers::weight(delay, clips.end[k] - clips.start[k], whileRolling && rolling != k);
                if (weight > 0)
                    candidates.push_back({{int32_t(i), int32_t(k), weight}, delay});
            }
            if (candidates.size() > RollAlignment::kMaxPairsPerTake) {
                // The best fits: the highest weight, then the cut nearest a typical delay.
                const auto fit = [](const Candidate &c) {
                    return std::make_pair(-c.pair.weight, std::abs(c.delay - 20 * DelayTiers::kSecond));
                };
                std::nth_element(candidates.begin(), candidates.begin() + RollAlignment::kMaxPairsPerTake - 1,
                                 candidates.end(),
                                 [&fit](const Candidate &a, const Candidate &b) { return fit(a) < fit(b); });
                candidates.resize(RollAlignment::kMaxPairsPerTake);
                std::sort(candidates.begin(), candidates.end(),
                          [](const Candidate &a, const Candidate &b) { return a.pair.clip < b.pair.clip; });
            }
            for (const Candidate &candidate : candidates)
                all.push_back(candidate.pair);
        }
        begin.push_back(all.size());
    }

    std::vector<Pair> all;     // by entry, then clip
    std::vector<size_t> begin; // per entry, its first pair; one more at the end
};

// Prefix maxima of alignment scores over clip positions.
class FenwickMax {
public:
    struct Best {
        int64_t score = 0;
        int32_t pair = -1; // the pair the best alignment ends or starts at
    };

    explicit FenwickMax(size_t size) : m_tree(size + 1) {}

    // The best over positions 1 to `position`.
    Best upTo(size_t position) const
    {
        Best best;
        for (; position > 0; position &= position - 1) {
            if (m_tree[position].score > best.score)
                best = m_tree[position];
        }
        return best;
    }
    void raise(size_t position, Best value)
    {
        for (; position < m_tree.size(); position += position & (~position + 1)) {
            if (value.score > m_tree[position].score)
                m_tree[position] = value;
        }
    }

private:
    std::vector<Best> m_tree;
};

} // namespace

RollAlignment::Result RollAlignment::align(std::span<const int64_t> times, const TimedClips &clips,
                                           int64_t shift)
{
    const Pairs pairs(times, clips, shift);
    const std::vector<Pair> &all = pairs.all;
    const size_t clipCount = clips.clip.size();

    // The best alignment ending at each pair, and the pair before it there.
    std::vector<int64_t> ending(all.size());
    std::vector<int32_t> before(all.size());
    FenwickMax forward(clipCount);
    for (size_t e = 0; e < times.size(); ++e) {
        for (size_t p = pairs.begin[e]; p < pairs.begin[e + 1]; ++p) {
            const FenwickMax::Best best = forward.upTo(size_t(all[p].clip));
            ending[p] = best.score + all[p].weight;
            before[p] = best.pair;
        }
        // A take's pairs go in once all are scored: one take, one clip.
        for (size_t p = pairs.begin[e]; p < pairs.begin[e + 1]; ++p)
            forward.raise(size_t(all[p].clip) + 1, {ending[p], int32_t(p)});
    }
    // The best alignment starting at each pair.
    std::vector<int64_t> starting(all.size());
    FenwickMax backward(clipCount);
    for (size_t e = times.size(); e-- > 0;) {
        for (size_t p = pairs.begin[e]; p < pairs.begin[e + 1]; ++p)
            starting[p] = backward.upTo(clipCount - 1 - size_t(all[p].clip)).score + all[p].weight;
        for (size_t p = pairs.begin[e]; p < pairs.begin[e + 1]; ++p)
            backward.raise(clipCount - size_t(all[p].clip), {starting[p], int32_t(p)});
    }

    Result result;
    result.clip.assign(times.size(), -1);
    result.verdict.assign(times.size(), Verdict::NoClip);
    int32_t last = -1;
    for (size_t p = 0; p < all.size(); ++p) {
        if (last < 0 || ending[p] > ending[size_t(last)])
            last = int32_t(p);
    }
    if (last < 0)
        return result;
    result.score = ending[size_t(last)];
    std::vector<int32_t> chosen(times.size(), -1); // per entry, its pair in the best alignment
    for (int32_t p = last; p >= 0; p = before[size_t(p)])
        chosen[size_t(all[size_t(p)].entry)] = p;
    const auto through = [&](size_t p) { return ending[p] + starting[p] - all[p].weight; };

    // A crossing pair's take was logged within reach of this pair's clip.
    const int64_t reach = DelayTiers::kLatest + DelayTiers::kSlack + clips.longest;
    constexpr size_t kMaxNeighbours = 64;
    for (size_t e = 0; e < times.size(); ++e) {
        if (pairs.begin[e] == pairs.begin[e + 1])
            continue;
        if (chosen[e] < 0) {
            size_t best = pairs.begin[e];
            for (size_t p = best + 1; p < pairs.begin[e + 1]; ++p) {
                if (through(p) > through(best))
                    best = p;
            }
            const bool unsure = result.score - through(best) < kMargin;
            result.verdict[e] = unsure ? Verdict::Unsure : Verdict::ClipTaken;
            result.clip[e] = unsure ? all[best].clip : -1;
            continue;
        }
        const Pair &pair = all[size_t(chosen[e])];
        int64_t rival = result.score - pair.weight;
        const size_t from = e > kMaxNeighbours ? e - kMaxNeighbours : 0;
        const size_t to = std::min(times.size(), e + kMaxNeighbours + 1);
        for (size_t n = from; n < to; ++n) {
            if (times[n] < times[e] - reach || times[n] > times[e] + reach)
                continue;
            for (size_t q = pairs.begin[n]; q < pairs.begin[n + 1]; ++q) {
                const bool conflicts = n == e || all[q].clip == pair.clip ||
                                       (n < e && all[q].clip > pair.clip) ||
                                       (n > e && all[q].clip < pair.clip);
                if (conflicts && q != size_t(chosen[e]))
                    rival = std::max(rival, through(q));
            }
        }
        result.clip[e] = pair.clip;
        result.verdict[e] = result.score - rival >= kMargin ? Verdict::Placed : Verdict::Unsure;
    }
    leaveOutSkips(times, clips, shift, result);
    result.placed = size_t(std::count(result.verdict.begin(), result.verdict.end(), Verdict::Placed));
    return result;
}

// A take logged after another roll came and went since its clip's cut was
// logged late, or belongs to that other roll with the take logged next
// never rolled and its own clip a rehearsal or wild roll. Times alone cannot
// tell these apart: the take and the one on that other roll are left out.
void RollAlignment::leaveOutSkips(std::span<const int64_t> times, const TimedClips &clips, int64_t shift,
                                  Result &result)
{
    std::vector<int32_t> entryOf(clips.end.size(), -1);
    for (size_t e = 0; e < times.size(); ++e) {
        if (result.verdict[e] == Verdict::Placed)
            entryOf[size_t(result.clip[e])] = int32_t(e);
    }
    std::vector<size_t> doubtful;
    for (size_t e = 0; e < times.size(); ++e) {
        if (result.verdict[e] != Verdict::Placed)
            continue;
        const auto k = size_t(result.clip[e]);
        const int64_t time = times[e] - shift;
        for (size_t r = k + 1; r < clips.end.size() && clips.end[r] < time; ++r) {
            // A false start no one logged is no take that came and went.
            if (clips.start[r] < clips.end[k] || clips.end[r] - clips.start[r] < DelayTiers::kShortClip)
                continue;
            doubtful.push_back(e);
            if (entryOf[r] >= 0)
                doubtful.push_back(size_t(entryOf[r]));
        }
    }
    for (size_t e : doubtful)
        result.verdict[e] = Verdict::Unsure;
}

} // namespace moravel
