#pragma once

#include "launcher.h"
#include "process_runner.h"
#include "save_dialog.h"

#include <QStringList>
#include <QTimer>

#include <optional>

namespace moravel::testing {

// Answers the save dialog with `answer` (nothing: cancelled), later on the event loop.
class FakeSaveDialog : public SaveDialog {
public:
    std::optional<QString> answer;
    QStringList asked; // title, suggested name, extension
    void askSavePath(const QString &title, const QString &suggestedName, const QString &extension,
                     Answer reply) override
    {
        asked = {title, suggestedName, extension};
        QTimer::singleShot(0, [reply, path = answer] { reply(path); });
    }
};

// Finds `osascript` at `osascriptPath` (empty: nowhere) and nothing else;
// every run ends with `outcome`.
class FakeRunner : public ProcessRunner {
public:
    QString osascriptPath = QStringLiteral("/usr/bin/osascript");
    ProcessOutcome outcome{true, {}, 0, {}};
    QString program;
    QStringList arguments;
    QByteArray input;
    QString locate(const QString &name) const override
    {
        return name == QLatin1String("osascript") ? osascriptPath : QString();
    }
    void run(const QString &name, const QStringList &args, const QByteArray &stdinData, Done done) override
    {
        program = name;
        arguments = args;
        input = stdinData;
        QTimer::singleShot(0, [done, result = outcome] { done(result); });
    }
};

// Records what it opens; `error` makes the opener fail to start.
class FakeLauncher : public Launcher {
public:
    QStringList opened;
    std::optional<QString> error;
    void open(const QString &path, Done done) override
    {
        opened << path;
        QTimer::singleShot(0, [done, result = error] { done(result); });
    }
};

} // namespace moravel::testing
