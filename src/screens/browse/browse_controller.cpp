#include "browse_controller.h"

#include "current_language.h"
#include "display_text.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace moravel {

BrowseController::BrowseController(const CurrentLanguage &language, QObject *parent)
    : QObject(parent), m_language(language), m_table(new TakeTableModel(this)),
      m_summary(new SceneSummaryModel(language, this)), m_filters(new BrowseFilters(language, this))
{
    connect(m_filters, &BrowseFilters::passingChanged, this, &BrowseController::refilter);
}

bool BrowseController::hasExport() const
{
    return m_log != nullptr;
}

BrowseFilters *BrowseController::filters() const
{
    return m_filters;
}

bool BrowseController::showSummary() const
{
    return m_showSummary;
}

BrowseController::View BrowseController::view() const
{
    return m_view;
}

bool BrowseController::hasSelection() const
{
    return m_selectedTake != nullptr;
}

QString BrowseController::productionName() const
{
    if (const std::optional<QString> &title = m_filters->chosenTitle())
        return *title;
    return m_filters->titles().join(QStringLiteral(" / "));
}

QString BrowseController::countsText(qsizetype shown) const
{
    const QLocale locale = this->locale();
    return tr("%1/%2 good  |  %3 shown")
        .arg(locale.toString(m_goodCount), locale.toString(static_cast<qint64>(m_log->takes().size())),
             locale.toString(shown));
}

QString BrowseController::statusText() const
{
    if (!m_log)
        return {};
    QString counts = countsText(static_cast<qsizetype>(m_filtered.size()));
    if (m_fileNames.size() < 2 || !m_selectedTake)
        return counts;
    return counts + QStringLiteral("  |  ") + m_fileNames.value(m_log->fileOf(m_selectedTake));
}

QStringList BrowseController::statusSamples() const
{
    if (!m_log)
        return {};
    // No more takes are shown than there are: as many digits at most.
    const QString counts = countsText(static_cast<qsizetype>(m_log->takes().size()));
    if (m_fileNames.size() < 2)
        return {counts};
    QStringList samples;
    for (const QString &name : m_fileNames)
        samples.append(counts + QStringLiteral("  |  ") + name);
    return samples;
}

bool BrowseController::showsProductions() const
{
    return m_log && !m_filters->chosenTitle() && m_filters->titles().size() > 1;
}

QLocale BrowseController::locale() const
{
    return m_language.locale();
}

QString BrowseController::formatCount(qint64 count) const
{
    return locale().toString(count);
}

int BrowseController::fileCount() const
{
    return static_cast<int>(m_fileNames.size());
}

int BrowseController::filteredCount() const
{
    return static_cast<int>(m_filtered.size());
}

TakeTableModel *BrowseController::takeTable()
{
    return m_table;
}

SceneSummaryModel *BrowseController::sceneSummary()
{
    return m_summary;
}

QVariantMap BrowseController::selectedDetails() const
{
    const Take *take = m_selectedTake;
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
            {QStringLiteral("notesCut"), notes.cut},
            {QStringLiteral("file"), m_fileNames.value(m_log->fileOf(take))}};
}

const TakeList &BrowseController::filteredTakes() const
{
    return m_filtered;
}

const Take *BrowseController::selectedTake() const
{
    return m_selectedTake;
}

std::shared_ptr<const TakeLogSet> BrowseController::log() const
{
    return m_log;
}

void BrowseController::retranslate()
{
    m_summary->retranslate();
    m_filters->retranslate();
    // Readers of the status text listen to these.
    emit filteredChanged();
    emit statusChanged();
}

void BrowseController::setLog(std::shared_ptr<const TakeLogSet> log, const QStringList &fileNames)
{
    // The filtered list and the selection point into the log: they are
    // replaced with it, before anyone is told. The views own what they show.
    m_log = std::move(log);
    m_fileNames = m_log ? fileNames : QStringList();
    m_filtered = m_log ? m_log->apply(TakeFilter{}) : TakeList();
    selectTake(nullptr);
    m_goodCount = 0;
    if (m_log) {
        const TakeList &takes = m_log->takes();
        m_goodCount =
            std::count_if(takes.begin(), takes.end(), [](const Take *take) { return take->isGood; });
    }
    const bool summaryWasShown = std::exchange(m_showSummary, false);
    m_filters->setLog(m_log);
    emit exportChanged();
    if (summaryWasShown)
        emit showSummaryChanged();
    updateViews(true);
    emit filteredChanged();
    emit statusChanged();
}

