/*
 * Owns the desktop app's controllers, models and system bridges, connects them and offers them to
 * QML through one object. Private builds the parts; the AppRoot constructor then joins them by
 * signals, so that a loaded document reaches browse, a language change reaches the parts that hold
 * translated texts, and messages from three controllers leave as AppRoot::message. The host
 * registers its root with setInstance() before the engine asks create() for it.
 */
#include "app_root.h"

#include "browse_controller.h"
#include "check_list_model.h"
#include "checks_controller.h"
#include "clip_match_controller.h"
#include "document_controller.h"
#include "export_controller.h"
#include "export_menu_model.h"
#include "export_service.h"
#include "liquid_glass.h"
#include "open_dialog_bridge.h"
#include "open_log_clip_lists.h"
#include "preferences.h"
#include "save_dialog_bridge.h"
#include "settings_controller.h"
#include "shortcut_list_model.h"
#include "system_launcher.h"
#include "system_process_runner.h"

#include <QDir>
#include <QJSEngine>

namespace moravel {
namespace {

// Not owned: setInstance() sets it, and the destructor clears it so that create() cannot return a
// destroyed root.
AppRoot *g_instance = nullptr;

} // namespace

// Members are built in the order of their declaration, whatever the order of the initialiser list,
// and destroyed in reverse. A part must therefore stand below those its constructor is given.
struct AppRoot::Private {
    Private(Preferences &preferences, QStringList systemLocales, AppRoot *root)
        : settings(preferences, std::move(systemLocales), root), palette(settings, root),
          document(preferences, root), browse(settings, root), checks(browse, root),
          checksController(checks, browse, root), exporter(browse, settings, &exportPlatform, root),
          clipLists(preferences, document), clipMatch(exporter, settings, clipLists, &openDialog, root)
    {
    }

    // What exports need of the system; tests give the export controller their own.
    SaveDialogBridge saveDialog;
    SystemProcessRunner processRunner;
    SystemLauncher launcher{processRunner};
    // Built from the bridge, runner and launcher above, and passed by address to the exporter
    // below.
    ExportPlatform exportPlatform{saveDialog, processRunner, launcher, QDir::tempPath()};
    ExportMenuModel exportMenu;
    ShortcutListModel shortcuts;
    // From here the order follows the constructor arguments: settings before palette and browse,
    // browse before checks, and the exporter, openDialog and clipLists before clipMatch, which
    // takes all three.
    SettingsController settings;
    LiquidGlass palette;
    DocumentController document;
    BrowseController browse;
    CheckListModel checks;
    ChecksController checksController;
    ExportController exporter;
    OpenDialogBridge openDialog;
    OpenLogClipLists clipLists;
    ClipMatchController clipMatch;
};

AppRoot::AppRoot(Preferences &preferences, QStringList systemLocales, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(preferences, std::move(systemLocales), this))
{
    connect(&d->document, &DocumentController::loaded, &d->browse, &BrowseController::setLog);
    connect(&d->settings, &SettingsController::languageChanged, &d->exportMenu,
            &ExportMenuModel::retranslate);
    connect(&d->settings, &SettingsController::languageChanged, &d->shortcuts,
            &ShortcutListModel::retranslate);
    connect(&d->settings, &SettingsController::isDarkModeChanged, &d->palette, &LiquidGlass::followTheme);
    // The signal connected below reports only later changes, so the stored hours are applied once
    // here; otherwise the filters would keep the value they were built with.
    d->browse.filters()->setDayBreakHours(d->settings.dayBreakHours());
    connect(&d->settings, &SettingsController::languageChanged, &d->browse, &BrowseController::retranslate);
    connect(&d->settings, &SettingsController::dayBreakHoursChanged, &d->browse,
            [this] { d->browse.filters()->setDayBreakHours(d->settings.dayBreakHours()); });
    // Slots run in the order they were connected, so browse is retranslated before checks, which
    // is built on it.
    connect(&d->settings, &SettingsController::languageChanged, &d->checks, &CheckListModel::retranslate);
    connect(&d->settings, &SettingsController::languageChanged, &d->document,
            &DocumentController::retranslate);
    connect(&d->document, &DocumentController::message, this, &AppRoot::message);
    connect(&d->exporter, &ExportController::message, this, &AppRoot::message);
    // The exporter has no link to clipMatch of its own; this connection is what starts the
    // matching when an export asks for clips.
    connect(&d->exporter, &ExportController::clipsNeeded, &d->clipMatch, &ClipMatchController::begin);
    connect(&d->clipMatch, &ClipMatchController::message, this, &AppRoot::message);
    connect(&d->settings, &SettingsController::languageChanged, d->clipMatch.takes(),
            &ClipMatchModel::retranslate);
    connect(&d->settings, &SettingsController::languageChanged, &d->clipMatch,
            &ClipMatchController::retranslate);
}

AppRoot::~AppRoot()
{
    // Another root may have been registered since, and its pointer must stay.
    if (g_instance == this)
        g_instance = nullptr;
}

// The factory QML calls for a singleton. It returns null while no root is registered.
AppRoot *AppRoot::create(QQmlEngine *, QJSEngine *)
{
    // The host owns the root; the engine must not delete it with itself.
    if (g_instance)
        QJSEngine::setObjectOwnership(g_instance, QJSEngine::CppOwnership);
    return g_instance;
}

void AppRoot::setInstance(AppRoot *root)
{
    // Both instances change together, so QML gets the palette of the same root; null clears both.
    g_instance = root;
    LiquidGlass::setInstance(root ? &root->d->palette : nullptr);
}

// This and the accessors below point at members of Private: they are not null, live as long as the
// root and must not be deleted by the caller.
SettingsController *AppRoot::settings() const
{
    return &d->settings;
}

DocumentController *AppRoot::document() const
{
    return &d->document;
}

BrowseController *AppRoot::browse() const
{
    return &d->browse;
}

CheckListModel *AppRoot::checks() const
{
    return &d->checks;
}

ChecksController *AppRoot::checksController() const
{
    return &d->checksController;
}

ExportController *AppRoot::exporter() const
{
    return &d->exporter;
}

ExportMenuModel *AppRoot::exportMenu() const
{
    return &d->exportMenu;
}

SaveDialogBridge *AppRoot::saveDialog() const
{
    return &d->saveDialog;
}

ClipMatchController *AppRoot::clipMatch() const
{
    return &d->clipMatch;
}

OpenDialogBridge *AppRoot::openDialog() const
{
    return &d->openDialog;
}

ShortcutListModel *AppRoot::shortcuts() const
{
    return &d->shortcuts;
}

LiquidGlass *AppRoot::palette() const
{
    return &d->palette;
}

QString AppRoot::version()
{
    // MORAVEL_VERSION must expand to a string literal, since QStringLiteral accepts nothing else.
    return QStringLiteral(MORAVEL_VERSION);
}

} // namespace moravel
