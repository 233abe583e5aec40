#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace moravel {

// Asks the user where to save an export. The desktop shows the platform's
// save dialog; tests answer directly.
class SaveDialog {
public:
    using Answer = std::function<void(std::optional<QString> path)>;
    virtual ~SaveDialog() = default;
    // Calls `answer` once, later on the event loop, with the chosen full path
    // or nothing when the user cancels.
    virtual void askSavePath(const QString &title, const QString &suggestedName, const QString &extension,
                             Answer answer) = 0;
};

} // namespace moravel
