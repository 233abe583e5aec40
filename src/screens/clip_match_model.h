#pragma once

#include "clip_match.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace moravel {

// The rows of the review sheet: each take being exported with the clip it
// was matched to. Shows a join it does not own; reset() with every new match.
class ClipMatchModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the clip match controller")

public:
    // MatchStatus, as QML names it.
    enum Status { Matched, Ambiguous, Unmatched };
    Q_ENUM(Status)

    enum Role {
        SceneRole = Qt::UserRole + 1,
        TakeRole,
        GoodRole,
        TimeRole,       // "HH:mm:ss", the time of day the match reads
        StatusRole,     // a Status
        StatusTextRole, // the status in words, in the language in effect; "Out of order" first
        OutOfOrderRole,
        ClipNameRole,  // empty when unmatched; an ambiguous take's nearest clip
        ClipStartRole, // the clip's start timecode as the list writes it
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // `takes` and `join` outlive the model's use of them; null empties it.
    void reset(const TakeList *takes, const ClipJoin *join);
    void retranslate();

private:
    QString timeOfDay(const Take &take) const;

    const TakeList *m_takes = nullptr;
    const ClipJoin *m_join = nullptr;
};

} // namespace moravel
