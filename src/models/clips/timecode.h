#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace moravel {

// A camera's frame rate: a whole timebase (frames counted per timecode
// second) and whether the clock runs 1000/1001 slower (23.976, 29.97, 59.94).
struct FrameRate {
    int timebase = 25;
    bool ntsc = false;

    // "23.976", "23.98", "24", "25", "29.97", "30", "50", "59.94", "60"
    // (a trailing "fps" and "DF"/"NDF" are allowed); nothing for any other.
    static std::optional<FrameRate> parse(std::string_view text);
    // Drop-frame counting exists only at 29.97 and 59.94.
    bool allowsDropFrame() const { return ntsc && (timebase == 30 || timebase == 60); }
    friend bool operator==(const FrameRate &, const FrameRate &) = default;
};

// A timecode as a frame count since 00:00:00:00 of its day. Drop-frame
// timecode (";" before the frames) skips labels, not frames: the count is
// exact, and so is the real time it stands for.
class Timecode {
public:
    Timecode() = default; // 00:00:00:00 at 25
    // "hh:mm:ss:ff", or "hh:mm:ss;ff" for drop frame; nothing when malformed,
    // out of range, a label that drop frame skips, or drop frame at a rate
    // without it.
    static std::optional<Timecode> parse(std::string_view text, FrameRate rate);
    static Timecode fromFrames(int64_t frames, FrameRate rate, bool dropFrame);

    int64_t frames() const { return m_frames; }
    bool dropFrame() const { return m_dropFrame; }
    // The real time since midnight, in microseconds, rounded to the nearest.
    int64_t micros() const;
    // The time of day the label reads, hh:mm:ss plus ff / timebase, in
    // microseconds. A time-of-day clock is jammed to the wall clock by its
    // label, so this, not micros(), is what a wall-clock time compares with:
    // at 23.976 micros() runs 0.1 % behind the label since midnight (86 s by
    // the end of a day), while the label only drifts from the time it was jammed.
    int64_t labelMicros() const;
    // The label again, in the form it was read.
    std::string text() const;

private:
    int64_t labels() const;
    Timecode(int64_t frames, FrameRate rate, bool dropFrame)
        : m_frames(frames), m_rate(rate), m_dropFrame(dropFrame)
    {
    }

    int64_t m_frames = 0;
    FrameRate m_rate;
    bool m_dropFrame = false;
};

} // namespace moravel
