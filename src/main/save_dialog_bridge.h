#pragma once

#include "save_dialog.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace moravel {

// The save dialog of an export, shown by the QML side: a request goes out
// as a signal and the window answers with the chosen file or a cancel.
// One request is open at a time; a newer one cancels the older.
class SaveDialogBridge : public QObject, public SaveDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the application root")

public:
    using QObject::QObject;
    ~SaveDialogBridge() override;

    void askSavePath(const QString &title, const QString &suggestedName, const QString &extension,
                     Answer answer) override;

    Q_INVOKABLE void accept(const QUrl &file);
    Q_INVOKABLE void cancel();

signals:
    // `nameFilter` reads like "MD (*.md)": the one type the dialog offers.
    void requested(const QString &title, const QString &suggestedName, const QString &nameFilter,
                   const QString &extension);

private:
    void answer(std::optional<QString> path);

    Answer m_pending;
};

} // namespace moravel
