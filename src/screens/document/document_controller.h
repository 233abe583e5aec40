#pragma once

#include "take_log_set.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace moravel {

class RecentFileStore;

// The open files: loading take exports (from the open dialog, a drop, a
// recent file or the command line) into one log, adding files to it, the
// window title that names them, and the recent files. A loaded log is handed
// on through loaded().
class DocumentController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the application root")
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // How far the latest load has come, 0..1; -1 while that is not known
    // (a pipe or FIFO tells no size).
    Q_PROPERTY(qreal loadProgress READ loadProgress NOTIFY loadProgressChanged)
    // What is loading, for the screen to say while it waits: "Loading
    // Il Faro.json…"; empty while nothing loads.
    Q_PROPERTY(QString loadingText READ loadingText NOTIFY loadingTextChanged)
    Q_PROPERTY(QString windowTitle READ windowTitle NOTIFY windowTitleChanged)
    Q_PROPERTY(QStringList recentFiles READ recentFiles NOTIFY recentFilesChanged)

public:
    explicit DocumentController(RecentFileStore &recentFiles, QObject *parent = nullptr);

    bool loading() const;
    qreal loadProgress() const;
    QString loadingText() const;
    QString windowTitle() const;
    QStringList recentFiles() const;
    // The files the log on screen was read from; empty before the first load.
    QStringList paths() const;

    // Reads and parses off the UI thread; the state changes on the UI thread
    // when it is done. The files read replace the open log; one that fails
    // is reported through message() and the others open. When none can be
    // read, the open log stays.
    Q_INVOKABLE void loadFiles(const QStringList &paths);
    Q_INVOKABLE void loadFile(const QString &path);
    // The same for a file chosen from the recent files: when it cannot be
    // read, recentFileFailed() offers to forget it instead of message().
    Q_INVOKABLE void openRecentFile(const QString &path);
    // The same, but the files join the open ones. A file already open is
    // read again in its new place.
    Q_INVOKABLE void addFiles(const QStringList &paths);
    // Asks the QML side for its open dialog, to open files or to add them.
    Q_INVOKABLE void openFile();
    Q_INVOKABLE void addFile();
    Q_INVOKABLE void dropUrls(const QList<QUrl> &urls);
    Q_INVOKABLE void clearRecentFiles();
    Q_INVOKABLE void removeRecentFile(const QString &path);
    // The window title names several files in the new language.
    void retranslate();

signals:
    void loadingChanged();
    void loadProgressChanged();
    void loadingTextChanged();
    void windowTitleChanged();
    void recentFilesChanged();
    void openFileRequested();
    void addFileRequested();
    // Files were read: their log replaces the one shown. `fileNames` names
    // the log's files, in its order.
    void loaded(std::shared_ptr<const moravel::TakeLogSet> log, const QStringList &fileNames);
    // A transient message at the bottom of the window.
    void message(const QString &text, bool isError);
    // A recent file did not open (moved, deleted, unreadable): its error,
    // and the path to remove from the recent files if the user wants to.
    void recentFileFailed(const QString &text, const QString &path);

private:
    enum class Origin { Chosen, RecentFiles };
    void load(std::vector<TakeLogSet::File> kept, QStringList keptPaths, QStringList paths,
              Origin origin = Origin::Chosen);
    void setLoadProgress(qreal progress);

    RecentFileStore &m_recentFiles;
    int m_loadsRunning = 0;
    const QObject *m_latestLoad = nullptr; // the watcher of the load whose progress shows
    qreal m_loadProgress = -1;
    QStringList m_loadingPaths; // of the latest load, while it runs
    std::shared_ptr<const TakeLogSet> m_log;
    QStringList m_paths; // of m_log's files
};

} // namespace moravel
