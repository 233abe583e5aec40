#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace moravel {

// A calendar date and time as the take export wrote it. The fields are kept
// exactly as they were given (or, for a time with a zone, as the UTC instant):
// views print them as held and never convert between zones.
class DateTime {
public:
    struct Fields {
        int64_t year = 1970;
        int month = 1; // 1..12
        int day = 1;   // 1..31
        int hour = 0;
        int minute = 0;
        int second = 0;
        int microsecond = 0;
    };

    constexpr DateTime() = default;
    static DateTime fromFields(const Fields &fields, bool utc);
    // Microseconds since 1970-01-01T00:00 of the fields read as a UTC clock.
    static constexpr DateTime fromFieldMicros(int64_t micros, bool utc) { return DateTime(micros, utc); }
    static DateTime currentLocal();
    // Nothing when the local time falls outside the years 1 to 9999, which
    // the four-digit year of the date patterns cannot show.
    static std::optional<DateTime> fromUnixSecondsLocal(int64_t seconds);

    // The ISO 8601 subset the mobile app writes: a date with an optional time
    // and an optional zone. No match (or an out-of-range value) gives nothing.
    static std::optional<DateTime> parseIso8601(std::string_view text);

    Fields fields() const;
    bool isUtc() const { return m_utc; }
    int64_t fieldMicros() const { return m_micros; }

    // "dd/MM/yyyy HH:mm", appended to out.
    void appendMinutes(std::string &out) const;
    // "dd/MM/yyyy HH:mm:ss", appended to out.
    void appendSeconds(std::string &out) const;
    std::string toMinutes() const;

    friend bool operator==(const DateTime &, const DateTime &) = default;

private:
    constexpr DateTime(int64_t micros, bool utc) : m_micros(micros), m_utc(utc) {}
    static std::optional<DateTime> parseWithYearDigits(std::string_view text, size_t signLength,
                                                       size_t yearDigits);
    int64_t m_micros = 0;
    bool m_utc = false;
};

} // namespace moravel
