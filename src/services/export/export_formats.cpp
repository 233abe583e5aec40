/*
 * Holds the table that describes each export form and the lookups over it, by enum value or by
 * name. A row's render pointers and its drawnByCaller flag tell the callers how its document comes
 * about. The table is constant and lives as long as the program, so the spans, references and
 * pointers handed out stay valid.
 */
#include "export_formats.h"

#include "editorial_writers.h"
#include "export_writers.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace moravel {
namespace {

// The spreadsheet has no title line: it ignores the name and the time.
std::string renderCsv(const TakeList &takes, std::string_view, Language language, const DateTime &)
{
    // Adapts the writer to the Render signature, so that the table can point to it like the
    // others.
    return writers::buildCsvContent(takes, language);
}

// Row order is the menu order and differs from the enum's: Html is at index 1 here but has value 4
// there. Never index this table with an ExportFormat. Trailing members left out of a row take
// their defaults, null and false.
constexpr std::array kRows{
    ExportFormats::Row{ExportFormat::AppleNotes, "appleNotes", "", "note",
                       QT_TRANSLATE_NOOP("ExportMenu", "Apple Notes"), nullptr},
    ExportFormats::Row{ExportFormat::Html, "html", "html", "language",
                       QT_TRANSLATE_NOOP("ExportMenu", "HTML report"), &writers::buildStandaloneHtml},
    ExportFormats::Row{ExportFormat::Pdf, "pdf", "pdf", "picture_as_pdf",
                       QT_TRANSLATE_NOOP("ExportMenu", "PDF report (.pdf)"), nullptr, nullptr, true},
    ExportFormats::Row{ExportFormat::Markdown, "markdown", "md", "description",
                       QT_TRANSLATE_NOOP("ExportMenu", "Markdown (.md)"), &writers::buildMarkdownContent},
    ExportFormats::Row{ExportFormat::Csv, "csv", "csv", "table_chart",
                       QT_TRANSLATE_NOOP("ExportMenu", "Spreadsheet (.csv)"), &renderCsv},
    ExportFormats::Row{ExportFormat::Text, "text", "txt", "text_snippet",
                       QT_TRANSLATE_NOOP("ExportMenu", "Plain text (.txt)"), &writers::buildTextContent},
    ExportFormats::Row{ExportFormat::Ale, "ale", "ale", "movie",
                       QT_TRANSLATE_NOOP("ExportMenu", "Avid ALE (.ale)"), nullptr, &writers::buildAle},
    ExportFormats::Row{ExportFormat::ResolveCsv, "resolve-csv", "csv", "video_library",
                       QT_TRANSLATE_NOOP("ExportMenu", "Resolve metadata (.csv)"), nullptr,
                       &writers::buildResolveMetadataCsv},
};

} // namespace

std::span<const ExportFormats::Row> ExportFormats::all()
{
    return kRows;
}

const ExportFormats::Row &ExportFormats::of(ExportFormat format)
{
    // Searches by value because position says nothing about the format; a format added to the enum
    // without a row here ends in the exception.
    const auto row = std::ranges::find(kRows, format, &Row::format);
    if (row == kRows.end())
        throw std::out_of_range("unknown export format");
    return *row;
}

const ExportFormats::Row *ExportFormats::document(std::string_view name)
{
    const auto row = std::ranges::find(kRows, name, &Row::name);
    // The end check comes first, since the iterator may not be dereferenced there. "appleNotes"
    // has a row but no document, so it gives null just like an unknown name.
    return row != kRows.end() && row->hasDocument() ? &*row : nullptr;
}

} // namespace moravel
