// simdjson_baseline FILE.json: the least a take export reader can do. Reads
// the file, walks every field of every take with simdjson On-Demand and
// prints a checksum; builds no model.
#include "simdjson_walk.h"

#include <cstdio>

#define MORAVEL_STRING(name) MORAVEL_STRING_(name)
#define MORAVEL_STRING_(name) #name

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.json\n", argv[0]);
        return 2;
    }
    const char *kernel = MORAVEL_STRING(SIMDJSON_BUILTIN_IMPLEMENTATION);
    const simdjson::implementation *implementation = simdjson::get_available_implementations()[kernel];
    if (implementation == nullptr || !implementation->supported_by_runtime_system()) {
        std::fprintf(stderr, "%s: this processor cannot run the %s kernel\n", argv[0], kernel);
        return 3;
    }
    try {
        const simdjson::padded_string json = simdjson::padded_string::load(argv[1]);
        simdjson::ondemand::parser parser;
        const moravel::bench::WalkTotals totals = moravel::bench::walkTakes(parser, json);
        std::printf("kernel %s, takes %llu, string bytes %llu, checksum %016llx\n", kernel,
                    static_cast<unsigned long long>(totals.takes),
                    static_cast<unsigned long long>(totals.stringBytes),
                    static_cast<unsigned long long>(totals.checksum()));
    } catch (const simdjson::simdjson_error &error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
