/*
 * Groups a flat list of takes into one row per scene, or per production and scene, and hands the
 * counts to views. setTakes() counts the takes, orders the groups and lays out m_grouped so that a
 * scene owns the half-open run [begin, end) of it; data() and takesOf() read those runs. Findings
 * arrive separately through setChecks() and are looked up by title and scene, a key that depends
 * on the row mode. The take pointers lead into the log, which m_owner keeps alive.
 */
#include "scene_summary_model.h"

#include "check_messages.h"
#include "current_language.h"
#include "take_order.h"
#include "text_case.h"

#include <QStringList>

#include <algorithm>
#include <unordered_map>
#include <utility>

#include <cmath>

namespace moravel {

SceneSummaryModel::SceneSummaryModel(const CurrentLanguage &language, QObject *parent)
    : QAbstractListModel(parent), m_language(language)
{
}

int SceneSummaryModel::rowCount(const QModelIndex &parent) const
{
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
        return m_language.locale().toString(total);
    case GoodTakesRole:
        return m_language.locale().toString(scene.good);
    case GoodPercentRole:
        return goodPercent(scene.good, total);
    case GoodShareRole:
        // setTakes() makes a scene only for a take it has met, so the zero case merely guards the
        // division.
        return total == 0 ? 0.0 : static_cast<double>(scene.good) / static_cast<double>(total);
    case TakeNumbersRole: {
        // Made only when a card is built: a scene may hold thousands of takes.
        std::vector<int64_t> takeNumbers;
        takeNumbers.reserve(static_cast<size_t>(total));
        for (size_t i = scene.begin; i < scene.end; ++i)
            takeNumbers.push_back(m_grouped[i]->takeNumber);
        // Sorted as numbers before they become text: as text, 10 would come before 2.
        std::sort(takeNumbers.begin(), takeNumbers.end());
        QStringList numbers;
        numbers.reserve(total);
        for (const int64_t number : takeNumbers)
            numbers.append(QString::number(number));
        return numbers;
    }
    case ChecksRole: {
        QStringList lines;
        // The key must be built as indexChecks() builds it: the title is empty while rows are not
        // per production.
        const auto found = m_checksOfScene.find({std::string(scene.title), scene.number});
        if (found != m_checksOfScene.end()) {
            for (const TakeCheck *check : found->second)
                lines.append(CheckMessages::line(*check));
        }
        return lines;
    }
    case ProductionRole:
        return QString::fromUtf8(scene.title.data(), static_cast<qsizetype>(scene.title.size()));
    default:
        return {};
    }
}

QHash<int, QByteArray> SceneSummaryModel::roleNames() const
{
    return {{SceneNumberRole, "sceneNumber"}, {TotalTakesRole, "totalTakes"},
            {GoodTakesRole, "goodTakes"},     {GoodPercentRole, "goodPercent"},
            {GoodShareRole, "goodShare"},     {TakeNumbersRole, "takeNumbers"},
            {ChecksRole, "checks"},           {ProductionRole, "production"}};
}

