#pragma once

#include <QCoreApplication>
#include <QString>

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
};

} // namespace moravel
