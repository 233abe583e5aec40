#pragma once

#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace moravel {

// The question a dialog bridge has put to the window, waiting for its
// answer: a chosen path or a cancel. One waits at a time; a newer question
// cancels the older. The answer always arrives later on the event loop, as
// the dialogs promise, and never after `context` is gone.
class PendingAnswer {
public:
    using Answer = std::function<void(std::optional<QString> path)>;

    explicit PendingAnswer(QObject *context) : m_context(context) {}

    void wait(Answer answer);
    // An empty path is a cancel. Nothing happens when no question waits.
    void give(const QString &path);
    void cancel() { give({}); }

private:
    QObject *m_context;
    Answer m_answer;
};

} // namespace moravel
