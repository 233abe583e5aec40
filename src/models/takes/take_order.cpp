#include "take_order.h"

#include "huge_pages.h"
#include "text_case.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace moravel {
namespace {

bool fitsIn32(int64_t value)
{
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

uint64_t biased32(int64_t value)
{
    return static_cast<uint32_t>(static_cast<int32_t>(value)) ^ 0x8000'0000u;
}

uint64_t biased64(int64_t value)
{
    return static_cast<uint64_t>(value) ^ (uint64_t(1) << 63);
}

// A vector of `size` elements in memory that asks for 2 MiB pages: these
// sorts are short enough that page faults on fresh memory would be a large
// part of them.
template <typename T> std::vector<T> largeVector(size_t size)
{
    std::vector<T> result;
    reserveWithHugePages(result, size);
    result.resize(size);
    return result;
}

// The zone's offset from UTC, in microseconds, for a local clock time given
// as microseconds since 1970-01-01T00:00 of the clock.
int64_t localOffsetAt(const QTimeZone &zone, int64_t clockMicros)
{
    const auto f = DateTime::fromFieldMicros(clockMicros, false).fields();
    const QDateTime local(QDate(static_cast<int>(f.year), f.month, f.day), QTime(f.hour, f.minute), zone);
    return int64_t(local.offsetFromUtc()) * 1'000'000;
}

// Creation times as instants. Local times need the zone's offset, asked once
// per day, and per take only on the days the offset changes.
std::vector<uint64_t> instantKeys(std::span<const Take *const> takes)
{
    // One pass over the takes: clock times, and which of them are local.
    std::vector<uint64_t> keys = largeVector<uint64_t>(takes.size());
    std::vector<uint8_t> local(takes.size());
    size_t locals = 0;
    for (size_t i = 0; i < takes.size(); ++i) {
        const DateTime &at = takes[i]->createdAt;
        keys[i] = static_cast<uint64_t>(at.fieldMicros());
        local[i] = !at.isUtc();
        locals += local[i];
    }
    // All of one kind compare by their clocks alone.
    const bool mixed = locals != 0 && locals != takes.size();
    constexpr int64_t kMicrosPerHour = int64_t(3600) * 1'000'000;
    constexpr int64_t kMicrosPerDay = 24 * kMicrosPerHour;
    // A direct-mapped cache of days: a season spans a few hundred.
    struct Day {
        int64_t day = std::numeric_limits<int64_t>::min();
        int64_t offset = 0;
        bool changes = false; // the offset differs between 00:00 and 23:00
    };
    std::vector<Day> days(mixed ? 4096 : 0);
    // The zone's rules, read once: the C library would check the zone file on every question.
    const QTimeZone zone = mixed ? QTimeZone::systemTimeZone() : QTimeZone::utc();
    for (size_t i = 0; i < keys.size(); ++i) {
        auto micros = static_cast<int64_t>(keys[i]);
        if (mixed && local[i]) {
            const int64_t day = micros >= 0 ? micros / kMicrosPerDay : (micros + 1) / kMicrosPerDay - 1;
            Day &cached = days[static_cast<uint64_t>(day) % days.size()];
            if (cached.day != day) {
                const int64_t start = localOffsetAt(zone, day * kMicrosPerDay);
                cached = {day, start,
                          localOffsetAt(zone, day * kMicrosPerDay + 23 * kMicrosPerHour) != start};
            }
            micros -= cached.changes ? localOffsetAt(zone, micros) : cached.offset;
        }
        keys[i] = biased64(micros);
    }
    return keys;
}

struct Keyed {
    uint64_t key;
    uint64_t index;
};

// Stable LSD radix sort by key, a byte per pass; a byte that is the same in
// every key costs no pass. Pairs with equal keys keep their order, so pairs
// built in list order get the list position as tie-break for free.
// `scratch` holds at least as many items as `items`.
template <typename Item> void radixSort(std::span<Item> items, std::vector<Item> &scratch)
{
    const size_t n = items.size();
    if (n < 64) {
        std::sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
            return a.key != b.key ? a.key < b.key : a.index < b.index;
        });
        return;
    }
    std::array<std::array<size_t, 256>, 8> counts{};
    for (const Item &item : items) {
        for (size_t byte = 0; byte < 8; ++byte)
            ++counts[byte][item.key >> (8 * byte) & 0xFF];
    }
    Item *from = items.data();
    Item *to = scratch.data();
    for (size_t byte = 0; byte < 8; ++byte) {
        std::array<size_t, 256> &buckets = counts[byte];
        if (buckets[from[0].key >> (8 * byte) & 0xFF] == n)
            continue;
        size_t offset = 0;
        for (size_t &bucket : buckets)
            offset += std::exchange(bucket, offset);
        for (size_t i = 0; i < n; ++i)
            to[buckets[from[i].key >> (8 * byte) & 0xFF]++] = from[i];
        std::swap(from, to);
    }
    if (from != items.data())
        std::copy(from, from + n, items.data());
}

