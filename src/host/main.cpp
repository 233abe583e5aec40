// The host program: the application object, the root and the engine that
// loads the `Moravel` QML module, and the main window's placement.
#include "app_root.h"
#include "document_controller.h"
#include "preferences.h"
#include "settings_controller.h"
#include "ui_options.h"
#include "window_placement.h"

#include <QFileOpenEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <csignal>

Q_IMPORT_QML_PLUGIN(MoravelPlugin)

namespace {

// macOS hands a take export opened from the Finder to the running
// application as an event, not as an argument.
class FileOpenForwarder : public QObject {
public:
    explicit FileOpenForwarder(moravel::DocumentController &document) : m_document(document) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FileOpen) {
            const QString path = static_cast<QFileOpenEvent *>(event)->file();
            if (!path.isEmpty()) {
                m_document.loadFile(path);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    moravel::DocumentController &m_document;
};

} // namespace

int main(int argc, char *argv[])
{
#ifdef SIGPIPE
    // An export saved into a FIFO or socket whose reader has gone must end in
    // an error message, not end the app.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    moravel::UiOptions::applyDialogChoice();
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Moravel"));
    QGuiApplication::setApplicationName(QStringLiteral("Moravel Desktop"));
    QGuiApplication::setApplicationVersion(QStringLiteral(MORAVEL_VERSION));

    moravel::Preferences preferences;
    moravel::AppRoot root(preferences, QLocale::system().uiLanguages());
    moravel::AppRoot::setInstance(&root);

    FileOpenForwarder fileOpen(*root.document());
    app.installEventFilter(&fileOpen);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/")); // where the static module's qmldir lives
    root.settings()->setEngine(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/Moravel/main/Main.qml")));
    auto *window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    moravel::WindowPlacement::prepareMainWindow(*window);
    window->show();
    window->requestActivate();

    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() > 1)
        root.document()->loadFile(arguments.at(1));

    return QGuiApplication::exec();
}