void BrowseController::resetFilters()
{
    selectTake(nullptr);
    m_filters->reset();
}

void BrowseController::toggleView()
{
    m_showSummary = !m_showSummary;
    if (m_showSummary)
        selectTake(nullptr);
    emit showSummaryChanged();
    updateViews(false);
}

void BrowseController::chooseTakeAt(int tableRow)
{
    const Take *chosen = m_table->takeAt(tableRow);
    if (!chosen)
        return;
    // Takes are told apart by id alone: a second click on the selected take
    // (or on another take with its id) closes the detail panel.
    const bool same = m_selectedTake && m_selectedTake->id == chosen->id;
    selectTake(same ? nullptr : chosen);
}

void BrowseController::closeDetail()
{
    selectTake(nullptr);
}

int BrowseController::showScene(int summaryRow)
{
    if (m_view != SummaryView)
        return -1;
    const TakeList takes = m_summary->takesOf(summaryRow);
    return takes.empty() ? -1 : showTake(takes.front());
}

int BrowseController::showTake(const Take *take)
{
    if (std::find(m_filtered.begin(), m_filtered.end(), take) == m_filtered.end())
        return -1;
    if (m_showSummary)
        toggleView();
    selectTake(take);
    const int row = m_table->rowOf(take);
    emit takeShown(row);
    return row;
}

int BrowseController::stepSelection(int fromRow, int rows)
{
    const int count = m_view == TableView ? m_table->rowCount() : 0;
    if (count == 0)
        return -1;
    qint64 from = fromRow;
    for (int row = 0; m_selectedTake && row < count; ++row) {
        if (m_table->takeAt(row) == m_selectedTake) {
            from = row;
            break;
        }
    }
    const int to = static_cast<int>(std::clamp<qint64>(from + rows, 0, count - 1));
    selectTake(m_table->takeAt(to));
    return to;
}

void BrowseController::selectTake(const Take *take)
{
    if (take == m_selectedTake)
        return;
    m_selectedTake = take;
    m_table->setSelectedId(take ? std::optional<int64_t>(take->id) : std::nullopt);
    emit selectionChanged();
    if (m_fileNames.size() > 1)
        emit statusChanged();
}

void BrowseController::refilter()
{
    m_filtered = m_filters->passing();
    updateViews(true);
    emit filteredChanged();
    emit statusChanged();
}

// The table takes the place of the scene summary or of the no-takes text
// as a new table: it starts again with the default sort. While it stays on
// screen a new list keeps the user's sort.
void BrowseController::updateViews(bool listChanged)
{
    const View shown = m_filtered.empty() ? NoTakesView : m_showSummary ? SummaryView : TableView;
    const bool comesBack = shown == TableView && m_view != TableView;
    const bool viewMoves = shown != m_view;
    m_view = shown;

    // Off screen the table is not sorted on every change, only once it
    // comes back, when it starts again from the default order anyway. Until
    // then it holds no rows: its list may be of an export that has gone.
    if (shown != TableView && listChanged) {
        m_tableStale = true;
        m_table->setTakes(m_log, {});
    } else if (comesBack && (m_tableStale || listChanged)) {
        m_table->setTakesWithDefaultSort(m_log, m_filtered);
    } else if (comesBack) {
        m_table->resetSort();
    } else if (shown == TableView && listChanged) {
        m_table->setTakes(m_log, m_filtered);
    }
    if (shown == TableView)
        m_tableStale = false;

    // The summary is made only while it is on screen.
    if (shown == SummaryView)
        m_summary->setTakes(m_log, m_filtered, showsProductions());
    else if (m_summary->rowCount() > 0)
        m_summary->setTakes(nullptr, {});

    if (viewMoves)
        emit viewChanged();
}

} // namespace moravel
