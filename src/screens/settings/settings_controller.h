#pragma once

#include "current_language.h"
#include "language.h"
#include "settings_store.h"
#include "theme_choice.h"
#include "translation.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;

namespace moravel {

// The user's settings and what follows them: the theme, the forced language
// and the language in effect (with the translator and the QML engine it
// drives), and whether the welcome wizard has been shown. Each is stored the
// moment it changes.
class SettingsController : public QObject, public CurrentLanguage, public ThemeChoice {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the application root")
    Q_PROPERTY(bool isDarkMode READ isDarkMode NOTIFY isDarkModeChanged)
    // The stored language override ("en", "it", ...) or null.
    Q_PROPERTY(QVariant localeOverride READ localeOverride NOTIFY localeOverrideChanged)
    Q_PROPERTY(QString language READ languageCode NOTIFY languageChanged) // "en" or "it", resolved
    // The break between two takes, in hours, that starts a new shoot day.
    Q_PROPERTY(int dayBreakHours READ dayBreakHours NOTIFY dayBreakHoursChanged)
    // The breaks it may be, as the selector shows them, and the one chosen
    // as an index into them.
    Q_PROPERTY(QStringList dayBreakChoices READ dayBreakChoices NOTIFY languageChanged)
    Q_PROPERTY(int dayBreakChoice READ dayBreakChoice WRITE setDayBreakChoice NOTIFY dayBreakHoursChanged)
    // Where the open dialogs start: the folder a file was last opened from,
    // else the user's documents, else the home folder.
    Q_PROPERTY(QUrl openFolder READ openFolder NOTIFY openFolderChanged)

public:
    // `systemLocales` are the system's preferred languages in order.
    SettingsController(SettingsStore &store, QStringList systemLocales, QObject *parent = nullptr);

    bool isDarkMode() const;
    bool isDark() const override { return isDarkMode(); }
    QVariant localeOverride() const;
    Language language() const override;
    QString languageCode() const;
    int dayBreakHours() const;
    // Switches at once, then stores; a break not allowed is refused.
    void setDayBreakHours(int hours);
    static QStringList dayBreakChoices();
    int dayBreakChoice() const;
    void setDayBreakChoice(int index);
    QUrl openFolder() const;
    // The files the user just opened: their folder is where the next open dialog starts.
    Q_INVOKABLE void rememberOpened(const QStringList &paths);
    // A language change retranslates this engine's bindings too.
    void setEngine(QQmlEngine *engine);

    Q_INVOKABLE void toggleTheme(); // switches at once, then stores
    // Stores the choice (null: follow the system) and switches to the
    // language it resolves to.
    Q_INVOKABLE void setLocaleOverride(const QVariant &code);
    Q_INVOKABLE void openSettings(); // asks the QML side for the settings dialog
    // Asks for the welcome wizard on the first start; it counts as shown
    // only once it has been closed, so a start cut short asks again.
    Q_INVOKABLE void checkOnboarding();
    Q_INVOKABLE void finishOnboarding();
    // From the settings: the wizard shows again at the next start.
    Q_INVOKABLE void showOnboardingAgain();

signals:
    void isDarkModeChanged();
    void localeOverrideChanged();
    void languageChanged(); // emitted once the translator and the engine have followed
    void dayBreakHoursChanged();
    void openFolderChanged();
    void settingsRequested();
    void onboardingRequested();

protected:
    // A change of the system's languages relabels the app unless a language is forced.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Language resolve() const;
    // Switches translator, engine and listeners to the language now resolved.
    void followLanguage();

    SettingsStore &m_store;
    QStringList m_systemLocales;
    std::optional<QString> m_localeOverride;
    bool m_darkMode = true;
    int m_dayBreakHours;
    Language m_language = Language::English;
    Translation m_translation;
    QQmlEngine *m_engine = nullptr;
};

} // namespace moravel
