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
constexpr FrameRate k2997{30, true};
constexpr MatchStatus M = MatchStatus::Matched;
constexpr MatchStatus A = MatchStatus::Ambiguous;
constexpr MatchStatus U = MatchStatus::Unmatched;

int64_t days(const char *isoDate)
{
    return QDate(1970, 1, 1).daysTo(QDate::fromString(QString::fromLatin1(isoDate), Qt::ISODate));
}

struct ClipRow {
    const char *start;
    const char *end;
    std::optional<int64_t> date = std::nullopt;
    FrameRate rate = k25;
};

ClipList clipList(const std::vector<ClipRow> &rows)
{
    ClipList list;
    for (const ClipRow &row : rows) {
        Clip clip;
        clip.rate = row.rate;
        clip.setTiming(Timecode::parse(row.start, row.rate).value(),
                       Timecode::parse(row.end, row.rate).value());
        clip.date = row.date;
        clip.line = int(list.clips.size()) + 2;
        list.clips.push_back(std::move(clip));
    }
    return list;
}

struct TakeRow {
    std::string createdAt;
    int64_t scene = 1;
    int64_t take = 1;
    std::string title = "Film";
};

// Takes read the way the app reads them, kept alive with their export.
class Takes {
public:
    explicit Takes(const std::vector<TakeRow> &rows)
    {
        QStringList objects;
        for (const TakeRow &s : rows) {
            objects << QStringLiteral(R"({"id": %1, "title": "%2", "scene": %3, "take": %4, "is_good": true,)"
                                      R"( "notes": "", "created_at": "%5"})")
                           .arg(objects.size() + 1)
                           .arg(QString::fromStdString(s.title))
                           .arg(s.scene)
                           .arg(s.take)
                           .arg(QString::fromStdString(s.createdAt));
        }
        m_export = TaveroExport::fromJson(
            QStringLiteral(R"({"takes": [%1]})").arg(objects.join(QLatin1Char(','))).toStdString());
        for (const Take &take : m_export.takes())
            m_list.push_back(&take);
    }
    const TakeList &list() const { return m_list; }

private:
    TaveroExport m_export;
    TakeList m_list;
};

MatchSettings settings(int64_t before = 0, int64_t after = 90, int64_t offset = 0,
                       QTimeZone zone = QTimeZone::utc())
{
    MatchSettings s;
    s.toleranceBeforeSeconds = before;
    s.toleranceAfterSeconds = after;
    s.clockOffsetSeconds = offset;
    s.zone = std::move(zone);
    return s;
}

struct Probe {
    const char *createdAt;
    MatchStatus status;
    int32_t clip = -1;
    int32_t rival = -1;
};

struct Scenario {
    const char *name;
    std::vector<ClipRow> clips;
    MatchSettings settings;
    std::vector<Probe> probes;
};

