// The match of takes to camera clips and the clock offset estimate, at a
// stress size (1,000,000 generated takes against 50,000 clips) and at a
// realistic shoot day (300 takes, 400 clips), beside the least a match can
// do: one binary search per take among sorted clip starts.
#include "clip_match.h"
#include "take_clock.h"
#include "take_generator.h"
#include "tavero_export.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace moravel;

constexpr int64_t kSecond = 1'000'000;
constexpr int64_t kDay = 86'400 * kSecond;

class Random {
public:
    explicit Random(uint64_t seed) : m_state(seed) {}
    int64_t below(int64_t bound)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return int64_t((m_state >> 33) % uint64_t(bound));
    }

private:
    uint64_t m_state;
};

Clip clipAt(int64_t wallStart, int64_t length)
{
    Clip clip;
    clip.date = wallStart / kDay;
    clip.startMicros = wallStart % kDay;
    clip.endMicros = (wallStart + length) % kDay;
    return clip;
}

struct Shoot {
    TaveroExport takeExport;
    TakeList takes;
    ClipList clips;
    MatchSettings settings;
};

MatchSettings romeSettings()
{
    MatchSettings settings;
    settings.zone = QTimeZone("Europe/Rome");
    return settings;
}

// The generated export (its times in every form the app writes), and one
// clip for every 20th take in time order, ending up to a minute before it.
Shoot stress()
{
    Shoot shoot{TaveroExport::fromJson(bench::generateTakeExport(1'000'000, 1)), {}, {}, romeSettings()};
    for (const Take &take : shoot.takeExport.takes())
        shoot.takes.push_back(&take);
    std::vector<int64_t> times = TakeClock(shoot.settings.zone).wallMicros(shoot.takes);
    std::sort(times.begin(), times.end());
    Random random(7);
    for (size_t i = 0; i < times.size(); i += 20) {
        const int64_t length = (30 + random.below(90)) * kSecond;
        shoot.clips.clips.push_back(clipAt(times[i] - random.below(60) * kSecond - length, length));
    }
    return shoot;
}

// A day of 400 clips with pauses, a take after most of them logged up to a
// minute after cut on a phone 37 s ahead.
Shoot day()
{
    Random random(11);
    ClipList clips;
    std::string json = R"({"takes": [)";
    int64_t time = 19'796 * kDay + 7 * 3600 * kSecond; // 2024-03-14 07:00
    for (int i = 0; i < 400; ++i) {
        const int64_t length = (20 + random.below(100)) * kSecond;
        clips.clips.push_back(clipAt(time, length));
        if (i % 4 != 3) {
            const int64_t logged = (time + length + (37 + random.below(60)) * kSecond) / kSecond;
            const QDateTime at = QDateTime::fromSecsSinceEpoch(logged, QTimeZone::utc());
            const QString take = QStringLiteral(R"({"id": %1, "scene": 1, "take": %1, "created_at": "%2"})")
                                     .arg(i)
                                     .arg(at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
            if (json.back() != '[')
                json += ',';
            json += take.toStdString();
        }
        time += length + (20 + random.below(60)) * kSecond;
    }
    Shoot shoot{TaveroExport::fromJson(json + "]}"), {}, std::move(clips), MatchSettings{}};
    shoot.settings.zone = QTimeZone::utc();
    for (const Take &take : shoot.takeExport.takes())
        shoot.takes.push_back(&take);
    return shoot;
}

const Shoot &shoot(int64_t which)
{
    static const Shoot stressShoot = stress();
    static const Shoot dayShoot = day();
    return which == 0 ? stressShoot : dayShoot;
}

void setLabel(benchmark::State &state)
{
    state.SetLabel(state.range(0) == 0 ? "1M takes x 50k clips" : "300 takes x 400 clips");
}

void BM_MatchTakes(benchmark::State &state)
{
    const Shoot &s = shoot(state.range(0));
    MatchResult result;
    for (auto _ : state) {
        result = matchTakes(s.takes, s.clips, s.settings);
        benchmark::DoNotOptimize(result);
    }
    setLabel(state);
    state.counters["matched"] = double(result.matched);
    state.counters["ambiguous"] = double(result.ambiguous);
    state.counters["unmatched"] = double(result.unmatched);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(s.takes.size()));
}
BENCHMARK(BM_MatchTakes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EstimateClockOffset(benchmark::State &state)
{
    const Shoot &s = shoot(state.range(0));
    std::optional<int64_t> offset;
    for (auto _ : state) {
        offset = estimateClockOffset(s.takes, s.clips, s.settings);
        benchmark::DoNotOptimize(offset);
    }
    setLabel(state);
    state.counters["offset"] = offset ? double(*offset) : -9999;
}
BENCHMARK(BM_EstimateClockOffset)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Take times already read, clip starts already sorted: one binary search per
// take and nothing else.
void BM_Baseline_BinarySearch(benchmark::State &state)
{
    const Shoot &s = shoot(state.range(0));
    const std::vector<int64_t> times = TakeClock(s.settings.zone).wallMicros(s.takes);
    std::vector<int64_t> starts;
    for (const Clip &clip : s.clips.clips)
        starts.push_back(*clip.date * kDay + clip.startMicros);
    std::sort(starts.begin(), starts.end());
    for (auto _ : state) {
        size_t found = 0;
        for (const int64_t time : times)
            found += size_t(std::upper_bound(starts.begin(), starts.end(), time) - starts.begin());
        benchmark::DoNotOptimize(found);
    }
    setLabel(state);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(times.size()));
}
BENCHMARK(BM_Baseline_BinarySearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
