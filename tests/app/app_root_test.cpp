#include "app_root.h"
#include "export_menu_model.h"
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

using Root = FreshSettings;
using Wiring = moravel::testing::Controllers;

TEST_F(Wiring, ALanguageChosenInTheSettingsRetranslatesTheTextsMadeInCpp)
{
    ASSERT_TRUE(load(write(QStringLiteral("a.json"), moravel::testing::twoProductions())));
    browse->setGoodOnly(true);
    EXPECT_EQ(browse->statusText(), QStringLiteral("2/4 good  |  2 shown"));
    QSignalSpy announced(browse, &BrowseController::filteredChanged);
    QSignalSpy menu(root->exportMenu(), &QAbstractItemModel::dataChanged);

    settings->setLocaleOverride(QStringLiteral("it"));
    EXPECT_EQ(settings->languageCode(), QStringLiteral("it"));
    EXPECT_EQ(announced.size(), 1);
    EXPECT_EQ(menu.size(), 1);
    EXPECT_EQ(browse->statusText(), QStringLiteral("2/4 buone  |  2 visualizzate"));

    settings->setLocaleOverride(QVariant::fromValue(nullptr));
    EXPECT_EQ(settings->languageCode(), QStringLiteral("en"));
    EXPECT_EQ(announced.size(), 2);
    EXPECT_EQ(menu.size(), 2);
    EXPECT_EQ(browse->statusText(), QStringLiteral("2/4 good  |  2 shown"));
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
