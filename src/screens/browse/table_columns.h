#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace moravel {

// How the columns of a table share its width. Each column takes its flex
// share of the room, but never less than its minimum: a column held at its
// minimum leaves the rest to the others, in their flex proportions. So the
// widths of a wide table follow the flexes alone, and as the table narrows
// the columns of small flex stop at their content first while the wide ones
// (the notes) keep giving way down to their own minimum. Where even the
// minimums do not fit, every column keeps its minimum and the columns are
// wider than the table: the table scrolls rather than cut a column to
// nothing.
class TableColumns : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The width of each column in `available`; a column of flex 0 is not
    // shown and gets 0. Lists of unequal length count as their shorter one.
    Q_INVOKABLE static QList<qreal> fit(qreal available, const QList<qreal> &flexes,
                                        const QList<qreal> &minimums);
    // The narrowest room in which every shown column keeps its minimum.
    Q_INVOKABLE static qreal minimumWidth(const QList<qreal> &flexes, const QList<qreal> &minimums);
};

} // namespace moravel
