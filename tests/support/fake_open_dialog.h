#pragma once

#include "open_dialog.h"

#include <QTimer>

#include <optional>

namespace moravel::testing {

// Answers the open dialog with `answer` (nothing: cancelled), later on the
// event loop, and counts the times it was asked.
class FakeOpenDialog : public OpenDialog {
public:
    std::optional<QString> answer;
    int asked = 0;
    QString title;
    QStringList nameFilters;
    void askOpenPath(const QString &askedTitle, const QStringList &filters, Answer reply) override
    {
        ++asked;
        title = askedTitle;
        nameFilters = filters;
        QTimer::singleShot(0, [reply, path = answer] { reply(path); });
    }
};

} // namespace moravel::testing
