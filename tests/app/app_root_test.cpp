#include "app_root.h"
#include "fresh_settings.h"
#include "preferences.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJSEngine>
#include <QLocale>
#include <QSignalSpy>

using namespace moravel;
using namespace Qt::StringLiterals;
using moravel::testing::FreshSettings;

namespace {

using PreferencesStore = FreshSettings;

TEST_F(PreferencesStore, DefaultsOnAFreshInstallation)
{
    const Preferences preferences;
    EXPECT_TRUE(preferences.isDarkMode());
    EXPECT_EQ(preferences.localeOverride(), std::nullopt);
    EXPECT_TRUE(preferences.recentFiles().isEmpty());
    EXPECT_FALSE(preferences.onboardingShown());
}

TEST_F(PreferencesStore, ValuesSurviveANewInstanceAndRemovalsDropTheKeys)
{
    {
        Preferences preferences;
        preferences.setDarkMode(false);
        preferences.setLocaleOverride(QStringLiteral("it"));
        preferences.setRecentFiles({QStringLiteral("/a.json")}); // one entry must still read as a list
        preferences.setOnboardingShown(true);
    }
    Preferences preferences;
    EXPECT_FALSE(preferences.isDarkMode());
    EXPECT_EQ(preferences.localeOverride(), QStringLiteral("it"));
    EXPECT_EQ(preferences.recentFiles(), QStringList{QStringLiteral("/a.json")});
    EXPECT_TRUE(preferences.onboardingShown());

    preferences.setLocaleOverride(std::nullopt);
    preferences.clearRecentFiles();
    const QSettings store;
    EXPECT_FALSE(store.contains(QStringLiteral("locale_override")));
    EXPECT_FALSE(store.contains(QStringLiteral("recent_files")));
    EXPECT_EQ(store.allKeys().size(), 2); // "is_dark_mode" and "onboarding_shown", nothing else
}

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
    const AppRoot root(preferences, GetParam().system);
    EXPECT_EQ(root.languageCode(), QLatin1String(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageResolution,
    ::testing::Values(LanguageCase{"germanThenItalian", {u"de"_s, u"it"_s}, std::nullopt, "it"},
                      LanguageCase{"germanOnly", {u"de"_s}, std::nullopt, "en"},
                      LanguageCase{"swissItalian", {u"it-CH"_s}, std::nullopt, "it"},
                      LanguageCase{"overrideOnEnglishSystem", {u"en-US"_s}, u"it"_s, "it"},
                      // The override is the whole request: the system's Italian plays no part.
                      LanguageCase{"unsupportedOverride", {u"it"_s}, u"fr"_s, "en"}),
    [](const auto &test) { return test.param.name; });

using Root = FreshSettings;

TEST_F(Root, AnnouncesOnlyRealLanguageChangesAndFollowsTheSystemAgain)
{
    Preferences preferences;
    AppRoot root(preferences, {QStringLiteral("de"), QStringLiteral("it")});
    QSignalSpy changed(&root, &AppRoot::languageChanged);

    root.setLocale(QStringLiteral("it")); // already Italian through the system
    EXPECT_EQ(changed.size(), 0);
    root.setLocale(QStringLiteral("en"));
    EXPECT_EQ(root.language(), Language::English);
    EXPECT_EQ(changed.size(), 1);
    root.setLocale(QVariant::fromValue(nullptr));
    EXPECT_EQ(root.language(), Language::Italian);
    EXPECT_EQ(changed.size(), 2);
}

TEST_F(Root, LanguageChosenOnTheHomeScreenIsStoredAndRetranslatesItsTexts)
{
    Preferences preferences;
    AppRoot root(preferences, {QStringLiteral("en")});
    HomeScreen &home = *root.home();
    ASSERT_TRUE(moravel::testing::loadAndWait(
        home, write(QStringLiteral("a.json"), moravel::testing::twoProductions())));
    home.setGoodOnly(true);
    EXPECT_EQ(home.statusText(), QStringLiteral("2/4 good  |  2 shown"));
    QSignalSpy announced(&home, &HomeScreen::filteredChanged);

    home.setLocaleOverride(QStringLiteral("it"));
    EXPECT_EQ(root.languageCode(), QStringLiteral("it"));
    EXPECT_EQ(Preferences().localeOverride(), QStringLiteral("it"));
    EXPECT_EQ(home.localeOverride(), QVariant(QStringLiteral("it")));
    EXPECT_EQ(announced.size(), 1);
    EXPECT_EQ(home.statusText(), QStringLiteral("2/4 buone  |  2 visualizzate"));

    home.setLocaleOverride(QVariant::fromValue(nullptr));
    EXPECT_EQ(root.languageCode(), QStringLiteral("en"));
    EXPECT_EQ(Preferences().localeOverride(), std::nullopt);
    EXPECT_TRUE(home.localeOverride().isNull());
    EXPECT_EQ(announced.size(), 2);
    EXPECT_EQ(home.statusText(), QStringLiteral("2/4 good  |  2 shown"));
}

// What the user reads in each language: a text of the app's own, a button
// of Qt's dialogs (Qt's catalogue) and a label of Qt Quick's own file dialog.
void expectTextsIn(Language language)
{
    const bool italian = language == Language::Italian;
    EXPECT_EQ(QCoreApplication::translate("OnboardingDialog", "Skip"), italian ? u"Salta"_s : u"Skip"_s);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), italian ? u"Annulla"_s : u"Cancel"_s);
    EXPECT_EQ(QCoreApplication::translate("FileDialog", "File name"),
              italian ? u"Nome file"_s : u"File name"_s);
}

