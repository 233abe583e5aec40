#include "clip_list_reader.h"
#include "editorial_error.h"
#include "editorial_rows.h"
#include "editorial_writers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace moravel::writers {
namespace {

using Fields = std::vector<std::string>;

// A row whose Start and End are its third and fourth fields, as the reader
// reads them into its timing.
Clip clip(FrameRate rate, Fields fields)
{
    Clip out;
    out.rate = rate;
    out.setTiming(Timecode::parse(fields.at(2), rate).value(), Timecode::parse(fields.at(3), rate).value());
    out.fields = std::move(fields);
    return out;
}

// A bin exported from Media Composer: its own Scene and Comments columns, a
// heading line beyond the usual four, an empty slot and a non-ASCII name.
ClipList aleList()
{
    ClipList list;
    list.format = ClipListFormat::Ale;
    list.heading = {{"FIELD_DELIM", "TABS"},
                    {"VIDEO_FORMAT", "CUSTOM"},
                    {"AUDIO_FORMAT", "48khz"},
                    {"FPS", "23.976"},
                    {"TAPE", "DAY_03"}};
    list.columns = {"Name", "Tracks", "Start", "End", "Scene", "Source File", "Comments", "Camroll"};
    list.rate = {24, true};
    list.clips = {
        clip(list.rate, {"A001C001", "VA1A2", "10:00:00:00", "10:01:00:00", "old", "/Vol/A001/A001C001.mov",
                         "", "A001"}),
        clip(list.rate, {"Città 1", "V", "10:02:00:00", "10:03:00:00", "", "", "dit note", "A001"}),
        clip(list.rate,
             {"A001C003", "VA1A2", "10:04:00:00", "10:05:00:00", "", "C:\\A001\\A001C003.mov", "", ""}),
        clip(list.rate, {"A001C004", "VA1A2", "10:06:00:00", "10:07:00:00", "", "A001C004.mov", "", "A001"}),
    };
    list.nameColumn = ClipColumn(0);
    return list;
}

// A Resolve media pool export, at 29.97 drop frame (which skips ;00 and ;01
// at the start of every minute but each tenth).
ClipList csvList(bool withDirectory)
{
    ClipList list;
    list.format = ClipListFormat::Csv;
    list.columns = {"File Name", "Reel Name", "Start TC", "End TC", "Resolution"};
    list.rate = {30, true};
    list.clips = {
        clip(list.rate, {"C0001.MP4", "A001", "10:00:00;00", "10:01:00;02", "1920x1080"}),
        clip(list.rate, {"=C0002, \"B\".MP4", "A001", "10:02:00;02", "10:03:00;02", "1920x1080"}),
    };
    if (withDirectory) {
        list.columns.push_back("Clip Directory");
        list.clips[0].fields.push_back("/Volumes/A001");
        list.clips[1].fields.push_back("/Volumes/A001, day 3");
        list.directoryColumn = ClipColumn(5);
    }
    list.nameColumn = ClipColumn(0);
    return list;
}

TakeMatch matched(int32_t clipIndex)
{
    return {MatchStatus::Placed, NotPlacedReason::None, clipIndex};
}

struct Fixture {
    std::vector<Take> takes;
    ClipJoin join;

    Fixture(ClipList list, std::vector<Take> someTakes, std::vector<TakeMatch> matches)
        : takes(std::move(someTakes))
    {
        join.clips = std::move(list);
        join.match.takes = std::move(matches);
        join.match.takeOfClip.assign(join.clips.clips.size(), -1);
        for (size_t i = 0; i < join.match.takes.size(); ++i) {
            if (join.match.takes[i].status == MatchStatus::Placed)
                join.match.takeOfClip.at(size_t(join.match.takes[i].clip)) = int32_t(i);
        }
    }
    TakeList list() const
    {
        TakeList out;
        for (const Take &take : takes)
            out.push_back(&take);
        return out;
    }
    std::string ale() const { return buildAle(list(), join); }
    std::string resolve() const { return buildResolveMetadataCsv(list(), join); }
};

Take take(int64_t scene, int64_t number, std::string_view notes, bool good)
{
    return {0, scene, number, "Film", notes, DateTime{}, good, false};
}

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts;
    for (size_t from = 0;;) {
        const size_t at = text.find(separator, from);
        parts.emplace_back(text.substr(from, at - from));
        if (at == std::string_view::npos)
            return parts;
        from = at + separator.size();
    }
}

