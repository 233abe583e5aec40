/*
 * Checks how clip lists, as ALE or CSV, become rows with times, dates and frame rates, and which
 * error a malformed list raises. Most tests hand the reader a text built in place; those on the
 * ClipListFiles fixture go through real files and a pipe. Times are compared in microseconds
 * worked out by labelMicros, dates as days since 1 January 1970. The date tests go from one column
 * of strings to a whole list whose day and month order is settled by the days of the takes.
 * Expected line numbers count every line of the text, blank ones included, so adding a line to a
 * sample shifts them.
 */
#include "clip_date_column.h"
#include "clip_date_order.h"
#include "clip_list_reader.h"

#include "fifo_writer.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace moravel;
using Kind = ClipListError::Kind;

namespace {

// Microseconds in a second. It is 64-bit because a label late in the day, such as 23:59:59 with
// 86,399,000,000 microseconds, does not fit in 32 bits.
constexpr int64_t kSecond = 1'000'000;

// Turns the digits of a timecode label into microseconds since midnight, without correcting for
// drop frame: 10:01:00;04 at 30 is 36,060 seconds plus 133,333 microseconds. The timebase is the
// whole number of frames counted per second, 30 for 29.97, and must not be zero.
int64_t labelMicros(int hours, int minutes, int seconds, int frames, int timebase)
{
    // Half the timebase is added before the integer division so that it rounds to the nearest
    // microsecond: 29 frames at 30 are 966,666.67 and give 966,667, where plain division would
    // give 966,666.
    return ((int64_t(hours) * 60 + minutes) * 60 + seconds) * kSecond +
           (frames * kSecond + timebase / 2) / timebase;
}

// Turns the exception a bad text must raise into a value the caller can compare. If the text is
// read after all, the test is marked as failed and an error with line -1 comes back, a line that
// no case expects.
ClipListError errorOf(std::string_view text)
{
    try {
        ClipListReader::read(text);
    } catch (const ClipListError &error) {
        return error;
    }
    // ADD_FAILURE lets the function go on to return a value; FAIL would not compile here, as it
    // returns without one.
    ADD_FAILURE() << "read without an error: " << text;
    return ClipListError(Kind::Empty, -1, "(none)", {});
}

// An Avid ALE as a DIT cart writes it at 29.97 drop frame: CRLF lines, a
// Duration instead of End, a blank line among the rows, a short last row.
constexpr std::string_view kAle =
    "Heading\r\n"
    "FIELD_DELIM\tTABS\r\n"
    "VIDEO_FORMAT\t1080\r\n"
    "AUDIO_FORMAT\t48khz\r\n"
    "FPS\t29.97\r\n"
    "\r\n"
    "Column\r\n"
    "Name\tTracks\tStart\tDuration\tShoot Date\tComments\r\n"
    "\r\n"
    "Data\r\n"
    "A001C003\tVA1A2\t10:00:59;28\t00:00:00;04\t2024-03-05\tdolly, then push\r\n"
    "\r\n"
    "A001C004\tVA1A2\t23:59:59;29\t00:00:00;02\t2024-03-05\t\r\n"
    "A001C005\tV\t11:00:00;00\t00:01:00;02\r\n";

TEST(ClipListReader, ReadsAnAleWithDropFrameAndDurations)
{
    const ClipList list = ClipListReader::read(kAle);
    EXPECT_EQ(list.format, ClipListFormat::Ale);
    const std::vector<std::pair<std::string, std::string>> heading{
        {"FIELD_DELIM", "TABS"}, {"VIDEO_FORMAT", "1080"}, {"AUDIO_FORMAT", "48khz"}, {"FPS", "29.97"}};
    // The pairs are compared as a vector, so their order in the file counts too.
    EXPECT_EQ(list.heading, heading);
    EXPECT_EQ(list.columns,
              (std::vector<std::string>{"Name", "Tracks", "Start", "Duration", "Shoot Date", "Comments"}));
    // The heading says 29.97, which is held as a timebase of 30 with the flag set; 25 has the flag
    // clear.
    EXPECT_EQ(list.rate, (FrameRate{30, true}));
    EXPECT_EQ(list.nameColumn.index(), 0u);
    EXPECT_EQ(list.dateColumn.index(), 4u);
    // The ALE has no folder column, and a column that was not found converts to false.
    EXPECT_FALSE(list.directoryColumn);
    ASSERT_EQ(list.clips.size(), 3u);

    struct Expected {
        std::string_view name;
        int line;
        int64_t start;
        int64_t end;
        std::string_view endLabel;
        std::optional<int64_t> date;
    };
    // The third row shows a duration read as a drop-frame label: 00:01:00;02 is frame 1800,
    // because ;00 and ;01 of minute 1 do not exist, and 1800 frames after 11:00:00;00 comes
    // 11:01:00;02. That row also stops before Shoot Date, so it has no date.
    const Expected expected[] = {
        // Four frames after ;28 cross a minute whose ;00 and ;01 drop frame skips.
        {"A001C003", 11, labelMicros(10, 0, 59, 28, 30), labelMicros(10, 1, 0, 4, 30), "10:01:00;04", 19787},
        // Past midnight the end reads below the start.
        {"A001C004", 13, labelMicros(23, 59, 59, 29, 30), labelMicros(0, 0, 0, 1, 30), "00:00:00;01", 19787},
        {"A001C005", 14, labelMicros(11, 0, 0, 0, 30), labelMicros(11, 1, 0, 2, 30), "11:01:00;02",
         std::nullopt},
    };
    for (size_t i = 0; i < 3; ++i) {
        const Clip &clip = list.clips[i];
        EXPECT_EQ(list.name(clip), expected[i].name);
        EXPECT_EQ(clip.line, expected[i].line) << expected[i].name;
        EXPECT_EQ(clip.startMicros, expected[i].start) << expected[i].name;
        EXPECT_EQ(clip.endMicros, expected[i].end) << expected[i].name;
        // Field 2 is the Start column. The label must come back as the file wrote it, with the
        // semicolon that marks drop frame.
        EXPECT_EQ(clip.start.text(), clip.fields[2]) << expected[i].name;
        EXPECT_EQ(clip.end.text(), expected[i].endLabel) << "the end is read from the duration, once";
        EXPECT_EQ(clip.date, expected[i].date) << expected[i].name;
        EXPECT_TRUE(clip.start.dropFrame());
        EXPECT_TRUE(clip.end.dropFrame());
        EXPECT_EQ(clip.rate, list.rate);
        // The last row has four fields for six columns. Padding lets callers index the fields of a
        // clip by any column of the list.
        EXPECT_EQ(clip.fields.size(), list.columns.size()) << "a short row is padded";
    }
    EXPECT_EQ(list.clips[0].fields[5], "dolly, then push");
}

// The forms other tools write an ALE in, as OpenTimelineIO's reader takes
// them: blank lines inside the heading, several KEY/VALUE pairs on one line,
// and tabs that end a heading line, the Column line or a row.
TEST(ClipListReader, ReadsTheAleFormsOfOtherTools)
{
    using Heading = std::vector<std::pair<std::string, std::string>>;
    const Heading usual{{"FIELD_DELIM", "TABS"}, {"VIDEO_FORMAT", "1080"}, {"FPS", "25"}};
    // Starts with a line break, so a blank line parts the heading from the Column line in every
    // case.
    const std::string rest = "\nColumn\nName\tStart\tEnd\n\nData\nA\t10:00:00:00\t10:00:01:00\n";
    struct Case {
        const char *why;
        std::string text;
        Heading heading;
        std::vector<std::string> lastRow;
    };
    // The last case has three rows: one ends in a tab, one in tabs with a space between them, one
    // in nothing. Empty fields past the last column are dropped, while a field with text there is
    // refused as TooManyFields, which the test of malformed lists covers.
    const Case cases[] = {
        {"blank lines in the heading",
         "Heading\n\nFIELD_DELIM\tTABS\n\nVIDEO_FORMAT\t1080\n \nFPS\t25\n" + rest,
         usual,
         {"A", "10:00:00:00", "10:00:01:00"}},
        {"the heading on one line",
         "Heading\nFIELD_DELIM\tTABS\tVIDEO_FORMAT\t1080\tFPS\t25\n" + rest,
         usual,
         {"A", "10:00:00:00", "10:00:01:00"}},
        {"a tab ending heading lines, a key alone last",
         "Heading\nFIELD_DELIM\tTABS\tVIDEO_FORMAT\t1080\t\nFPS\t25\tTAPE\t\t\n" + rest,
         {{"FIELD_DELIM", "TABS"}, {"VIDEO_FORMAT", "1080"}, {"FPS", "25"}, {"TAPE", ""}},
         {"A", "10:00:00:00", "10:00:01:00"}},
        {"tabs ending the Column line and the rows",
         "Heading\nFIELD_DELIM\tTABS\tVIDEO_FORMAT\t1080\tFPS\t25\n\nColumn\nName\tStart\tEnd\t\t\n\nData\n"
         "A\t10:00:00:00\t10:00:01:00\t\nB\t10:00:02:00\t10:00:03:00\t \t\nC\t10:00:04:00\t10:00:05:00\n",
         usual,
         {"C", "10:00:04:00", "10:00:05:00"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const ClipList list = ClipListReader::read(c.text);
        EXPECT_EQ(list.heading, c.heading);
        EXPECT_EQ(list.columns, (std::vector<std::string>{"Name", "Start", "End"}))
            << "no column without a name";
        EXPECT_EQ(list.rate, (FrameRate{25, false}));
        // Stops the test on an empty list, since back() on an empty vector is undefined.
        ASSERT_FALSE(list.clips.empty());
        EXPECT_EQ(list.clips.back().fields, c.lastRow);
    }
}

// A Resolve media pool export: a byte-order mark, headers in another case
// and with spaces, commas, quotes and a line break inside quoted fields, a
// still without timecode and a timeline (no folder on disk) among the clips.
constexpr std::string_view kResolveCsv =
    "\xEF\xBB\xBF"
    "file name,Clip Directory, START TC ,End tc,Shot Frame Rate,Date Recorded,Keywords,Comments\r\n"
    "A002C001_240305.mov,/Volumes/A002,14:02:10:12,14:03:00:00,25.000,\"Tue Mar  5 14:02:10 2024\","
    "\"night, rain\",\"first line\r\nsecond \"\"line\"\"\"\r\n"
    "still_0001.jpg,/Volumes/Stills,,,,,,\r\n"
    "Timeline 1,,01:00:00:00,01:10:00:00,25.000,,,\r\n"
    "B001C002_240305.mov,/Volumes/B001,14:05:00:00,14:06:00:00,23.976,,,\r\n";

// Encodes UTF-8 text as UTF-16 in the byte order asked for, with the byte-order mark in front.
std::string utf16(std::string_view utf8, bool littleEndian)
{
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    // Goes through UTF-16 code units, so a character beyond the first 65,536 would be written as
    // its two surrogates, one after the other.
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        // The braces build a string of exactly two bytes, even when one is zero. The letter f
        // becomes 66 00 in little-endian order, and a C string would end at that zero.
        out += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return out;
}

TEST(ClipListReader, ReadsAResolveMediaPoolCsvInEveryEncodingResolveWrites)
{
    // Drops the three bytes of the UTF-8 mark; utf16 adds the mark of its own byte order.
    const std::string withoutBom(kResolveCsv.substr(3));
    const std::pair<const char *, std::string> encodings[] = {
        {"UTF-8", std::string(kResolveCsv)},
        {"UTF-16LE", utf16(withoutBom, true)},
        {"UTF-16BE", utf16(withoutBom, false)},
    };
    for (const auto &[encoding, bytes] : encodings) {
        SCOPED_TRACE(encoding);
        const ClipList list = ClipListReader::read(bytes);
        EXPECT_EQ(list.format, ClipListFormat::Csv);
        EXPECT_TRUE(list.heading.empty());
        // The header keeps its own spelling, although columns are found whatever their case and
        // the spaces around them, as “ START TC ” shows.
        EXPECT_EQ(list.columns[0], "file name");
        EXPECT_EQ(list.nameColumn.index(), 0u);
        EXPECT_EQ(list.directoryColumn.index(), 1u);
        EXPECT_EQ(list.dateColumn.index(), 5u);
        // Checked with ASSERT because both clips are indexed below. The still has no timecode; the
        // timeline has one but names no folder.
        ASSERT_EQ(list.clips.size(), 2u) << "the still and the timeline are skipped";
        const Clip &a = list.clips[0];
        EXPECT_EQ(list.name(a), "A002C001_240305.mov");
        EXPECT_EQ(a.line, 2);
        EXPECT_EQ(a.fields[6], "night, rain");
        // Inside a quoted field a doubled quote stands for one quote, and the line break stays as
        // CR and LF.
        EXPECT_EQ(a.fields[7], "first line\r\nsecond \"line\"");
        EXPECT_EQ(a.rate, (FrameRate{25, false}));
        EXPECT_EQ(a.startMicros, labelMicros(14, 2, 10, 12, 25));
        EXPECT_EQ(a.endMicros, labelMicros(14, 3, 0, 0, 25));
        EXPECT_EQ(a.start.text(), "14:02:10:12");
        EXPECT_EQ(a.end.text(), "14:03:00:00");
        EXPECT_EQ(a.date, 19787);
        const Clip &b = list.clips[1];
        EXPECT_EQ(b.line, 6) << "the quoted line break counts";
        EXPECT_EQ(b.rate, (FrameRate{24, true})) << "each row has its rate";
        EXPECT_FALSE(b.start.dropFrame());
        EXPECT_EQ(b.date, std::nullopt);
        // The second clip runs at 23.976, so code that needs the rate of a clip must take it from
        // the clip and not from the list.
        EXPECT_EQ(list.rate, a.rate) << "the list's rate is its first clip's";
    }
}

TEST(ClipListReader, RefusesAMalformedListNamingItsLineAndColumn)
{
    const std::string ale = "Heading\nFIELD_DELIM\tTABS\nFPS\t25\n\nColumn\nName\tStart\tEnd\n\nData\n";
    const std::string csv = "File Name,Start TC,End TC,FPS,Comments,Date\n";
    struct Case {
        const char *why;
        std::string text;
        Kind kind;
        // Where the reader stopped. It is 0 when the fault belongs to the whole list, such as a
        // missing section or no clips at all.
        int line;
        // For a bad value this is the header as the file has it, such as FPS. For a column that is
        // not there it is the name looked for, so a CSV without a rate gives Shot Frame Rate.
        std::string column;
    };
    // The UTF-16 texts hold zero bytes and need their length given, or they would end at the first
    // one. The last is also split into pieces because a hex escape takes in every hex digit after
    // it: \xFE followed directly by A would be read as one escape. Its unit D800 is followed by B
    // and not by a low surrogate, which makes it invalid.
    const Case cases[] = {
        {"nothing", "", Kind::Empty, 0, ""},
        {"blank lines", " \n\r\n\t\n", Kind::Empty, 0, ""},
        {"ALE without rows", ale, Kind::Empty, 0, ""},
        {"CSV header alone", csv, Kind::Empty, 0, ""},
        {"commas in an ALE", "Heading\nFIELD_DELIM\tCOMMAS\nFPS\t25\n", Kind::BadHeading, 2, "FIELD_DELIM"},
        {"heading line without a key", "Heading\n\tTABS\n", Kind::BadHeading, 2, ""},
        {"a pair without a key", "Heading\nFPS\t25\t\tTABS\n", Kind::BadHeading, 2, ""},
        {"commas among the pairs of a line", "Heading\nFPS\t25\tFIELD_DELIM\tCOMMAS\n", Kind::BadHeading, 2,
         "FIELD_DELIM"},
        {"stray line before Data", "Heading\nFPS\t25\n\nColumn\nName\tStart\tEnd\nnotes\nData\n",
         Kind::BadHeading, 6, ""},
        {"rate no camera has", "Heading\nFIELD_DELIM\tTABS\nFPS\t29\n", Kind::UnknownRate, 3, "FPS"},
        {"no FPS",
         "Heading\nFIELD_DELIM\tTABS\n\nColumn\nName\tStart\tEnd\n\nData\nA\t10:00:00:00\t10:00:01:00\n",
         Kind::UnknownRate, 0, "FPS"},
        {"no Data", "Heading\nFPS\t25\n\nColumn\nName\tStart\tEnd\n", Kind::MissingSection, 0, "Data"},
        {"Data before Column", "Heading\nFPS\t25\n\nData\nA\t10:00:00:00\n", Kind::MissingSection, 0,
         "Column"},
        {"not starting with Heading", "FPS\t25\n", Kind::MissingColumn, 1, "File Name"},
        {"blank line after Column", "Heading\nFPS\t25\n\nColumn\n\nName\tStart\tEnd\nData\n",
         Kind::MissingColumn, 5, "Name"},
        {"ALE names keep their case", "Heading\nFPS\t25\n\nColumn\nname\tStart\tEnd\n\nData\n",
         Kind::MissingColumn, 5, "Name"},
        {"neither End nor Duration", "Heading\nFPS\t25\n\nColumn\nName\tStart\n\nData\n", Kind::MissingColumn,
         5, "End"},
        {"CSV without a rate", "File Name,Start TC,End TC\n", Kind::MissingColumn, 1, "Shot Frame Rate"},
        {"too many fields", ale + "A\t10:00:00:00\t10:00:01:00\n\nB\t10:00:00:00\t10:00:01:00\tx\n",
         Kind::TooManyFields, 11, ""},
        {"a field past an empty one", ale + "A\t10:00:00:00\t10:00:01:00\t\tx\n", Kind::TooManyFields, 9, ""},
        {"minute 61", ale + "A\t10:61:00:00\t10:00:01:00\n", Kind::BadTimecode, 9, "Start"},
        {"drop frame at 25", ale + "A\t10:00:00;00\t10:00:01:00\n", Kind::BadTimecode, 9, "Start"},
        {"empty End", ale + "A\t10:00:00:00\n", Kind::BadTimecode, 9, "End"},
        {"CR line ends", "Heading\rFPS\t25\r\rColumn\rName\tStart\tEnd\r\rData\rA\t10:00:00:00\tlater\r",
         Kind::BadTimecode, 8, "End"},
        {"CSV start without end", csv + "A.mov,,10:00:01:00,25,,\n", Kind::BadTimecode, 2, "Start TC"},
        {"CSV rate no camera has", csv + "A.mov,10:00:00:00,10:00:01:00,29,,\n", Kind::UnknownRate, 2, "FPS"},
        {"CSV row after a quoted line break",
         csv + "A.mov,10:00:00:00,10:00:01:00,25,\"two\nlines\",\nB.mov,10:00:00:00,10:00:01:99,25,,\n",
         Kind::BadTimecode, 4, "End TC"},
        {"quote never closed", csv + "A.mov,10:00:00:00,10:00:01:00,25,\"open\nstill open,\n",
         Kind::BadQuoting, 2, "Comments"},
        {"text after a closing quote", csv + "A.mov,10:00:00:00,10:00:01:00,25,\"said\" he,\n",
         Kind::BadQuoting, 2, "Comments"},
        {"no such day", csv + "A.mov,10:00:00:00,10:00:01:00,25,,31/02/2024\n", Kind::BadDate, 2, "Date"},
        {"a date against its column's order",
         csv + "A.mov,10:00:00:00,10:00:01:00,25,,13/01/2024\nB.mov,10:00:00:00,10:00:01:00,25,,01/13/2024\n",
         Kind::BadDate, 3, "Date"},
        {"Latin-1 on line 3", csv + "A.mov,10:00:00:00,10:00:01:00,25,\n\"caf\xE9\"", Kind::NotText, 3, ""},
        {"UTF-16 without its mark", std::string("H\0e\0", 4), Kind::NotText, 1, ""},
        {"UTF-16 with a lone surrogate",
         std::string("\xFF\xFE"
                     "A\0\x00\xD8"
                     "B\0",
                     8),
         Kind::NotText, 0, ""},
    };
    // EXPECT keeps the loop going after a mismatch, so one run reports every case that fails, each
    // with the reader's own message.
    for (const Case &c : cases) {
        const ClipListError error = errorOf(c.text);
        EXPECT_EQ(error.kind(), c.kind) << c.why << ": " << error.what();
        EXPECT_EQ(error.line(), c.line) << c.why << ": " << error.what();
        EXPECT_EQ(error.column(), c.column) << c.why << ": " << error.what();
    }
}

// A date in slashes or dots is read with the help of its whole column. Beside 13/04/2024 the date
// 03/04/2024 is 3 April, day 19816; beside 04/13/2024 it is 4 March, day 19786. If no row tells,
// the day comes first and otherDays gives the second reading.
TEST(ClipDateColumn, ReadsTheFormsClipListsWriteAndOrdersSlashDatesByTheirColumn)
{
    struct Case {
        const char *why;
        std::vector<std::string_view> column;
        // One entry for each string of the column, in the same order; the loop indexes both with
        // the same number.
        std::vector<std::optional<int64_t>> days;
        // Read the other way round while the column cannot tell; empty when it can.
        std::vector<std::optional<int64_t>> others = {};
    };
    const std::optional<int64_t> none;
    const Case cases[] = {
        {"ISO", {"2024-03-05"}, {19787}},
        {"ISO with a time", {"2024-03-05T14:02:10Z", "2024-03-05 14:02"}, {19787, 19787}},
        {"digits only", {"20240305"}, {19787}},
        {"year first with slashes", {"2024/03/05"}, {19787}},
        {"Resolve's form", {"Tue Mar  5 14:02:10 2024", "Sat May 28 18:07:12 2022"}, {19787, 19140}},
        {"leap day", {"2024-02-29", "2023-02-29"}, {19782, none}},
        {"no such month or day",
         {"2024-13-01", "20240230", "2024-03-5", "Tue Foo  5 14:02:10 2024"},
         {none, none, none, none}},
        {"not a date", {"yesterday", "5 March", "1/2/345", "2024-03-05x"}, {none, none, none, none}},
        {"nothing tells: day first", {"03/04/2024", "5/3/24"}, {19816, 19787}, {19786, 19846}},
        {"a first part over 12: day first", {"03/04/2024", "13/04/2024"}, {19816, 19826}},
        {"a second part over 12: month first", {"03/04/2024", "04/13/2024"}, {19786, 19826}},
        {"both: day first, and the other row is no date", {"13/01/2024", "01/13/2024"}, {19735, none}},
        {"dotted", {"05.03.2026", "5.3.26 14:02", ""}, {20517, 20517, none}, {20576, 20576, none}},
        {"dotted with a day over 12", {"05.03.2026", "13.03.2026"}, {20517, 20525}},
        {"month first, as the US writes it", {"03/05/26", "03/13/26"}, {20517, 20525}},
        {"dots and slashes tell one order", {"05.03.2026", "03/13/2026"}, {20576, 20525}},
        {"one separator per date", {"05.03/2026", "05/03.2026"}, {none, none}},
    };
    for (const Case &c : cases) {
        // The column takes all its strings before any is read, because a later row can decide the
        // order for an earlier one.
        const ClipDateColumn column(c.column);
        for (size_t i = 0; i < c.column.size(); ++i) {
            EXPECT_EQ(column.days(c.column[i]), c.days[i]) << c.why << ": " << c.column[i];
            // When the column can tell its order, or the form has only one reading, there must be
            // no second day.
            EXPECT_EQ(column.otherDays(c.column[i]), c.others.empty() ? none : c.others[i])
                << c.why << ": " << c.column[i];
        }
    }
}

// A list whose dates read either way is read as the takes' own days have it.
TEST(ClipDateOrder, TheTakesDaysSettleAListThatCannotTellDayFromMonth)
{
    // Builds a CSV with one clip for each date, alike in all but that date. An empty string leaves
    // the last field empty and so gives a clip without a date.
    const auto listOf = [](std::initializer_list<std::string_view> dates) {
        std::string csv = "Clip Name,Start TC,End TC,FPS,Date\n";
        for (std::string_view date : dates)
            csv += "A,10:00:00:00,10:00:01:00,25," + std::string(date) + "\n";
        return ClipListReader::readCsv(csv);
    };
    // Days since 1 January 1970, all in 2026: 1 January is 20454, so 2 February is 20454 + 31 + 1
    // = 20486. The dates below write the year as 26.
    const int64_t february2 = 20486, march5 = 20517, march6 = 20518, may3 = 20576, june3 = 20607,
                  may13 = 20586;
    using Days = std::vector<std::optional<int64_t>>;
    struct Case {
        const char *why;
        ClipList list;
        // Days the takes were shot on. They need not match the dates of the list: in the second
        // case a take of 4 June still supports the reading as 3 June.
        std::vector<int64_t> takeDays;
        Days dates;
        Days others; // still undecided
    };
    // In the third case 02/01, 02/02 and 02/03 are 1, 2 and 3 February with the month first, but 2
    // January, 2 February and 2 March with the day first. A take of 2 February fits both, and the
    // closer days win. In the last case 13/05 can only be 13 May, so the take in March changes
    // nothing.
    const Case cases[] = {
        {"the takes were shot in March",
         listOf({"03/05/26", "03/06/26", ""}),
         {march5, march5, march6},
         {march5, march6, std::nullopt},
         {std::nullopt, std::nullopt, std::nullopt}},
        {"the takes were shot in May and June",
         listOf({"03/05/26", "03/06/26"}),
         {may3, june3 + 1},
         {may3, june3},
         {std::nullopt, std::nullopt}},
        // Both readings hold the take's day: the list's other days, near it
        // in one reading and months away in the other, tell.
        {"one take day that both readings hold",
         listOf({"02/01/26", "02/02/26", "02/03/26"}),
         {february2},
         {february2 - 1, february2, february2 + 1},
         {std::nullopt, std::nullopt, std::nullopt}},
        {"no take tells", listOf({"03/05/26", "03/06/26"}), {}, {may3, june3}, {march5, march6}},
        {"the list tells itself",
         listOf({"03/05/26", "13/05/26"}),
         {march5},
         {may3, may13},
         {std::nullopt, std::nullopt}},
    };
    // Taken by value because settle changes the list it is given, while the table is const.
    for (Case c : cases) {
        SCOPED_TRACE(c.why);
        ClipDateOrder::settle(c.list, c.takeDays);
        ASSERT_EQ(c.list.clips.size(), c.dates.size());
        for (size_t i = 0; i < c.dates.size(); ++i) {
            EXPECT_EQ(c.list.clips[i].date, c.dates[i]) << i;
            // Once the order is settled the second reading is gone; with no takes it stays beside
            // the first.
            EXPECT_EQ(c.list.clips[i].otherDate, c.others[i]) << i;
        }
    }
}

// The days are those of the wall clock the matcher reads the takes by.
TEST(ClipDateOrder, ATakesDayIsItsWallClockDayAndATakeWithoutATimeHasNone)
{
    // Sized once, before pointers to its elements go into the list below; growing the vector later
    // would leave them dangling.
    std::vector<Take> takes(3);
    takes[0].createdAt = DateTime::fromFields({2026, 3, 4, 23, 30, 0, 0}, true); // 00:30 on the 5th in Rome
    // The same fields without the UTC flag are already wall clock time, so this take stays on 4
    // March, day 20516, while the one above moves to 5 March, day 20517.
    takes[1].createdAt = DateTime::fromFields({2026, 3, 4, 23, 30, 0, 0}, false);
    takes[2].createdAt = DateTime::fromFields({2026, 5, 3, 12, 0, 0, 0}, false);
    // The third take has a time but is not marked as having been given one, so it adds no day to
    // the result.
    takes[0].createdAtGiven = takes[1].createdAtGiven = true;
    const TakeList list{&takes[0], &takes[1], &takes[2]};
    EXPECT_EQ(ClipDateOrder::takeDays(list, QTimeZone("Europe/Rome")), (std::vector<int64_t>{20517, 20516}));
}

// Gives each test its own temporary folder, as GoogleTest builds a new fixture for every test. The
// folder is removed with the fixture, so the tests need not clean up.
class ClipListFiles : public ::testing::Test {
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Does for a path what errorOf does for a text, with the same line -1 when the file is read
    // without an error.
    ClipListError errorOfFile(const QString &file)
    {
        try {
            ClipListReader::readFile(file);
        } catch (const ClipListError &error) {
            return error;
        }
        ADD_FAILURE() << "read without an error";
        return ClipListError(Kind::Empty, -1, {}, {});
    }

private:
    QTemporaryDir m_dir;
};

TEST_F(ClipListFiles, TellsWhyAFileCannotBeRead)
{
    // An empty name gives the temporary folder itself, in which the subfolder is made.
    ASSERT_TRUE(QDir(path({})).mkdir(QStringLiteral("day 1")));
    // Beyond the 1 GB a clip list may hold: a sparse file, so nothing is written or read.
    QFile huge(path(QStringLiteral("huge.csv")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // One byte past 1 GB, the smallest size that must be refused.
    ASSERT_TRUE(huge.resize((qint64(1) << 30) + 1));
    huge.close();
    const std::pair<QString, std::string> cases[] = {
        {path(QStringLiteral("missing.ale")), "no such file"},
        {path(QStringLiteral("day 1")), "it is a folder, not a file"},
    };
    for (const auto &[file, reason] : cases) {
        const ClipListError error = errorOfFile(file);
        EXPECT_EQ(error.kind(), Kind::Unreadable) << error.what();
        // The detail must hold both the path and the reason, since the message for an unreadable
        // file is made from it.
        EXPECT_NE(error.detail().find(file.toStdString()), std::string::npos) << error.what();
        EXPECT_NE(error.detail().find(reason), std::string::npos) << error.what();
    }
    const ClipListError tooLarge = errorOfFile(huge.fileName());
    EXPECT_EQ(tooLarge.kind(), Kind::TooLarge) << tooLarge.what();
    EXPECT_NE(tooLarge.detail().find(huge.fileName().toStdString()), std::string::npos) << tooLarge.what();
}

TEST_F(ClipListFiles, RefusesAFileThatIsNotText)
{
    const QString file = path(QStringLiteral("clips.csv"));
    moravel::testing::writeFile(file, "File Name,Start TC\n\"Fran\xE7ois.mov\"\n");
    const ClipListError error = errorOfFile(file);
    EXPECT_EQ(error.kind(), Kind::NotText);
    EXPECT_EQ(error.line(), 2);
}

TEST_F(ClipListFiles, ReadsAFifoToItsEnd)
{
    // Enough rows for more than one read of the pipe.
    QByteArray ale(kAle.data(), qsizetype(kAle.size()));
    // The 5,000 rows come to more than 300,000 bytes, so the reader has to go on after a first
    // partial read. They follow the sample directly, as it ends with a line break.
    for (int i = 0; i < 5000; ++i)
        ale += "C" + QByteArray::number(i) +
               "\tV\t12:00:00;02\t00:00:10;00\t2024-03-05\tmore notes, and more\r\n";
    const QString fifo = path(QStringLiteral("clips.ale"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Set up before the read, because opening a pipe for reading normally waits until something
    // opens it for writing.
    moravel::testing::FifoWriter writer(QFile::encodeName(fifo), ale);
    const ClipList list = ClipListReader::readFile(fifo);
    // Three clips of the sample and 5,000 added ones. The count starts at 0, so the last name is
    // C4999, and finding it shows that the end of the pipe was reached.
    ASSERT_EQ(list.clips.size(), 5003u);
    EXPECT_EQ(list.name(list.clips.back()), "C4999");
}

} // namespace
