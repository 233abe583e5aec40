/*
 * Sorts the takes by title, scene and number, then reports gaps in the numbering, repeated numbers
 * and scenes without a good take. The constructor cuts the sorted list into scenes and
 * checkScene() cuts each scene into groups of one number. Both rely on the sort having made equal
 * takes adjacent, and the spans they pass on point into m_sorted, which must keep its order and
 * storage while those are in use.
 */
#include "take_checks.h"

#include <algorithm>
#include <tuple>

namespace moravel {
namespace {

// Takes of one export lie in one array in file order, so their addresses keep
// equal numbers in the order they were logged.
bool before(const Take *a, const Take *b)
{
    return std::tie(a->titleIndex, a->scene, a->takeNumber, a) <
           std::tie(b->titleIndex, b->scene, b->takeNumber, b);
}

bool sameScene(const Take *a, const Take *b)
{
    return a->titleIndex == b->titleIndex && a->scene == b->scene;
}

} // namespace

TakeChecks::TakeChecks(TakeList takes) : m_sorted(std::move(takes))
{
    std::sort(m_sorted.begin(), m_sorted.end(), before);
    const std::span<const Take *const> all(m_sorted);
    for (auto first = all.begin(); first != all.end();) {
        const auto last =
            std::find_if_not(first, all.end(), [&](const Take *t) { return sameScene(*first, t); });
        checkScene({first, last});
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
        // Numbers 1, 2, 5 report 3 to 4 as missing, with the takes on both sides of the gap, which
        // lie next to each other in the sorted list. Nothing is reported before a scene's first
        // number.
        if (!previous.empty() && previous.front()->takeNumber + 1 < number)
            finding(TakeCheck::Kind::Missing, previous.front()->takeNumber + 1, number - 1,
                    {previous.begin(), group.end()});
        if (group.size() > 1)
            finding(TakeCheck::Kind::Repeated, number, number, group);
        previous = group;
        first = last;
    }
    // This concerns the whole scene, so the number range is left at 0.
    if (std::none_of(scene.begin(), scene.end(), [](const Take *t) { return t->isGood; }))
        finding(TakeCheck::Kind::NoGoodTake, 0, 0, scene);
}

} // namespace moravel
