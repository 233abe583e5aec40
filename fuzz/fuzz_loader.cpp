// Any bytes given to the loader give an export or a LoadError, never a
// crash, and an export that loads holds together.
#include "take_order.h"
#include "tavero_export.h"
#include "text_case.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkExport(const moravel::TaveroExport &loaded)
{
    const std::vector<moravel::Take> &takes = loaded.takes();
    const std::vector<std::string_view> &inFileOrder = loaded.titlesInFileOrder();

    // Every string view must still point at live bytes: reading them all lets
    // the address sanitizer see a dangling one.
    size_t bytes = 0;
    for (size_t i = 0; i < takes.size(); ++i) {
        const moravel::Take &take = takes[i];
        require(loaded.titleIndexOf(i) < inFileOrder.size());
        require(inFileOrder[loaded.titleIndexOf(i)] == take.title);
        for (const char c : take.title)
            bytes += static_cast<unsigned char>(c);
        for (const char c : take.notes)
            bytes += static_cast<unsigned char>(c);
    }
    for (const char c : loaded.lowerNotes())
        bytes += static_cast<unsigned char>(c);

    const std::vector<uint64_t> &starts = loaded.lowerNotesStart();
    if (!takes.empty()) {
        require(starts.size() == takes.size() + 1);
        for (size_t i = 0; i + 1 < starts.size(); ++i)
            require(starts[i] <= starts[i + 1]);
        require(starts.back() <= loaded.lowerNotes().size());
        // The search text of each take is its notes under the full Unicode
        // lower-casing (the one the search text gets), whichever way the
        // loader took to it.
        for (size_t i = 0; i < takes.size(); ++i) {
            const std::string_view notes = takes[i].notes;
            const std::string expected =
                moravel::lowerUtf8(QString::fromUtf8(notes.data(), static_cast<qsizetype>(notes.size())));
            require(loaded.lowerNotes().substr(starts[i], starts[i + 1] - starts[i]) == expected);
        }
        // The filters' dense copy of title and status.
        require(loaded.filterKeys().size() == takes.size());
        for (size_t i = 0; i < takes.size(); ++i)
            require((loaded.filterKeys()[i] & 1u) == (takes[i].isGood ? 1u : 0u));
    }

    const std::vector<std::string_view> titles = loaded.titles();
    require(titles.size() == inFileOrder.size());
    for (size_t i = 1; i < titles.size(); ++i)
        require(moravel::compareUtf16Order(titles[i - 1], titles[i]) < 0);

    // The notes are whatever UTF-8 the file held: the notes order must cope.
    moravel::TakeList list;
    for (const moravel::Take &take : takes)
        list.push_back(&take);
    moravel::sortTakes(list, moravel::SortColumn::Notes, true);
    for (size_t i = 1; i < list.size(); ++i)
        require(moravel::compareUtf16Order(list[i - 1]->notes, list[i]->notes) <= 0);

    volatile size_t sink = bytes;
    (void)sink;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view json(reinterpret_cast<const char *>(data), size);
    try {
        checkExport(moravel::TaveroExport::fromJson(json));
    } catch (const moravel::LoadError &) {
        // A refused file is a correct answer.
    }
    return 0;
}
