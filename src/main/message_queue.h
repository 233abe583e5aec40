#pragma once

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QJSValue>
#include <QList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

namespace moravel {

// The messages at the bottom of the window, kept until they are read. A
// piece of information stays for a time that grows with its length; an
// error, or a message that offers an action, stays until it is closed.
// Time runs only while the window can be read: not while the pointer rests
// on a message (`hovered`) nor while a dialog covers the window (`blocked`).
// At most kShown show at once, oldest first; later ones wait their turn,
// none is dropped.
class MessageQueue : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY hoveredChanged)
    Q_PROPERTY(bool blocked READ blocked WRITE setBlocked NOTIFY blockedChanged)

public:
    enum Role { IdRole = Qt::UserRole + 1, TextRole, IsErrorRole, ActionTextRole };
    Q_ENUM(Role)

    static constexpr int kShown = 3;
    // About 200 words a minute, on top of the time to notice the bar.
    static constexpr std::chrono::milliseconds kNoticeTime{4000};
    static constexpr std::chrono::milliseconds kReadingTimePerCharacter{60};

    explicit MessageQueue(QObject *parent = nullptr);
    ~MessageQueue() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // How long a piece of information with this text stays readable.
    std::chrono::milliseconds showTime(const QString &text) const;
    // Tests shorten the times; the proportions stay.
    void setTimes(std::chrono::milliseconds notice, std::chrono::milliseconds perCharacter);

    bool hovered() const;
    void setHovered(bool hovered);
    bool blocked() const;
    void setBlocked(bool blocked);
    // Every message posted and not yet closed, shown or waiting.
    qsizetype pending() const;

    Q_INVOKABLE int post(const QString &text, bool isError);
    // A message with a button reading `actionText`; pressing it calls `action`
    // and closes the message.
    Q_INVOKABLE int offer(const QString &text, bool isError, const QString &actionText,
                          const QJSValue &action);
    Q_INVOKABLE void close(int id);
    // Closes the newest message shown; false when none is.
    Q_INVOKABLE bool closeNewest();
    Q_INVOKABLE void act(int id);

signals:
    void countChanged();
    void hoveredChanged();
    void blockedChanged();

private:
    struct Message {
        int id;
        QString text;
        bool isError;
        QString actionText;
        QJSValue action;
        std::optional<std::chrono::milliseconds> left; // none: until closed
    };

    bool running() const;
    // Charges the time run since the last call to the messages shown, closes
    // those whose time is up and sets the timer for the next one.
    void settle();
    void schedule();
    void removeAt(qsizetype index);

    QList<Message> m_messages; // oldest first; the first m_shown are shown
    int m_shown = 0;
    int m_nextId = 1;
    bool m_hovered = false;
    bool m_blocked = false;
    std::chrono::milliseconds m_notice = kNoticeTime;
    std::chrono::milliseconds m_perCharacter = kReadingTimePerCharacter;
    QTimer m_timer;
    QElapsedTimer m_since; // valid while time runs
};

} // namespace moravel
