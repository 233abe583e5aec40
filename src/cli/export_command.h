#pragma once

#include <QStringList>

#include <cstdio>

namespace moravel {

// The command-line exporter: loads a take export, filters it like the
// desktop's filter bar and writes one export document, or the take-number
// checks of those takes.
class ExportCommand {
public:
    enum ExitCode {
        Success = 0,
        LoadFailed = 1,
        UsageError = 2,
        NoTakes = 3,
        WriteFailed = 4,
        ChecksFound = 5
    };

    // `arguments` includes the program name first, as QCoreApplication gives it.
    // A form drawn on pages (the PDF report) needs a QGuiApplication.
    static int run(const QStringList &arguments, std::FILE *out = stdout, std::FILE *err = stderr);
    // Whether `arguments` ask for a form drawn on pages; false for any usage error.
    static bool drawsPages(const QStringList &arguments);
};

} // namespace moravel
