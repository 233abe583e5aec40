#include "ale_list_reader.h"

#include "clip_list_reader.h"
#include "clip_list_text.h"
#include "clip_rows.h"
#include "text_lines.h"

#include <optional>

namespace moravel::cliplist {
namespace {

using Kind = ClipListError::Kind;
using ascii::equalsNoCase;
using ascii::trimmed;

void splitTabs(std::string_view line, std::vector<std::string> &fields)
{
    for (;;) {
        const size_t tab = line.find('\t');
        fields.emplace_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return;
        line.remove_prefix(tab + 1);
    }
}

// One line of an ALE heading: KEY<TAB>VALUE, or several such pairs on one
// line, as some tools write the whole heading. A key alone, or last on its
// line, has an empty value; tabs that end the line hold nothing.
void readHeadingLine(std::string_view line, int number, ClipList &list, std::optional<FrameRate> &rate)
{
    std::vector<std::string> parts;
    splitTabs(line, parts);
    while (parts.size() > 1 && isBlank(parts.back()))
        parts.pop_back();
    for (size_t i = 0; i < parts.size(); i += 2) {
        const std::string &key = parts[i];
        const std::string value = i + 1 < parts.size() ? parts[i + 1] : std::string();
        if (trimmed(key).empty())
            throw ClipListError(Kind::BadHeading, number, {}, std::string(line));
        if (key == "FIELD_DELIM" && trimmed(value) != "TABS")
            throw ClipListError(Kind::BadHeading, number, "FIELD_DELIM", std::string(trimmed(value)));
        if (key == "FPS") {
            rate = FrameRate::parse(value);
            if (!rate)
                throw ClipListError(Kind::UnknownRate, number, "FPS", std::string(trimmed(value)));
        }
        list.heading.emplace_back(key, value);
    }
}

} // namespace

ClipList readAle(std::string_view text)
{
    TextLines lines(withoutBom(text));
    std::string_view line;
    do {
        if (!lines.next(line))
            throw ClipListError(Kind::Empty, 0, {}, {});
    } while (isBlank(line));
    if (trimmed(line) != "Heading")
        throw ClipListError(Kind::MissingSection, 0, "Heading", {});

    ClipList list;
    list.format = ClipListFormat::Ale;
    std::optional<FrameRate> rate;
    TimingColumns timing;
    // Avid matches column names with their case.
    const auto exact = [](std::string_view column, std::string_view name) { return column == name; };
    const auto readColumns = [&](std::string_view names, int number) {
        splitTabs(names, list.columns);
        // A tab that ends the line names no column: a row's trailing tab is
        // dropped alike.
        while (!list.columns.empty() && isBlank(list.columns.back()))
            list.columns.pop_back();
        list.nameColumn = required(findColumn(list.columns, {"Name"}, exact), number, {"Name"});
        timing.start = required(findColumn(list.columns, {"Start"}, exact), number, {"Start"});
        timing.end = findColumn(list.columns, {"End"}, exact);
        // Without End, the clip's end comes from Duration; `columns` stay as read.
        if (!timing.end)
            timing.duration =
                required(findColumn(list.columns, {"Duration"}, exact), number, {"End", "Duration"});
        // Resolve's ALE spells it "Shoot date".
        list.dateColumn = findColumn(list.columns, {"Shoot Date", "Date"}, equalsNoCase);
    };
    bool inHeading = true;
    bool atData = false;
    // A section name ends the one before it, blank line or not; blank lines
    // inside the heading, where some tools group its lines, end nothing.
    while (!atData && lines.next(line)) {
        const std::string_view name = trimmed(line);
        if (name == "Column") {
            // The names are on the very next line, even a blank one.
            if (!lines.next(line))
                line = {};
            readColumns(line, lines.number());
            inHeading = false;
        } else if (name == "Data") {
            atData = true;
        } else if (name.empty()) {
            continue;
        } else if (inHeading) {
            readHeadingLine(line, lines.number(), list, rate);
        } else {
            throw ClipListError(Kind::BadHeading, lines.number(), {}, std::string(line));
        }
    }
    if (!rate)
        throw ClipListError(Kind::UnknownRate, 0, "FPS", {});
    if (list.columns.empty() || !atData)
        throw ClipListError(Kind::MissingSection, 0, list.columns.empty() ? "Column" : "Data", {});
    list.rate = *rate;

    while (lines.next(line)) {
        if (isBlank(line))
            continue;
        Clip clip;
        clip.line = lines.number();
        clip.rate = list.rate;
        clip.fields.reserve(list.columns.size());
        splitTabs(line, clip.fields);
        fitRow(clip.fields, list.columns.size(), clip.line);
        readTimes(list, timing, clip);
        list.clips.push_back(std::move(clip));
    }
    if (list.clips.empty())
        throw ClipListError(Kind::Empty, 0, {}, {});
    readDates(list);
    return list;
}

} // namespace moravel::cliplist
