/*
 * Checks matchTakes and ClipCameras::of on small shoot days written out by hand. Rows of timecodes
 * become a ClipList, and rows of log times become JSON text that TaveroExport parses, so a test
 * can state a whole day in a few literals. The matcher then runs with either a given clock offset
 * or none, and its result is checked from both sides: the clip of a take and the take of a clip.
 * Positions in the row lists serve as the identities in the expected values, so adding or moving a
 * row shifts those numbers.
 */
#include "clip_cameras.h"
#include "clip_match.h"
#include "tavero_export.h"

#include <QDate>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace moravel;

namespace {

constexpr FrameRate k25{25, false};
constexpr MatchStatus kPlaced = MatchStatus::Placed;
constexpr MatchStatus kNotPlaced = MatchStatus::NotPlaced;

// Counts days from 1970-01-01, the form Clip::date is filled with here: "2026-03-14" gives 20526.
// Qt's daysTo returns 0 for an invalid date, so a mistyped string silently becomes 1970-01-01.
int64_t days(const char *isoDate)
{
    return QDate(1970, 1, 1).daysTo(QDate::fromString(QString::fromLatin1(isoDate), Qt::ISODate));
}

// Filled by position, so the order of the fields matters. An end earlier than its start stands for
// a clip that runs past midnight.
struct ClipRow {
    const char *start;
    const char *end;
    std::optional<int64_t> date = std::nullopt;
    const char *name = "";
};

// A list with a Name column, read the way the reader reads one.
ClipList clipList(const std::vector<ClipRow> &rows)
{
    ClipList list;
    list.columns = {"Name"};
    // Points at the one entry put in each clip's fields below; columns, this index and fields have
    // to stay in step.
    list.nameColumn = ClipColumn(0);
    for (const ClipRow &row : rows) {
        Clip clip;
        clip.rate = k25;
        clip.fields = {row.name};
        clip.setTiming(Timecode::parse(row.start, k25).value(), Timecode::parse(row.end, k25).value());
        clip.date = row.date;
        clip.line = int(list.clips.size()) + 2;
        list.clips.push_back(std::move(clip));
    }
    return list;
}

struct TakeRow {
    std::string createdAt; // empty: the file gives no time
    int64_t scene = 1;
    int64_t take = 1;
};

// Takes read the way the app reads them, kept alive with their export.
class Takes {
public:
    // Goes through the JSON parser instead of filling Take objects directly, so time strings are
    // read by the same code as a real export. The rows' order becomes the index used in the
    // expected results.
    explicit Takes(const std::vector<TakeRow> &rows)
    {
        QStringList objects;
        for (const TakeRow &row : rows) {
            // An empty time drops the whole created_at key; it doesn't write an empty value.
            const QString time =
                row.createdAt.empty()
                    ? QString()
                    : QStringLiteral(R"(, "created_at": "%1")").arg(QString::fromStdString(row.createdAt));
            // Ids count from 1, because the size is read before the new object is added. The
            // optional time goes in last, as the text before the closing brace.
            objects << QStringLiteral(
                           R"({"id": %1, "title": "Film", "scene": %2, "take": %3, "is_good": true,)"
                           R"( "notes": ""%4})")
                           .arg(objects.size() + 1)
                           .arg(row.scene)
                           .arg(row.take)
                           .arg(time);
        }
        m_export = TaveroExport::fromJson(
            QStringLiteral(R"({"takes": [%1]})").arg(objects.join(QLatin1Char(','))).toStdString());
        // The list holds pointers into m_export, so it is gathered only once the export sits in
        // its member. A copy of this object would have a list that still points into the
        // original's export.
        for (const Take &take : m_export.takes())
            m_list.push_back(&take);
    }
    const TakeList &list() const { return m_list; }

private:
    TaveroExport m_export;
    TakeList m_list;
};

// With no offset the matcher has to find one itself; a given 0 is a real offset, not a missing
// one. UTC as the default keeps the times in the rows equal to the wall clock.
MatchSettings settings(std::optional<int64_t> offset = std::nullopt, QTimeZone zone = QTimeZone::utc())
{
    MatchSettings s;
    s.clockOffsetSeconds = offset;
    s.zone = std::move(zone);
    return s;
}

// Reads take.clip only for a placed take and puts -1 for the others, so one vector comparison
// checks status and clip together.
std::vector<int32_t> clipsOf(const MatchResult &result)
{
    std::vector<int32_t> clips;
    for (const TakeMatch &take : result.takes)
        clips.push_back(take.status == kPlaced ? take.clip : -1);
    return clips;
}

// Ten takes of a morning with resets that come and go; each take is logged
// 5 to 40 s after its cut by the camera's clock.
struct Morning {
    std::vector<ClipRow> clips{{"09:00:00:00", "09:01:10:00"}, {"09:02:40:00", "09:03:20:00"},
                               {"09:06:00:00", "09:08:30:00"}, {"09:09:10:00", "09:09:40:00"},
                               {"09:13:00:00", "09:14:00:00"}, {"09:15:00:00", "09:17:45:00"},
                               {"09:19:00:00", "09:19:25:00"}, {"09:22:30:00", "09:24:00:00"},
                               {"09:25:00:00", "09:26:00:00"}, {"09:29:30:00", "09:31:00:00"}};
    // Paired with clips by index, so both lists need the same length. The delays average about 17
    // s with a median of 13.5 s, which is what the check on the typical delay leans on.
    std::vector<int64_t> loggedAfterCut{10, 25, 5, 40, 12, 8, 30, 15, 20, 6};

