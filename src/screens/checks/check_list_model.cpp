#include "check_list_model.h"

#include "browse_controller.h"
#include "check_messages.h"

#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace moravel {

CheckListModel::CheckListModel(BrowseController &browse, QObject *parent)
    : QAbstractListModel(parent), m_browse(browse)
{
    connect(m_browse.filters(), &BrowseFilters::checkedChanged, this, &CheckListModel::check);
    connect(&m_watcher, &QFutureWatcherBase::finished, this, [this] {
        // A list replaced while its checks ran leaves a job cancelled
        // before it started, or the finish of a job no longer watched: this
        // may come for the latest job before it is done, or twice after.
        if (m_watcher.isFinished() && !m_watcher.isCanceled() && m_watcher.future().resultCount() > 0 &&
            m_watcher.result() != m_checked)
            show(m_watcher.result());
    });
}

int CheckListModel::count() const
{
    return m_checked ? static_cast<int>(m_checked->checks.findings().size()) : 0;
}

bool CheckListModel::ready() const
{
    return m_checked != nullptr;
}

QString CheckListModel::summary() const
{
    const int problems = count();
    if (problems == 0)
        return tr("Numbering OK");
    // English has no translation file to give the singular its own form.
    if (problems == 1)
        return tr("1 numbering problem");
    return tr("%1 numbering problems", nullptr, problems).arg(countText());
}

QString CheckListModel::countText() const
{
    return m_browse.locale().toString(count());
}

int CheckListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant CheckListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count() || role != TextRole)
        return {};
    return CheckMessages::line(m_checked->checks.findings()[static_cast<size_t>(index.row())]);
}

QHash<int, QByteArray> CheckListModel::roleNames() const
{
    return {{TextRole, "text"}};
}

const TakeCheck *CheckListModel::finding(int row) const
{
    if (row < 0 || row >= count())
        return nullptr;
    return &m_checked->checks.findings()[static_cast<size_t>(row)];
}

void CheckListModel::retranslate()
{
    emit textsChanged();
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {TextRole});
}

void CheckListModel::check()
{
    // Only the latest list counts: an earlier job still waiting is dropped.
    m_watcher.future().cancel();
    std::shared_ptr<const TakeLogSet> log = m_browse.log();
    if (!log) {
        m_watcher.setFuture({});
        show(nullptr);
        return;
    }
    // Another log's findings are not this one's, while a new filter's
    // stand until theirs come.
    if (m_checked && m_checked->log != log)
        show(nullptr);
    m_watcher.setFuture(QtConcurrent::run([log = std::move(log), takes = m_browse.filters()->checkedTakes()] {
        TakeChecks checks(*log, takes);
        return std::make_shared<const Checked>(Checked{log, std::move(checks)});
    }));
}

void CheckListModel::show(std::shared_ptr<const Checked> checked)
{
    const int before = count();
    const bool wasReady = ready();
    beginResetModel();
    m_checked = std::move(checked);
    endResetModel();
    m_browse.sceneSummary()->setChecks(
        m_checked ? std::shared_ptr<const TakeChecks>(m_checked, &m_checked->checks) : nullptr);
    if (count() != before) {
        emit countChanged();
        emit textsChanged();
    }
    if (ready() != wasReady)
        emit readyChanged();
}

} // namespace moravel
