#include "clip_list_reader.h"

#include "ascii_text.h"

#include "clip_date_column.h"
#include "csv_record_reader.h"
#include "file_system_path.h"

#include <QFile>
#include <QStringDecoder>

#include <initializer_list>

namespace moravel {
namespace {

using Kind = ClipListError::Kind;
using ascii::equalsNoCase;
using ascii::trimmed;

std::string_view withoutBom(std::string_view text)
{
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

// The lines of a text ended by LF, CRLF or CR, numbered from 1.
class Lines {
public:
    explicit Lines(std::string_view text) : m_text(text) {}
    bool next(std::string_view &line)
    {
        if (m_pos >= m_text.size())
            return false;
        const size_t end = std::min(m_text.find_first_of("\r\n", m_pos), m_text.size());
        line = m_text.substr(m_pos, end - m_pos);
        m_pos = end + (m_text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        ++m_number;
        return true;
    }
    int number() const { return m_number; }

private:
    std::string_view m_text;
    size_t m_pos = 0;
    int m_number = 0;
};

// The 1-based line of the byte at `offset`.
int lineAt(std::string_view text, size_t offset)
{
    int line = 1;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++line;
    }
    return line;
}

// The offset of the first byte that is not UTF-8 text (a NUL is none), or npos.
size_t firstNonText(std::string_view text)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    for (size_t i = 0; i < text.size();) {
        const unsigned lead = bytes[i];
        if (lead >= 0x01 && lead < 0x80) {
            ++i;
            continue;
        }
        const size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                              : lead >= 0xE0 && lead <= 0xEF ? 3
                              : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                             : 0;
        if (length == 0 || i + length > text.size())
            return i;
        uint32_t codePoint = lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80)
                return i;
            codePoint = codePoint << 6 | (bytes[i + k] & 0x3F);
        }
        if ((length == 3 && (codePoint < 0x800 || (codePoint >= 0xD800 && codePoint <= 0xDFFF))) ||
            (length == 4 && (codePoint < 0x10000 || codePoint > 0x10FFFF)))
            return i;
        i += length;
    }
    return std::string_view::npos;
}

// The bytes as UTF-8 text: UTF-16 with a byte-order mark (what Resolve's
// media pool export writes) is decoded into `decoded`.
std::string_view asUtf8(std::string_view bytes, std::string &decoded)
{
    std::string_view text = bytes;
    const bool little = bytes.starts_with("\xFF\xFE");
    if (little || bytes.starts_with("\xFE\xFF")) {
        QStringDecoder decoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        const QString utf16 = decoder(QByteArrayView(bytes.data() + 2, qsizetype(bytes.size() - 2)));
        // The decoder lets a surrogate without its pair through.
        bool paired = !decoder.hasError() && bytes.size() % 2 == 0;
        for (qsizetype i = 0; paired && i < utf16.size(); ++i) {
            if (utf16[i].isHighSurrogate() && i + 1 < utf16.size() && utf16[i + 1].isLowSurrogate())
                ++i;
            else
                paired = !utf16[i].isSurrogate();
        }
        if (!paired)
            throw ClipListError(Kind::NotText, 0, {}, {});
        decoded = utf16.toStdString();
        text = decoded;
    }
    const size_t bad = firstNonText(text);
    if (bad != std::string_view::npos)
        throw ClipListError(Kind::NotText, lineAt(text, bad), {}, {});
    return text;
}

bool isBlank(std::string_view line)
{
    return trimmed(line).empty();
}

// Fields past the columns refuse the row, unless they hold nothing: a tab or
// comma that ends the row, as spreadsheets and some DIT tools leave, starts
// no value. Missing fields are empty.
void fitRow(std::vector<std::string> &fields, size_t columns, int line)
{
    for (size_t i = columns; i < fields.size(); ++i) {
        if (!isBlank(fields[i]))
            throw ClipListError(Kind::TooManyFields, line, {}, std::to_string(columns));
    }
    fields.resize(columns);
}

Timecode timecodeAt(const ClipList &list, const Clip &clip, ClipColumn column)
{
    const std::string_view text = column.in(clip);
    if (const std::optional<Timecode> timecode = Timecode::parse(text, clip.rate))
        return *timecode;
    throw ClipListError(Kind::BadTimecode, clip.line, std::string(column.in(list.columns)),
                        std::string(trimmed(text)), clip.rate);
}

int64_t framesPerDay(FrameRate rate, bool dropFrame)
{
    const int lastFrame = rate.timebase - 1;
    const std::string last = std::string("23:59:59") + (dropFrame ? ';' : ':') + char('0' + lastFrame / 10) +
                             char('0' + lastFrame % 10);
    return Timecode::parse(last, rate)->frames() + 1;
}

// Where a clip's timing is: its start, and its End or, in a list without
// End, its Duration.
struct TimingColumns {
    ClipColumn start;
    ClipColumn end;
    ClipColumn duration;

    // The column that tells where the clip ends, whichever the list has.
    ClipColumn endOrDuration() const { return end ? end : duration; }
};

// The clip's start and end at its rate, read once into the clip: a list
// without an End column has the clip end its Duration after its start.
void readTimes(const ClipList &list, const TimingColumns &timing, Clip &clip)
{
    const Timecode start = timecodeAt(list, clip, timing.start);
    if (timing.end) {
        clip.setTiming(start, timecodeAt(list, clip, timing.end));
        return;
    }
    const int64_t frames = start.frames() + timecodeAt(list, clip, timing.duration).frames();
    clip.setTiming(start, Timecode::fromFrames(frames % framesPerDay(clip.rate, start.dropFrame()), clip.rate,
                                               start.dropFrame()));
}