    // The takes on a phone `ahead` seconds ahead of the camera.
    Takes takes(int64_t ahead) const
    {
        std::vector<TakeRow> rows;
        const ClipList list = clipList(clips);
        for (size_t i = 0; i < clips.size(); ++i) {
            // For the first clip and a phone 130 s ahead: the cut at 09:01:10 is second 32470,
            // plus 10 and 130 gives 32610, or 09:03:30. That is 10 s after the second clip's cut,
            // so a match by nearest cut alone would pick the wrong clip.
            const int64_t second = list.clips[i].endMicros / 1'000'000 + loggedAfterCut[i] + ahead;
            rows.push_back({QDateTime(QDate(2026, 3, 14), QTime(0, 0))
                                .addSecs(second)
                                .toString(Qt::ISODate)
                                .toStdString(),
                            12, int64_t(i + 1)});
        }
        // Built directly in the caller's object, with no copy or move, which keeps the list's
        // pointers aimed at its own export.
        return Takes(rows);
    }
};

TEST(MatchTakes, APhoneAheadOfTheCameraStillPutsEveryTakeOnItsOwnClip)
{
    const Morning morning;
    const ClipList clips = clipList(morning.clips);
    // Covers a phone ahead, behind, level, and nearly five minutes off, where the shift is longer
    // than several of the gaps between clips.
    for (const int64_t ahead : {130, -95, 0, 290}) {
        SCOPED_TRACE(ahead);
        const Takes takes = morning.takes(ahead);
        const MatchResult result = matchTakes(takes.list(), clips, settings());
        EXPECT_EQ(clipsOf(result), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_TRUE(result.offset.found);
        EXPECT_NEAR(double(result.offset.offsetSeconds), double(ahead), 8.0);
        EXPECT_FALSE(result.offset.weak);
        // The logging delay is told apart from the offset.
        EXPECT_NEAR(double(result.offset.typicalDelaySeconds), 15.0, 10.0);
        EXPECT_EQ(result.offset.aligned, 10u);
    }
}

TEST(MatchTakes, AGivenOffsetIsUsedAndAClearlyBetterOneIsTold)
{
    const Morning morning;
    const ClipList clips = clipList(morning.clips);
    const Takes takes = morning.takes(130);

    const MatchResult given0 = matchTakes(takes.list(), clips, settings(0));
    // An offset that was handed in doesn't count as found, even though the matcher still looks for
    // a better one.
    EXPECT_FALSE(given0.offset.found);
    EXPECT_EQ(given0.offset.offsetSeconds, 0);
    // No take goes on the next take's clip, whatever the offset given.
    for (size_t i = 0; i < given0.takes.size(); ++i) {
        if (given0.takes[i].status == kPlaced) {
            EXPECT_EQ(given0.takes[i].clip, int32_t(i));
        }
    }
    // Has to stop the test here if empty, since the next line dereferences it.
    ASSERT_TRUE(given0.offset.betterSeconds);
    EXPECT_NEAR(double(*given0.offset.betterSeconds), 130.0, 8.0);
    EXPECT_GT(given0.offset.alignedAtBetter, given0.offset.aligned);

    const MatchResult given128 = matchTakes(takes.list(), clips, settings(128));
    EXPECT_EQ(clipsOf(given128), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // 128 is only 2 s from the true 130, too little gain for another offset to be suggested.
    EXPECT_FALSE(given128.offset.betterSeconds);
}

TEST(MatchTakes, GapsOnBothSidesAndDoubtsLeaveTakesOutRatherThanWrong)
{
    const ClipList clips = clipList({
        {"10:00:00:00", "10:01:00:00"}, // 0: take 1
        {"10:02:00:00", "10:03:00:00"}, // 1: take 2, logged 60 s after its cut...
        {"10:03:30:00", "10:05:30:00"}, // 2: ...while a wild roll no one logged runs
        {"10:07:00:00", "10:08:00:00"}, // 3: take 3, logged twice 6 s apart
        {"10:09:00:00", "10:09:05:00"}, // 4: a false start
        {"10:09:30:00", "10:10:30:00"}, // 5: take 5; take 4 was called but never rolled
        {"10:20:00:00", "10:21:00:00"}, // 6: a rehearsal no one logged
    });
    const Takes takes({{"2026-03-14T10:01:10", 7, 1},
                       {"2026-03-14T10:04:00", 7, 2},
                       {"2026-03-14T10:08:10", 7, 3},
                       {"2026-03-14T10:08:16", 7, 3},
                       {"2026-03-14T10:09:10", 7, 4},
                       {"2026-03-14T10:10:45", 7, 5},
                       {"2026-03-14T11:30:00", 7, 6},
                       {"", 7, 7}});
    const MatchResult result = matchTakes(takes.list(), clips, settings(0));
    // Clip 3 appears twice because both logs of take 3 belong to it. The entry for 7/4 is -1
    // although it was logged 5 s after the false start's cut, which makes clip 4 a tempting wrong
    // answer.
    const std::vector<int32_t> expected{0, 1, 3, 3, -1, 5, -1, -1};
    const std::vector<int32_t> placed = clipsOf(result);
    for (size_t i = 0; i < expected.size(); ++i) {
        // Never on another clip than its own; left out is allowed but for the plain ones.
        if (placed[i] >= 0) {
            EXPECT_EQ(placed[i], expected[i]) << "take " << i;
        }
    }
    EXPECT_EQ(placed[0], 0);
    EXPECT_EQ(placed[5], 5);
    EXPECT_EQ(result.takes[3].sameAs, -1); // the later log is the one written
    // The earlier log points at the index of the later one, not at a take number or id.
    EXPECT_EQ(result.takes[2].sameAs, 3);
    EXPECT_EQ(result.takes[6].reason, NotPlacedReason::NoClip);
    EXPECT_EQ(result.takes[7].reason, NotPlacedReason::NoTime);
    // The same result seen from the clips: the wild roll, the false start and the rehearsal must
    // stay without a take.
    EXPECT_EQ(result.takeOfClip[2], -1);
    EXPECT_EQ(result.takeOfClip[4], -1);
    EXPECT_EQ(result.takeOfClip[6], -1);
    EXPECT_EQ(result.placed + result.notPlaced, takes.list().size());
    EXPECT_EQ(result.clipsWithTake + result.clipsWithoutTake, clips.clips.size());
}

TEST(MatchTakes, TwoCamerasRollingTogetherGetTheSameTake)
{
    // A day's bin: A and B interleaved; B sat out the second take.
    ClipList clips = clipList({{"10:00:00:00", "10:01:00:00", std::nullopt, "A001C001"},
                               {"10:00:01:00", "10:01:01:00", std::nullopt, "B001C001"},
                               {"10:03:00:00", "10:04:00:00", std::nullopt, "A001C002"},
                               {"10:06:00:00", "10:07:30:00", std::nullopt, "B001C002"},
                               {"10:06:02:00", "10:07:29:00", std::nullopt, "A001C003"}});
    const Takes takes(
        {{"2026-03-14T10:01:20", 3, 1}, {"2026-03-14T10:04:20", 3, 2}, {"2026-03-14T10:07:50", 3, 3}});
    const MatchResult result = matchTakes(takes.list(), clips, settings(0));
    // A TakeMatch names a single clip, so takeOfClip is where both cameras' clips show up. B
    // starts first in the last pair, so clip 3 is B's and clip 4 is A's.
    EXPECT_EQ(result.takeOfClip, (std::vector<int32_t>{0, 0, 1, 2, 2}));
    ASSERT_EQ(result.cameras.size(), 2u);
    EXPECT_EQ(result.cameras[0].name, "A");
    EXPECT_EQ(result.cameras[0].clipsWithTake, 3u);
    EXPECT_EQ(result.cameras[1].name, "B");
    EXPECT_EQ(result.cameras[1].clipsWithTake, 2u);
}

TEST(ClipCameras, TellsEachClipsCameraByItsFieldItsNameOrItsReel)
{
    ClipList list;
    // Only the name column is given by index; the camera and tape columns have to be recognised by
    // their headers.
    list.columns = {"Name", "Camera #", "Tape"};
    list.nameColumn = ClipColumn(0);
    const std::vector<std::vector<std::string>> rows{
        {"A004C012_260316_R1AB", "", ""}, // ARRI
        {"B004_C010_0316XY", "", ""},     // RED
        {"clip 7", "C", ""},              // the camera field first
        {"A004C013", "D", ""},            // even over the name
        {"Scene 4 wide", "", "e002"},     // a reel's letter
        {"Scene 4 tight", "", "007"},     // nothing to tell
    };
    for (const auto &fields : rows) {
        Clip clip;
        clip.fields = fields;
        list.clips.push_back(clip);
    }
    const ClipCameras cameras = ClipCameras::of(list);
    std::vector<std::string> named;
    // Looks the name up through the index, so the test doesn't depend on the order in which
    // cameras are listed. A clip with nothing to tell still gets an entry, with an empty name.
    for (uint32_t index : cameras.ofClip)
        named.push_back(cameras.names[index]);
    EXPECT_EQ(named, (std::vector<std::string>{"A", "B", "C", "D", "E", ""}));
}

TEST(MatchTakes, ADatedNightShootAndAnUndatedOneRunPastMidnight)
{
    const int64_t d14 = days("2026-03-14");
    const Takes takes({{"2026-03-14T22:03:20", 5, 1},
                       {"2026-03-15T00:01:30", 5, 2},
                       {"2026-03-15T00:33:30", 5, 3},
                       {"2026-03-15T01:12:30", 5, 4}});
    const std::vector<int32_t> all{0, 1, 2, 3};
    // The date column holds the shoot day, past midnight too.
    const ClipList dated = clipList({{"22:00:00:00", "22:03:00:00", d14},
                                     {"23:58:00:00", "00:01:00:00", d14},
                                     {"00:30:00:00", "00:33:00:00", d14},
                                     {"01:10:00:00", "01:12:00:00", d14}});
    // The second clip ends at 00:01:00 under the date of the 14th, yet its take is logged at
    // 00:01:30 on the 15th. It fits only if the end is carried over to the next day.
    EXPECT_EQ(clipsOf(matchTakes(takes.list(), dated, settings(0))), all);
    ClipList undated = dated;
    for (Clip &clip : undated.clips)
        clip.date.reset();
    EXPECT_EQ(clipsOf(matchTakes(takes.list(), undated, settings(0))), all);
    // Without dates or a given offset, both the day and the clock difference have to come from the
    // times alone.
    EXPECT_EQ(clipsOf(matchTakes(takes.list(), undated, settings())), all);
    // The same list dated a day later has none of these takes.
    ClipList later = dated;
    for (Clip &clip : later.clips)
        clip.date = d14 + 1;
    const MatchResult none = matchTakes(takes.list(), later, settings(0));
    EXPECT_EQ(none.placed, 0u);
    EXPECT_EQ(none.takes[0].reason, NotPlacedReason::NoClip);
}

// The wall clock in Rome: CET (+1) until 01:00 UTC on 31 March 2024, CEST
// (+2) after it, CET again from 27 October.
TEST(MatchTakes, ReadsUtcTimesAsTheWallClockOfTheZone)
{
    // Cut at 10:02:00, so a log that reads 10:02:10 in Rome falls 10 s after it. A conversion
    // wrong by one hour would land far from the clip and flip the expected status.
    const ClipList clips = clipList({{"10:00:00:00", "10:02:00:00"}});
    const std::pair<const char *, MatchStatus> cases[] = {
        {"2024-03-31T08:02:10Z", kPlaced},    // CEST: 10:02:10
        {"2024-03-30T09:02:10Z", kPlaced},    // CET
        {"2024-03-31T09:02:10Z", kNotPlaced}, // 11:02:10 in Rome
        {"2024-10-27T09:02:10Z", kPlaced},    // CET again
        {"2024-03-31T10:02:10", kPlaced},     // no zone: the wall clock as written
    };
    for (const auto &[createdAt, status] : cases) {
        const Takes takes({{createdAt}});
        EXPECT_EQ(matchTakes(takes.list(), clips, settings(0, QTimeZone("Europe/Rome"))).takes[0].status,
                  status)
            << createdAt;
    }
}

TEST(MatchTakes, FlagsTakesLoggedAgainstTheCameraOrder)
{
    const ClipList clips = clipList({{"10:00:00:00", "10:01:00:00"},
                                     {"10:03:00:00", "10:04:00:00"},
                                     {"10:06:00:00", "10:07:00:00"},
                                     {"10:09:00:00", "10:10:00:00"}});
    const Takes takes({{"2026-03-14T10:01:15", 8, 1},
                       {"2026-03-14T10:04:15", 8, 3},
                       {"2026-03-14T10:07:15", 8, 2},
                       {"2026-03-14T10:10:15", 8, 4}});
    const MatchResult result = matchTakes(takes.list(), clips, settings(0));
    // Being out of order doesn't cost a take its clip: the clock decides the placing, and the flag
    // only reports the numbering.
    EXPECT_EQ(clipsOf(result), (std::vector<int32_t>{0, 1, 2, 3}));
    // 8/2 was logged after 8/3.
    std::vector<bool> flagged;
    for (const TakeMatch &take : result.takes)
        flagged.push_back(take.outOfOrder);
    // Only the take that comes late is flagged; 8/3, which ran ahead of it, and 8/4 after it are
    // not.
    EXPECT_EQ(flagged, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(result.outOfOrder, 1u);
}

} // namespace
