#pragma once

#include "take_checks.h"
#include "take_log_set.h"

#include <QAbstractListModel>
#include <QFutureWatcher>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace moravel {

class BrowseController;

// The take-number checks of the chosen production and day, one row per
// finding (ChecksController jumps from one to its takes). The checks follow
// those two filters: on a million takes they take longer than a click may,
// so they are worked out off the UI thread and only the latest list's are
// shown.
class CheckListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application root")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Whether the findings of the open log are in: until then a count of
    // none would claim what is not known.
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    // The count in words ("Numbering OK", "1,204 numbering problems") and
    // as a number alone, written as the UI language writes numbers.
    Q_PROPERTY(QString summary READ summary NOTIFY textsChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY textsChanged)

public:
    enum Role { TextRole = Qt::UserRole + 1 };
    Q_ENUM(Role)

    // The findings with the log their takes point into, kept alive with them.
    struct Checked {
        std::shared_ptr<const TakeLogSet> log;
        TakeChecks checks;
    };

    explicit CheckListModel(BrowseController &browse, QObject *parent = nullptr);

    int count() const;
    bool ready() const;
    QString summary() const;
    QString countText() const;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The finding in that row; null for a row out of range.
    const TakeCheck *finding(int row) const;
    void retranslate();

signals:
    void countChanged();
    void readyChanged();
    void textsChanged();

private:
    void check();
    void show(std::shared_ptr<const Checked> checked);

    BrowseController &m_browse;
    QFutureWatcher<std::shared_ptr<const Checked>> m_watcher;
    std::shared_ptr<const Checked> m_checked;
};

} // namespace moravel
