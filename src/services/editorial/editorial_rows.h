#pragma once

#include "clip_match.h"
#include "export_format.h"
#include "take_list.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the two editorial writers share: which take goes onto which clip, how
// to find a clip's file among the list's columns, and what becomes of a cell
// the list already fills.
namespace moravel::writers {

// One entry per clip of the list: the take placed on it, or null. A take the
// match is unsure of goes onto no clip: a wrong note on a clip costs the
// cutting room more than a missing one, and the review lists those takes.
std::vector<const Take *> takesOnClips(const TakeList &takes, const ClipJoin &join);

// The clip's media file name, the key Resolve matches metadata on: an ALE's
// Source File without its folders (the DIT writes a path there) or, without
// one, its Name; a CSV's name column as the list had it.
std::string_view clipFileName(const ClipList &list, const Clip &clip);

// A field of the take that the list may already hold for its clip.
enum class TakeField : uint8_t { Scene, Take, Comments, Good };

// How an editorial form names the take's fields, in the order it writes
// them, and how it writes the good flag.
struct TakeFields {
    std::array<std::pair<TakeField, std::string_view>, 4> columns;
    std::string_view good;
    std::string_view notGood;
};

// "Circled" is the cutting room's word for a take the script supervisor
// marked good; Resolve's field is a box, and a box never ticked holds nothing.
inline constexpr TakeFields kAleFields{{{{TakeField::Scene, "Scene"},
                                         {TakeField::Take, "Take"},
                                         {TakeField::Comments, "Comments"},
                                         {TakeField::Good, "Circled"}}},
                                       "Y",
                                       "N"};
inline constexpr TakeFields kResolveFields{{{{TakeField::Scene, "Scene"},
                                             {TakeField::Take, "Take"},
                                             {TakeField::Good, "Good Take"},
                                             {TakeField::Comments, "Comments"}}},
                                           "1",
                                           ""};

// The list's column of a take's field: by its exact name in an ALE, as Avid
// merges columns with their case; ignoring case in a CSV.
ClipColumn fieldColumn(const ClipList &list, std::string_view name);

// A take's field on its clip beside the list's cell of that field. What the
// list fills stays: the cutting room's value (a lab's "469C-4" for scene 469)
// is theirs to change, not the log's.
struct TakeCell {
    std::string_view listValue; // empty when the list lacks the column
    std::string takeValue;

    // The list's value when it has one, else the take's.
    std::string_view written() const;
    // Both hold a value and they differ, blanks and the case of A to Z aside:
    // the take's value then goes beside the list's.
    bool conflict() const;
};

TakeCell takeCell(std::string_view listValue, const Take &take, TakeField field, const TakeFields &form);

// A cell the list fills with another value than the take's.
struct CellConflict {
    size_t clip = 0; // in the list's clips
    std::string clipName;
    std::string column; // as the list names it
    std::string listValue;
    std::string takeValue;

    friend bool operator==(const CellConflict &, const CellConflict &) = default;
};

// The conflicts of the clips the form writes, in list order and the form's
// order of fields; none for a form that writes no clip list.
std::vector<CellConflict> cellConflicts(const TakeList &takes, const ClipJoin &join, ExportFormat format);

} // namespace moravel::writers
