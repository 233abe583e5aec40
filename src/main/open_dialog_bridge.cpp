#include "open_dialog_bridge.h"

#include "ui_options.h"

#include <QTimer>

#include <utility>

namespace moravel {

OpenDialogBridge::~OpenDialogBridge() = default;

void OpenDialogBridge::askOpenPath(const QString &title, const QStringList &nameFilters, Answer answer)
{
    cancel();
    m_pending = std::move(answer);
    emit requested(title, nameFilters);
}

void OpenDialogBridge::accept(const QUrl &file)
{
    const QString path = UiOptions::localPath(file);
    answer(path.isEmpty() ? std::nullopt : std::optional<QString>(path));
}

void OpenDialogBridge::acceptPath(const QString &path)
{
    answer(path.isEmpty() ? std::nullopt : std::optional<QString>(path));
}

void OpenDialogBridge::cancel()
{
    answer(std::nullopt);
}

void OpenDialogBridge::answer(std::optional<QString> path)
{
    if (!m_pending)
        return;
    // The answer always arrives later on the event loop, as promised.
    QTimer::singleShot(0, this,
                       [done = std::exchange(m_pending, {}), path = std::move(path)] { done(path); });
}

} // namespace moravel
