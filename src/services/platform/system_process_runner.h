/*
 * Runs programs through QProcess, holding no state of its own, so runs can overlap.
 */
#pragma once

#include "process_runner.h"

namespace moravel {

class SystemProcessRunner : public ProcessRunner {
public:
    QString locate(const QString &program) const override;
    void run(const QString &program, const QStringList &arguments, const QByteArray &input,
             Done done) override;
};

} // namespace moravel
