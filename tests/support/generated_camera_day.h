#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace moravel::testing {

// A shoot day as the cameras record it and the script supervisor logs it,
// made up from a seed, knowing the right clip of every take.
//
// One or two cameras on time-of-day timecode at 23.976, 25 or 29.97 drop
// frame; takes of 15 s to 3 min, resets of 20 s to 4 min, set-ups tens of
// minutes apart; rehearsals, false starts and a camera left rolling give
// clips no one logged, a take called but not rolled has no clip. The phone's
// clock is up to 5 minutes off the camera's. Takes are logged 3 to 75 s
// after the cut, some 90 to 150 s after, some while the next take rolls, a
// few twice in a row; pickups restart take numbers; some days are nights
// past midnight, with the shoot date on every clip.
class GeneratedCameraDay {
public:
    struct Shape {
        int cameras = 0; // 0: one or two, as the seed says
        int minTakes = 60;
        bool forceNight = false;
    };

    explicit GeneratedCameraDay(uint32_t seed) : GeneratedCameraDay(seed, Shape{}) {}
    GeneratedCameraDay(uint32_t seed, Shape shape);

    std::string takesJson() const;
    // An ALE or a Resolve media-pool CSV, as the seed says.
    std::string clipList() const;
    // Per take id, the names of its clips: none for a take never rolled.
    const std::map<int64_t, std::set<std::string>> &truth() const { return m_truth; }
    int64_t phoneAheadSeconds() const { return m_phoneAhead; }
    int cameras() const { return m_cameras; }
    size_t clipCount() const { return m_clips.size(); }
    // The day's make-up in a few words, for a failing test's message.
    std::string describe() const;

private:
    struct RolledClip {
        int camera;
        std::string name;
        double start; // camera time, seconds since the shoot day's midnight
        double end;
    };
    struct LoggedTake {
        int64_t id;
        int64_t scene;
        int64_t number;
        bool good;
        double loggedAt; // camera time
    };

    double uniform(double from, double to);
    bool chance(double p);
    std::string rollClip(int camera, double start, double end);
    std::string label(double seconds) const;
    std::string dateText(int64_t day) const;

    std::mt19937 m_random;
    int m_cameras = 1;
    int m_timebase = 25;
    bool m_ntsc = false;
    bool m_dropFrame = false;
    bool m_night = false;
    bool m_ale = true;
    bool m_dated = false;
    bool m_cameraColumn = false;
    bool m_byCamera = true;
    int64_t m_phoneAhead = 0;
    int64_t m_day = 0; // days since 1970-01-01 of the shoot day
    std::vector<int> m_roll;
    std::vector<int> m_clipOfRoll;
    std::vector<RolledClip> m_clips;
    std::vector<LoggedTake> m_takes;
    std::map<int64_t, std::set<std::string>> m_truth;
};

} // namespace moravel::testing