// Dates are read once every row is in: the order of a slash date is the column's.
void readDates(ClipList &list)
{
    const ClipColumn column = list.dateColumn;
    if (!column)
        return;
    std::vector<std::string_view> texts;
    texts.reserve(list.clips.size());
    for (const Clip &clip : list.clips)
        texts.push_back(column.in(clip));
    const ClipDateColumn dates(texts);
    for (Clip &clip : list.clips) {
        const std::string_view text = trimmed(column.in(clip));
        if (text.empty())
            continue;
        clip.date = dates.days(text);
        if (!clip.date)
            throw ClipListError(Kind::BadDate, clip.line, std::string(column.in(list.columns)),
                                std::string(text));
        clip.otherDate = dates.otherDays(text);
    }
}

// The first of `names` the columns hold (compared as `equal` does), or none.
template <typename Equal>
ClipColumn findColumn(const std::vector<std::string> &columns, std::initializer_list<std::string_view> names,
                      Equal equal)
{
    for (std::string_view name : names) {
        for (size_t i = 0; i < columns.size(); ++i) {
            if (equal(columns[i], name))
                return ClipColumn(i);
        }
    }
    return {};
}

// Refuses the list when it lacks `column`: `names` are the names looked for.
ClipColumn required(ClipColumn column, int line, std::initializer_list<std::string_view> names)
{
    if (column)
        return column;
    std::string others;
    for (auto name = names.begin() + 1; name != names.end(); ++name)
        others += (others.empty() ? "" : ", ") + std::string(*name);
    throw ClipListError(Kind::MissingColumn, line, std::string(*names.begin()), others);
}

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

ClipList ClipListReader::readAle(std::string_view text)
{
    Lines lines(withoutBom(text));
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

ClipList ClipListReader::readCsv(std::string_view text)
{
    CsvRecordReader records(withoutBom(text));
    std::vector<std::string> fields;
    const auto blank = [&fields] { return fields.size() == 1 && isBlank(fields[0]); };
    do {
        if (!records.next(fields))
            throw ClipListError(Kind::Empty, 0, {}, {});
    } while (blank());

    ClipList list;
    list.format = ClipListFormat::Csv;
    list.columns = fields;
    const int header = records.line();
    const auto sameName = [](std::string_view column, std::string_view name) {
        return equalsNoCase(trimmed(column), name);
    };
    const auto find = [&](std::initializer_list<std::string_view> names) {
        return findColumn(list.columns, names, sameName);
    };
    const auto need = [&](std::initializer_list<std::string_view> names) {
        return required(find(names), header, names);
    };
    list.nameColumn = need({"File Name", "Clip Name", "Name"});
    list.directoryColumn = find({"Clip Directory"});
    TimingColumns timing;
    timing.start = need({"Start TC", "Start Timecode", "Start"});
    timing.end = find({"End TC", "End Timecode", "End"});
    if (!timing.end)
        timing.duration = need({"End TC", "End Timecode", "End", "Duration TC", "Duration"});
    // Resolve's media pool export calls the rate "Shot Frame Rate"; "Camera
    // FPS" is the sensor's rate, which differs from the timecode's in an
    // off-speed shot, so it comes last.
    const ClipColumn rateColumn = need({"Shot Frame Rate", "FPS", "Frame Rate", "Camera FPS"});
    list.dateColumn = find({"Date Recorded", "Shoot Date", "Date"});

    while (records.next(fields, list.columns)) {
        if (blank())
            continue;
        const int line = records.line();
        fitRow(fields, list.columns.size(), line);
        // Rows no take can match: a still or a timeline without timecode,
        // and, in Resolve's export, a timeline or compound clip, which lives
        // in the project, not in a folder of camera files.
        if ((isBlank(timing.start.in(fields)) && isBlank(timing.endOrDuration().in(fields))) ||
            (list.directoryColumn && isBlank(list.directoryColumn.in(fields))))
            continue;
        Clip clip;
        clip.line = line;
        const std::string_view rateText = trimmed(rateColumn.in(fields));
        const std::optional<FrameRate> rate = FrameRate::parse(rateText);
        if (!rate)
            throw ClipListError(Kind::UnknownRate, line, std::string(rateColumn.in(list.columns)),
                                std::string(rateText));
        clip.rate = *rate;
        clip.fields = std::move(fields);
        readTimes(list, timing, clip);
        list.clips.push_back(std::move(clip));
    }
    if (list.clips.empty())
        throw ClipListError(Kind::Empty, 0, {}, {});
    list.rate = list.clips.front().rate;
    readDates(list);
    return list;
}

ClipList ClipListReader::read(std::string_view bytes)
{
    std::string decoded;
    const std::string_view text = asUtf8(bytes, decoded);
    Lines lines(withoutBom(text));
    std::string_view line;
    while (lines.next(line) && isBlank(line)) {
    }
    return trimmed(line) == "Heading" ? readAle(text) : readCsv(text);
}

ClipList ClipListReader::readFile(const QString &path)
{
    const auto fail = [&path](const QString &reason) {
        return ClipListError(Kind::Unreadable, 0, {},
                             "\u201C" + path.toStdString() + "\u201D: " + reason.toStdString());
    };
    // A FIFO is read to its end.
    QFile file;
    if (const auto reason = openForReading(file, path, {}))
        throw fail(*reason);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw fail(file.errorString());
    return read(std::string_view(bytes.constData(), size_t(bytes.size())));
}

} // namespace moravel