// The Column section's names and the Data section's rows, split on tabs.
struct AleSections {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

AleSections sections(const std::string &ale)
{
    const std::vector<std::string> lines = split(ale, "\r\n");
    AleSections out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "Column")
            out.columns = split(lines.at(i + 1), "\t");
        if (lines[i] == "Data") {
            for (size_t row = i + 1; row + 1 < lines.size(); ++row)
                out.rows.push_back(split(lines[row], "\t"));
        }
    }
    return out;
}

std::string field(const AleSections &ale, size_t row, std::string_view column)
{
    const auto at = std::ranges::find(ale.columns, column);
    EXPECT_NE(at, ale.columns.end()) << column;
    return at == ale.columns.end() ? "" : ale.rows.at(row).at(size_t(at - ale.columns.begin()));
}

// The bin's own Scene and Comments stay where they are filled; the take's
// value goes beside them in a column of our own, on the rows that differ.
TEST(AleWriter, AnAleListKeepsItsHeadingColumnsAndValuesAndGainsTheTake)
{
    const Fixture f(aleList(), {take(12, 3, "Città, \"bene\" 🎬", true), take(4, 1, "", false)},
                    {matched(1), matched(0)});
    EXPECT_EQ(
        f.ale(),
        "Heading\r\n"
        "FIELD_DELIM\tTABS\r\n"
        "VIDEO_FORMAT\tCUSTOM\r\n"
        "AUDIO_FORMAT\t48khz\r\n"
        "FPS\t23.976\r\n"
        "TAPE\tDAY_03\r\n"
        "\r\n"
        "Column\r\n"
        "Name\tTracks\tStart\tEnd\tScene\tSource File\tComments\tCamroll\tTake\tCircled\tLog Scene\tLog "
        "Comments\r\n"
        "\r\n"
        "Data\r\n"
        "A001C001\tVA1A2\t10:00:00:00\t10:01:00:00\told\t/Vol/A001/A001C001.mov\t\tA001\t1\tN\t4\t\r\n"
        "Città 1\tV\t10:02:00:00\t10:03:00:00\t12\t\tdit note\tA001\t3\tY\t\tCittà, \"bene\" 🎬\r\n");
}

TEST(EditorialWriters, OnlyClipsAMatchedTakeChoseAreWrittenInListOrder)
{
    // Takes in shooting order; the list runs the other way round.
    const Fixture f(aleList(),
                    {take(1, 1, "on the last clip", true), take(1, 2, "ambiguous", true),
                     take(1, 3, "unmatched", true), take(1, 4, "on the first clip", false)},
                    {matched(3), {MatchStatus::NotPlaced, NotPlacedReason::Unsure, 2}, {}, matched(0)});
    const AleSections ale = sections(f.ale());
    ASSERT_EQ(ale.rows.size(), 2u);
    EXPECT_EQ(field(ale, 0, "Name"), "A001C001");
    EXPECT_EQ(field(ale, 0, "Comments"), "on the first clip");
    EXPECT_EQ(field(ale, 1, "Name"), "A001C004");
    EXPECT_EQ(field(ale, 1, "Comments"), "on the last clip");

    EXPECT_EQ(split(f.resolve(), "\r\n"), (std::vector<std::string>{
                                              "File Name,Scene,Take,Good Take,Comments,Description",
                                              "A001C001.mov,old,4,,on the first clip,Scene: 1",
                                              "A001C004.mov,1,1,1,on the last clip,",
                                              "",
                                          }));
}

TEST(EditorialWriters, NothingMatchedGivesTheHeadingsAlone)
{
    const Fixture f(csvList(false), {take(1, 1, "x", true)}, {TakeMatch{}});
    EXPECT_TRUE(sections(f.ale()).rows.empty());
    EXPECT_EQ(f.resolve(), "File Name,Scene,Take,Good Take,Comments\r\n");
}

