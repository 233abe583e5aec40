/*
 * Holds the settings in memory as a copy of the store, so that getters answer without reading it,
 * apart from the open folder and the onboarding flag, which are asked of the store when needed.
 * Setters update the copy, signal the change and write it to the store. The language is derived,
 * not stored: resolve() works it out from the override or the system's list, and followLanguage()
 * carries a new result to the translator, the QML engine and the listeners, in that order.
 */
#include "settings_controller.h"

#include "shoot_days.h"
#include "system_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QStandardPaths>

namespace moravel {

SettingsController::SettingsController(SettingsStore &store, QStringList systemLocales, QObject *parent)
    : QObject(parent), m_store(store), m_systemLocales(std::move(systemLocales)),
      m_localeOverride(store.localeOverride()), m_darkMode(store.isDarkMode()),
      m_dayBreakHours(store.dayBreakHours())
{
    // Done directly rather than through followLanguage(), which would return early when the result
    // is English, the member's initial value, and leave the translator unset.
    m_language = resolve();
    m_translation.follow(m_language);
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

bool SettingsController::isDarkMode() const
{
    return m_darkMode;
}

QVariant SettingsController::localeOverride() const
{
    // Without an override QML gets null, not undefined, which an invalid QVariant would give.
    return m_localeOverride ? QVariant(*m_localeOverride) : QVariant::fromValue(nullptr);
}

Language SettingsController::language() const
{
    return m_language;
}

QString SettingsController::languageCode() const
{
    return m_language == Language::Italian ? QStringLiteral("it") : QStringLiteral("en");
}

int SettingsController::dayBreakHours() const
{
    return m_dayBreakHours;
}

void SettingsController::setDayBreakHours(int hours)
{
    if (hours == m_dayBreakHours || !DayBreak::allowed(hours))
        return;
    m_dayBreakHours = hours;
    emit dayBreakHoursChanged();
    m_store.setDayBreakHours(hours);
}

QStringList SettingsController::dayBreakChoices()
{
    QStringList choices;
    for (int hours = DayBreak::kFewestHours; hours <= DayBreak::kMostHours; ++hours)
        choices.append(tr("%1 hours").arg(hours));
    return choices;
}

int SettingsController::dayBreakChoice() const
{
    // Choices rise by one hour from kFewestHours, so index 0 is that value and index 2 is two
    // hours more.
    return m_dayBreakHours - DayBreak::kFewestHours;
}

void SettingsController::setDayBreakChoice(int index)
{
    setDayBreakHours(index + DayBreak::kFewestHours);
}

QUrl SettingsController::openFolder() const
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Checked at each read, since the remembered folder may have been deleted or unmounted since.
    for (const QString &folder : {m_store.openFolder(), documents}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return QUrl::fromLocalFile(folder);
    }
    return QUrl::fromLocalFile(QDir::homePath());
}

void SettingsController::rememberOpened(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    const QString folder = QFileInfo(paths.first()).absolutePath();
    if (folder == m_store.openFolder())
        return;
    m_store.setOpenFolder(folder);
    emit openFolderChanged();
}

void SettingsController::setEngine(QQmlEngine *engine)
{
    m_engine = engine;
}

void SettingsController::toggleTheme()
{
    // The screen switches before the store is written, so quick repeated
    // toggles always show the latest choice.
    m_darkMode = !m_darkMode;
    emit isDarkModeChanged();
    m_store.setDarkMode(m_darkMode);
}

void SettingsController::setLocaleOverride(const QVariant &code)
{
    // Both undefined and null from QML mean no override.
    const std::optional<QString> chosen =
        code.isValid() && !code.isNull() ? std::optional<QString>(code.toString()) : std::nullopt;
    m_store.setLocaleOverride(chosen);
    if (chosen != m_localeOverride) {
        m_localeOverride = chosen;
        emit localeOverrideChanged();
    }
    followLanguage();
}

bool SettingsController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LocaleChange) {
        // The default locale is the system's, read anew.
        m_systemLocales = QLocale().uiLanguages();
        // With an override in force this changes nothing, but the new list is kept for when the
        // override is cleared.
        followLanguage();
    }
    return QObject::eventFilter(watched, event);
}

void SettingsController::followLanguage()
{
    const Language resolved = resolve();
    if (resolved == m_language)
        return;
    // Set before the engine retranslates, because the bindings it evaluates again may read the
    // language; the translator must have switched by then too.
    m_language = resolved;
    m_translation.follow(resolved);
    if (m_engine)
        m_engine->retranslate();
    emit languageChanged();
}

void SettingsController::openSettings()
{
    emit settingsRequested();
}

void SettingsController::checkOnboarding()
{
    if (m_store.onboardingShown())
        return;
    emit onboardingRequested();
}

void SettingsController::finishOnboarding()
{
    m_store.setOnboardingShown(true);
}

void SettingsController::showOnboardingAgain()
{
    m_store.setOnboardingShown(false);
}

Language SettingsController::resolve() const
{
    // An override replaces the system's list entirely, as a list of one.
    return resolveLanguage(m_localeOverride ? QStringList{*m_localeOverride} : m_systemLocales);
}

} // namespace moravel
