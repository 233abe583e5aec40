#include "editorial_rows.h"
#include "editorial_writers.h"
#include "export_writers.h"
#include "writer_support.h"

namespace moravel::writers {
namespace {

// The metadata CSVs known to import into Resolve end rows with CR LF, as
// RFC 4180 does.
constexpr std::string_view kLineEnd = "\r\n";

// The value a ticked Good Take box holds in Resolve; a box never ticked holds
// nothing, and an empty cell is what a take not marked good gets.
constexpr std::string_view kGoodTake = "1";

} // namespace

// RFC 4180 quoting and nothing more: Resolve finds the clip by its file name
// byte for byte, so a name that begins with "=" or a space must stay as it is.
std::string buildResolveMetadataCsv(const TakeList &takes, const ClipJoin &join)
{
    const ClipList &list = join.clips;
    const std::vector<const Take *> onClip = takesOnClips(takes, join);
    const bool withDirectory = bool(list.directoryColumn);

    std::string out = withDirectory ? "File Name,Clip Directory," : "File Name,";
    out.append("Scene,Take,Good Take,Comments").append(kLineEnd);
    for (size_t i = 0; i < list.clips.size(); ++i) {
        const Take *take = onClip[i];
        if (!take)
            continue;
        const Clip &clip = list.clips[i];
        out.append(csvEscape(clipFileName(list, clip))).push_back(',');
        if (withDirectory)
            out.append(csvEscape(list.directoryColumn.in(clip))).push_back(',');
        appendNumber(out, take->scene);
        out.push_back(',');
        appendNumber(out, take->takeNumber);
        out.push_back(',');
        if (take->isGood)
            out.append(kGoodTake);
        out.push_back(',');
        out.append(csvEscape(take->notes)).append(kLineEnd);
    }
    return out;
}

} // namespace moravel::writers
