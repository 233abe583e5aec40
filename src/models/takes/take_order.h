#pragma once

#include "take_list.h"

#include <cstdint>
#include <span>
#include <vector>

namespace moravel {

// A stable sort by scene number, then take number: equal takes keep their
// order in the input.
TakeList sortedBySceneAndTake(const TakeList &takes);

// The takes of one scene, by take number.
struct SceneGroup {
    int64_t scene = 0;
    TakeList takes;
};

// Scenes in ascending numeric order, each with its takes by take number
// (ties in input order). Scenes without takes never appear.
std::vector<SceneGroup> groupByScene(const TakeList &takes);

} // namespace moravel

namespace moravel {

// The columns of the take table. The production column, shown only while
// several productions are, comes last so that the others keep their numbers.
enum class SortColumn { Scene, Take, Status, Notes, Date, Production };

// Sorts in place by the column: scene (then take number), take number,
// status (discarded first), notes (UTF-16 code-unit order, case-sensitive),
// creation instant or production title (UTF-16 code-unit order, each
// production's takes by scene and take number). Descending reverses the
// order; takes that compare equal keep their relative order either way.
void sortTakes(std::span<const Take *> takes, SortColumn column, bool ascending);

// Sorts in place by the key given for each take (keys[i] for takes[i]),
// smaller first, larger first when not ascending; takes with equal keys keep
// their relative order either way.
void sortTakesByKeys(std::span<const Take *> takes, std::span<const uint64_t> keys, bool ascending);

} // namespace moravel