// The system's languages change while the app runs: the platform sets the
// new locale and tells the application.
void systemLanguageBecomes(const QString &locale)
{
    QLocale::setDefault(QLocale(locale));
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LocaleChange));
    QCoreApplication::sendPostedEvents();
}

TEST_F(Root, SystemLanguageChangesRelabelUnlessALanguageIsChosen)
{
    const QLocale system;
    Preferences preferences;
    AppRoot root(preferences, {u"en-US"_s});
    QSignalSpy changed(&root, &AppRoot::languageChanged);
    expectTextsIn(Language::English);

    systemLanguageBecomes(u"it_CH"_s);
    EXPECT_EQ(root.language(), Language::Italian);
    EXPECT_EQ(changed.size(), 1);
    expectTextsIn(Language::Italian);

    root.setLocale(u"en"_s); // a chosen language holds whatever the system says
    systemLanguageBecomes(u"it_IT"_s);
    EXPECT_EQ(root.language(), Language::English);
    expectTextsIn(Language::English);

    root.setLocale(QVariant::fromValue(nullptr)); // back to the system's, as it is now
    EXPECT_EQ(root.language(), Language::Italian);
    systemLanguageBecomes(u"de_DE"_s);
    EXPECT_EQ(root.language(), Language::English);
    expectTextsIn(Language::English);
    EXPECT_EQ(changed.size(), 4);
    QLocale::setDefault(system);
}

TEST_F(Root, ThemeSwitchesAtOnceAndIsRestoredOnTheNextStart)
{
    Preferences preferences;
    {
        AppRoot root(preferences, {});
        EXPECT_TRUE(root.isDarkMode());
        QSignalSpy changed(&root, &AppRoot::isDarkModeChanged);
        root.toggleTheme();
        EXPECT_FALSE(root.isDarkMode());
        EXPECT_EQ(changed.size(), 1);
        EXPECT_FALSE(Preferences().isDarkMode());
    }
    AppRoot restarted(preferences, {});
    EXPECT_FALSE(restarted.isDarkMode());
}

TEST_F(Root, TheQmlSingletonIsTheHostsInstanceAndStaysTheHosts)
{
    Preferences preferences;
    {
        AppRoot root(preferences, {});
        AppRoot::setInstance(&root);
        EXPECT_EQ(AppRoot::create(nullptr, nullptr), &root);
        EXPECT_EQ(QJSEngine::objectOwnership(&root), QJSEngine::CppOwnership);
    }
    EXPECT_EQ(AppRoot::create(nullptr, nullptr), nullptr); // a destroyed root is never handed out
}

} // namespace
