#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace moravel::testing {

// A shoot made up from a seed, as phones log and export it, with the
// take-number findings it was made to hold. Productions share scene numbers
// and come in another order each day; a day may run past midnight; a scene
// picked up on a later day restarts its numbers or goes on from them; some
// numbers are skipped, some takes logged twice, some scenes have no good
// take. The exports overlap, so a take found in two files is one take, kept
// in the later file.
class GeneratedShoot {
public:
    static constexpr int kDays = 3;

    explicit GeneratedShoot(uint32_t seed);

    // The take exports' JSON text, in the order they are read.
    std::vector<std::string> files() const;
    // The productions, each named once.
    const std::vector<std::string> &titles() const;
    // The findings of the takes of `title` (every production when none)
    // shot on day `day` (1 to kDays; every day when 0): "title/scene kind
    // first..last #id #id...", the ids in take-number then log order.
    std::vector<std::string> findings(const std::optional<std::string> &title, int day) const;

private:
    struct Logged {
        int64_t id;
        std::string title;
        int64_t scene;
        int64_t number;
        bool good;
        int day;
        std::string createdAt;
    };
    // The takes of a file, by index into m_logged.
    using File = std::vector<size_t>;

    void shootDay(int day);
    // A whole number from 0 to below `bound`.
    int below(int bound);

    std::mt19937 m_random;
    std::map<std::pair<std::string, int64_t>, int64_t> m_lastNumber; // of each production's scene
    std::vector<Logged> m_logged;
    std::vector<File> m_files;
};

} // namespace moravel::testing
