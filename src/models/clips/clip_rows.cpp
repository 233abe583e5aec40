/*
 * Checks and fills the parts of a clip row that do not depend on the list's file format: needed
 * columns, field count, times and dates. Times are read one clip at a time and need its rate,
 * while dates are read in one pass over the finished list. Input that cannot be used is thrown as
 * a ClipListError carrying the line.
 */
#include "clip_rows.h"

#include "clip_date_column.h"
#include "clip_list_reader.h"
#include "clip_list_text.h"

namespace moravel::cliplist {
namespace {

using Kind = ClipListError::Kind;
using ascii::trimmed;

// The same column index reads the clip's field and the heading, so the error can name the column
// as the list spells it.
Timecode timecodeAt(const ClipList &list, const Clip &clip, ClipColumn column)
{
    const std::string_view text = column.in(clip);
    if (const std::optional<Timecode> timecode = Timecode::parse(text, clip.rate))
        return *timecode;
    throw ClipListError(Kind::BadTimecode, clip.line, std::string(column.in(list.columns)),
                        std::string(trimmed(text)), clip.rate);
}

// Counts a day by parsing its last timecode, which keeps the result in step with Timecode's own
// frame counting: at timebase 25, 23:59:59:24 is frame 2,159,999, so the day has 2,160,000.
int64_t framesPerDay(FrameRate rate, bool dropFrame)
{
    const int lastFrame = rate.timebase - 1;
    const std::string last = std::string("23:59:59") + (dropFrame ? ';' : ':') + char('0' + lastFrame / 10) +
                             char('0' + lastFrame % 10);
    return Timecode::parse(last, rate)->frames() + 1;
}

} // namespace

ClipColumn required(ClipColumn column, int line, std::initializer_list<std::string_view> names)
{
    if (column)
        return column;
    // `names` must hold at least one name: the first is reported as missing, the others as
    // alternatives, so a, b, c gives "a" and "b, c".
    std::string others;
    for (auto name = names.begin() + 1; name != names.end(); ++name)
        others += (others.empty() ? "" : ", ") + std::string(*name);
    throw ClipListError(Kind::MissingColumn, line, std::string(*names.begin()), others);
}

void fitRow(std::vector<std::string> &fields, size_t columns, int line)
{
    // The extra fields are checked before resize drops them, so no value is lost silently.
    for (size_t i = columns; i < fields.size(); ++i) {
        if (!isBlank(fields[i]))
            throw ClipListError(Kind::TooManyFields, line, {}, std::to_string(columns));
    }
    fields.resize(columns);
}

void readTimes(const ClipList &list, const TimingColumns &timing, Clip &clip)
{
    const Timecode start = timecodeAt(list, clip, timing.start);
    if (timing.end) {
        clip.setTiming(start, timecodeAt(list, clip, timing.end));
        return;
    }
    // The end wraps at midnight: at 25 fps, 23:59:50:00 plus 20 s is frame 2,160,250, which
    // becomes 250, or 00:00:10:00.
    const int64_t frames = start.frames() + timecodeAt(list, clip, timing.duration).frames();
    clip.setTiming(start, Timecode::fromFrames(frames % framesPerDay(clip.rate, start.dropFrame()), clip.rate,
                                               start.dropFrame()));
}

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
        // A blank date is no error, but one clip without a date makes ClipTimeLines treat the
        // whole list as undated.
        if (text.empty())
            continue;
        clip.date = dates.days(text);
        if (!clip.date)
            throw ClipListError(Kind::BadDate, clip.line, std::string(column.in(list.columns)),
                                std::string(text));
        clip.otherDate = dates.otherDays(text);
    }
}

} // namespace moravel::cliplist
