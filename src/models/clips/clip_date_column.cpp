/*
 * Turns the text of a date column into days since 1970-01-01. The constructor goes through the
 * whole column once and fixes whether its slash and dotted dates are day first, so it has to be
 * given the full column before a single field is read. After that days() picks a parser by the
 * form of the text, and otherDays() gives the swapped reading while the order is open. The parsers
 * move a shared position through small helpers and give up at the first mismatch.
 */
#include "clip_date_column.h"

#include "ascii_text.h"

#include "date_time.h"

#include <array>

namespace moravel {
namespace {

using ascii::trimmed;

constexpr int64_t kMicrosPerDay = int64_t(86'400) * 1'000'000;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads from `least` to `most` digits at `at`, advancing it.
bool readNumber(std::string_view text, size_t &at, size_t least, size_t most, int &value)
{
    // Digits past `most` stay for the next read, which is how 20240305 splits into 2024, 03 and 05
    // without separators.
    size_t digits = 0;
    value = 0;
    while (at < text.size() && digits < most && isDigit(text[at])) {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++digits;
    }
    return digits >= least;
}

bool accept(std::string_view text, size_t &at, char c)
{
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

// What may follow a date: nothing, or a time after "T" or a space.
bool endsOrTimeFollows(std::string_view text, size_t at)
{
    // Only the first digit of the time is looked at, as the day is all that is wanted. A further
    // digit directly after the date is refused.
    return at == text.size() ||
           ((text[at] == 'T' || text[at] == ' ') && at + 1 < text.size() && isDigit(text[at + 1]));
}

struct SlashDate {
    int first = 0;
    int second = 0;
    int year = 0;
};

// "a/b/yyyy" or "a/b/yy", or the same with dots ("a.b.yyyy"), a time
// allowed after it.
std::optional<SlashDate> slashDate(std::string_view text)
{
    SlashDate date;
    size_t at = 0;
    if (!readNumber(text, at, 1, 2, date.first) || at == text.size() || (text[at] != '/' && text[at] != '.'))
        return std::nullopt;
    const char separator = text[at++];
    // The second separator has to match the first, so 5/3.24 is no date.
    if (!readNumber(text, at, 1, 2, date.second) || !accept(text, at, separator))
        return std::nullopt;
    const size_t yearStart = at;
    if (!readNumber(text, at, 2, 4, date.year) || at - yearStart == 3 || !endsOrTimeFollows(text, at))
        return std::nullopt;
    // Two digits count from 2000, so 24 becomes 2024 and 99 becomes 2099. A year of three digits
    // was refused above.
    if (at - yearStart == 2)
        date.year += 2000;
    return date;
}

std::optional<int64_t> daysOf(int year, int month, int day)
{
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const DateTime::Fields fields{year, month, day};
    const DateTime date = DateTime::fromFields(fields, false);
    // Fields out of range roll over into the next month: 31/02 is no date.
    const DateTime::Fields back = date.fields();
    if (back.year != year || back.month != month || back.day != day)
        return std::nullopt;
    return date.fieldMicros() / kMicrosPerDay;
}

// "Tue Mar  5 18:07:12 2024", the C library's form that Resolve writes.
std::optional<int64_t> resolveDate(std::string_view text)
{
    static constexpr std::array<std::string_view, 7> kWeekdays{"Sun", "Mon", "Tue", "Wed",
                                                               "Thu", "Fri", "Sat"};
    static constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The length is checked first, so that the fixed places of the weekday and month can be read
    // here and below.
    if (text.size() < 20 || text[3] != ' ' || text[7] != ' ')
        return std::nullopt;
    bool weekday = false;
    for (std::string_view name : kWeekdays)
        weekday = weekday || text.substr(0, 3) == name;
    int month = 0;
    for (int i = 0; i < 12; ++i) {
        if (text.substr(4, 3) == kMonths[size_t(i)])
            month = i + 1;
    }
    size_t at = 8;
    accept(text, at, ' '); // a day below 10 is padded with a space
    int day = 0, hour = 0, minute = 0, second = 0, year = 0;
    // The time is checked although only the day is returned, so that a text that merely resembles
    // this form is refused.
    if (!weekday || month == 0 || !readNumber(text, at, 1, 2, day) || !accept(text, at, ' ') ||
        !readNumber(text, at, 2, 2, hour) || !accept(text, at, ':') || !readNumber(text, at, 2, 2, minute) ||
        !accept(text, at, ':') || !readNumber(text, at, 2, 2, second) || !accept(text, at, ' ') ||
        !readNumber(text, at, 4, 4, year) || at != text.size() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return daysOf(year, month, day);
}

// The forms with the year first: "2024-03-05", "2024/03/05", "20240305".
std::optional<int64_t> yearFirstDate(std::string_view text)
{
    size_t at = 0;
    int year = 0, month = 0, day = 0;
    if (!readNumber(text, at, 4, 4, year))
        return std::nullopt;
    if (at < text.size() && (text[at] == '-' || text[at] == '/')) {
        const char separator = text[at++];
        if (!readNumber(text, at, 2, 2, month) || !accept(text, at, separator) ||
            !readNumber(text, at, 2, 2, day) || !endsOrTimeFollows(text, at))
            return std::nullopt;
        return daysOf(year, month, day);
    }
    // The compact form has to end with its day; unlike the separated forms it takes no time after
    // it.
    if (!readNumber(text, at, 2, 2, month) || !readNumber(text, at, 2, 2, day) || at != text.size())
        return std::nullopt;
    return daysOf(year, month, day);
}

} // namespace

ClipDateColumn::ClipDateColumn(const std::vector<std::string_view> &texts)
{
    bool dayFirstSeen = false;
    bool monthFirstSeen = false;
    bool anySeen = false;
    for (std::string_view text : texts) {
        if (const std::optional<SlashDate> date = slashDate(trimmed(text))) {
            anySeen = true;
            // Only a part above 12 tells, since it cannot be a month: 13/05/2024 speaks for day
            // first, 05/13/2024 for month first.
            dayFirstSeen = dayFirstSeen || date->first > 12;
            monthFirstSeen = monthFirstSeen || date->second > 12;
        }
    }
    // A column that shows both reads day first; a row such as 05/13/2024 then asks for month 13,
    // which daysOf refuses.
    m_dayFirst = dayFirstSeen || !monthFirstSeen;
    m_undecided = anySeen && !dayFirstSeen && !monthFirstSeen;
}

std::optional<int64_t> ClipDateColumn::days(std::string_view text) const
{
    text = trimmed(text);
    // Trying this form first does not catch dates with the year in front: in 2024/03/05 it reads
    // 20 and then meets a digit where the separator should be.
    if (const std::optional<SlashDate> date = slashDate(text)) {
        return m_dayFirst ? daysOf(date->year, date->second, date->first)
                          : daysOf(date->year, date->first, date->second);
    }
    if (text.size() >= 4 && isDigit(text[0]))
        return yearFirstDate(text);
    return resolveDate(text);
}

// In an undecided column 03/05/24 gives 19846 from days(), for 3 May, and 19787 from here, for 5
// March.
std::optional<int64_t> ClipDateColumn::otherDays(std::string_view text) const
{
    const std::optional<SlashDate> date = m_undecided ? slashDate(trimmed(text)) : std::nullopt;
    if (!date)
        return std::nullopt;
    return m_dayFirst ? daysOf(date->year, date->first, date->second)
                      : daysOf(date->year, date->second, date->first);
}

} // namespace moravel