TEST(AleWriter, ColumnNamesAreShortEnoughForAvidAndNeverRepeated)
{
    // Every field of the first clip but the name and timing is filled: each
    // of the take's columns of the list differs from the take.
    ClipList withOurs = aleList();
    withOurs.columns = {"Name", "Tracks", "Start", "End", "Take", "Circled", "Comments", "Scene"};
    ClipList withOurLog = withOurs;
    withOurLog.columns[1] = "Log Take";
    for (const ClipList &list : {aleList(), withOurs, withOurLog, csvList(false), csvList(true)}) {
        const Fixture f(list, {take(1, 1, "", true)}, {matched(0)});
        const AleSections ale = sections(f.ale());
        const std::set<std::string> distinct(ale.columns.begin(), ale.columns.end());
        EXPECT_EQ(distinct.size(), ale.columns.size());
        for (std::string_view ours : {"Scene", "Take", "Comments", "Circled"})
            EXPECT_TRUE(distinct.contains(std::string(ours))) << ours;
        for (const std::string &name : ale.columns)
            EXPECT_LE(name.size(), 14u) << name;
        ASSERT_EQ(ale.rows.size(), 1u);
        EXPECT_EQ(ale.rows[0].size(), ale.columns.size());
    }
    // A list column of the take's name keeps its place, and so does one of
    // the name of our column beside it (an earlier export merged into the bin).
    const Fixture f(withOurLog, {take(7, 2, "n", true)}, {matched(0)});
    const AleSections ale = sections(f.ale());
    EXPECT_EQ(ale.columns, (Fields{"Name", "Log Take", "Start", "End", "Take", "Circled", "Comments", "Scene",
                                   "Log Scene", "Log Circled"}));
    EXPECT_EQ(ale.rows[0], (Fields{"A001C001", "2", "10:00:00:00", "10:01:00:00", "old",
                                   "/Vol/A001/A001C001.mov", "n", "A001", "7", "Y"}));
}

