/*
 * Keeps one constant table of actions, keys and descriptions and serves it in two ways: as rows
 * for a list, and by action through static lookups. Both go through keysOf(), so the keys that
 * work and the keys shown cannot drift apart. Texts are made at each read, which is why a language
 * change needs only an announcement.
 */
#include "shortcut_list_model.h"

#include <QCoreApplication>

#include <array>
#include <variant>

namespace moravel {
namespace {

struct Entry {
    ShortcutListModel::Action action;
    // The platform's own keys where it has them, else Ctrl (Command on macOS) and a letter.
    std::variant<QKeySequence::StandardKey, QKeyCombination> keys;
    // Only marked for translation in the table; data() translates it on reading, under the same
    // context name, or the lookup would miss.
    const char *description;
};

const std::array kEntries{
    Entry{ShortcutListModel::OpenFile, QKeySequence::Open,
          QT_TRANSLATE_NOOP("ShortcutListModel", "Open file")},
    Entry{ShortcutListModel::AddFile, Qt::CTRL | Qt::SHIFT | Qt::Key_O,
          QT_TRANSLATE_NOOP("ShortcutListModel", "Add file")},
    Entry{ShortcutListModel::Export, Qt::CTRL | Qt::Key_E, QT_TRANSLATE_NOOP("ShortcutListModel", "Export")},
    Entry{ShortcutListModel::Print, QKeySequence::Print,
          QT_TRANSLATE_NOOP("ShortcutListModel", "Print the daily report")},
    Entry{ShortcutListModel::Search, QKeySequence::Find,
          QT_TRANSLATE_NOOP("ShortcutListModel", "Focus search")},
    Entry{ShortcutListModel::Checks, Qt::CTRL | Qt::Key_K,
          QT_TRANSLATE_NOOP("ShortcutListModel", "Numbering checks")},
    // Not the platform's Cancel: on macOS that is Command-period too, which
    // should not clear the filters.
    Entry{ShortcutListModel::ResetFilters, QKeyCombination(Qt::Key_Escape),
          QT_TRANSLATE_NOOP("ShortcutListModel", "Reset filters")},
};

// Empty when the platform has no binding for a standard key; sequence() then gives an empty string
// and keyCaps() no caps.
QKeySequence keysOf(const Entry &entry)
{
    if (const auto *standard = std::get_if<QKeySequence::StandardKey>(&entry.keys))
        return QKeySequence(*standard); // the first of the platform's bindings
    return QKeySequence(std::get<QKeyCombination>(entry.keys));
}

} // namespace

int ShortcutListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(kEntries.size());
}

QVariant ShortcutListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const Entry &entry = kEntries[static_cast<size_t>(index.row())];
    switch (role) {
    case SequenceRole:
        // The portable form is the same on every platform and in every language, unlike the native
        // text of the caps.
        return keysOf(entry).toString(QKeySequence::PortableText);
    case KeysRole:
        return keyCaps(keysOf(entry));
    case DescriptionRole:
        return QCoreApplication::translate("ShortcutListModel", entry.description);
    default:
        return {};
    }
}

QHash<int, QByteArray> ShortcutListModel::roleNames() const
{
    return {{SequenceRole, "sequence"}, {KeysRole, "keys"}, {DescriptionRole, "description"}};
}

QKeySequence ShortcutListModel::keys(Action action)
{
    for (const Entry &entry : kEntries) {
        if (entry.action == action)
            return keysOf(entry);
    }
    return {};
}

QString ShortcutListModel::sequence(Action action)
{
    return keys(action).toString(QKeySequence::PortableText);
}

QStringList ShortcutListModel::keyCaps(const QKeySequence &keys)
{
    if (keys.isEmpty())
        return {};
    const QString text = keys.toString(QKeySequence::NativeText);
    // The key without its modifiers, to be cut from the end of the full text: "Ctrl+Shift+O" less
    // "O" leaves "Ctrl+Shift+", which splits into two caps.
    const QString key = QKeySequence(keys[0].key()).toString(QKeySequence::NativeText);
    // Several chords, or a text that does not end in the key's name, cannot be cut this way and
    // become one cap.
    if (keys.count() > 1 || !text.endsWith(key))
        return {text};
    const QString modifiers = text.chopped(key.size());
    // Written "Ctrl+Shift+" here; macOS writes its symbols with nothing between, one a key.
    QStringList caps;
    if (modifiers.contains(u'+')) {
        caps = modifiers.split(u'+', Qt::SkipEmptyParts);
    } else {
        // A key without modifiers, such as Escape, leaves nothing to loop over and gives a single
        // cap.
        for (const QChar symbol : modifiers)
            caps << QString(symbol);
    }
    caps << key;
    return caps;
}

void ShortcutListModel::retranslate()
{
    // SequenceRole is left out, as its text does not depend on the language.
    emit dataChanged(index(0), index(rowCount() - 1), {KeysRole, DescriptionRole});
}

} // namespace moravel
