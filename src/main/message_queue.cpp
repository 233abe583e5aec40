/*
 * Runs a list model whose rows are the first m_shown entries of one message list, with a single
 * one-shot timer for all of them. Posting, closing and changes of the hovered and blocked flags
 * keep one order: settle() charges the time run and drops what is used up, the change is made, and
 * schedule() sets the timer for the least time left. Without settle() first, the time run so far
 * would be lost, since schedule() starts the clock anew.
 */
#include "message_queue.h"

#include <QJSEngine>
#include <QtQml/qqml.h>

#include <algorithm>

namespace moravel {

using std::chrono::milliseconds;

MessageQueue::MessageQueue(QObject *parent) : QAbstractListModel(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        settle();
        schedule();
    });
}

MessageQueue::~MessageQueue() = default;

int MessageQueue::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shown;
}

QVariant MessageQueue::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Message &message = m_messages.at(index.row());
    switch (role) {
    case IdRole:
        return message.id;
    case Qt::DisplayRole:
    case TextRole:
        return message.text;
    case IsErrorRole:
        return message.isError;
    case ActionTextRole:
        return message.actionText;
    default:
        return {};
    }
}

QHash<int, QByteArray> MessageQueue::roleNames() const
{
    return {
        {IdRole, "messageId"}, {TextRole, "text"}, {IsErrorRole, "isError"}, {ActionTextRole, "actionText"}};
}

// With the default times, a text of 50 characters stays 4000 + 50 * 60 = 7000 ms.
milliseconds MessageQueue::showTime(const QString &text) const
{
    return m_notice + m_perCharacter * text.size();
}

// Messages already posted keep their time, which offer() fixes when they arrive.
void MessageQueue::setTimes(milliseconds notice, milliseconds perCharacter)
{
    m_notice = notice;
    m_perCharacter = perCharacter;
}

bool MessageQueue::hovered() const
{
    return m_hovered;
}

void MessageQueue::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    // Settled under the old flag, so that the time up to this moment is still charged.
    settle();
    m_hovered = hovered;
    // The pointer leaving a message is no sign it was read to its end.
    if (!hovered) {
        // With the default times, a message with 300 ms left gets 2000 ms again, and one with 3000
        // ms keeps them.
        for (int row = 0; row < m_shown; ++row) {
            if (m_messages[row].left)
                m_messages[row].left = std::max(*m_messages[row].left, m_notice / 2);
        }
    }
    schedule();
    emit hoveredChanged();
}

bool MessageQueue::blocked() const
{
    return m_blocked;
}

void MessageQueue::setBlocked(bool blocked)
{
    if (blocked == m_blocked)
        return;
    settle();
    m_blocked = blocked;
    schedule();
    emit blockedChanged();
}

qsizetype MessageQueue::pending() const
{
    return m_messages.size();
}

int MessageQueue::post(const QString &text, bool isError)
{
    return offer(text, isError, {}, {});
}

int MessageQueue::offer(const QString &text, bool isError, const QString &actionText, const QJSValue &action)
{
    settle();
    const int id = m_nextId++;
    const bool untilClosed = isError || !actionText.isEmpty();
    m_messages.append({id, text, isError, actionText, action,
                       untilClosed ? std::nullopt : std::optional<milliseconds>(showTime(text))});
    // Beyond kShown a message only joins the list; views hear of it when removeAt() moves it up.
    if (m_shown < kShown) {
        beginInsertRows({}, m_shown, m_shown);
        ++m_shown;
        endInsertRows();
        emit countChanged();
    }
    schedule();
    return id;
}

void MessageQueue::close(int id)
{
    settle();
    const auto found = std::find_if(m_messages.cbegin(), m_messages.cend(),
                                    [id](const Message &message) { return message.id == id; });
    if (found != m_messages.cend())
        removeAt(found - m_messages.cbegin());
    schedule();
}

bool MessageQueue::closeNewest()
{
    if (m_shown == 0)
        return false;
    close(m_messages.at(m_shown - 1).id);
    return true;
}

void MessageQueue::act(int id)
{
    const auto found = std::find_if(m_messages.cbegin(), m_messages.cend(),
                                    [id](const Message &message) { return message.id == id; });
    if (found == m_messages.cend())
        return;
    // Copied, because close() removes the entry that found points to. Closing first also frees the
    // place for a message the action may post.
    QJSValue action = found->action;
    close(id);
    if (!action.isCallable())
        return;
    const QJSValue result = action.call();
    // The action's own failure belongs to the user who pressed the button.
    if (result.isError())
        post(result.toString(), true);
}

bool MessageQueue::running() const
{
    return !m_hovered && !m_blocked;
}

// Charging and removing are separate passes: a waiting message that moves up during the removal
// must not pay for time it was not shown. The removal runs from the last row down, so the rows
// still to be visited keep their numbers.
void MessageQueue::settle()
{
    if (m_since.isValid()) {
        const milliseconds ran(m_since.restart());
        for (int row = 0; row < m_shown; ++row) {
            if (m_messages[row].left)
                m_messages[row].left = std::max(milliseconds(0), *m_messages[row].left - ran);
        }
    }
    for (int row = m_shown - 1; row >= 0; --row) {
        if (m_messages[row].left && *m_messages[row].left <= milliseconds(0))
            removeAt(row);
    }
}

// While time stands still, or when the messages shown all stay until closed, m_since is left
// invalid, and the next settle() charges nothing.
void MessageQueue::schedule()
{
    m_timer.stop();
    m_since.invalidate();
    if (!running())
        return;
    std::optional<milliseconds> soonest;
    for (int row = 0; row < m_shown; ++row) {
        if (m_messages[row].left && (!soonest || *m_messages[row].left < *soonest))
            soonest = m_messages[row].left;
    }
    if (!soonest)
        return;
    m_since.start();
    m_timer.start(*soonest);
}

void MessageQueue::removeAt(qsizetype index)
{
    // Waiting messages are not rows of the model yet, so they go without row signals.
    if (index >= m_shown) {
        m_messages.removeAt(index);
        return;
    }
    beginRemoveRows({}, int(index), int(index));
    m_messages.removeAt(index);
    --m_shown;
    endRemoveRows();
    // The next one waiting takes the free place, its time from the start.
    if (m_messages.size() > m_shown) {
        beginInsertRows({}, m_shown, m_shown);
        ++m_shown;
        endInsertRows();
    }
    emit countChanged();
}

} // namespace moravel
