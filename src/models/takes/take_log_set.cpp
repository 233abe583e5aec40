#include "take_log_set.h"

#include "take_filter.h"
#include "take_order.h"
#include "text_case.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_map>

namespace moravel {
namespace {

// What tells copies of a take apart: its id and the time its file gave. A
// take without one shows the load time, which differs from one load to the
// next: it is identified by "no time given" instead.
struct Identity {
    enum class Time : uint8_t { NotGiven, Local, Utc };

    int64_t id = 0;
    int64_t micros = 0;
    Time time = Time::NotGiven;

    static Identity of(const Take &take)
    {
        if (!take.createdAtGiven)
            return {take.id, 0, Time::NotGiven};
        return {take.id, take.createdAt.fieldMicros(), take.createdAt.isUtc() ? Time::Utc : Time::Local};
    }
};

// Open addressing over one array: a million takes must not cost a million
// allocations, as the nodes of std::unordered_map would.
class WinnerTable {
public:
    explicit WinnerTable(size_t takes) : m_slots(std::bit_ceil(std::max<size_t>(takes * 2, 16))) {}

    // The slot of the take's identity, claimed for `file` when new.
    size_t find(const Take &take, uint32_t file)
    {
        const Identity identity = Identity::of(take);
        const size_t mask = m_slots.size() - 1;
        for (size_t at = hash(identity) & mask;; at = (at + 1) & mask) {
            Slot &slot = m_slots[at];
            if (slot.fileAndOne == 0) {
                slot = {identity.id, identity.micros, file + 1, identity.time};
                return at;
            }
            if (slot.id == identity.id && slot.micros == identity.micros && slot.time == identity.time)
                return at;
        }
    }
    uint32_t winner(size_t slot) const { return m_slots[slot].fileAndOne - 1; }
    void setWinner(size_t slot, uint32_t file) { m_slots[slot].fileAndOne = file + 1; }

private:
    // An identity's fields apart, so the slot stays 24 bytes.
    struct Slot {
        int64_t id = 0;
        int64_t micros = 0;
        uint32_t fileAndOne = 0; // 0: free
        Identity::Time time = Identity::Time::NotGiven;
    };

    static size_t hash(const Identity &identity)
    {
        uint64_t h = static_cast<uint64_t>(identity.id) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<uint64_t>(identity.micros) + static_cast<uint64_t>(identity.time);
        h ^= h >> 32;
        h *= 0xD6E8FEB86659FD93ull;
        h ^= h >> 32;
        return static_cast<size_t>(h);
    }

