#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

Q_MOC_INCLUDE("browse_controller.h")
Q_MOC_INCLUDE("check_list_model.h")
Q_MOC_INCLUDE("checks_controller.h")
Q_MOC_INCLUDE("clip_match_controller.h")
Q_MOC_INCLUDE("document_controller.h")
Q_MOC_INCLUDE("export_controller.h")
Q_MOC_INCLUDE("export_menu_model.h")
Q_MOC_INCLUDE("open_dialog_bridge.h")
Q_MOC_INCLUDE("save_dialog_bridge.h")
Q_MOC_INCLUDE("settings_controller.h")
Q_MOC_INCLUDE("shortcut_list_model.h")

class QQmlEngine;
class QJSEngine;

namespace moravel {

class BrowseController;
class CheckListModel;
class ChecksController;
class ClipMatchController;
class DocumentController;
class ExportController;
class ExportMenuModel;
class LiquidGlass;
class OpenDialogBridge;
class Preferences;
class SaveDialogBridge;
class SettingsController;
class ShortcutListModel;

// The application root: it owns the controllers and wires them together, and
// the entries of the export menu, and the palette that follows the theme of
// the settings. One instance, made by the host program (or a test) before
// QML is loaded, is the QML singleton `App`, and its palette `LiquidGlass`.
class AppRoot : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    Q_PROPERTY(moravel::SettingsController *settings READ settings CONSTANT)
    Q_PROPERTY(moravel::DocumentController *document READ document CONSTANT)
    Q_PROPERTY(moravel::BrowseController *browse READ browse CONSTANT)
    Q_PROPERTY(moravel::CheckListModel *checks READ checks CONSTANT)
    Q_PROPERTY(moravel::ChecksController *checksController READ checksController CONSTANT)
    Q_PROPERTY(moravel::ExportController *exporter READ exporter CONSTANT)
    Q_PROPERTY(moravel::ExportMenuModel *exportMenu READ exportMenu CONSTANT)
    Q_PROPERTY(moravel::SaveDialogBridge *saveDialog READ saveDialog CONSTANT)
    Q_PROPERTY(moravel::ClipMatchController *clipMatch READ clipMatch CONSTANT)
    Q_PROPERTY(moravel::OpenDialogBridge *openDialog READ openDialog CONSTANT)
    Q_PROPERTY(moravel::ShortcutListModel *shortcuts READ shortcuts CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    // `systemLocales` are the system's preferred languages in order.
    AppRoot(Preferences &preferences, QStringList systemLocales, QObject *parent = nullptr);
    ~AppRoot() override;
    static AppRoot *create(QQmlEngine *, QJSEngine *); // the instance made by the host
    // Hands the root and its palette to the QML engines loaded from now on.
    static void setInstance(AppRoot *root);

    SettingsController *settings() const;
    DocumentController *document() const;
    BrowseController *browse() const;
    // The take-number checks of what the browse controller lets through.
    CheckListModel *checks() const;
    // The jump from a finding of the checks to its takes.
    ChecksController *checksController() const;
    ExportController *exporter() const;
    ExportMenuModel *exportMenu() const;
    // Where exports ask for their file; the window shows the dialog.
    SaveDialogBridge *saveDialog() const;
    ClipMatchController *clipMatch() const;
    // Where the clip list is asked for; the window shows the dialog.
    OpenDialogBridge *openDialog() const;
    // The window's keyboard shortcuts, for the window and the settings alike.
    ShortcutListModel *shortcuts() const;
    LiquidGlass *palette() const;
    static QString version();

signals:
    // A transient message at the bottom of the window, from any controller.
    void message(const QString &text, bool isError);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace moravel
