#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace moravel {

// The messages that the desktop app and the command-line exporter both show,
// in one translation context, so that each text is translated once.
class SharedMessages {
    Q_DECLARE_TR_FUNCTIONS(SharedMessages)

public:
    static QString loadFailed();     // followed by the error's text
    static QString noTakes();        // no take passes the filters
    static QString exportFailed();   // followed by the error's text
    static QString clipListFailed(); // followed by the clip list error's text
    // Why an ALE cannot be written: the clips with a take run at these rates
    // (as the ALE spells them), or it would have more columns than Avid reads.
    static QString mixedFrameRates(const QStringList &rates);
    static QString tooManyAleColumns(qsizetype columns, qsizetype limit);
    // How many cells of the clip list hold another value than the take's,
    // then each of them on a line of its own.
    static QString cellConflicts(qsizetype count);
    static QString cellConflict(const QString &clip, const QString &column, const QString &listValue,
                                const QString &takeValue);
};

} // namespace moravel
