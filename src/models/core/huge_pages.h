#pragma once

#include <cstddef>

namespace moravel {

// The first write to fresh memory costs a page fault per 4 KiB page, and on
// the machines Moravel runs on those faults dominate loading a season-long
// log. Buffers of many megabytes therefore ask the system for 2 MiB pages
// (Linux transparent huge pages; elsewhere nothing happens). Call it after
// allocating and before the first write; it is advice and cannot fail.
void adviseHugePages(void *data, std::size_t bytes);

// reserve() followed by the advice over the whole capacity.
template <typename Container> void reserveWithHugePages(Container &container, std::size_t size)
{
    container.reserve(size);
    // The elements may well be pointers (a list of takes): their size is the one wanted.
    // NOLINTNEXTLINE(bugprone-sizeof-expression)
    adviseHugePages(container.data(), container.capacity() * sizeof(typename Container::value_type));
}

} // namespace moravel
