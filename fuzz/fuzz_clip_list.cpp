// Any bytes given to the clip list reader give a list or a ClipListError,
// never a crash; a list it gives holds what its clips promise. The list then
// goes the way of an export: a few takes, timed on its own clips and a fixed
// log's, are matched to it and written onto it in both editorial forms, the
// ALE and Resolve's metadata CSV, each of which must read back as written
// (or, for the ALE, be refused with its reason).
#include "clip_list_messages.h"
#include "clip_list_reader.h"
#include "clip_match.h"
#include "csv_record_reader.h"
#include "editorial_error.h"
#include "editorial_rows.h"
#include "editorial_writers.h"

#include <QTimeZone>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace moravel;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

constexpr int64_t kSecond = 1'000'000;
constexpr int64_t kDayMicros = int64_t(86'400) * kSecond;

// Notes with what each form has to escape or flatten.
constexpr std::array<std::string_view, 5> kNotes{
    "", "tab\there, \"quoted\", comma", "two\r\nlines\rand\nmore", "città\u2028🎬\u0085\x1c", "=SUM(A1)"};

// The fixed log: 2024-03-05 (19787) 10:00:05, and the next day just past midnight.
constexpr int64_t kLogDay = 19787;
constexpr std::array<int64_t, 2> kLogTimes{kLogDay * kDayMicros + 36'005 * kSecond,
                                           (kLogDay + 1) * kDayMicros + 30 * kSecond};

// A take a few seconds into each of the first clips (on the clip's date, or
// the log's day when it has none), and the fixed log's.
std::vector<Take> takesFor(const ClipList &list)
{
    std::vector<Take> takes;
    const size_t onClips = std::min<size_t>(list.clips.size(), 8);
    for (size_t i = 0; i < onClips + kLogTimes.size(); ++i) {
        int64_t micros = 0;
        if (i < onClips) {
            const Clip &clip = list.clips[i];
            micros = clip.date.value_or(kLogDay) * kDayMicros + clip.startMicros + int64_t(i % 3) * kSecond;
        } else {
            micros = kLogTimes[i - onClips];
        }
        Take take;
        take.id = int64_t(i) + 1;
        take.scene = int64_t(i / 2) + 1;
        take.takeNumber = int64_t(i % 2) + 1;
        take.title = "Film";
        take.notes = kNotes[i % kNotes.size()];
        take.createdAt = DateTime::fromFieldMicros(micros, false);
        take.isGood = i % 2 == 0;
        takes.push_back(take);
    }
    return takes;
}

// The ALE flattens a tab and every line break to one space.
std::string flattened(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("\r\n") || rest.starts_with("\xC2\x85") || rest.starts_with("\xE2\x80\xA8") ||
            rest.starts_with("\xE2\x80\xA9")) {
            i += rest.starts_with("\r\n") || rest.starts_with("\xC2\x85") ? 1 : 2;
            out.push_back(' ');
        } else {
            out.push_back(c == '\t' || (c >= '\n' && c <= '\r') || (c >= 0x1C && c <= 0x1E) ? ' ' : char(c));
        }
    }
    return out;
}

// The take's value of a field is in its column or, where the list held
// another, the list's stays there and the take's is in the column beside it.
void checkField(const ClipList &back, const Clip &written, const ClipList &list, const Clip &original,
                const Take &take, writers::TakeField field, std::string_view name, const std::string &ours)
{
    const auto column = [&back](std::string_view wanted) {
        for (size_t c = 0; c < back.columns.size(); ++c) {
            if (back.columns[c] == wanted)
                return ClipColumn(c);
        }
        return ClipColumn();
    };
    const ClipColumn own = column(name);
    require(bool(own));
    const std::string_view listValue = writers::fieldColumn(list, name).in(original);
    const writers::TakeCell cell = writers::takeCell(listValue, take, field, writers::kAleFields);
    if (cell.written() == cell.takeValue) {
        require(own.in(written) == ours);
        return;
    }
    require(own.in(written) == flattened(listValue));
    if (cell.conflict())
        require(column("Log " + std::string(name)).in(written) == ours);
}

// Our own reader takes the ALE back: one row per clip with a take, in list
// order, with the clip's timing and the take's fields, in no more columns
// than Avid reads.
void checkAle(const std::string &ale, const ClipList &list, const std::vector<const Take *> &onClip,
              size_t matched)
{
    require(ale.starts_with("Heading\r\n"));
    ClipList back;
    try {
        back = ClipListReader::readAle(ale);
    } catch (const ClipListError &error) {
        // Nothing matched: a Data section without rows.
        require(matched == 0 && error.kind() == ClipListError::Kind::Empty);
        return;
    }
    require(back.clips.size() == matched);
    require(back.columns.size() <= 64);
    size_t row = 0;
    for (size_t i = 0; i < list.clips.size(); ++i) {
        if (!onClip[i])
            continue;
        const Clip &original = list.clips[i];
        const Clip &written = back.clips[row++];
        require(written.rate == back.rate && back.rate == original.rate);
        require(written.fields.size() == back.columns.size());
        require(written.startMicros == original.startMicros);
        require(written.endMicros == original.endMicros);
        require(written.start.text() == original.start.text());
        require(written.end.text() == original.end.text());
        const Take &take = *onClip[i];
        using writers::TakeField;
        checkField(back, written, list, original, take, TakeField::Scene, "Scene",
                   std::to_string(take.scene));
        checkField(back, written, list, original, take, TakeField::Take, "Take",
                   std::to_string(take.takeNumber));
        checkField(back, written, list, original, take, TakeField::Comments, "Comments",
                   flattened(take.notes));
    }
}

