#pragma once

#include "take.h"

#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace moravel {

// The keys of one take object, gathered while the object is read and made
// into a Take once it is whole: of duplicate keys the last wins, and errors
// are reported in key order.
class TakeFields {
    // Where each key's value sits.
    enum Key { Id, Title, Scene, TakeNumber, IsGood, Notes, CreatedAt, kKeyCount };

public:
    using JsonType = simdjson::ondemand::json_type;

    // One key's value as read.
    struct Value {
        JsonType expected{}; // what the key holds, when it is not null
        JsonType found{};
        bool present = false; // found, and not null
        bool wrongKind = false;
        bool outOfRange = false;
        int64_t number = 0;
        std::string_view text;
        bool flag = false;
    };

    // The value of the key `name`, emptied for a new reading, or null for a
    // key a take does not have. Inline: it runs for every key of every take.
    Value *start(std::string_view name)
    {
        for (int i = 0; i < kKeyCount; ++i) {
            if (kKeyNames[i] == name) {
                m_values[i] = Value{};
                m_values[i].expected = kExpected[i];
                return &m_values[i];
            }
        }
        return nullptr;
    }

    // Whether every key read holds what it must.
    bool valid() const
    {
        for (const Value &value : m_values) {
            if (value.wrongKind || value.outOfRange)
                return false;
        }
        return true;
    }
    // Why the object is not a take, naming its first faulty key and the
    // take's 1-based `position` in the list; only when !valid().
    std::string error(size_t position) const;

    // The take the keys describe, its title not yet set: a creation time
    // that is absent or unreadable is `loadTime`.
    Take take(const DateTime &loadTime) const;
    std::string_view title() const { return m_values[Title].text; }

private:
    static constexpr std::string_view kKeyNames[kKeyCount] = {"id",      "title", "scene",     "take",
                                                              "is_good", "notes", "created_at"};
    static constexpr JsonType kExpected[kKeyCount] = {JsonType::number, JsonType::string,  JsonType::number,
                                                      JsonType::number, JsonType::boolean, JsonType::string,
                                                      JsonType::string};

    Value m_values[kKeyCount];
};

} // namespace moravel
