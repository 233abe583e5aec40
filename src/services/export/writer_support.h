#pragma once

// Building blocks the export writers share: they append straight into the
// document, so no row makes a temporary string.

#include "huge_pages.h"
#include "take_list.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace moravel::writers {

inline void appendNumber(std::string &out, int64_t value)
{
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

// What a document needs besides the notes, to be written without regrowing.
struct DocumentRoom {
    size_t fixed = 0;          // the frame: title, header, totals
    size_t perScene = 0;       // a scene's heading and closing lines
    size_t perTake = 0;        // a take's row without its notes
    bool escapedNotes = false; // notes grow by their escapes, about one byte in eight
};

// An empty document with room for the takes, their notes and `room` around them.
inline std::string reservedDocument(const TakeList &takes, size_t sceneCount, const DocumentRoom &room)
{
    size_t notesBytes = 0;
    for (const Take *take : takes)
        notesBytes += take->notes.size();
    std::string out;
    reserveWithHugePages(out, room.fixed + sceneCount * room.perScene + takes.size() * room.perTake +
                                  notesBytes + (room.escapedNotes ? notesBytes / 8 : 0));
    return out;
}

// Sorting scatters the takes over memory; asking for the take a few rows
// ahead keeps a large shuffled log from stalling on every row.
inline void prefetchAhead(const TakeList &takes, size_t index)
{
#if defined(__GNUC__)
    constexpr size_t kDistance = 8;
    if (index + kDistance < takes.size())
        __builtin_prefetch(takes[index + kDistance]);
#else
    (void)takes;
    (void)index;
#endif
}

// Index of the first byte of text at or after `from` that is one of Bytes,
// or text.size(). Special characters are rare in notes, so the search runs
// over whole blocks: sixteen bytes at a time where the CPU compares them at
// once (SSE2, every x86-64), then eight at a time, a word holding one of
// them when one of its bytes XORed with it is zero.
template <char... Bytes> size_t findAnyOf(std::string_view text, size_t from = 0)
{
    size_t at = from;
#if defined(__SSE2__) || defined(_M_X64)
    for (; at + 16 <= text.size(); at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text.data() + at));
        __m128i hits = _mm_setzero_si128();
        ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(Bytes)))), ...);
        if (const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hits)); mask != 0)
            return at + static_cast<size_t>(std::countr_zero(mask));
    }
#endif
    constexpr uint64_t kOnes = 0x0101010101010101u;
    constexpr uint64_t kHighs = 0x8080808080808080u;
    const auto hasZeroByte = [](uint64_t word) { return (word - kOnes) & ~word & kHighs; };
    for (; at + 8 <= text.size(); at += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        if ((hasZeroByte(word ^ kOnes * static_cast<unsigned char>(Bytes)) | ...) != 0)
            break;
    }
    for (; at < text.size(); ++at) {
        if (((text[at] == Bytes) || ...))
            return at;
    }
    return text.size();
}

using ReplacementTable = std::array<std::string_view, 256>;

// Appends text with every byte that has a replacement swapped for it; a
// byte whose entry is unset stays, one set to "" is dropped. A single pass:
// what was written as a replacement is never replaced again, so "&" needs
// no special place in the order.
inline void appendReplaced(std::string &out, std::string_view text, const ReplacementTable &table)
{
    size_t runStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::string_view replacement = table[static_cast<unsigned char>(text[i])];
        if (replacement.data() == nullptr)
            continue;
        out.append(text.data() + runStart, i - runStart).append(replacement);
        runStart = i + 1;
    }
    out.append(text.data() + runStart, text.size() - runStart);
}

inline constexpr ReplacementTable kHtmlEntities = [] {
    ReplacementTable table{};
    table['&'] = "&amp;";
    table['<'] = "&lt;";
    table['>'] = "&gt;";
    table['"'] = "&quot;";
    return table;
}();

inline void appendHtmlEscaped(std::string &out, std::string_view text)
{
    appendReplaced(out, text, kHtmlEntities);
}

} // namespace moravel::writers
