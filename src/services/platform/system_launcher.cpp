/*
 * Opens a file by looking up the platform's opener on PATH and running it with the path as its one
 * argument, then turns the outcome into an error text or nothing.
 */
#include "system_launcher.h"

#include "process_runner.h"

#include <QDir>

namespace moravel {

SystemLauncher::SystemLauncher(ProcessRunner &runner) : m_runner(runner) {}

QString SystemLauncher::opener()
{
#if defined(Q_OS_MACOS)
    return QStringLiteral("open");
#elif defined(Q_OS_WIN)
    return QStringLiteral("explorer");
#else
    return QStringLiteral("xdg-open");
#endif
}

void SystemLauncher::open(const QString &path, Done done)
{
    const QString program = m_runner.locate(opener());
    if (program.isEmpty()) {
        // This failure calls `done` before open() returns, while the runner reports later on the
        // event loop.
        done(QStringLiteral("cannot open the file: the program \"%1\" was not found").arg(opener()));
        return;
    }
    m_runner.run(program, {QDir::toNativeSeparators(path)}, {}, [done](const ProcessOutcome &outcome) {
        if (!outcome.started)
            done(QStringLiteral("cannot open the file: %1").arg(outcome.startError));
        else
            done(std::nullopt);
    });
}

} // namespace moravel
