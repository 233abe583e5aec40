/*
 * Checks how SettingsController settles on English or Italian from a stored override and the
 * system's languages, and how it announces and stores its settings. The tests hand a Preferences
 * to a controller, act on it and count its signals with a QSignalSpy. A second controller or a
 * newly built Preferences then plays the part of the next start and shows what was really stored.
 * One test also moves the process-wide default QLocale and has to put it back.
 */
#include "fresh_settings.h"
#include "settings_controller.h"
#include "system_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace moravel;
using namespace Qt::StringLiterals;
using moravel::testing::FreshSettings;

namespace {

// Passed to setLocaleOverride, this drops the override: the variant holds a null pointer, and the
// preferences then read back as nullopt.
const QVariant kNone = QVariant::fromValue(nullptr);

struct LanguageCase {
    const char *name;
    QStringList system;
    std::optional<QString> storedOverride;
    const char *expected;
};

class LanguageResolution : public FreshSettings, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageResolution, OverrideAloneElseTheSystemList)
{
    Preferences preferences;
    preferences.setLocaleOverride(GetParam().storedOverride);
    const SettingsController settings(preferences, GetParam().system);
    EXPECT_EQ(settings.languageCode(), QLatin1String(GetParam().expected));
}

// Entries are tried in order and unsupported ones passed over: de then it gives it, de alone falls
// back to en. A region does not stand in the way, so it-CH gives it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageResolution,
    ::testing::Values(LanguageCase{"germanThenItalian", {u"de"_s, u"it"_s}, std::nullopt, "it"},
                      LanguageCase{"germanOnly", {u"de"_s}, std::nullopt, "en"},
                      LanguageCase{"swissItalian", {u"it-CH"_s}, std::nullopt, "it"},
                      LanguageCase{"overrideOnEnglishSystem", {u"en-US"_s}, u"it"_s, "it"},
                      // The override is the whole request: the system's Italian plays no part.
                      LanguageCase{"unsupportedOverride", {u"it"_s}, u"fr"_s, "en"}),
    [](const auto &test) { return test.param.name; });

// What the user reads in each language: a text of the app's own, a button
// of Qt's dialogs (Qt's catalogue) and a label of Qt Quick's own file dialog.
void expectTextsIn(Language language)
{
    const bool italian = language == Language::Italian;
    // translate returns the source text when it finds no translation, so the English expectations
    // are the source strings themselves, while the Italian ones need the catalogues loaded.
    EXPECT_EQ(QCoreApplication::translate("OnboardingDialog", "Skip"), italian ? u"Salta"_s : u"Skip"_s);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), italian ? u"Annulla"_s : u"Cancel"_s);
    EXPECT_EQ(QCoreApplication::translate("FileDialog", "File name"),
              italian ? u"Nome file"_s : u"File name"_s);
}

// The system's languages change while the app runs: the platform sets the
// new locale and tells the application.
void systemLanguageBecomes(const QString &locale)
{
    // The default locale has to change before the event is delivered, or a handler would still
    // read the old one. postEvent takes ownership of the event, and sendPostedEvents delivers it
    // before returning, so callers can check the result at once.
    QLocale::setDefault(QLocale(locale));
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LocaleChange));
    QCoreApplication::sendPostedEvents();
}

class Settings : public FreshSettings {
protected:
    void SetUp() override
    {
        FreshSettings::SetUp();
        preferences.emplace();
    }

    // Optional so that it is built in SetUp, after the base has run its own, and not together with
    // the fixture. A test can also emplace it again to read the settings as a new start would.
    std::optional<Preferences> preferences;
};

TEST_F(Settings, AnnouncesOnlyRealLanguageChangesAndFollowsTheSystemAgain)
{
    // German is passed over, so the language is Italian from the start and the first override
    // leaves nothing to announce.
    SettingsController settings(*preferences, {QStringLiteral("de"), QStringLiteral("it")});
    QSignalSpy changed(&settings, &SettingsController::languageChanged);

    settings.setLocaleOverride(QStringLiteral("it")); // already Italian through the system
    EXPECT_EQ(changed.size(), 0);
    settings.setLocaleOverride(QStringLiteral("en"));
    EXPECT_EQ(settings.language(), Language::English);
    EXPECT_EQ(changed.size(), 1);
    settings.setLocaleOverride(kNone);
    EXPECT_EQ(settings.language(), Language::Italian);
    EXPECT_EQ(changed.size(), 2);
}

