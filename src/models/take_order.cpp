/*
 * Orders takes by a chosen column and groups them by scene. Most of the work turns a take's field
 * into an unsigned integer key paired with its input position, sorts those pairs and then rebuilds
 * the list from the positions. The position breaks ties, so equal takes keep their input order in
 * both directions even though std::sort is not stable.
 */
#include "take_order.h"

#include "text_case.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace moravel {
namespace {

bool fitsIn32(int64_t value)
{
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

uint64_t biased32(int64_t value)
{
    // Flipping the sign bit makes unsigned order match signed order: -1 becomes 0x7FFFFFFF and 0
    // becomes 0x80000000. The value must pass fitsIn32() first, or the cast drops its high bits.
    return static_cast<uint32_t>(static_cast<int32_t>(value)) ^ 0x8000'0000u;
}

uint64_t biased64(int64_t value)
{
    return static_cast<uint64_t>(value) ^ (uint64_t(1) << 63);
}

struct Keyed {
    uint64_t key;
    uint64_t index;
};

// The first eight bytes as a big-endian number in UTF-16 code-unit order, so
// that most notes compare by one integer.
uint64_t notesPrefix(std::string_view notes)
{
    uint64_t key = 0;
    // Notes shorter than eight bytes are filled up with zeros, so "ab" gives 0x6162000000000000
    // and sorts before "abc". Equal keys do not mean equal notes; the caller has to compare the
    // full texts then.
    for (size_t i = 0; i < 8; ++i)
        key = key << 8 | (i < notes.size() ? utf16OrderRank(static_cast<unsigned char>(notes[i])) : 0u);
    return key;
}

// Creation times as instants. Local times need the zone's offset, looked up
// once per hour of the clock rather than once per take.
std::vector<uint64_t> instantKeys(const TakeList &takes)
{
    const bool anyUtc =
        std::any_of(takes.begin(), takes.end(), [](const Take *t) { return t->createdAt.isUtc(); });
    const bool anyLocal =
        std::any_of(takes.begin(), takes.end(), [](const Take *t) { return !t->createdAt.isUtc(); });
    std::vector<uint64_t> keys(takes.size());
    constexpr int64_t kMicrosPerHour = int64_t(3600) * 1'000'000;
    std::unordered_map<int64_t, int64_t> offsetByHour;
    for (size_t i = 0; i < takes.size(); ++i) {
        const DateTime &at = takes[i]->createdAt;
        int64_t micros = at.fieldMicros();
        // Only a mix of UTC and local times needs converting; when all are of one kind, their
        // clock fields are compared as they stand.
        if (anyUtc && anyLocal && !at.isUtc()) {
            // Rounds down for times before 1970 too, where plain division would round towards
            // zero: -1 microsecond belongs to hour -1, not hour 0.
            const int64_t hour = micros >= 0 ? micros / kMicrosPerHour : (micros + 1) / kMicrosPerHour - 1;
            auto [it, added] = offsetByHour.try_emplace(hour, 0);
            if (added) {
                const auto f = DateTime::fromFieldMicros(hour * kMicrosPerHour, false).fields();
                const QDateTime local(QDate(static_cast<int>(f.year), f.month, f.day), QTime(f.hour, 0));
                it->second = int64_t(local.offsetFromUtc()) * 1'000'000;
            }
            // Local time less its offset is UTC: 14:30 at two hours east becomes 12:30.
            micros -= it->second;
        }
        keys[i] = biased64(micros);
    }
    return keys;
}

void sortKeyed(TakeList &takes, std::vector<Keyed> &keyed, bool ascending)
{
    // Inverting the keys reverses their order but leaves the positions alone, so ties still come
    // out in input order, which reversing the sorted list would undo.
    if (!ascending) {
        for (Keyed &k : keyed)
            k.key = ~k.key;
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        return a.key != b.key ? a.key < b.key : a.index < b.index;
    });
    // The list is overwritten in place, so the positions must be looked up in a copy.
    const TakeList input = takes;
    for (size_t i = 0; i < keyed.size(); ++i)
        takes[i] = input[keyed[i].index];
}

} // namespace