// What the list fills stays; where it differs from the take, the take's
// value goes beside it (a column of our own in the ALE, Resolve's
// Description) and the cell is a conflict of the export.
TEST(EditorialWriters, ACellTheListFillsKeepsItsValueAndTheTakesGoesBeside)
{
    struct Case {
        const char *column;
        std::string_view listValue;
        std::string_view ale;     // the column's value in the ALE
        std::string_view aleLog;  // its Log column's, "-" when there is none
        std::string_view resolve; // the Resolve row after the file name
        bool resolveConflict;
    };
    const std::string_view notes = "\"Boom in\nshot\"";
    const Case cases[] = {
        {"Scene", "", "469", "-", "469,3,,$N", false},
        {"Scene", "469C-4", "469C-4", "469", "469C-4,3,,$N,Scene: 469", true},
        {"Take", "3", "3", "-", "469,3,,$N", false},
        // The same words whatever their case and the blanks between them.
        {"Comments", "boom  IN\tshot", "boom  IN shot", "-", "469,3,,boom  IN\tshot", false},
        {"Comments", "dit: soft", "dit: soft", "Boom in shot", "469,3,,dit: soft,\"Comments: Boom in\nshot\"",
         true},
        // A take not circled says so in the ALE; Resolve's box it leaves alone.
        {"Circled", "Y", "Y", "N", "469,3,,$N", false},
        {"Good Take", "1", "1", "-", "469,3,1,$N", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        ClipList list;
        list.format = ClipListFormat::Ale;
        list.rate = {25, false};
        list.columns = {"Name", "Tracks", "Start", "End", c.column};
        list.clips = {
            clip(list.rate, {"A001C001", "V", "10:00:00:00", "10:01:00:00", std::string(c.listValue)})};
        list.nameColumn = ClipColumn(0);
        const Fixture f(list, {take(469, 3, "Boom in\nshot", false)}, {matched(0)});

        const AleSections ale = sections(f.ale());
        EXPECT_EQ(field(ale, 0, c.column), c.ale);
        const std::string log = "Log " + std::string(c.column);
        const bool logged = std::ranges::find(ale.columns, log) != ale.columns.end();
        EXPECT_EQ(logged ? field(ale, 0, log) : "-", c.aleLog);
        std::string resolve(c.resolve);
        if (const size_t at = resolve.find("$N"); at != std::string::npos)
            resolve.replace(at, 2, notes);
        EXPECT_EQ(split(f.resolve(), "\r\n").at(1), "A001C001," + resolve);

        const std::vector<CellConflict> ours{{0, "A001C001", c.column, std::string(c.listValue), ""}};
        const auto conflicts = [&](ExportFormat format, bool expected) {
            std::vector<CellConflict> found = cellConflicts(f.list(), f.join, format);
            for (CellConflict &conflict : found)
                conflict.takeValue.clear();
            EXPECT_EQ(found, expected ? ours : std::vector<CellConflict>{});
        };
        conflicts(ExportFormat::Ale, logged);
        conflicts(ExportFormat::ResolveCsv, c.resolveConflict);
    }
}

// The review lists each conflict by clip in list order, then by the form's
// order of fields, with both values as they are.
TEST(EditorialWriters, ConflictsFollowTheListThenTheFields)
{
    ClipList list = aleList();
    list.clips[0].fields[6] = "dit";
    const Fixture f(list, {take(12, 3, "new\nnote", true), take(4, 1, "kept", false)},
                    {matched(1), matched(0)});
    const std::vector<CellConflict> expected{{0, "A001C001", "Scene", "old", "4"},
                                             {0, "A001C001", "Comments", "dit", "kept"},
                                             {1, "Città 1", "Comments", "dit note", "new\nnote"}};
    EXPECT_EQ(cellConflicts(f.list(), f.join, ExportFormat::Ale), expected);
    EXPECT_EQ(cellConflicts(f.list(), f.join, ExportFormat::ResolveCsv), expected);
    EXPECT_TRUE(cellConflicts(f.list(), f.join, ExportFormat::Markdown).empty());
}

// An ALE declares one rate for all its rows: the rate of the clips it holds,
// and clips of several rates are refused by name rather than written at one.
TEST(AleWriter, ACsvListMixingRatesDeclaresTheRateOfItsRowsOrIsRefused)
{
    ClipList list = csvList(false);
    list.clips[1].rate = {25, false};
    const Fixture second(list, {take(1, 1, "", true)}, {matched(1)});
    EXPECT_EQ(split(second.ale(), "\r\n").at(3), "FPS\t25");

    const Fixture both(list, {take(1, 1, "", true), take(1, 2, "", true)}, {matched(0), matched(1)});
    try {
        both.ale();
        ADD_FAILURE() << "an ALE of two rates";
    } catch (const EditorialError &error) {
        EXPECT_NE(std::string_view(error.what()).find("(29.97, 25 fps)"), std::string_view::npos)
            << error.what();
    }
    EXPECT_EQ(split(both.resolve(), "\r\n").size(), 4u) << "Resolve's CSV has no rate";
}

// Avid reads at most 64 columns: a list that leaves no room for the take's
// is refused whole, never cut short.
TEST(AleWriter, AnAleWiderThanAvidReadsIsRefused)
{
    struct Case {
        size_t listColumns;
        std::string_view scene; // the list's Scene, "-" for no such column
        size_t written;         // 0: refused
    };
    const Case cases[] = {{60, "-", 64}, {61, "-", 0}, {61, "", 64}, {61, "469C-4", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.listColumns << " " << c.scene);
        ClipList list;
        list.format = ClipListFormat::Ale;
        list.rate = {25, false};
        list.columns = {"Name", "Tracks", "Start", "End"};
        Fields fields{"A001C001", "V", "10:00:00:00", "10:01:00:00"};
        for (size_t i = list.columns.size(); i < c.listColumns; ++i) {
            list.columns.push_back(c.scene != "-" && i == 4 ? "Scene" : "Extra " + std::to_string(i));
            fields.emplace_back(c.scene != "-" && i == 4 ? c.scene : "");
        }
        list.clips = {clip(list.rate, fields)};
        list.nameColumn = ClipColumn(0);
        const Fixture f(list, {take(469, 1, "", true)}, {matched(0)});
        if (c.written > 0) {
            EXPECT_EQ(sections(f.ale()).columns.size(), c.written);
            continue;
        }
        try {
            f.ale();
            ADD_FAILURE() << "a file Avid refuses";
        } catch (const EditorialError &error) {
            EXPECT_NE(std::string_view(error.what()).find("65 columns"), std::string_view::npos)
                << error.what();
        }
    }
}

TEST(AleWriter, TabsAndLineBreaksBecomeOneSpaceEach)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a\tb", "a b"},
        {"a\nb", "a b"},
        {"a\rb", "a b"},
        {"a\r\nb", "a b"},
        {"a\n\rb", "a  b"},
        {"a\n\nb", "a  b"},
        {"a\u2028b\u2029c", "a b c"},
        {"a\u0085b", "a b"},
        {"a\vb\fc", "a b c"},
        {"a\x1c"
         "b\x1d"
         "c\x1e"
         "d",
         "a b c d"},
        {"\tedge\n", " edge "},
        // Neighbours of the breaks stay as they are.
        {"à\u2027\u202A\u0084\x1f|", "à\u2027\u202A\u0084\x1f|"},
    };
    for (const auto &[notes, expected] : cases) {
        SCOPED_TRACE(notes);
        ClipList list = aleList();
        list.clips[0].fields[7] = std::string(notes); // a copied value is cleaned too
        const Fixture f(list, {take(1, 1, notes, true)}, {matched(0)});
        const std::string ale = f.ale();
        const AleSections parsed = sections(ale);
        ASSERT_EQ(parsed.rows.size(), 1u);
        ASSERT_EQ(parsed.rows[0].size(), parsed.columns.size());
        EXPECT_EQ(field(parsed, 0, "Comments"), expected);
        EXPECT_EQ(field(parsed, 0, "Camroll"), expected);
        EXPECT_EQ(std::ranges::count(ale, '\n'), 12);
    }
}

