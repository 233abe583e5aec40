/*
 * Holds one callback and releases it at most once, through a zero timer.
 */
#include "pending_answer.h"

#include <QTimer>

#include <utility>

namespace moravel {

void PendingAnswer::wait(Answer answer)
{
    cancel();
    m_answer = std::move(answer);
}

void PendingAnswer::give(const QString &path)
{
    if (!m_answer)
        return;
    std::optional<QString> chosen = path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    // The exchange empties m_answer at once, so a second reply does nothing and the callback may
    // ask anew.
    QTimer::singleShot(0, m_context,
                       [done = std::exchange(m_answer, {}), chosen = std::move(chosen)] { done(chosen); });
}

} // namespace moravel
