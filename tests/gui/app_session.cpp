/*
 * Builds the application inside the test process and drives it from outside, through window events
 * and the visual item tree. A session wires preferences, root and engine in a fixed order and
 * tears them down so that the QML objects go before the root. Lookups walk the tree from the
 * window's content item and return at once, so tests wrap them in QTRY macros while the interface
 * is still changing. The free functions chain such steps into whole actions, and runGuiTests()
 * sets up the process they all run in.
 */
#include "app_session.h"

#include "app_root.h"
#include "browse_controller.h"
#include "clip_match_controller.h"
#include "document_controller.h"
#include "export_controller.h"
#include "liquid_glass.h"
#include "preferences.h"
#include "qml_modules.h"
#include "settings_controller.h"
#include "ui_options.h"
#include "window_placement.h"

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <QtQuickTest/quicktest.h>
#include <algorithm>
#include <functional>

#ifdef MORAVEL_SANITIZE
#include <sanitizer/lsan_interface.h>
#endif

using namespace moravel;

namespace {

// Walks depth first, so the texts come in tree order, not by position on screen. opacity() is an
// item's own value, not multiplied down from its parents, so the walk has to stop at a faded-out
// item to leave out what lies below it.
void collectTexts(const QQuickItem *item, QStringList &texts)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    // Matching by class name works without Qt's private headers and also takes in derived classes.
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput")) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty())
            texts << text;
    }
    for (const QQuickItem *child : item->childItems())
        collectTexts(child, texts);
}

// Delegates of views have no QObject parent: walk the visual tree.
QQuickItem *findItem(QQuickItem *item, const QString &objectName)
{
    // The item itself is tested before its children, and the first match wins. Hidden items are
    // found too, so callers that care must check isVisible() themselves.
    if (item->objectName() == objectName)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    return nullptr;
}

bool hasVisible(const QQuickItem *item, const char *className)
{
    // A hidden item ends the search of its branch. Opacity plays no part here, unlike in
    // collectTexts(), so a fully faded item still counts.
    if (!item->isVisible())
        return false;
    if (item->inherits(className))
        return true;
    for (const QQuickItem *child : item->childItems())
        if (hasVisible(child, className))
            return true;
    return false;
}

QQuickItem *findButton(QQuickItem *item, const QString &text)
{
    if (!item->isVisible())
        return nullptr;
    // The text must match exactly, in the language now shown. A button still fading in already
    // counts, as only visibility is tested.
    if (item->inherits("QQuickAbstractButton") && item->property("text").toString() == text)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findButton(child, text))
            return found;
    return nullptr;
}

QList<QUrl> urlsOf(const QStringList &paths)
{
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    return urls;
}

} // namespace

// The order matters: the options are stored before the root is built from the preferences, and the
// root is the current instance and knows the engine before Main.qml loads.
AppSession::AppSession(const Options &options)
{
    m_preferences = std::make_unique<Preferences>();
    m_preferences->setDarkMode(options.darkMode);
    m_preferences->setOnboardingShown(!options.firstStart);
    m_root = std::make_unique<AppRoot>(*m_preferences, options.systemLocales);
    AppRoot::setInstance(m_root.get());
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_root->settings()->setEngine(m_engine.get());
    m_engine->load(QUrl(QStringLiteral("qrc:/Moravel/Main.qml")));
    // load() returns nothing, so an empty list of root objects is the sign of failure. qFatal()
    // ends the whole process, not just the current test.
    if (m_engine->rootObjects().isEmpty())
        qFatal("Main.qml did not load");
    // The engine owns its root objects, so this pointer is borrowed and must not be used once the
    // engine is reset.
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    WindowPlacement::prepareMainWindow(*m_window);
    m_window->show();
    m_window->requestActivate();
    // Runs the event loop until the window is exposed or the wait times out; input and frames make
    // sense only after that.
    if (!QTest::qWaitForWindowExposed(m_window))
        qFatal("the main window was never exposed");
}

// The engine goes first and takes the window and its bindings along while the root still exists.
// The instance is cleared before the root is freed, so it never points at a dead object. The
// preferences, which the root was given by reference, go last, with the members.
AppSession::~AppSession()
{
    m_engine.reset();
    AppRoot::setInstance(nullptr);
    m_root.reset();
}

SettingsController &AppSession::settings() const
{
    return *m_root->settings();
}

DocumentController &AppSession::document() const
{
    return *m_root->document();
}

BrowseController &AppSession::browse() const
{
    return *m_root->browse();
}

