#pragma once

#include "take_checks.h"
#include "take_list.h"
#include "take_log_set.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace moravel {

class CurrentLanguage;

// One row per scene of the filtered takes, in ascending scene order, with
// the counts a scene card shows. While several productions are shown, one
// row per production and scene: scene 3 of one film is not scene 3 of
// another. Productions then come in title order, each with its scenes.
// Numbers are handed out as text: scene and take numbers are 64-bit, more
// than a QML number holds exactly, and counts are grouped as the UI
// language writes them.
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
        ChecksRole,    // the lines of the scene's take-number findings
        ProductionRole // the production's title while rows are per production, else ""
    };
    Q_ENUM(Role)

    // The counts are written in `language`, read anew each time.
    explicit SceneSummaryModel(const CurrentLanguage &language, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The takes arrive with the export that holds them, kept alive while they are summarised.
    // `byProduction`: a row per production and scene.
    void setTakes(std::shared_ptr<const TakeLogSet> owner, const TakeList &takes, bool byProduction = false);
    bool byProduction() const { return m_byProduction; }
    // The takes of a row in the take table's default order (scene, take),
    // ties in list order.
    TakeList takesOf(int row) const;
    // The findings of the same takes, which may come later than they do.
    void setChecks(std::shared_ptr<const TakeChecks> checks);
    // The language has changed: the counts and the findings are announced anew.
    void retranslate();
    // The share of good takes in whole percent, halves away from zero; 0 for no takes.
    static int goodPercent(qsizetype good, qsizetype total);

private:
    // A scene is a run of m_grouped, its takes in list order.
    struct Scene {
        int64_t number;
        std::string_view title; // empty while rows are not per production
        size_t begin, end;
        qsizetype good;
    };
    void indexChecks();
    void announce(const QList<int> &roles);

    const CurrentLanguage &m_language;
    std::shared_ptr<const TakeLogSet> m_owner;
    bool m_byProduction = false;
    TakeList m_grouped;
    std::vector<Scene> m_scenes;
    std::shared_ptr<const TakeChecks> m_checks;
    // By production title ("" while rows are not per production) and scene.
    std::map<std::pair<std::string, int64_t>, std::vector<const TakeCheck *>> m_checksOfScene;
};

} // namespace moravel
