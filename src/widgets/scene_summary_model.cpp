#include "scene_summary_model.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace moravel {

int SceneSummaryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_scenes.size());
}

QVariant SceneSummaryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || static_cast<size_t>(index.row()) >= m_scenes.size())
        return {};
    const auto row = static_cast<size_t>(index.row());
    const SceneGroup &scene = m_scenes[row];
    const auto total = static_cast<qsizetype>(scene.takes.size());
    switch (role) {
    case SceneNumberRole:
        return QString::number(scene.scene);
    case TotalTakesRole:
        return QString::number(total);
    case GoodTakesRole:
        return QString::number(m_good[row]);
    case GoodPercentRole:
        return goodPercent(m_good[row], total);
    case GoodShareRole:
        return total == 0 ? 0.0 : static_cast<double>(m_good[row]) / static_cast<double>(total);
    case TakeNumbersRole: {
        // Made only when a card is built: a scene may hold thousands of takes.
        QStringList numbers;
        numbers.reserve(total);
        for (const Take *take : scene.takes)
            numbers.append(QString::number(take->takeNumber));
        return numbers;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> SceneSummaryModel::roleNames() const
{
    return {{SceneNumberRole, "sceneNumber"}, {TotalTakesRole, "totalTakes"},
            {GoodTakesRole, "goodTakes"},     {GoodPercentRole, "goodPercent"},
            {GoodShareRole, "goodShare"},     {TakeNumbersRole, "takeNumbers"}};
}

void SceneSummaryModel::setTakes(const TakeList &takes)
{
    beginResetModel();
    // Scenes ascending, each scene's takes by take number: the chips' order.
    m_scenes = groupByScene(takes);
    m_good.clear();
    m_good.reserve(m_scenes.size());
    for (const SceneGroup &scene : m_scenes)
        m_good.push_back(std::count_if(scene.takes.begin(), scene.takes.end(),
                                       [](const Take *take) { return take->isGood; }));
    endResetModel();
}

int SceneSummaryModel::goodPercent(qsizetype good, qsizetype total)
{
    if (total == 0)
        return 0;
    return static_cast<int>(std::lround(static_cast<double>(good) / static_cast<double>(total) * 100.0));
}

} // namespace moravel