LiquidGlass &AppSession::palette() const
{
    // The singleton belongs to the engine, so it is asked for by its registered type; an object
    // built here would not be the one the QML uses.
    const int type = qmlTypeId("Moravel.Theme", 1, 0, "LiquidGlass");
    return *m_engine->singletonInstance<LiquidGlass *>(type);
}

QQuickItem *AppSession::findItem(const QString &objectName) const
{
    // The leading :: is needed: without it the name would resolve to this one-argument member and
    // not to the tree walk above.
    return ::findItem(m_window->contentItem(), objectName);
}

QStringList AppSession::shownMessages() const
{
    QList<const QQuickItem *> texts;
    // A std::function, because the lambda has to call itself by name. Hidden branches are skipped
    // whole.
    const std::function<void(const QQuickItem *)> collect = [&](const QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (item->objectName() == u"messageText")
            texts << item;
        for (const QQuickItem *child : item->childItems())
            collect(child);
    };
    collect(m_window->contentItem());
    // Tree order need not match the order on screen, so the messages are sorted by the scene
    // position of their top edge.
    std::sort(texts.begin(), texts.end(), [](const QQuickItem *a, const QQuickItem *b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    QStringList shown;
    for (const QQuickItem *text : texts)
        shown << text->property("text").toString();
    return shown;
}

QQuickItem *AppSession::item(const QString &objectName) const
{
    // Looks once and does not wait. For an item created later, poll findItem() first, since a miss
    // here ends the process.
    QQuickItem *found = findItem(objectName);
    if (!found)
        qFatal("no item named %s", qPrintable(objectName));
    return found;
}

bool AppSession::showsItemOf(const char *className) const
{
    // The window's root item holds the content and the popup overlay.
    return hasVisible(m_window->contentItem(), className);
}

QQuickItem *AppSession::button(const QString &text) const
{
    return findButton(m_window->contentItem(), text);
}

QPoint AppSession::centreOf(const QQuickItem *item) const
{
    // Scene coordinates are the window's own, as QTest's mouse functions expect. Halves are
    // rounded: an item 101 wide at x 10 gives 60.5, so 61.
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

bool AppSession::atRest() const
{
    if (QQuickTest::qIsPolishScheduled(m_window))
        return false;
    // Both fade over each other as a log comes or goes.
    const qreal shown = browse().hasExport() ? 1.0 : 0.0;
    // The exact comparison is meant for finished fades: with a log open, 1.0 and 0.0 pass, while
    // 0.6 and 0.4 midway do not.
    if (item(QStringLiteral("contentArea"))->opacity() != shown ||
        item(QStringLiteral("emptyState"))->opacity() != 1.0 - shown)
        return false;
    const QQuickItem *region = findItem(QStringLiteral("detailRegion"));
    // A region that does not exist counts as at rest; one that does must be fully open with a
    // selection and fully shut without.
    return !region || region->property("openness").toReal() == (browse().hasSelection() ? 1.0 : 0.0);
}

QStringList AppSession::visibleTexts() const
{
    QStringList texts;
    collectTexts(m_window->contentItem(), texts);
    return texts;
}

QImage AppSession::grab() const
{
    // The image is in device pixels, so on a scaled screen it is larger than the window's logical
    // size.
    return m_window->grabWindow();
}

void AppSession::dragEnter(const QStringList &paths)
{
    auto *mime = new QMimeData; // owned by the events' sender, kept for the drag
    mime->setUrls(urlsOf(paths));
    const QPoint at(m_window->width() / 2, m_window->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &enter);
    // The move ends 5 pixels right of and below the centre, the very point where dropFiles() lets
    // go.
    QDragMoveEvent move(at + QPoint(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &move);
    // Drag events do not own their data. Parented to the window, it outlives this call and is
    // freed with the window.
    mime->setParent(m_window);
}

void AppSession::dragLeave()
{
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(m_window, &leave);
}

void AppSession::dropFiles(const QStringList &paths)
{
    // A drop goes to what took the drag before it, so the enter and move must come first. Loading
    // is not awaited here; callers do that.
    dragEnter(paths);
    QMimeData mime;
    mime.setUrls(urlsOf(paths));
    const QPoint at(m_window->width() / 2 + 5, m_window->height() / 2 + 5);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &drop);
}

PrivateSettingsStore::PrivateSettingsStore()
{
    // Affects only QSettings objects created afterwards, so the store must exist before the
    // AppSession that is to use it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
}

QList<QQuickItem *> itemsNamed(QQuickItem *under, const QString &objectName)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : under->childItems()) {
        if (child->objectName() == objectName)
            found << child;
        // The search goes on below a match, so nested items of the same name are found as well.
        // `under` itself is never in the list.
        found << itemsNamed(child, objectName);
    }
    return found;
}

void resize(AppSession &app, QSize size)
{
    // The same size again draws no new frame: nothing to wait for.
    if (app.window().contentItem()->size().toSize() == size)
        return;
    // The spy must exist before the resize, or a quick frame would be missed and the wait below
    // would time out.
    QSignalSpy drawn(&app.window(), &QQuickWindow::frameSwapped);
    app.window().resize(size);
    QTRY_COMPARE(app.window().contentItem()->size().toSize(), size);
    QTRY_VERIFY(!drawn.isEmpty());
}

void openClipReview(AppSession &app, const std::function<void()> &chooseForm)
{
    openClipReview(app, QStringLiteral(MORAVEL_CLIPS_DIR "/day1_takes.json"),
                   QStringLiteral(MORAVEL_CLIPS_DIR "/day1.ale"), chooseForm);
}

void openClipReview(AppSession &app, const QString &takes, const QString &clipList,
                    const std::function<void()> &chooseForm)
{
    // A failing QTRY macro returns from this helper only: the failure is recorded, but the calling
    // test goes on.
    app.dropFiles({takes});
    QTRY_VERIFY(app.browse().hasExport());
    QTRY_COMPARE(app.item(QStringLiteral("contentArea"))->opacity(), 1.0);
    // Picked in the app's own chooser by its whole path, typed.
    QQuickItem *chooser = app.item(QStringLiteral("fileChooser"));
    chooseForm();
    QTRY_VERIFY(chooser->isVisible());
    // Keys go to whatever has the focus, so typing earlier would lose the first characters.
    QTRY_VERIFY(app.item(QStringLiteral("fileChooserName"))->hasActiveFocus());
    typeText(app, QFileInfo(clipList).absoluteFilePath());
    QTest::keyClick(&app.window(), Qt::Key_Return);
    QTRY_VERIFY(app.item(QStringLiteral("clipReviewSheet"))->isVisible());
    // The sheet can be visible while the takes are still being matched, so both are awaited.
    QTRY_VERIFY(!app.root().clipMatch()->busy());
}

void openClipReview(AppSession &app)
{
    // Calls the export controller directly, without going through a menu.
    openClipReview(app, [&app] { app.root().exporter()->exportAs(ExportFormat::Ale); });
}

void typeText(AppSession &app, const QString &text)
{
    for (const QChar character : text) {
        // The char overload of keyClick() handles ASCII only. Other characters, such as é (233),
        // are sent as an unknown key that carries its text.
        if (character.unicode() < 128) {
            QTest::keyClick(&app.window(), char(character.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, &app.window(), Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, &app.window(), Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
}

QColor pixel(const QImage &image, int x, int y)
{
    // The alpha is dropped, so the colour is always opaque.
    return QColor::fromRgb(image.pixel(x, y));
}

int runGuiTests(int argc, char *argv[], const std::function<std::unique_ptr<QObject>()> &makeTests)
{
    // The dialog choice is applied before the application object is built. The names follow before
    // any test object exists, as a default QSettings derives its file from them.
    qputenv("MORAVEL_NON_NATIVE_DIALOGS", "1");
    moravel::UiOptions::applyDialogChoice();
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Moravel"));
    QGuiApplication::setApplicationName(QStringLiteral("Moravel Desktop Test"));
    // Declared after the application, so the test object is also destroyed before it.
    const std::unique_ptr<QObject> tests = makeTests();
    const int status = QTest::qExec(tests.get(), argc, argv);
#ifdef MORAVEL_SANITIZE
    // Leaks are checked while the application still lives. At exit the
    // check would also meet blocks that Mesa's llvmpipe driver leaves behind
    // in a library it has already unloaded, which no suppression can name.
    __lsan_do_leak_check();
#endif
    return status;
}

#ifdef MORAVEL_SANITIZE
// The leaks of the libraries beneath the window that the sanitizer build
// finds; none of them is reachable from our code.
extern "C" const char *__lsan_default_suppressions()
{
    // fontconfig reaches its caches through encoded offsets, which the leak
    // check cannot follow; it frees them at exit.
    return "leak:libfontconfig.so\n"
           // libdbus keeps its bus connection for the life of the process.
           "leak:libdbus-1.so\n"
           // Qt 6.4 loses a font engine now and then while laying out text.
           "leak:QFontconfigDatabase::fontEngine\n"
           // Qt 6.4 loses the proxy that carries a signal from the render
           // thread when its target is deleted before the proxy runs.
           "leak:QQmlData::signalEmitted\n";
}
#endif
