/*
 * Places the matched takes on the list's clips and finds list columns by name, a lookup
 * clipFileName uses to read an ALE clip's file path.
 */
#include "editorial_rows.h"

#include "ascii_text.h"

#include <algorithm>

namespace moravel::writers {

std::vector<const Take *> takesOnClips(const TakeList &takes, const ClipJoin &join)
{
    std::vector<const Take *> onClip(join.clips.clips.size(), nullptr);
    const std::vector<int32_t> &takeOfClip = join.match.takeOfClip;
    for (size_t i = 0; i < onClip.size() && i < takeOfClip.size(); ++i) {
        if (takeOfClip[i] >= 0)
            onClip[i] = takes.at(size_t(takeOfClip[i]));
    }
    return onClip;
}

ClipColumn columnNamed(const ClipList &list, std::initializer_list<std::string_view> names)
{
    // The order of the names is their priority, not the order of the columns: asked for "Reel
    // Name" then "Tape", a list with the columns Tape, Reel Name gives index 1.
    for (std::string_view name : names) {
        const auto column = std::ranges::find_if(list.columns, [name](const std::string &candidate) {
            return ascii::equalsNoCase(candidate, name);
        });
        if (column != list.columns.end())
            return ClipColumn(size_t(column - list.columns.begin()));
    }
    return {};
}

std::string_view clipFileName(const ClipList &list, const Clip &clip)
{
    if (list.format == ClipListFormat::Ale) {
        const std::string_view path = columnNamed(list, {"Source File"}).in(clip);
        if (!path.empty()) {
            // Either slash ends a folder, so "C:\day1\a.mov" and "/day1/a.mov" both give "a.mov".
            const size_t slash = path.find_last_of("/\\");
            return slash == std::string_view::npos ? path : path.substr(slash + 1);
        }
    }
    return list.name(clip);
}

} // namespace moravel::writers
