#pragma once

#include "take_list.h"
#include "take_order.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace moravel {

// The rows of the take table: a sorted copy of the filtered list. Strings
// stay UTF-8 in the export until a row is asked for, so a million takes cost
// a vector of pointers, and only visible rows are ever converted.
class TakeTableModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the home screen")
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY sortChanged)       // 0 scene .. 4 date
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY sortChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { TakeIdRole = Qt::UserRole + 1, SceneRole, TakeNumberRole, IsGoodRole, NotesRole, DateRole, SelectedRole };
    Q_ENUM(Role)

    explicit TakeTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int sortColumn() const;
    bool sortAscending() const;
    // A header click: the same column flips the direction, another starts ascending.
    Q_INVOKABLE void sortBy(int column);
    // A new list keeps the column and direction; resetSort() brings back scene ascending.
    void setTakes(const TakeList &takes);
    void resetSort();
    void setSelectedId(std::optional<int64_t> id);
    const Take *takeAt(int row) const;

signals:
    void sortChanged();
    void countChanged();
};

} // namespace moravel
