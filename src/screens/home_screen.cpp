/*
 * Holds the state behind the home screen: the loaded export, the filters, the takes that pass
 * them, the selected take and the view shown. loadFile parses on a worker thread and returns to
 * the UI thread through a watcher, where setExport swaps the whole state at once. A filter change
 * goes through refilter instead. Both ways end in updateViews, which feeds the table and the scene
 * summary, and then in filteredChanged. exportAs sends the filtered takes on to the export service
 * together with a share in the export that holds them.
 */
#include "home_screen.h"

#include "display_text.h"
#include "export_formats.h"
#include "export_service.h"
#include "file_names.h"
#include "load_progress.h"
#include "shared_messages.h"
#include "take_filter.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace moravel {
namespace {

constexpr qsizetype kMaxRecentFiles = 5;

QString initialWindowTitle()
{
    return QStringLiteral("Moravel — Desktop");
}

// What a load brings back to the UI thread: an export or the error's text.
struct LoadOutcome {
    // Null means the load failed, and only then does the error text count.
    std::shared_ptr<const TaveroExport> takeExport;
    QString error;
};

// Tells its progress through the promise, which hands it to the UI thread.
// The range is set with the first step, once the file's size is known: it
// says that the share is known, from 0 on.
void readAndParse(QPromise<LoadOutcome> &promise, const QString &path)
{
    // The lambda is mutable because it keeps its own flag: the exchange gives false on the first
    // call only, so the range is set once, before the first value.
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
        // The exception's text is turned into a result on the worker, so the finished handler in
        // loadFile reads success and failure the same way.
        promise.addResult(LoadOutcome{nullptr, QString::fromUtf8(error.what())});
    }
}

// A missing text becomes a variant holding nullptr, which QML sees as null; an invalid variant
// would arrive there as undefined.
QVariant nullable(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant::fromValue(nullptr);
}

