#include "csv_list_reader.h"

#include "clip_list_reader.h"
#include "clip_list_text.h"
#include "clip_rows.h"
#include "csv_record_reader.h"

#include <optional>

namespace moravel::cliplist {

ClipList readCsv(std::string_view text)
{
    using Kind = ClipListError::Kind;
    using ascii::trimmed;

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
        return ascii::equalsNoCase(trimmed(column), name);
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

} // namespace moravel::cliplist
