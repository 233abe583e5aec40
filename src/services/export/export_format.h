#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace moravel {

// The forms sit in a namespace with a meta-object of its own, so that the
// desktop app's QML names them (ExportFormat.Markdown) instead of counting.
namespace exports {
Q_NAMESPACE
// Declaration order is part of the contract: the index of each value.
enum class ExportFormat { AppleNotes, Markdown, Text, Csv, Html, Ale, ResolveCsv, Pdf };
Q_ENUM_NS(ExportFormat)
} // namespace exports
using exports::ExportFormat;

// The outcome of one export.
struct ExportResult {
    bool success = false;        // false only when the user cancelled the save dialog
    bool usedFallback = false;   // the note could not be made; a text file was written instead
    std::optional<QString> path; // the saved file, for the four file forms

    static ExportResult cancelled() { return {}; }
    friend bool operator==(const ExportResult &, const ExportResult &) = default;
};

} // namespace moravel
