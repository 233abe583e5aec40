/*
 * Turns the values gathered for one take object into either the message for its first fault or the
 * finished Take.
 */
#include "take_fields.h"

#include "json_decoding.h"

#include <optional>

namespace moravel {

// Goes by the order of the key table, not of the file: if both notes and id are faulty, id is
// named.
std::string TakeFields::error(size_t position) const
{
    for (int i = 0; i < kKeyCount; ++i) {
        const Value &value = m_values[i];
        if (!value.wrongKind && !value.outOfRange)
            continue;
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on `"..." + std::string`.
        std::string where = "\"";
        where.append(kKeyNames[i]).append("\" of take ").append(std::to_string(position));
        if (value.outOfRange)
            return "RangeError: " + where + " is beyond the 64-bit integer range";
        return "TypeError: " + where + " must be " + std::string(json::kindName(value.expected)) +
               " or null, not " + std::string(json::kindName(value.found));
    }
    return {};
}

// Absent and null keys leave zero, false or empty text.
Take TakeFields::take(const DateTime &loadTime) const
{
    Take take;
    take.id = m_values[Id].number;
    take.scene = m_values[Scene].number;
    take.takeNumber = m_values[TakeNumber].number;
    take.isGood = m_values[IsGood].flag;
    take.notes = m_values[Notes].text;
    const Value &created = m_values[CreatedAt];
    const std::optional<DateTime> stated =
        created.present ? DateTime::parseIso8601(created.text) : std::nullopt;
    take.createdAt = stated.value_or(loadTime);
    // Tells a stated time from the load time put in its place; TakeLogSet needs this to match
    // copies of a take across files.
    take.createdAtGiven = stated.has_value();
    return take;
}

} // namespace moravel
