#include "clip_list_reader.h"
#include "clip_match.h"
#include "generated_camera_day.h"
#include "tavero_export.h"

#include <gtest/gtest.h>

#include <string>

using namespace moravel;
using moravel::testing::GeneratedCameraDay;

namespace {

// A clip's name as its camera wrote it, without the file's extension.
std::string clipName(const ClipList &list, const Clip &clip)
{
    std::string name(list.name(clip));
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Two hundred shoot days, matched as the app reads them with no clock offset
// given, each placement checked against the clips the day knows. Measured
// on a thousand days: 2 of 83,615 clips given a wrong take, each a take
// logged early during its own take, after a rehearsal, before a take called
// but never rolled; 96.8 % of the takes that rolled placed; the offset
// within 15 s.
TEST(MatchGeneratedDays, NoTakeOnAWrongClipMostPlacedAndTheOffsetFound)
{
    size_t rolled = 0; // takes with a clip
    size_t placed = 0;
    size_t weakDays = 0;
    constexpr uint32_t kDays = 200;
    for (uint32_t seed = 1; seed <= kDays; ++seed) {
        const GeneratedCameraDay day(seed);
        SCOPED_TRACE(day.describe() + ", seed " + std::to_string(seed));
        const TaveroExport log = TaveroExport::fromJson(day.takesJson());
        TakeList takes;
        for (const Take &take : log.takes())
            takes.push_back(&take);
        const ClipList clips = ClipListReader::read(day.clipList());
        MatchSettings settings;
        settings.zone = QTimeZone::utc();
        const MatchResult result = matchTakes(takes, clips, settings);

        for (size_t c = 0; c < clips.clips.size(); ++c) {
            if (result.takeOfClip[c] < 0)
                continue;
            const Take &take = *takes[size_t(result.takeOfClip[c])];
            const std::string name = clipName(clips, clips.clips[c]);
            EXPECT_TRUE(day.truth().at(take.id).contains(name))
                << "take " << take.scene << "/" << take.takeNumber << " (id " << take.id << ") on " << name;
        }
        for (size_t t = 0; t < takes.size(); ++t) {
            if (day.truth().at(takes[t]->id).empty())
                continue;
            ++rolled;
            placed += result.takes[t].status == MatchStatus::Placed;
        }
        EXPECT_EQ(result.placed + result.notPlaced, takes.size());
        EXPECT_EQ(result.clipsWithTake + result.clipsWithoutTake, clips.clips.size());
        EXPECT_TRUE(result.offset.found);
        EXPECT_NEAR(double(result.offset.offsetSeconds), double(day.phoneAheadSeconds()), 15.0);
        weakDays += result.offset.weak;
    }
    EXPECT_GE(double(placed), 0.95 * double(rolled));
    EXPECT_LE(weakDays, kDays / 20);
}

} // namespace
