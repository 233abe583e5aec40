#pragma once

#include "launcher.h"

namespace moravel {

class ProcessRunner;

// Runs the platform's opener (`open` on macOS, `xdg-open` on Linux and
// other Unix systems, `explorer` on Windows) and waits for it to end. Its
// exit status is not looked at: openers report failures in their own way.
class SystemLauncher : public Launcher {
public:
    explicit SystemLauncher(ProcessRunner &runner);
    static QString opener();
    void open(const QString &path, Done done) override;

private:
    ProcessRunner &m_runner;
};

} // namespace moravel
