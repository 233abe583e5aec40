#include "app_root.h"

#include "export_menu_model.h"
#include "export_service.h"
#include "home_screen.h"
#include "preferences.h"
#include "save_dialog_bridge.h"
#include "system_launcher.h"
#include "system_process_runner.h"
#include "translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QJSEngine>
#include <QLocale>
#include <QQmlEngine>

namespace moravel {
namespace {

AppRoot *g_instance = nullptr;

} // namespace

struct AppRoot::Private {
    Private(Preferences &prefs, QStringList system) : preferences(prefs), systemLocales(std::move(system)) {}

    Language resolve() const
    {
        return resolveLanguage(localeOverride ? QStringList{*localeOverride} : systemLocales);
    }

    Preferences &preferences;
    QStringList systemLocales;
    std::optional<QString> localeOverride;
    bool darkMode = true;
    Language language = Language::English;
    HomeScreen *home = nullptr;
    // What exports need of the system; tests give the home screen their own.
    SaveDialogBridge saveDialog;
    SystemProcessRunner processRunner;
    SystemLauncher launcher{processRunner};
    ExportPlatform exportPlatform{saveDialog, processRunner, launcher, QDir::tempPath()};
    ExportMenuModel exportMenu;
    QQmlEngine *engine = nullptr;
    Translation translation;
};

AppRoot::AppRoot(Preferences &preferences, QStringList systemLocales, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(preferences, std::move(systemLocales)))
{
    d->darkMode = preferences.isDarkMode();
    d->localeOverride = preferences.localeOverride();
    d->language = d->resolve();
    d->translation.follow(d->language);
    d->home = new HomeScreen(preferences, this);
    d->home->setLanguage(d->language);
    d->home->setExportPlatform(&d->exportPlatform);
    connect(d->home, &HomeScreen::localeRequested, this, &AppRoot::setLocale);
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

AppRoot::~AppRoot()
{
    if (g_instance == this)
        g_instance = nullptr;
}

AppRoot *AppRoot::create(QQmlEngine *, QJSEngine *)
{
    // The host owns the root; the engine must not delete it with itself.
    if (g_instance)
        QJSEngine::setObjectOwnership(g_instance, QJSEngine::CppOwnership);
    return g_instance;
}

void AppRoot::setInstance(AppRoot *root)
{
    g_instance = root;
}

void AppRoot::setEngine(QQmlEngine *engine)
{
    d->engine = engine;
}

bool AppRoot::isDarkMode() const
{
    return d->darkMode;
}

Language AppRoot::language() const
{
    return d->language;
}

QString AppRoot::languageCode() const
{
    return d->language == Language::Italian ? QStringLiteral("it") : QStringLiteral("en");
}

HomeScreen *AppRoot::home() const
{
    return d->home;
}

QString AppRoot::version()
{
    return QStringLiteral(MORAVEL_VERSION);
}

ExportMenuModel *AppRoot::exportMenu() const
{
    return &d->exportMenu;
}

SaveDialogBridge *AppRoot::saveDialog() const
{
    return &d->saveDialog;
}

void AppRoot::toggleTheme()
{
    // The screen switches before the store is written, so quick repeated
    // toggles always show the latest choice.
    d->darkMode = !d->darkMode;
    emit isDarkModeChanged();
    d->preferences.setDarkMode(d->darkMode);
}

void AppRoot::setLocale(const QVariant &code)
{
    d->localeOverride =
        code.isValid() && !code.isNull() ? std::optional<QString>(code.toString()) : std::nullopt;
    followLanguage();
}

bool AppRoot::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LocaleChange) {
        // The default locale is the system's, read anew.
        d->systemLocales = QLocale().uiLanguages();
        followLanguage();
    }
    return QObject::eventFilter(watched, event);
}

void AppRoot::followLanguage()
{
    const Language resolved = d->resolve();
    if (resolved == d->language)
        return;
    d->language = resolved;
    d->translation.follow(resolved);
    if (d->engine)
        d->engine->retranslate();
    d->exportMenu.retranslate();
    d->home->setLanguage(resolved);
    d->home->retranslate();
    emit languageChanged();
}

} // namespace moravel
