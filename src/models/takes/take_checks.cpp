/*
 * Finds repeated numbers, gaps and scenes without a good take by sorting the takes once and
 * scanning neighbours. The constructor groups the takes by production, sorts each group by scene
 * and number, and hands each run of one scene to checkScene, which appends to m_findings. The
 * findings hold spans into m_sorted, so it has to be in its final order before the scan begins.
 */
#include "take_checks.h"

#include "huge_pages.h"
#include "take_log_set.h"
#include "take_order.h"

#include <algorithm>
#include <numeric>

namespace moravel {

TakeChecks::TakeChecks(const TakeLogSet &log, const TakeList &takes)
{
    // By production, scene, number and place in the log. The takes come in
    // log order: they are dealt out to their productions (a handful) keeping
    // that order, reading them in turn, then each production's are sorted by
    // scene and number by a stable sort.
    reserveWithHugePages(m_sorted, takes.size());
    // Production p occupies start[p] up to start[p + 1]; these two bounds serve when there is just
    // one.
    std::vector<size_t> start{0, takes.size()};
    if (log.productions().size() > 1) {
        std::vector<uint32_t> productionOf;
        reserveWithHugePages(productionOf, takes.size());
        start.assign(log.productions().size() + 1, 0);
        for (const Take *take : takes) {
            productionOf.push_back(log.productionOf(take));
            // Counting one slot up makes the sums below into starting places: counts of 3 and 2
            // give {0, 3, 2}, then {0, 3, 5}.
            ++start[productionOf.back() + 1];
        }
        std::partial_sum(start.begin(), start.end(), start.begin());
        // A separate set of write positions, since `start` is still needed as bounds afterwards.
        std::vector<size_t> next(start.begin(), start.end() - 1);
        m_sorted.resize(takes.size());
        for (size_t i = 0; i < takes.size(); ++i)
            m_sorted[next[productionOf[i]]++] = takes[i];
    } else {
        m_sorted.assign(takes.begin(), takes.end());
    }
    for (size_t production = 0; production + 1 < start.size(); ++production)
        sortTakes(std::span(m_sorted).subspan(start[production], start[production + 1] - start[production]),
                  SortColumn::Scene, true);

    const std::span<const Take *const> all(m_sorted);
    for (size_t production = 0; production + 1 < start.size(); ++production) {
        for (size_t first = start[production]; first < start[production + 1];) {
            size_t last = first + 1;
            while (last < start[production + 1] && m_sorted[last]->scene == m_sorted[first]->scene)
                ++last;
            checkScene(all.subspan(first, last - first));
            first = last;
        }
    }
}

void TakeChecks::checkScene(std::span<const Take *const> scene)
{
    const Take &head = *scene.front();
    const auto finding = [&](TakeCheck::Kind kind, int64_t firstTake, int64_t lastTake,
                             std::span<const Take *const> takes) {
        m_findings.push_back({kind, head.title, head.scene, firstTake, lastTake, takes});
    };
    // `group` holds the takes of one number; `previous` those of the number before.
    std::span<const Take *const> previous;
    for (auto first = scene.begin(); first != scene.end();) {
        const int64_t number = (*first)->takeNumber;
        const auto last =
            std::find_if_not(first, scene.end(), [&](const Take *t) { return t->takeNumber == number; });
        const std::span<const Take *const> group(first, last);
        // Numbers 3 and then 6 report 4 to 5 missing. The two groups adjoin in the sorted list, so
        // one span covers both.
        if (!previous.empty() && previous.front()->takeNumber + 1 < number)
            finding(TakeCheck::Kind::Missing, previous.front()->takeNumber + 1, number - 1,
                    {previous.begin(), group.end()});
        if (group.size() > 1)
            finding(TakeCheck::Kind::Repeated, number, number, group);
        previous = group;
        first = last;
    }
    if (std::none_of(scene.begin(), scene.end(), [](const Take *t) { return t->isGood; }))
        finding(TakeCheck::Kind::NoGoodTake, 0, 0, scene);
}

} // namespace moravel