TEST(AleWriter, ACsvListGetsTheColumnsAvidFindsItsClipsBy)
{
    const Fixture f(csvList(true), {take(5, 2, "x", false), take(5, 3, "y", true)}, {matched(0), matched(1)});
    EXPECT_EQ(f.ale(),
              "Heading\r\n"
              "FIELD_DELIM\tTABS\r\n"
              "VIDEO_FORMAT\t1080\r\n"
              "FPS\t29.97\r\n"
              "\r\n"
              "Column\r\n"
              "Name\tTracks\tStart\tEnd\tTape\tSource File\tScene\tTake\tComments\tCircled\r\n"
              "\r\n"
              "Data\r\n"
              "C0001.MP4\tVA1A2\t10:00:00;00\t10:01:00;02\tA001\tC0001.MP4\t5\t2\tx\tN\r\n"
              "=C0002, \"B\".MP4\tVA1A2\t10:02:00;02\t10:03:00;02\tA001\t=C0002, \"B\".MP4\t5\t3\ty\tY\r\n");
}

TEST(AleWriter, ACsvListsHeadingFollowsItsRateAndFrameSize)
{
    struct Case {
        FrameRate rate;
        std::string_view resolution;
        std::string_view fps;
        std::string_view format;
    };
    const Case cases[] = {
        {{24, true}, "1920x1080", "23.976", "1080"}, {{24, false}, "1920 x 1080", "24", "1080"},
        {{25, false}, "3840x2160", "25", "CUSTOM"},  {{30, true}, "2048x1080", "29.97", "CUSTOM"},
        {{50, false}, "1280X720", "50", "720"},      {{60, true}, "720x576", "59.94", "PAL"},
        {{30, false}, "720x486", "30", "NTSC"},      {{60, false}, "", "60", "1080"},
        {{25, false}, "unknown", "25", "1080"},
    };
    for (const Case &c : cases) {
        ClipList list = csvList(false);
        list.rate = c.rate;
        for (Clip &clip : list.clips)
            clip.rate = c.rate;
        list.clips[0].fields[4] = std::string(c.resolution);
        const Fixture f(list, {take(1, 1, "", true)}, {matched(0)});
        const std::vector<std::string> lines = split(f.ale(), "\r\n");
        EXPECT_EQ(lines.at(2), "VIDEO_FORMAT\t" + std::string(c.format)) << c.resolution;
        EXPECT_EQ(lines.at(3), "FPS\t" + std::string(c.fps)) << c.resolution;
    }
}

TEST(AleWriter, ACsvListWithoutReelHasNoTapeAndNamesFitAvid)
{
    ClipList list = csvList(false);
    list.columns[1] = "Camera #";
    const std::string longName = "Scena_12_ripresa_3_città_notte_esterno.mov"; // 42 characters
    list.clips[0].fields[0] = longName;
    const Fixture f(list, {take(1, 1, "", true)}, {matched(0)});
    const AleSections ale = sections(f.ale());
    EXPECT_EQ(std::ranges::count(ale.columns, "Tape"), 0);
    EXPECT_EQ(field(ale, 0, "Name"), "Scena_12_ripresa_3_città_notte_e");
    EXPECT_EQ(field(ale, 0, "Source File"), longName);
}

