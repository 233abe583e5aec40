/*
 * Sorts a list's clips by camera, trying the clip's own camera column, then the shape of its name,
 * then that of its source file's name, and last its reel. A source is asked only when those before
 * it gave an empty name. The names found are kept in order of first appearance, and the index
 * stored per clip runs parallel to the list's clips.
 */
#include "clip_cameras.h"

#include "ascii_text.h"

#include <unordered_map>

namespace moravel {
namespace {

using ascii::trimmed;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

bool isLetter(char c)
{
    return upper(c) >= 'A' && upper(c) <= 'Z';
}

// "A004C012...", "A004_C012...": the camera letter before a roll of three
// digits and a clip of three.
std::string cameraOfName(std::string_view name)
{
    const size_t slash = name.find_last_of("/\\");
    if (slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    if (name.size() < 8 || !isLetter(name[0]) || !isDigit(name[1]) || !isDigit(name[2]) || !isDigit(name[3]))
        return {};
    size_t at = 4;
    if (name[at] == '_')
        ++at;
    // An underscore moves the clip part one place on, so the length is checked again: A004_C01 has
    // eight characters but lacks its third clip digit.
    if (at + 4 > name.size() || upper(name[at]) != 'C' || !isDigit(name[at + 1]) || !isDigit(name[at + 2]) ||
        !isDigit(name[at + 3]))
        return {};
    return std::string(1, upper(name[0]));
}

// "A004", "A_004": a reel or roll begins with its camera's letter.
std::string cameraOfReel(std::string_view reel)
{
    reel = trimmed(reel);
    if (reel.size() < 2 || !isLetter(reel[0]))
        return {};
    const size_t digit = reel[1] == '_' ? 2 : 1;
    return digit < reel.size() && isDigit(reel[digit]) ? std::string(1, upper(reel[0])) : std::string();
}

} // namespace

ClipCameras ClipCameras::of(const ClipList &list)
{
    const ClipColumn camera = columnNamed(list, {"Camera #", "Camera", "Camera ID", "Cam"});
    const ClipColumn sourceFile = columnNamed(list, {"Source File"});
    const ClipColumn reel = columnNamed(list, {"Tape", "Reel Name", "Reel", "Camroll", "Camera Roll"});

    ClipCameras cameras;
    cameras.ofClip.reserve(list.clips.size());
    std::unordered_map<std::string, uint32_t> indexOf;
    for (const Clip &clip : list.clips) {
        std::string name(trimmed(camera.in(clip)));
        if (name.empty())
            name = cameraOfName(list.name(clip));
        if (name.empty())
            name = cameraOfName(trimmed(sourceFile.in(clip)));
        if (name.empty())
            name = cameraOfReel(reel.in(clip));
        // The map copies the key, so the name may be moved away afterwards; the size taken before
        // that push is the new name's index.
        const auto [at, added] = indexOf.try_emplace(name, uint32_t(cameras.names.size()));
        if (added)
            cameras.names.push_back(std::move(name));
        cameras.ofClip.push_back(at->second);
    }
    // Reached only for a list without clips, since even a clip that tells nothing adds the empty
    // name above.
    if (cameras.names.empty())
        cameras.names.emplace_back();
    return cameras;
}

} // namespace moravel