TEST_F(Settings, SystemLanguageChangesRelabelUnlessALanguageIsChosen)
{
    // A default-constructed QLocale copies the current default, kept here to restore it at the
    // end.
    const QLocale system;
    SettingsController settings(*preferences, {u"en-US"_s});
    QSignalSpy changed(&settings, &SettingsController::languageChanged);
    expectTextsIn(Language::English);

    systemLanguageBecomes(u"it_CH"_s);
    EXPECT_EQ(settings.language(), Language::Italian);
    EXPECT_EQ(changed.size(), 1);
    expectTextsIn(Language::Italian);

    settings.setLocaleOverride(u"en"_s); // a chosen language holds whatever the system says
    systemLanguageBecomes(u"it_IT"_s);
    EXPECT_EQ(settings.language(), Language::English);
    expectTextsIn(Language::English);

    settings.setLocaleOverride(kNone); // back to the system's, as it is now
    EXPECT_EQ(settings.language(), Language::Italian);
    systemLanguageBecomes(u"de_DE"_s);
    EXPECT_EQ(settings.language(), Language::English);
    expectTextsIn(Language::English);
    // The four changes: to Italian with it_CH, to English by the override, to Italian when it is
    // dropped, to English with de_DE. The it_IT event under the override adds none.
    EXPECT_EQ(changed.size(), 4);
    QLocale::setDefault(system);
}

TEST_F(Settings, TheLocaleOverrideIsStoredAndReadBackAtStart)
{
    SettingsController settings(*preferences, {QStringLiteral("en")});
    QSignalSpy changed(&settings, &SettingsController::localeOverrideChanged);
    settings.setLocaleOverride(QStringLiteral("it"));
    EXPECT_EQ(settings.localeOverride(), QVariant(QStringLiteral("it")));
    // A separate Preferences object finds the value, so it was written out and not just held in
    // the fixture's.
    EXPECT_EQ(Preferences().localeOverride(), QStringLiteral("it"));
    EXPECT_EQ(SettingsController(*preferences, {}).localeOverride(), QVariant(QStringLiteral("it")));
    settings.setLocaleOverride(kNone);
    EXPECT_TRUE(settings.localeOverride().isNull());
    EXPECT_EQ(Preferences().localeOverride(), std::nullopt);
    EXPECT_EQ(changed.size(), 2);
}

TEST_F(Settings, ThemeSwitchesAtOnceAndIsRestoredOnTheNextStart)
{
    {
        SettingsController settings(*preferences, {});
        EXPECT_TRUE(settings.isDarkMode());
        QSignalSpy changed(&settings, &SettingsController::isDarkModeChanged);
        settings.toggleTheme();
        EXPECT_FALSE(settings.isDarkMode());
        EXPECT_EQ(changed.size(), 1);
        EXPECT_FALSE(Preferences().isDarkMode());
    }
    // The first controller is gone by now, so light mode has to come from the preferences.
    EXPECT_FALSE(SettingsController(*preferences, {}).isDarkMode());
}

TEST_F(Settings, TheWelcomeWizardIsAskedForOnlyOnce)
{
    SettingsController settings(*preferences, {});
    QSignalSpy requested(&settings, &SettingsController::onboardingRequested);
    settings.checkOnboarding();
    EXPECT_EQ(requested.size(), 1);
    EXPECT_FALSE(Preferences().onboardingShown()); // not until the wizard is closed
    settings.finishOnboarding();
    EXPECT_TRUE(Preferences().onboardingShown());
    const auto requestsAtNextStart = [this] {
        SettingsController restarted(*preferences, {});
        // The spy has to be connected before checkOnboarding, which emits during the call.
        QSignalSpy asked(&restarted, &SettingsController::onboardingRequested);
        restarted.checkOnboarding();
        return asked.size();
    };
    EXPECT_EQ(requestsAtNextStart(), 0);

    settings.showOnboardingAgain(); // from the settings dialog
    EXPECT_EQ(requestsAtNextStart(), 1);
}

} // namespace

namespace {

// The open dialogs start where a file was last opened from, remembered
// across starts; once that folder is gone, in the documents, else at home.
TEST_F(Settings, OpenDialogsStartInTheFolderLastOpenedFrom)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QUrl fallback = QUrl::fromLocalFile(QFileInfo(documents).isDir() ? documents : QDir::homePath());
    QTemporaryDir shoot;
    const QString day = shoot.filePath(u"day 2"_s);
    ASSERT_TRUE(QDir().mkpath(day));
    {
        SettingsController settings(*preferences, {u"en"_s});
        EXPECT_EQ(settings.openFolder(), fallback);
        QSignalSpy moved(&settings, &SettingsController::openFolderChanged);
        // With files from two folders, the first file's folder is the one remembered: day, not
        // shoot.
        settings.rememberOpened({day + u"/phone_a.json"_s, shoot.filePath(u"phone_b.json"_s)});
        EXPECT_EQ(settings.openFolder(), QUrl::fromLocalFile(day));
        settings.rememberOpened({day + u"/phone_c.json"_s});
        EXPECT_EQ(moved.size(), 1);
    }
    preferences.emplace(); // as at the next start
    const SettingsController settings(*preferences, {u"en"_s});
    EXPECT_EQ(settings.openFolder(), QUrl::fromLocalFile(day));
    ASSERT_TRUE(QDir(day).removeRecursively());
    // The same controller now answers differently, so the folder's existence is checked on reading
    // and not just at construction.
    EXPECT_EQ(settings.openFolder(), fallback);
}

} // namespace