TEST(ResolveCsvWriter, HeaderNamesResolvesFieldsAndTheDirectoryWhenTheListHasIt)
{
    const std::vector<Take> takes{take(5, 2, "", false), take(5, 3, "", true)};
    const std::vector<TakeMatch> both{matched(0), matched(1)};
    EXPECT_EQ(Fixture(csvList(false), takes, both).resolve(), "File Name,Scene,Take,Good Take,Comments\r\n"
                                                              "C0001.MP4,5,2,,\r\n"
                                                              "\"=C0002, \"\"B\"\".MP4\",5,3,1,\r\n");
    EXPECT_EQ(Fixture(csvList(true), takes, both).resolve(),
              "File Name,Clip Directory,Scene,Take,Good Take,Comments\r\n"
              "C0001.MP4,/Volumes/A001,5,2,,\r\n"
              "\"=C0002, \"\"B\"\".MP4\",\"/Volumes/A001, day 3\",5,3,1,\r\n");
}

TEST(ResolveCsvWriter, AnAleListsFileNameIsItsSourceFileElseItsName)
{
    const Fixture f(aleList(), {take(1, 1, "", true), take(1, 2, "", true), take(1, 3, "", true)},
                    {matched(0), matched(1), matched(2)});
    const std::vector<std::string> lines = split(f.resolve(), "\r\n");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "A001C001.mov,old,1,1,,Scene: 1");
    EXPECT_EQ(lines[2], "Città 1,1,2,1,dit note,");
    EXPECT_EQ(lines[3], "A001C003.mov,1,3,1,,");
}

TEST(ResolveCsvWriter, NotesAreQuotedAsRfc4180AndOtherwiseKept)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain", "plain"},
        {"ok, bene", "\"ok, bene\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"=SUM(A1)", "=SUM(A1)"},
        {" città 🎬 ", " città 🎬 "},
    };
    for (const auto &[notes, expected] : cases) {
        const Fixture f(csvList(false), {take(1, 1, notes, false)}, {matched(0)});
        EXPECT_EQ(f.resolve(), std::string("File Name,Scene,Take,Good Take,Comments\r\nC0001.MP4,1,1,,") +
                                   std::string(expected) + "\r\n")
            << notes;
    }
}

