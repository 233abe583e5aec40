#pragma once

#include "take_list.h"
#include "take_log_set.h"
#include "take_order.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace moravel {

// The rows of the take table: a sorted copy of the filtered list. Strings
// stay UTF-8 in the export until a row is asked for, so a million takes cost
// a vector of pointers, and only visible rows are ever converted. The rows
// point into m_log, which the model owns along with them.
class TakeTableModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the browse controller")
    // 0 scene .. 4 date, 5 production (SortColumn)
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY sortChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY sortChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        TakeIdRole = Qt::UserRole + 1,
        SceneRole,
        TakeNumberRole,
        IsGoodRole,
        NotesRole,
        NoteLineRole, // the one line of the notes that the cell shows
        DateRole,
        SelectedRole,
        ProductionRole // the take's production title
    };
    Q_ENUM(Role)

    explicit TakeTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int sortColumn() const;
    bool sortAscending() const;
    // A header click: the same column flips the direction, another starts ascending.
    Q_INVOKABLE void sortBy(int column);
    // The rows arrive with the log that holds their takes: the table
    // keeps it alive for as long as it holds them, and knowing it lets a
    // large list be ordered without a sort. A new list keeps the column and
    // direction; resetSort() brings back scene ascending.
    void setTakes(std::shared_ptr<const TakeLogSet> owner, const TakeList &takes);
    void resetSort();
    // Both at once, for a table that comes back on screen with a new list:
    // one sort instead of two.
    void setTakesWithDefaultSort(std::shared_ptr<const TakeLogSet> owner, const TakeList &takes);
    void setSelectedId(std::optional<int64_t> id);
    const Take *takeAt(int row) const;
    // The row of `take`, -1 when the table does not hold it.
    int rowOf(const Take *take) const;

signals:
    void sortChanged();
    void countChanged();

private:
    void replaceRows(std::shared_ptr<const TakeLogSet> owner, const TakeList &takes);
    void sortFromFileOrder();
    // Sorts by the chosen column and direction.
    void sortRows(std::span<const Take *> rows) const;

    std::shared_ptr<const TakeLogSet> m_log;
    TakeList m_unsorted; // as given: a table that is shown again sorts from this order
    TakeList m_sorted;
    SortColumn m_column = SortColumn::Scene;
    bool m_ascending = true;
    std::optional<int64_t> m_selectedId;
    // Every take of the log in the order of (m_orderColumn, m_orderAscending),
    // ties in log order, with its position in the log; empty until a list
    // large enough asks for it.
    struct Ordered {
        const Take *take;
        size_t position;
    };
    std::vector<Ordered> m_logOrder;
    SortColumn m_orderColumn = SortColumn::Scene;
    bool m_orderAscending = true;
};

} // namespace moravel