// Each probe is matched alone against the scenario's clips, so that no
// other take shares its clip.
TEST(MatchTakes, FindsTheClipOfOneTake)
{
    const int64_t d14 = days("2024-03-14");
    const Scenario scenarios[] = {
        {"day shoot",
         {{"10:00:00:00", "10:01:30:00"}, {"10:05:00:00", "10:06:10:00"}, {"10:10:00:00", "10:12:00:00"}},
         settings(),
         {
             {"2024-03-14T10:01:45", M, 0},
             {"2024-03-14T10:05:30", M, 1},
             {"2024-03-14T10:08:00", U},
             {"2024-03-14T09:59:59", U},
         }},
        {"tolerance edges",
         {{"10:00:00:00", "10:01:30:00"}},
         settings(10, 90),
         {
             {"2024-03-14T10:03:00", M, 0},
             {"2024-03-14T10:03:00.000001", U},
             {"2024-03-14T09:59:50", M, 0},
             {"2024-03-14T09:59:49.999999", U},
         }},
        {"clock offset: the phone 37 s ahead",
         {{"10:05:00:00", "10:05:05:00"}},
         settings(0, 0, 37),
         {{"2024-03-14T10:05:40", M, 0}, {"2024-03-14T10:05:03", U}}},
        {"undated clip across midnight",
         {{"23:59:30:00", "00:02:00:00"}},
         settings(),
         {
             {"2024-03-15T00:00:10", M, 0},
             {"2024-03-15T00:03:10", M, 0},
             {"2024-03-14T23:59:45", M, 0},
             {"2024-03-15T00:03:31", U},
         }},
        {"undated clip just before midnight",
         {{"23:59:40:00", "23:59:59:24"}, {"00:00:05:00", "00:01:00:00"}},
         settings(0, 4),
         {{"2024-03-14T23:59:50", M, 0}, {"2024-03-15T00:00:01", M, 0}, {"2024-03-15T00:00:10", M, 1}}},
        {"undated clip running all day with its tolerances",
         {{"10:00:00:00", "09:50:00:00"}},
         settings(60, 700),
         {{"2024-03-14T09:59:30", M, 0}}},
        {"dated night shoot, the date being the shoot day",
         {{"22:00:00:00", "22:03:00:00", d14},
          {"23:58:00:00", "00:01:00:00", d14},
          {"00:30:00:00", "00:33:00:00", d14},
          {"01:10:00:00", "01:12:00:00", d14}},
         settings(),
         {
             {"2024-03-14T22:01:00", M, 0},
             {"2024-03-15T00:00:30", M, 1},
             {"2024-03-15T00:34:00", M, 2},
             {"2024-03-14T00:34:00", U},
             {"2024-03-15T01:11:00", M, 3},
             {"2024-03-15T22:01:00", U},
         }},
        {"dated list of two cameras, each in time order",
         {{"10:00:00:00", "10:02:00:00", d14},
          {"11:00:00:00", "11:02:00:00", d14},
          {"10:30:00:00", "10:32:00:00", d14}},
         settings(),
         {{"2024-03-14T10:31:00", M, 2}, {"2024-03-15T10:31:00", U}, {"2024-03-13T10:01:00", U}}},
        {"drop frame at 29.97: labels, not real time",
         {{"10:00:00;00", "10:00:59;28", std::nullopt, k2997},
          {"10:01:00;02", "10:01:59;29", std::nullopt, k2997}},
         settings(0, 0),
         {
             {"2024-03-14T10:00:59.930", M, 0},
             {"2024-03-14T10:00:59.940", U},
             {"2024-03-14T10:01:00.060", U},
             {"2024-03-14T10:01:00.070", M, 1},
         }},
        {"two cameras running at once",
         {{"10:00:00:00", "10:02:00:00"}, {"10:00:30:00", "10:02:30:00"}},
         settings(),
         {{"2024-03-14T10:01:00", A, 1, 0}, {"2024-03-14T10:02:10", M, 1}, {"2024-03-14T10:03:00", A, 1, 0}}},
        {"between two clips within both tolerances",
         {{"10:00:00:00", "10:01:00:00"}, {"10:01:30:00", "10:03:00:00"}},
         settings(60, 90),
         {{"2024-03-14T10:01:20", A, 1, 0}, {"2024-03-14T10:01:05", A, 0, 1}, {"2024-03-14T10:01:40", M, 1}}},
    };
    for (const Scenario &scenario : scenarios) {
        const ClipList clips = clipList(scenario.clips);
        for (const Probe &probe : scenario.probes) {
            const Takes takes({{probe.createdAt}});
            const MatchResult result = matchTakes(takes.list(), clips, scenario.settings);
            ASSERT_EQ(result.takes.size(), 1u);
            const TakeMatch &match = result.takes[0];
            const std::string where = std::string(scenario.name) + ": " + probe.createdAt;
            EXPECT_EQ(match.status, probe.status) << where;
            EXPECT_EQ(match.clip, probe.clip) << where;
            EXPECT_EQ(match.rival, probe.rival) << where;
        }
    }
}

// The wall clock in Rome: CET (+1) until 01:00 UTC on 31 March 2024, CEST
// (+2) until 01:00 UTC on 27 October. One list, so that the zone's offsets are
// looked up out of order.
TEST(MatchTakes, ReadsUtcTimesAsTheWallClockOfTheZone)
{
    const ClipList clips = clipList({{"10:00:00:00", "10:02:00:00"}, {"03:00:00:00", "03:00:10:00"}});
    // Several takes share clip 0 and go ambiguous: the clip each chose is what counts here.
    struct Case {
        const char *createdAt;
        int32_t clip;
    };
    const Case cases[] = {
        {"2024-03-31T08:01:00Z", 0},  // CEST
        {"2024-03-30T09:01:00Z", 0},  // CET
        {"2024-03-31T09:01:00Z", -1}, // 11:01 in Rome
        {"2024-10-27T09:01:00Z", 0},  // CET again
        {"2024-03-31T01:00:00Z", 1},  // the first instant of summer time: 03:00
        {"2024-03-31T00:59:59Z", -1}, // 01:59:59
        {"2024-03-31T10:01:00", 0},   // no zone: the wall clock as written
        {"2024-07-01T08:00:05+00:00", 0},
    };
    std::vector<TakeRow> rows;
    for (const Case &c : cases)
        rows.push_back({c.createdAt});
    const Takes takes(rows);
    const MatchResult result = matchTakes(takes.list(), clips, settings(0, 0, 0, QTimeZone("Europe/Rome")));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(result.takes[i].clip, cases[i].clip) << cases[i].createdAt;
    EXPECT_EQ(result.unmatched, 2u);
}

