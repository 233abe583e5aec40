#pragma once

#include "simdjson_walk.h"

namespace moravel::bench {

// The same walk compiled for AVX2, so that simdjson's inlined On-Demand code
// is its "haswell" variant rather than the scalar "fallback" one a generic
// x86-64 build gets (stage 1 is picked at run time either way). Lets one run
// show what compiling for AVX2 is worth.
bool avx2WalkSupported();
// `warmParser` reuses one parser (and its memory) across calls.
WalkTotals walkTakesAvx2(simdjson::padded_string_view json, bool warmParser);

} // namespace moravel::bench
