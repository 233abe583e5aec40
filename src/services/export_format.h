#pragma once

#include <QString>

#include <optional>

namespace moravel {

// Declaration order is part of the contract: the index of each value.
enum class ExportFormat { AppleNotes, Markdown, Text, Csv, Html };

// The outcome of one export.
struct ExportResult {
    bool success = false;        // false only when the user cancelled the save dialog
    bool usedFallback = false;   // the note could not be made; a text file was written instead
    std::optional<QString> path; // the saved file, for the four file forms

    static ExportResult cancelled() { return {}; }
    friend bool operator==(const ExportResult &, const ExportResult &) = default;
};

} // namespace moravel
