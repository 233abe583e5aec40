#include "editorial_rows.h"
#include "editorial_writers.h"
#include "export_writers.h"

#include <algorithm>
#include <array>

namespace moravel::writers {
namespace {

// The metadata CSVs known to import into Resolve end rows with CR LF, as
// RFC 4180 does.
constexpr std::string_view kLineEnd = "\r\n";

// Resolve has no column of our own to take a value the list already holds
// another of: its free-text Description does, with each field named.
constexpr std::string_view kBeside = "Description";

struct Field {
    TakeField take;
    std::string_view name;
    ClipColumn column; // of the list
};

std::array<Field, 4> fieldsOf(const ClipList &list)
{
    std::array<Field, 4> fields;
    for (size_t i = 0; i < fields.size(); ++i) {
        const auto &[take, name] = kResolveFields.columns[i];
        fields[i] = {take, name, fieldColumn(list, name)};
    }
    return fields;
}

// The take's values the list holds others of, as "Scene: 469; Take: 3".
std::string besideText(const std::array<Field, 4> &fields, const Clip &clip, const Take &take)
{
    std::string text;
    for (const Field &field : fields) {
        const TakeCell cell = takeCell(field.column.in(clip), take, field.take, kResolveFields);
        if (cell.conflict())
            text.append(text.empty() ? "" : "; ").append(field.name).append(": ").append(cell.takeValue);
    }
    return text;
}

} // namespace

// RFC 4180 quoting and nothing more: Resolve finds the clip by its file name
// byte for byte, so a name that begins with "=" or a space must stay as it is.
// A cell the list fills goes back as the list had it, so that "Update all
// metadata fields" leaves it alone.
std::string buildResolveMetadataCsv(const TakeList &takes, const ClipJoin &join)
{
    const ClipList &list = join.clips;
    const std::vector<const Take *> onClip = takesOnClips(takes, join);
    const bool withDirectory = bool(list.directoryColumn);
    const std::array<Field, 4> fields = fieldsOf(list);
    const ClipColumn listBeside = fieldColumn(list, kBeside);
    bool withBeside = false;
    for (size_t i = 0; i < list.clips.size() && !withBeside; ++i)
        withBeside = onClip[i] && !besideText(fields, list.clips[i], *onClip[i]).empty();

    std::string out = withDirectory ? "File Name,Clip Directory" : "File Name";
    for (const Field &field : fields)
        out.append(",").append(field.name);
    if (withBeside)
        out.append(",").append(kBeside);
    out.append(kLineEnd);
    for (size_t i = 0; i < list.clips.size(); ++i) {
        const Take *take = onClip[i];
        if (!take)
            continue;
        const Clip &clip = list.clips[i];
        out.append(csvEscape(clipFileName(list, clip)));
        if (withDirectory)
            out.append(",").append(csvEscape(list.directoryColumn.in(clip)));
        for (const Field &field : fields)
            out.append(",").append(
                csvEscape(takeCell(field.column.in(clip), *take, field.take, kResolveFields).written()));
        if (withBeside) {
            const TakeCell beside{listBeside.in(clip), besideText(fields, clip, *take)};
            out.append(",").append(csvEscape(beside.written()));
        }
        out.append(kLineEnd);
    }
    return out;
}

} // namespace moravel::writers
