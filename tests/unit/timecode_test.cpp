/*
 * Checks the conversions between timecode labels, frame counts and microseconds, and the reading
 * of frame rates from text. Timecode::parse turns a label into a frame count, from which both the
 * real elapsed time and the label are derived again. A semicolon before the frames marks drop
 * frame, where some labels are skipped to keep close to the clock. Tables fix single values, and a
 * round trip over a day checks that parse and fromFrames agree.
 */
#include "timecode.h"

#include <gtest/gtest.h>

using namespace moravel;

namespace {

// The number is how many labels make up a second; true means that the real rate is slower by
// 1000/1001, so 24 becomes 23.976 and 30 becomes 29.97.
constexpr FrameRate k23976{24, true};
constexpr FrameRate k25{25, false};
constexpr FrameRate k2997{30, true};
constexpr FrameRate k5994{60, true};

TEST(FrameRate, ReadsTheRatesCamerasWrite)
{
    struct Case {
        const char *text;
        std::optional<FrameRate> expected;
    };
    // "29.97" and "29.97 DF" give the same value: a rate does not record drop frame, which is read
    // from the label. Closing zeros, blanks and "fps" change nothing, while a number that is no
    // listed rate, such as 29, is refused.
    const Case cases[] = {
        {"23.976", k23976},
        {"23.98", k23976},
        {"24", FrameRate{24, false}},
        {"25", k25},
        {"29.97", k2997},
        {"29.97 DF", k2997},
        {"30", FrameRate{30, false}},
        {"50 fps", FrameRate{50, false}},
        {"59.94", k5994},
        {" 60 ", FrameRate{60, false}},
        {"25.000", k25}, // as Resolve writes them
        {"29.970", k2997},
        {"23.976 fps", k23976},
        {"24.0", FrameRate{24, false}},
        {".000", std::nullopt},
        {"29", std::nullopt},
        {"", std::nullopt},
        {"25x", std::nullopt},
    };
    // Comparing the optionals covers both outcomes, since an empty one equals only another empty
    // one.
    for (const Case &c : cases)
        EXPECT_EQ(FrameRate::parse(c.text), c.expected) << c.text;
}

TEST(Timecode, CountsFramesExactlyAtEveryRate)
{
    struct Case {
        const char *text;
        FrameRate rate;
        int64_t frames;
        int64_t micros;
    };
    // At 29.97 an hour has 108,000 labels. Drop frame skips 2 in 54 of its 60 minutes, 108 in all,
    // which leaves 107,892 frames; at 1001/30000 s each they last 3,599.9964 s.
    const Case cases[] = {
        {"00:00:01:00", k23976, 24, 1'001'000}, // 24 frames of 1001/24000 s
        {"10:00:00:00", k25, 900'000, 36'000'000'000},
        {"00:00:59;29", k2997, 1'799, 60'026'633},      // the last label before a drop
        {"00:01:00;02", k2997, 1'800, 60'060'000},      // the next frame: ;00 and ;01 are skipped
        {"00:10:00;00", k2997, 17'982, 599'999'400},    // each tenth minute keeps its labels
        {"01:00:00;00", k2997, 107'892, 3'599'996'400}, // drop frame keeps the clock within 3.6 ms an hour
        {"01:00:00:00", k2997, 108'000, 3'603'600'000}, // without it, 3.6 s behind
        {"01:00:00;00", k5994, 215'784, 3'599'996'400},
        {"00:01:00;04", k5994, 3'600, 60'060'000},
        {"23:59:59:24", k25, 2'159'999, 86'399'960'000},
    };
    for (const Case &c : cases) {
        const std::optional<Timecode> timecode = Timecode::parse(c.text, c.rate);
        ASSERT_TRUE(timecode) << c.text;
        EXPECT_EQ(timecode->frames(), c.frames) << c.text;
        EXPECT_EQ(timecode->micros(), c.micros) << c.text;
        // The text must come back unchanged, with the semicolon or colon it was given.
        EXPECT_EQ(timecode->text(), c.text);
    }
}

TEST(Timecode, RefusesWhatNoCameraWrites)
{
    struct Case {
        const char *text;
        FrameRate rate;
    };
    // At 59.94 a dropping minute skips four labels, ;00 to ;03, and at 29.97 two. Running below
    // its nominal rate does not give 23.976 drop frame. Each field needs exactly two digits and
    // stays below 24, 60, 60 and the number of labels in a second.
    const Case cases[] = {
        {"00:01:00;00", k2997}, // a label drop frame skips
        {"00:01:00;01", k2997},
        {"00:02:00;03", k5994},
        {"00:00:00;00", k25}, // drop frame at a rate without it
        {"00:00:00;00", k23976},
        {"24:00:00:00", k25},
        {"00:60:00:00", k25},
        {"00:00:60:00", k25},
        {"00:00:00:25", k25},
        {"00:00:00:30", k2997},
        {"0:00:00:00", k25},
        {"00:00:00:0x", k25},
        {"00-00-00-00", k25},
        {"00:00:00:000", k25},
        {"", k25},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(Timecode::parse(c.text, c.rate)) << c.text;
}

TEST(Timecode, EveryFrameOfADayReadsBackFromItsLabel)
{
    for (const auto &[rate, dropFrame] :
         {std::pair{k2997, true}, std::pair{k5994, true}, std::pair{k23976, false}}) {
        // Of the 1440 minutes in a day, 144 are tenth minutes that keep their labels, so 1296 drop
        // some: 2 each at a timebase of 30, 4 at 60. At 29.97 that is 2,592,000 - 2,592 =
        // 2,589,408 frames.
        const int64_t day =
            int64_t(rate.timebase) * 86'400 - (dropFrame ? int64_t(rate.timebase / 15) * 1296 : 0);
        // Every frame of the first twenty minutes, then a sample of the rest.
        for (int64_t frame = 0; frame < day; frame += frame < rate.timebase * 1200 ? 1 : 997) {
            // The later step of 997 shares no factor with 24, 30 or 60, so the samples do not keep
            // landing on the same frame number. Only the rate goes back into parse, which has to
            // recognise drop frame from the label.
            const Timecode timecode = Timecode::fromFrames(frame, rate, dropFrame);
            const std::optional<Timecode> back = Timecode::parse(timecode.text(), rate);
            ASSERT_TRUE(back) << timecode.text();
            ASSERT_EQ(back->frames(), frame) << timecode.text();
        }
        // Pins the last label of the day to a known text, because an error shared by fromFrames
        // and parse could cancel out in the round trip.
        const Timecode last = Timecode::fromFrames(day - 1, rate, dropFrame);
        EXPECT_EQ(last.text(), dropFrame ? "23:59:59;" + std::to_string(rate.timebase - 1)
                                         : "23:59:59:" + std::to_string(rate.timebase - 1));
    }
}

TEST(Timecode, LabelTimeIsWhatTheLabelReadsAtEveryRate)
{
    struct Case {
        const char *text;
        FrameRate rate;
        int64_t labelMicros;
    };
    // Takes the label at face value: 10:00:00:12 at 24 labels a second is 36,000 s plus 12/24 s,
    // while its real elapsed time would be about 36,036.5 s. Fractions go to the nearest
    // microsecond, as 2/30 s gives 66,667.
    const Case cases[] = {
        // 23.976 reads its label at 24 labels a second, not 1.001 s slower.
        {"10:00:00:12", k23976, 36'000'500'000}, {"23:59:59:23", k23976, 86'399'958'333},
        {"10:00:00;00", k2997, 36'000'000'000},  {"10:01:00;02", k2997, 36'060'066'667},
        {"00:00:01:40", k5994, 1'666'667},       {"12:30:15:24", k25, 45'015'960'000},
    };
    for (const Case &c : cases) {
        const auto timecode = Timecode::parse(c.text, c.rate);
        ASSERT_TRUE(timecode) << c.text;
        EXPECT_EQ(timecode->labelMicros(), c.labelMicros) << c.text;
    }
}

} // namespace