// Puts the takes in the order of the sorted items.
template <typename Item> void reorder(std::span<const Take *> takes, const std::vector<Item> &keyed)
{
    TakeList input = largeVector<const Take *>(takes.size());
    std::copy(takes.begin(), takes.end(), input.begin());
    for (size_t i = 0; i < keyed.size(); ++i)
        takes[i] = input[keyed[i].index];
}

// Pairs in list order, sorted by the key each take gets; descending
// complements the keys, so equal takes keep their order either way.
template <typename KeyOf> void sortByKey(std::span<const Take *> takes, bool ascending, KeyOf keyOf)
{
    std::vector<Keyed> keyed = largeVector<Keyed>(takes.size());
    for (size_t i = 0; i < takes.size(); ++i)
        keyed[i] = {ascending ? keyOf(*takes[i], i) : ~keyOf(*takes[i], i), i};
    std::vector<Keyed> scratch = largeVector<Keyed>(keyed.size());
    radixSort(std::span<Keyed>(keyed), scratch);
    reorder(takes, keyed);
}

// Seven bytes of the notes from `depth` on, ranked in UTF-16 code-unit
// order, then how many bytes are left there (8 meaning "more follow"):
// comparing these keys chunk by chunk orders the notes as whole texts, a
// text before every longer text it begins.
uint64_t notesChunk(std::string_view notes, size_t depth)
{
    uint64_t key = 0;
    for (size_t at = depth; at < depth + 7; ++at)
        key = key << 8 | (at < notes.size() ? utf16OrderRank(static_cast<unsigned char>(notes[at])) : 0u);
    return key << 8 | std::min<size_t>(notes.size() - depth, 8);
}

// A most-significant-chunk-first sort: all notes by their first chunk, then
// each run of equal chunks that goes on by its next chunk, and so on. Each
// note is read a few bytes at a time, in list order on the first pass; the
// items carry the text so that later passes do not go through the takes.
void sortByNotes(std::span<const Take *> takes, bool ascending)
{
    struct Item {
        uint64_t key;
        const char *text;
        uint32_t size;
        uint32_t index;
    };
    std::vector<Item> items = largeVector<Item>(takes.size());
    for (size_t i = 0; i < takes.size(); ++i)
        items[i] = {0, takes[i]->notes.data(), static_cast<uint32_t>(takes[i]->notes.size()),
                    static_cast<uint32_t>(i)};
    const auto notes = [](const Item &item) { return std::string_view(item.text, item.size); };
    std::vector<Item> scratch = largeVector<Item>(items.size());
    struct Range {
        size_t begin, end, depth;
    };
    std::vector<Range> pending{{0, items.size(), 0}};
    while (!pending.empty()) {
        const Range range = pending.back();
        pending.pop_back();
        const std::span<Item> part(items.data() + range.begin, range.end - range.begin);
        for (Item &item : part) {
            const uint64_t chunk = notesChunk(notes(item), range.depth);
            item.key = ascending ? chunk : ~chunk;
        }
        radixSort(part, scratch);
        for (size_t run = 0; run < part.size();) {
            size_t end = run + 1;
            while (end < part.size() && part[end].key == part[run].key)
                ++end;
            const uint64_t chunk = ascending ? part[run].key : ~part[run].key;
            if (end - run > 1 && (chunk & 0xFF) == 8) {
                const size_t depth = range.depth + 7;
                if (end - run > 32) {
                    pending.push_back({range.begin + run, range.begin + end, depth});
                } else {
                    // A few notes alike so far: comparing their rest whole
                    // reads each once instead of a chunk per pass.
                    std::sort(part.begin() + run, part.begin() + end, [&](const Item &a, const Item &b) {
                        const int order = compareUtf16Order(notes(a).substr(depth), notes(b).substr(depth));
                        return order != 0 ? (ascending ? order < 0 : order > 0) : a.index < b.index;
                    });
                }
            }
            run = end;
        }
    }
    reorder(takes, items);
}