void SceneSummaryModel::setTakes(std::shared_ptr<const TakeLogSet> owner, const TakeList &takes,
                                 bool byProduction)
{
    beginResetModel();
    // This may free the former log, so the old runs and pointers must not be read before they are
    // refilled below.
    m_owner = std::move(owner);
    const bool titleChecksChange = byProduction != m_byProduction;
    // Without a log there are no productions to rank, and the rows fall back to one per scene.
    m_byProduction = byProduction && m_owner;
    // Productions by title: their number in the log is the order they came in.
    std::vector<uint32_t> rankOfProduction;
    if (m_byProduction) {
        const std::vector<std::string_view> &productions = m_owner->productions();
        std::vector<uint32_t> order(productions.size());
        for (uint32_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [&productions](uint32_t a, uint32_t b) {
            return compareUtf16Order(productions[a], productions[b]) < 0;
        });
        // Inverts the sorted order: titles C, A, B give order {1, 2, 0} and ranks {2, 0, 1}.
        rankOfProduction.resize(productions.size());
        for (uint32_t rank = 0; rank < order.size(); ++rank)
            rankOfProduction[order[rank]] = rank;
    }
    // The takes are read once, in list order (file order, so memory order);
    // grouping then moves pointers only. Sorting every take by scene would
    // read them in scattered order instead.
    struct Count {
        uint32_t production; // its rank by title; 0 while rows are not per production
        int64_t number;
        std::string_view title;
        size_t takes = 0;
        qsizetype good = 0;
    };
    std::vector<Count> counts;
    // One map of scenes per production.
    std::vector<std::unordered_map<int64_t, uint32_t>> indexOf(std::max<size_t>(1, rankOfProduction.size()));
    std::vector<uint32_t> sceneOf(takes.size());
    uint32_t current = 0;
    // Groups are numbered as they first appear: scenes 3, 3, 1, 3 give counts for 3 and 1, and
    // sceneOf {0, 0, 1, 0}.
    for (size_t i = 0; i < takes.size(); ++i) {
        const Take &take = *takes[i];
        const uint32_t production = m_byProduction ? rankOfProduction[m_owner->productionOf(&take)] : 0;
        // Takes of one scene mostly come in runs: the map is asked at a change only.
        if (counts.empty() || counts[current].number != take.scene ||
            counts[current].production != production) {
            // The value offered is the index the new group gets from the push_back below, so the
            // two must stay together.
            const auto [at, added] =
                indexOf[production].try_emplace(take.scene, static_cast<uint32_t>(counts.size()));
            if (added)
                counts.push_back({production, take.scene, m_byProduction ? take.title : std::string_view()});
            current = at->second;
        }
        sceneOf[i] = current;
        ++counts[current].takes;
        counts[current].good += take.isGood ? 1 : 0;
    }

    // Productions by title, each with its scenes ascending, each scene with
    // its run of the grouped list.
    std::vector<uint32_t> order(counts.size());
    // Indexes are sorted, not counts itself, because sceneOf refers to positions in counts.
    for (uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&counts](uint32_t a, uint32_t b) {
        return std::pair(counts[a].production, counts[a].number) <
               std::pair(counts[b].production, counts[b].number);
    });
    m_scenes.clear();
    m_scenes.reserve(counts.size());
    std::vector<size_t> next(counts.size());
    size_t begin = 0;
    // Run starts are a running sum. In the example scene 1 gets [0, 1) and scene 3 gets [1, 4), so
    // next is {1, 0}.
    for (const uint32_t index : order) {
        const Count &count = counts[index];
        m_scenes.push_back({count.number, count.title, begin, begin + count.takes, count.good});
        next[index] = begin;
        begin += count.takes;
    }
    // Each take goes to the next free slot of its run, which keeps list order within a scene:
    // takes a, b, c, d of scenes 3, 3, 1, 3 end up as c, a, b, d.
    m_grouped.resize(takes.size());
    for (size_t i = 0; i < takes.size(); ++i)
        m_grouped[next[sceneOf[i]]++] = takes[i];
    // Done before the reset ends, since views may then ask for ChecksRole at once.
    if (titleChecksChange)
        indexChecks();
    endResetModel();
}

TakeList SceneSummaryModel::takesOf(int row) const
{
    if (row < 0 || static_cast<size_t>(row) >= m_scenes.size())
        return {};
    const Scene &scene = m_scenes[static_cast<size_t>(row)];
    // A copy of the run is sorted, so m_grouped keeps its list order.
    return sortedBySceneAndTake(TakeList(m_grouped.begin() + static_cast<std::ptrdiff_t>(scene.begin),
                                         m_grouped.begin() + static_cast<std::ptrdiff_t>(scene.end)));
}

void SceneSummaryModel::setChecks(std::shared_ptr<const TakeChecks> checks)
{
    m_checks = std::move(checks);
    // The map points into the findings just replaced, so it is rebuilt before anyone is told to
    // read it.
    indexChecks();
    announce({ChecksRole});
}

void SceneSummaryModel::indexChecks()
{
    m_checksOfScene.clear();
    if (!m_checks)
        return;
    // Without production rows the title is dropped, and equal scene numbers of several productions
    // share one list.
    for (const TakeCheck &check : m_checks->findings())
        m_checksOfScene[{m_byProduction ? std::string(check.title) : std::string(), check.scene}].push_back(
            &check);
}

void SceneSummaryModel::retranslate()
{
    // Scene and take numbers are written without the locale, so they stay as they are.
    announce({TotalTakesRole, GoodTakesRole, ChecksRole});
}

void SceneSummaryModel::announce(const QList<int> &roles)
{
    if (!m_scenes.empty())
        emit dataChanged(index(0), index(rowCount() - 1), roles);
}

int SceneSummaryModel::goodPercent(qsizetype good, qsizetype total)
{
    if (total == 0)
        return 0;
    // 1 of 8 is 12.5 and gives 13; 999 of 1000 gives 100, so 100 does not mean that every take is
    // good.
    return static_cast<int>(std::lround(static_cast<double>(good) / static_cast<double>(total) * 100.0));
}

} // namespace moravel
