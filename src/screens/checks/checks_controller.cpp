/*
 * Turns repeated activation of one finding into a walk through its takes, stopping at the first
 * one the browse controller can show.
 */
#include "checks_controller.h"

#include "browse_controller.h"
#include "check_list_model.h"

namespace moravel {

ChecksController::ChecksController(const CheckListModel &checks, BrowseController &browse, QObject *parent)
    : QObject(parent), m_checks(checks), m_browse(browse)
{
    connect(&m_checks, &CheckListModel::modelReset, this, [this] { m_activeRow = -1; });
}

void ChecksController::activate(int row)
{
    const TakeCheck *finding = m_checks.finding(row);
    if (!finding)
        return;
    const size_t takes = finding->takes.size();
    const size_t from = row == m_activeRow ? m_activeTake + 1 : 0;
    for (size_t step = 0; step < takes; ++step) {
        // With three takes and take 1 last shown, the order tried is 2, 0, 1.
        const size_t at = (from + step) % takes;
        if (m_browse.showTake(finding->takes[at]) >= 0) {
            m_activeRow = row;
            m_activeTake = at;
            return;
        }
    }
}

} // namespace moravel
