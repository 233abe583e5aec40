#include "document_controller.h"

#include "load_progress.h"
#include "recent_file_store.h"
#include "shared_messages.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace moravel {
namespace {

QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// What a load brings back to the UI thread: the new log, or none when no
// file could be read, and the error of each file that could not.
struct LoadOutcome {
    std::shared_ptr<const TakeLogSet> log;
    QStringList paths; // of the log's files
    QStringList errors;
};

// Reads `paths` after the files already read, and merges them all. Tells
// its progress through the promise, which hands it to the UI thread: each
// file has an equal share. The range is set with the first step, once a
// file's size is known: it says that the share is known, from 0 on.
void readAndMerge(QPromise<LoadOutcome> &promise, std::vector<TakeLogSet::File> files, QStringList filePaths,
                  const QStringList &paths)
{
    bool ranged = false;
    LoadOutcome outcome;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const auto share = [&promise, &ranged, i, count = paths.size()](int thousandths) {
            if (!std::exchange(ranged, true))
                promise.setProgressRange(0, LoadProgress::kWhole);
            promise.setProgressValue(static_cast<int>((i * LoadProgress::kWhole + thousandths) / count));
        };
        LoadProgress progress(share);
        try {
            files.push_back(
                std::make_shared<const TaveroExport>(TaveroExport::fromFile(paths[i], &progress)));
            filePaths.append(paths[i]);
            progress.finish();
        } catch (const std::exception &error) {
            // A single file's error needs no name: the user just chose it.
            const QString name = paths.size() > 1 ? fileNameOf(paths[i]) + QStringLiteral(": ") : QString();
            outcome.errors.append(name + SharedMessages::loadFailed() + QString::fromUtf8(error.what()));
        }
    }
    if (outcome.errors.size() < paths.size()) {
        outcome.log = std::make_shared<const TakeLogSet>(std::move(files));
        outcome.paths = std::move(filePaths);
    }
    promise.addResult(std::move(outcome));
}

} // namespace

DocumentController::DocumentController(RecentFileStore &recentFiles, QObject *parent)
    : QObject(parent), m_recentFiles(recentFiles)
{
}

bool DocumentController::loading() const
{
    return m_loadsRunning > 0;
}

qreal DocumentController::loadProgress() const
{
    return m_loadProgress;
}

QString DocumentController::loadingText() const
{
    if (m_loadingPaths.isEmpty())
        return {};
    if (m_loadingPaths.size() == 1)
        return tr("Loading %1…").arg(fileNameOf(m_loadingPaths.front()));
    return tr("Loading %n files…", nullptr, static_cast<int>(m_loadingPaths.size()));
}

void DocumentController::setLoadProgress(qreal progress)
{
    if (progress == m_loadProgress)
        return;
    m_loadProgress = progress;
    emit loadProgressChanged();
}

QString DocumentController::windowTitle() const
{
    if (m_paths.isEmpty())
        return QStringLiteral("Moravel — Desktop");
    if (m_paths.size() == 1)
        return QStringLiteral("Moravel — ") + fileNameOf(m_paths.front());
    return QStringLiteral("Moravel — ") + tr("%n files", nullptr, static_cast<int>(m_paths.size()));
}

QStringList DocumentController::recentFiles() const
{
    return m_recentFiles.recentFiles();
}

QStringList DocumentController::paths() const
{
    return m_paths;
}

void DocumentController::loadFiles(const QStringList &paths)
{
    load({}, {}, paths);
}

void DocumentController::loadFile(const QString &path)
{
    load({}, {}, {path});
}

void DocumentController::openRecentFile(const QString &path)
{
    load({}, {}, {path}, Origin::RecentFiles);
}

void DocumentController::addFiles(const QStringList &paths)
{
    std::vector<TakeLogSet::File> kept;
    QStringList keptPaths;
    for (qsizetype i = 0; i < m_paths.size(); ++i) {
        if (!paths.contains(m_paths[i])) {
            kept.push_back(m_log->files()[static_cast<size_t>(i)]);
            keptPaths.append(m_paths[i]);
        }
    }
    load(std::move(kept), std::move(keptPaths), paths);
}

void DocumentController::load(std::vector<TakeLogSet::File> kept, QStringList keptPaths, QStringList paths,
                              Origin origin)
{
    paths.removeDuplicates();
    if (paths.isEmpty())
        return;
    // Overlapping loads are not serialised: each one that succeeds replaces
    // the log when it finishes, so the last to finish wins.
    auto *watcher = new QFutureWatcher<LoadOutcome>(this);
    m_latestLoad = watcher;
    m_loadingPaths = paths;
    emit loadingTextChanged();
    setLoadProgress(-1);
    // A future counts its results as progress when no range was set: only
    // the loader's own range says how far it has come.
    const auto tellsShare = [this, watcher] {
        return watcher == m_latestLoad && watcher->progressMaximum() == LoadProgress::kWhole;
    };
    connect(watcher, &QFutureWatcherBase::progressRangeChanged, this, [this, tellsShare] {
        if (tellsShare())
            setLoadProgress(0);
    });
    connect(watcher, &QFutureWatcherBase::progressValueChanged, this, [this, tellsShare](int thousandths) {
        if (tellsShare())
            setLoadProgress(qreal(thousandths) / LoadProgress::kWhole);
    });
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, paths, origin] {
        watcher->deleteLater();
        if (watcher == m_latestLoad) {
            m_latestLoad = nullptr;
            m_loadingPaths.clear();
            emit loadingTextChanged();
        }
        const LoadOutcome outcome = watcher->result();
        if (--m_loadsRunning == 0)
            emit loadingChanged();
        const QString errors = outcome.errors.join(QLatin1Char('\n'));
        if (origin == Origin::RecentFiles && !outcome.log) {
            emit recentFileFailed(errors, paths.front());
            return;
        }
        if (!errors.isEmpty())
            emit message(errors, true);
        if (!outcome.log)
            return;
        m_log = outcome.log;
        m_paths = outcome.paths;
        QStringList names;
        for (const QString &path : m_paths)
            names.append(fileNameOf(path));
        emit loaded(m_log, names);
        for (auto path = paths.crbegin(); path != paths.crend(); ++path) {
            if (m_paths.contains(*path))
                m_recentFiles.addRecentFile(*path);
        }
        emit recentFilesChanged();
        emit windowTitleChanged();
    });
    if (m_loadsRunning++ == 0)
        emit loadingChanged();
    watcher->setFuture(QtConcurrent::run(readAndMerge, std::move(kept), std::move(keptPaths), paths));
}

void DocumentController::openFile()
{
    emit openFileRequested();
}

void DocumentController::addFile()
{
    emit addFileRequested();
}

void DocumentController::retranslate()
{
    if (!m_loadingPaths.isEmpty())
        emit loadingTextChanged();
    if (m_paths.size() > 1)
        emit windowTitleChanged();
}

void DocumentController::dropUrls(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        if (url.isLocalFile() && path.toLower().endsWith(QLatin1String(".json")))
            paths.append(path);
    }
    if (paths.isEmpty())
        emit message(tr("Only .json files are supported"), true);
    else
        loadFiles(paths);
}

void DocumentController::clearRecentFiles()
{
    m_recentFiles.clearRecentFiles();
    emit recentFilesChanged();
}

void DocumentController::removeRecentFile(const QString &path)
{
    m_recentFiles.removeRecentFile(path);
    emit recentFilesChanged();
}

} // namespace moravel
