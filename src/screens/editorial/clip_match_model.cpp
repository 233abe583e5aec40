/*
 * Presents a placement as list rows, one for each take, reading straight from the takes and the
 * join handed to reset(). The matches are looked up by the take's row, so both must be in the same
 * order and of the same length. reset() turns the clip-to-take index round once, so that data()
 * needs no search through the clips.
 */
#include "clip_match_model.h"

#include "match_messages.h"

namespace moravel {
namespace {

QString fromUtf8(std::string_view text)
{
    // A string_view need not end in a null character, so the length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString statusText(const TakeMatch &match)
{
    // Still placed and exported, but the editor should look at its clip.
    if (match.outOfOrder)
        return ClipMatchModel::tr("Out of order");
    if (match.status == MatchStatus::Placed)
        return ClipMatchModel::tr("Placed");
    return MatchMessages::reason(match.reason);
}

} // namespace

int ClipMatchModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, hence none under a valid parent. A count of zero without takes also
    // makes data() return before it reaches m_join.
    return parent.isValid() || !m_takes ? 0 : static_cast<int>(m_takes->size());
}

QVariant ClipMatchModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const auto row = static_cast<size_t>(index.row());
    const Take &take = *(*m_takes)[row];
    const TakeMatch &match = m_join->match.takes[row];
    // A negative index means the take has no clip, and the start column is then empty.
    const Clip *clip = match.clip >= 0 ? &m_join->clips.clips[static_cast<size_t>(match.clip)] : nullptr;
    switch (role) {
    case SceneRole:
        return QVariant::fromValue(take.scene);
    case TakeRole:
        return QVariant::fromValue(take.takeNumber);
    case GoodRole:
        return take.isGood;
    case TimeRole:
        return MatchMessages::takeTime(take, m_join->settings.zone);
    case StatusRole:
        return match.status == MatchStatus::Placed ? Placed : NotPlaced;
    case StatusTextRole:
        return statusText(match);
    case OutOfOrderRole:
        return match.outOfOrder;
    case ClipNameRole:
        return clipNames(row, match);
    case ClipStartRole:
        return clip ? QString::fromStdString(clip->start.text()) : QString();
    default:
        return {};
    }
}

QString ClipMatchModel::clipNames(size_t take, const TakeMatch &match) const
{
    if (match.clip < 0)
        return {};
    const ClipList &list = m_join->clips;
    QStringList names{fromUtf8(list.name(list.clips[static_cast<size_t>(match.clip)]))};
    for (int32_t clip : m_moreClips[take])
        names << fromUtf8(list.name(list.clips[static_cast<size_t>(clip)]));
    return names.join(QStringLiteral(" · "));
}

QHash<int, QByteArray> ClipMatchModel::roleNames() const
{
    return {{SceneRole, "scene"},
            {TakeRole, "take"},
            {GoodRole, "good"},
            {TimeRole, "time"},
            {StatusRole, "status"},
            {StatusTextRole, "statusText"},
            {OutOfOrderRole, "outOfOrder"},
            {ClipNameRole, "clipName"},
            {ClipStartRole, "clipStart"}};
}

void ClipMatchModel::reset(const TakeList *takes, const ClipJoin *join)
{
    beginResetModel();
    // Takes without a join are dropped too, so testing m_takes alone covers both pointers.
    m_takes = join ? takes : nullptr;
    m_join = join;
    m_moreClips.clear();
    if (m_takes) {
        // A take logged twice shows the clips of the entry written for both.
        m_moreClips.resize(m_takes->size());
        // Clips grouped by take: takeOfClip {0, -1, 0, 1} gives {0, 2} for take 0 and {3} for take
        // 1, with clip 1 in no group.
        std::vector<std::vector<int32_t>> clipsOf(m_takes->size());
        const std::vector<int32_t> &takeOfClip = join->match.takeOfClip;
        for (size_t c = 0; c < takeOfClip.size(); ++c) {
            if (takeOfClip[c] >= 0)
                clipsOf[static_cast<size_t>(takeOfClip[c])].push_back(static_cast<int32_t>(c));
        }
        for (size_t t = 0; t < m_takes->size(); ++t) {
            const TakeMatch &match = join->match.takes[t];
            // In that example a take whose sameAs is 0 and whose own clip is 0 borrows the group
            // {0, 2} and keeps 2 as its further clip.
            const auto written =
                static_cast<size_t>(match.sameAs >= 0 ? match.sameAs : static_cast<int32_t>(t));
            for (int32_t clip : clipsOf[written]) {
                if (clip != match.clip)
                    m_moreClips[t].push_back(clip);
            }
        }
    }
    endResetModel();
}

void ClipMatchModel::retranslate()
{
    // An empty model has no last row, and the range would end at row -1.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {StatusTextRole});
}

} // namespace moravel