// The reverse of nullable: undefined and null from QML both mean no choice, while an empty text
// that is not null stays a choice.
std::optional<QString> fromNullable(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

struct HomeScreen::Private {
    explicit Private(Preferences &prefs) : preferences(prefs) {}

    // The title is asked of selectedTitle alone, as filter.title is set and cleared along with it.
    bool anyFilter() const { return selectedTitle || filter.goodOnly || !filter.search.isEmpty(); }

    Preferences &preferences;
    std::shared_ptr<const TaveroExport> takeExport;
    QStringList titles;
    qsizetype goodCount = 0;
    std::optional<QString> selectedTitle;
    TakeFilter filter;
    TakeList filtered;
    // Borrowed, not owned: it must be replaced whenever the export it came from is.
    const Take *selectedTake = nullptr;
    bool dragging = false;
    bool showSummary = false;
    HomeScreen::View view = HomeScreen::NoTakesView;
    bool tableStale = false; // the list changed while the table was off screen
    int loadsRunning = 0;
    // Only compared with a watcher's address, never followed, so an older load can tell that it is
    // no longer the latest.
    const QObject *latestLoad = nullptr; // the watcher of the load whose progress shows
    // Below 0 while the share is not known, else 0 to 1.
    qreal loadProgress = -1;
    QString windowTitle = initialWindowTitle();
    QStringList recentFiles;
    std::optional<QString> localeOverride;
    TakeTableModel *table = nullptr;
    SceneSummaryModel *summary = nullptr;
    ExportPlatform *exportPlatform = nullptr;
    Language language = Language::English;
};

HomeScreen::HomeScreen(Preferences &preferences, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(preferences))
{
    // The models are children of this object, which deletes them; the private data holds plain
    // pointers to them.
    d->table = new TakeTableModel(this);
    d->summary = new SceneSummaryModel(this);
    d->recentFiles = preferences.recentFiles();
    d->localeOverride = preferences.localeOverride();
}

HomeScreen::~HomeScreen() = default;

bool HomeScreen::hasExport() const
{
    return d->takeExport != nullptr;
}

bool HomeScreen::loading() const
{
    return d->loadsRunning > 0;
}

qreal HomeScreen::loadProgress() const
{
    return d->loadProgress;
}

void HomeScreen::setLoadProgress(qreal progress)
{
    if (progress == d->loadProgress)
        return;
    d->loadProgress = progress;
    emit loadProgressChanged();
}

QString HomeScreen::windowTitle() const
{
    return d->windowTitle;
}

QStringList HomeScreen::titles() const
{
    return d->titles;
}

QVariant HomeScreen::selectedTitle() const
{
    return nullable(d->selectedTitle);
}

// The title is kept twice, as QString for QML and as UTF-8 for the filter, and both must change
// together. Listeners of filtersChanged still find the old list, since refilter comes after it;
// those who read the list wait for filteredChanged.
void HomeScreen::setSelectedTitle(const QVariant &title)
{
    const std::optional<QString> chosen = fromNullable(title);
    if (chosen == d->selectedTitle)
        return;
    d->selectedTitle = chosen;
    d->filter.title = chosen ? std::optional<std::string>(chosen->toStdString()) : std::nullopt;
    emit filtersChanged();
    refilter();
}

bool HomeScreen::goodOnly() const
{
    return d->filter.goodOnly;
}

void HomeScreen::setGoodOnly(bool goodOnly)
{
    if (goodOnly == d->filter.goodOnly)
        return;
    d->filter.goodOnly = goodOnly;
    emit filtersChanged();
    refilter();
}

QString HomeScreen::searchText() const
{
    return d->filter.search;
}

void HomeScreen::setSearchText(const QString &text)
{
    if (text == d->filter.search)
        return;
    d->filter.search = text;
    emit filtersChanged();
    refilter();
}

bool HomeScreen::isDragging() const
{
    return d->dragging;
}

void HomeScreen::setDragging(bool dragging)
{
    if (dragging == d->dragging)
        return;
    d->dragging = dragging;
    emit isDraggingChanged();
}

bool HomeScreen::showSummary() const
{
    return d->showSummary;
}

HomeScreen::View HomeScreen::view() const
{
    return d->view;
}

bool HomeScreen::hasSelection() const
{
    return d->selectedTake != nullptr;
}

QStringList HomeScreen::recentFiles() const
{
    return d->recentFiles;
}

QVariant HomeScreen::localeOverride() const
{
    return nullable(d->localeOverride);
}

// Without a chosen title all titles are joined, so A and B give "A / B".
QString HomeScreen::productionName() const
{
    if (d->selectedTitle)
        return *d->selectedTitle;
    return d->titles.join(QStringLiteral(" / "));
}

// The good takes are counted over the whole export and only the last number follows the filters:
// with 4 good takes out of 10 and 3 passing, it reads "4/10 good  |  3 shown".
QString HomeScreen::statusText() const
{
    if (!d->takeExport)
        return {};
    return tr("%1/%2 good  |  %3 shown")
        .arg(QString::number(d->goodCount), QString::number(d->takeExport->takes().size()),
             QString::number(d->filtered.size()));
}

int HomeScreen::filteredCount() const
{
    return static_cast<int>(d->filtered.size());
}

TakeTableModel *HomeScreen::takeTable()
{
    return d->table;
}

SceneSummaryModel *HomeScreen::sceneSummary()
{
    return d->summary;
}

const TakeList &HomeScreen::filteredTakes() const
{
    return d->filtered;
}

const Take *HomeScreen::selectedTake() const
{
    return d->selectedTake;
}

std::shared_ptr<const TaveroExport> HomeScreen::takeExport() const
{
    return d->takeExport;
}

void HomeScreen::loadFile(const QString &path)
{
    // Overlapping loads are not serialised: each one that succeeds replaces
    // the export when it finishes, so the last to finish wins.
    auto *watcher = new QFutureWatcher<LoadOutcome>(this);
    d->latestLoad = watcher;
    setLoadProgress(-1);
    // A future counts its results as progress when no range was set: only
    // the loader's own range says how far it has come.
    const auto tellsShare = [this, watcher] {
        return watcher == d->latestLoad && watcher->progressMaximum() == LoadProgress::kWhole;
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
        // Deleted later, not at once: this runs inside the watcher's own signal, and its result is
        // still read below.
        watcher->deleteLater();
        if (watcher == d->latestLoad)
            d->latestLoad = nullptr;
        const LoadOutcome outcome = watcher->result();
        // loadingChanged goes out only when the count leaves or reaches 0. Two overlapping loads
        // count 1, 2, 1, 0 and signal twice, at the first start and the last end.
        if (--d->loadsRunning == 0)
            emit loadingChanged();
        // A failed load leaves the export on screen, the window title and the recent files as they
        // were.
        if (!outcome.takeExport) {
            emit message(SharedMessages::loadFailed() + outcome.error, true);
            return;
        }
        setExport(outcome.takeExport);
        addRecentFile(path);
        // The name starts after the last slash: in /a/day1.json that is at 2, so the text from 3
        // on is day1.json. Without a slash the search gives -1, and the whole path from 0 is
        // taken.
        d->windowTitle = QStringLiteral("Moravel — ") + path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        emit windowTitleChanged();
    });
    if (d->loadsRunning++ == 0)
        emit loadingChanged();
    // The future is set last, when the signals are connected and the load is counted, so that no
    // signal is missed and the finished handler has a count to take down.
    watcher->setFuture(QtConcurrent::run(readAndParse, path));
}

