#pragma once

#include "language.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

Q_MOC_INCLUDE("export_menu_model.h")
Q_MOC_INCLUDE("home_screen.h")
Q_MOC_INCLUDE("save_dialog_bridge.h")

class QQmlEngine;
class QJSEngine;

namespace moravel {

class ExportMenuModel;
class HomeScreen;
class Preferences;
class SaveDialogBridge;

// The application root: the theme flag and the forced language, restored at
// start; it owns the home screen and the entries of the export menu. One
// instance, made by the host program (or a test) before QML is loaded, is the
// QML singleton `App`.
class AppRoot : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    Q_PROPERTY(bool isDarkMode READ isDarkMode NOTIFY isDarkModeChanged)
    Q_PROPERTY(QString language READ languageCode NOTIFY languageChanged) // "en" or "it", resolved
    Q_PROPERTY(HomeScreen *home READ home CONSTANT)
    Q_PROPERTY(ExportMenuModel *exportMenu READ exportMenu CONSTANT)
    Q_PROPERTY(SaveDialogBridge *saveDialog READ saveDialog CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    // `systemLocales` are the system's preferred languages in order.
    AppRoot(Preferences &preferences, QStringList systemLocales, QObject *parent = nullptr);
    ~AppRoot() override;
    static AppRoot *create(QQmlEngine *, QJSEngine *); // the instance made by the host
    static void setInstance(AppRoot *root);

    bool isDarkMode() const;
    Language language() const;
    QString languageCode() const;
    HomeScreen *home() const;
    ExportMenuModel *exportMenu() const;
    // Where exports ask for their file; the window shows the dialog.
    SaveDialogBridge *saveDialog() const;
    static QString version();

    Q_INVOKABLE void toggleTheme();       // switches at once, then stores
    void setLocale(const QVariant &code); // null follows the system
    // A language change retranslates this engine's bindings too.
    void setEngine(QQmlEngine *engine);

signals:
    void isDarkModeChanged();
    void languageChanged(); // emitted once the translator and the engine have followed

protected:
    // A change of the system's languages reaches the application as an event.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followLanguage();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace moravel
