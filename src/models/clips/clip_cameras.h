#pragma once

#include "clip_list.h"

#include <cstdint>
#include <string>
#include <vector>

namespace moravel {

// Which camera recorded each clip of a list. A day's bin holds every
// camera's clips together; each camera's are matched on their own.
struct ClipCameras {
    // The cameras in the order the list first names them: "A", "B", ...; a
    // single empty name when the list tells no camera.
    std::vector<std::string> names;
    std::vector<uint32_t> ofClip; // per clip, an index into names

    // Read from the clip's Camera # (or Camera) field; else its name's
    // camera letter and roll, as ARRI and RED write them (A004C012, or
    // A004_C012 ...); else the first letter of its Tape, Reel Name or Camroll
    // (A004). A clip that tells none of these goes with the others that do not.
    static ClipCameras of(const ClipList &list);
};

} // namespace moravel
