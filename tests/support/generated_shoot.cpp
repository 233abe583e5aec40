/*
 * Makes up three days of logged takes from a seed and derives from the same records both the JSON
 * exports and the take-number findings they hold. All random draws happen during construction:
 * shootDay appends each day's takes to m_logged, then the constructor deals their indexes into
 * three overlapping files. After that, files() and findings() only read m_logged and m_files, so
 * the ids and the file order they work from agree.
 */
#include "generated_shoot.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <tuple>

namespace moravel::testing {
namespace {

// The constructor picks one with below(3), so that bound must follow the size of this list.
// files() writes titles into JSON unescaped, so none may hold a quote or backslash.
const std::vector<std::string> kProductions = {"Il Faro", "Night Ferry", ""};

// "2025-03-05T08:00:00" plus `minutes`.
std::string timeOn(int day, int minutes)
{
    // Minutes past 24 hours carry into the date: day 2 at minute 1500 gives 2025-03-07T01:00:00.
    const int date = 4 + day + minutes / (24 * 60);
    const int inDay = minutes % (24 * 60);
    char text[32];
    std::snprintf(text, sizeof text, "2025-03-%02dT%02d:%02d:00", date, inDay / 60, inDay % 60);
    return text;
}

} // namespace

// Every draw comes from the one generator, so adding, dropping or moving a draw changes all that
// follows for the same seed.
GeneratedShoot::GeneratedShoot(uint32_t seed) : m_random(seed)
{
    // Days must be shot in order, since a pickup reads the numbers that earlier days left in
    // m_lastNumber.
    for (int day = 1; day <= kDays; ++day)
        shootDay(day);
    // The first phone exports after day 2, again after day 3; a second phone
    // logs one production on day 3 too.
    const std::string second = kProductions[static_cast<size_t>(below(3))];
    m_files.resize(3);
    // Day 2 lands in files 0 and 1, and day 3 of the chosen production in files 1 and 2; these are
    // the overlaps findings() has to resolve.
    for (size_t index = 0; index < m_logged.size(); ++index) {
        const Logged &take = m_logged[index];
        if (take.day <= 2)
            m_files[0].push_back(index);
        if (take.day >= 2)
            m_files[1].push_back(index);
        if (take.day == 3 && take.title == second)
            m_files[2].push_back(index);
    }
}

int GeneratedShoot::below(int bound)
{
    // The distribution includes both ends, hence bound - 1; `bound` must be at least 1.
    return std::uniform_int_distribution<int>(0, bound - 1)(m_random);
}

void GeneratedShoot::shootDay(int day)
{
    // Day 2 is a night shoot that runs past midnight.
    int minute = day == 2 ? 18 * 60 : 8 * 60;
    std::vector<std::string> order = kProductions;
    std::shuffle(order.begin(), order.end(), m_random);
    for (const std::string &title : order) {
        std::set<int64_t> scenes;
        // Draws until the set holds `count` different scenes, as a duplicate adds nothing. It ends
        // because at most 3 are wanted out of 5.
        for (int count = 1 + below(3); scenes.size() < static_cast<size_t>(count);)
            scenes.insert(1 + below(5));
        for (const int64_t scene : scenes) {
            const auto last = m_lastNumber.find({title, scene});
            // A pickup restarts its numbers or goes on from the day before.
            int64_t number = last == m_lastNumber.end() || below(2) == 0 ? 1 : last->second + 1;
            // Without this flag a scene may still end up with no good take by chance, so
            // findings() looks at the takes themselves.
            const bool noGoodTake = below(4) == 0;
            for (int take = 1 + below(5); take > 0; --take) {
                if (below(8) == 0)
                    ++number; // skipped
                // Copies share a number but get their own id, time and good flag.
                for (int copies = below(8) == 0 ? 2 : 1; copies > 0; --copies) {
                    m_logged.push_back({static_cast<int64_t>(m_logged.size() + 1), title, scene, number,
                                        !noGoodTake && below(3) == 0, day, timeOn(day, minute)});
                    // At most 3 productions x 3 scenes x 5 takes x 2 copies, 9 minutes each, make
                    // 810 minutes, so the night from 18:00 is over by 07:30, before day 3 starts
                    // at 08:00.
                    minute += 9;
                }
                ++number;
            }
            // `number` is already one past the last take logged.
            m_lastNumber[{title, scene}] = number - 1;
        }
    }
}

std::vector<std::string> GeneratedShoot::files() const
{
    std::vector<std::string> texts;
    for (const File &file : m_files) {
        std::string json = R"({"takes": [)";
        for (const size_t index : file) {
            const Logged &take = m_logged[index];
            // An index occurs once per file, so only the first take goes without a comma.
            if (index != file.front())
                json += ",\n";
            json += R"({"id": )" + std::to_string(take.id) + R"(, "title": ")" + take.title +
                    R"(", "scene": )" + std::to_string(take.scene) + R"(, "take": )" +
                    std::to_string(take.number) + R"(, "is_good": )" + (take.good ? "true" : "false") +
                    R"(, "notes": "", "created_at": ")" + take.createdAt + "\"}";
        }
        texts.push_back(json + "]}");
    }
    return texts;
}

