/*
 * Presents a finished match as list rows, one for each take, by reading the take list and the join
 * side by side at the same index. It computes no matches and owns neither source: reset() swaps
 * both pointers inside a model reset, and data() formats a row on demand. Status words are looked
 * up at each read, so a language change only has to announce that role as changed.
 */
#include "clip_match_model.h"

#include <QDateTime>

namespace moravel {
namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString statusText(const TakeMatch &match)
{
    // Still matched and exported, but the editor should look at its clip.
    if (match.outOfOrder)
        return ClipMatchModel::tr("Out of order");
    switch (match.status) {
    case MatchStatus::Matched:
        return ClipMatchModel::tr("Matched");
    case MatchStatus::Ambiguous:
        return ClipMatchModel::tr("Ambiguous");
    case MatchStatus::Unmatched:
        // Leaves the switch for the shared text below.
        break;
    }
    return ClipMatchModel::tr("No clip");
}

} // namespace

int ClipMatchModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() || !m_takes ? 0 : static_cast<int>(m_takes->size());
}

QVariant ClipMatchModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const Take &take = *(*m_takes)[static_cast<size_t>(index.row())];
    // Relies on the match holding its results in the order of the takes.
    const TakeMatch &match = m_join->match.takes[static_cast<size_t>(index.row())];
    // A negative clip index means that no clip was assigned.
    const Clip *clip = match.clip >= 0 ? &m_join->clips.clips[static_cast<size_t>(match.clip)] : nullptr;
    switch (role) {
    case SceneRole:
        return QVariant::fromValue(take.scene);
    case TakeRole:
        return QVariant::fromValue(take.takeNumber);
    case GoodRole:
        return take.isGood;
    case TimeRole:
        return timeOfDay(take);
    case StatusRole:
        return match.status == MatchStatus::Matched     ? Matched
               : match.status == MatchStatus::Ambiguous ? Ambiguous
                                                        : Unmatched;
    case StatusTextRole:
        return statusText(match);
    case OutOfOrderRole:
        return match.outOfOrder;
    case ClipNameRole:
        return clip ? fromUtf8(m_join->clips.name(*clip)) : QString();
    case ClipStartRole:
        return clip ? QString::fromStdString(clip->start.text()) : QString();
    default:
        return {};
    }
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
    // Without a join the takes are dropped too, so a row never exists without a match to read.
    m_takes = join ? takes : nullptr;
    m_join = join;
    endResetModel();
}

void ClipMatchModel::retranslate()
{
    // An empty model has no last row to name: the range would end at row -1.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {StatusTextRole});
}

// The wall clock the match compares with the clips: a time that carries a
// zone is read in the match's zone, as the match reads it.
QString ClipMatchModel::timeOfDay(const Take &take) const
{
    const DateTime::Fields fields = take.createdAt.fields();
    QTime time(fields.hour, fields.minute, fields.second);
    if (take.createdAt.isUtc()) {
        const QDateTime utc =
            QDateTime::fromMSecsSinceEpoch(take.createdAt.fieldMicros() / 1000, QTimeZone::utc());
        // With a zone two hours ahead, 22:30:15 UTC shows as 00:30:15; a time without UTC keeps
        // its written fields.
        time = utc.toTimeZone(m_join->settings.zone).time();
    }
    return time.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace moravel
