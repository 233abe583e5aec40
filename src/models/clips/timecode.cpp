/*
 * Turns frame rates and timecode labels from text into frame counts, and counts back into labels
 * or microseconds. A timecode is held as a count of real frames, so parsing takes off the labels
 * drop frame skips and labels() puts them back. Text output and label time go through labels(),
 * while micros() works on the real frames and the true rate.
 */
#include "timecode.h"

#include "ascii_text.h"

#include <array>
#include <cctype>

namespace moravel {
namespace {

using ascii::trimmed;

// Drop frame skips this many labels at the start of every minute but each tenth.
int droppedPerMinute(FrameRate rate)
{
    return rate.timebase / 15; // 2 at 29.97, 4 at 59.94
}

bool twoDigits(std::string_view text, size_t at, int &value)
{
    const char *first = text.data() + at;
    if (at + 2 > text.size() || !std::isdigit(static_cast<unsigned char>(first[0])) ||
        !std::isdigit(static_cast<unsigned char>(first[1])))
        return false;
    value = (first[0] - '0') * 10 + (first[1] - '0');
    return true;
}

bool endsWithNoCase(std::string_view text, std::string_view suffix)
{
    if (text.size() < suffix.size())
        return false;
    const std::string_view tail = text.substr(text.size() - suffix.size());
    for (size_t i = 0; i < suffix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(tail[i])) != suffix[i])
            return false;
    }
    return true;
}

} // namespace

std::optional<FrameRate> FrameRate::parse(std::string_view text)
{
    text = trimmed(text);
    // The order matters: with "df" tried before "ndf", "29.97ndf" would be left as "29.97n" and
    // match no rate. The suffixes must be lower case, as endsWithNoCase lowers only the text.
    for (std::string_view suffix : {"ndf", "df", "fps"}) {
        if (endsWithNoCase(text, suffix))
            text = trimmed(text.substr(0, text.size() - suffix.size()));
    }
    // Resolve writes its rates with three decimals ("25.000", "29.970").
    if (text.find('.') != std::string_view::npos) {
        // The point found above keeps "30" from losing its zero and stops this loop before the
        // text runs out: "25.000" becomes "25." here, then "25".
        while (text.back() == '0')
            text.remove_suffix(1);
        if (text.back() == '.')
            text.remove_suffix(1);
    }
    struct Known {
        std::string_view text;
        FrameRate rate;
    };
    static constexpr std::array<Known, 9> kKnown{{{"23.976", {24, true}},
                                                  {"23.98", {24, true}},
                                                  {"24", {24, false}},
                                                  {"25", {25, false}},
                                                  {"29.97", {30, true}},
                                                  {"30", {30, false}},
                                                  {"50", {50, false}},
                                                  {"59.94", {60, true}},
                                                  {"60", {60, false}}}};
    for (const Known &known : kKnown) {
        if (text == known.text)
            return known.rate;
    }
    return std::nullopt;
}

std::optional<Timecode> Timecode::parse(std::string_view text, FrameRate rate)
{
    text = trimmed(text);
    int hours = 0, minutes = 0, seconds = 0, frames = 0;
    // The length is tested first, so the fixed positions read after it are all within the text.
    if (text.size() != 11 || text[2] != ':' || text[5] != ':' || (text[8] != ':' && text[8] != ';') ||
        !twoDigits(text, 0, hours) || !twoDigits(text, 3, minutes) || !twoDigits(text, 6, seconds) ||
        !twoDigits(text, 9, frames))
        return std::nullopt;
    const bool dropFrame = text[8] == ';';
    if (hours > 23 || minutes > 59 || seconds > 59 || frames >= rate.timebase ||
        (dropFrame && !rate.allowsDropFrame()))
        return std::nullopt;
    const int64_t totalMinutes = int64_t(hours) * 60 + minutes;
    int64_t count = (totalMinutes * 60 + seconds) * rate.timebase + frames;
    if (dropFrame) {
        const int dropped = droppedPerMinute(rate);
        // At 29.97, 00:01:00;00 and 00:01:00;01 are refused, while 00:10:00;00 passes because each
        // tenth minute keeps all its labels.
        if (seconds == 0 && frames < dropped && minutes % 10 != 0)
            return std::nullopt; // a label drop frame never shows
        // Minutes begun so far, less each tenth one: 01:00:00;00 at 29.97 is 108000 labels less 2
        // * (60 - 6), so frame 107892.
        count -= dropped * (totalMinutes - totalMinutes / 10);
    }
    return Timecode(count, rate, dropFrame);
}

Timecode Timecode::fromFrames(int64_t frames, FrameRate rate, bool dropFrame)
{
    // A drop-frame request is ignored at a rate that has none, which keeps labels() from skipping
    // labels there.
    return Timecode(frames, rate, dropFrame && rate.allowsDropFrame());
}

int64_t Timecode::micros() const
{
    // frames / (timebase * 1000 / 1001) seconds, rounded once at the end.
    const int64_t numerator = m_frames * 1'000'000 * (m_rate.ntsc ? 1001 : 1000);
    const int64_t denominator = int64_t(m_rate.timebase) * 1000;
    // Adding half the denominator rounds to the nearest microsecond: frame 1 at 29.97 is 33366.67,
    // so 33367.
    return (numerator + denominator / 2) / denominator;
}

int64_t Timecode::labelMicros() const
{
    const int64_t perSecond = m_rate.timebase;
    // Time as the label reads, not as it elapses: 01:00:00;00 at 29.97 gives exactly 3600 seconds,
    // where micros() gives about 3599.996.
    return (labels() * 1'000'000 + perSecond / 2) / perSecond;
}

int64_t Timecode::labels() const
{
    int64_t labels = m_frames;
    if (m_dropFrame) {
        // Put back the labels skipped before this frame: per ten minutes all
        // but the first minute skip, and within them every minute after the first.
        const int dropped = droppedPerMinute(m_rate);
        const int64_t perMinute = int64_t(m_rate.timebase) * 60 - dropped;
        const int64_t perTenMinutes = perMinute * 10 + dropped;
        const int64_t tens = m_frames / perTenMinutes;
        const int64_t rest = m_frames % perTenMinutes;
        labels += int64_t(dropped) * 9 * tens;
        // The first minute of the ten is longer by the labels it keeps, so they come off before
        // dividing. At 29.97 a minute has 1798 frames: frame 1799 adds nothing and reads
        // 00:00:59;29, while frame 1800 adds 2 and reads 00:01:00;02.
        if (rest >= dropped)
            labels += int64_t(dropped) * ((rest - dropped) / perMinute);
    }
    return labels;
}

std::string Timecode::text() const
{
    const int64_t labels = this->labels();
    const int64_t perSecond = m_rate.timebase;
    const auto field = [](int64_t value) {
        std::string out(2, '0');
        out[0] = char('0' + value / 10 % 10);
        out[1] = char('0' + value % 10);
        return out;
    };
    const int64_t frames = labels % perSecond;
    const int64_t seconds = labels / perSecond % 60;
    const int64_t minutes = labels / perSecond / 60 % 60;
    // Hours are not wrapped at 24, so a count of a full day reads 24:00:00:00; field() keeps just
    // the last two digits.
    const int64_t hours = labels / perSecond / 3600;
    return field(hours) + ':' + field(minutes) + ':' + field(seconds) + (m_dropFrame ? ';' : ':') +
           field(frames);
}

} // namespace moravel
