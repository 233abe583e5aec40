/*
 * Merges takes of the same title, scene and take number that were logged close together into one
 * entry. Takes with their own creation time are visited in time order, and each joins the latest
 * entry of its key or opens a new one. `wallMicros` must run parallel to `takes`.
 */
#include "take_entries.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace moravel {

TakeEntries TakeEntries::of(const TakeList &takes, const std::vector<int64_t> &wallMicros)
{
    std::vector<int32_t> order;
    order.reserve(takes.size());
    for (size_t i = 0; i < takes.size(); ++i) {
        if (takes[i]->createdAtGiven)
            order.push_back(int32_t(i));
    }
    std::stable_sort(order.begin(), order.end(), [&wallMicros](int32_t a, int32_t b) {
        return wallMicros[size_t(a)] < wallMicros[size_t(b)];
    });

    TakeEntries entries;
    // Takes without a time of their own keep -1.
    entries.entryOf.assign(takes.size(), -1);
    entries.time.reserve(order.size());
    entries.firstTake.reserve(order.size());
    using Key = std::tuple<std::string_view, int64_t, int64_t>;
    const auto hash = [](const Key &key) {
        const auto [title, scene, number] = key;
        return std::hash<std::string_view>()(title) ^ std::hash<int64_t>()(scene * 1'000'003 + number);
    };
    // Of each production, scene and take number.
    std::unordered_map<Key, int32_t, decltype(hash)> lastEntry(order.size(), hash);
    for (const int32_t take : order) {
        const Take &t = *takes[size_t(take)];
        const int64_t time = wallMicros[size_t(take)];
        const auto [last, first] = lastEntry.try_emplace(Key{t.title, t.scene, t.takeNumber}, 0);
        // The gap is measured from the entry's first take, not the last one merged: with a limit
        // of 10, times 0, 8 and 16 make two entries.
        if (!first && time - entries.time[size_t(last->second)] <= kTwiceWithinMicros) {
            entries.entryOf[size_t(take)] = last->second;
            continue;
        }
        last->second = int32_t(entries.time.size());
        entries.entryOf[size_t(take)] = last->second;
        entries.time.push_back(time);
        entries.firstTake.push_back(take);
    }
    return entries;
}

} // namespace moravel
