#include "app_root.h"
#include "clip_match_controller.h"
#include "current_folder.h"
#include "export_menu_model.h"
#include "fresh_settings.h"
#include "liquid_glass.h"
#include "preferences.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QJSEngine>
#include <QLocale>
#include <QSignalSpy>

#include <functional>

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
        preferences.addRecentFile(QStringLiteral("/a.json")); // one entry must still read as a list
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

// A recent file is kept as an absolute, clean path whatever form it was
// opened by, so that it opens from wherever the app starts next, and once.
TEST_F(PreferencesStore, RecentFilesAreStoredAbsoluteAndCleanWhateverTheFormGiven)
{
    QDir(folder()).mkpath(QStringLiteral("files/sub"));
    const QString phone2 = folder() + QStringLiteral("/files/phone2.json");
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("files/phone2.json"), phone2},
        {QStringLiteral("./files/phone2.json"), phone2},
        {QStringLiteral("files/sub/../phone2.json"), phone2},
        {QStringLiteral("files//phone2.json"), phone2},
        {folder() + QStringLiteral("/./files/phone2.json"), phone2},
        {QStringLiteral("../") + QFileInfo(folder()).fileName() + QStringLiteral("/day.json"),
         folder() + QStringLiteral("/day.json")},
        {QStringLiteral("/takes/../day 1.json"), QStringLiteral("/day 1.json")},
    };
    moravel::testing::CurrentFolder startedIn(folder());
    for (const auto &[given, stored] : cases) {
        Preferences preferences;
        preferences.clearRecentFiles();
        preferences.addRecentFile(given);
        preferences.addRecentFile(stored); // the same file: still one entry
        EXPECT_EQ(preferences.recentFiles(), QStringList{stored}) << given.toStdString();
        EXPECT_EQ(QSettings().value(QStringLiteral("recent_files")).toStringList(), QStringList{stored})
            << given.toStdString();
    }
}

// What older versions stored: a relative path cannot be placed (the folder
// it was relative to is gone with the run) and is dropped; the rest is read
// clean, each file once, at most five.
TEST_F(PreferencesStore, RecentFilesStoredByOlderVersionsReadBackAbsoluteAndOnce)
{
    const std::pair<QStringList, QStringList> cases[] = {
        {{u"files/phone2.json"_s, u"/shoot/phone2.json"_s}, {u"/shoot/phone2.json"_s}},
        {{u"/shoot/./a.json"_s, u"/shoot/a.json"_s, u"/shoot//b.json"_s},
         {u"/shoot/a.json"_s, u"/shoot/b.json"_s}},
        {{u""_s, u"./a.json"_s, u"a.json"_s}, {}},
        {{u"/1.json"_s, u"/1.json"_s, u"/2.json"_s, u"/3.json"_s, u"/4.json"_s, u"/5.json"_s, u"/6.json"_s},
         {u"/1.json"_s, u"/2.json"_s, u"/3.json"_s, u"/4.json"_s, u"/5.json"_s}},
    };
    for (const auto &[stored, read] : cases) {
        QSettings().setValue(QStringLiteral("recent_files"), stored);
        EXPECT_EQ(Preferences().recentFiles(), read) << stored.join(u", "_s).toStdString();
    }
    // The next file opened keeps only what reads back.
    Preferences preferences;
    preferences.addRecentFile(u"/7.json"_s);
    EXPECT_EQ(QSettings().value(QStringLiteral("recent_files")).toStringList(),
              (QStringList{u"/7.json"_s, u"/1.json"_s, u"/2.json"_s, u"/3.json"_s, u"/4.json"_s}));
}

using Root = FreshSettings;
using Wiring = moravel::testing::Controllers;

