#include "ascii_text.h"
#include "editorial_error.h"
#include "editorial_rows.h"
#include "editorial_writers.h"
#include "shared_messages.h"
#include "writer_support.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

namespace moravel::writers {
namespace {

// Avid's log format ends each line with Enter on Windows, Return on a Mac;
// CR LF is what Media Composer writes and reads on Windows, what the Mac
// version reads too, and every other ALE reader splits lines on it.
constexpr std::string_view kLineEnd = "\r\n";

// Where a column's values come from.
enum class Value : uint8_t { Field, Name, Tracks, Start, End, SourceFile, Take, Log };

struct Column {
    std::string_view name;
    Value value = Value::Field;
    // Of the list: Field's value; a Log column's cells where the take agrees.
    ClipColumn field;
    // Take and Log: the take's field, and the list's column of that field.
    TakeField take = TakeField::Scene;
    ClipColumn source;
};

// A column that is none of the take's.
Column plain(std::string_view name, Value value, ClipColumn field = {})
{
    return {name, value, field, TakeField::Scene, {}};
}

// Where the take's value goes when the list holds another: beside it, in a
// column of our own. Avid shows a custom column name of up to 14 characters
// whole.
constexpr std::array<std::string_view, 4> kLogNames{"Log Scene", "Log Take", "Log Comments", "Log Circled"};

std::string_view logName(TakeField field)
{
    return kLogNames[size_t(field)];
}

// Avid refuses a log of more columns.
constexpr size_t kMaxColumns = 64;

// Media Composer's import refuses a clip name longer than 32 characters.
constexpr size_t kNameCharacters = 32;

// Camera originals on a set carry two channels of scratch sound; "V" alone
// would tell Avid the take was shot without sound.
constexpr std::string_view kTracks = "VA1A2";

// A tab starts a new field and a line break a new row, so each becomes one
// space. Line breaks are wherever a reader may split: CR, LF and CR LF, and
// also what Python's str.splitlines splits on, as OpenTimelineIO's reader
// uses it: VT, FF, the separators 0x1C to 0x1E, NEL, U+2028 and U+2029.
size_t breakLength(std::string_view text, size_t at)
{
    const std::string_view rest = text.substr(at);
    for (std::string_view sequence : {"\r\n", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"}) {
        if (rest.starts_with(sequence))
            return sequence.size();
    }
    const unsigned char c = static_cast<unsigned char>(rest.front());
    return c == '\t' || (c >= '\n' && c <= '\r') || (c >= 0x1C && c <= 0x1E) ? 1 : 0;
}

void appendField(std::string &out, std::string_view value)
{
    for (size_t at = 0; at < value.size();) {
        const size_t length = breakLength(value, at);
        if (length == 0) {
            out.push_back(value[at++]);
        } else {
            out.push_back(' ');
            at += length;
        }
    }
}

std::string_view firstCharacters(std::string_view text, size_t count)
{
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == count)
            return text.substr(0, i);
    }
    return text;
}

// One KEY TAB VALUE line of the heading, its line breaks flattened; nothing
// when the flattened line no longer reads as that line. A key that was only
// line breaks turns blank, and a blank line ends the heading; a key or value
// with a break beside it can turn into "Column" or "Data" alone, which start
// those sections. A reader would then refuse the whole file for a line no
// reader can use.
std::optional<std::string> headingLine(std::string_view key, std::string_view value)
{
    std::string line;
    appendField(line, key);
    const size_t keyLength = line.size();
    line.push_back('\t');
    appendField(line, value);
    const std::string_view whole = ascii::trimmed(line);
    if (ascii::trimmed(std::string_view(line).substr(0, keyLength)).empty() || whole == "Column" ||
        whole == "Data")
        return std::nullopt;
    return line;
}

// FrameRate only runs slow at 24, 30 and 60 frames a timecode second.
std::string aleFps(FrameRate rate)
{
    if (!rate.ntsc)
        return std::to_string(rate.timebase);
    return rate.timebase == 24 ? "23.976" : rate.timebase == 30 ? "29.97" : "59.94";
}

// OpenTimelineIO's ALE writer chooses the Avid format from the largest frame
// of the clips, and "1080" when no clip tells its size.
std::string_view videoFormat(const ClipList &list, const std::vector<const Take *> &onClip)
{
    const ClipColumn resolution = columnNamed(list, {"Resolution"});
    int width = 0;
    int height = 0;
    for (size_t i = 0; resolution && i < list.clips.size(); ++i) {
        int w = 0;
        int h = 0;
        char by = 0;
        if (onClip[i] &&
            std::sscanf(std::string(resolution.in(list.clips[i])).c_str(), "%d %c%d", &w, &by, &h) == 3 &&
            (by == 'x' || by == 'X')) {
            width = std::max(width, w);
            height = std::max(height, h);
        }
    }
    switch (height) {
    case 0:
    case 1080:
        return width > 1920 ? "CUSTOM" : "1080";
    case 720:
        return "720";
    case 576:
        return "PAL";
    case 486:
        return "NTSC";
    default:
        return "CUSTOM";
    }
}

// The heading a CSV list does not have.
std::vector<std::pair<std::string, std::string>>
headingOfCsv(const ClipList &list, const std::vector<const Take *> &onClip, FrameRate rate)
{
    return {{"FIELD_DELIM", "TABS"},
            {"VIDEO_FORMAT", std::string(videoFormat(list, onClip))},
            {"FPS", aleFps(rate)}};
}

// The one rate of the clips the ALE holds: a CSV list gives each clip its
// own, but an ALE declares one for every row, and Avid would read the others'
// timecodes at the wrong rate.
FrameRate rateOfRows(const ClipList &list, const std::vector<const Take *> &onClip)
{
    std::vector<FrameRate> rates;
    for (size_t i = 0; i < list.clips.size(); ++i) {
        if (onClip[i] && std::ranges::find(rates, list.clips[i].rate) == rates.end())
            rates.push_back(list.clips[i].rate);
    }
    if (rates.size() > 1) {
        QStringList labels;
        for (const FrameRate rate : rates)
            labels << QString::fromStdString(aleFps(rate));
        throw EditorialError(SharedMessages::mixedFrameRates(labels).toStdString());
    }
    return rates.empty() ? list.rate : rates.front();
}

// The take's fields whose list column holds another value on some row
// written: those get a column of our own beside the list's.
std::array<bool, 4> fieldsInConflict(const ClipList &list, const std::vector<const Take *> &onClip)
{
    std::array<bool, 4> inConflict{};
    for (const auto &[field, name] : kAleFields.columns) {
        const ClipColumn column = fieldColumn(list, name);
        for (size_t i = 0; column && !inConflict[size_t(field)] && i < list.clips.size(); ++i)
            inConflict[size_t(field)] =
                onClip[i] && takeCell(column.in(list.clips[i]), *onClip[i], field, kAleFields).conflict();
    }
    return inConflict;
}

// The take's columns a list lacks go after its own, and then the columns of
// our own for the fields in conflict; a list column that already has the
// name of one (an earlier export of ours, merged into the bin) takes its
// place.
void addTakeColumns(std::vector<Column> &columns, const ClipList &list, const std::array<bool, 4> &inConflict,
                    bool inPlace)
{
    for (const auto &[field, name] : kAleFields.columns) {
        const ClipColumn source = fieldColumn(list, name);
        if (inPlace && source) {
            columns[*source.index()] = {name, Value::Take, source, field, source};
        } else {
            columns.push_back({name, Value::Take, {}, field, source});
        }
    }
    for (const auto &[field, name] : kAleFields.columns) {
        if (!inConflict[size_t(field)])
            continue;
        const ClipColumn own = fieldColumn(list, logName(field));
        const Column log{logName(field), Value::Log, own, field, fieldColumn(list, name)};
        if (inPlace && own)
            columns[*own.index()] = log;
        else
            columns.push_back(log);
    }
}

// An ALE list keeps its every column, name and value, so that Media Composer
// merges the rows into the clips it made from that list; a list column of
// the name of one of the take's is the take's, in its place.
std::vector<Column> columnsOfAle(const ClipList &list, const std::array<bool, 4> &inConflict)
{
    std::vector<Column> columns;
    for (size_t i = 0; i < list.columns.size(); ++i)
        columns.push_back(plain(list.columns[i], Value::Field, ClipColumn(i)));
    addTakeColumns(columns, list, inConflict, true);
    return columns;
}

// A CSV list gives no ALE columns: the ones Avid requires, and the source
// (the tape or reel, the file) and timecode it finds a known clip by. Start
// and End are the clip's timing, whether the list gave its end or its duration.
std::vector<Column> columnsOfCsv(const ClipList &list, const std::array<bool, 4> &inConflict)
{
    std::vector<Column> columns{plain("Name", Value::Name), plain("Tracks", Value::Tracks),
                                plain("Start", Value::Start), plain("End", Value::End)};
    const ClipColumn reel = columnNamed(list, {"Reel Name", "Reel", "Tape"});
    if (reel)
        columns.push_back(plain("Tape", Value::Field, reel));
    columns.push_back(plain("Source File", Value::SourceFile));
    addTakeColumns(columns, list, inConflict, false);
    return columns;
}

void appendValue(std::string &out, const Column &column, const ClipList &list, const Clip &clip,
                 const Take &take)
{
    switch (column.value) {
    case Value::Field:
        appendField(out, column.field.in(clip));
        break;
    case Value::Name:
        appendField(out, firstCharacters(list.name(clip), kNameCharacters));
        break;
    case Value::Tracks:
        out.append(kTracks);
        break;
    case Value::Start:
        out.append(clip.start.text());
        break;
    case Value::End:
        out.append(clip.end.text());
        break;
    case Value::SourceFile:
        appendField(out, clipFileName(list, clip));
        break;
    case Value::Take:
        appendField(out, takeCell(column.source.in(clip), take, column.take, kAleFields).written());
        break;
    case Value::Log: {
        const TakeCell cell = takeCell(column.source.in(clip), take, column.take, kAleFields);
        appendField(out, cell.conflict() ? std::string_view(cell.takeValue) : column.field.in(clip));
        break;
    }
    }
}

} // namespace

