#pragma once

#include <chrono>
#include <functional>

namespace moravel {

// The stages of loading a file, in order. Each covers the share of a load's
// time that it takes on a large export, so that the fraction moves at about
// the same pace from start to end instead of jumping over a slow stage.
enum class LoadStage {
    Read,   // the file's bytes into memory
    Index,  // the parser's index of the whole text, in one go
    Walk,   // the takes, one after another
    Search, // the lower-cased notes the search reads
};

// How far one load of a file of known size has come, told from the thread
// that loads. The listener hears thousandths (0..1000) that only grow, in
// steps of at least one percent and `interval` apart, and always the first
// and the last, so a listener on another thread gets a few messages a second
// however fast the stages go.
class LoadProgress {
public:
    using Listener = std::function<void(int thousandths)>;
    // A bar that shows the progress redraws the whole window with each step,
    // which with software rendering costs tens of milliseconds of both cores.
    static constexpr std::chrono::milliseconds kInterval{100};

    explicit LoadProgress(Listener listener, std::chrono::milliseconds interval = kInterval);

    // `done` (0..1) of the stage is complete, and every earlier stage.
    void reach(LoadStage stage, double done);
    // The whole load is done; nothing is told of a load whose size was not
    // known, which has told nothing before.
    void finish();

    static constexpr int kWhole = 1000;

private:
    void tell(int thousandths);

    Listener m_listener;
    std::chrono::milliseconds m_interval;
    int m_told = -1;
    std::chrono::steady_clock::time_point m_toldAt;
};

} // namespace moravel
