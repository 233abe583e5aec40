// Any text given to the date parser gives a date or nothing, never a crash;
// a date it gives can be printed and rebuilt from its own fields.
#include "date_time.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::optional<moravel::DateTime> parsed = moravel::DateTime::parseIso8601(text);
    if (!parsed)
        return 0;

    std::string shown;
    parsed->appendMinutes(shown);
    shown.push_back(' ');
    parsed->appendSeconds(shown);
    require(!shown.empty());

    const moravel::DateTime::Fields fields = parsed->fields();
    require(fields.month >= 1 && fields.month <= 12);
    require(fields.day >= 1 && fields.day <= 31);
    require(fields.hour >= 0 && fields.hour <= 23);
    require(fields.minute >= 0 && fields.minute <= 59);
    require(fields.second >= 0 && fields.second <= 59);
    require(fields.microsecond >= 0 && fields.microsecond <= 999999);
    require(moravel::DateTime::fromFields(fields, parsed->isUtc()) == *parsed);
    return 0;
}
