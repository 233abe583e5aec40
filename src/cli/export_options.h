#pragma once

#include "clip_options.h"
#include "date_time.h"
#include "day_options.h"
#include "export_formats.h"
#include "language.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace moravel {

// The exporter's command line: the form and language of the export, the
// filters, where the export goes, the take files it reads, and the shoot day
// and clip list options.
struct ExportOptions {
    const ExportFormats::Row *format = &ExportFormats::of(kDefaultFormat);
    Language language = Language::English;
    std::optional<std::string> production;
    bool goodOnly = false;
    bool check = false;
    QString search;
    QString output;
    QString outputDir;
    QStringList inputs;
    DateTime exportedAt;
    ClipOptions clips;
    DayOptions days;

    // Fills the options from `arguments` through `parser`, or returns the
    // usage error's text. With --help or --version nothing else is read.
    std::optional<QString> parse(const QStringList &arguments, QCommandLineParser &parser);
    // The options, the exit statuses and the environment the command reads.
    static QString helpText(const QCommandLineParser &parser);

private:
    static constexpr ExportFormat kDefaultFormat = ExportFormat::Markdown;

    // The export time SOURCE_DATE_EPOCH fixes, or else now.
    std::optional<QString> readExportTime();
    // "a, b, c or d": the names of the forms the command line makes, in the
    // order of their declaration; the default one marked as such.
    static QString formatNames(bool markDefault);
};

} // namespace moravel
