#include "save_dialog_bridge.h"

#include "ui_options.h"

#include <QTimer>

#include <utility>

namespace moravel {

SaveDialogBridge::~SaveDialogBridge() = default;

void SaveDialogBridge::askSavePath(const QString &title, const QString &suggestedName,
                                   const QString &extension, Answer answer)
{
    cancel();
    m_pending = std::move(answer);
    emit requested(title, suggestedName, QStringLiteral("%1 (*.%2)").arg(extension.toUpper(), extension),
                   extension);
}

void SaveDialogBridge::accept(const QUrl &file)
{
    const QString path = UiOptions::localPath(file);
    answer(path.isEmpty() ? std::nullopt : std::optional<QString>(path));
}

void SaveDialogBridge::cancel()
{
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
