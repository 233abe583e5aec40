#include "save_dialog_bridge.h"

#include "ui_options.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <utility>

namespace moravel {

SaveDialogBridge::~SaveDialogBridge() = default;

void SaveDialogBridge::askSavePath(const QString &title, const QString &suggestedName,
                                   const QString &extension, Answer answer)
{
    cancel();
    m_pending = std::move(answer);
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
    if (chosen.suffix().isEmpty() && !m_extension.isEmpty())
        path += u'.' + m_extension;
    const QFileInfo target(path);
    if (dialogAskedToReplace || !target.exists()) {
        answer(path);
        return;
    }
    m_toReplace = path;
    emit replaceRequested(target.fileName(), target.dir().dirName());
}

void SaveDialogBridge::replace()
{
    if (!m_toReplace.isEmpty())
        answer(std::exchange(m_toReplace, {}));
}

void SaveDialogBridge::cancel()
{
    m_toReplace.clear();
    answer(std::nullopt);
}

void SaveDialogBridge::answer(std::optional<QString> path)
{
    if (!m_pending)
        return;
    // The answer always arrives later on the event loop, as promised.
    QTimer::singleShot(0, this,
                       [done = std::exchange(m_pending, {}), path = std::move(path)] { done(path); });
}

} // namespace moravel
