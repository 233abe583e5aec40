#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace moravel {

// Asks the user for a file to read. The desktop shows the platform's open
// dialog; tests answer directly.
class OpenDialog {
public:
    using Answer = std::function<void(std::optional<QString> path)>;
    virtual ~OpenDialog() = default;
    // Calls `answer` once, later on the event loop, with the chosen full path
    // or nothing when the user cancels. `nameFilters` read like
    // "Clip lists (*.ale *.csv)".
    virtual void askOpenPath(const QString &title, const QStringList &nameFilters, Answer answer) = 0;
};

} // namespace moravel
