/*
 * Turns the argument list into filled options, or into the text of the first usage error met.
 * parse declares the options on the caller's parser, lets it split the arguments, then checks and
 * stores the values one after another, the export time last. An error ends it midway with some
 * fields already set, so the options are fit for use only when it returns nothing. The caller
 * keeps the parser, since --help and --version are reported through it, not through a field.
 */
#include "export_options.h"

#include "system_language.h"

#include <QCommandLineOption>

namespace moravel {
namespace {

QString nameOf(const ExportFormats::Row &form)
{
    return QString::fromLatin1(form.name.data(), static_cast<qsizetype>(form.name.size()));
}

// The command's own options; the day and clip options add theirs.
struct Switches {
    QCommandLineOption format;
    QCommandLineOption lang;
    QCommandLineOption production;
    QCommandLineOption goodOnly;
    QCommandLineOption search;
    QCommandLineOption output;
    QCommandLineOption outputDir;
    QCommandLineOption check;
};

Switches switches(const QString &formatNames)
{
    // These fill Switches by position, and every field has the same type: two entries swapped
    // would compile, and --search, say, would be read as --output. An option with a third argument
    // takes a value; one without is a plain flag.
    return {
        QCommandLineOption(QStringLiteral("format"), QStringLiteral("Export form: %1.").arg(formatNames),
                           QStringLiteral("format")),
        QCommandLineOption(QStringLiteral("lang"),
                           QStringLiteral("Language of the export: en or it (default: the system's)."),
                           QStringLiteral("language")),
        QCommandLineOption(QStringLiteral("production"),
                           QStringLiteral("Only the takes of this production title."),
                           QStringLiteral("title")),
        QCommandLineOption(QStringLiteral("good-only"), QStringLiteral("Only the takes marked good.")),
        QCommandLineOption(QStringLiteral("search"),
                           QStringLiteral("Only the takes whose notes contain this text (any case)."),
                           QStringLiteral("text")),
        QCommandLineOption(QStringLiteral("output"),
                           QStringLiteral("Write the export to this file (-: standard output, the default)."),
                           QStringLiteral("file")),
        QCommandLineOption(
            QStringLiteral("output-dir"),
            QStringLiteral("Write the export into this folder under its suggested name and print its path."),
            QStringLiteral("folder")),
        QCommandLineOption(
            QStringLiteral("check"),
            QStringLiteral("Print the take-number checks of the takes (repeated or missing numbers, "
                           "scenes with no good take) instead of an export.")),
    };
}

} // namespace

QString ExportOptions::helpText(const QCommandLineParser &parser)
{
    // The statuses repeat ExportCommand::ExitCode by hand, so a change there must be made here
    // too. The parser must already hold the options, which parse declares.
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

QString ExportOptions::formatNames(bool markDefault)
{
    QStringList names;
    // The index becomes an ExportFormat by cast, which relies on the enum's values running from 0
    // without gaps, one for each row.
    for (size_t index = 0; index < ExportFormats::all().size(); ++index) {
        const ExportFormats::Row &form = ExportFormats::of(static_cast<ExportFormat>(index));
        if (!form.hasDocument())
            continue;
        names << nameOf(form);
        if (markDefault && form.format == kDefaultFormat)
            names.last() += QStringLiteral(" (default)");
    }
    // Names a, b and c leave c here and give "a, b or c". The list must not be empty when its last
    // name is taken.
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

std::optional<QString> ExportOptions::parse(const QStringList &arguments, QCommandLineParser &parser)
{
    const Switches own = switches(formatNames(true));
    parser.setApplicationDescription(
        QStringLiteral("Exports the takes of one or more take export files, read as one log: a take found "
                       "in several files is kept once, from the file exported last."));
    parser.addOptions({own.format, own.lang, own.production, own.goodOnly, own.search, own.output,
                       own.outputDir, own.check});
    days.addTo(parser);
    clips.addTo(parser);
    parser.addPositionalArgument(QStringLiteral("FILE.json"),
                                 QStringLiteral("The take exports to read; - reads standard input."),
                                 QStringLiteral("FILE.json..."));
    parser.addHelpOption();
    parser.addVersionOption();
    // parse, unlike process, neither prints nor exits on a bad option: the text goes back to the
    // caller.
    if (!parser.parse(arguments))
        return parser.errorText();
    // Comes before the checks below, so --help needs no input file; format keeps its default and
    // stays a valid pointer.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version")))
        return std::nullopt;

    if (parser.isSet(own.format)) {
        const QString name = parser.value(own.format);
        format = ExportFormats::document(name.toStdString());
        // format is left null on this path; drawsPages and run both test the error before they
        // read it.
        if (!format)
            return QStringLiteral("Unknown format \"%1\": use %2.").arg(name, formatNames(false));
    }
    if (parser.isSet(own.lang)) {
        const QString code = parser.value(own.lang);
        if (code != QLatin1String("en") && code != QLatin1String("it"))
            return QStringLiteral("Unknown language \"%1\": use en or it.").arg(code);
        language = code == QLatin1String("it") ? Language::Italian : Language::English;
    } else {
        language = systemLanguage();
    }
    // Stays unset without the option, so an empty title given is not the same as none.
    if (parser.isSet(own.production))
        production = parser.value(own.production).toStdString();
    goodOnly = parser.isSet(own.goodOnly);
    check = parser.isSet(own.check);
    // isSet looks at what was typed, not at the value: even "--output -" or the default format by
    // name is refused.
    if (check && (parser.isSet(own.format) || parser.isSet(own.output) || parser.isSet(own.outputDir)))
        return QStringLiteral("--check prints its findings to standard output: use it without --format, "
                              "--output or --output-dir.");
    search = parser.value(own.search);
    if (auto dayError = days.read(parser))
        return dayError;
    if (parser.isSet(own.output) && parser.isSet(own.outputDir))
        return QStringLiteral("Use either --output or --output-dir, not both.");
    output = parser.value(own.output);
    outputDir = parser.value(own.outputDir);
    // An empty value later looks the same as a missing option, and writeDocument would send the
    // export to standard output; isSet tells the two apart.
    if ((parser.isSet(own.output) && output.isEmpty()) ||
        (parser.isSet(own.outputDir) && outputDir.isEmpty()))
        return QStringLiteral("The output path is empty.");

    inputs = parser.positionalArguments();
    if (inputs.isEmpty())
        return QStringLiteral("Missing the take export file.");
    // loadFiles would read standard input anew for each -, and the second read would find it used
    // up.
    if (inputs.count(QStringLiteral("-")) > 1)
        return QStringLiteral("Standard input can be read once: give - at most once.");
    // Needs format settled, since it is told whether that form writes takes onto clips.
    if (auto clipError = clips.read(parser, format->renderClips != nullptr))
        return clipError;
    return readExportTime();
}

std::optional<QString> ExportOptions::readExportTime()
{
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    if (epoch.isEmpty()) {
        exportedAt = DateTime::currentLocal();
        return std::nullopt;
    }
    bool ok = false;
    const qint64 seconds = epoch.toLongLong(&ok);
    // -1 parses but is negative, 12x does not parse: both end without a stamp, as does a number
    // fromUnixSecondsLocal turns down. 0 is accepted.
    const std::optional<DateTime> stamp =
        ok && seconds >= 0 ? DateTime::fromUnixSecondsLocal(seconds) : std::nullopt;
    if (!stamp)
        return QStringLiteral("SOURCE_DATE_EPOCH must be a whole number of seconds since 1970, up to "
                              "the year 9999.");
    exportedAt = *stamp;
    return std::nullopt;
}

} // namespace moravel
