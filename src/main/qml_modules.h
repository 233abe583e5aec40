#pragma once

// The app's static QML modules, one a folder: a program that loads the
// window includes this once, in one source file, and links
// moravel_app_plugins. A module missing here is not found by QML's imports.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(MoravelThemePlugin)
Q_IMPORT_QML_PLUGIN(MoravelWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(MoravelBrowsePlugin)
Q_IMPORT_QML_PLUGIN(MoravelChecksPlugin)
Q_IMPORT_QML_PLUGIN(MoravelDocumentPlugin)
Q_IMPORT_QML_PLUGIN(MoravelEditorialPlugin)
Q_IMPORT_QML_PLUGIN(MoravelExportPlugin)
Q_IMPORT_QML_PLUGIN(MoravelSettingsPlugin)
Q_IMPORT_QML_PLUGIN(MoravelPlugin)
