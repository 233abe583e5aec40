// The host program: the application object, the root and the engine that
// loads the app's QML modules, and the main window's placement.
#include "app_root.h"
#include "browse_controller.h"
#include "document_controller.h"
#include "export_controller.h"
#include "preferences.h"
#include "preferences_file.h"
#include "qml_modules.h"
#include "settings_controller.h"
#include "system_report_printer.h"
#include "ui_options.h"
#include "window_placement.h"

#include <QApplication>
#include <QFileOpenEvent>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <atomic>
#include <csignal>
#include <cstdlib>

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

#ifdef MORAVEL_LAUNCH_PROBE
// Only in the benchmarks' build of the app (bench/run_launch_to_rows.sh), never
// in the one shipped: ends the process as soon as a frame with take rows has
// been drawn, or with no file to load, the first frame. The rows are counted while the render thread
// synchronises the scene, when the UI thread stands still; the frame drawn from that scene then holds them.
void quitAtFirstRows(QQuickWindow &window, moravel::BrowseController &browse, bool waitForRows)
{
    static std::atomic<bool> rowsInScene = false;
    const auto *table = browse.takeTable();
    QObject::connect(
        &window, &QQuickWindow::afterSynchronizing, &window,
        [table, waitForRows] {
            if (!waitForRows || table->rowCount() > 0)
                rowsInScene = true;
        },
        Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [] {
            if (rowsInScene)
                std::_Exit(0);
        },
        Qt::DirectConnection);
}
#endif

} // namespace

int main(int argc, char *argv[])
{
#ifdef SIGPIPE
    // An export saved into a FIFO or socket whose reader has gone must end in
    // an error message, not end the app.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    moravel::UiOptions::applyDialogChoice();
    QApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Moravel"));
    QGuiApplication::setApplicationName(QStringLiteral("Moravel Desktop"));
    QGuiApplication::setApplicationVersion(QStringLiteral(MORAVEL_VERSION));
    moravel::PreferencesFile::install();

    moravel::Preferences preferences;
    moravel::AppRoot root(preferences, QLocale::system().uiLanguages());
    moravel::AppRoot::setInstance(&root);

    moravel::SystemReportPrinter printer;
    root.exporter()->setPrinter(&printer);

    FileOpenForwarder fileOpen(*root.document());
    app.installEventFilter(&fileOpen);

    // The files are read and parsed on another core while the window is
    // built. What the load tells comes through the event loop, so nothing is
    // missed before the window listens.
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() > 1)
        root.document()->loadFiles(arguments.mid(1));

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/")); // where the static module's qmldir lives
    root.settings()->setEngine(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/Moravel/Main.qml")));
    auto *window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    moravel::WindowPlacement::prepareMainWindow(*window);
#ifdef MORAVEL_LAUNCH_PROBE
    quitAtFirstRows(*window, *root.browse(), arguments.size() > 1);
#endif
    window->show();
    window->requestActivate();

    return QGuiApplication::exec();
}