TakeList sortedBySceneAndTake(const TakeList &takes)
{
    const bool packable = std::all_of(takes.begin(), takes.end(), [](const Take *t) {
        return fitsIn32(t->scene) && fitsIn32(t->takeNumber);
    });
    TakeList sorted(takes.size());
    if (!packable) {
        sorted = takes;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Take *a, const Take *b) {
            return a->scene != b->scene ? a->scene < b->scene : a->takeNumber < b->takeNumber;
        });
        return sorted;
    }
    // Both numbers packed into one integer key, the input position breaking
    // ties: a plain sort of 16-byte pairs is an order of magnitude faster than
    // a stable sort of pointers with a two-field comparison.
    struct Keyed {
        uint64_t key;
        uint64_t index;
    };
    std::vector<Keyed> keyed(takes.size());
    // The scene fills the high half and so decides before the take number: scene 2, take 3 gives
    // 0x8000000280000003.
    for (size_t i = 0; i < takes.size(); ++i)
        keyed[i] = {biased32(takes[i]->scene) << 32 | biased32(takes[i]->takeNumber), i};
    std::sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        return a.key != b.key ? a.key < b.key : a.index < b.index;
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        sorted[i] = takes[keyed[i].index];
    return sorted;
}

std::vector<SceneGroup> groupByScene(const TakeList &takes)
{
    std::vector<SceneGroup> groups;
    for (const Take *take : sortedBySceneAndTake(takes)) {
        // Sorting has put the takes of a scene side by side, so comparing with the last group is
        // enough. Titles are not looked at: equal scene numbers share a group.
        if (groups.empty() || groups.back().scene != take->scene)
            groups.push_back({take->scene, {}});
        groups.back().takes.push_back(take);
    }
    return groups;
}

void sortTakes(TakeList &takes, SortColumn column, bool ascending)
{
    std::vector<Keyed> keyed(takes.size());
    switch (column) {
    case SortColumn::Scene: {
        if (ascending) {
            takes = sortedBySceneAndTake(takes);
            return;
        }
        // Descending reverses scene and take alike; equal takes keep their order.
        TakeList reversed(takes.rbegin(), takes.rend());
        // Equal takes a, b enter the ascending sort as b, a, stay so, and the final reversal
        // restores a, b.
        reversed = sortedBySceneAndTake(reversed);
        takes.assign(reversed.rbegin(), reversed.rend());
        return;
    }
    case SortColumn::Take:
        for (size_t i = 0; i < takes.size(); ++i)
            keyed[i] = {biased64(takes[i]->takeNumber), i};
        break;
    case SortColumn::Status:
        for (size_t i = 0; i < takes.size(); ++i)
            keyed[i] = {takes[i]->isGood ? 1u : 0u, i};
        break;
    case SortColumn::Date: {
        const std::vector<uint64_t> keys = instantKeys(takes);
        for (size_t i = 0; i < takes.size(); ++i)
            keyed[i] = {keys[i], i};
        break;
    }
    case SortColumn::Notes: {
        for (size_t i = 0; i < takes.size(); ++i)
            keyed[i] = {notesPrefix(takes[i]->notes), i};
        // A tie on the prefix needs the full texts, so the direction is applied here and not by
        // inverting keys in sortKeyed(). The comparison reads `takes` by input position, so the
        // list may only be reordered once the sort is done.
        const auto before = [&takes, ascending](const Keyed &a, const Keyed &b) {
            if (a.key != b.key)
                return ascending ? a.key < b.key : a.key > b.key;
            const int order = compareUtf16Order(takes[a.index]->notes, takes[b.index]->notes);
            if (order != 0)
                return ascending ? order < 0 : order > 0;
            return a.index < b.index;
        };
        std::sort(keyed.begin(), keyed.end(), before);
        const TakeList input = takes;
        for (size_t i = 0; i < keyed.size(); ++i)
            takes[i] = input[keyed[i].index];
        return;
    }
    }
    sortKeyed(takes, keyed, ascending);
}

} // namespace moravel