const std::vector<std::string> &GeneratedShoot::titles() const
{
    return kProductions;
}

std::vector<std::string> GeneratedShoot::findings(const std::optional<std::string> &title, int day) const
{
    // A take in several files is kept in the last; the log lists the files'
    // kept takes file by file. Productions rank by their first appearance
    // in the files, kept or not.
    std::vector<size_t> keptIn(m_logged.size());
    for (size_t file = 0; file < m_files.size(); ++file) {
        for (const size_t index : m_files[file])
            keptIn[index] = file;
    }
    std::vector<std::string> ranked;
    struct Placed {
        size_t rank;
        int64_t scene;
        int64_t number;
        size_t position;
        const Logged *take;
    };
    std::vector<Placed> checked;
    size_t position = 0;
    for (size_t file = 0; file < m_files.size(); ++file) {
        for (const size_t index : m_files[file]) {
            const Logged &take = m_logged[index];
            // Ranked before the kept and filter checks, so the order of productions is the same
            // whatever `title` and `day` ask for.
            const auto rank = std::find(ranked.begin(), ranked.end(), take.title) - ranked.begin();
            if (rank == static_cast<ptrdiff_t>(ranked.size()))
                ranked.push_back(take.title);
            if (keptIn[index] != file)
                continue;
            ++position;
            if ((!title || *title == take.title) && (day == 0 || day == take.day))
                checked.push_back({static_cast<size_t>(rank), take.scene, take.number, position, &take});
        }
    }
    // `position` is unique, which makes the order complete and keeps repeated numbers in log
    // order.
    std::sort(checked.begin(), checked.end(), [](const Placed &a, const Placed &b) {
        return std::tie(a.rank, a.scene, a.number, a.position) <
               std::tie(b.rank, b.scene, b.number, b.position);
    });

    std::vector<std::string> lines;
    const auto line = [&lines](const Logged &head, const std::string &what, auto first, auto last) {
        std::string text = head.title + '/' + std::to_string(head.scene) + ' ' + what;
        for (auto at = first; at != last; ++at)
            text += " #" + std::to_string(at->take->id);
        lines.push_back(text);
    };
    for (auto scene = checked.begin(); scene != checked.end();) {
        const auto sceneEnd = std::find_if(scene, checked.end(), [&](const Placed &take) {
            return take.rank != scene->rank || take.scene != scene->scene;
        });
        const Logged &head = *scene->take;
        // sceneEnd stands for no previous number, so a scene that starts at take 2 reports no gap
        // before it.
        auto previous = sceneEnd;
        for (auto group = scene; group != sceneEnd;) {
            const auto groupEnd = std::find_if(
                group, sceneEnd, [&](const Placed &take) { return take.number != group->number; });
            // Numbers 1, 2, 2, 5 give "repeated 2..2", then "missing 3..4" with the ids of both 2s
            // and the 5.
            if (previous != sceneEnd && previous->number + 1 < group->number)
                line(head,
                     "missing " + std::to_string(previous->number + 1) + ".." +
                         std::to_string(group->number - 1),
                     previous, groupEnd);
            if (groupEnd - group > 1)
                line(head, "repeated " + std::to_string(group->number) + ".." + std::to_string(group->number),
                     group, groupEnd);
            previous = group;
            group = groupEnd;
        }
        // Only the takes that passed the filter count, so a good take from another day doesn't
        // help when one day is asked for.
        if (std::none_of(scene, sceneEnd, [](const Placed &take) { return take.take->good; }))
            line(head, "no good take", scene, sceneEnd);
        scene = sceneEnd;
    }
    return lines;
}

} // namespace moravel::testing