void HomeScreen::setExport(std::shared_ptr<const TaveroExport> takeExport)
{
    // The filtered list and the selection point into the export: they are
    // replaced with it, before anyone is told. The views own what they show.
    const bool filtersWereSet = d->anyFilter();
    d->selectedTitle.reset();
    d->filter = {};
    d->takeExport = std::move(takeExport);
    d->filtered = d->filter.apply(d->takeExport.get());
    selectTake(nullptr);
    d->titles.clear();
    d->goodCount = 0;
    // A null export is allowed and leaves no titles and a good count of 0.
    if (d->takeExport) {
        for (std::string_view title : d->takeExport->titles())
            d->titles.append(fromUtf8(title));
        const auto &takes = d->takeExport->takes();
        d->goodCount =
            std::count_if(takes.begin(), takes.end(), [](const Take &take) { return take.isGood; });
    }
    const bool summaryWasShown = std::exchange(d->showSummary, false);
    emit exportChanged();
    if (filtersWereSet)
        emit filtersChanged();
    if (summaryWasShown)
        emit showSummaryChanged();
    // Comes after showSummary is cleared, because the view is picked from it: a new export with
    // takes opens on the table.
    updateViews(true);
    emit filteredChanged();
}

void HomeScreen::openFile()
{
    emit openFileRequested();
}

void HomeScreen::openSettings()
{
    emit settingsRequested();
}