// An ALE is refused only when the clips it would hold run at several rates,
// or when the list leaves no room for the take's columns.
void checkRefusal(const ClipList &list, const std::vector<const Take *> &onClip)
{
    bool mixed = false;
    const Clip *first = nullptr;
    for (size_t i = 0; i < list.clips.size(); ++i) {
        if (onClip[i]) {
            first = first ? first : &list.clips[i];
            mixed = mixed || !(list.clips[i].rate == first->rate);
        }
    }
    require(mixed || list.columns.size() + 8 > 64);
}

// The CSV's records: a header, then one row per clip with a take, each with
// the header's fields, the clip's file name first and the take's notes, or
// the list's own, under Comments.
void checkResolveCsv(const std::string &csv, const ClipList &list, const std::vector<const Take *> &onClip,
                     size_t matched)
{
    CsvRecordReader records(csv);
    std::vector<std::string> header;
    require(records.next(header));
    const size_t comments = list.directoryColumn ? 5 : 4;
    require(header.size() == comments + 1 ||
            (header.size() == comments + 2 && header.back() == "Description"));
    require(header[comments] == "Comments");
    const ClipColumn listComments = writers::fieldColumn(list, "Comments");
    std::vector<std::string> fields;
    size_t rows = 0;
    for (size_t i = 0; i < list.clips.size(); ++i) {
        if (!onClip[i])
            continue;
        require(records.next(fields));
        ++rows;
        require(fields.size() == header.size());
        require(fields.front() == writers::clipFileName(list, list.clips[i]));
        if (list.directoryColumn)
            require(fields[1] == list.directoryColumn.in(list.clips[i]));
        require(fields[comments] == onClip[i]->notes || fields[comments] == listComments.in(list.clips[i]));
    }
    require(rows == matched);
    require(!records.next(fields));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    ClipList list;
    try {
        list = ClipListReader::read(bytes);
    } catch (const ClipListError &error) {
        require(!ClipListMessages::text(error, Language::Italian).isEmpty());
        return 0;
    }
    require(!list.clips.empty());
    require(list.nameColumn && *list.nameColumn.index() < list.columns.size());
    for (const ClipColumn column : {list.directoryColumn, list.dateColumn})
        require(!column || *column.index() < list.columns.size());
    for (const Clip &clip : list.clips) {
        require(clip.fields.size() == list.columns.size());
        require(clip.line > 0);
        require(clip.startMicros >= 0 && clip.startMicros < kDayMicros);
        require(clip.endMicros >= 0 && clip.endMicros < kDayMicros);
        require(clip.startMicros == clip.start.labelMicros() && clip.endMicros == clip.end.labelMicros());
        require(Timecode::parse(clip.start.text(), clip.rate).has_value());
        require(Timecode::parse(clip.end.text(), clip.rate).has_value());
    }

    const std::vector<Take> takes = takesFor(list);
    TakeList takeList;
    for (const Take &take : takes)
        takeList.push_back(&take);
    ClipJoin join;
    join.clips = std::move(list);
    join.settings.zone = QTimeZone::utc();
    // The offset found by default; the same takes at a given offset too.
    join.match = matchTakes(takeList, join.clips, join.settings);
    MatchSettings given = join.settings;
    given.clockOffsetSeconds = 0;
    for (const MatchResult &match : {join.match, matchTakes(takeList, join.clips, given)}) {
        require(match.takes.size() == takes.size());
        require(match.takeOfClip.size() == join.clips.clips.size());
        require(match.placed + match.notPlaced == takes.size());
        require(match.clipsWithTake + match.clipsWithoutTake == join.clips.clips.size());
        for (const TakeMatch &take : match.takes)
            require(take.clip >= -1 && take.clip < int32_t(join.clips.clips.size()));
        for (const int32_t take : match.takeOfClip)
            require(take >= -1 && take < int32_t(takes.size()) &&
                    (take < 0 || match.takes[size_t(take)].status == MatchStatus::Placed));
    }

    const std::vector<const Take *> onClip = writers::takesOnClips(takeList, join);
    try {
        checkAle(writers::buildAle(takeList, join), join.clips, onClip, join.match.clipsWithTake);
    } catch (const writers::EditorialError &error) {
        require(*error.what() != '\0');
        checkRefusal(join.clips, onClip);
    }
    checkResolveCsv(writers::buildResolveMetadataCsv(takeList, join), join.clips, onClip,
                    join.match.clipsWithTake);
    return 0;
}
