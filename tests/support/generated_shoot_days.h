#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace moravel::testing {

// A run of shoot days made up from a seed, as a set shoots them and phones
// log them, with the shoot day every take belongs to. Days are day shoots,
// night shoots past midnight (and past dawn), dawn calls and split days,
// in the zone of the set, some across a change of summer time; a day holds
// lunch, set-up moves and an occasional hold of some hours, and between two
// days lies a turnaround of at least eight hours, or days off. One to three
// phones log, their clocks a few minutes off, writing UTC or the local time;
// each exports when it pleases, so a take may sit in two files.
class GeneratedShootDays {
public:
    // The longest pause within a day and the shortest turnaround between
    // two, in hours: the default day break lies between them.
    static constexpr int kLongestHold = 4;
    static constexpr int kShortestTurnaround = 8;

    explicit GeneratedShootDays(uint32_t seed);

    // The zone the set and the reader are in, an IANA id.
    const std::string &zone() const { return m_zone; }
    // The take exports' JSON text, in the order they are read.
    std::vector<std::string> files() const;
    // The shoot day (from 1) of each take, by id.
    const std::map<int64_t, uint32_t> &dayOfTake() const { return m_dayOfTake; }
    // The date each day is dated by, "yyyy-MM-dd", as its first take was
    // logged on the set's wall clock: day n at n - 1.
    const std::vector<std::string> &dates() const { return m_dates; }
    // A short account of the days, for a failing test's message.
    const std::string &story() const { return m_story; }

private:
    struct Logged {
        int64_t id;
        int64_t utcSeconds; // as the phone's clock read it
        int phone;
    };

    void shoot(int64_t startUtc, int minutes, uint32_t day);
    int64_t between(int64_t low, int64_t high);

    std::mt19937 m_random;
    std::string m_zone;
    std::vector<int> m_clockOffset; // seconds, by phone
    std::vector<bool> m_writesUtc;  // by phone
    std::vector<Logged> m_logged;
    std::map<int64_t, uint32_t> m_dayOfTake;
    std::vector<std::string> m_dates;
    std::string m_story;
};

} // namespace moravel::testing
