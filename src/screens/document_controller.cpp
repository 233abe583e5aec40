#include "document_controller.h"

#include "load_progress.h"
#include "shared_messages.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace moravel {
namespace {

constexpr qsizetype kMaxRecentFiles = 5;

// What a load brings back to the UI thread: an export or the error's text.
struct LoadOutcome {
    std::shared_ptr<const TaveroExport> takeExport;
    QString error;
};

// Tells its progress through the promise, which hands it to the UI thread.
// The range is set with the first step, once the file's size is known: it
// says that the share is known, from 0 on.
void readAndParse(QPromise<LoadOutcome> &promise, const QString &path)
{
    LoadProgress progress([&promise, ranged = false](int thousandths) mutable {
        if (!std::exchange(ranged, true))
            promise.setProgressRange(0, LoadProgress::kWhole);
        promise.setProgressValue(thousandths);
    });
    try {
        auto loaded = std::make_shared<const TaveroExport>(TaveroExport::fromFile(path, &progress));
        progress.finish();
        promise.addResult(LoadOutcome{std::move(loaded), {}});
    } catch (const std::exception &error) {
        promise.addResult(LoadOutcome{nullptr, QString::fromUtf8(error.what())});
    }
}

} // namespace

DocumentController::DocumentController(Preferences &preferences, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_windowTitle(QStringLiteral("Moravel — Desktop")),
      m_recentFiles(preferences.recentFiles())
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

void DocumentController::setLoadProgress(qreal progress)
{
    if (progress == m_loadProgress)
        return;
    m_loadProgress = progress;
    emit loadProgressChanged();
}

QString DocumentController::windowTitle() const
{
    return m_windowTitle;
}

QStringList DocumentController::recentFiles() const
{
    return m_recentFiles;
}

QString DocumentController::path() const
{
    return m_path;
}

void DocumentController::loadFile(const QString &path)
{
    // Overlapping loads are not serialised: each one that succeeds replaces
    // the export when it finishes, so the last to finish wins.
    auto *watcher = new QFutureWatcher<LoadOutcome>(this);
    m_latestLoad = watcher;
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
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, path] {
        watcher->deleteLater();
        if (watcher == m_latestLoad)
            m_latestLoad = nullptr;
        const LoadOutcome outcome = watcher->result();
        if (--m_loadsRunning == 0)
            emit loadingChanged();
        if (!outcome.takeExport) {
            emit message(SharedMessages::loadFailed() + outcome.error, true);
            return;
        }
        m_path = path;
        emit loaded(outcome.takeExport);
        addRecentFile(path);
        m_windowTitle = QStringLiteral("Moravel — ") + path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        emit windowTitleChanged();
    });
    if (m_loadsRunning++ == 0)
        emit loadingChanged();
    watcher->setFuture(QtConcurrent::run(readAndParse, path));
}

void DocumentController::openFile()
{
    emit openFileRequested();
}

void DocumentController::dropUrls(const QList<QUrl> &urls)
{
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (path.toLower().endsWith(QLatin1String(".json"))) {
            loadFile(path);
            return;
        }
    }
    emit message(tr("Only .json files are supported"), true);
}

void DocumentController::clearRecentFiles()
{
    m_preferences.clearRecentFiles();
    m_recentFiles.clear();
    emit recentFilesChanged();
}

void DocumentController::addRecentFile(const QString &path)
{
    const qsizetype at = m_recentFiles.indexOf(path);
    if (at >= 0)
        m_recentFiles.removeAt(at);
    m_recentFiles.prepend(path);
    if (m_recentFiles.size() > kMaxRecentFiles)
        m_recentFiles.resize(kMaxRecentFiles);
    m_preferences.setRecentFiles(m_recentFiles);
    emit recentFilesChanged();
}

} // namespace moravel
