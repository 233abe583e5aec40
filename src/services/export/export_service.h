#pragma once

#include "clip_match.h"
#include "date_time.h"
#include "export_format.h"
#include "language.h"
#include "take_list.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace moravel {

class Launcher;
class ProcessRunner;
class SaveDialog;

// Writes one line on standard output and flushes it at once, so that whoever
// watches the output sees it while the app runs.
void printDiagnosticLine(const QString &line);

struct ExportRequest {
    TakeList takes; // never empty
    std::string productionName;
    ExportFormat format = ExportFormat::Markdown;
    Language language = Language::English;
    // Keeps the takes' export alive until the export has ended.
    std::shared_ptr<const void> owner;
    // The clip list and match an editorial form writes; null for the others.
    std::shared_ptr<const ClipJoin> clips;
    // The whole document of a form its caller draws (the PDF report).
    std::optional<std::string> document;
};

// What the service needs of the platform; tests substitute every part.
struct ExportPlatform {
    SaveDialog &saveDialog;
    ProcessRunner &processRunner;
    Launcher &launcher;
    QString temporaryDirectory;
    std::function<DateTime()> clock = &DateTime::currentLocal;
    // The one diagnostic line of a failed note.
    std::function<void(const QString &)> diagnostic = &printDiagnosticLine;
};

// Renders takes in one of the export forms and delivers the result: a file
// the user places and that is then opened, or a note in the Notes
// application. Holds no state; every call stands alone and completes later
// on the event loop through exactly one of its two callbacks.
class ExportService {
public:
    using Done = std::function<void(const ExportResult &)>;
    using Failed = std::function<void(const QString &error)>;

    static void exportTakes(ExportRequest request, ExportPlatform &platform, Done done, Failed failed);

    static QString saveDialogTitle(Language language);

private:
    static void saveAndOpen(std::string content, std::string_view extension, const ExportRequest &request,
                            ExportPlatform &platform, Done done, Failed failed);
    static void exportToAppleNotes(ExportRequest request, ExportPlatform &platform, Done done, Failed failed);
    static void writeFallback(const ExportRequest &request, ExportPlatform &platform, Done done,
                              Failed failed);
};

} // namespace moravel
