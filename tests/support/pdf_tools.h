#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace moravel::testing {

struct ToolRun {
    int exitCode = -1;
    QString out; // standard output, then standard error
};

// Runs one of the PDF tools (pdftotext, qpdf, pdffonts) to its end.
inline ToolRun runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {-1, program + QStringLiteral(" did not run: ") + process.errorString()};
    return {process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

// The text of a PDF as pdftotext lays it out; a form feed ends each page.
inline ToolRun pdfText(const QString &path)
{
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

} // namespace moravel::testing
