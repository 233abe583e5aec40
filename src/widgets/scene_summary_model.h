#pragma once

#include "take_checks.h"
#include "take_list.h"
#include "take_log_set.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace moravel {

// One row per scene of the filtered takes, in ascending scene order, with
// the counts a scene card shows. Numbers are handed out as decimal text:
// scene and take numbers are 64-bit, more than a QML number holds exactly.
class SceneSummaryModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the browse controller")

public:
    enum Role {
        SceneNumberRole = Qt::UserRole + 1,
        TotalTakesRole,
        GoodTakesRole,
        GoodPercentRole,
        GoodShareRole, // 0..1, for the bar
        TakeNumbersRole,
        ChecksRole // the lines of the scene's take-number findings
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The takes arrive with the export that holds them, kept alive while they are summarised.
    void setTakes(std::shared_ptr<const TakeLogSet> owner, const TakeList &takes);
    // The findings of the same takes, which may come later than they do.
    void setChecks(std::shared_ptr<const TakeChecks> checks);
    void retranslate();
    // The share of good takes in whole percent, halves away from zero; 0 for no takes.
    static int goodPercent(qsizetype good, qsizetype total);

private:
    // A scene is a run of m_grouped, its takes in list order.
    struct Scene {
        int64_t number;
        size_t begin, end;
        qsizetype good;
    };
    std::shared_ptr<const TakeLogSet> m_owner;
    TakeList m_grouped;
    std::vector<Scene> m_scenes;
    std::shared_ptr<const TakeChecks> m_checks;
    std::unordered_map<int64_t, std::vector<const TakeCheck *>> m_checksOfScene;
};

} // namespace moravel