TEST_F(Wiring, ALanguageChosenInTheSettingsRetranslatesTheTextsMadeInCpp)
{
    ASSERT_TRUE(load(write(QStringLiteral("a.json"), moravel::testing::twoProductions())));
    browse->filters()->setGoodOnly(true);
    EXPECT_EQ(browse->statusText(), QStringLiteral("2/4 good  |  2 shown"));
    QSignalSpy announced(browse, &BrowseController::filteredChanged);
    QSignalSpy menu(root->exportMenu(), &QAbstractItemModel::dataChanged);
    // The review's counts and texts, read again whenever the window reopens it.
    QSignalSpy review(root->clipMatch(), &ClipMatchController::matchChanged);
    QAbstractItemModelTester menuTester(root->exportMenu(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);

    settings->setLocaleOverride(QStringLiteral("it"));
    EXPECT_EQ(settings->languageCode(), QStringLiteral("it"));
    EXPECT_EQ(announced.size(), 1);
    EXPECT_EQ(menu.size(), 1);
    EXPECT_EQ(review.size(), 1);
    EXPECT_EQ(root->clipMatch()->formatCount(1204), QStringLiteral("1.204"));
    EXPECT_EQ(browse->statusText(), QStringLiteral("2/4 buone  |  2 visualizzate"));

    settings->setLocaleOverride(QVariant::fromValue(nullptr));
    EXPECT_EQ(settings->languageCode(), QStringLiteral("en"));
    EXPECT_EQ(announced.size(), 2);
    EXPECT_EQ(menu.size(), 2);
    EXPECT_EQ(browse->statusText(), QStringLiteral("2/4 good  |  2 shown"));
}

// Runs `read` at each change of the application's translators: what the
// QML engine and any other early listener see, before the root has told a
// single feature of the new language.
class AtLanguageChange : public QObject {
public:
    explicit AtLanguageChange(std::function<void()> read) : m_read(std::move(read))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            m_read();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_read;
};

TEST_F(Wiring, TheBrowseTextsAreInTheNewLanguageBeforeTheControllerIsToldOfIt)
{
    loadTwoProductions();
    const QStringList englishDays = browse->filters()->days();
    QStringList seen;
    const AtLanguageChange reader([&] {
        seen = {browse->formatCount(1204), browse->filters()->days().value(1), browse->statusText()};
    });
    QSignalSpy told(browse->filters(), &BrowseFilters::daysChanged);

    settings->setLocaleOverride(QStringLiteral("it"));
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0], QStringLiteral("1.204"));
    EXPECT_NE(seen[1], englishDays.value(1));
    EXPECT_EQ(seen.mid(1), (QStringList{browse->filters()->days().value(1), browse->statusText()}));
    EXPECT_EQ(told.size(), 1); // and then told, for the window to read them anew
}

TEST_F(Root, TheQmlSingletonsAreTheHostsInstancesAndStayTheHosts)
{
    Preferences preferences;
    {
        AppRoot root(preferences, {});
        AppRoot::setInstance(&root);
        EXPECT_EQ(AppRoot::create(nullptr, nullptr), &root);
        EXPECT_EQ(QJSEngine::objectOwnership(&root), QJSEngine::CppOwnership);
        EXPECT_EQ(LiquidGlass::create(nullptr, nullptr), root.palette());
        EXPECT_EQ(QJSEngine::objectOwnership(root.palette()), QJSEngine::CppOwnership);
    }
    // A destroyed root, or its palette, is never handed out.
    EXPECT_EQ(AppRoot::create(nullptr, nullptr), nullptr);
    EXPECT_EQ(LiquidGlass::create(nullptr, nullptr), nullptr);
}

// The palette reads the theme from the settings: it starts in the stored
// one, with nothing to fade at start-up, and fades toward each one chosen.
TEST_F(Root, ThePaletteStartsInTheStoredThemeAndFollowsTheSettings)
{
    Preferences preferences;
    preferences.setDarkMode(false);
    AppRoot root(preferences, {});
    LiquidGlass &palette = *root.palette();
    EXPECT_FALSE(palette.isDark());
    EXPECT_EQ(palette.darkness(), 0.0);
    EXPECT_EQ(palette.background(), QColor(0xF5, 0xF4, 0xFA));

    QSignalSpy told(&palette, &LiquidGlass::darkChanged);
    root.settings()->toggleTheme();
    EXPECT_TRUE(palette.isDark());
    EXPECT_EQ(told.size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&palette] { return palette.darkness() == 1.0; }, 2000));
    EXPECT_EQ(palette.background(), QColor(0x0A, 0x0A, 0x14));
}

} // namespace
