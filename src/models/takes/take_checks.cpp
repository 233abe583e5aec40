#include "take_checks.h"

#include "take_log_set.h"

#include <algorithm>
#include <tuple>

namespace moravel {
namespace {

// What a take is sorted by: its production, scene and number, then its place in the log.
struct Placed {
    uint32_t production;
    int64_t scene;
    int64_t number;
    size_t position;
    const Take *take;
};

bool before(const Placed &a, const Placed &b)
{
    return std::tie(a.production, a.scene, a.number, a.position) <
           std::tie(b.production, b.scene, b.number, b.position);
}

} // namespace

TakeChecks::TakeChecks(const TakeLogSet &log, const TakeList &takes)
{
    std::vector<Placed> placed;
    placed.reserve(takes.size());
    for (const Take *take : takes)
        placed.push_back({log.productionOf(take), take->scene, take->takeNumber, log.positionOf(take), take});
    std::sort(placed.begin(), placed.end(), before);
    m_sorted.reserve(placed.size());
    for (const Placed &take : placed)
        m_sorted.push_back(take.take);

    const std::span<const Take *const> all(m_sorted);
    for (size_t first = 0; first < placed.size();) {
        size_t last = first + 1;
        while (last < placed.size() && placed[last].production == placed[first].production &&
               placed[last].scene == placed[first].scene)
            ++last;
        checkScene(all.subspan(first, last - first));
        first = last;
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