    std::vector<Slot> m_slots;
};

// Whether the copy in file `later` replaces the one in file `earlier`.
bool replaces(const TaveroExport &later, const TaveroExport &earlier)
{
    return !later.exportDate() || !earlier.exportDate() ||
           !(later.exportDate()->fieldMicros() < earlier.exportDate()->fieldMicros());
}

bool holds(const std::vector<Take> &takes, const Take *take)
{
    // Compared as integers: pointers into different arrays have no order.
    const auto at = reinterpret_cast<uintptr_t>(take);
    const auto first = reinterpret_cast<uintptr_t>(takes.data());
    return at >= first && at < first + takes.size() * sizeof(Take);
}

} // namespace

TakeLogSet::TakeLogSet(TaveroExport file)
    : TakeLogSet(std::vector<File>{std::make_shared<const TaveroExport>(std::move(file))})
{
}

TakeLogSet::TakeLogSet(std::vector<File> files) : m_files(std::move(files))
{
    numberProductions();
    size_t total = 0;
    m_fileStart.reserve(m_files.size() + 1);
    for (const File &file : m_files) {
        m_fileStart.push_back(total);
        total += file->takes().size();
    }
    m_fileStart.push_back(total);
    if (m_files.size() == 1) {
        m_takes.reserve(total);
        for (const Take &take : m_files.front()->takes())
            m_takes.push_back(&take);
        m_fileOfTake.assign(total, 0);
        return;
    }
    // First every identity learns the file that wins it, then each take is
    // kept where its file is that winner.
    WinnerTable table(total);
    std::vector<uint32_t> slotOfTake;
    slotOfTake.reserve(total);
    for (uint32_t file = 0; file < m_files.size(); ++file) {
        for (const Take &take : m_files[file]->takes()) {
            const size_t slot = table.find(take, file);
            const uint32_t winner = table.winner(slot);
            if (winner != file && replaces(*m_files[file], *m_files[winner]))
                table.setWinner(slot, file);
            slotOfTake.push_back(static_cast<uint32_t>(slot));
        }
    }
    m_takes.reserve(total);
    m_fileOfTake.reserve(total);
    size_t index = 0;
    for (uint32_t file = 0; file < m_files.size(); ++file) {
        for (const Take &take : m_files[file]->takes()) {
            if (table.winner(slotOfTake[index++]) == file) {
                m_takes.push_back(&take);
                m_fileOfTake.push_back(file);
            }
        }
    }
}

void TakeLogSet::numberProductions()
{
    std::unordered_map<std::string_view, uint32_t> numbers;
    m_productionOfTitle.reserve(m_files.size());
    for (const File &file : m_files) {
        std::vector<uint32_t> &ofTitle = m_productionOfTitle.emplace_back();
        for (std::string_view title : file->titlesInFileOrder()) {
            const auto [at, added] = numbers.try_emplace(title, static_cast<uint32_t>(m_productions.size()));
            if (added)
                m_productions.push_back(title);
            ofTitle.push_back(at->second);
        }
    }
}

TakeList TakeLogSet::apply(const TakeFilter &filter) const
{
    // Both lists hold each file's takes in file order: one walk intersects them.
    TakeList result;
    size_t at = 0;
    for (uint32_t file = 0; file < m_files.size(); ++file) {
        const TakeList passed = filter.apply(m_files[file].get());
        auto pass = passed.begin();
        for (; at < m_takes.size() && m_fileOfTake[at] == file; ++at) {
            while (pass != passed.end() && *pass < m_takes[at])
                ++pass;
            if (pass != passed.end() && *pass == m_takes[at])
                result.push_back(m_takes[at]);
        }
    }
    return result;
}

std::optional<TakeLogSet::Place> TakeLogSet::placeOf(const Take *take) const
{
    for (uint32_t file = 0; file < m_files.size(); ++file) {
        const std::vector<Take> &takes = m_files[file]->takes();
        if (holds(takes, take))
            return Place{file, static_cast<size_t>(take - takes.data())};
    }
    return std::nullopt;
}

uint32_t TakeLogSet::fileOf(const Take *take) const
{
    const auto place = placeOf(take);
    return place ? place->file : 0;
}

size_t TakeLogSet::positionOf(const Take *take) const
{
    const auto place = placeOf(take);
    return place ? m_fileStart[place->file] + place->index : kNoPosition;
}

uint32_t TakeLogSet::productionOf(const Take *take) const
{
    const auto place = placeOf(take);
    return place ? m_productionOfTitle[place->file][m_files[place->file]->titleIndexOf(place->index)] : 0;
}

std::vector<std::string_view> TakeLogSet::titles() const
{
    return sortedInUtf16Order(m_productions);
}

std::span<const uint32_t> TakeLogSet::notesRanks() const
{
    std::call_once(m_notesRanks->made, [this] {
        TakeList byNotes = m_takes;
        sortTakes(byNotes, SortColumn::Notes, true);
        std::vector<uint32_t> &ranks = m_notesRanks->ranks;
        ranks.assign(positionEnd(), 0);
        uint32_t rank = 0;
        for (size_t i = 0; i < byNotes.size(); ++i) {
            if (i > 0 && byNotes[i]->notes != byNotes[i - 1]->notes)
                ++rank;
            ranks[positionOf(byNotes[i])] = rank;
        }
    });
    return m_notesRanks->ranks;
}

} // namespace moravel
