#include "take_loader.h"

#include "huge_pages.h"
#include "take_export_parser.h"
#include "text_case.h"

#include <simdjson.h>

#include <cstring>
#include <string_view>

namespace moravel {

const size_t TakeLoader::kPadding = simdjson::SIMDJSON_PADDING;

namespace {

// UTF-16 text starts with its byte-order mark or, as JSON, with an ASCII
// character beside a zero byte, which UTF-8 JSON never holds.
bool isUtf16(const char *text, size_t length)
{
    if (length < 2)
        return false;
    const std::string_view start(text, 2);
    return start == "\xFF\xFE" || start == "\xFE\xFF" || (start[0] == '\0') != (start[1] == '\0');
}

} // namespace

TaveroExport TakeLoader::load(std::unique_ptr<char[]> buffer, size_t length, LoadProgress *progress)
{
    char *json = buffer.get();
    if (isUtf16(json, length))
        throw LoadError("FormatException: the file is UTF-16 text, not UTF-8");
    // A byte-order mark carries no content; some editors add one.
    const bool byteOrderMark = length >= 3 && std::memcmp(json, "\xEF\xBB\xBF", 3) == 0;
    if (byteOrderMark) {
        json += 3;
        length -= 3;
    }
    TaveroExport result;
    {
        TakeExportParser parser(json, length, byteOrderMark, progress);
        // The filter keys start as the title indexes; the good flags join them below.
        parser.run(result.m_takes, result.m_titles, result.m_filterKeys);
        result.m_exportDate = parser.exportDate();
    } // the parser's index is freed before the search buffer is built

    size_t notesBytes = 0;
    for (const Take &take : result.m_takes)
        notesBytes += take.notes.size();
    reserveWithHugePages(result.m_lowerNotes, notesBytes + notesBytes / 8);
    reserveWithHugePages(result.m_lowerStart, result.m_takes.size() + 1);
    const size_t count = result.m_takes.size();
    for (size_t i = 0; i < count; ++i) {
        const Take &take = result.m_takes[i];
        if (progress && i % TakeExportParser::kTakesPerProgressLook == 0)
            progress->reach(LoadStage::Search, static_cast<double>(i) / static_cast<double>(count));
        result.m_lowerStart.push_back(result.m_lowerNotes.size());
        appendLowerUtf8(take.notes, result.m_lowerNotes);
        result.m_filterKeys[i] = result.m_filterKeys[i] << 1 | (take.isGood ? 1u : 0u);
    }
    result.m_lowerStart.push_back(result.m_lowerNotes.size());
    result.m_source = std::move(buffer);
    if (progress)
        progress->reach(LoadStage::Search, 1);
    return result;
}

} // namespace moravel
