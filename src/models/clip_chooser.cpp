#include "clip_chooser.h"

#include <algorithm>

namespace moravel {
namespace {

int64_t toleranceMicros(int64_t seconds)
{
    return std::clamp<int64_t>(seconds, 0, MatchSettings::kMaxToleranceSeconds) * 1'000'000;
}

} // namespace

ClipChooser::ClipChooser(const ClipTimeline &timeline, const MatchSettings &settings)
    : m_timeline(timeline), m_before(toleranceMicros(settings.toleranceBeforeSeconds)),
      m_after(toleranceMicros(settings.toleranceAfterSeconds))
{
}

bool ClipChooser::ranksBefore(const Candidate &a, const Candidate &b)
{
    if (a.distance != b.distance)
        return a.distance < b.distance;
    if (a.start != b.start)
        return a.start > b.start;
    return a.clip < b.clip;
}

ClipChooser::Choice ClipChooser::choose(int64_t time)
{
    m_candidates.clear();
    m_timeline.visit(time - m_after, time + m_before, [&](const ClipTimeline::Span &span) {
        const int64_t distance =
            time < span.start ? span.start - time : std::max<int64_t>(0, time - span.end);
        const Candidate candidate{distance, span.start, span.clip};
        // An undated clip close to a day long meets the time on two days.
        for (Candidate &seen : m_candidates) {
            if (seen.clip == span.clip) {
                if (ranksBefore(candidate, seen))
                    seen = candidate;
                return;
            }
        }
        m_candidates.push_back(candidate);
    });
    if (m_candidates.empty())
        return {};
    std::iter_swap(m_candidates.begin(),
                   std::min_element(m_candidates.begin(), m_candidates.end(), ranksBefore));
    const Candidate &first = m_candidates.front();
    Choice choice{MatchStatus::Matched, first.clip, -1, first.start};
    if (m_candidates.size() == 1)
        return choice;
    const Candidate &second = *std::min_element(m_candidates.begin() + 1, m_candidates.end(), ranksBefore);
    // One clip running at the time wins over clips the time is only near;
    // two running at once (two cameras), or only near ones, leave it open.
    if (first.distance == 0 && second.distance > 0)
        return choice;
    choice.status = MatchStatus::Ambiguous;
    choice.rival = second.clip;
    return choice;
}

} // namespace moravel
