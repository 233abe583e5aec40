/*
 * Decides which take lands on each clip and, field by field, whether the list's cell or the take's
 * value is written. takesOnClips gives a vector parallel to the list's clips, so one index serves
 * both. fieldColumn then finds the list's column, takeCell pairs its cell with the take's value,
 * and written() and conflict() judge the pair. cellConflicts runs that path over the whole list.
 */
#include "editorial_rows.h"

#include "ascii_text.h"

#include <algorithm>

namespace moravel::writers {
namespace {

// The range from tab to CR also takes in LF, VT and FF. Bytes of multi-byte UTF-8 characters never
// match, so no character is split.
bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The next word of `text` from `at`, runs of blanks and line breaks between.
std::string_view nextWord(std::string_view text, size_t &at)
{
    while (at < text.size() && isSpace(text[at]))
        ++at;
    const size_t start = at;
    while (at < text.size() && !isSpace(text[at]))
        ++at;
    // Empty only when no word is left, which the callers take as the end of the text.
    return text.substr(start, at - start);
}

// The same words, whatever blanks or line breaks stand between them: an
// ALE holds notes with their line breaks made spaces.
bool sameText(std::string_view a, std::string_view b)
{
    size_t atA = 0;
    size_t atB = 0;
    for (;;) {
        const std::string_view wordA = nextWord(a, atA);
        const std::string_view wordB = nextWord(b, atB);
        // A text that runs out first gives an empty word against a real one and differs here, so
        // past this test an empty wordA means both have ended.
        if (!ascii::equalsNoCase(wordA, wordB))
            return false;
        if (wordA.empty())
            return true;
    }
}

bool isEmpty(std::string_view text)
{
    size_t at = 0;
    return nextWord(text, at).empty();
}

// A take not marked good gives "N" in an ALE but nothing for Resolve, where it therefore never
// conflicts with a filled cell.
std::string takeValue(const Take &take, TakeField field, const TakeFields &form)
{
    switch (field) {
    case TakeField::Scene:
        return std::to_string(take.scene);
    case TakeField::Take:
        return std::to_string(take.takeNumber);
    case TakeField::Comments:
        return std::string(take.notes);
    case TakeField::Good:
        return std::string(take.isGood ? form.good : form.notGood);
    }
    return {};
}

} // namespace

std::vector<const Take *> takesOnClips(const TakeList &takes, const ClipJoin &join)
{
    std::vector<const Take *> onClip(join.clips.clips.size(), nullptr);
    const std::vector<int32_t> &takeOfClip = join.match.takeOfClip;
    // Clips past the end of the match keep null, like those with a negative entry.
    for (size_t i = 0; i < onClip.size() && i < takeOfClip.size(); ++i) {
        if (takeOfClip[i] >= 0)
            onClip[i] = takes.at(size_t(takeOfClip[i]));
    }
    return onClip;
}

std::string_view clipFileName(const ClipList &list, const Clip &clip)
{
    if (list.format == ClipListFormat::Ale) {
        const std::string_view path = columnNamed(list, {"Source File"}).in(clip);
        if (!path.empty()) {
            const size_t slash = path.find_last_of("/\\");
            return slash == std::string_view::npos ? path : path.substr(slash + 1);
        }
    }
    return list.name(clip);
}

ClipColumn fieldColumn(const ClipList &list, std::string_view name)
{
    if (list.format == ClipListFormat::Csv)
        return columnNamed(list, {name});
    const auto column = std::ranges::find(list.columns, name);
    return column == list.columns.end() ? ClipColumn() : ClipColumn(size_t(column - list.columns.begin()));
}

// The view may point into this cell's own takeValue, so it must be used before the cell is gone.
std::string_view TakeCell::written() const
{
    return isEmpty(listValue) ? std::string_view(takeValue) : listValue;
}

bool TakeCell::conflict() const
{
    return !isEmpty(listValue) && !isEmpty(takeValue) && !sameText(listValue, takeValue);
}

TakeCell takeCell(std::string_view listValue, const Take &take, TakeField field, const TakeFields &form)
{
    return {listValue, takeValue(take, field, form)};
}

std::vector<CellConflict> cellConflicts(const TakeList &takes, const ClipJoin &join, ExportFormat format)
{
    if (format != ExportFormat::Ale && format != ExportFormat::ResolveCsv)
        return {};
    const TakeFields &form = format == ExportFormat::Ale ? kAleFields : kResolveFields;
    const ClipList &list = join.clips;
    const std::vector<const Take *> onClip = takesOnClips(takes, join);
    std::vector<CellConflict> conflicts;
    for (const auto &[field, name] : form.columns) {
        const ClipColumn column = fieldColumn(list, name);
        if (!column)
            continue;
        for (size_t i = 0; i < list.clips.size(); ++i) {
            if (!onClip[i])
                continue;
            const Clip &clip = list.clips[i];
            TakeCell cell = takeCell(column.in(clip), *onClip[i], field, form);
            if (cell.conflict())
                conflicts.push_back({i, std::string(list.name(clip)), std::string(column.in(list.columns)),
                                     std::string(cell.listValue), std::move(cell.takeValue)});
        }
    }
    // The conflicts were gathered field by field; a stable sort by clip keeps the form's field
    // order within each clip. Scene on clips 0 and 2, then Take on clip 0, becomes Scene 0, Take
    // 0, Scene 2.
    std::ranges::stable_sort(conflicts, {}, &CellConflict::clip);
    return conflicts;
}

} // namespace moravel::writers
