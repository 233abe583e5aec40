#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace moravel {

// Shows a file with its default application.
class Launcher {
public:
    // Nothing on success, else why the opener could not be started.
    using Done = std::function<void(std::optional<QString> error)>;
    virtual ~Launcher() = default;
    virtual void open(const QString &path, Done done) = 0;
};

} // namespace moravel
