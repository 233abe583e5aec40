#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace moravel {

// What the QML side needs from the host environment and cannot ask for
// itself: file paths from dialog URLs, and which kind of file dialog opens.
class UiOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString localPath(const QUrl &url);
    Q_INVOKABLE static QStringList localPaths(const QList<QUrl> &urls);
    // Whether an opened QtQuick.Dialogs file dialog asks before its choice
    // replaces an existing file. The platforms' own dialogs do; Qt Quick's
    // own, shown where the desktop offers none, does not in Qt 6.4.
    Q_INVOKABLE static bool asksBeforeReplacing(const QObject *fileDialog);
    // Whether an opened QtQuick.Dialogs file dialog is Qt Quick's own, the
    // one the desktop's dialog is missing for.
    Q_INVOKABLE static bool isQtOwnDialog(const QObject *fileDialog);
    // Tells a screen reader that `item` (an alert) has just shown.
    Q_INVOKABLE static void announce(QObject *item);

    // Users get the platform's own file dialog; a native GTK dialog cannot be
    // driven by tests, so MORAVEL_NON_NATIVE_DIALOGS=1 swaps in Qt Quick's
    // own, which is also what desktops without one get. Sets the look of
    // Qt Quick's own. Call before the application object exists.
    static void applyDialogChoice();
};

} // namespace moravel
