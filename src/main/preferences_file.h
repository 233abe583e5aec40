#pragma once

#include <QSettings>

namespace moravel {

// The file the preferences live in on Linux. Qt writes its own format
// through a buffer whose last error it loses, then puts the cut file in place
// of the whole one: a full disk emptied the recent files and clip lists. This
// format flushes before it reports success, so that a failed write leaves the
// previous file as it was. macOS and Windows keep their native stores, which
// Qt does not write that way.
class PreferencesFile {
public:
    static QSettings::Format format();

    // Makes the file the store of QSettings() and, on its first use, brings
    // over the values that Qt's own format held.
    static void install();
};

} // namespace moravel
