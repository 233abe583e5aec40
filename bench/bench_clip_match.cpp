// Placing takes on camera clips, the clock offset found with it or given:
// at stress sizes (1,000,000 generated takes against 50,000 dated clips,
// and 100,000 takes against 100,000 clips without dates) and on a generated
// shoot day, beside the least a match by time can do: both sides sorted and
// walked once together. The peak memory the placement allocates is counted
// against what the takes and clips already hold.
#include "clip_list_reader.h"
#include "clip_match.h"
#include "generated_camera_day.h"
#include "take_clock.h"
#include "take_generator.h"
#include "tavero_export.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<int64_t> liveBytes{0};
std::atomic<int64_t> peakBytes{0};

void counted(void *block)
{
    const int64_t now = liveBytes += int64_t(malloc_usable_size(block));
    int64_t peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}

} // namespace

void *operator new(size_t size)
{
    void *block = std::malloc(size ? size : 1);
    if (!block)
        throw std::bad_alloc();
    counted(block);
    return block;
}

void operator delete(void *block) noexcept
{
    if (block)
        liveBytes -= int64_t(malloc_usable_size(block));
    std::free(block);
}

void operator delete(void *block, size_t) noexcept
{
    operator delete(block);
}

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

struct Shoot {
    TaveroExport takeExport;
    TakeList takes;
    ClipList clips;
    MatchSettings settings;
    int64_t inputBytes = 0; // what the takes and the clips hold
};

Clip clipAt(int64_t wallStart, int64_t length, bool dated)
{
    Clip clip;
    if (dated)
        clip.date = wallStart / kDay;
    clip.startMicros = wallStart % kDay;
    clip.endMicros = (wallStart + length) % kDay;
    return clip;
}

// The generated export (its times in every form the app writes), and a clip
// for every `every`th of the first `count` takes in time order, ending up to
// a minute before it.
Shoot stress(size_t count, size_t every, bool dated)
{
    const int64_t before = liveBytes;
    Shoot shoot{TaveroExport::fromJson(bench::generateTakeExport(count, 1)), {}, {}, {}};
    shoot.settings.zone = QTimeZone("Europe/Rome");
    for (const Take &take : shoot.takeExport.takes())
        shoot.takes.push_back(&take);
    std::vector<int64_t> times = TakeClock(shoot.settings.zone).wallMicros(shoot.takes);
    std::sort(times.begin(), times.end());
    Random random(7);
    for (size_t i = 0; i < times.size(); i += every) {
        const int64_t length = (30 + random.below(90)) * kSecond;
        shoot.clips.clips.push_back(clipAt(times[i] - random.below(60) * kSecond - length, length, dated));
    }
    shoot.inputBytes = liveBytes - before;
    return shoot;
}

Shoot day()
{
    const int64_t before = liveBytes;
    const testing::GeneratedCameraDay generated(1);
    Shoot shoot{
        TaveroExport::fromJson(generated.takesJson()), {}, ClipListReader::read(generated.clipList()), {}};
    shoot.settings.zone = QTimeZone::utc();
    for (const Take &take : shoot.takeExport.takes())
        shoot.takes.push_back(&take);
    shoot.inputBytes = liveBytes - before;
    return shoot;
}

const Shoot &shoot(int64_t which)
{
    switch (which) {
    case 0: {
        static const Shoot dated = stress(1'000'000, 20, true);
        return dated;
    }
    case 1: {
        static const Shoot undated = stress(100'000, 1, false);
        return undated;
    }
    default: {
        static const Shoot generated = day();
        return generated;
    }
    }
}

void setLabel(benchmark::State &state)
{
    static const char *const labels[] = {"1M takes x 50k dated clips", "100k takes x 100k undated clips",
                                         "a generated shoot day"};
    state.SetLabel(labels[state.range(0)]);
}

// range(1): 1 to find the offset (what the app and the command line do by
// default), 0 to place at a given one.
void BM_PlaceTakes(benchmark::State &state)
{
    const Shoot &s = shoot(state.range(0));
    MatchSettings settings = s.settings;
    if (state.range(1) == 0)
        settings.clockOffsetSeconds = 0;
    MatchResult result;
    int64_t peak = 0;
    for (auto _ : state) {
        const int64_t before = liveBytes;
        peakBytes = before;
        result = matchTakes(s.takes, s.clips, settings);
        peak = std::max(peak, peakBytes - before);
        benchmark::DoNotOptimize(result);
    }
    setLabel(state);
    state.counters["placed"] = double(result.placed);
    state.counters["offset"] = double(result.offset.offsetSeconds);
    state.counters["peak_MB"] = double(peak) / 1e6;
    state.counters["peak_per_input"] = double(peak) / double(s.inputBytes);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(s.takes.size()));
}
BENCHMARK(BM_PlaceTakes)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

// Take times read, then both sides sorted and walked once together: for each
// take, the clip whose end comes last before it.
void BM_Baseline_SortedMerge(benchmark::State &state)
{
    const Shoot &s = shoot(state.range(0));
    for (auto _ : state) {
        std::vector<int64_t> times = TakeClock(s.settings.zone).wallMicros(s.takes);
        std::vector<int64_t> ends;
        ends.reserve(s.clips.clips.size());
        for (const Clip &clip : s.clips.clips)
            ends.push_back(clip.date.value_or(0) * kDay + clip.endMicros);
        std::sort(times.begin(), times.end());
        std::sort(ends.begin(), ends.end());
        size_t found = 0;
        size_t clip = 0;
        for (const int64_t time : times) {
            while (clip < ends.size() && ends[clip] <= time)
                ++clip;
            found += clip;
        }
        benchmark::DoNotOptimize(found);
    }
    setLabel(state);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(s.takes.size()));
}
BENCHMARK(BM_Baseline_SortedMerge)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
