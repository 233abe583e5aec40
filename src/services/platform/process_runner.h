#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace moravel {

struct ProcessOutcome {
    bool started = false;
    QString startError; // why it could not be started
    int exitCode = -1;  // -1 also when it crashed
    QByteArray errorOutput;
};

// Runs a program without a shell, with the inherited environment, and
// reports when it has ended. Programs are found on PATH. The program reads
// `input` on its standard input, which then ends: a long text travels there,
// as a single argument is limited to a few hundred kilobytes at most.
class ProcessRunner {
public:
    using Done = std::function<void(const ProcessOutcome &)>;
    virtual ~ProcessRunner() = default;
    // The full path of `program` on PATH, or an empty text.
    virtual QString locate(const QString &program) const = 0;
    // Calls `done` once, later on the event loop.
    virtual void run(const QString &program, const QStringList &arguments, const QByteArray &input,
                     Done done) = 0;
};

} // namespace moravel
