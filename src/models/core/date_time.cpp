/*
 * Converts between calendar fields and one signed count of microseconds since 1970, and reads and
 * prints dates on top of that. Fields from the caller, the local clock, Unix seconds or ISO 8601
 * text all pass through microsFromFields, which carries overflowing fields into the next unit and
 * refuses dates outside the range. Printing goes the other way, through fields(), which splits the
 * count again. The UTC flag travels beside the count and does not change the arithmetic, except
 * that a parsed zone offset is subtracted before the value is stored.
 */
#include "date_time.h"

#include <QDateTime>

#include <charconv>

namespace moravel {
namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;
constexpr int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;
// The range of dates the mobile app can represent: 100,000,000 days either side of 1970.
constexpr int64_t kMaxDays = 100'000'000;

// Howard Hinnant's days_from_civil / civil_from_days (proleptic Gregorian),
// by hand: std::chrono::year stops at 32,767, and the mobile app's dates
// reach 273,000 years either side of 1970.
constexpr int64_t daysFromCivil(int64_t y, int64_t m, int64_t d)
{
    // January and February count as the last months of the year before, so a leap day comes at the
    // very end of a counted year.
    y -= m <= 2;
    // Subtracting 399 makes the truncating division round down for negative years: -1 gives -400 /
    // 400 = -1, and yoe is then 399, inside 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since 1 March: 1 March gives 0 and 1 January gives 1532 / 5 = 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 1 March of year 0 to 1 January 1970, so that date comes
    // out as 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int64_t year;
    int month;
    int day;
};

constexpr Civil civilFromDays(int64_t z)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. Without the last term the final day of an
    // era, 146096, would give 146000 / 365 = 400, one past the largest year of an era.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

constexpr int64_t floorDiv(int64_t a, int64_t b)
{
    // C++ division drops the fraction towards zero, so an inexact quotient of mixed signs needs
    // one less: floorDiv(-1, 12) is -1, not 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Out-of-range fields roll over into the next unit, as the mobile app's own
// date type does (month 13 is January of the next year, hour 24 the next day).
std::optional<int64_t> microsFromFields(const DateTime::Fields &f)
{
    // Months are counted from zero across all years so that any month number carries: month 13 of
    // 2023 is index 24288, which is month 1 of 2024.
    const int64_t monthIndex = f.year * 12 + (f.month - 1);
    const int64_t year = floorDiv(monthIndex, 12);
    const int64_t month = monthIndex - year * 12 + 1;
    // The day is added to the first of the month as a plain count, so 31 April becomes 1 May.
    const int64_t days = daysFromCivil(year, month, 1) + f.day - 1;
    // Tested before the multiplication below, whose product then stays near 8.64e18 and fits 64
    // bits. The extra day leaves room for the time of day to carry the result back into range.
    if (days > kMaxDays + 1 || days < -kMaxDays - 1)
        return std::nullopt;
    const int64_t seconds = int64_t(f.hour) * 3600 + int64_t(f.minute) * 60 + f.second;
    const int64_t micros = days * kMicrosPerDay + seconds * kMicrosPerSecond + f.microsecond;
    if (floorDiv(micros, kMicrosPerDay) > kMaxDays || floorDiv(micros, kMicrosPerDay) < -kMaxDays)
        return std::nullopt;
    return micros;
}

// A cursor over the text that moves only when something is taken. Reading past the end with peek()
// gives a zero character, but takeNumber() and skip() do not check: the caller first counts what
// is there with digitsAhead().
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}
    bool atEnd() const { return m_pos == m_text.size(); }
    bool accept(char c)
    {
        if (!atEnd() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }
    char peekAt(size_t offset) const
    {
        return m_pos + offset < m_text.size() ? m_text[m_pos + offset] : '\0';
    }
    size_t digitsAhead() const
    {
        size_t n = 0;
        while (m_pos + n < m_text.size() && isDigit(m_text[m_pos + n]))
            ++n;
        return n;
    }
    int64_t takeNumber(size_t count)
    {
        int64_t value = 0;
        for (size_t i = 0; i < count; ++i)
            value = value * 10 + (m_text[m_pos++] - '0');
        return value;
    }
    void skip(size_t count) { m_pos += count; }
    // Leaves the position alone on failure, and takes just two digits of a longer run, which is
    // how "1430" is read as 14 and then 30.
    bool twoDigits(int &out)
    {
        if (digitsAhead() < 2)
            return false;
        out = static_cast<int>(takeNumber(2));
        return true;
    }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

private:
    std::string_view m_text;
    size_t m_pos = 0;
};

// The sign is not part of the width: -5 at width 4 becomes "-0005". Longer numbers are written in
// full.
void appendPadded(std::string &out, int64_t value, int width)
{
    if (value < 0) {
        out.push_back('-');
        value = -value;
    }
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    for (auto length = end - buffer; length < width; ++length)
        out.push_back('0');
    out.append(buffer, end);
}

// Holds for 0 to 99 only.
void appendTwo(std::string &out, int value)
{
    out.push_back(static_cast<char>('0' + value / 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

} // namespace

// Fields outside the range give the start of 1970, with the flag as passed; the caller gets no
// other sign of it.
DateTime DateTime::fromFields(const Fields &fields, bool utc)
{
    return DateTime(microsFromFields(fields).value_or(0), utc);
}

DateTime DateTime::currentLocal()
{
    // The clock is read once, so the date and the time cannot come from different sides of
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return fromFields({date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(),
                       time.msec() * 1000},
                      false);
}

std::optional<DateTime> DateTime::fromUnixSecondsLocal(int64_t seconds)
{
    // Checked before Qt sees it: Qt counts in milliseconds, which a larger
    // count overflows. A day's margin leaves the zone offset to the year test.
    constexpr int64_t kFirstSecondOfYear1 = -62135596800;
    constexpr int64_t kLastSecondOfYear9999 = 253402300799;
    constexpr int64_t kDay = 86400;
    if (seconds < kFirstSecondOfYear1 - kDay || seconds > kLastSecondOfYear9999 + kDay)
        return std::nullopt;
    const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime);
    const QDate date = local.date();
    // The local year decides: in a zone behind UTC the first second of year 1 still belongs to the
    // year before and gives nothing.
    if (!local.isValid() || date.year() < 1 || date.year() > 9999)
        return std::nullopt;
    const QTime time = local.time();
    return fromFields({date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), 0},
                      false);
}

std::optional<DateTime> DateTime::parseIso8601(std::string_view text)
{
    // The year takes 4 to 6 digits; like a backtracking pattern, try the
    // longest first and give digits back to the month and day when needed.
    const size_t signLength = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    // For "20240131", six digits leave month 31 and no day, five leave month 13 and a single
    // digit, and four give 2024, 01, 31.
    for (size_t yearDigits = 6; yearDigits >= 4; --yearDigits) {
        if (auto parsed = parseWithYearDigits(text, signLength, yearDigits))
            return parsed;
    }
    return std::nullopt;
}

// Tries one length of year from the start of the text. Month, day and time are not checked against
// the calendar here but roll over later: "2024-02-30" becomes 1 March.
std::optional<DateTime> DateTime::parseWithYearDigits(std::string_view text, size_t signLength,
                                                      size_t yearDigits)
{
    Scanner s(text.substr(signLength));
    if (s.digitsAhead() < yearDigits)
        return std::nullopt;
    Fields f;
    f.year = s.takeNumber(yearDigits);
    if (signLength == 1 && text[0] == '-')
        f.year = -f.year;
    s.accept('-');
    if (!s.twoDigits(f.month))
        return std::nullopt;
    s.accept('-');
    if (!s.twoDigits(f.day))
        return std::nullopt;

    bool utc = false;
    int64_t offsetMinutes = 0;
    if (s.peek() == 'T' || s.peek() == ' ') {
        s.accept(s.peek());
        if (!s.twoDigits(f.hour))
            return std::nullopt;
        // Takes a colon only when two digits follow it. Otherwise nothing moves, and the leftover
        // colon makes the end test below refuse the text, as with "14:5". An hour alone is
        // accepted.
        const auto optionalColonTwoDigits = [&s](int &out) {
            const bool colon = s.peek() == ':';
            if (colon && !(Scanner::isDigit(s.peekAt(1)) && Scanner::isDigit(s.peekAt(2))))
                return false;
            if (colon)
                s.accept(':');
            return s.twoDigits(out);
        };
        if (optionalColonTwoDigits(f.minute) && optionalColonTwoDigits(f.second) &&
            (s.peek() == '.' || s.peek() == ',') && Scanner::isDigit(s.peekAt(1))) {
            s.accept(s.peek());
            // Microsecond precision: further digits are read and dropped.
            const size_t digits = s.digitsAhead();
            int micros = 0;
            // Missing digits count as zeros, so ".5" becomes 500000.
            for (size_t i = 0; i < 6; ++i)
                micros = micros * 10 + (i < digits ? int(s.takeNumber(1)) : 0);
            if (digits > 6)
                s.skip(digits - 6);
            f.microsecond = micros;
        }
        // Zone: an optional blank, then Z or a signed offset.
        const char zone = s.peek() == ' ' ? s.peekAt(1) : s.peek();
        // The blank is taken only together with a zone, so a trailing blank is left over and the
        // text is refused.
        if (zone == 'Z' || zone == 'z') {
            s.accept(' ');
            s.accept(zone);
            utc = true;
        } else if (zone == '+' || zone == '-') {
            s.accept(' ');
            s.accept(zone);
            int hours = 0;
            int minutes = 0;
            if (!s.twoDigits(hours))
                return std::nullopt;
            // The minutes may be absent, as in "+02", but whatever follows the hours must be
            // minutes.
            if (!s.atEnd()) {
                s.accept(':');
                if (!s.twoDigits(minutes))
                    return std::nullopt;
            }
            offsetMinutes = (zone == '-' ? -1 : 1) * (int64_t(hours) * 60 + minutes);
            utc = true;
        }
    }
    if (!s.atEnd())
        return std::nullopt;
    auto micros = microsFromFields(f);
    if (!micros)
        return std::nullopt;
    // An offset says how far the written clock is ahead of UTC, so it is subtracted: 12:00+02:00
    // is held as 10:00.
    return DateTime(*micros - offsetMinutes * 60 * kMicrosPerSecond, utc);
}

DateTime::Fields DateTime::fields() const
{
    // Rounding down keeps the time of day positive before 1970: a count of -1 is day -1 with
    // 86,399,999,999 microseconds, or 31/12/1969 23:59:59.999999.
    const int64_t days = floorDiv(m_micros, kMicrosPerDay);
    const int64_t inDay = m_micros - days * kMicrosPerDay;
    const Civil civil = civilFromDays(days);
    const int64_t seconds = inDay / kMicrosPerSecond;
    return {civil.year,
            civil.month,
            civil.day,
            static_cast<int>(seconds / 3600),
            static_cast<int>(seconds / 60 % 60),
            static_cast<int>(seconds % 60),
            static_cast<int>(inDay % kMicrosPerSecond)};
}

void DateTime::appendMinutes(std::string &out) const
{
    const Fields f = fields();
    appendTwo(out, f.day);
    out.push_back('/');
    appendTwo(out, f.month);
    out.push_back('/');
    appendPadded(out, f.year, 4);
    out.push_back(' ');
    appendTwo(out, f.hour);
    out.push_back(':');
    appendTwo(out, f.minute);
}

// Builds on appendMinutes, so a change to that pattern changes this one too.
void DateTime::appendSeconds(std::string &out) const
{
    appendMinutes(out);
    out.push_back(':');
    appendTwo(out, fields().second);
}

std::string DateTime::toMinutes() const
{
    std::string out;
    appendMinutes(out);
    return out;
}

} // namespace moravel
