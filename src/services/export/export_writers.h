#pragma once

#include "date_time.h"
#include "language.h"
#include "take_list.h"

#include <string>
#include <string_view>

// The export documents. Every writer is pure: it reads the takes, the
// production name, the language and the export time it is given and returns
// the whole document as UTF-8.
namespace moravel::writers {

std::string buildTextContent(const TakeList &takes, std::string_view productionName, Language language,
                             const DateTime &exportedAt);
std::string buildCsvContent(const TakeList &takes, Language language);
std::string buildMarkdownContent(const TakeList &takes, std::string_view productionName, Language language,
                                 const DateTime &exportedAt);
std::string buildStandaloneHtml(const TakeList &takes, std::string_view productionName, Language language,
                                const DateTime &exportedAt);
// The body of the note in the Notes application: one line of inline-styled HTML.
std::string buildAppleNotesHtml(const TakeList &takes, Language language, const DateTime &exportedAt);
// The AppleScript that creates the note, ready for `osascript` to read.
std::string buildAppleNotesScript(std::string_view productionName, std::string_view body);

// A field ready to stand between the commas of a CSV row.
std::string csvEscape(std::string_view value);
// "&", "<", ">" and the double quote as entities; nothing else changes.
std::string esc(std::string_view text);
// Backslashes doubled, then double quotes escaped, NULs left out: ready for an
// AppleScript string literal.
std::string escapeAppleScript(std::string_view text);

} // namespace moravel::writers
