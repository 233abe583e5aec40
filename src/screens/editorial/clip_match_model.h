#pragma once

#include "clip_match.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace moravel {

// The rows of the review sheet: each take being exported with the clips it
// was placed on, or why it was not. Shows a join it does not own; reset()
// with every new placement.
class ClipMatchModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the clip match controller")

public:
    // MatchStatus, as QML names it.
    enum Status { Placed, NotPlaced };
    Q_ENUM(Status)

    enum Role {
        SceneRole = Qt::UserRole + 1,
        TakeRole,
        GoodRole,
        TimeRole,       // "HH:mm:ss", the time of day the placement reads
        StatusRole,     // a Status
        StatusTextRole, // "Placed", "Out of order", or why it was not placed, in the language in effect
        OutOfOrderRole,
        ClipNameRole,  // the names of the clips it went onto, or of the clip it fits best when unsure
        ClipStartRole, // the first clip's start timecode as the list writes it
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // `takes` and `join` outlive the model's use of them; null empties it.
    void reset(const TakeList *takes, const ClipJoin *join);
    void retranslate();

private:
    QString clipNames(size_t take, const TakeMatch &match) const;

    const TakeList *m_takes = nullptr;
    const ClipJoin *m_join = nullptr;
    // Per take, the clips it went onto beyond TakeMatch::clip, in list order.
    std::vector<std::vector<int32_t>> m_moreClips;
};

} // namespace moravel
