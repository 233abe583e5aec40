#pragma once

#include "preferences.h"
#include "tavero_export.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace moravel {

// The open file: loading a take export (from the open dialog, a drop, a
// recent file or the command line), the window title that names it, and the
// recent files. A loaded export is handed on through loaded().
class DocumentController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the application root")
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // How far the latest load has come, 0..1; -1 while that is not known
    // (a pipe or FIFO tells no size).
    Q_PROPERTY(qreal loadProgress READ loadProgress NOTIFY loadProgressChanged)
    Q_PROPERTY(QString windowTitle READ windowTitle NOTIFY windowTitleChanged)
    Q_PROPERTY(QStringList recentFiles READ recentFiles NOTIFY recentFilesChanged)

public:
    explicit DocumentController(Preferences &preferences, QObject *parent = nullptr);

    bool loading() const;
    qreal loadProgress() const;
    QString windowTitle() const;
    QStringList recentFiles() const;
    // The file the export on screen was read from; empty before the first load.
    QString path() const;

    // Reads and parses off the UI thread; the state changes on the UI thread
    // when it is done. Errors are reported through message().
    Q_INVOKABLE void loadFile(const QString &path);
    Q_INVOKABLE void openFile(); // asks the QML side for its open dialog
    Q_INVOKABLE void dropUrls(const QList<QUrl> &urls);
    Q_INVOKABLE void clearRecentFiles();

signals:
    void loadingChanged();
    void loadProgressChanged();
    void windowTitleChanged();
    void recentFilesChanged();
    void openFileRequested();
    // A file was read: its export replaces the one shown.
    void loaded(std::shared_ptr<const moravel::TaveroExport> takeExport);
    // A transient message at the bottom of the window.
    void message(const QString &text, bool isError);

private:
    void setLoadProgress(qreal progress);
    void addRecentFile(const QString &path);

    Preferences &m_preferences;
    int m_loadsRunning = 0;
    const QObject *m_latestLoad = nullptr; // the watcher of the load whose progress shows
    qreal m_loadProgress = -1;
    QString m_windowTitle;
    QString m_path;
    QStringList m_recentFiles;
};

} // namespace moravel
