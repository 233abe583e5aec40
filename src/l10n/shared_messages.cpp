#include "shared_messages.h"

#include "clip_match.h"

namespace moravel {

QString SharedMessages::loadFailed()
{
    return tr("Error parsing file: ");
}

QString SharedMessages::noTakes()
{
    return tr("No takes found with selected filters");
}

QString SharedMessages::exportFailed()
{
    return tr("Error during export: ");
}

QString SharedMessages::clipListFailed()
{
    return tr("Cannot read the clip list: ");
}

QString SharedMessages::matchSummary(const MatchResult &match, int64_t clockOffsetSeconds)
{
    return tr("Takes matched: %1 · ambiguous: %2 · unmatched: %3 · clips without a take: %4 · clock offset: "
              "%5 s")
        .arg(match.matched)
        .arg(match.ambiguous)
        .arg(match.unmatched)
        .arg(match.clipsWithoutTake)
        .arg(clockOffsetSeconds > 0 ? QStringLiteral("+%1").arg(clockOffsetSeconds)
                                    : QString::number(clockOffsetSeconds));
}

QString SharedMessages::noTakeMatched()
{
    return tr("No take matches a clip: check the clock offset and the tolerance.");
}

} // namespace moravel
