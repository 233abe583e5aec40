#pragma once

#include "open_dialog.h"
#include "pending_answer.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace moravel {

// The open dialog of a file the app reads besides take exports, shown by the
// QML side: a request goes out as a signal and the window answers with the
// chosen file or a cancel. One request is open at a time; a newer one
// cancels the older.
class OpenDialogBridge : public QObject, public OpenDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the application root")

public:
    using QObject::QObject;
    ~OpenDialogBridge() override;

    void askOpenPath(const QString &title, const QStringList &nameFilters, Answer answer) override;

    Q_INVOKABLE void accept(const QUrl &file);
    Q_INVOKABLE void acceptPath(const QString &path);
    Q_INVOKABLE void cancel();

signals:
    void requested(const QString &title, const QStringList &nameFilters);

private:
    PendingAnswer m_pending{this};
};

} // namespace moravel
