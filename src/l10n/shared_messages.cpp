/*
 * Holds the wording shared by the app and the command-line exporter, each method returning one
 * translated text with its values filled in. The failure texts end in a colon and a space, so the
 * error can be appended directly.
 */
#include "shared_messages.h"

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

QString SharedMessages::mixedFrameRates(const QStringList &rates)
{
    return tr("The clips with a take run at different frame rates (%1 fps), and an ALE declares one: export "
              "each rate's clips as a clip list of its own.")
        .arg(rates.join(QStringLiteral(", ")));
}

QString SharedMessages::tooManyAleColumns(qsizetype columns, qsizetype limit)
{
    return tr("The ALE would have %1 columns, and Avid reads at most %2: export the clip list with fewer "
              "columns (hide some in the bin).")
        .arg(columns)
        .arg(limit);
}

QString SharedMessages::cellConflicts(qsizetype count)
{
    return tr("Cells of the clip list holding another value than the take's, kept with the take's beside "
              "them: %1")
        .arg(count);
}

QString SharedMessages::cellConflict(const QString &clip, const QString &column, const QString &listValue,
                                     const QString &takeValue)
{
    // All four values go in through one arg() call: a cell that holds "%4" would otherwise be
    // taken for a place to fill by the next call.
    return tr("%1 · %2: list “%3”, take “%4”").arg(clip, column, listValue, takeValue);
}

} // namespace moravel
