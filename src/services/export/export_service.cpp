/*
 * Carries one export from request to delivery. exportTakes looks up the form's row and picks a
 * route: saveAndOpen asks for a path, writes the document and opens it, while exportToAppleNotes
 * feeds a script to osascript and turns to writeFallback when no note can be made that way. The
 * steps are chained through callbacks that hold the platform by reference, so the ExportPlatform
 * must outlive the export. A cancelled dialog ends in done, and errors end in failed.
 */
#include "export_service.h"

#include "atomic_file.h"
#include "catalogue.h"
#include "export_formats.h"
#include "export_writers.h"
#include "file_names.h"
#include "launcher.h"
#include "process_runner.h"
#include "save_dialog.h"

#include <cstdio>
#include <stdexcept>

namespace moravel {
namespace {

// Passes the length explicitly, because a string_view need not end in a NUL.
QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString errorText(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

} // namespace

void printDiagnosticLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    // A line feed is added if the text lacks one, so process output that already ends in one does
    // not leave a blank line.
    if (!bytes.endsWith('\n'))
        std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString ExportService::saveDialogTitle(Language language)
{
    return Catalogue::text(language, "ExportService", QT_TRANSLATE_NOOP("ExportService", "Save export as"));
}

// The order of the tests matters: the PDF and editorial rows have a null render as well, so they
// must be handled before the test that sends a null render to the Notes route.
void ExportService::exportTakes(ExportRequest request, ExportPlatform &platform, Done done, Failed failed)
{
    try {
        const ExportFormats::Row &form = ExportFormats::of(request.format);
        if (form.drawnByCaller) {
            if (!request.document)
                throw std::invalid_argument("no document drawn for this form");
            // Takes just the document out of the request; its name and language are still needed
            // for the dialog.
            std::string content = std::move(*request.document);
            saveAndOpen(std::move(content), form.extension, request, platform, std::move(done),
                        std::move(failed));
            return;
        }
        if (form.renderClips) {
            if (!request.clips)
                throw std::invalid_argument("no clip list to write the takes onto");
            // Rendered before the call: a refusal it throws must find `failed`
            // not yet moved into the call's arguments.
            std::string content = form.renderClips(request.takes, *request.clips);
            saveAndOpen(std::move(content), form.extension, request, platform, std::move(done),
                        std::move(failed));
            return;
        }
        if (!form.render) {
            exportToAppleNotes(std::move(request), platform, std::move(done), std::move(failed));
            return;
        }
        std::string content =
            form.render(request.takes, request.productionName, request.language, platform.clock());
        saveAndOpen(std::move(content), form.extension, request, platform, std::move(done),
                    std::move(failed));
    } catch (const std::exception &error) {
        failed(errorText(error));
    }
}

// Reads the request before returning and captures none of it, so the callbacks do not depend on
// the caller's request staying alive.
void ExportService::saveAndOpen(std::string content, std::string_view extension, const ExportRequest &request,
                                ExportPlatform &platform, Done done, Failed failed)
{
    const QString suggested = toQString(suggestedFileName(request.productionName, extension));
    // Shared, so that copying the callback copies a pointer and not the whole document.
    auto document = std::make_shared<const std::string>(std::move(content));
    platform.saveDialog.askSavePath(saveDialogTitle(request.language), suggested, toQString(extension),
                                    [document, &platform, done = std::move(done),
                                     failed = std::move(failed)](std::optional<QString> path) {
                                        // No path means the user cancelled: nothing is written,
                                        // and the outcome is a result with success false, not an
                                        // error.
                                        if (!path) {
                                            done(ExportResult::cancelled());
                                            return;
                                        }
                                        try {
                                            writeFileAtomically(*path, *document);
                                        } catch (const std::exception &error) {
                                            failed(errorText(error));
                                            // Leaves here so that a file that was not written is
                                            // not opened and no second callback fires.
                                            return;
                                        }
                                        // Opening comes after the write has succeeded. If it
                                        // fails, the export is reported as failed although the
                                        // saved file remains.
                                        platform.launcher.open(
                                            *path, [path, done, failed](std::optional<QString> error) {
                                                if (error)
                                                    failed(*error);
                                                else
                                                    done({true, false, path});
                                            });
                                    });
}

void ExportService::exportToAppleNotes(ExportRequest request, ExportPlatform &platform, Done done,
                                       Failed failed)
{
    // The body goes in as plain HTML; the script builder does the AppleScript escaping.
    const std::string body = writers::buildAppleNotesHtml(request.takes, request.language, platform.clock());
    const std::string script = writers::buildAppleNotesScript(request.productionName, body);
    const QString osascript = platform.processRunner.locate(QStringLiteral("osascript"));
    if (osascript.isEmpty()) {
        // Only macOS has the Notes application: elsewhere go straight to the text file.
        platform.diagnostic(QStringLiteral("AppleScript error: osascript is not available on this system"));
        writeFallback(request, platform, std::move(done), std::move(failed));
        return;
    }
    // Without a script argument osascript reads the script from its standard input.
    platform.processRunner.run(
        osascript, {}, QByteArray::fromStdString(script),
        [request = std::move(request), &platform, done, failed](const ProcessOutcome &outcome) {
            // A process that did not start is reported as a failure, without the text file. The
            // fallback is for a missing osascript or a script that ran and returned a non-zero
            // exit code.
            if (!outcome.started) {
                failed(QStringLiteral("cannot run osascript: %1").arg(outcome.startError));
                return;
            }
            if (outcome.exitCode == 0) {
                // A note has no file, hence no path.
                done({true, false, std::nullopt});
                return;
            }
            // The reason is printed here because the fallback's result tells the caller that a
            // text file was used, but not why.
            platform.diagnostic(QStringLiteral("AppleScript error: ") +
                                QString::fromUtf8(outcome.errorOutput));
            writeFallback(request, platform, done, failed);
        });
}

// Writes the plain text form to the temporary directory without asking for a path, then opens it.
void ExportService::writeFallback(const ExportRequest &request, ExportPlatform &platform, Done done,
                                  Failed failed)
{
    // Takes both the extension and the renderer from the Text row, which must therefore keep a
    // non-null render.
    const ExportFormats::Row &text = ExportFormats::of(ExportFormat::Text);
    // The name depends on the production alone: "My Film" gives "moravel_My Film.txt" each time,
    // so a later fallback for the same production targets the same path.
    const QString path = platform.temporaryDirectory + QLatin1Char('/') +
                         toQString(suggestedFileName(request.productionName, text.extension));
    try {
        replaceFileAtomically(
            path, text.render(request.takes, request.productionName, request.language, platform.clock()));
    } catch (const std::exception &error) {
        failed(errorText(error));
        return;
    }
    // On success usedFallback is true and the path stays empty, even though a file exists; a
    // caller that needs to tell the two Notes outcomes apart must look at the flag.
    platform.launcher.open(
        path, [done = std::move(done), failed = std::move(failed)](std::optional<QString> error) {
            if (error)
                failed(*error);
            else
                done({true, true, std::nullopt});
        });
}

} // namespace moravel
