/*
 * Groups a list of takes by scene and serves one row per scene to QML. setTakes() counts the takes
 * of each scene, then places pointers to them in m_grouped so that each entry of m_scenes is one
 * unbroken run there; data() works out its answers from that run when asked. Findings come
 * separately through setChecks() and are looked up by scene number, so either can be replaced
 * without regrouping the other.
 */
#include "scene_summary_model.h"

#include "check_messages.h"

#include <QStringList>

#include <algorithm>
#include <unordered_map>
#include <utility>

#include <cmath>

namespace moravel {

int SceneSummaryModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a row has no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : static_cast<int>(m_scenes.size());
}

QVariant SceneSummaryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || static_cast<size_t>(index.row()) >= m_scenes.size())
        return {};
    const Scene &scene = m_scenes[static_cast<size_t>(index.row())];
    const auto total = static_cast<qsizetype>(scene.end - scene.begin);
    switch (role) {
    case SceneNumberRole:
        return QString::number(scene.number);
    case TotalTakesRole:
        return QString::number(total);
    case GoodTakesRole:
        return QString::number(scene.good);
    case GoodPercentRole:
        return goodPercent(scene.good, total);
    case GoodShareRole:
        return total == 0 ? 0.0 : static_cast<double>(scene.good) / static_cast<double>(total);
    case TakeNumbersRole: {
        // Made only when a card is built: a scene may hold thousands of takes.
        std::vector<int64_t> takeNumbers;
        takeNumbers.reserve(static_cast<size_t>(total));
        for (size_t i = scene.begin; i < scene.end; ++i)
            takeNumbers.push_back(m_grouped[i]->takeNumber);
        // The run is in list order, which need not be number order. A number that occurs twice is
        // listed twice.
        std::sort(takeNumbers.begin(), takeNumbers.end());
        QStringList numbers;
        numbers.reserve(total);
        for (const int64_t number : takeNumbers)
            numbers.append(QString::number(number));
        return numbers;
    }
    case ChecksRole: {
        QStringList lines;
        // A scene without findings has no entry in the map and answers with an empty list.
        if (const auto found = m_checksOfScene.find(scene.number); found != m_checksOfScene.end()) {
            for (const TakeCheck *check : found->second)
                lines.append(CheckMessages::line(*check));
        }
        return lines;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> SceneSummaryModel::roleNames() const
{
    return {{SceneNumberRole, "sceneNumber"},
            {TotalTakesRole, "totalTakes"},
            {GoodTakesRole, "goodTakes"},
            {GoodPercentRole, "goodPercent"},
            {GoodShareRole, "goodShare"},
            {TakeNumbersRole, "takeNumbers"},
            {ChecksRole, "checks"}};
}

// Groups by counting. For scenes 2, 1, 2 the counts are {2: two takes, 1: one take} and sceneOf is
// 0, 1, 0; sorting gives scene 1 the run [0, 1) and scene 2 the run [1, 3).
void SceneSummaryModel::setTakes(std::shared_ptr<const TakeLogSet> owner, const TakeList &takes)
{
    beginResetModel();
    m_owner = std::move(owner);
    // The takes are read once, in list order (file order, so memory order);
    // grouping then moves pointers only. Sorting every take by scene would
    // read them in scattered order instead.
    struct Count {
        int64_t number;
        size_t takes = 0;
        qsizetype good = 0;
    };
    std::vector<Count> counts;
    std::unordered_map<int64_t, uint32_t> indexOf;
    std::vector<uint32_t> sceneOf(takes.size());
    // Names an entry of counts only once there is one, which is why the test below asks for empty
    // first.
    uint32_t current = 0;
    for (size_t i = 0; i < takes.size(); ++i) {
        const Take &take = *takes[i];
        // Takes of one scene mostly come in runs: the map is asked at a change only.
        if (counts.empty() || counts[current].number != take.scene) {
            // The map holds positions in counts: a new scene gets the current size, which is where
            // push_back then puts it.
            const auto [at, added] = indexOf.try_emplace(take.scene, static_cast<uint32_t>(counts.size()));
            if (added)
                counts.push_back({take.scene});
            current = at->second;
        }
        sceneOf[i] = current;
        ++counts[current].takes;
        counts[current].good += take.isGood ? 1 : 0;
    }

    // Scenes ascending, each with its run of the grouped list.
    std::vector<uint32_t> order(counts.size());
    for (uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Each number occurs once in counts, so the order has no ties. Positions are sorted, not
    // counts itself, because sceneOf still refers to them.
    std::sort(order.begin(), order.end(),
              [&counts](uint32_t a, uint32_t b) { return counts[a].number < counts[b].number; });
    m_scenes.clear();
    m_scenes.reserve(counts.size());
    // The next free place in each scene's run, by position in counts; it starts at the run's begin
    // and moves on with each take placed.
    std::vector<size_t> next(counts.size());
    size_t begin = 0;
    for (const uint32_t index : order) {
        const Count &count = counts[index];
        m_scenes.push_back({count.number, begin, begin + count.takes, count.good});
        next[index] = begin;
        begin += count.takes;
    }
    m_grouped.resize(takes.size());
    for (size_t i = 0; i < takes.size(); ++i)
        m_grouped[next[sceneOf[i]]++] = takes[i];
    endResetModel();
}

// The map points into the findings, so it is rebuilt whenever they are replaced. Null leaves every
// scene without lines.
void SceneSummaryModel::setChecks(std::shared_ptr<const TakeChecks> checks)
{
    m_checks = std::move(checks);
    m_checksOfScene.clear();
    if (m_checks) {
        for (const TakeCheck &check : m_checks->findings())
            m_checksOfScene[check.scene].push_back(&check);
    }
    retranslate();
}

// The lines are made anew at each read, so announcing the role is enough. Without rows there is no
// first or last index to announce.
void SceneSummaryModel::retranslate()
{
    if (!m_scenes.empty())
        emit dataChanged(index(0), index(rowCount() - 1), {ChecksRole});
}

int SceneSummaryModel::goodPercent(qsizetype good, qsizetype total)
{
    // Zero by zero would be NaN, which has no whole number to round to. Otherwise 1 of 8 is 12.5
    // and gives 13.
    if (total == 0)
        return 0;
    return static_cast<int>(std::lround(static_cast<double>(good) / static_cast<double>(total) * 100.0));
}

} // namespace moravel
