#pragma once

#include "take_list.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace moravel {

class TakeLogSet;

// One problem in the take numbering of a scene of one production.
struct TakeCheck {
    enum class Kind { Repeated, Missing, NoGoodTake };

    Kind kind = Kind::Repeated;
    std::string_view title; // the production's
    int64_t scene = 0;
    // Repeated: the number logged more than once (first == last). Missing: the
    // run of numbers absent between two logged ones. NoGoodTake: unused.
    int64_t firstTake = 0;
    int64_t lastTake = 0;
    // The takes to show for it, in take-number then log order. Repeated: the
    // takes with that number. Missing: the takes on both sides of the run.
    // NoGoodTake: all the scene's takes.
    std::span<const Take *const> takes;
};

// The take-number checks of some takes of a log, per production and scene:
// take numbers logged more than once, numbers missing from the run and scenes
// with no good take. A production is one title across all the files of the
// log. The takes are what is to be judged: those of a production and a day,
// never a subset the user chose to look at, which would leave numbers out.
//
// The run of a scene goes from its lowest logged number to its highest, not
// from 1: a scene continued from an earlier day (or another log) starts above
// 1 without anything missing. Take numbers are taken as logged, 0 and negative
// ones included.
//
// Findings come per production in the order of the log's productions(),
// then by scene, then by take number; a scene's missing good take comes after
// its numbering findings. Their takes point into a sorted copy held here, so
// the checks move but do not copy.
class TakeChecks {
public:
    // `takes` are takes of `log`, which need not outlive the checks, in the
    // log's order (as the log's filters give them): the takes of one number
    // are listed in it.
    TakeChecks(const TakeLogSet &log, const TakeList &takes);
    TakeChecks(TakeChecks &&) = default;
    TakeChecks &operator=(TakeChecks &&) = default;
    TakeChecks(const TakeChecks &) = delete;
    TakeChecks &operator=(const TakeChecks &) = delete;

    const std::vector<TakeCheck> &findings() const { return m_findings; }

private:
    void checkScene(std::span<const Take *const> scene);

    TakeList m_sorted;
    std::vector<TakeCheck> m_findings;
};

} // namespace moravel
