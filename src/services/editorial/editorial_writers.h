#pragma once

#include "clip_match.h"
#include "take_list.h"

#include <string>

// The editorial forms: each matched take's scene, take, good flag and notes
// written onto its clip, in the form the editing system imports. Pure, like
// the other writers; the words are the editing systems' own field names, the
// same in every language.
namespace moravel::writers {

// An Avid Log Exchange file for Media Composer (and Resolve's ALE import).
std::string buildAle(const TakeList &takes, const ClipJoin &join);
// A metadata CSV for Resolve's File > Import Metadata To > Media Pool.
std::string buildResolveMetadataCsv(const TakeList &takes, const ClipJoin &join);

} // namespace moravel::writers
