#include "take_filter.h"

#include "tavero_export.h"
#include "text_case.h"

#include <algorithm>
#include <cstring>

namespace moravel {
namespace {

// Index of the take whose lower-cased notes hold byte `offset`, searching
// forward from `from` in galloping steps: matches are dense for common words
// and sparse for rare ones.
size_t takeAt(const std::vector<uint64_t> &starts, size_t from, uint64_t offset)
{
    size_t step = 1;
    size_t low = from;
    size_t high = from + 1;
    while (high < starts.size() && starts[high] <= offset) {
        low = high;
        high = std::min(starts.size(), high + step);
        step *= 2;
    }
    return static_cast<size_t>(std::upper_bound(starts.begin() + low, starts.begin() + high, offset) -
                               starts.begin()) -
           1;
}

// Offset of the first occurrence of needle in haystack at or after `from`,
// or npos.
size_t findBytes(std::string_view haystack, size_t from, std::string_view needle)
{
#if defined(__GLIBC__) || defined(__APPLE__)
    const void *hit = memmem(haystack.data() + from, haystack.size() - from, needle.data(), needle.size());
    return hit ? static_cast<size_t>(static_cast<const char *>(hit) - haystack.data())
               : std::string_view::npos;
#else
    return haystack.find(needle, from);
#endif
}

} // namespace

TakeList TakeFilter::apply(const TaveroExport *takeExport) const
{
    TakeList result;
    if (!takeExport)
        return result;
    const std::vector<Take> &takes = takeExport->takes();

    uint32_t titleIndex = 0;
    if (title) {
        const auto &titles = takeExport->titlesInFileOrder();
        const auto found = std::find(titles.begin(), titles.end(), std::string_view(*title));
        if (found == titles.end())
            return result;
        titleIndex = static_cast<uint32_t>(found - titles.begin());
    }
    // The title index and good flag of every take, compared at once under a mask.
    const std::vector<uint32_t> &keys = takeExport->filterKeys();
    const uint32_t mask = (title ? ~1u : 0u) | (goodOnly ? 1u : 0u);
    const uint32_t wanted = (titleIndex << 1 | 1u) & mask;
    const auto passesOthers = [&](size_t i) { return (keys[i] & mask) == wanted; };

    if (search.isEmpty()) {
        if (!title && !goodOnly) {
            result.resize(takes.size());
            for (size_t i = 0; i < takes.size(); ++i)
                result[i] = &takes[i];
            return result;
        }
        for (size_t i = 0; i < takes.size(); ++i) {
            if (passesOthers(i))
                result.push_back(&takes[i]);
        }
        return result;
    }

    // One pass of a substring search over all the lower-cased notes packed
    // end to end; a hit that runs across the end of a take's notes is not a
    // match for that take and the search goes on inside it.
    const std::string needle = lowerUtf8(search);
    const std::string_view haystack = takeExport->lowerNotes();
    const std::vector<uint64_t> &starts = takeExport->lowerNotesStart();
    size_t position = 0;
    size_t index = 0;
    while (position < haystack.size()) {
        const size_t offset = findBytes(haystack, position, needle);
        if (offset == std::string_view::npos)
            break;
        index = takeAt(starts, index, offset);
        if (offset + needle.size() > starts[index + 1]) {
            position = offset + 1;
            continue;
        }
        if (passesOthers(index))
            result.push_back(&takes[index]);
        position = starts[index + 1];
    }
    return result;
}

} // namespace moravel
