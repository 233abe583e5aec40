#pragma once

#include "pending_answer.h"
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

    // The file chosen in the dialog; a name without a suffix gets the
    // export's. `dialogAskedToReplace`: the dialog has already asked before
    // picking an existing file (the platforms' own dialogs do); else an
    // existing file is first put to the user as `replaceRequested`.
    Q_INVOKABLE void accept(const QUrl &file, bool dialogAskedToReplace);
    // The user agreed to replace the existing file.
    Q_INVOKABLE void replace();
    Q_INVOKABLE void cancel();

signals:
    // `nameFilter` reads like "MD (*.md)": the one type the dialog offers.
    void requested(const QString &title, const QString &suggestedName, const QString &nameFilter,
                   const QString &extension);
    void replaceRequested(const QString &fileName, const QString &folderName);

private:
    PendingAnswer m_pending{this};
    QString m_extension;
    QString m_toReplace; // the existing file waiting for the user's word
};

} // namespace moravel
