// Compiled with -mavx2 -mbmi -mpclmul -mlzcnt, so simdjson::ondemand here is
// the haswell kernel. Call only after avx2WalkSupported().
#include "simdjson_walk_avx2.h"

#if !SIMDJSON_CAN_ALWAYS_RUN_HASWELL
#error "simdjson_walk_avx2.cpp must be compiled for AVX2"
#endif

namespace moravel::bench {

bool avx2WalkSupported()
{
    const simdjson::implementation *haswell = simdjson::get_available_implementations()["haswell"];
    return haswell != nullptr && haswell->supported_by_runtime_system();
}

WalkTotals walkTakesAvx2(simdjson::padded_string_view json, bool warmParser)
{
    if (warmParser) {
        static simdjson::ondemand::parser parser;
        return walkTakes(parser, json);
    }
    simdjson::ondemand::parser parser;
    return walkTakes(parser, json);
}

} // namespace moravel::bench
