#pragma once

#include "clip_match.h"
#include "take_list.h"

#include <string_view>
#include <vector>

// What the two editorial writers share: which take goes onto which clip, and
// how to find a clip's file among the list's columns.
namespace moravel::writers {

// One entry per clip of the list: the take placed on it, or null. A take the
// match is unsure of goes onto no clip: a wrong note on a clip costs the
// cutting room more than a missing one, and the review lists those takes.
std::vector<const Take *> takesOnClips(const TakeList &takes, const ClipJoin &join);

// The first column whose name equals one of `names`, ignoring ASCII case (a
// CSV's header is typed by whoever made it); none when the list lacks them.
ClipColumn columnNamed(const ClipList &list, std::initializer_list<std::string_view> names);

// The clip's media file name, the key Resolve matches metadata on: an ALE's
// Source File without its folders (the DIT writes a path there) or, without
// one, its Name; a CSV's name column as the list had it.
std::string_view clipFileName(const ClipList &list, const Clip &clip);

} // namespace moravel::writers