TEST(MatchTakes, TakesSharingAClipAreAmbiguousAndCounted)
{
    const ClipList clips = clipList({{"10:00:00:00", "10:01:00:00"},
                                     {"10:05:00:00", "10:06:00:00"},
                                     {"10:10:00:00", "10:11:00:00"},
                                     {"10:00:30:00", "10:00:40:00"}});
    const Takes takes({{"2024-03-14T10:00:50"},   // in clip 0, near clip 3
                       {"2024-03-14T10:06:20"},   // clip 1
                       {"2024-03-14T10:06:50"},   // clip 1 again
                       {"2024-03-14T10:00:35"},   // clips 0 and 3 running
                       {"2024-03-14T12:00:00"}}); // nothing
    const MatchResult result = matchTakes(takes.list(), clips, settings());

    const std::vector<std::tuple<MatchStatus, int32_t, int32_t>> expected = {
        {M, 0, -1}, {A, 1, -1}, {A, 1, -1}, {A, 3, 0}, {U, -1, -1}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const TakeMatch &match = result.takes[i];
        EXPECT_EQ(std::tie(match.status, match.clip, match.rival), expected[i]) << "take " << i;
    }
    EXPECT_EQ(result.takesPerClip, (std::vector<int32_t>{1, 2, 0, 0}));
    EXPECT_EQ(result.clipsWithoutTake, 2u);
    EXPECT_EQ(result.matched, 1u);
    EXPECT_EQ(result.ambiguous, 3u);
    EXPECT_EQ(result.unmatched, 1u);
}

TEST(MatchTakes, FlagsTakesLoggedAgainstTheCameraOrder)
{
    // Undated clips, one every 5 minutes from 23:40 to 00:20.
    std::vector<ClipRow> rows;
    const char *starts[] = {"23:40:00:00", "23:45:00:00", "23:50:00:00", "23:55:00:00",
                            "00:00:00:00", "00:05:00:00", "00:10:00:00", "00:15:00:00"};
    const char *ends[] = {"23:41:00:00", "23:46:00:00", "23:51:00:00", "23:56:00:00",
                          "00:01:00:00", "00:06:00:00", "00:11:00:00", "00:16:00:00"};
    for (size_t i = 0; i < std::size(starts); ++i)
        rows.push_back({starts[i], ends[i]});
    const ClipList clips = clipList(rows);
    struct Case {
        TakeRow take;
        bool outOfOrder;
    };
    const Case cases[] = {
        {{"2024-03-14T23:40:30", 1, 1}, false},
        {{"2024-03-14T23:50:30", 1, 2}, false},
        {{"2024-03-14T23:45:30", 1, 3}, true},  // before take 2's clip
        {{"2024-03-14T23:55:30", 1, 4}, false}, // after take 3's, though take 2's came first
        {{"2024-03-15T00:00:30", 1, 5}, false}, // past midnight is later, not earlier
        {{"2024-03-15T00:05:30", 2, 2}, true},  // listed first, numbered after a later clip
        {{"2024-03-15T00:15:30", 2, 1}, false},
        {{"2024-03-15T00:10:30", 2, 4, "Other film"}, false},
        {{"2024-03-15T00:10:40", 2, 3, "Other film"}, false}, // shares clip 6: not matched, no order
        {{"2024-03-15T02:00:00", 1, 6}, false},               // unmatched: no order
    };
    std::vector<TakeRow> specsOfTakes;
    for (const Case &c : cases)
        specsOfTakes.push_back(c.take);
    const Takes takes(specsOfTakes);
    const MatchResult result = matchTakes(takes.list(), clips, settings());
    size_t flagged = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(result.takes[i].outOfOrder, cases[i].outOfOrder) << cases[i].take.createdAt;
        flagged += cases[i].outOfOrder;
    }
    EXPECT_EQ(result.outOfOrder, flagged);
}

struct OffsetCase {
    const char *name;
    std::vector<ClipRow> clips;
    std::vector<TakeRow> takes;
    MatchSettings settings;
    std::optional<int64_t> expected;
};