std::string buildAle(const TakeList &takes, const ClipJoin &join)
{
    const ClipList &list = join.clips;
    const std::vector<const Take *> onClip = takesOnClips(takes, join);
    const bool fromAle = list.format == ClipListFormat::Ale;
    const FrameRate rate = rateOfRows(list, onClip);

    const std::array<bool, 4> inConflict = fieldsInConflict(list, onClip);
    const std::vector<Column> columns =
        fromAle ? columnsOfAle(list, inConflict) : columnsOfCsv(list, inConflict);
    if (columns.size() > kMaxColumns)
        throw EditorialError(
            SharedMessages::tooManyAleColumns(qsizetype(columns.size()), qsizetype(kMaxColumns))
                .toStdString());

    std::string out;
    out.append("Heading").append(kLineEnd);
    for (const auto &[key, value] : fromAle ? list.heading : headingOfCsv(list, onClip, rate)) {
        if (const std::optional<std::string> line = headingLine(key, value))
            out.append(*line).append(kLineEnd);
    }
    out.append(kLineEnd).append("Column").append(kLineEnd);
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            out.push_back('\t');
        appendField(out, columns[i].name);
    }
    out.append(kLineEnd).append(kLineEnd).append("Data").append(kLineEnd);
    for (size_t i = 0; i < list.clips.size(); ++i) {
        if (!onClip[i])
            continue;
        for (size_t c = 0; c < columns.size(); ++c) {
            if (c > 0)
                out.push_back('\t');
            appendValue(out, columns[c], list, list.clips[i], *onClip[i]);
        }
        out.append(kLineEnd);
    }
    return out;
}

} // namespace moravel::writers
