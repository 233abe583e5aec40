#include "take_table_model.h"

#include "display_text.h"

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <string>
#include <utility>

namespace moravel {
namespace {

// Up to this many rows a header click keeps ties in their order on screen.
constexpr size_t kStableClickLimit = 33;

} // namespace

TakeTableModel::TakeTableModel(QObject *parent) : QAbstractListModel(parent) {}

int TakeTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_sorted.size());
}

QVariant TakeTableModel::data(const QModelIndex &index, int role) const
{
    const Take *take = index.isValid() ? takeAt(index.row()) : nullptr;
    if (!take)
        return {};
    switch (role) {
    case TakeIdRole:
        return QVariant::fromValue<qint64>(take->id);
    case SceneRole:
        return QVariant::fromValue<qint64>(take->scene);
    case TakeNumberRole:
        return QVariant::fromValue<qint64>(take->takeNumber);
    case IsGoodRole:
        return take->isGood;
    case NotesRole:
        return displayText(take->notes, kCellTextLimit).text;
    case NoteLineRole:
        return firstLine(displayText(take->notes, kCellTextLimit).text);
    case DateRole: {
        std::string text;
        take->createdAt.appendMinutes(text);
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    case SelectedRole:
        return m_selectedId == take->id;
    case ProductionRole:
        return firstLine(displayText(take->title, kCellTextLimit).text);
    default:
        return {};
    }
}

QHash<int, QByteArray> TakeTableModel::roleNames() const
{
    return {{TakeIdRole, "takeId"}, {SceneRole, "scene"},       {TakeNumberRole, "takeNumber"},
            {IsGoodRole, "isGood"}, {NotesRole, "notes"},       {NoteLineRole, "noteLine"},
            {DateRole, "date"},     {SelectedRole, "selected"}, {ProductionRole, "production"}};
}

int TakeTableModel::sortColumn() const
{
    return static_cast<int>(m_column);
}

bool TakeTableModel::sortAscending() const
{
    return m_ascending;
}

void TakeTableModel::sortBy(int column)
{
    if (column < 0 || column > static_cast<int>(SortColumn::Production))
        return;
    const auto chosen = static_cast<SortColumn>(column);
    if (chosen == m_column) {
        m_ascending = !m_ascending;
    } else {
        m_column = chosen;
        m_ascending = true;
    }
    beginResetModel();
    // A short list keeps ties in the order the user sees. In a long one the
    // order of ties is free, so it can come from the export's own order.
    if (m_sorted.size() <= kStableClickLimit)
        sortRows(m_sorted);
    else
        sortFromFileOrder();
    endResetModel();
    emit sortChanged();
}

void TakeTableModel::setTakes(std::shared_ptr<const TakeLogSet> owner, const TakeList &takes)
{
    replaceRows(std::move(owner), takes);
}

void TakeTableModel::setTakesWithDefaultSort(std::shared_ptr<const TakeLogSet> owner, const TakeList &takes)
{
    const bool sortMoves = m_column != SortColumn::Scene || !m_ascending;
    m_column = SortColumn::Scene;
    m_ascending = true;
    replaceRows(std::move(owner), takes);
    if (sortMoves)
        emit sortChanged();
}

void TakeTableModel::resetSort()
{
    setTakesWithDefaultSort(m_log, TakeList(m_unsorted));
}

void TakeTableModel::replaceRows(std::shared_ptr<const TakeLogSet> owner, const TakeList &takes)
{
    const int oldCount = rowCount();
    beginResetModel();
    if (owner != m_log) {
        m_logOrder.clear();
        // Ready, most likely, by the time the user sorts by notes. A log
        // gone before its turn comes is not ranked.
        if (owner)
            (void)QtConcurrent::run([log = std::weak_ptr(owner)] {
                if (const auto held = log.lock())
                    (void)held->notesRanks();
            });
    }
    m_log = std::move(owner);
    m_unsorted = takes;
    sortFromFileOrder();
    endResetModel();
    if (rowCount() != oldCount)
        emit countChanged();
}

// m_sorted from m_unsorted. A keystroke in the search field gives a new list
// of up to every take: sorting a million of them costs several frames, while
// picking them out of the log's order, sorted once per column, is one linear
// pass. Both give the same rows in the same order.
void TakeTableModel::sortFromFileOrder()
{
    // By notes the rows sort by the log's ranks, a pass or two over them:
    // picking them out of a sorted log would cost more.
    if (m_column == SortColumn::Notes) {
        m_sorted = m_unsorted;
        sortRows(m_sorted);
        return;
    }
    const size_t total = m_log ? m_log->takes().size() : 0;
    const size_t count = m_unsorted.size();
    const bool orderFits = m_orderColumn == m_column && m_orderAscending == m_ascending;
    if (!orderFits)
        m_logOrder.clear();
    const bool worthOrder = !m_logOrder.empty() ? count >= total / 32 : count >= total / 4;
    // The filters give the log's takes in the log's order: a list that is
    // not such, is sorted.
    std::vector<uint64_t> shown;
    const auto markShown = [&] {
        shown.assign((m_log->positionEnd() + 63) / 64, 0);
        size_t next = 0;
        for (const Take *take : m_unsorted) {
            const size_t at = m_log->positionOf(take);
            if (at == TakeLogSet::kNoPosition || at < next)
                return false;
            shown[at / 64] |= uint64_t(1) << (at % 64);
            next = at + 1;
        }
        return true;
    };
    if (total == 0 || !worthOrder || !markShown()) {
        m_sorted = m_unsorted;
        sortRows(m_sorted);
        return;
    }
    if (m_logOrder.empty()) {
        TakeList all = m_log->takes();
        sortRows(all);
        m_logOrder.reserve(total);
        for (const Take *take : all)
            m_logOrder.push_back({take, m_log->positionOf(take)});
        m_orderColumn = m_column;
        m_orderAscending = m_ascending;
    }
    m_sorted.clear();
    m_sorted.reserve(count);
    for (const auto &[take, at] : m_logOrder) {
        if (shown[at / 64] >> (at % 64) & 1)
            m_sorted.push_back(take);
    }
}

void TakeTableModel::sortRows(std::span<const Take *> rows) const
{
    if (m_column != SortColumn::Notes || !m_log) {
        sortTakes(rows, m_column, m_ascending);
        return;
    }
    // Notes compare as whole texts, which at a million takes costs far more
    // than a frame: the log ranks them once, and every later sort by notes
    // is a sort of numbers.
    const std::span<const uint32_t> ranks = m_log->notesRanks();
    std::vector<uint64_t> keys(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const size_t at = m_log->positionOf(rows[i]);
        if (at == TakeLogSet::kNoPosition) {
            sortTakes(rows, m_column, m_ascending);
            return;
        }
        keys[i] = ranks[at];
    }
    sortTakesByKeys(rows, keys, m_ascending);
}

void TakeTableModel::setSelectedId(std::optional<int64_t> id)
{
    if (id == m_selectedId)
        return;
    m_selectedId = id;
    if (!m_sorted.empty())
        emit dataChanged(index(0), index(rowCount() - 1), {SelectedRole});
}

const Take *TakeTableModel::takeAt(int row) const
{
    return row >= 0 && static_cast<size_t>(row) < m_sorted.size() ? m_sorted[static_cast<size_t>(row)]
                                                                  : nullptr;
}

int TakeTableModel::rowOf(const Take *take) const
{
    const auto found = std::find(m_sorted.begin(), m_sorted.end(), take);
    return found == m_sorted.end() ? -1 : static_cast<int>(found - m_sorted.begin());
}

} // namespace moravel
