#pragma once

#include <simdjson.h>

#include <cstdint>

namespace moravel::bench {

// What a bare On-Demand pass over a take export sees. Every field of every
// take is read (strings unescaped), so the totals prove nothing was skipped.
struct WalkTotals {
    uint64_t takes = 0;
    uint64_t idSum = 0;
    uint64_t numberSum = 0; // scene + take
    uint64_t good = 0;
    uint64_t stringBytes = 0; // title + notes + created_at, unescaped

    uint64_t checksum() const
    {
        return idSum ^ (numberSum << 20) ^ (good << 40) ^ (stringBytes * 31) ^ takes;
    }
};

namespace detail {

inline int64_t integerPart(simdjson::ondemand::value value)
{
    int64_t integer = 0;
    if (value.get_int64().get(integer) == simdjson::SUCCESS)
        return integer;
    return static_cast<int64_t>(value.get_double().value());
}

} // namespace detail

// Throws simdjson::simdjson_error on malformed input.
inline WalkTotals walkTakes(simdjson::ondemand::parser &parser, const simdjson::padded_string_view json)
{
    WalkTotals totals;
    simdjson::ondemand::document document = parser.iterate(json);
    for (simdjson::ondemand::value entry : document["takes"].get_array()) {
        simdjson::ondemand::object take;
        if (entry.get_object().get(take) != simdjson::SUCCESS)
            continue;
        ++totals.takes;
        for (simdjson::ondemand::field field : take) {
            const simdjson::ondemand::raw_json_string key = field.key();
            simdjson::ondemand::value value = field.value();
            if (value.is_null())
                continue;
            if (key == "id") {
                totals.idSum += static_cast<uint64_t>(detail::integerPart(value));
            } else if (key == "scene" || key == "take") {
                totals.numberSum += static_cast<uint64_t>(detail::integerPart(value));
            } else if (key == "is_good") {
                totals.good += value.get_bool().value() ? 1 : 0;
            } else if (key == "title" || key == "notes" || key == "created_at") {
                totals.stringBytes += value.get_string().value().size();
            }
        }
    }
    return totals;
}

} // namespace moravel::bench
