/*
 * Checks the preference file through Preferences itself, by looking at what lands on disk and in
 * the earlier native store. One test compares the raw bytes of the file before and after a write
 * that runs out of room. The other seeds the native store, installs the preference file and reads
 * the values back through Preferences. Both read back through a newly constructed Preferences, so
 * the result does not rest on the object that made the change.
 */
#include "file_size_limit.h"
#include "fresh_settings.h"
#include "preferences.h"
#include "preferences_file.h"

#include <QFile>

using namespace moravel;
using moravel::testing::FileSizeLimit;

namespace {

using PreferencesOnDisk = moravel::testing::FreshSettings;

// Read past QSettings: a QSettings of the same file would write the changes still pending.
QByteArray bytesOf(const QString &path)
{
    // A file that cannot be opened gives an empty array, the same as an empty file, so callers
    // must check that they got content.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(PreferencesOnDisk, AWriteThatFailsLeavesTheStoredPreferencesWhole)
{
    QStringList recent;
    for (int index = 0; index < 5; ++index)
        recent << QStringLiteral("/Volumes/Shoot day %1/logs/phone_a_export.json").arg(index);
    const QString stored = QSettings().fileName();
    Preferences preferences;
    for (const QString &file : recent)
        preferences.addRecentFile(file);
    const QByteArray before = bytesOf(stored);
    // Five paths of 45 characters come to 225, so a stored list passes this. Without the check,
    // two failed reads would compare equal below and the test would prove nothing.
    ASSERT_GT(before.size(), 200);
    {
        // The disk fills half-way through the new file.
        const FileSizeLimit fullDisk(rlim_t(before.size() / 2));
        preferences.setDarkMode(false);
    }
    EXPECT_EQ(bytesOf(stored), before);
    EXPECT_EQ(Preferences().recentFiles().size(), recent.size());
}

TEST_F(PreferencesOnDisk, TheValuesOfTheEarlierStoreAreBroughtOverOnce)
{
    // Were both the same store, the seeded values would already be the preferences and there would
    // be nothing to bring over.
    if (PreferencesFile::format() == QSettings::NativeFormat)
        GTEST_SKIP() << "the native store is the preference file here";
    QSettings earlier(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                      QCoreApplication::applicationName());
    earlier.setValue(QStringLiteral("is_dark_mode"), false);
    earlier.setValue(QStringLiteral("recent_files"), QStringList{QStringLiteral("/a.json")});
    earlier.setValue(QStringLiteral("clip_lists"),
                     QVariantMap{{QStringLiteral("/a.json"), QStringLiteral("/day.ale")}});
    earlier.sync();

    PreferencesFile::install();
    Preferences preferences;
    EXPECT_FALSE(preferences.isDarkMode());
    EXPECT_EQ(preferences.recentFiles(), QStringList{QStringLiteral("/a.json")});
    EXPECT_EQ(preferences.clipListFor(QStringLiteral("/a.json")), QStringLiteral("/day.ale"));

    // Once: a value changed since is not overwritten by the earlier store.
    preferences.setDarkMode(true);
    // The earlier store still holds false for the dark mode here, so a second copy would show.
    PreferencesFile::install();
    EXPECT_TRUE(Preferences().isDarkMode());
    earlier.clear();
}

} // namespace
