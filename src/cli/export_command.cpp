#include "export_command.h"

#include "atomic_file.h"
#include "check_messages.h"
#include "clip_options.h"
#include "daily_report.h"
#include "day_options.h"
#include "editorial_error.h"
#include "editorial_rows.h"
#include "export_formats.h"
#include "file_names.h"
#include "file_system_path.h"
#include "shared_messages.h"
#include "shoot_days.h"
#include "system_language.h"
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

void print(std::FILE *stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

void printLine(std::FILE *stream, const QString &line)
{
    print(stream, (line + QLatin1Char('\n')).toStdString());
}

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

constexpr ExportFormat kDefaultFormat = ExportFormat::Markdown;

struct Options {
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
};

QString helpText(const QCommandLineParser &parser)
{
    return parser.helpText() +
           QStringLiteral(
               "\nExit status: 0 done, 1 a take file or the clip list could not be loaded (or an ALE cannot "
               "hold the list's clips), 2 usage "
               "error, 3 no take passes the filters (or matches a clip), 4 the output could not "
               "be written, 5 --check found a problem.\nSOURCE_DATE_EPOCH (seconds since 1970, "
               "up to the year 9999) fixes the export time, shown in local time.\npdf is the printable daily "
               "report, on US Letter or A4 as the system's locale uses; it is never written to a "
               "terminal.\n") +
           ClipOptions::helpText();
}

QString nameOf(const ExportFormats::Row &form)
{
    return QString::fromLatin1(form.name.data(), static_cast<qsizetype>(form.name.size()));
}

// "a, b, c or d": the names of the forms the command line makes, in the order
// of their declaration; the default one marked as such.
QString formatNames(bool markDefault)
{
    QStringList names;
    for (size_t index = 0; index < ExportFormats::all().size(); ++index) {
        const ExportFormats::Row &form = ExportFormats::of(static_cast<ExportFormat>(index));
        if (!form.hasDocument())
            continue;
        names << nameOf(form);
        if (markDefault && form.format == kDefaultFormat)
            names.last() += QStringLiteral(" (default)");
    }
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// Fills `options` or returns the usage error's text.
std::optional<QString> parse(const QStringList &arguments, QCommandLineParser &parser, Options &options)
{
    const QCommandLineOption format(QStringLiteral("format"),
                                    QStringLiteral("Export form: %1.").arg(formatNames(true)),
                                    QStringLiteral("format"));
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("Language of the export: en or it (default: the system's)."),
                                  QStringLiteral("language"));
    const QCommandLineOption production(QStringLiteral("production"),
                                        QStringLiteral("Only the takes of this production title."),
                                        QStringLiteral("title"));
    const QCommandLineOption goodOnly(QStringLiteral("good-only"),
                                      QStringLiteral("Only the takes marked good."));
    const QCommandLineOption search(
        QStringLiteral("search"), QStringLiteral("Only the takes whose notes contain this text (any case)."),
        QStringLiteral("text"));
    const QCommandLineOption output(
        QStringLiteral("output"),
        QStringLiteral("Write the export to this file (-: standard output, the default)."),
        QStringLiteral("file"));
    const QCommandLineOption outputDir(
        QStringLiteral("output-dir"),
        QStringLiteral("Write the export into this folder under its suggested name and print its path."),
        QStringLiteral("folder"));
    parser.setApplicationDescription(
        QStringLiteral("Exports the takes of one or more take export files, read as one log: a take found "
                       "in several files is kept once, from the file exported last."));
    const QCommandLineOption check(
        QStringLiteral("check"),
        QStringLiteral("Print the take-number checks of the takes (repeated or missing numbers, scenes "
                       "with no good take) instead of an export."));
    parser.addOptions({format, lang, production, goodOnly, search, output, outputDir, check});
    options.days.addTo(parser);
    options.clips.addTo(parser);
    parser.addPositionalArgument(QStringLiteral("FILE.json"),
                                 QStringLiteral("The take exports to read; - reads standard input."),
                                 QStringLiteral("FILE.json..."));
    parser.addHelpOption();
    parser.addVersionOption();
    if (!parser.parse(arguments))
        return parser.errorText();
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version")))
        return std::nullopt;

    if (parser.isSet(format)) {
        const QString name = parser.value(format);
        options.format = ExportFormats::document(name.toStdString());
        if (!options.format)
            return QStringLiteral("Unknown format \"%1\": use %2.").arg(name, formatNames(false));
    }
    if (parser.isSet(lang)) {
        const QString code = parser.value(lang);
        if (code != QLatin1String("en") && code != QLatin1String("it"))
            return QStringLiteral("Unknown language \"%1\": use en or it.").arg(code);
        options.language = code == QLatin1String("it") ? Language::Italian : Language::English;
    } else {
        options.language = systemLanguage();
    }
    if (parser.isSet(production))
        options.production = parser.value(production).toStdString();
    options.goodOnly = parser.isSet(goodOnly);
    options.check = parser.isSet(check);
    if (options.check && (parser.isSet(format) || parser.isSet(output) || parser.isSet(outputDir)))
        return QStringLiteral("--check prints its findings to standard output: use it without --format, "
                              "--output or --output-dir.");
    options.search = parser.value(search);
    if (auto dayError = options.days.read(parser))
        return dayError;
    if (parser.isSet(output) && parser.isSet(outputDir))
        return QStringLiteral("Use either --output or --output-dir, not both.");
    options.output = parser.value(output);
    options.outputDir = parser.value(outputDir);
    if ((parser.isSet(output) && options.output.isEmpty()) ||
        (parser.isSet(outputDir) && options.outputDir.isEmpty()))
        return QStringLiteral("The output path is empty.");

    options.inputs = parser.positionalArguments();
    if (options.inputs.isEmpty())
        return QStringLiteral("Missing the take export file.");
    if (options.inputs.count(QStringLiteral("-")) > 1)
        return QStringLiteral("Standard input can be read once: give - at most once.");
    if (auto clipError = options.clips.read(parser, options.format->renderClips != nullptr))
        return clipError;

    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    if (epoch.isEmpty()) {
        options.exportedAt = DateTime::currentLocal();
    } else {
        bool ok = false;
        const qint64 seconds = epoch.toLongLong(&ok);
        const std::optional<DateTime> stamp =
            ok && seconds >= 0 ? DateTime::fromUnixSecondsLocal(seconds) : std::nullopt;
        if (!stamp)
            return QStringLiteral("SOURCE_DATE_EPOCH must be a whole number of seconds since 1970, up to "
                                  "the year 9999.");
        options.exportedAt = *stamp;
    }
    return std::nullopt;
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
TakeList checkedTakes(const TakeLogSet &logs, const TakeFilter &filter, const Options &options)
{
    return options.days.keep(logs, logs.apply(filter.productionOnly()));
}

// The daily report of the takes, on the paper of the system's locale, its
// dates and times in the report language's forms for the system's region,
// one section per shoot day with the checks of that day.
std::string drawReport(const TakeLogSet &logs, const TakeList &takes, const TakeList &checked,
                       std::string_view productionName, const Options &options)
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

void printLoadError(std::FILE *err, const Options &options, const QString &input, std::string_view error)
{
    // With several files the error alone would not say which one failed.
    if (options.inputs.size() > 1)
        print(err, (input + QStringLiteral(": ")).toStdString());
    print(err, SharedMessages::loadFailed().toStdString());
    print(err, error);
    print(err, "\n");
}

} // namespace

bool ExportCommand::drawsPages(const QStringList &arguments)
{
    QCommandLineParser parser;
    Options options;
    return !parse(arguments, parser, options) && options.format->drawnByCaller;
}

int ExportCommand::run(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    QCommandLineParser parser;
    Options options;
    auto usageError = parse(arguments, parser, options);
    if (!usageError && options.format->drawnByCaller && options.outputDir.isEmpty() &&
        (options.output.isEmpty() || options.output == QLatin1String("-")) && isatty(fileno(out)))
        usageError = pdfForTerminal();
    if (usageError) {
        printUsageError(err, *usageError);
        return UsageError;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        print(out, helpText(parser).toStdString());
        return Success;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        printLine(out, QStringLiteral("moravel-export ") + QStringLiteral(MORAVEL_VERSION));
        return Success;
    }
    Translation translation;
    translation.follow(options.language);

    std::vector<TakeLogSet::File> files;
    files.reserve(static_cast<size_t>(options.inputs.size()));
    for (const QString &input : options.inputs) {
        try {
            files.push_back(std::make_shared<const TaveroExport>(input == QLatin1String("-")
                                                                     ? TaveroExport::fromStandardInput()
                                                                     : TaveroExport::fromFile(input)));
        } catch (const LoadError &error) {
            printLoadError(err, options, input, error.what());
            return LoadFailed;
        } catch (const std::bad_alloc &) {
            printLoadError(err, options, input, "not enough memory to read it");
            return LoadFailed;
        }
    }
    const TakeLogSet logs(std::move(files));

    const TakeFilter filter{options.production, options.goodOnly, options.search};
    const TakeList takes =
        options.check ? checkedTakes(logs, filter, options) : options.days.keep(logs, logs.apply(filter));
    if (takes.empty()) {
        printLine(err, SharedMessages::noTakes());
        return NoTakes;
    }

    const std::string productionName = exportProductionName(logs, options.production);
    std::string document;
    int status = Success;
    if (options.check) {
        const TakeChecks checks(logs, takes);
        document = checkReport(checks, options.language).toStdString();
        status = checks.findings().empty() ? Success : ChecksFound;
    } else if (options.format->renderClips) {
        bool noneMatched = false;
        const auto join = options.clips.join(takes, options.language, err, noneMatched);
        if (!join)
            return noneMatched ? NoTakes : LoadFailed;
        try {
            document = options.format->renderClips(takes, *join);
        } catch (const writers::EditorialError &error) {
            printLine(err, SharedMessages::exportFailed() + QString::fromUtf8(error.what()));
            return LoadFailed;
        }
        printConflicts(err, writers::cellConflicts(takes, *join, options.format->format));
    } else if (options.format->drawnByCaller) {
        document = drawReport(logs, takes, checkedTakes(logs, filter, options), productionName, options);
    } else {
        document = options.format->render(takes, productionName, options.language, options.exportedAt);
    }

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
        return UsageError;
    } catch (const FileWriteError &error) {
        print(err, SharedMessages::exportFailed().toStdString());
        print(err, error.what());
        print(err, "\n");
        return WriteFailed;
    }
    return status;
}

} // namespace moravel