// Titles ranked in UTF-16 code-unit order: one rank per distinct title, so
// the sort compares numbers. A title is text, not an address: two files
// holding the same title hold it at different places.
std::vector<uint64_t> productionRanks(std::span<const Take *const> takes)
{
    std::unordered_map<std::string_view, uint64_t> rankOf;
    for (const Take *take : takes)
        rankOf.try_emplace(take->title, 0);
    std::vector<std::string_view> titles;
    titles.reserve(rankOf.size());
    for (const auto &entry : rankOf)
        titles.push_back(entry.first);
    std::sort(titles.begin(), titles.end(),
              [](std::string_view a, std::string_view b) { return compareUtf16Order(a, b) < 0; });
    for (size_t i = 0; i < titles.size(); ++i)
        rankOf[titles[i]] = i;
    std::vector<uint64_t> ranks(takes.size());
    for (size_t i = 0; i < takes.size(); ++i)
        ranks[i] = rankOf[takes[i]->title];
    return ranks;
}

} // namespace

TakeList sortedBySceneAndTake(const TakeList &takes)
{
    TakeList sorted = takes;
    sortTakes(sorted, SortColumn::Scene, true);
    return sorted;
}

std::vector<SceneGroup> groupByScene(const TakeList &takes)
{
    std::vector<SceneGroup> groups;
    for (const Take *take : sortedBySceneAndTake(takes)) {
        if (groups.empty() || groups.back().scene != take->scene)
            groups.push_back({take->scene, {}});
        groups.back().takes.push_back(take);
    }
    return groups;
}

void sortTakes(std::span<const Take *> takes, SortColumn column, bool ascending)
{
    switch (column) {
    case SortColumn::Scene:
        if (std::all_of(takes.begin(), takes.end(),
                        [](const Take *t) { return fitsIn32(t->scene) && fitsIn32(t->takeNumber); })) {
            // Both numbers packed into one key: a radix sort of keys is an
            // order of magnitude faster than a stable sort with a two-field comparison.
            sortByKey(takes, ascending, [](const Take &take, size_t) {
                return biased32(take.scene) << 32 | biased32(take.takeNumber);
            });
            return;
        }
        std::stable_sort(takes.begin(), takes.end(), [ascending](const Take *a, const Take *b) {
            const auto first = std::pair(a->scene, a->takeNumber);
            const auto second = std::pair(b->scene, b->takeNumber);
            return ascending ? first < second : second < first;
        });
        return;
    case SortColumn::Take:
        sortByKey(takes, ascending, [](const Take &take, size_t) { return biased64(take.takeNumber); });
        return;
    case SortColumn::Status:
        sortByKey(takes, ascending, [](const Take &take, size_t) { return uint64_t{take.isGood}; });
        return;
    case SortColumn::Date: {
        const std::vector<uint64_t> keys = instantKeys(takes);
        sortByKey(takes, ascending, [&keys](const Take &, size_t i) { return keys[i]; });
        return;
    }
    case SortColumn::Notes:
        sortByNotes(takes, ascending);
        return;
    case SortColumn::Production: {
        // Within a production the takes read as the default order does, in
        // either direction: the stable sort by title keeps them so.
        sortTakes(takes, SortColumn::Scene, true);
        const std::vector<uint64_t> ranks = productionRanks(takes);
        sortByKey(takes, ascending, [&ranks](const Take &, size_t i) { return ranks[i]; });
        return;
    }
    }
}

void sortTakesByKeys(std::span<const Take *> takes, std::span<const uint64_t> keys, bool ascending)
{
    sortByKey(takes, ascending, [keys](const Take &, size_t i) { return keys[i]; });
}

} // namespace moravel
