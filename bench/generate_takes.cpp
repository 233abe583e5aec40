// generate_takes N OUT.json [seed]: writes a take export of N takes.
#include "take_generator.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// Accepts plain decimal digits that fill the whole text: "12x", "-5" and an empty argument are
// refused, and so is a number that does not fit in 64 bits.
bool parseNumber(std::string_view text, uint64_t &value)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

} // namespace

int main(int argc, char **argv)
{
    uint64_t count = 0;
    uint64_t seed = 1;
    if (argc < 3 || argc > 4 || !parseNumber(argv[1], count) || (argc == 4 && !parseNumber(argv[3], seed))) {
        std::fprintf(stderr, "usage: %s N OUT.json [seed]\n", argv[0]);
        return 2;
    }
    std::FILE *out = std::strcmp(argv[2], "-") == 0 ? stdout : std::fopen(argv[2], "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "%s: cannot open %s: %s\n", argv[0], argv[2], std::strerror(errno));
        return 1;
    }
    bool failed = false;
    // After one short write no later piece is written, though the generator still runs to its end.
    moravel::bench::generateTakeExport(count, seed, [&](std::string_view piece) {
        failed = failed || std::fwrite(piece.data(), 1, piece.size(), out) != piece.size();
    });
    // A buffered write may fail only at this point, so the flush comes first in the condition and
    // runs even after an earlier failure; the close below does likewise.
    failed = std::fflush(out) != 0 || failed;
    if (out != stdout)
        failed = std::fclose(out) != 0 || failed;
    if (failed) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