TEST(EstimateClockOffset, FindsTheOffsetThatMatchesMost)
{
    // Takes logged at the very start and end of 20-second clips 3 minutes
    // apart, with no tolerance: only the phone's true offset matches all.
    const ClipRow shortClips[] = {
        {"10:00:00:00", "10:00:20:00"}, {"10:03:00:00", "10:03:20:00"}, {"10:06:00:00", "10:06:20:00"}};
    const OffsetCase cases[] = {
        {"phone 37 s ahead",
         {std::begin(shortClips), std::end(shortClips)},
         {{"2024-03-14T10:00:37"}, {"2024-03-14T10:03:57"}, {"2024-03-14T10:06:37"}},
         settings(0, 0),
         37},
        {"phone 4 minutes behind",
         {std::begin(shortClips), std::end(shortClips)},
         {{"2024-03-14T09:56:00"}, {"2024-03-14T09:59:20"}, {"2024-03-14T10:02:20"}},
         settings(0, 0),
         -240},
        {"a range of offsets: the smallest",
         {{"10:00:00:00", "10:00:20:00"}},
         {{"2024-03-14T10:00:30"}},
         settings(0, 0),
         10},
        {"as far either way: the positive",
         {{"09:58:50:00", "09:59:00:00"}, {"10:01:00:00", "10:01:10:00"}},
         {{"2024-03-14T10:00:00"}},
         settings(0, 0),
         60},
        {"zero when it matches as well as any",
         {{"10:00:00:00", "10:02:00:00"}},
         {{"2024-03-14T10:01:00"}},
         settings(),
         0},
        {"nothing within 15 minutes",
         {{"10:00:00:00", "10:00:20:00"}},
         {{"2024-03-14T10:15:21"}},
         settings(0, 0),
         std::nullopt},
        {"two takes a second apart on one clip: only where its edge parts them",
         {{"10:00:00:00", "10:05:00:00"}},
         {{"2024-03-14T10:02:00"}, {"2024-03-14T10:02:01"}},
         settings(),
         121},
        // With its tolerances the clip runs longer than a day: 09:59:30 is
        // both before its start and after its end of the day before.
        {"one undated clip all day",
         {{"10:00:00:00", "09:50:00:00"}},
         {{"2024-03-14T09:59:30"}},
         settings(60, 700),
         0},
        {"no takes", {{"10:00:00:00", "10:00:20:00"}}, {}, settings(), std::nullopt},
    };
    for (const OffsetCase &c : cases) {
        const Takes takes(c.takes);
        EXPECT_EQ(estimateClockOffset(takes.list(), clipList(c.clips), c.settings), c.expected) << c.name;
    }
}

// A day as a set runs it: two cameras, clips of 20 s to 2 min with pauses,
// takes logged up to a minute after cut on a phone 37 s ahead, a few takes
// never shot. The estimate must agree with every offset's full match.
TEST(EstimateClockOffset, AgreesWithEveryOffsetsFullMatchOnADay)
{
    uint64_t state = 12345;
    const auto next = [&state](int64_t bound) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return int64_t((state >> 33) % uint64_t(bound));
    };
    const int64_t second = 1'000'000;
    const int64_t date = days("2024-03-14");
    ClipList clips;
    std::vector<int64_t> takeTimes;
    int64_t time = 7 * 3600 * second;
    for (int i = 0; i < 400; ++i) {
        Clip clip;
        clip.startMicros = time;
        clip.endMicros = time + (20 + next(100)) * second;
        clip.date = i % 3 ? std::optional<int64_t>(date) : std::nullopt;
        if (i % 4 != 3)
            takeTimes.push_back(clip.endMicros + next(60) * second + 37 * second);
        clips.clips.push_back(clip);
        if (i % 10 == 0) { // the B camera rolls along
            Clip b = clip;
            b.startMicros += 5 * second;
            clips.clips.push_back(b);
            ++i;
        }
        time = clip.endMicros + (20 + next(60)) * second;
    }
    std::vector<TakeRow> rows;
    for (const int64_t micros : takeTimes) {
        const QDateTime at =
            QDateTime::fromMSecsSinceEpoch(date * 86'400'000 + micros / 1000, QTimeZone::utc());
        rows.push_back({at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString()});
    }
    const Takes takes(rows);
    for (const MatchSettings &s : {settings(), settings(20, 30)}) {
        std::optional<int64_t> best;
        size_t bestCount = 0;
        for (int64_t offset = -900; offset <= 900; ++offset) {
            MatchSettings at = s;
            at.clockOffsetSeconds = offset;
            const size_t count = matchTakes(takes.list(), clips, at).matched;
            const bool nearer = best && (std::abs(offset) < std::abs(*best) ||
                                         (std::abs(offset) == std::abs(*best) && offset > 0));
            if (count > bestCount || (count == bestCount && count > 0 && nearer)) {
                best = offset;
                bestCount = count;
            }
        }
        ASSERT_TRUE(best);
        EXPECT_GT(bestCount, takeTimes.size() * 3 / 4);
        EXPECT_EQ(estimateClockOffset(takes.list(), clips, s), best)
            << "tolerances " << s.toleranceBeforeSeconds << "/" << s.toleranceAfterSeconds;
    }
}

} // namespace
