#include "export_command.h"

#include "atomic_file.h"
#include "check_messages.h"
#include "console_output.h"
#include "daily_report.h"
#include "editorial_error.h"
#include "editorial_rows.h"
#include "export_options.h"
#include "file_names.h"
#include "file_system_path.h"
#include "shared_messages.h"
#include "shoot_days.h"
#include "take_checks.h"
#include "take_filter.h"
#include "take_log_set.h"
#include "tavero_export.h"
#include "translation.h"

#include <QCommandLineParser>
#include <QDir>
#include <QLocale>

#include <optional>

#include <unistd.h>

namespace moravel {
namespace {

using console::print;
using console::printLine;

// What the command writes to standard output is its result: losing it is a
// failed export, not a success.
void printResult(std::FILE *out, std::string_view text)
{
    print(out, text);
    if (std::fflush(out) != 0 || std::ferror(out))
        throw FileWriteError("cannot write to standard output");
}

void printUsageError(std::FILE *err, const QString &error)
{
    printLine(err, QStringLiteral("moravel-export: ") + error);
    printLine(err, QStringLiteral("Try 'moravel-export --help' for more information."));
}

QString pdfForTerminal()
{
    return QStringLiteral("A PDF is not for a terminal: give --output or --output-dir, or redirect standard "
                          "output.");
}

// One line per finding, for people and for scripts alike; times as the
// report of the same language prints them.
QString checkReport(const TakeChecks &checks, Language language)
{
    if (checks.findings().empty())
        return CheckMessages::noProblems() + QLatin1Char('\n');
    const QLocale locale = DailyReportContent::localeFor(language, QLocale::system());
    QString lines;
    for (const TakeCheck &finding : checks.findings())
        lines += CheckMessages::line(finding, locale) + QLatin1Char('\n');
    return lines;
}

// The takes the checks read: all of the production and day, whatever
// --good-only and --search keep, which choose what is listed, not what is
// missing.
TakeList checkedTakes(const TakeLogSet &logs, const TakeFilter &filter, const ExportOptions &options)
{
    return options.days.keep(logs, logs.apply(filter.productionOnly()));
}

// The daily report of the takes, on the paper of the system's locale, its
// dates and times in the report language's forms for the system's region,
// one section per shoot day with the checks of that day.
std::string drawReport(const TakeLogSet &logs, const TakeList &takes, const TakeList &checked,
                       std::string_view productionName, const ExportOptions &options)
{
    const QLocale region = QLocale::system();
    const ShootDays shootDays = options.days.shootDays(logs);
    return DailyReport(DailyReportContent::build(
                           {logs, takes, checked, shootDays, productionName, options.language,
                            DailyReportContent::localeFor(options.language, region), options.exportedAt}))
        .pdf(DailyReport::paperFor(region));
}

// The list's values kept where the take's differ, so that whoever runs the
// export knows where to look.
void printConflicts(std::FILE *err, const std::vector<writers::CellConflict> &conflicts)
{
    if (conflicts.empty())
        return;
    printLine(err, SharedMessages::cellConflicts(qsizetype(conflicts.size())));
    const auto text = [](const std::string &value) { return QString::fromStdString(value).simplified(); };
    for (const writers::CellConflict &conflict : conflicts)
        printLine(err, SharedMessages::cellConflict(text(conflict.clipName), text(conflict.column),
                                                    text(conflict.listValue), text(conflict.takeValue)));
}

void printLoadError(std::FILE *err, const ExportOptions &options, const QString &input,
                    std::string_view error)
{
    // With several files the error alone would not say which one failed.
    if (options.inputs.size() > 1)
        print(err, (input + QStringLiteral(": ")).toStdString());
    print(err, SharedMessages::loadFailed().toStdString());
    print(err, error);
    print(err, "\n");
}

// Reads every take file into `files`; false after saying on `err` which one
// could not be read.
bool loadFiles(const ExportOptions &options, std::FILE *err, std::vector<TakeLogSet::File> &files)
{
    files.reserve(static_cast<size_t>(options.inputs.size()));
    for (const QString &input : options.inputs) {
        try {
            files.push_back(std::make_shared<const TaveroExport>(input == QLatin1String("-")
                                                                     ? TaveroExport::fromStandardInput()
                                                                     : TaveroExport::fromFile(input)));
        } catch (const LoadError &error) {
            printLoadError(err, options, input, error.what());
            return false;
        } catch (const std::bad_alloc &) {
            printLoadError(err, options, input, "not enough memory to read it");
            return false;
        }
    }
    return true;
}

// What the command writes and the status it ends with once that is written;
// with no document, the status to end with at once.
struct Outcome {
    std::optional<std::string> document;
    int status = ExportCommand::Success;
};

Outcome checkOutcome(const TakeLogSet &logs, const TakeList &takes, Language language)
{
    const TakeChecks checks(logs, takes);
    return {checkReport(checks, language).toStdString(),
            checks.findings().empty() ? ExportCommand::Success : ExportCommand::ChecksFound};
}

// An editorial form: the takes written onto the clips of the clip list.
Outcome editorialOutcome(const TakeList &takes, const ExportOptions &options, std::FILE *err)
{
    bool noneMatched = false;
    const auto join = options.clips.join(takes, options.language, err, noneMatched);
    if (!join)
        return {std::nullopt, noneMatched ? ExportCommand::NoTakes : ExportCommand::LoadFailed};
    Outcome outcome;
    try {
        outcome.document = options.format->renderClips(takes, *join);
    } catch (const writers::EditorialError &error) {
        printLine(err, SharedMessages::exportFailed() + QString::fromUtf8(error.what()));
        return {std::nullopt, ExportCommand::LoadFailed};
    }
    printConflicts(err, writers::cellConflicts(takes, *join, options.format->format));
    return outcome;
}

// Where the document goes: a file, a file in a folder under its suggested
// name, or standard output.
int writeDocument(const std::string &document, std::string_view productionName, const ExportOptions &options,
                  std::FILE *out, std::FILE *err)
{
    // A terminal shows the bytes of a PDF as noise and may take some as commands.
    const TerminalOutput terminal =
        options.format->drawnByCaller ? TerminalOutput::Refused : TerminalOutput::Allowed;
    try {
        if (!options.outputDir.isEmpty()) {
            const QString path = QDir(options.outputDir)
                                     .filePath(QString::fromStdString(
                                         suggestedFileName(productionName, options.format->extension)));
            writeFileAtomically(path, document, terminal);
            // The name as the file system has it, for the script that reads it.
            printResult(out, (encodeFilePath(path) + '\n').toStdString());
        } else if (!options.output.isEmpty() && options.output != QLatin1String("-")) {
            writeFileAtomically(options.output, document, terminal);
        } else {
            printResult(out, document);
        }
    } catch (const TerminalOutputError &) {
        printUsageError(err, pdfForTerminal());
        return ExportCommand::UsageError;
    } catch (const FileWriteError &error) {
        print(err, SharedMessages::exportFailed().toStdString());
        print(err, error.what());
        print(err, "\n");
        return ExportCommand::WriteFailed;
    }
    return ExportCommand::Success;
}

} // namespace

bool ExportCommand::drawsPages(const QStringList &arguments)
{
    QCommandLineParser parser;
    ExportOptions options;
    return !options.parse(arguments, parser) && options.format->drawnByCaller;
}

int ExportCommand::run(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    QCommandLineParser parser;
    ExportOptions options;
    auto usageError = options.parse(arguments, parser);
    if (!usageError && options.format->drawnByCaller && options.outputDir.isEmpty() &&
        (options.output.isEmpty() || options.output == QLatin1String("-")) && isatty(fileno(out)))
        usageError = pdfForTerminal();
    if (usageError) {
        printUsageError(err, *usageError);
        return UsageError;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        print(out, ExportOptions::helpText(parser).toStdString());
        return Success;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        printLine(out, QStringLiteral("moravel-export ") + QStringLiteral(MORAVEL_VERSION));
        return Success;
    }
    Translation translation;
    translation.follow(options.language);

    std::vector<TakeLogSet::File> files;
    if (!loadFiles(options, err, files))
        return LoadFailed;
    const TakeLogSet logs(std::move(files));

    const TakeFilter filter{options.production, options.goodOnly, options.search};
    const TakeList takes =
        options.check ? checkedTakes(logs, filter, options) : options.days.keep(logs, logs.apply(filter));
    if (takes.empty()) {
        printLine(err, SharedMessages::noTakes());
        return NoTakes;
    }

    const std::string productionName = exportProductionName(logs, options.production);
    Outcome outcome;
    if (options.check)
        outcome = checkOutcome(logs, takes, options.language);
    else if (options.format->renderClips)
        outcome = editorialOutcome(takes, options, err);
    else if (options.format->drawnByCaller)
        outcome.document =
            drawReport(logs, takes, checkedTakes(logs, filter, options), productionName, options);
    else
        outcome.document =
            options.format->render(takes, productionName, options.language, options.exportedAt);
    if (!outcome.document)
        return outcome.status;
    const int written = writeDocument(*outcome.document, productionName, options, out, err);
    return written == Success ? outcome.status : written;
}

} // namespace moravel
