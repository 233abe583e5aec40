#pragma once

#include <QAbstractListModel>
#include <QKeySequence>
#include <QtQml/qqmlregistration.h>

namespace moravel {

// The window's keyboard shortcuts, in the order the settings list them: the
// window takes each one's keys from here, and the settings show the same
// keys as the platform writes them, one cap a key, beside what they do.
class ShortcutListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application root")

public:
    enum Action { OpenFile, AddFile, Export, Print, Search, Checks, ResetFilters };
    Q_ENUM(Action)
    enum Role { SequenceRole = Qt::UserRole + 1, KeysRole, DescriptionRole };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    static QKeySequence keys(Action action);
    // The keys of `action` written as a QML Shortcut reads them.
    Q_INVOKABLE static QString sequence(moravel::ShortcutListModel::Action action);
    // "Ctrl+Shift+O" as {"Ctrl", "Shift", "O"}; "⇧⌘O" on macOS as {"⇧", "⌘", "O"}.
    static QStringList keyCaps(const QKeySequence &keys);

    // The descriptions and the keys' names are looked up when read: after a
    // language change they are announced again.
    void retranslate();
};

} // namespace moravel
