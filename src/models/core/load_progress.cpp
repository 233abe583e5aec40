/*
 * Turns a stage and the part of it done into thousandths of the whole load. Both reach() and
 * finish() end in tell(), which compares with the last value and time told and drops what comes
 * too soon.
 */
#include "load_progress.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace moravel {
namespace {

// Each stage's share of the whole, in thousandths: its share of the loading
// thread's time on a million-take export (bench/README.md).
constexpr int kShare[] = {200, 130, 470, 200};
constexpr int kStep = 10; // one percent
static_assert(kShare[0] + kShare[1] + kShare[2] + kShare[3] == LoadProgress::kWhole);

int startOf(LoadStage stage)
{
    int start = 0;
    for (int i = 0; i < static_cast<int>(stage); ++i)
        start += kShare[i];
    return start;
}

} // namespace

LoadProgress::LoadProgress(Listener listener, std::chrono::milliseconds interval)
    : m_listener(std::move(listener)), m_interval(interval)
{
}

void LoadProgress::reach(LoadStage stage, double done)
{
    const double part = std::clamp(done, 0.0, 1.0) * kShare[static_cast<int>(stage)];
    // Half of Walk gives 200 + 130 + 235 = 565. The cap at 999 leaves 1000 to finish().
    tell(std::min(kWhole - 1, startOf(stage) + static_cast<int>(part)));
}

void LoadProgress::finish()
{
    if (m_told >= 0)
        tell(kWhole);
}

void LoadProgress::tell(int thousandths)
{
    const bool first = m_told < 0;
    const bool last = thousandths == kWhole && m_told != kWhole;
    // After 565 the next value to pass is 575; a lower or repeated one stops here.
    if (!first && !last && thousandths < m_told + kStep)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (!first && !last && now - m_toldAt < m_interval)
        return;
    m_told = thousandths;
    m_toldAt = now;
    m_listener(thousandths);
}

} // namespace moravel