// Loads the first local .json file, whatever the case of its ending, and ignores the rest of the
// drop. Remote addresses are skipped; when nothing fits, even in an empty drop, the user is told.
void HomeScreen::dropUrls(const QList<QUrl> &urls)
{
    setDragging(false);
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

// The detail panel closes even when no filter was set; the list is made anew only when one was.
void HomeScreen::resetFilters()
{
    const bool filtersWereSet = d->anyFilter();
    selectTake(nullptr);
    if (!filtersWereSet)
        return;
    d->selectedTitle.reset();
    d->filter = {};
    emit filtersChanged();
    refilter();
}

// The list itself stays the same, so updateViews is told of no change and can keep the table's
// rows. The selection is dropped only on the way to the summary.
void HomeScreen::toggleView()
{
    d->showSummary = !d->showSummary;
    if (d->showSummary)
        selectTake(nullptr);
    emit showSummaryChanged();
    updateViews(false);
}

void HomeScreen::chooseTakeAt(int tableRow)
{
    // Asked of the table, not of the filtered list, because the user's sort gives the rows another
    // order.
    const Take *chosen = d->table->takeAt(tableRow);
    if (!chosen)
        return;
    // Takes are told apart by id alone: a second click on the selected take
    // (or on another take with its id) closes the detail panel.
    const bool same = d->selectedTake && d->selectedTake->id == chosen->id;
    selectTake(same ? nullptr : chosen);
}

void HomeScreen::closeDetail()
{
    selectTake(nullptr);
}

void HomeScreen::clearRecentFiles()
{
    d->preferences.clearRecentFiles();
    d->recentFiles.clear();
    emit recentFilesChanged();
}

// The choice is stored and localeRequested sent even when it equals the old one; only
// localeOverrideChanged depends on a difference.
void HomeScreen::setLocaleOverride(const QVariant &code)
{
    const std::optional<QString> chosen = fromNullable(code);
    d->preferences.setLocaleOverride(chosen);
    if (chosen != d->localeOverride) {
        d->localeOverride = chosen;
        emit localeOverrideChanged();
    }
    emit localeRequested(nullable(chosen));
}

// Asking does not mark the onboarding as shown. finishOnboarding does that, so until then every
// check asks again; showOnboardingAgain only clears the mark for the next check.
void HomeScreen::checkOnboarding()
{
    if (d->preferences.onboardingShown())
        return;
    emit onboardingRequested();
}

// The index comes from QML as a plain number, so its range is checked before the cast. Takes in
// the filtered list also mean that there is an export to dereference below.
void HomeScreen::exportAs(int format)
{
    if (d->filtered.empty() || !d->exportPlatform || format < 0 ||
        format >= static_cast<int>(ExportFormats::all().size()))
        return;
    ExportRequest request;
    request.takes = d->filtered;
    request.productionName = exportProductionName(*d->takeExport, d->filter.title);
    request.format = static_cast<ExportFormat>(format);
    request.language = d->language;
    // The takes point into the export; this share keeps it alive for the request even if another
    // file is loaded meanwhile.
    request.owner = d->takeExport;
    const QPointer<HomeScreen> self(this);
    ExportService::exportTakes(
        std::move(request), *d->exportPlatform,
        [self](const ExportResult &result) {
            if (!self || !result.success)
                return;
            emit self->message(result.usedFallback ? tr("Exported as text file (Apple Notes not available)")
                               : result.path       ? tr("Exported to: ") + *result.path
                                                   : tr("Exported successfully"),
                               false);
        },
        [self](const QString &error) {
            if (self)
                emit self->message(SharedMessages::exportFailed() + error, true);
        });
}

void HomeScreen::setExportPlatform(ExportPlatform *platform)
{
    d->exportPlatform = platform;
}

// Read when a request is built, so an export already sent keeps the language it began with.
void HomeScreen::setLanguage(Language language)
{
    d->language = language;
}

void HomeScreen::finishOnboarding()
{
    d->preferences.setOnboardingShown(true);
}

void HomeScreen::showOnboardingAgain()
{
    d->preferences.setOnboardingShown(false);
}

void HomeScreen::retranslate()
{
    // The status text is the one text made here; its readers listen to this.
    emit filteredChanged();
}

// Moves a known path to the front instead of listing it twice. From a, b, c, d, e, opening c gives
// c, a, b, d, e; opening f next gives f, c, a, b, d, and e falls off the end.
void HomeScreen::addRecentFile(const QString &path)
{
    const qsizetype at = d->recentFiles.indexOf(path);
    if (at >= 0)
        d->recentFiles.removeAt(at);
    d->recentFiles.prepend(path);
    if (d->recentFiles.size() > kMaxRecentFiles)
        d->recentFiles.resize(kMaxRecentFiles);
    d->preferences.setRecentFiles(d->recentFiles);
    emit recentFilesChanged();
}

// An empty map stands for no selection. Title and notes are both held to the panel's limit, but
// only the notes say whether they were cut.
QVariantMap HomeScreen::selectedDetails() const
{
    const Take *take = d->selectedTake;
    if (!take)
        return {};
    std::string date;
    take->createdAt.appendSeconds(date);
    const DisplayText notes = displayText(take->notes, kPanelTextLimit);
    return {{QStringLiteral("scene"), QString::number(take->scene)},
            {QStringLiteral("take"), QString::number(take->takeNumber)},
            {QStringLiteral("isGood"), take->isGood},
            {QStringLiteral("title"), displayText(take->title, kPanelTextLimit).text},
            {QStringLiteral("date"), QString::fromStdString(date)},
            {QStringLiteral("notes"), notes.text},
            {QStringLiteral("notesCut"), notes.cut}};
}

// Every change of the selection comes through here, so the table's marked row, known by id, stays
// in step with the pointer. Choosing the same take again signals nothing.
void HomeScreen::selectTake(const Take *take)
{
    if (take == d->selectedTake)
        return;
    d->selectedTake = take;
    d->table->setSelectedId(take ? std::optional<int64_t>(take->id) : std::nullopt);
    emit selectionChanged();
}

// The selection is left alone: a selected take that no longer passes the filters stays selected,
// and its pointer stays good because the export is the same.
void HomeScreen::refilter()
{
    d->filtered = d->filter.apply(d->takeExport.get());
    updateViews(true);
    emit filteredChanged();
}

// The table takes the place of the scene summary or of the no-takes text
// as a new table: it starts again with the default sort. While it stays on
// screen a new list keeps the user's sort.
void HomeScreen::updateViews(bool listChanged)
{
    // An empty list wins over the summary, but showSummary is not touched: a search without hits
    // shows the no-takes text, and clearing it brings the summary back.
    const View shown = d->filtered.empty() ? NoTakesView : d->showSummary ? SummaryView : TableView;
    const bool comesBack = shown == TableView && d->view != TableView;
    const bool viewMoves = shown != d->view;
    d->view = shown;

    // Off screen the table is not sorted on every change, only once it
    // comes back, when it starts again from the default order anyway. Until
    // then it holds no rows: its list may be of an export that has gone.
    if (shown != TableView && listChanged) {
        // Marks that the rows were taken away, so that a later return without a list change still
        // fills the table again.
        d->tableStale = true;
        d->table->setTakes(d->takeExport, {});
    } else if (comesBack && (d->tableStale || listChanged)) {
        d->table->setTakesWithDefaultSort(d->takeExport, d->filtered);
    } else if (comesBack) {
        // The list did not change while the table was away, so its rows are still right: going to
        // the summary and straight back only resets the sort.
        d->table->resetSort();
    } else if (shown == TableView && listChanged) {
        d->table->setTakes(d->takeExport, d->filtered);
    }
    if (shown == TableView)
        d->tableStale = false;

    // The summary is made only while it is on screen.
    if (shown == SummaryView)
        d->summary->setTakes(d->takeExport, d->filtered);
    else if (d->summary->rowCount() > 0)
        d->summary->setTakes(nullptr, {});

    // Sent last, when the models already hold what the new view is to show.
    if (viewMoves)
        emit viewChanged();
}

} // namespace moravel
