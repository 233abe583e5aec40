/*
 * Turns a request for a save path into signals and the replies to them into one path or a cancel.
 * askSavePath parks the answer in m_pending; accept gives it the path at once, or holds the path
 * in m_toReplace until replace or cancel settles it.
 */
#include "save_dialog_bridge.h"

#include "ui_options.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace moravel {

SaveDialogBridge::~SaveDialogBridge() = default;

void SaveDialogBridge::askSavePath(const QString &title, const QString &suggestedName,
                                   const QString &extension, Answer answer)
{
    // A path left from an older request would otherwise reach the new answer through a late
    // replace().
    m_toReplace.clear();
    m_pending.wait(std::move(answer));
    m_extension = extension;
    emit requested(title, suggestedName, QStringLiteral("%1 (*.%2)").arg(extension.toUpper(), extension),
                   extension);
}

void SaveDialogBridge::accept(const QUrl &file, bool dialogAskedToReplace)
{
    QString path = UiOptions::localPath(file);
    if (path.isEmpty()) {
        cancel();
        return;
    }
    const QFileInfo chosen(path);
    // With the extension "md", "day1" becomes "day1.md", while "day.1" already has the suffix "1"
    // and stays.
    if (chosen.suffix().isEmpty() && !m_extension.isEmpty())
        path += u'.' + m_extension;
    const QFileInfo target(path);
    if (dialogAskedToReplace || !target.exists()) {
        m_pending.give(path);
        return;
    }
    m_toReplace = path;
    emit replaceRequested(target.fileName(), target.dir().dirName());
}

void SaveDialogBridge::replace()
{
    // The exchange empties m_toReplace before the answer gets the path, so a second replace() does
    // nothing.
    if (!m_toReplace.isEmpty())
        m_pending.give(std::exchange(m_toReplace, {}));
}

void SaveDialogBridge::cancel()
{
    m_toReplace.clear();
    m_pending.cancel();
}

} // namespace moravel
