#include "generated_camera_day.h"

#include <QDate>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <string_view>

namespace moravel::testing {
namespace {

constexpr double kDay = 86'400;

void append(std::string &text, std::initializer_list<std::string_view> parts)
{
    for (std::string_view part : parts)
        text.append(part);
}

std::string twoDigits(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// The calendar day `days` after 1970-01-01.
QDate civil(int64_t days)
{
    return QDate(1970, 1, 1).addDays(days);
}

} // namespace

double GeneratedCameraDay::uniform(double from, double to)
{
    return std::uniform_real_distribution<double>(from, to)(m_random);
}

bool GeneratedCameraDay::chance(double p)
{
    return uniform(0, 1) < p;
}

std::string GeneratedCameraDay::dateText(int64_t day) const
{
    const QDate date = civil(day);
    const int year = date.year(), month = date.month(), dayOfMonth = date.day();
    std::string text;
    append(text, {std::to_string(year), "-", twoDigits(month), "-", twoDigits(dayOfMonth)});
    return text;
}

// The time-of-day label the camera writes at `seconds` after the shoot day's midnight.
std::string GeneratedCameraDay::label(double seconds) const
{
    const double inDay = std::fmod(seconds, kDay);
    const auto whole = int(std::floor(inDay));
    int frame = int((inDay - whole) * m_timebase);
    const int second = whole % 60;
    const int minute = whole / 60 % 60;
    // Drop frame has no frames 0 and 1 at the start of a minute but every tenth.
    if (m_dropFrame && second == 0 && minute % 10 != 0 && frame < 2)
        frame = 2;
    std::string text;
    append(text, {twoDigits(whole / 3600), ":", twoDigits(minute), ":", twoDigits(second),
                  m_dropFrame ? ";" : ":", twoDigits(frame)});
    return text;
}

std::string GeneratedCameraDay::rollClip(int camera, double start, double end)
{
    const auto index = size_t(camera);
    if (++m_clipOfRoll[index] > 40) {
        ++m_roll[index];
        m_clipOfRoll[index] = 1;
    }
    const QDate date = civil(m_day + int64_t(std::floor(start / kDay)));
    const int year = date.year(), month = date.month(), day = date.day();
    char name[64];
    std::snprintf(name, sizeof name, "%c%03dC%03d_%02d%02d%02d_R%dAB", char('A' + camera), m_roll[index],
                  m_clipOfRoll[index], year % 100, month, day, camera + 1);
    m_clips.push_back({camera, name, start, end});
    return name;
}

GeneratedCameraDay::GeneratedCameraDay(uint32_t seed, Shape shape) : m_random(seed)
{
    m_cameras = shape.cameras > 0 ? shape.cameras : (chance(0.5) ? 2 : 1);
    switch (std::uniform_int_distribution<int>(0, 2)(m_random)) {
    case 0:
        m_timebase = 24;
        m_ntsc = true;
        break;
    case 1:
        m_timebase = 25;
        break;
    default:
        m_timebase = 30;
        m_ntsc = true;
        m_dropFrame = true;
        break;
    }
    m_night = shape.forceNight || chance(0.25);
    m_ale = chance(0.5);
    m_dated = m_night || chance(0.4);
    m_cameraColumn = !m_ale && chance(0.5);
    m_byCamera = chance(0.5);
    m_phoneAhead = std::uniform_int_distribution<int64_t>(-300, 300)(m_random);
    m_day = 20528 + std::uniform_int_distribution<int64_t>(0, 300)(m_random);
    m_roll.assign(size_t(m_cameras), std::uniform_int_distribution<int>(1, 9)(m_random));
    m_clipOfRoll.assign(size_t(m_cameras), 0);

    // Every rolling camera; B rolls on most takes, a second or two apart.
    const auto rollAll = [this](double start, double end) {
        std::set<std::string> names{rollClip(0, start, end)};
        if (m_cameras == 2 && chance(0.75))
            names.insert(rollClip(1, start + uniform(-2, 2), end + uniform(-2, 2)));
        return names;
    };

    double t = m_night ? 18 * 3600 + uniform(0, 1800) : 7 * 3600 + uniform(0, 3600);
    int64_t id = 1;
    std::set<int64_t> scenes;
    // A take logged once the next take rolls, and its cut.
    size_t pending = SIZE_MAX;
    double pendingCut = 0;
    // When the last take was logged: a wild roll comes after it.
    double lastLog = 0;
    while (m_takes.size() < size_t(shape.minTakes)) {
        int64_t scene = 0;
        do
            scene = std::uniform_int_distribution<int64_t>(1, 150)(m_random);
        while (!scenes.insert(scene).second);
        int64_t number = 0;
        const int setups = std::uniform_int_distribution<int>(1, 3)(m_random);
        for (int setup = 0; setup < setups; ++setup) {
            if (setup > 0 && chance(0.2))
                number = 0; // a pickup starts again from take 1
            // A rehearsal on camera; the take after it always rolls, for a
            // take never rolled, logged after an unlogged clip, is that
            // clip's take to anyone who has only the times.
            bool afterUnlogged = false;
            if (chance(0.15)) {
                const double end = t + uniform(30, 150);
                rollAll(t, end);
                t = end + uniform(30, 120);
                afterUnlogged = true;
            }
            const int takes = std::uniform_int_distribution<int>(2, 8)(m_random);
            for (int k = 0; k < takes; ++k) {
                if (chance(0.03)) {
                    // A false start no one logs: a few seconds, then the take again.
                    const double end = t + uniform(3, 10);
                    rollAll(t, end);
                    t = end + uniform(15, 40);
                }
                const bool rolled = afterUnlogged || !chance(0.03);
                // A take called but not rolled is called off at once, and
                // called only once the take before it is logged.
                if (!rolled)
                    t = std::max(t, lastLog + uniform(10, 30));
                const double length = rolled ? uniform(15, 180) : uniform(5, 20);
                const double cut = t + length;
                // A camera left rolling runs on past the cut.
                const double clipEnd = chance(0.04) ? cut + uniform(10, 60) : cut;
                const std::set<std::string> names = rolled ? rollAll(t, clipEnd) : std::set<std::string>{};
                size_t held = SIZE_MAX;
                if (pending != SIZE_MAX) {
                    held = pending;
                    // Logged while this take rolls, or after its own cut when this one never rolled.
                    m_takes[pending].loggedAt =
                        rolled ? t + uniform(3, length - 3) : pendingCut + uniform(3, 75);
                    pending = SIZE_MAX;
                }
                // Most takes are logged within seconds of the cut; some a couple of
                // minutes later, a few just before it, some while the next one rolls.
                // One never rolled is logged as it is called off.
                const double kind = rolled ? uniform(0, 1) : 0;
                m_takes.push_back({id, scene, ++number, chance(0.3), cut + uniform(3, rolled ? 75 : 20)});
                if (kind >= 0.85 && kind < 0.93) {
                    m_takes.back().loggedAt = cut + uniform(90, 150);
                } else if (kind >= 0.93 && kind < 0.95) {
                    m_takes.back().loggedAt = cut - uniform(1, length - 3);
                } else if (kind >= 0.95) {
                    pending = m_takes.size() - 1;
                    pendingCut = cut;
                }
                // The log goes in take order: one held back goes in before this one.
                if (held != SIZE_MAX && m_takes[held].loggedAt >= m_takes.back().loggedAt)
                    m_takes[held].loggedAt = m_takes.back().loggedAt - uniform(2, 5);
                held = SIZE_MAX;
                lastLog = m_takes.back().loggedAt;
                m_truth[id++] = names;
                if (chance(0.03)) {
                    // A double tap: the same take again, seconds later (once its time is known).
                    m_takes.push_back(m_takes.back());
                    m_takes.back().id = id;
                    m_truth[id++] = names;
                }
                t = std::max(clipEnd, cut) + uniform(20, 240);
                afterUnlogged = false;
                if (rolled && pending == SIZE_MAX && chance(0.03)) {
                    // A wild roll during the reset, once the take is logged.
                    const double start = std::max(t, lastLog + uniform(10, 40));
                    const double end = start + uniform(20, 90);
                    rollAll(start, end);
                    t = end + uniform(20, 60);
                    afterUnlogged = true;
                }
            }
            // The move to the next set-up: a take still to be logged is logged now.
            if (pending != SIZE_MAX) {
                m_takes[pending].loggedAt = pendingCut + uniform(3, 75);
                pending = SIZE_MAX;
            }
            t += uniform(600, 2400);
        }
    }
    if (pending != SIZE_MAX)
        m_takes[pending].loggedAt = pendingCut + uniform(3, 75);
    // The phone numbers takes as they are logged: a double tap follows the
    // take it repeats, and a take logged late holds back the next one's log.
    for (size_t i = 1; i < m_takes.size(); ++i) {
        if (m_takes[i].scene == m_takes[i - 1].scene && m_takes[i].number == m_takes[i - 1].number)
            m_takes[i].loggedAt = m_takes[i - 1].loggedAt + uniform(2, 10);
        else if (m_takes[i].loggedAt <= m_takes[i - 1].loggedAt)
            m_takes[i].loggedAt = m_takes[i - 1].loggedAt + uniform(2, 5);
    }
}

std::string GeneratedCameraDay::takesJson() const
{
    std::string json = "{\"takes\": [";
    for (size_t i = 0; i < m_takes.size(); ++i) {
        const LoggedTake &take = m_takes[i];
        const double phone = take.loggedAt + double(m_phoneAhead);
        const auto day = int64_t(std::floor(phone / kDay));
        const auto inDay = int(std::floor(phone - double(day) * kDay));
        append(json,
               {i > 0 ? ", " : "", "{\"id\": ", std::to_string(take.id),
                ", \"title\": \"Moravel Day\", \"scene\": ", std::to_string(take.scene),
                ", \"take\": ", std::to_string(take.number), ", \"is_good\": ", take.good ? "true" : "false",
                ", \"notes\": \"\", \"created_at\": \"", dateText(m_day + day), "T", twoDigits(inDay / 3600),
                ":", twoDigits(inDay / 60 % 60), ":", twoDigits(inDay % 60), "\"}"});
    }
    json.append("]}");
    return json;
}

std::string GeneratedCameraDay::clipList() const
{
    std::vector<const RolledClip *> clips;
    for (const RolledClip &clip : m_clips)
        clips.push_back(&clip);
    std::stable_sort(clips.begin(), clips.end(), [this](const RolledClip *a, const RolledClip *b) {
        return m_byCamera ? std::tie(a->camera, a->start) < std::tie(b->camera, b->start)
                          : a->start < b->start;
    });
    const std::string fps = m_timebase == 24 ? "23.976" : m_timebase == 25 ? "25" : "29.97";
    std::string text;
    if (m_ale) {
        append(text, {"Heading\nFIELD_DELIM\tTABS\nVIDEO_FORMAT\t1080\nAUDIO_FORMAT\t48khz\nFPS\t", fps,
                      "\n\nColumn\nName\tTracks\tStart\tEnd\tTape\tSource File",
                      m_dated ? "\tShoot Date" : "", "\n\nData\n"});
        for (const RolledClip *clip : clips) {
            const std::string_view reel = std::string_view(clip->name).substr(0, 4);
            append(text, {clip->name, "\tVA1A2\t", label(clip->start), "\t", label(clip->end), "\t", reel,
                          "\t/Volumes/", reel, "/", clip->name, ".mxf", m_dated ? "\t" : "",
                          m_dated ? dateText(m_day) : "", "\n"});
        }
        return text;
    }
    append(text, {"File Name,Clip Directory,Start TC,End TC,Shot Frame Rate",
                  m_cameraColumn ? ",Camera #" : "", m_dated ? ",Date Recorded" : "", "\n"});
    for (const RolledClip *clip : clips) {
        const std::string camera(1, char('A' + clip->camera));
        append(text, {clip->name, ".mov,/Volumes/", std::string_view(clip->name).substr(0, 4), ",",
                      label(clip->start), ",", label(clip->end), ",", fps, m_cameraColumn ? "," : "",
                      m_cameraColumn ? camera : "", m_dated ? "," : "",
                      m_dated ? dateText(m_day + int64_t(std::floor(clip->start / kDay))) : "", "\n"});
    }
    return text;
}

std::string GeneratedCameraDay::describe() const
{
    std::ostringstream text;
    text << m_cameras << " camera(s), " << (m_ale ? "ALE" : "CSV") << (m_dated ? " dated" : " undated")
         << (m_night ? ", night" : "") << (m_byCamera ? ", by camera" : ", interleaved") << ", " << m_timebase
         << (m_dropFrame ? " DF" : "") << ", phone " << m_phoneAhead << " s ahead, " << m_takes.size()
         << " takes, " << m_clips.size() << " clips";
    return text.str();
}

} // namespace moravel::testing
