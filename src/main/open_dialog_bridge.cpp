/*
 * Turns a request for a file into a signal and passes the reply to the waiting question.
 */
#include "open_dialog_bridge.h"

#include "ui_options.h"

#include <utility>

namespace moravel {

OpenDialogBridge::~OpenDialogBridge() = default;

void OpenDialogBridge::askOpenPath(const QString &title, const QStringList &nameFilters, Answer answer)
{
    // Stored before the signal, so that a slot which replies at once finds the question.
    m_pending.wait(std::move(answer));
    emit requested(title, nameFilters);
}

void OpenDialogBridge::accept(const QUrl &file)
{
    m_pending.give(UiOptions::localPath(file));
}

void OpenDialogBridge::acceptPath(const QString &path)
{
    m_pending.give(path);
}

void OpenDialogBridge::cancel()
{
    m_pending.cancel();
}

} // namespace moravel
