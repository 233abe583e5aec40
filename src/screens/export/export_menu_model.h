#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace moravel {

// The entries of the export menu, one per export form in menu order: the
// ExportFormat index an entry reports, its object name, icon and label in the
// current language.
class ExportMenuModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application root")

public:
    enum Role { FormatRole = Qt::UserRole + 1, EntryNameRole, IconNameRole, LabelRole };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The labels are looked up when read: after a language change they are
    // announced again for the menu to read them anew.
    void retranslate();
};

} // namespace moravel
