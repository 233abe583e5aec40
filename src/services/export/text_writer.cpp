#include "export_texts.h"
#include "export_writers.h"
#include "take_order.h"
#include "writer_support.h"

namespace moravel::writers {
namespace {

// Fixed text of one take line without its numbers and notes: "  Take ", ": ",
// the longest status word and " | ".
constexpr size_t kTakeLineOverhead = 32;

} // namespace

std::string buildTextContent(const TakeList &takes, std::string_view productionName, Language language,
                             const DateTime &exportedAt)
{
    const ExportTexts &texts = ExportTexts::of(language);
    const std::vector<SceneGroup> scenes = groupByScene(takes);

    std::string out =
        reservedDocument(takes, scenes.size(), {128 + productionName.size(), 40, kTakeLineOverhead, false});

    out.append("MORAVEL \u2014 ").append(productionName).push_back('\n');
    out.append(texts.exportedOn);
    exportedAt.appendMinutes(out);
    out.append("\n\n");

    for (const SceneGroup &group : scenes) {
        out.append(texts.sceneHeading);
        appendNumber(out, group.scene);
        out.append(" ---\n");
        for (size_t i = 0; i < group.takes.size(); ++i) {
            prefetchAhead(group.takes, i);
            const Take *take = group.takes[i];
            out.append("  Take ");
            appendNumber(out, take->takeNumber);
            out.append(": ").append(take->isGood ? texts.good : texts.discarded);
            // Notes go out exactly as typed: a line break in them starts a new
            // line of the listing.
            if (!take->notes.empty())
                out.append(" | ").append(take->notes);
            out.push_back('\n');
        }
        out.push_back('\n');
    }
    return out;
}

} // namespace moravel::writers
