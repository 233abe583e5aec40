#include "clip_list_reader.h"
#include "clip_match.h"
#include "editorial_writers.h"
#include "tavero_export.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace moravel {
namespace {

const QString kData = QStringLiteral(MORAVEL_TEST_DATA "/editorial/");

// The day's takes and the night's in one log; the day list knows the date,
// the night list (29.97 drop frame, across midnight) knows the time alone.
struct Editorial : ::testing::Test {
    Editorial() : takeExport(TaveroExport::fromFile(kData + QStringLiteral("takes.json")))
    {
        for (const Take &take : takeExport.takes())
            takes.push_back(&take);
    }

    ClipJoin join(const char *list) const
    {
        ClipJoin join;
        join.clips = ClipListReader::readFile(kData + QLatin1String(list));
        join.settings.zone = QTimeZone::utc();
        join.settings.clockOffsetSeconds = 0;
        join.match = matchTakes(takes, join.clips, join.settings);
        return join;
    }

    TaveroExport takeExport;
    TakeList takes;
};

TEST_F(Editorial, EachTakeFindsItsClipOnTheDayAndAcrossMidnight)
{
    struct Case {
        const char *list;
        std::vector<int32_t> clipOfTake; // -1: not placed
        size_t clipsWithoutTake;
    };
    const Case cases[] = {
        // The fourth take was logged long after any clip; the fourth clip has no take.
        {"day_25.ale", {0, 1, 2, -1, -1, -1, -1}, 1},
        // 23:59:55 is just after the first clip's cut; the next two run past midnight.
        {"night_2997.csv", {-1, -1, -1, -1, 0, 1, 2}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.list);
        const MatchResult match = join(c.list).match;
        ASSERT_EQ(match.takes.size(), c.clipOfTake.size());
        for (size_t i = 0; i < c.clipOfTake.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(match.takes[i].status,
                      c.clipOfTake[i] < 0 ? MatchStatus::NotPlaced : MatchStatus::Placed);
            if (c.clipOfTake[i] >= 0) {
                EXPECT_EQ(match.takes[i].clip, c.clipOfTake[i]);
            }
            EXPECT_FALSE(match.takes[i].outOfOrder);
        }
        EXPECT_EQ(match.clipsWithoutTake, c.clipsWithoutTake);
    }
}

// Set MORAVEL_UPDATE_GOLDEN=1 to rewrite the files from the current writers;
// every byte of a rewritten file has to be read again before it is committed.
TEST_F(Editorial, BothFormsFromBothListsMatchTheirGoldenFiles)
{
    struct Case {
        const char *golden;
        const char *list;
        std::string (*render)(const TakeList &, const ClipJoin &);
    };
    const Case cases[] = {
        {"editorial_day.ale", "day_25.ale", &writers::buildAle},
        {"editorial_day.resolve.csv", "day_25.ale", &writers::buildResolveMetadataCsv},
        {"editorial_night.ale", "night_2997.csv", &writers::buildAle},
        {"editorial_night.resolve.csv", "night_2997.csv", &writers::buildResolveMetadataCsv},
    };
    const char *updateFlag = std::getenv("MORAVEL_UPDATE_GOLDEN");
    const bool update = updateFlag != nullptr && std::string_view(updateFlag) == "1";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.golden);
        const QString path = QStringLiteral(MORAVEL_GOLDEN_DIR "/") + QLatin1String(c.golden);
        const QByteArray actual = QByteArray::fromStdString(c.render(takes, join(c.list)));
        if (update)
            testing::writeFile(path, actual);
        else
            EXPECT_EQ(actual, testing::readAll(path));
    }
}

// The ALE an editor imports, read back by our own reader: every column of the
// list unchanged, and the take's fields beside them.
TEST_F(Editorial, TheAleReadsBackColumnByColumn)
{
    for (const char *list : {"day_25.ale", "night_2997.csv"}) {
        SCOPED_TRACE(list);
        const ClipJoin source = join(list);
        const ClipList written = ClipListReader::readAle(writers::buildAle(takes, source));
        EXPECT_EQ(written.rate, source.clips.rate);
        const auto column = [&](std::string_view name) {
            const auto found = std::ranges::find(written.columns, name);
            EXPECT_NE(found, written.columns.end()) << name;
            return size_t(found - written.columns.begin());
        };
        for (const std::string &name : written.columns)
            EXPECT_LE(name.size(), 14u) << name;

        ASSERT_EQ(written.clips.size(), source.match.clipsWithTake);
        size_t row = 0;
        for (size_t clip = 0; clip < source.clips.clips.size(); ++clip) {
            const auto take = std::ranges::find(source.match.takes, int32_t(clip), &TakeMatch::clip);
            if (take == source.match.takes.end())
                continue;
            SCOPED_TRACE(clip);
            const Take &logged = *takes[size_t(take - source.match.takes.begin())];
            const Clip &original = source.clips.clips[clip];
            const Clip &back = written.clips[row++];
            EXPECT_EQ(back.startMicros, original.startMicros);
            EXPECT_EQ(back.endMicros, original.endMicros);
            EXPECT_EQ(back.start.text(), original.start.text());
            EXPECT_EQ(back.end.text(), original.end.text());
            EXPECT_EQ(back.fields[column("Scene")], std::to_string(logged.scene));
            EXPECT_EQ(back.fields[column("Take")], std::to_string(logged.takeNumber));
            std::string notes; // a tab or a line break (CR LF counting as one) is a space
            for (size_t i = 0; i < logged.notes.size(); ++i) {
                const char c = logged.notes[i];
                if (c == '\r' && logged.notes.substr(i + 1, 1) == "\n")
                    continue;
                notes += c == '\r' || c == '\n' || c == '\t' ? ' ' : c;
            }
            EXPECT_EQ(back.fields[column("Comments")], notes);
            if (source.clips.format == ClipListFormat::Ale) {
                for (size_t c = 0; c < source.clips.columns.size(); ++c)
                    EXPECT_EQ(back.fields[column(source.clips.columns[c])], original.fields[c])
                        << source.clips.columns[c];
            }
        }
    }
}

} // namespace
} // namespace moravel
