/*
 * Maps typed preferences to keys of one QSettings object. Getters read the store on each call and
 * cache nothing; they also supply the defaults and sort out unusable values. Changes go through
 * write() or remove(), which sync at once.
 */
#include "preferences.h"

#include "shoot_days.h"

#include <QDir>
#include <QFileInfo>

namespace moravel {
namespace {

QString darkModeKey()
{
    return QStringLiteral("is_dark_mode");
}
QString localeOverrideKey()
{
    return QStringLiteral("locale_override");
}
QString recentFilesKey()
{
    return QStringLiteral("recent_files");
}
QString onboardingShownKey()
{
    return QStringLiteral("onboarding_shown");
}
// Differs from the old key below only by its last letter; the constructor removes the old one.
QString dayBreakHoursKey()
{
    return QStringLiteral("day_break_hours");
}
// Older versions started a day at a fixed hour of the clock; a break has no
// equivalent hour, so the stored hour gives way to the default break.
QString dayBreakHourKey()
{
    return QStringLiteral("day_break_hour");
}
QString clipListsKey()
{
    return QStringLiteral("clip_lists");
}
QString openFolderKey()
{
    return QStringLiteral("open_folder");
}

// A file named the same way wherever the app was started from, and once.
QString absoluteCleanPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

Preferences::Preferences()
{
    if (m_settings.contains(dayBreakHourKey()))
        remove(dayBreakHourKey());
}

bool Preferences::isDarkMode() const
{
    return m_settings.value(darkModeKey(), true).toBool();
}

void Preferences::setDarkMode(bool dark)
{
    write(darkModeKey(), dark);
}

std::optional<QString> Preferences::localeOverride() const
{
    // An absent key means no override, which is not the same as a stored empty text.
    const QVariant value = m_settings.value(localeOverrideKey());
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

void Preferences::setLocaleOverride(const std::optional<QString> &code)
{
    if (code)
        write(localeOverrideKey(), *code);
    else
        remove(localeOverrideKey());
}

// The limit is applied after the filtering, so dropped entries take no places. The stored list
// itself stays as it is until the next add or remove.
QStringList Preferences::recentFiles() const
{
    QStringList files;
    for (const QString &path : m_settings.value(recentFilesKey()).toStringList()) {
        const QString clean = QDir::cleanPath(path);
        if (QDir::isAbsolutePath(clean) && !files.contains(clean))
            files.append(clean);
    }
    return files.mid(0, kMaxRecentFiles);
}

void Preferences::addRecentFile(const QString &path)
{
    const QString file = absoluteCleanPath(path);
    QStringList files = recentFiles();
    // Removing before prepending keeps each file once. From A B C D E, adding C gives C A B D E,
    // and adding F gives F A B C D.
    files.removeAll(file);
    files.prepend(file);
    files = files.mid(0, kMaxRecentFiles);
    write(recentFilesKey(), files);
}

void Preferences::removeRecentFile(const QString &path)
{
    QStringList files = recentFiles();
    // The path takes the same form as the stored ones, or it would not match.
    files.removeAll(absoluteCleanPath(path));
    write(recentFilesKey(), files);
}

void Preferences::clearRecentFiles()
{
    remove(recentFilesKey());
}

bool Preferences::onboardingShown() const
{
    return m_settings.value(onboardingShownKey(), false).toBool();
}

void Preferences::setOnboardingShown(bool shown)
{
    write(onboardingShownKey(), shown);
}

// Values are checked here on reading, not in the setter: what DayBreak::read() does not accept
// gives the default.
int Preferences::dayBreakHours() const
{
    return DayBreak::read(m_settings.value(dayBreakHoursKey()).toString()).value_or(DayBreak::kDefaultHours);
}

void Preferences::setDayBreakHours(int hours)
{
    write(dayBreakHoursKey(), hours);
}

// All clip lists share one map under a single key; an unknown path gives an empty text.
QString Preferences::clipListFor(const QString &takeExportPath) const
{
    return m_settings.value(clipListsKey()).toMap().value(takeExportPath).toString();
}

void Preferences::setClipListFor(const QString &takeExportPath, const QString &clipListPath)
{
    QVariantMap lists = m_settings.value(clipListsKey()).toMap();
    // Dropped before the insert, so the new entry stays whether or not its file exists.
    lists.removeIf([](const auto &entry) { return !QFileInfo::exists(entry.value().toString()); });
    lists.insert(takeExportPath, clipListPath);
    write(clipListsKey(), lists);
}

QString Preferences::openFolder() const
{
    return m_settings.value(openFolderKey()).toString();
}

void Preferences::setOpenFolder(const QString &folder)
{
    write(openFolderKey(), folder);
}

// Written through at once: a crash right after a load or a theme switch
// must not lose the choice.
void Preferences::write(const QString &key, const QVariant &value)
{
    m_settings.setValue(key, value);
    m_settings.sync();
}

void Preferences::remove(const QString &key)
{
    m_settings.remove(key);
    m_settings.sync();
}

} // namespace moravel
