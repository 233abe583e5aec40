/*
 * Writes takes as comma-separated text, one record per take, sorted by scene and take number under
 * a header line. Titles and notes go through appendCsvField, which quotes a value when its content
 * requires it; csvEscape offers the same rule for a single field.
 */
#include "export_texts.h"
#include "export_writers.h"
#include "huge_pages.h"
#include "take_order.h"
#include "writer_support.h"

namespace moravel::writers {
namespace {

// A carriage return counts like a line feed: spreadsheets and CSV readers
// end the record at either.
bool needsQuoting(std::string_view value)
{
    // The search yields the value's size when nothing matches, so an empty value stays unquoted.
    return findAnyOf<',', '"', '\n', '\r'>(value) != value.size();
}

void appendCsvField(std::string &out, std::string_view value)
{
    if (!needsQuoting(value)) {
        out.append(value);
        return;
    }
    out.push_back('"');
    // Each turn copies up to and including the next quote, adds a second one and drops that part
    // from the view. So a"b comes out as "a""b", with the rest after the last quote appended below
    // the loop.
    for (size_t quote; (quote = value.find('"')) != std::string_view::npos;) {
        out.append(value.substr(0, quote + 1)).push_back('"');
        value.remove_prefix(quote + 1);
    }
    out.append(value).push_back('"');
}

// Commas, quotes around two fields, the longest status word and the date.
constexpr size_t kRowOverhead = 64;

} // namespace

std::string csvEscape(std::string_view value)
{
    std::string out;
    out.reserve(value.size() + 2);
    appendCsvField(out, value);
    return out;
}

std::string buildCsvContent(const TakeList &takes, Language language)
{
    const ExportTexts &texts = ExportTexts::of(language);
    const TakeList sorted = sortedBySceneAndTake(takes);

    size_t textBytes = 0;
    for (const Take *take : takes)
        textBytes += take->title.size() + take->notes.size();
    std::string out;
    // For 10 takes with 500 bytes of titles and notes: 64 + 640 + 500 = 1204 bytes.
    reserveWithHugePages(out, 64 + sorted.size() * kRowOverhead + textBytes);

    // The labels must keep the order of the fields in the row loop. They and the status words are
    // written without quoting, so a translation must hold no comma, quote or line break.
    for (std::string_view label : {texts.project, texts.scene, texts.take, texts.status, texts.notes}) {
        out.append(label).push_back(',');
    }
    out.append(texts.date).push_back('\n');

    for (size_t i = 0; i < sorted.size(); ++i) {
        prefetchAhead(sorted, i);
        const Take *take = sorted[i];
        appendCsvField(out, take->title);
        out.push_back(',');
        appendNumber(out, take->scene);
        out.push_back(',');
        appendNumber(out, take->takeNumber);
        out.push_back(',');
        out.append(take->isGood ? texts.good : texts.discarded).push_back(',');
        appendCsvField(out, take->notes);
        out.push_back(',');
        take->createdAt.appendMinutes(out);
        out.push_back('\n');
    }
    return out;
}

} // namespace moravel::writers
