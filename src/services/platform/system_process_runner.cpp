/*
 * Finds programs on PATH and runs each in a QProcess of its own. Signal handlers carry a run
 * through: the input is written once the program has started, then either a failed start or the
 * end reports the outcome and disposes of the process.
 */
#include "system_process_runner.h"

#include <QProcess>
#include <QStandardPaths>

namespace moravel {

QString SystemProcessRunner::locate(const QString &program) const
{
    return QStandardPaths::findExecutable(program);
}

void SystemProcessRunner::run(const QString &program, const QStringList &arguments, const QByteArray &input,
                              Done done)
{
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardOutputFile(QProcess::nullDevice());
    // Written as the program reads it; a program that ends without reading
    // all of it ends the writing too.
    QObject::connect(process, &QProcess::started, process, [process, input] {
        process->write(input);
        // Closing takes effect after the pending input is written; a program that reads to the end
        // of its input would otherwise wait forever.
        process->closeWriteChannel();
    });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, done](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return; // a crash is reported by finished()
                         done({false, process->errorString(), -1, {}});
                         // Deletion waits for the event loop, since the process is still emitting
                         // this signal.
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, done](int exitCode, QProcess::ExitStatus status) {
                         const int code = status == QProcess::NormalExit ? exitCode : -1;
                         done({true, {}, code, process->readAllStandardError()});
                         process->deleteLater();
                     });
    process->start();
}

} // namespace moravel
