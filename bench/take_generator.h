#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace moravel::bench {

// Writes a take export shaped like the ones the phone app produces: several
// productions, scenes with a few takes each, notes in Italian and English
// with punctuation, escapes, accents and emoji, and creation times in every
// form the app has written over its versions. The same count and seed always
// give the same bytes. `sink` receives the text in pieces of about 1 MiB.
void generateTakeExport(size_t takeCount, uint64_t seed, const std::function<void(std::string_view)> &sink);

// The whole export in one string.
std::string generateTakeExport(size_t takeCount, uint64_t seed);

} // namespace moravel::bench