// A list that tells each clip's Duration instead of its End: both writers
// take the clip's end from the timing the reader worked out once, and find
// no End column by its place in the row.
TEST(EditorialWriters, AListGivingDurationInsteadOfEndWritesTheEndTheClipRanTo)
{
    struct Case {
        std::string_view list;
        std::vector<Fields> rows; // Name, Start, End of the ALE's rows
    };
    const Case cases[] = {
        {"Clip Name,Start TC,Duration TC,FPS\r\n"
         "C0001.mov,10:00:00:00,00:00:10:00,25\r\n",
         {{"C0001.mov", "10:00:00:00", "10:00:10:00"}}},
        // Drop frame: the end skips the labels of the new minute; the second clip runs past midnight.
        {"clip name,start,duration,fps\n"
         "A001,10:00:59;28,00:00:00;04,29.97\n"
         "A002,23:59:59;29,00:00:00;02,29.97\n",
         {{"A001", "10:00:59;28", "10:01:00;04"}, {"A002", "23:59:59;29", "00:00:00;01"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.list);
        const ClipList list = ClipListReader::read(c.list);
        std::vector<Take> takes;
        std::vector<TakeMatch> matches;
        for (size_t i = 0; i < list.clips.size(); ++i) {
            takes.push_back(take(3, int64_t(i) + 1, "n", true));
            matches.push_back(matched(int32_t(i)));
        }
        const Fixture f(list, takes, matches);
        const std::string ale = f.ale();
        const AleSections parsed = sections(ale);
        EXPECT_EQ(parsed.columns, (Fields{"Name", "Tracks", "Start", "End", "Source File", "Scene", "Take",
                                          "Comments", "Circled"}));
        ASSERT_EQ(parsed.rows.size(), c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(field(parsed, i, "Name"), c.rows[i][0]);
            EXPECT_EQ(field(parsed, i, "Start"), c.rows[i][1]);
            EXPECT_EQ(field(parsed, i, "End"), c.rows[i][2]);
            EXPECT_EQ(field(parsed, i, "Take"), std::to_string(i + 1));
        }
        // What Media Composer reads back is the clip as the list timed it.
        const ClipList back = ClipListReader::readAle(ale);
        ASSERT_EQ(back.clips.size(), list.clips.size());
        for (size_t i = 0; i < list.clips.size(); ++i) {
            EXPECT_EQ(back.clips[i].startMicros, list.clips[i].startMicros);
            EXPECT_EQ(back.clips[i].endMicros, list.clips[i].endMicros);
        }

        std::string resolve = "File Name,Scene,Take,Good Take,Comments\r\n";
        for (size_t i = 0; i < c.rows.size(); ++i)
            resolve += c.rows[i][0] + ",3," + std::to_string(i + 1) + ",1,n\r\n";
        EXPECT_EQ(f.resolve(), resolve);
    }
}

// A heading line is flattened like any field; one that would then read as a
// blank line (which ends the heading) or as a section name is left out, as
// no reader could take it, and the rest still reads back.
TEST(AleWriter, AHeadingLineThatFlattensIntoABlankOrASectionLineIsLeftOut)
{
    ClipList list = aleList();
    list.heading = {{"FIELD_DELIM", "TABS"}, {"\u2028", "x"}, {"\x0b", ""},      {"Column", "\u0085"},
                    {"Data\x1c", ""},        {" Data", "\t"}, {"FPS", "23.976"}, {"TAPE\u2028A", "DAY\t03"},
                    {"Data", "03"}};
    const Fixture f(list, {take(1, 1, "", true)}, {matched(0)});
    const std::string ale = f.ale();
    EXPECT_TRUE(ale.starts_with("Heading\r\n"
                                "FIELD_DELIM\tTABS\r\n"
                                "FPS\t23.976\r\n"
                                "TAPE A\tDAY 03\r\n"
                                "Data\t03\r\n"
                                "\r\n"
                                "Column\r\n"))
        << ale;
    const ClipList back = ClipListReader::readAle(ale);
    ASSERT_EQ(back.clips.size(), 1u);
    EXPECT_EQ(back.clips[0].endMicros, list.clips[0].endMicros);
    EXPECT_EQ(back.heading.size(), 4u);
}

// An ALE that gives Duration instead of End goes back with its own columns.
TEST(AleWriter, AnAleListGivingDurationKeepsItsColumnsAsTheyWere)
{
    const ClipList list = ClipListReader::read("Heading\nFIELD_DELIM\tTABS\nFPS\t25\n\n"
                                               "Column\nName\tStart\tDuration\n\n"
                                               "Data\nA001C001\t10:00:00:00\t00:01:00:00\n");
    const Fixture f(list, {take(2, 1, "n", false)}, {matched(0)});
    const AleSections parsed = sections(f.ale());
    EXPECT_EQ(parsed.columns, (Fields{"Name", "Start", "Duration", "Scene", "Take", "Comments", "Circled"}));
    ASSERT_EQ(parsed.rows.size(), 1u);
    EXPECT_EQ(parsed.rows[0], (Fields{"A001C001", "10:00:00:00", "00:01:00:00", "2", "1", "n", "N"}));
}

// A column the list lacks, or a row shorter than the list's columns, reads
// as empty: no writer indexes past a row's fields.
TEST(EditorialWriters, AColumnARowLacksReadsAsEmpty)
{
    ClipList list = csvList(true);
    list.clips[1].fields.resize(1); // made by hand, not by the reader
    list.directoryColumn = ClipColumn(7);
    const Fixture f(list, {take(1, 1, "", true), take(1, 2, "", true)}, {matched(0), matched(1)});
    EXPECT_EQ(f.resolve(), "File Name,Clip Directory,Scene,Take,Good Take,Comments\r\n"
                           "C0001.MP4,,1,1,1,\r\n"
                           "\"=C0002, \"\"B\"\".MP4\",,1,2,1,\r\n");
    const AleSections parsed = sections(f.ale());
    ASSERT_EQ(parsed.rows.size(), 2u);
    EXPECT_EQ(field(parsed, 1, "Tape"), "");
    EXPECT_EQ(field(parsed, 1, "End"), "10:03:00;02");
    EXPECT_FALSE(ClipColumn());
    EXPECT_EQ(ClipColumn().in(list.clips[0]), "");
}

} // namespace
} // namespace moravel::writers
