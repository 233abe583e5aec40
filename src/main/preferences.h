#pragma once

#include "recent_file_store.h"
#include "settings_store.h"

#include <QSettings>
#include <QStringList>

#include <optional>

namespace moravel {

// The seven preference keys, in the platform's per-user store. Nothing else
// is ever read or written, but for dropping a key an older version stored.
// Tests point QSettings at a scratch folder.
class Preferences : public RecentFileStore, public SettingsStore {
public:
    static constexpr qsizetype kMaxRecentFiles = 5;

    // Drops what an older version stored and this one no longer reads.
    Preferences();

    bool isDarkMode() const override; // "is_dark_mode", true when absent
    void setDarkMode(bool dark) override;
    std::optional<QString> localeOverride() const override;              // "locale_override"
    void setLocaleOverride(const std::optional<QString> &code) override; // nothing removes the key
    // "recent_files": absolute, clean paths, most recent first, each once, at
    // most kMaxRecentFiles. A relative path an older version stored is
    // dropped: the folder it was relative to is not known.
    QStringList recentFiles() const override;
    // Puts the file first, as an absolute, clean path (a relative one is
    // taken from the current folder), whatever form the caller has it in.
    void addRecentFile(const QString &path) override;
    void removeRecentFile(const QString &path) override;
    void clearRecentFiles() override;      // removes the key
    bool onboardingShown() const override; // "onboarding_shown", false when absent
    void setOnboardingShown(bool shown) override;
    // "day_break_hours": the break between takes that starts a new shoot
    // day; DayBreak::kDefaultHours when absent or not allowed.
    int dayBreakHours() const override;
    void setDayBreakHours(int hours) override;
    // "clip_lists": the clip list last read for a take export, by the
    // export's path (a log of several: their paths, one per line); empty
    // when none was.
    QString clipListFor(const QString &takeExportPath) const;
    // Entries whose clip list is gone are dropped on the way.
    void setClipListFor(const QString &takeExportPath, const QString &clipListPath);
    // "open_folder": the folder a file was last opened from; empty when none was.
    QString openFolder() const override;
    void setOpenFolder(const QString &folder) override;

private:
    void write(const QString &key, const QVariant &value);
    void remove(const QString &key);

    QSettings m_settings;
};

} // namespace moravel
