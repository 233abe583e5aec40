#include "preferences_file.h"

#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A GUI application (window placement needs screens) on the offscreen
// platform, with the preference store in a scratch folder: the user's own
// settings are never read or written.
int main(int argc, char **argv)
{
    qputenv("TZ", "UTC");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settingsDir;
    qputenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(moravel::PreferencesFile::format(), QSettings::UserScope, settingsDir.path());
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Moravel"));
    QCoreApplication::setApplicationName(QStringLiteral("Moravel Desktop"));
    moravel::PreferencesFile::install();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
