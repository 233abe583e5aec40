#pragma once

#include <QString>

#include <optional>

namespace moravel {

// Where the user's settings are kept between sessions. The settings read it
// once at start and write each change the moment it is made.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual bool isDarkMode() const = 0;
    virtual void setDarkMode(bool dark) = 0;
    // A language code ("en", "it") or none: follow the system.
    virtual std::optional<QString> localeOverride() const = 0;
    virtual void setLocaleOverride(const std::optional<QString> &code) = 0;
    virtual bool onboardingShown() const = 0;
    virtual void setOnboardingShown(bool shown) = 0;
    // Always a break DayBreak allows.
    virtual int dayBreakHours() const = 0;
    virtual void setDayBreakHours(int hours) = 0;
    // Empty when no file has been opened yet.
    virtual QString openFolder() const = 0;
    virtual void setOpenFolder(const QString &folder) = 0;
};

} // namespace moravel
