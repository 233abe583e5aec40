// Drives the real window under an X server: clicks, keys, hover, drag and
// drop, both languages and both themes, and a pixel check of the blur.
#include "app_session.h"

#include "app_root.h"
#include "browse_controller.h"
#include "clip_list_reader.h"
#include "clip_match_controller.h"
#include "daily_report.h"
#include "document_controller.h"
#include "editorial_writers.h"
#include "export_controller.h"
#include "export_service.h"
#include "fake_platform.h"
#include "fifo_writer.h"
#include "file_choice.h"
#include "liquid_glass.h"
#include "message_queue.h"
#include "preferences.h"
#include "report_printer.h"
#include "save_dialog_bridge.h"
#include "settings_controller.h"
#include "take_table_model.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

using namespace moravel;
using namespace moravel::testing;
using namespace Qt::StringLiterals;

namespace {

// Much of the suite counts on what this file holds: 9 takes of which 5 are good, two production
// titles, scene 3 as the lowest, 2 good takes out of 3 in scene 12, and one note that a search for
// "boom" finds. A change to the sample has to be carried into the expected texts of the tests that
// load it.
const QString kSample = QStringLiteral(MORAVEL_EXAMPLES_DIR "/sample_takes.json");

// Each of red, green and blue may be off by up to the tolerance, inclusive, and alpha is not
// compared. With a tolerance of 6, a red of 0x0A (10) accepts 4 to 16. A negated call therefore
// means that at least one channel differs by more than the tolerance, not that all three do.
bool near(const QColor &actual, const QColor &expected, int tolerance = 3)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// Once a file is loaded: the empty state has faded out and the takes in.
void waitForTheTakes(AppSession &app)
{
    // A QTRY_ macro runs the event loop until its condition holds or its time is up, which is what
    // lets the load and the fade move on. A failed check returns from this helper and marks the
    // test as failed.
    QTRY_VERIFY(!app.document().loading());
    // Checked without waiting: the takes must be in place by the time loading() turns false. A
    // load that failed stops here instead of at the fade checks below.
    QVERIFY(app.browse().hasExport());
    QTRY_VERIFY(!app.item(QStringLiteral("emptyState"))->isVisible());
    // The last step of the cross-fade. Clicks and pixel checks that come after this helper would
    // otherwise meet a half transparent table.
    QTRY_COMPARE(app.item(QStringLiteral("contentArea"))->opacity(), 1.0);
}

void loadSample(AppSession &app)
{
    // Goes through the window's drop handling, as a user's drop would, and not straight to the
    // document controller.
    app.dropFiles({kSample});
    waitForTheTakes(app);
}

// A take export of `count` generated takes, with a note long enough to make a file of some size.
void writeTakes(const QString &path, int count)
{
    // The JSON is put together by hand, so a count of 0 gives {"takes": []}, an export that is
    // valid and empty. Ids run from 0, scenes repeat after 300 and take numbers after 9: take 301
    // is scene 1, take 4. Each take is marked good, so a good-only filter lets them all through.
    // The file is closed, and so flushed, when the function returns.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"takes": [)");
    for (int i = 0; i < count; ++i) {
        // The comma comes before each take but the first, so none is left hanging before the
        // closing bracket.
        file.write(QByteArray(i ? "," : "") + R"({"id": )" + QByteArray::number(i) +
                   R"(, "title": "Film", "scene": )" + QByteArray::number(i % 300) + R"(, "take": )" +
                   QByteArray::number(i % 9) +
                   R"(, "is_good": true, "notes": "a note long enough to make a file of some size",)"
                   R"( "created_at": "2025-03-05T14:07:00Z"})");
    }
    file.write("]}");
}

void click(AppSession &app, const QString &objectName)
{
    // The click goes to the window at the item's centre and not to the item itself, so whatever
    // lies on top at that point receives it. That is why the item has to be visible and not
    // scrolled out of its view; tests call a handler directly where it is.
    QQuickItem *target = app.item(objectName);
    QVERIFY2(target->isVisible(), qPrintable(objectName));
    QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier, app.centreOf(target));
}

// The take row under a point of the window, if any.
QQuickItem *rowAt(AppSession &app, QPoint at)
{
    // The rows are children of the view's contentItem, which moves as the view scrolls, and not of
    // the view itself.
    const QQuickItem *rows =
        app.item(QStringLiteral("takeRows"))->property("contentItem").value<QQuickItem *>();
    for (QQuickItem *row : rows->childItems()) {
        // Mapping to the scene takes the scroll position into account, so the area can be compared
        // with a point of the window. Hidden children are passed over even when they cover the
        // point.
        const QRectF area = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        if (row->isVisible() && area.contains(at))
            return row;
    }
    return nullptr;
}

bool anyRowHovered(AppSession &app)
{
    const QQuickItem *rows =
        app.item(QStringLiteral("takeRows"))->property("contentItem").value<QQuickItem *>();
    // childItems() returns a new list at each call. Keeping one copy makes begin() and end()
    // belong to the same list. A child with no "hovered" property reads as false.
    const QList<QQuickItem *> children = rows->childItems();
    return std::any_of(children.begin(), children.end(),
                       [](const QQuickItem *row) { return row->property("hovered").toBool(); });
}

void turnWheel(AppSession &app, QPoint at, int steps)
{
    // A negative vertical angle turns the wheel towards the user, which scrolls to later content;
    // 120 is one notch of an ordinary wheel. Three steps make -360, and contentY of a view that
    // takes the event grows.
    QWheelEvent wheel(at, app.window().mapToGlobal(at), QPoint(), QPoint(0, -120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Flickable reads the speed from the time between turns: each turn a second later.
    static ulong timestamp = 0;
    // The counter is static, so the time goes on rising from one call to the next and from one
    // test to the next. sendEvent delivers the event before it returns, so the caller needs no
    // wait for the delivery itself, only for a scroll that is animated.
    wheel.setTimestamp(timestamp += 1000);
    QCoreApplication::sendEvent(&app.window(), &wheel);
}

// Scene 3 of two films, and scene 1 of the second.
QString writeTwoFilms(const QTemporaryDir &dir)
{
    // Four takes that make three scene cards when split by production: Alba 3, Il Faro 1 and Il
    // Faro 3, the last with two takes. The function returns a value, so it can't use QVERIFY; a
    // file that could not be opened gives an empty path, and the load in the test then fails.
    const QString path = dir.filePath(QStringLiteral("two films.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(R"({"takes": [
        {"id": 1, "title": "Il Faro", "scene": 3, "take": 1, "is_good": false, "created_at": "2025-03-05T09:00:00Z"},
        {"id": 2, "title": "Il Faro", "scene": 3, "take": 2, "is_good": true, "created_at": "2025-03-05T09:10:00Z"},
        {"id": 3, "title": "Alba", "scene": 3, "take": 1, "is_good": true, "created_at": "2025-03-05T10:00:00Z"},
        {"id": 4, "title": "Il Faro", "scene": 1, "take": 1, "is_good": true, "created_at": "2025-03-05T11:00:00Z"}]})");
    return path;
}

// Texts of the visible items of this name under `item`, in tree order.
QStringList textsNamed(QQuickItem *item, const QString &objectName)
{
    // Walks the tree depth first, parent before children. An invisible item ends the walk for
    // everything under it, so texts of a hidden view are left out whole. A matching item without a
    // "text" property would add an empty string, which would show up in the list comparisons of
    // the callers.
    QStringList texts;
    if (!item->isVisible())
        return texts;
    if (item->objectName() == objectName)
        texts << item->property("text").toString();
    for (QQuickItem *child : item->childItems())
        texts << textsNamed(child, objectName);
    return texts;
}

// Fills the table of the test whose _data slot calls it, so it has to be called from such a slot.
// A column must be added before the first row, and the test fetches it by the same name,
// "language".
void languages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("it") << QStringLiteral("it");
}

// Exports through the window's own save dialog; what would open the result
// only takes note of it. The dialog starts in `folder`.
class DialogExports {
public:
    // The last member of the platform returns the same default DateTime at each call, so an export
    // that takes its time from there comes out the same from run to run. The
    // theSaveDialogSavesUnderTheTypedName test needs this, as it compares two exports byte by
    // byte.
    DialogExports(AppSession &app, const QString &folder)
        : m_platform{*app.root().saveDialog(), m_runner, m_launcher, folder, [] { return DateTime(); }}
    {
        // The exporter is given a pointer into this object, so the object has to stay in scope for
        // as long as the test exports anything through it.
        app.root().exporter()->setPlatform(&m_platform);
        // The QML dialog keeps its own current folder, which is set here as well as in the
        // platform, so that the dialog lists the test's folder and a name typed without a path
        // lands in it.
        app.window()
            .findChild<QObject *>(QStringLiteral("saveDialog"))
            ->setProperty("currentFolder", QUrl::fromLocalFile(folder));
    }
    // Empty until an export has been written and handed on to be opened, so the tests wait on this
    // list to know that the file is complete.
    QStringList opened() const { return m_launcher.opened; }

    // Saves the Markdown export of what the screen shows to `path`, without a dialog.
    static void exportMarkdown(AppSession &app, const QString &path)
    {
        // The fake dialog answers at once with the given path, so the whole export runs without a
        // window of its own. Everything the platform is built from is a local of this function.
        FakeSaveDialog dialog;
        dialog.answer = path;
        FakeRunner runner;
        FakeLauncher launcher;
        ExportPlatform platform{dialog, runner, launcher, QDir::tempPath(), [] { return DateTime(); }};
        // Takes the place of a platform set earlier, such as the one of a DialogExports. A test
        // that wants to export again after this call has to set a platform first.
        app.root().exporter()->setPlatform(&platform);
        app.root().exporter()->exportAs(ExportFormat::Markdown);
        // This wait must stay the last step: the export uses the local dialog, runner and
        // launcher, and they are gone once the function returns.
        QTRY_COMPARE(launcher.opened, QStringList{path});
    }

private:
    // Both fakes are declared ahead of m_platform, which is built from them. Members are made in
    // the order of declaration and destroyed in reverse, so the platform never outlives what it
    // uses.
    FakeRunner m_runner;
    FakeLauncher m_launcher;
    ExportPlatform m_platform;
};

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here; a slot ending in _data fills the table whose rows the slot of the same name is then run
// with. init() and cleanup() surround each run, so every row of a table gets its own settings
// store. Each test builds the window it needs itself, and none relies on what another one left
// behind.
class GuiTest : public QObject {
    Q_OBJECT

private slots:
    // Recent files, language and theme start afresh in every test.
    void init() { m_store.emplace(); }
    // Runs after the test function has returned, also when a check failed, and so after the
    // session local to the test is gone. The store thus outlives the application that reads and
    // writes it.
    void cleanup() { m_store.reset(); }

    void startsWithTheEmptyStateInTheSystemLanguage_data();
    void startsWithTheEmptyStateInTheSystemLanguage();
    void dragShowsTheOverlayAndADropLoadsTheTable();
    void dropWithoutJsonShowsAnErrorOnRed();
    void aMessageStaysUntilItCanHaveBeenRead();
    void headerSortsAndRowsSelect();
    void aLongNoteIsShortenedOnScreen();
    void rowHoverTintsAfterTheAnimation();
    void filterBarDrivesTheFiltersAndShortcutsReachIt();
    void viewToggleNamesTheOtherView_data();
    void viewToggleNamesTheOtherView();
    void severalProductionsAreToldApartOnCardsAndInTheTable_data();
    void severalProductionsAreToldApartOnCardsAndInTheTable();
    void theEmptyStateSaysWhichFileLoads_data();
    void theEmptyStateSaysWhichFileLoads();
    void countsAreGroupedAsTheLanguageWritesThem_data();
    void countsAreGroupedAsTheLanguageWritesThem();
    void aCardsEmptyProgressTrackShowsInBothThemes_data();
    void aCardsEmptyProgressTrackShowsInBothThemes();
    void openShortcutOpensTheDialog();
    void severalFilesOpenTogetherAndMoreAreAdded();
    void settingsSwitchLanguageAndThemeAndForgetRecentFiles();
    void settingsReopenARecentFileOrAskForTheWizardAgain();
    void aRecentFileIsForgottenFromItsRowOrWhenItNoLongerOpens_data();
    void aRecentFileIsForgottenFromItsRowOrWhenItNoLongerOpens();
    void theWelcomeWizardOpensOnTheFirstStartOnly();
    void nothingBehindADialogReactsToThePointer_data();
    void nothingBehindADialogReactsToThePointer();
    void theSettingsOpenAtTheTopEveryTime();
    void aLargeFileLoadsWhileTheWindowKeepsDrawing_data();
    void aLargeFileLoadsWhileTheWindowKeepsDrawing();
    void anEmptyFileAfterALargeOneWhileTheTableIsHidden_data();
    void anEmptyFileAfterALargeOneWhileTheTableIsHidden();
    void exportMenuAsksWhereToSaveAndIsOffWithoutTakes();
    void exportMenuListsEveryFormAndFollowsTheLanguage();
    void theReportDrawsUnderTheLoadingBarAndHoldsTheExportBack();
    void aPrintRunsUnderTheLoadingBarOnceTheDialogIsAnswered();
    void theSaveDialogSavesUnderTheTypedName_data();
    void theSaveDialogSavesUnderTheTypedName();
    void anExistingFileIsReplacedOnlyWhenTheUserSaysSo_data();
    void anExistingFileIsReplacedOnlyWhenTheUserSaysSo();
    void theClipReviewMatchesAndExportsThroughTheDialogs_data();
    void theClipReviewMatchesAndExportsThroughTheDialogs();
    void themeFollowsTheRootAndLightPanelsDoNotBlur();
    void aStoredLightThemeIsDrawnFromTheFirstFrame();
    void darkGlassBlursWhatIsBehindIt();

private:
    // An optional, so that the store can be made and torn down around each test while the test
    // object itself lives through the whole run.
    std::optional<PrivateSettingsStore> m_store;
};

void GuiTest::startsWithTheEmptyStateInTheSystemLanguage_data()
{
    // The locales carry a region, en-GB and it-IT, while the texts exist per language. Other tests
    // pass en-US and it-CH and expect the same texts.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("en") << u"en-GB"_s
                        << QStringList{u"Moravel — Desktop"_s,
                                       u"Open a JSON file exported from the Tavero app"_s,
                                       u"or drag & drop a .json file here"_s, u"Open JSON file"_s};
    QTest::newRow("it") << u"it-IT"_s
                        << QStringList{u"Moravel — Desktop"_s,
                                       u"Apri un file JSON esportato dall'app Tavero"_s,
                                       u"oppure trascina un file .json qui"_s, u"Apri file JSON"_s};
}

void GuiTest::startsWithTheEmptyStateInTheSystemLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, texts);
    // The options are, in order, the system's languages, whether the stored theme is dark, and
    // whether the session opens with the welcome wizard. With the last left out no wizard opens.
    AppSession app({{locale}, true});

    QCOMPARE(app.window().title(), QStringLiteral("Moravel — Desktop"));
    QCOMPARE(app.window().size(), QSize(1100, 750));
    QCOMPARE(app.window().minimumSize(), QSize(800, 500));
    QVERIFY(app.item(QStringLiteral("emptyState"))->isVisible());
    QVERIFY(!app.item(QStringLiteral("contentArea"))->isVisible());
    // Read once and then searched for each text, so a failure can list everything that was on
    // screen next to the text that was not.
    const QStringList shown = app.visibleTexts();
    for (const QString &text : texts)
        QVERIFY2(shown.contains(text), qPrintable(text + QStringLiteral(" not in ") + shown.join(u'|')));

    // The settings button reacts to the pointer coming over it.
    QTest::mouseMove(&app.window(), QPoint(5, app.window().height() - 5));
    // The pointer was first parked in the lower left corner, so this move really crosses into the
    // button, wherever the pointer was left before.
    QTest::mouseMove(&app.window(), app.centreOf(app.item(QStringLiteral("settingsButton"))));
    QTRY_VERIFY(app.item(QStringLiteral("settingsButton"))->property("hovered").toBool());
}

void GuiTest::dragShowsTheOverlayAndADropLoadsTheTable()
{
    AppSession app;
    QQuickItem *overlay = app.item(QStringLiteral("dropOverlay"));

    // Enters and leaves without a drop first: the overlay has to go away on a drag that is taken
    // elsewhere, not just on a finished drop.
    app.dragEnter({kSample});
    QTRY_VERIFY(overlay->isVisible());
    QVERIFY(app.visibleTexts().contains(QStringLiteral("Drop JSON file here")));
    app.dragLeave();
    QTRY_VERIFY(!overlay->isVisible());

    loadSample(app);
    QVERIFY(!overlay->isVisible());
    QCOMPARE(app.window().title(), QStringLiteral("Moravel — sample_takes.json"));
    QVERIFY(app.item(QStringLiteral("contentArea"))->isVisible());
    QTRY_VERIFY(!app.item(QStringLiteral("emptyState"))->isVisible()); // after the cross-fade
    // The first two numbers count the whole log and the last one the takes that pass the filters.
    // Here they are 5 of 9 and 9; with a search that finds one note the same text reads "5/9 good
    // |  1 shown".
    QCOMPARE(app.item(QStringLiteral("statusText"))->property("text").toString(),
             QStringLiteral("5/9 good  |  9 shown"));
    // The name joins the titles of all productions in the log, here two, with a slash.
    QCOMPARE(app.item(QStringLiteral("productionName"))->property("text").toString(),
             QStringLiteral("La Città Sommersa / Night Ferry"));
    // The view takes its rows from the model in the running event loop, so the count is waited for
    // before the visible texts are read.
    QTRY_VERIFY(app.item(QStringLiteral("takeRows"))->property("count").toInt() == 9);
    // Rows are drawn in scene order: the first row is the lowest scene.
    const QStringList texts = app.visibleTexts();
    QVERIFY(texts.contains(QStringLiteral("Boom in shot, restart")));
    QVERIFY(texts.contains(QStringLiteral("05/03/2025 09:12")));
}

void GuiTest::dropWithoutJsonShowsAnErrorOnRed()
{
    AppSession app({{QStringLiteral("it-IT")}, true});
    // No file is made at this path. The name's suffix is enough for the refusal, so the message
    // speaks of .json files and not of a file that can't be read.
    app.dropFiles({QStringLiteral("/tmp/clapper.png")});
    // findItem() gives null for an item that does not exist yet, which makes it fit for waiting.
    // item() is used for things that must be there by now.
    QTRY_VERIFY(app.findItem(QStringLiteral("messageBar")));
    QQuickItem *bar = app.item(QStringLiteral("messageBar"));
    QCOMPARE(app.item(QStringLiteral("messageText"))->property("text").toString(),
             QStringLiteral("Sono supportati solo file .json"));
    QCOMPARE(bar->property("color").value<QColor>(), LiquidGlass::accentRed());
    QVERIFY(!app.item(QStringLiteral("dropOverlay"))->isVisible());
    // A refused drop must not replace the empty state, so nothing counts as loaded afterwards.
    QVERIFY(!app.browse().hasExport());
}

// Information stays for a time that grows with its length, and the time
// stands still while the pointer rests on it or a dialog covers the window;
// an error stays until closed. Each is told to a screen reader.
void GuiTest::aMessageStaysUntilItCanHaveBeenRead()
{
    using namespace std::chrono_literals;
    AppSession app;
    loadSample(app);
    auto *queue = app.window().findChild<MessageQueue *>(u"messageQueue"_s);
    QVERIFY(queue);
    // Short times keep the test quick: 400 ms for any message and 4 ms more for each character.
    // "Exported" has 8 characters, so it stays for 400 + 8 * 4 = 432 ms. The path in the second
    // check has more characters and must stay longer.
    queue->setTimes(400ms, 4ms);
    QCOMPARE(queue->showTime(u"Exported"_s), 432ms);
    QVERIFY(queue->showTime(u"Exported to: /a/longer/path/of/an/export.md"_s) > 432ms);
    // Turned on by hand, as no screen reader is running in the test; the interface is then asked
    // for the role and the name that a reader would be told.
    QAccessible::setActive(true);
    const auto shown = [&app] { return app.shownMessages(); };
    // Three times the 432 ms of "Exported", 1296 ms. It is used both as the limit for the message
    // to go and as the wait after which a message that is still there must have been held.
    const int longer = 3 * 432;

    queue->post(u"Exported"_s, false);
    QTRY_COMPARE(shown(), QStringList{u"Exported"_s});
    // A screen reader meets it as an alert, named by its text.
    QAccessibleInterface *alert = QAccessible::queryAccessibleInterface(app.item(u"messageBar"_s));
    QVERIFY(alert);
    QCOMPARE(alert->role(), QAccessible::AlertMessage);
    QCOMPARE(alert->text(QAccessible::Name), u"Exported"_s);
    QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringList{}, longer);

    // The pointer on it; then a dialog over the window, the message posted under it.
    const struct {
        // Each entry names a way to stop the clock, how to begin it and how to end it. The name is
        // what a failure in the loop prints, as both ways run through the same checks.
        const char *name;
        std::function<void()> cover, uncover;
    } pauses[] = {
        {"hovered", [&] { QTest::mouseMove(&app.window(), QPoint(40, app.window().height() - 20)); },
         [&] { QTest::mouseMove(&app.window(), QPoint(40, 40)); }},
        {"dialog", [&] { app.settings().openSettings(); },
         [&] { QTest::keyClick(&app.window(), Qt::Key_Escape); }},
    };
    // Both rounds post a fresh message and wait until it shows before they cover it, so the cover
    // always begins within the time of that message.
    for (const auto &pause : pauses) {
        queue->post(u"Exported"_s, false);
        QTRY_COMPARE(shown(), QStringList{u"Exported"_s});
        pause.cover();
        // The message's own timer would have closed it by now: time must pass.
        QTest::qWait(longer);
        QVERIFY2(shown() == QStringList{u"Exported"_s}, pause.name);
        pause.uncover();
        // The clock runs again once the cover is gone, so the message must now leave by itself.
        // The limit of 2592 ms leaves room for the dialog to close before that time is over.
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringList{}, 2 * longer);
    }

    // An error stays until its close button is pressed.
    queue->post(u"Error parsing file: bad"_s, true);
    // The second argument of post() marks the message as an error, which is what takes the timer
    // away from it and turns the bar red.
    QTRY_COMPARE(shown(), QStringList{u"Error parsing file: bad"_s});
    QTest::qWait(longer); // past the time that closes an information
    QCOMPARE(shown(), QStringList{u"Error parsing file: bad"_s});
    QCOMPARE(app.item(u"messageBar"_s)->property("color").value<QColor>(), LiquidGlass::accentRed());
    click(app, u"messageClose"_s);
    QTRY_COMPARE(shown(), QStringList{});
}

void GuiTest::headerSortsAndRowsSelect()
{
    AppSession app;
    loadSample(app);
    TakeTableModel *model = app.browse().takeTable();

    // The first click on a column sorts it ascending and a further click on the same column turns
    // the order round. The index in the object name is the column number that the model reports.
    click(app, QStringLiteral("header3"));
    QTRY_COMPARE(model->sortColumn(), 3);
    QVERIFY(model->sortAscending());
    QQuickItem *activeArrow = app.item(QStringLiteral("sortArrow3"));
    QVERIFY(activeArrow->isVisible());
    QVERIFY(!app.item(QStringLiteral("sortArrow0"))->isVisible());
    // An arrow at 0 degrees means ascending and at 180 descending; only the arrow of the sorted
    // column shows.
    QCOMPARE(activeArrow->rotation(), 0.0);
    QCOMPARE(app.item(QStringLiteral("header3"))->property("color").value<QColor>(), LiquidGlass::accent());

    // Started before the click, so the measured time holds the whole turn. A slow machine can only
    // make it longer, which keeps the lower limit below from failing by chance.
    QElapsedTimer turn;
    turn.start();
    click(app, QStringLiteral("header3"));
    QTRY_VERIFY(!model->sortAscending());
    // Read right after the order has changed and before the event loop runs again: the model sorts
    // at once while the arrow is still on its way. An arrow that jumped would already stand at
    // 180.
    QVERIFY(activeArrow->rotation() < 180.0);
    QTRY_COMPARE(activeArrow->rotation(), 180.0);
    // The limit lies 10 ms under the 250 ms of the animation, so small differences between the two
    // clocks don't fail the test.
    QVERIFY2(turn.elapsed() >= 240, "the arrow turns over 250 ms, not at once");

    // The region for the details has no width at all without a selection, and 320 with one. The
    // width is animated, so both ends are waited for.
    QQuickItem *detail = app.item(QStringLiteral("detailRegion"));
    QCOMPARE(detail->width(), 0.0);
    click(app, QStringLiteral("takeRow0"));
    QTRY_VERIFY(app.browse().hasSelection());
    QTRY_COMPARE(detail->width(), 320.0);
    QCOMPARE(app.item(QStringLiteral("takeRow0"))->property("color").value<QColor>(),
             LiquidGlass::alpha(LiquidGlass::accent(), 0.15));
    QVERIFY(app.item(QStringLiteral("detailPanel"))->isVisible());
    QVERIFY(app.visibleTexts().contains(u"Take details"_s));
    // A second click on the chosen row clears the selection. The close button, tried further down
    // on another row, is the other way to do it.
    click(app, QStringLiteral("takeRow0"));
    QTRY_VERIFY(!app.browse().hasSelection());
    // Checked without a wait: the panel is hidden in the same step in which the selection goes,
    // while the width of its region is still running down to 0.
    QVERIFY(!app.item(QStringLiteral("detailPanel"))->isVisible()); // at once, while the region narrows
    QTRY_COMPARE(detail->width(), 0.0);

    click(app, QStringLiteral("takeRow1"));
    QTRY_COMPARE(detail->width(), 320.0);
    click(app, QStringLiteral("closeDetail"));
    QTRY_VERIFY(!app.browse().hasSelection());
}

void GuiTest::aLongNoteIsShortenedOnScreen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first note has 300,000 characters. Both takes leave out the title, the take number and
    // the time, and still have to load.
    file.write(R"({"takes": [{"id": 1, "scene": 1, "notes": ")" + QByteArray(300000, 'n') +
               R"("}, {"id": 2, "scene": 2, "notes": "short"}]})");
    // Closed by hand because the file object lives until the end of the test; without this, part
    // of the note could still be in its buffer when the application reads the file.
    file.close();
    AppSession app;
    app.dropFiles({path});
    waitForTheTakes(app);

    const QString cell = app.item(QStringLiteral("takeRow0"))->property("notes").toString();
    // A table cell gets fewer than 2000 characters and ends with the ellipsis character, 0x2026,
    // as the sign that something was left out.
    QVERIFY2(cell.size() < 2000 && cell.endsWith(QChar(0x2026)), qPrintable(QString::number(cell.size())));
    click(app, QStringLiteral("takeRow0"));
    QTRY_VERIFY(app.item(QStringLiteral("detailPanel"))->isVisible());
    const QString panel = app.item(QStringLiteral("detailNotes"))->property("text").toString();
    // The panel has a larger limit than the cell, but a limit all the same: of the 300,000
    // characters fewer than 100,000 reach the text item.
    QVERIFY2(panel.size() < 100000 && panel.endsWith(QChar(0x2026)),
             qPrintable(QString::number(panel.size())));
    QQuickItem *cut = app.item(QStringLiteral("detailNotesCut"));
    QVERIFY(cut->isVisible());
    QCOMPARE(cut->property("text").toString(), u"Shortened on screen; exports hold the whole note"_s);

    // The same text items serve the next take, so the notice about the cut has to go again when a
    // short note is shown.
    click(app, QStringLiteral("takeRow1"));
    QTRY_COMPARE(app.item(QStringLiteral("detailNotes"))->property("text").toString(), u"short"_s);
    QVERIFY(!cut->isVisible());
}

void GuiTest::rowHoverTintsAfterTheAnimation()
{
    AppSession app;
    loadSample(app);
    QQuickItem *row = app.item(QStringLiteral("takeRow0"));
    // The tint depends on the take, so the expected colours are worked out from the row itself: a
    // good take is green at 0.04 and 0.10 under the pointer, any other is red at 0.03 and 0.08.
    const bool good = row->property("isGood").toBool();
    const QColor rest =
        LiquidGlass::alpha(good ? LiquidGlass::accentGreen() : LiquidGlass::accentRed(), good ? 0.04 : 0.03);
    const QColor hovered =
        LiquidGlass::alpha(good ? LiquidGlass::accentGreen() : LiquidGlass::accentRed(), good ? 0.10 : 0.08);
    // Compared without a wait, so the pointer must not be over the row at this point.
    QCOMPARE(row->property("color").value<QColor>(), rest);

    QTest::mouseMove(&app.window(), app.centreOf(row));
    QTRY_VERIFY(row->property("hovered").toBool());
    // The hovered flag turns at once but the colour is animated towards its new value, so the
    // exact colour can only be met by waiting.
    QTRY_COMPARE(row->property("color").value<QColor>(), hovered);

    // A spot near the lower left corner that lies outside the rows; several tests park the pointer
    // there to put hover effects out.
    QTest::mouseMove(&app.window(), QPoint(5, app.window().height() - 5));
    QTRY_VERIFY(!row->property("hovered").toBool());
    QTRY_COMPARE(row->property("color").value<QColor>(), rest);
}

void GuiTest::filterBarDrivesTheFiltersAndShortcutsReachIt()
{
    AppSession app;
    loadSample(app);
    QQuickItem *combo = app.item(QStringLiteral("productionCombo"));
    QVERIFY2(combo->isVisible(), "two titles show the selector");
    QCOMPARE(combo->property("count").toInt(), 3); // "All", then each title
    QCOMPARE(combo->property("displayText").toString(), QStringLiteral("All"));
    QQuickItem *field = app.item(QStringLiteral("searchField"));
    QQuickItem *clear = app.item(QStringLiteral("clearSearch"));
    QVERIFY(!clear->isVisible());

    QTest::keyClick(&app.window(), Qt::Key_F, Qt::ControlModifier);
    // The keys below go to whatever holds the focus, so typing before the field has it would lose
    // the first letters or set off something else.
    QTRY_VERIFY(field->hasActiveFocus());
    for (const char key : {'B', 'O', 'O', 'M'})
        QTest::keyClick(&app.window(), key, Qt::ShiftModifier);
    // The search does not look at upper and lower case: "BOOM" finds the note "Boom in shot,
    // restart" and leaves one take of nine.
    QTRY_COMPARE(app.browse().filters()->searchText(), QStringLiteral("BOOM"));
    QTRY_VERIFY(clear->isVisible());
    // The takes a typed word lets through come once the keys waiting are in.
    QTRY_COMPARE(app.item(QStringLiteral("statusText"))->property("text").toString(),
                 QStringLiteral("5/9 good  |  1 shown"));

    // Clearing has to empty both ends, the filter and the text of the field. The button then hides
    // itself, as it shows only while there is something to clear.
    click(app, QStringLiteral("clearSearch"));
    QTRY_COMPARE(app.browse().filters()->searchText(), QString());
    QCOMPARE(field->property("text").toString(), QString());
    QTRY_VERIFY(!clear->isVisible());

    QQuickItem *chip = app.item(QStringLiteral("goodOnlyChip"));
    click(app, QStringLiteral("goodOnlyChip"));
    QTRY_VERIFY(app.browse().filters()->goodOnly());
    QTRY_VERIFY(chip->property("active").toBool());
    QVERIFY(app.visibleTexts().contains(QStringLiteral("check")));

    // A search with no match leaves the no-takes text in place of the table.
    app.browse().filters()->setSearchText(QStringLiteral("no note says this"));
    QTRY_VERIFY(app.item(QStringLiteral("noTakesText"))->isVisible());
    QVERIFY(!app.item(QStringLiteral("takeTable"))->isVisible());

    // One press of Escape on the page takes back all filters together. The search text is compared
    // without a wait right after the good-only filter is seen to be off, so both must go in the
    // same step.
    QTest::keyClick(&app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!app.browse().filters()->goodOnly());
    QCOMPARE(app.browse().filters()->searchText(), QString());
    QTRY_VERIFY(app.item(QStringLiteral("takeTable"))->isVisible());
    QTRY_VERIFY(!chip->property("active").toBool());
}

void GuiTest::viewToggleNamesTheOtherView_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("toSummary");
    QTest::addColumn<QString>("toTable");
    QTest::addColumn<QString>("firstCard");
    // The label on the toggle names the view that a click leads to and not the one on screen,
    // hence the two columns. The first card is the lowest scene of the sample, 3.
    QTest::newRow("en") << u"en-US"_s << u"Summary view"_s << u"Table view"_s << u"Scene 3"_s;
    QTest::newRow("it") << u"it-CH"_s << u"Vista riassunto"_s << u"Vista tabella"_s << u"Scena 3"_s;
}

void GuiTest::viewToggleNamesTheOtherView()
{
    QFETCH(QString, locale);
    QFETCH(QString, toSummary);
    QFETCH(QString, toTable);
    QFETCH(QString, firstCard);
    AppSession app({{locale}, true});
    loadSample(app);
    QQuickItem *toggle = app.item(QStringLiteral("viewToggle"));
    QCOMPARE(toggle->property("text").toString(), toSummary);

    click(app, QStringLiteral("viewToggle"));
    QTRY_VERIFY(app.browse().showSummary());
    QCOMPARE(toggle->property("text").toString(), toTable);
    // The table leaves with the change of view, and the summary is waited for by itself below, as
    // its cards are made only then.
    QTRY_VERIFY(!app.item(QStringLiteral("takeTable"))->isVisible());
    // One card per scene, lowest scene first; the sample's scene 12 has 2 of 3 takes good.
    QTRY_VERIFY(app.item(QStringLiteral("sceneSummary"))->isVisible());
    QTRY_VERIFY(app.visibleTexts().contains(firstCard));
    // The share of good takes is rounded to a whole number: 2 of 3 is 66.7 and reads 67%.
    QVERIFY(app.visibleTexts().contains(u"2 (67%)"_s));

    click(app, QStringLiteral("viewToggle"));
    QTRY_VERIFY(!app.browse().showSummary());
    QTRY_VERIFY(app.item(QStringLiteral("takeTable"))->isVisible());
}

// Qt Quick's own open dialog picks one file only: the app's own chooser
// stands in for it. It starts where a file was last opened from, takes
// several files by Ctrl and Shift clicks, a typed path as it is, and lists
// every file when asked to.
void GuiTest::openShortcutOpensTheDialog()
{
    QTemporaryDir dir;
    const QString day = dir.filePath(u"day 2"_s);
    // mkpath() makes the missing folders on the way as well, so this one call creates both "day 2"
    // and "second unit" inside it.
    QVERIFY(QDir().mkpath(day + u"/second unit"_s));
    // Scene 1 in a.json, 2 in b.json, ...
    int scene = 0;
    for (const QString &name : {u"a.json"_s, u"b.json"_s, u"c.json"_s, u"second unit/d.json"_s}) {
        QFile file(day + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        ++scene;
        // One take per file, its scene number equal to the file's place in the list. The scenes in
        // the table therefore tell exactly which files are loaded: {1, 3} means a.json and c.json.
        QVERIFY(file.write(R"({"takes": [{"id": )" + QByteArray::number(scene) + R"(, "scene": )" +
                           QByteArray::number(scene) + R"(, "take": 1}]})") > 0);
    }
    QFile other(day + u"/notes.txt"_s);
    QVERIFY(other.open(QIODevice::WriteOnly));
    QVERIFY(other.write("Sc 1 Tk 1 good\n") > 0);
    other.close();

    AppSession app;
    // Reads the model and not the screen, and sorts the numbers, so the result depends neither on
    // the table's sort order nor on which rows are scrolled into view.
    const auto scenesShown = [&app] {
        QList<int> scenes;
        const TakeTableModel &table = *app.browse().takeTable();
        for (int row = 0; row < table.rowCount(); ++row)
            scenes << int(table.takeAt(row)->scene);
        std::sort(scenes.begin(), scenes.end());
        return scenes;
    };
    QQuickItem *chooser = app.item(u"fileChooser"_s);
    // The window also holds Qt's own open dialog. It is looked up here so that the test can tell
    // that the shortcut left it closed.
    QObject *qtOwn = app.window().findChild<QObject *>(u"openDialog"_s);
    const auto folderShown = [&] { return app.item(u"fileChooserFolder"_s)->property("text").toString(); };
    // Counts up from row 0 until no item has the next number. The list is empty or still the old
    // one while a folder is being read, so it is compared with a macro that retries.
    const auto rowNames = [&] {
        QStringList names;
        for (int row = 0; QQuickItem *item = app.findItem(u"fileChooserRow%1"_s.arg(row)); ++row)
            names << item->property("fileName").toString();
        return names;
    };
    const auto clickRow = [&](int row, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(&app.window(), Qt::LeftButton, modifiers,
                          app.centreOf(app.item(u"fileChooserRow%1"_s.arg(row))));
    };
    // Return acts on what was typed: a folder is entered and the chooser stays, a file is opened.
    // The focus is awaited first because the chooser may just have opened or changed its folder.
    const auto type = [&](const QString &text) {
        QTRY_VERIFY(app.item(u"fileChooserName"_s)->hasActiveFocus());
        typeText(app, text);
        QTest::keyClick(&app.window(), Qt::Key_Return);
    };

    QTest::keyClick(&app.window(), Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(chooser->isVisible());
    QVERIFY(!qtOwn->property("visible").toBool());
    QCOMPARE(chooser->property("title").toString(), u"Open take exports"_s);
    QCOMPARE(QUrl::fromLocalFile(folderShown()), app.settings().openFolder()); // documents, else home

    type(day); // a folder typed whole opens as it is
    QTRY_COMPARE(folderShown(), day);
    // Folders come first and then the files by name. notes.txt is in the folder too but is held
    // back by the file type, which starts at JSON.
    QTRY_COMPARE(rowNames(), (QStringList{u"second unit"_s, u"a.json"_s, u"b.json"_s, u"c.json"_s}));
    // Row 0 is the folder, so rows 1 and 3 are a.json and c.json. Ctrl adds the second click to
    // the first, and b.json between them stays out, which gives the scenes 1 and 3 below.
    clickRow(1, Qt::NoModifier);
    clickRow(3, Qt::ControlModifier);
    QTest::keyClick(&app.window(), Qt::Key_Return);
    QTRY_VERIFY(!chooser->isVisible());
    QTRY_COMPARE(app.browse().fileCount(), 2);
    QCOMPARE(app.window().title(), u"Moravel — 2 files"_s);
    QTRY_COMPARE(scenesShown(), (QList<int>{1, 3}));

    // Adding starts where the last files came from; a typed name lies in the folder shown.
    QTest::keyClick(&app.window(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(chooser->isVisible());
    QCOMPARE(chooser->property("title").toString(), u"Add take exports"_s);
    QCOMPARE(folderShown(), day);
    // Both names are relative. "second unit" is looked up in the folder shown and entered, after
    // which "d.json" is looked up in there.
    type(u"second unit"_s);
    QTRY_COMPARE(rowNames(), QStringList{u"d.json"_s});
    type(u"d.json"_s);
    // Three files, as this opening adds to the two already loaded. The plain Ctrl+O at the end of
    // the test's third round replaces them instead.
    QTRY_COMPARE(app.browse().fileCount(), 3);
    QTRY_COMPARE(scenesShown(), (QList<int>{1, 3, 4}));

    // A path that names nothing is told, and the chooser stays; Escape leaves all as it was.
    QTest::keyClick(&app.window(), Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(chooser->isVisible());
    // The chooser starts in the folder of the file opened last, d.json, and not in the one it
    // first showed.
    QCOMPARE(folderShown(), day + u"/second unit"_s);
    type(dir.filePath(u"gone/x.json"_s));
    QTRY_VERIFY(app.item(u"fileChooserProblem"_s)->isVisible());
    QVERIFY(chooser->isVisible());
    QTest::keyClick(&app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!chooser->isVisible());
    // The failed path and the Escape after it must leave the three loaded files alone.
    QCOMPARE(app.browse().fileCount(), 3);

    // A run by Shift, from the folder above, opened by the button.
    QTest::keyClick(&app.window(), Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(chooser->isVisible());
    click(app, u"fileChooserUp"_s);
    QTRY_COMPARE(rowNames(), (QStringList{u"second unit"_s, u"a.json"_s, u"b.json"_s, u"c.json"_s}));
    clickRow(1, Qt::NoModifier);
    // Shift takes the whole run from the row clicked before, 1 to 3, so b.json comes along this
    // time and the scenes are 1, 2 and 3.
    clickRow(3, Qt::ShiftModifier);
    click(app, u"fileChooserOpen"_s);
    QTRY_VERIFY(!chooser->isVisible());
    QTRY_COMPARE(scenesShown(), (QList<int>{1, 2, 3})); // in place of the three before
    QCOMPARE(app.window().title(), u"Moravel — 3 files"_s);

    // The file type: the caller's first, every file last, folders under each.
    QAccessible::setActive(true);
    QQuickItem *typeBox = app.item(u"fileChooserType"_s);
    const QStringList jsonOnly{u"second unit"_s, u"a.json"_s, u"b.json"_s, u"c.json"_s};
    const QStringList everyFile = jsonOnly + QStringList{u"notes.txt"_s};
    QTest::keyClick(&app.window(), Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(chooser->isVisible());
    QCOMPARE(typeBox->property("model").toStringList(),
             (QStringList{u"JSON (*.json)"_s, u"All files (*)"_s}));
    QCOMPARE(QAccessible::queryAccessibleInterface(typeBox)->text(QAccessible::Name), u"File type"_s);
    QTRY_COMPARE(rowNames(), jsonOnly);
    QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier, app.centreOf(typeBox));
    // The list of a combo box is a popup object of its own and not a child item of the box, so it
    // is reached through the property. The entry below can be clicked only once the popup is fully
    // open.
    QObject *popup = typeBox->property("popup").value<QObject *>();
    QTRY_VERIFY(popup->property("opened").toBool());
    QQuickItem *entry = nullptr;
    // The assignment sits inside the retried condition: the lookup is repeated until the entry
    // exists, and the pointer that was found is kept for the click.
    QTRY_VERIFY((entry = app.button(u"All files (*)"_s)) != nullptr);
    QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier, app.centreOf(entry));
    QTRY_COMPARE(rowNames(), everyFile);
    QTest::keyClick(&app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!popup->property("visible").toBool());
    QTest::keyClick(&app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!chooser->isVisible());

    // Each opening starts from the first type; Tab from the name reaches the
    // type, and the arrows switch it.
    QTest::keyClick(&app.window(), Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(chooser->isVisible());
    // The choice of "All files" made in the opening before is not carried over.
    QCOMPARE(typeBox->property("displayText").toString(), u"JSON (*.json)"_s);
    QTRY_COMPARE(rowNames(), jsonOnly);
    QTRY_VERIFY(app.item(u"fileChooserName"_s)->hasActiveFocus());
    QTest::keyClick(&app.window(), Qt::Key_Tab);
    QVERIFY(typeBox->hasActiveFocus());
    // visualFocus is set when the focus arrived by the keyboard, which is what makes the box draw
    // its focus frame after Tab.
    QVERIFY(typeBox->property("visualFocus").toBool());
    // The arrow changes the type while the list of the box stays closed, so the rows follow at
    // once.
    QTest::keyClick(&app.window(), Qt::Key_Down);
    QTRY_COMPARE(rowNames(), everyFile);
    QTest::keyClick(&app.window(), Qt::Key_Up);
    QTRY_COMPARE(rowNames(), jsonOnly);
    QTest::keyClick(&app.window(), Qt::Key_Down);
    QTRY_COMPARE(rowNames(), everyFile);

    // A file that is no take export, opened through every file: the loading tells it, the log stays.
    clickRow(4, Qt::NoModifier);
    // Row 4 exists only while every file is listed: the folder is row 0, the three JSON files are
    // rows 1 to 3, and notes.txt comes after them.
    click(app, u"fileChooserOpen"_s);
    QTRY_VERIFY(!chooser->isVisible());
    QTRY_COMPARE(app.shownMessages().size(), 1);
    QVERIFY2(app.shownMessages().first().startsWith(u"Error parsing file: "_s),
             qPrintable(app.shownMessages().first()));
    // A load that fails does not touch the log on screen, so the title still counts the three
    // files from before.
    QCOMPARE(app.window().title(), u"Moravel — 3 files"_s);
}

// Two phones' logs dropped at once, a third added through the open dialog:
// the window, the status and the details name the files.
void GuiTest::severalFilesOpenTogetherAndMoreAreAdded()
{
    AppSession app;
    QTemporaryDir dir;
    const auto write = [&dir](const QString &name, const QByteArray &json) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(json);
        return file.fileName(); // a file that failed fails the loads below
    };
    const QString a = write(u"phone_a.json"_s, R"({"takes": [{"id": 1, "scene": 1, "take": 1}]})");
    const QString b = write(u"phone_b.json"_s, R"({"takes": [{"id": 2, "scene": 2, "take": 1}]})");
    // The folder has to exist before the third file is written into it, as opening a file for
    // writing does not create folders.
    QVERIFY(QDir(dir.path()).mkdir(u"later"_s));
    write(u"later/phone_c.json"_s, R"({"takes": [{"id": 3, "scene": 3, "take": 1}]})");

    app.dropFiles({a, b});
    QTRY_COMPARE(app.browse().fileCount(), 2);
    QCOMPARE(app.window().title(), u"Moravel — 2 files"_s);
    QTRY_COMPARE(app.item(QStringLiteral("contentArea"))->opacity(), 1.0);
    // Rows start in scene order, so the second row is scene 2, the take from phone_b.json. Both
    // the details and the end of the status text must name that file.
    click(app, QStringLiteral("takeRow1"));
    QTRY_VERIFY(app.item(QStringLiteral("detailFile"))->isVisible());
    QCOMPARE(app.item(QStringLiteral("detailFile"))->property("text").toString(), u"phone_b.json"_s);
    QTRY_VERIFY(
        app.item(QStringLiteral("statusText"))->property("text").toString().endsWith(u"phone_b.json"_s));

    QQuickItem *chooser = app.item(QStringLiteral("fileChooser"));
    click(app, QStringLiteral("addFileButton"));
    QTRY_VERIFY(chooser->isVisible());
    QCOMPARE(chooser->property("title").toString(), u"Add take exports"_s);
    QTRY_VERIFY(app.item(QStringLiteral("fileChooserName"))->hasActiveFocus());
    typeText(app, dir.filePath(u"later"_s));
    QTest::keyClick(&app.window(), Qt::Key_Return);
    // Waits for the name and not just for a row 0, since the folder shown before may have a row 0
    // as well. The null check comes first, as there may be no row at all while the new folder is
    // read.
    QTRY_VERIFY(app.findItem(QStringLiteral("fileChooserRow0")) &&
                app.findItem(QStringLiteral("fileChooserRow0"))->property("fileName").toString() ==
                    u"phone_c.json"_s);
    // A double click on a file opens it at once, without the button or Return.
    QTest::mouseDClick(&app.window(), Qt::LeftButton, Qt::NoModifier,
                       app.centreOf(app.item(QStringLiteral("fileChooserRow0"))));
    QTRY_COMPARE(app.browse().fileCount(), 3);
    QCOMPARE(app.browse().filteredCount(), 3);
    QCOMPARE(app.window().title(), u"Moravel — 3 files"_s);

    // Each shortcut's dialog says whether it replaces the log or adds to it.
    const std::pair<Qt::KeyboardModifiers, QString> shortcuts[] = {
        {Qt::ControlModifier, u"Open take exports"_s},
        {Qt::ControlModifier | Qt::ShiftModifier, u"Add take exports"_s}};
    // Both shortcuts open the same chooser object, and its title alone tells the two uses apart.
    // Escape ends each round, so the three loaded files stay.
    for (const auto &[modifiers, title] : shortcuts) {
        QTest::keyClick(&app.window(), Qt::Key_O, modifiers);
        QTRY_VERIFY(chooser->isVisible());
        QCOMPARE(chooser->property("title").toString(), title);
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!chooser->isVisible());
    }
}

void GuiTest::settingsSwitchLanguageAndThemeAndForgetRecentFiles()
{
    AppSession app;
    loadSample(app);
    click(app, QStringLiteral("settingsButton"));
    QObject *dialog = app.window().findChild<QObject *>(QStringLiteral("settingsDialog"));
    QTRY_VERIFY(dialog->property("opened").toBool());
    // Reads the state of the radio-like entries by object name; the checks ask for the chosen one
    // and for the others, so that two can't be marked together.
    const auto selected = [&app](const char *name) {
        return app.item(QString::fromLatin1(name))->property("checked").toBool();
    };
    QVERIFY(selected("languageSystem") && !selected("languageEnglish") && !selected("languageItalian"));
    // While the dialog holds the focus, the screen's shortcuts rest.
    QTest::keyClick(&app.window(), Qt::Key_O, Qt::ControlModifier);
    QTest::qWait(kReactionTime);
    QVERIFY(!app.window().findChild<QObject *>(QStringLiteral("openDialog"))->property("visible").toBool());

    click(app, QStringLiteral("languageItalian"));
    QVERIFY(selected("languageItalian") && !selected("languageSystem"));
    QTRY_VERIFY(app.visibleTexts().contains(u"Impostazioni"_s));
    QVERIFY(app.visibleTexts().contains(u"Vista riassunto"_s)); // the window behind follows too
    // A new Preferences object reads the value back from the store, which shows that the choice
    // was written and not merely applied to the window.
    QCOMPARE(Preferences().localeOverride(), std::optional<QString>(u"it"_s));
    click(app, QStringLiteral("languageSystem"));
    QTRY_VERIFY(app.visibleTexts().contains(u"Settings"_s));
    // Following the system is stored as no override at all, not as a language of its own.
    QCOMPARE(Preferences().localeOverride(), std::nullopt);

    // The label names the theme in use, so it changes from "Dark theme" to "Light theme" with the
    // switch.
    QVERIFY(app.visibleTexts().contains(u"Dark theme"_s));
    click(app, QStringLiteral("themeSwitch"));
    QTRY_VERIFY(!app.settings().isDarkMode());
    QTRY_VERIFY(app.visibleTexts().contains(u"Light theme"_s));
    QVERIFY(dialog->property("opened").toBool());

    // Clearing the list leaves a text in its place in the open dialog, and the document
    // controller's list is empty in the same step.
    click(app, QStringLiteral("clearRecentFiles"));
    QTRY_VERIFY(app.visibleTexts().contains(u"No recent files"_s));
    QVERIFY(app.document().recentFiles().isEmpty());

    QTest::keyClick(&app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog->property("visible").toBool());
}

void GuiTest::settingsReopenARecentFileOrAskForTheWizardAgain()
{
    AppSession app;
    loadSample(app);
    // Marks the wizard as seen first. Without this the last check of the test, that the mark is
    // gone, would hold even if the button did nothing.
    app.settings().finishOnboarding();
    QObject *dialog = app.window().findChild<QObject *>(QStringLiteral("settingsDialog"));
    app.settings().openSettings();
    QTRY_VERIFY(dialog->property("opened").toBool());
    // Laid out: as wide as the other rows, no longer at its own size in a corner.
    QTRY_COMPARE(app.item(QStringLiteral("recentFile0"))->width(),
                 app.item(QStringLiteral("languageSystem"))->width());
    // A click on a recent file closes the settings and loads it, so both are waited for in that
    // order before the title is read.
    click(app, QStringLiteral("recentFile0"));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QTRY_VERIFY(!app.document().loading());
    QCOMPARE(app.document().windowTitle(), u"Moravel — sample_takes.json"_s);

    app.settings().openSettings();
    QTRY_VERIFY(dialog->property("opened").toBool());
    // The signal is raised directly because the button lies outside the visible part of the list,
    // where a click at its centre would land on something else.
    QMetaObject::invokeMethod(app.item(QStringLiteral("showWelcomeWizard")), "clicked"); // below the fold
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QVERIFY(!Preferences().onboardingShown());
}

void GuiTest::aRecentFileIsForgottenFromItsRowOrWhenItNoLongerOpens_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("errorPrefix");
    QTest::addColumn<QString>("actionText");
    QTest::newRow("en") << u"en-US"_s << u"Error parsing file: "_s << u"Remove from recent files"_s;
    QTest::newRow("it") << u"it-IT"_s << u"Errore nel parsing del file: "_s << u"Rimuovi dai file recenti"_s;
}

// The row's own button forgets one file and leaves the dialog open; a file
// gone since it was listed is told with its error and an offer to forget it.
void GuiTest::aRecentFileIsForgottenFromItsRowOrWhenItNoLongerOpens()
{
    QFETCH(QString, locale);
    QFETCH(QString, errorPrefix);
    QFETCH(QString, actionText);
    QTemporaryDir dir;
    const QString first = dir.filePath(u"day1.json"_s);
    const QString second = dir.filePath(u"day2.json"_s);
    const QString third = dir.filePath(u"day3.json"_s);
    AppSession app({{locale}, true, false});
    // Each load is finished before the next begins, so the list of recent files gets them one by
    // one. The newest comes first: day3.json is entry 0, day2.json entry 1 and day1.json entry 2.
    for (const QString &path : {first, second, third}) {
        QVERIFY(QFile::copy(kSample, path));
        app.document().loadFile(path);
        QTRY_VERIFY(!app.document().loading());
    }
    waitForTheTakes(app);
    QObject *dialog = app.window().findChild<QObject *>(u"settingsDialog"_s);
    app.settings().openSettings();
    QTRY_VERIFY(dialog->property("opened").toBool());
    QTRY_COMPARE(app.item(u"recentFile1"_s)->width(), app.item(u"languageSystem"_s)->width()); // laid out
    click(app, u"removeRecentFile1"_s);
    // Without day2.json the entries move up, which makes day1.json the new entry 1. The click on
    // recentFile1 further down relies on that.
    QTRY_COMPARE(app.document().recentFiles(), (QStringList{third, first}));
    QTRY_VERIFY(!app.visibleTexts().contains(u"day2.json"_s));
    QVERIFY(app.visibleTexts().contains(u"day1.json"_s));
    QVERIFY(dialog->property("opened").toBool());

    // The file goes from the disk while the dialog still lists it, so the error comes from the
    // attempt to open it.
    QVERIFY(QFile::remove(first));
    click(app, u"recentFile1"_s);
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QTRY_VERIFY(app.findItem(u"messageAction"_s));
    QQuickItem *action = app.item(u"messageAction"_s);
    QVERIFY(action->isVisible());
    QCOMPARE(action->property("text").toString(), actionText);
    QVERIFY(app.item(u"messageText"_s)->property("text").toString().startsWith(errorPrefix));
    QCOMPARE(app.document().recentFiles(), (QStringList{third, first})); // only if the user says so
    // The load that failed leaves the log as it was, so the title still names the file loaded
    // last.
    QCOMPARE(app.document().windowTitle(), u"Moravel — day3.json"_s);

    click(app, u"messageAction"_s);
    QTRY_COMPARE(app.document().recentFiles(), QStringList{third});
    QTRY_VERIFY(!app.findItem(u"messageBar"_s));
    // The bar that was clicked is gone, so the focus has to be handed back to the page; its
    // shortcuts would not work otherwise.
    QVERIFY(app.item(u"homePage"_s)->hasActiveFocus());
    // A plain error offers nothing.
    app.document().loadFile(first);
    // By now the file is no longer in the recent list, so there is nothing to forget and the same
    // error comes without the button.
    QTRY_VERIFY(app.findItem(u"messageBar"_s));
    QVERIFY(!app.item(u"messageAction"_s)->isVisible());
}

void GuiTest::theWelcomeWizardOpensOnTheFirstStartOnly()
{
    {
        AppSession app({{u"en-US"_s}, true, true});
        QQuickItem *wizard = app.item(QStringLiteral("onboardingDialog"));
        QTRY_VERIFY(wizard->isVisible());
        const auto label = [&app](const char *name) {
            return app.item(QString::fromLatin1(name))->property("text").toString();
        };
        QCOMPARE(label("onboardingLeft"), u"Skip"_s);
        QCOMPARE(label("onboardingRight"), u"Next"_s);
        // The bar of the current page takes the accent colour, through an animation, so it is
        // waited for.
        QTRY_COMPARE(app.item(QStringLiteral("pageBar0"))->property("color").value<QColor>(),
                     LiquidGlass::accent());

        // Clicks outside and the screen's shortcuts do nothing.
        QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(20, app.window().height() - 20));
        QTest::keyClick(&app.window(), Qt::Key_O, Qt::ControlModifier);
        QTest::qWait(kReactionTime);
        QVERIFY(wizard->isVisible());
        QVERIFY(
            !app.window().findChild<QObject *>(QStringLiteral("openDialog"))->property("visible").toBool());

        // The wizard has four pages, counted from 0, so three clicks lead to the last one. Waiting
        // for the page number after each click keeps the clicks from running ahead of the wizard.
        for (int page = 1; page <= 3; ++page) {
            click(app, QStringLiteral("onboardingRight"));
            QTRY_COMPARE(wizard->property("currentPage").toInt(), page);
        }
        QCOMPARE(label("onboardingLeft"), u"Back"_s);
        QCOMPARE(label("onboardingRight"), u"Get started"_s);
        // Going back from the last page must not count as finishing: the mark in the store is
        // still unset after it.
        click(app, QStringLiteral("onboardingLeft"));
        QTRY_COMPARE(wizard->property("currentPage").toInt(), 2);
        QVERIFY(!Preferences().onboardingShown());
        // Two clicks from page 2: the first leads to page 3 and the second, now on "Get started",
        // ends the wizard and stores that it was shown.
        click(app, QStringLiteral("onboardingRight"));
        click(app, QStringLiteral("onboardingRight"));
        QTRY_VERIFY(!wizard->isVisible());
        QVERIFY(Preferences().onboardingShown());
    }
    // Skip on the first page closes it just as well.
    AppSession skipping({{u"en-US"_s}, true, true});
    // The third option asks for the wizard, so it opens here although the session before has
    // already finished it.
    QTRY_VERIFY(skipping.item(QStringLiteral("onboardingDialog"))->isVisible());
    click(skipping, QStringLiteral("onboardingLeft"));
    QTRY_VERIFY(!skipping.item(QStringLiteral("onboardingDialog"))->isVisible());
    QVERIFY(Preferences().onboardingShown());
}

void GuiTest::nothingBehindADialogReactsToThePointer_data()
{
    QTest::addColumn<bool>("welcome");
    QTest::addColumn<QStringList>("controls"); // clicked in this order, the dialog staying open
    QTest::addColumn<bool>("outsideCloses");
    QTest::addColumn<QString>("closer");
    // The order of the clicks puts things back: the language ends at the system's and the theme
    // switch is pressed twice, so the rest of the test meets the look it started with.
    QTest::newRow("settings") << false << QStringList{u"languageItalian"_s, u"languageEnglish"_s,
                                                      u"languageSystem"_s,  u"themeSwitch"_s,
                                                      u"themeSwitch"_s,     u"clearRecentFiles"_s}
                              << true << u"closeSettings"_s;
    // "Right" goes from page 0 to page 1 and "left" leads back, where it is "Skip" again. That is
    // why the same button can be a control that keeps the wizard open and, clicked once more at
    // the end, the one that closes it.
    QTest::newRow("welcome") << true
                             << QStringList{u"onboardingRight"_s, u"onboardingPager"_s, u"onboardingLeft"_s}
                             << false << u"onboardingLeft"_s;
}

// Every click, hover and wheel turn over a dialog, and every key while it is
// open, stays in the dialog: no take is chosen, no row lights up, no tooltip
// of the page shows, the table does not scroll and the filters stay.
void GuiTest::nothingBehindADialogReactsToThePointer()
{
    QFETCH(bool, welcome);
    QFETCH(QStringList, controls);
    QFETCH(bool, outsideCloses);
    QFETCH(QString, closer);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long_day.json"));
    writeTakes(path, 80);
    AppSession app({{u"en-US"_s}, true, welcome});
    app.window().resize(1100, 1080); // tall enough for a row under every control
    app.document().loadFile(path);
    waitForTheTakes(app);
    // Set as a witness: Escape on the page would take this filter back, so as long as it is on, no
    // Escape has reached the page. All generated takes are good, so no row is lost to it.
    app.browse().filters()->setGoodOnly(true);
    QQuickItem *dialog = app.item(welcome ? u"onboardingDialog"_s : u"settingsDialog"_s);
    QQuickItem *table = app.item(QStringLiteral("takeRows"));
    // The wizard is already open from the start and only waited for. The settings are opened by a
    // real click, with the pointer resting on the button beforehand.
    const auto open = [&] {
        if (welcome) {
            QTRY_VERIFY(dialog->isVisible());
            return;
        }
        // The button's tooltip is up when the click opens the dialog over it.
        const QPoint button = app.centreOf(app.item(QStringLiteral("settingsButton")));
        QTest::mouseMove(&app.window(), button);
        // Tooltips are drawn in an item of this Qt class. The application's dialogs are not, so
        // its absence later means that no tooltip shows even while a dialog is open.
        QTRY_VERIFY(app.showsItemOf("QQuickPopupItem"));
        QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier, button);
        QTRY_VERIFY(dialog->isVisible());
    };
    const auto pointerStaysInTheDialog = [&](const QString &what, QPoint at) {
        // Makes the checks below mean something: without a row under the point, no hover and no
        // selection would be seen whether or not the dialog held the pointer back.
        QVERIFY2(rowAt(app, at), qPrintable(what + u": no take row under it"_s));
        QTest::mouseMove(&app.window(), at);
        QTest::qWait(600); // longer than every tooltip's delay: none may open
        QVERIFY2(!anyRowHovered(app), qPrintable(what));
        QVERIFY2(!app.showsItemOf("QQuickPopupItem"), qPrintable(what));
        QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier, at);
        // A fixed wait, since the check is that nothing happens. A retrying macro would pass on
        // its first try, before a late reaction could show.
        QTest::qWait(kReactionTime);
        QVERIFY2(!app.browse().hasSelection(), qPrintable(what));
    };

    open();
    // The tooltip that was up when the dialog opened has to go, although the pointer has not moved
    // since.
    QTRY_VERIFY(!app.showsItemOf("QQuickPopupItem"));
    for (const QString &control : controls) {
        pointerStaysInTheDialog(control, app.centreOf(app.item(control)));
        QVERIFY2(dialog->isVisible(), qPrintable(control));
    }
    const QPoint outside(app.window().width() - 60, app.window().height() - 60);
    // A press in the dialog let go outside it is no click outside.
    QTest::mousePress(&app.window(), Qt::LeftButton, Qt::NoModifier,
                      app.centreOf(app.item(controls.first())));
    // The button goes down on a control and comes up outside. Taking this for a click outside
    // would close the settings.
    QTest::mouseRelease(&app.window(), Qt::LeftButton, Qt::NoModifier, outside);
    QTest::qWait(kReactionTime);
    QVERIFY(dialog->isVisible());
    // The wheel is turned before the click outside, while either dialog is still open. The scroll
    // position of the table is read after both.
    turnWheel(app, outside, 3);
    pointerStaysInTheDialog(u"outside"_s, outside);
    QCOMPARE(table->property("contentY").toReal(), 0.0);
    // The click outside that ended the helper above closes the settings but not the wizard.
    QCOMPARE(dialog->isVisible(), !outsideCloses);
    if (outsideCloses)
        open();

    for (const int key : {int(Qt::Key_O), int(Qt::Key_F), int(Qt::Key_E)})
        QTest::keyClick(&app.window(), Qt::Key(key), Qt::ControlModifier);
    // Ctrl+F would have moved the focus to the search field of the page, so a dialog that still
    // holds it has kept the keys.
    QVERIFY(dialog->hasActiveFocus());
    QTest::keyClick(&app.window(), Qt::Key_Escape); // closes the settings, not the wizard
    QTest::qWait(kReactionTime);
    // Escape was handled by the dialog; the page would have switched this filter off.
    QVERIFY(app.browse().filters()->goodOnly());
    QCOMPARE(app.browse().filters()->searchText(), QString());
    for (const char *fileDialog : {"openDialog", "saveDialog"})
        QVERIFY(!app.window().findChild<QObject *>(QLatin1String(fileDialog))->property("visible").toBool());
    QCOMPARE(dialog->isVisible(), welcome);
    if (!welcome)
        open();
    // The last control is the one that closes the dialog, and even that click must not go through
    // to the row beneath.
    pointerStaysInTheDialog(closer, app.centreOf(app.item(closer)));
    QTRY_VERIFY(!dialog->isVisible());
    // The focus is back in the screen, and with it the shortcuts.
    QTest::keyClick(&app.window(), Qt::Key_Escape);
    // The same key that left the filter alone while the dialog was open now reaches the page and
    // clears it.
    QTRY_VERIFY(!app.browse().filters()->goodOnly());
}

void GuiTest::theSettingsOpenAtTheTopEveryTime()
{
    AppSession app;
    loadSample(app);
    QQuickItem *sections = app.item(QStringLiteral("settingsSections"));
    // The second round is the one that matters: the first leaves the list scrolled down when it
    // closes, and the next opening must not start from there.
    for (int opening = 0; opening < 2; ++opening) {
        app.settings().openSettings();
        QTRY_VERIFY(app.item(QStringLiteral("settingsDialog"))->isVisible());
        QCOMPARE(sections->property("contentY").toReal(), 0.0);
        turnWheel(app, app.centreOf(sections), 5);
        QTRY_VERIFY(sections->property("contentY").toReal() > 0);
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!app.item(QStringLiteral("settingsDialog"))->isVisible());
    }
}

void GuiTest::aLargeFileLoadsWhileTheWindowKeepsDrawing_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark") << true;
    QTest::newRow("light") << false;
}

void GuiTest::aLargeFileLoadsWhileTheWindowKeepsDrawing()
{
    QFETCH(bool, dark);
    // Large enough that the load takes a while and a share of it can be seen. The test fails
    // below, with a text that says so, if the load is whole before a share has shown.
    constexpr int kTakes = 400000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("season.json"));
    writeTakes(path, kTakes);

    AppSession app({{u"en-US"_s}, dark, false});
    // frameSwapped may be emitted by the render thread. The direct connection counts each frame
    // there and then, without waiting for the window's thread, and the counter is atomic because
    // the test reads it from another thread.
    std::atomic<int> frames = 0;
    connect(
        &app.window(), &QQuickWindow::frameSwapped, &app.window(), [&frames] { ++frames; },
        Qt::DirectConnection);
    QQuickItem *bar = app.item(QStringLiteral("loadingBar"));
    // The window's bar's own: the empty state shows one as well.
    QQuickItem *fill = bar->findChild<QQuickItem *>(QStringLiteral("loadingBarFill"));
    QVERIFY(fill);
    app.dropFiles({path});
    // Reading and parsing run elsewhere: the drop returns at once and the bar shows.
    QVERIFY(!app.browse().hasExport());
    // Checked straight after the drop, before the event loop runs: the bar must not wait for the
    // first sign of progress.
    QVERIFY(bar->isVisible());
    const int before = frames;

    // The bar fills with the share of the load done, in the palette's colours.
    QTRY_VERIFY_WITH_TIMEOUT(bar->property("progress").toReal() > 0 || app.browse().hasExport(), 30000);
    QVERIFY2(!app.browse().hasExport(), "a share of the load showed before it was whole");
    // Read once and used for both checks. No event is handled between them, so the width of the
    // fill belongs to the same share.
    const qreal shown = bar->property("progress").toReal();
    QVERIFY(shown < 1);
    QCOMPARE(fill->width(), bar->width() * shown);
    const QImage image = app.grab();
    QVERIFY(near(pixel(image, 1, 1), LiquidGlass::accent(), 6));
    // The right end of the bar, which the fill has not reached. It must differ from the accent by
    // more than 24 in some channel and still be more blue than green.
    const QColor track = pixel(image, app.window().width() - 2, 1);
    QVERIFY2(!near(track, LiquidGlass::accent(), 24) && track.blue() > track.green(),
             "the rest of the bar is a tint of the accent");

    QTRY_VERIFY_WITH_TIMEOUT(app.browse().hasExport(), 30000);
    // At least three frames were shown between the drop and the end of the load, which a window
    // blocked by the parsing could not have done.
    QVERIFY2(frames > before + 2, "the window kept drawing while the file loaded");
    QCOMPARE(app.document().loadProgress(), 1.0);
    QTRY_VERIFY(!bar->isVisible());
    QCOMPARE(app.browse().filteredCount(), kTakes);
}

void GuiTest::anEmptyFileAfterALargeOneWhileTheTableIsHidden_data()
{
    QTest::addColumn<bool>("bySummary");
    QTest::newRow("scene summary") << true;
    QTest::newRow("no take passes") << false;
}

// The hidden table once kept the rows of the large export after the empty
// one replaced it; the next layout of its rows read freed memory.
void GuiTest::anEmptyFileAfterALargeOneWhileTheTableIsHidden()
{
    QFETCH(bool, bySummary);
    QTemporaryDir dir;
    const QString large = dir.filePath(QStringLiteral("large.json"));
    const QString empty = dir.filePath(QStringLiteral("empty.json"));
    // 40,000 rows, so the hidden table has far more of them behind it than the export that
    // follows, which has none.
    writeTakes(large, 40000);
    writeTakes(empty, 0);
    AppSession app;
    app.dropFiles({large});
    QTRY_VERIFY_WITH_TIMEOUT(app.browse().filteredCount() == 40000, 10000);
    // The table must really have taken the rows on before it is hidden, or there would be nothing
    // left over to go wrong.
    QTRY_VERIFY(app.item(QStringLiteral("takeRows"))->property("count").toInt() == 40000);
    waitForTheTakes(app);
    if (bySummary)
        click(app, QStringLiteral("viewToggle"));
    else
        app.browse().filters()->setSearchText(QStringLiteral("no note says this"));
    // The two rows of the test hide the table in different ways, one by the scene summary and the
    // other by a search that no take passes. The empty export then arrives while it is out of
    // sight.
    QTRY_VERIFY(!app.item(QStringLiteral("takeTable"))->isVisible());

    app.dropFiles({empty});
    QTRY_VERIFY(!app.document().loading());
    QCOMPARE(app.document().windowTitle(), u"Moravel — empty.json"_s);
    const QSize size = app.window().size();
    // Growing the window and putting it back makes it lay out its contents twice after the change
    // of data.
    resize(app, size + QSize(120, 80));
    resize(app, size);
    QVERIFY(app.item(QStringLiteral("noTakesText"))->isVisible());
    QCOMPARE(app.item(QStringLiteral("takeRows"))->property("count").toInt(), 0);
}

void GuiTest::exportMenuAsksWhereToSaveAndIsOffWithoutTakes()
{
    AppSession app;
    loadSample(app);
    // The dialog and the menu are looked up as plain objects with findChild, because they are
    // popups or dialogs and not items in the window's tree.
    QObject *dialog = app.window().findChild<QObject *>(QStringLiteral("saveDialog"));
    QObject *menu = app.window().findChild<QObject *>(QStringLiteral("exportMenu"));
    QVERIFY(dialog && menu);
    const auto chooseMarkdownFromTheMenu = [&] {
        click(app, QStringLiteral("exportButton"));
        QTRY_VERIFY(menu->property("opened").toBool());
        click(app, QStringLiteral("exportMarkdown"));
    };

    chooseMarkdownFromTheMenu();
    QTRY_VERIFY(dialog->property("visible").toBool());
    QVERIFY(!menu->property("visible").toBool());
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Save export as"));
    QCOMPARE(dialog->property("nameFilters").toStringList(), QStringList{QStringLiteral("MD (*.md)")});
    // The suggested name is made from the titles: the "à" and the slash between the two
    // productions come out as underscores, and the suffix is that of the chosen form.
    QCOMPARE(dialog->property("selectedFile").toUrl().fileName(),
             QStringLiteral("moravel_La Citt_ Sommersa_ Night Ferry.md"));
    // Calls the dialog's own method, which ends it as its cancel button would.
    QMetaObject::invokeMethod(dialog, "reject");
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QTest::qWait(kReactionTime);
    QVERIFY(!app.findItem(QStringLiteral("messageBar"))); // a cancel says nothing

    QTest::keyClick(&app.window(), Qt::Key_E, Qt::ControlModifier); // Markdown too
    QTRY_VERIFY(dialog->property("visible").toBool());
    QCOMPARE(dialog->property("nameFilters").toStringList(), QStringList{QStringLiteral("MD (*.md)")});
    QMetaObject::invokeMethod(dialog, "reject");
    QTRY_VERIFY(!dialog->property("visible").toBool());

    // Nothing to export: the button fades and opens nothing, Ctrl+E does nothing.
    app.browse().filters()->setSearchText(QStringLiteral("no note says this"));
    QQuickItem *button = app.item(QStringLiteral("exportButton"));
    // The fade is waited for first, so the click and the shortcut below meet a button that is
    // already off.
    QTRY_COMPARE(button->opacity(), 0.4);
    QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier, app.centreOf(button));
    QTest::keyClick(&app.window(), Qt::Key_E, Qt::ControlModifier);
    QTest::qWait(kReactionTime);
    QVERIFY(!menu->property("visible").toBool());
    QVERIFY(!dialog->property("visible").toBool());
}

void GuiTest::exportMenuListsEveryFormAndFollowsTheLanguage()
{
    AppSession app;
    loadSample(app);
    QObject *menu = app.window().findChild<QObject *>(QStringLiteral("exportMenu"));
    QVERIFY(menu);
    // "objectName label" of each entry, top to bottom as drawn.
    const auto entries = [&] {
        // The menu is reached by the names of its QML members, so itemAt is invoked by name for
        // each index. The entries are then sorted by where they are drawn, so the expected list is
        // the order the user sees and not the order they were added in.
        QList<QQuickItem *> items;
        for (int index = 0; index < menu->property("count").toInt(); ++index) {
            QQuickItem *entry = nullptr;
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, index));
            items << entry;
        }
        std::ranges::sort(items, {}, [](const QQuickItem *item) { return item->mapToScene({0, 0}).y(); });
        QStringList shown;
        for (const QQuickItem *item : items) {
            // The separator carries no object name, which is how it is told from an entry.
            if (!item->objectName().isEmpty()) // not the separator
                shown << item->objectName() + u' ' + item->property("text").toString();
        }
        return shown;
    };
    click(app, QStringLiteral("exportButton"));
    QTRY_VERIFY(menu->property("opened").toBool());
    QCOMPARE(entries(),
             (QStringList{u"exportAppleNotes Apple Notes"_s, u"exportHtml HTML report"_s,
                          u"exportPdf PDF report (.pdf)"_s, u"exportMarkdown Markdown (.md)"_s,
                          u"exportCsv Spreadsheet (.csv)"_s, u"exportText Plain text (.txt)"_s,
                          u"exportAle Avid ALE (.ale)"_s, u"exportResolveCsv Resolve metadata (.csv)"_s,
                          u"printReport Print…"_s}));
    QVERIFY(app.visibleTexts().contains(u"Spreadsheet (.csv)"_s));

    // The language changes while the menu is open, so the labels have to follow without the menu
    // being opened again.
    app.settings().setLocaleOverride(u"it"_s);
    QTRY_COMPARE(entries(),
                 (QStringList{u"exportAppleNotes Apple Note"_s, u"exportHtml Report HTML"_s,
                              u"exportPdf Report PDF (.pdf)"_s, u"exportMarkdown Markdown (.md)"_s,
                              u"exportCsv Foglio di calcolo (.csv)"_s, u"exportText Testo semplice (.txt)"_s,
                              u"exportAle ALE per Avid (.ale)"_s,
                              u"exportResolveCsv Metadati per Resolve (.csv)"_s, u"printReport Stampa…"_s}));
    QVERIFY(app.visibleTexts().contains(u"Foglio di calcolo (.csv)"_s));

    // An entry still reports its own form.
    click(app, QStringLiteral("exportCsv"));
    QObject *dialog = app.window().findChild<QObject *>(QStringLiteral("saveDialog"));
    QTRY_VERIFY(dialog->property("visible").toBool());
    QCOMPARE(dialog->property("title").toString(), u"Salva export come"_s);
    QCOMPARE(dialog->property("nameFilters").toStringList(), QStringList{u"CSV (*.csv)"_s});
    QMetaObject::invokeMethod(dialog, "reject");
    QTRY_VERIFY(!dialog->property("visible").toBool());

    // The print entry hands the report of the filtered takes to the printer,
    // once the menu is gone: the print dialog is modal, and a menu still
    // open would stay painted behind it.
    struct Printer : ReportPrinter {
        // Records what it was given and returns no job, so nothing is printed and the test has
        // just the asking to look at.
        std::unique_ptr<ReportPrintJob> ask(const DailyReport &report, const QString &,
                                            const QString &) override
        {
            titles << report.content().title;
            menuShown << menu->property("visible").toBool();
            return nullptr;
        }
        // A local class can't use the variables of the function around it, so the menu is handed
        // over as a member before the printer is set.
        QObject *menu = nullptr;
        QStringList titles;
        QList<bool> menuShown;
    } printer;
    printer.menu = menu;
    app.root().exporter()->setPrinter(&printer);
    click(app, QStringLiteral("exportButton"));
    QTRY_VERIFY(menu->property("opened").toBool());
    click(app, QStringLiteral("printReport"));
    QTRY_COMPARE(printer.titles.size(), 1);
    // The title is in the language chosen above, as the report is made for the language in use and
    // not for the one the session began with.
    QVERIFY2(printer.titles[0].endsWith(u"Report giornaliero"_s), qPrintable(printer.titles[0]));
    QCOMPARE(printer.menuShown, QList<bool>{false});

    // The screen takes the message it shares with the command line from the same catalogue.
    app.browse().filters()->setSearchText(u"no note says this"_s);
    QTRY_VERIFY(app.visibleTexts().contains(u"Nessuna take trovata con i filtri selezionati"_s));
}

// The PDF report is drawn off the window's thread: the loading bar runs
// meanwhile, and the export button and its shortcut rest until it is done.
void GuiTest::theReportDrawsUnderTheLoadingBarAndHoldsTheExportBack()
{
    AppSession app;
    loadSample(app);
    std::atomic<bool> release = false;
    // Replaces the drawing with one that waits for the test and then draws the real report. That
    // keeps the export in its middle state for as long as the checks need. The flag is atomic, as
    // it is set on the test's thread and read on the one that draws.
    app.root().exporter()->setPdfDrawing([&release](const DailyReport &report, QPageSize::PageSizeId paper,
                                                    const std::function<void(double)> &) {
        while (!release)
            QThread::msleep(5);
        return report.pdf(paper);
    });
    QObject *dialog = app.window().findChild<QObject *>(QStringLiteral("saveDialog"));
    QObject *menu = app.window().findChild<QObject *>(QStringLiteral("exportMenu"));
    QQuickItem *bar = app.item(QStringLiteral("loadingBar"));
    QQuickItem *button = app.item(QStringLiteral("exportButton"));
    QVERIFY(!bar->isVisible());

    click(app, QStringLiteral("exportButton"));
    QTRY_VERIFY(menu->property("opened").toBool());
    click(app, QStringLiteral("exportPdf"));
    QTRY_VERIFY(bar->isVisible());
    QTRY_VERIFY(!button->isEnabled());
    // The button is clicked where it stands although it is disabled, and the shortcut is tried
    // too, so both ways into a second export are covered.
    QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier, app.centreOf(button));
    QTest::keyClick(&app.window(), Qt::Key_E, Qt::ControlModifier);
    QTest::qWait(kReactionTime);
    QVERIFY(!menu->property("visible").toBool());
    QVERIFY(!dialog->property("visible").toBool());

    release = true;
    // For a PDF the question where to save comes after the drawing, so the dialog opens only once
    // the flag is set.
    QTRY_VERIFY(dialog->property("visible").toBool());
    // No wait here: by the time the dialog shows, the bar is gone and the button is back.
    QVERIFY(!bar->isVisible());
    QVERIFY(button->isEnabled());
    QCOMPARE(dialog->property("nameFilters").toStringList(), QStringList{QStringLiteral("PDF (*.pdf)")});
    QMetaObject::invokeMethod(dialog, "reject");
    QTRY_VERIFY(!dialog->property("visible").toBool());
}

// The print dialog answered, the pages are printed off the window's thread
// as the PDF is drawn: under the loading bar, the export button and the
// print shortcut resting, and the message once the printer has them.
void GuiTest::aPrintRunsUnderTheLoadingBarOnceTheDialogIsAnswered()
{
    AppSession app;
    loadSample(app);
    struct Printer : ReportPrinter {
        // The job keeps a reference to the printer's flag, so the printer has to outlive it.
        // Declaring the printer in the test function, with the wait for the message at its end,
        // sees to that.
        struct Job : ReportPrintJob {
            explicit Job(std::atomic<bool> &released) : release(released) {}
            Result run(const DailyReport &, const std::function<void(double)> &progress) override
            {
                // Reports a share first and then holds, so the test can read 0.4 from the exporter
                // while the job is surely still running.
                progress(0.4);
                while (!release)
                    QThread::msleep(5);
                return {Outcome::Printed, {}, {}};
            }
            std::atomic<bool> &release;
        };
        std::unique_ptr<ReportPrintJob> ask(const DailyReport &, const QString &, const QString &) override
        {
            // Counts how often the dialog would have opened. A second Ctrl+P during the printing
            // must leave this at 1.
            ++asked;
            return std::make_unique<Job>(release);
        }
        std::atomic<bool> release = false;
        int asked = 0;
    } printer;
    app.root().exporter()->setPrinter(&printer);
    QQuickItem *bar = app.item(QStringLiteral("loadingBar"));
    QQuickItem *button = app.item(QStringLiteral("exportButton"));

    QTest::keyClick(&app.window(), Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(bar->isVisible());
    QTRY_COMPARE(app.root().exporter()->progress(), 0.4);
    QVERIFY(!button->isEnabled());
    QTest::keyClick(&app.window(), Qt::Key_P, Qt::ControlModifier);
    QTest::qWait(kReactionTime);
    QCOMPARE(printer.asked, 1);

    printer.release = true;
    // The message comes from the outcome that the job returns, and so not before the flag lets it
    // go on.
    QTRY_VERIFY(app.findItem(QStringLiteral("messageText")));
    QCOMPARE(app.item(QStringLiteral("messageText"))->property("text").toString(), u"Sent to the printer"_s);
    QVERIFY(!bar->isVisible());
    QVERIFY(button->isEnabled());
}

void GuiTest::theSaveDialogSavesUnderTheTypedName_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("labels"); // save, cancel, the file name's label
    // The labels are fetched by their place in the list, so the order in the column's comment has
    // to be kept in both rows.
    QTest::newRow("en") << u"en-US"_s << QStringList{u"Save"_s, u"Cancel"_s, u"File name"_s};
    QTest::newRow("it") << u"it-IT"_s << QStringList{u"Salva"_s, u"Annulla"_s, u"Nome file"_s};
}

// Qt Quick's own dialog, the one shown where the desktop has none: it reads
// in the app's language, takes a typed name and writes the export there.
void GuiTest::theSaveDialogSavesUnderTheTypedName()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, labels);
    QTemporaryDir dir;
    AppSession app({{locale}, true});
    loadSample(app);
    DialogExports exports(app, dir.path());
    QObject *dialog = app.window().findChild<QObject *>(QStringLiteral("saveDialog"));

    QTest::keyClick(&app.window(), Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY(dialog->property("visible").toBool());
    // The buttons belong to Qt's own dialog and are found by their label, which at the same time
    // checks that they read in the chosen language.
    QTRY_VERIFY(app.button(labels[0]));
    QVERIFY(app.button(labels[1]));
    QVERIFY(app.visibleTexts().contains(labels[2]));
    QQuickItem *field = app.item(QStringLiteral("fileNameTextField"));
    QTRY_COMPARE(field->property("text").toString(), u"moravel_La Citt_ Sommersa_ Night Ferry.md"_s);

    // A new name, typed without its suffix: the button takes it at once.
    click(app, QStringLiteral("fileNameTextField"));
    // Selects the whole suggested name, so the first key typed replaces it.
    QTest::keyClick(&app.window(), Qt::Key_A, Qt::ControlModifier);
    // A string_view stops before the terminating zero. A loop over the bare literal would send
    // that as a key as well.
    for (const char key : std::string_view("day one"))
        QTest::keyClick(&app.window(), key);
    QQuickItem *save = app.button(labels[0]);
    QVERIFY(save->isEnabled());
    QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier, app.centreOf(save));

    // The name was typed without a suffix, so "day one" is written as "day one.md", after the form
    // being exported.
    const QString written = dir.filePath(u"day one.md"_s);
    QTRY_COMPARE(exports.opened(), QStringList{written});
    QTRY_VERIFY(!dialog->property("visible").toBool());
    const QString reference = dir.filePath(u"reference.md"_s);
    // Exports the same takes a second time without the dialog. The two files must be equal to the
    // byte, which shows that the dialog changes where the export goes and nothing in it.
    DialogExports::exportMarkdown(app, reference);
    QFile file(written);
    QFile expected(reference);
    QVERIFY(file.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected.readAll());
}

void GuiTest::anExistingFileIsReplacedOnlyWhenTheUserSaysSo_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("replace") << u"replaceConfirm"_s << true;
    QTest::newRow("cancel") << u"replaceCancel"_s << false;
}

void GuiTest::anExistingFileIsReplacedOnlyWhenTheUserSaysSo()
{
    QFETCH(QString, answer);
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    const QString existing = dir.filePath(u"cut.md"_s);
    QFile old(existing);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // A content that no export would produce, so a look into the file later tells whether it was
    // replaced.
    old.write("yesterday's cut");
    old.close();
    AppSession app;
    loadSample(app);
    DialogExports exports(app, dir.path());
    QObject *dialog = app.window().findChild<QObject *>(QStringLiteral("saveDialog"));
    QQuickItem *question = app.item(QStringLiteral("replaceDialog"));

    QTest::keyClick(&app.window(), Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY(dialog->property("visible").toBool());
    // The folder is read in the background; its one file comes first.
    QTRY_VERIFY(app.findItem(u"fileDialogDelegate0"_s) &&
                app.findItem(u"fileDialogDelegate0"_s)->property("fileName").toString() == u"cut.md"_s);
    // A click on a listed file puts its name in the field, so saving now is bound to meet a file
    // that exists.
    click(app, QStringLiteral("fileDialogDelegate0"));
    QTRY_COMPARE(app.item(QStringLiteral("fileNameTextField"))->property("text").toString(), u"cut.md"_s);
    QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier, app.centreOf(app.button(u"Save"_s)));
    QTRY_VERIFY(question->isVisible());
    // The save dialog has already closed when the question comes; the two are never open together.
    QVERIFY(!dialog->property("visible").toBool());
    QCOMPARE(app.item(QStringLiteral("replaceQuestion"))->property("text").toString(),
             u"“cut.md” already exists. Do you want to replace it?"_s);
    // Nothing may be written before the answer.
    QVERIFY(exports.opened().isEmpty());

    click(app, answer);
    QTRY_VERIFY(!question->isVisible());
    // After a cancel the list is empty from the start and this passes at once, which is why that
    // case has a wait of its own further down.
    QTRY_COMPARE(exports.opened(), replaced ? QStringList{existing} : QStringList{});
    // Opened again through the same object, which was closed after the old content had been
    // written.
    QVERIFY(old.open(QIODevice::ReadOnly));
    const QByteArray content = old.readAll();
    QCOMPARE(content == "yesterday's cut", !replaced);
    if (replaced) {
        QTRY_COMPARE(app.shownMessages(), QStringList{u"Exported to: "_s + existing});
    } else {
        QTest::qWait(kReactionTime);
        QVERIFY(!app.findItem(QStringLiteral("messageBar"))); // a cancel says nothing
    }
}

void GuiTest::theClipReviewMatchesAndExportsThroughTheDialogs_data()
{
    QTest::addColumn<QString>("locale");
    // the open dialog's title, the sheet's title, the save dialog's button
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("en") << u"en-US"_s
                        << QStringList{u"Choose the clip list"_s, u"Match takes to clips"_s, u"Save"_s};
    QTest::newRow("it") << u"it-IT"_s
                        << QStringList{u"Scegli l'elenco delle clip"_s, u"Abbina le take alle clip"_s,
                                       u"Salva"_s};
}

// The menu entry asks for the clip list in the open dialog, the sheet shows
// the placement, a typed offset and Find place the takes again, and the
// export goes through the save dialog into the file.
void GuiTest::theClipReviewMatchesAndExportsThroughTheDialogs()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, texts);
    QTemporaryDir dir;
    AppSession app({{locale}, true});
    DialogExports exports(app, dir.path());
    QObject *menu = app.window().findChild<QObject *>(QStringLiteral("exportMenu"));
    // The helper is given the steps that ask for the review, here the clicks through the export
    // menu, and carries it on to the open sheet.
    openClipReview(app, [&] {
        click(app, QStringLiteral("exportButton"));
        QTRY_VERIFY(menu->property("opened").toBool());
        click(app, QStringLiteral("exportAle"));
    });
    QQuickItem *openDialog = app.item(QStringLiteral("fileChooser"));
    QCOMPARE(openDialog->property("title").toString(), texts[0]);
    const QStringList types = openDialog->property("nameFilters").toStringList();
    // The first file type offered must take both forms of clip list, ALE and CSV, in this order.
    QVERIFY2(!types.isEmpty() &&
                 FileChoice::patternsOf(types.first()) == (QStringList{u"*.ale"_s, u"*.csv"_s}),
             qPrintable(types.join(u", "_s)));
    QQuickItem *sheet = app.item(QStringLiteral("clipReviewSheet"));
    QTRY_VERIFY(!openDialog->isVisible());
    QVERIFY(app.visibleTexts().contains(texts[1]));
    QVERIFY(app.visibleTexts().contains(u"day1.ale"_s));
    // One row per take: the 3 that are placed and the 1 that is not make 4. The clip without a
    // take is counted apart from them.
    QCOMPARE(app.item(QStringLiteral("clipMatchRows"))->property("count").toInt(), 4);

    // placed, not placed, clips without a take
    const auto counts = [&] {
        QStringList shown;
        for (const char *count : {"placedCountNumber", "notPlacedCountNumber", "clipsWithoutTakeCountNumber"})
            shown << app.item(QLatin1String(count))->property("text").toString();
        return shown;
    };
    QTRY_COMPARE(counts(), (QStringList{u"3"_s, u"1"_s, u"1"_s}));
    QVERIFY(!app.item(QStringLiteral("outOfOrderCount"))->isVisible());
    QVERIFY(app.item(QStringLiteral("offsetText"))->isVisible());
    // The button is off while the offset in use is already the one it would find. It is off again
    // after the click on it below.
    QVERIFY(!app.item(QStringLiteral("findOffset"))->isEnabled());

    // The phone said to be 10 minutes ahead, typed: fewer takes are placed,
    // and the sheet says the offset it finds does better.
    click(app, QStringLiteral("clockOffsetField"));
    QTest::keyClick(&app.window(), Qt::Key_A, Qt::ControlModifier);
    for (const char key : std::string_view("600"))
        QTest::keyClick(&app.window(), key);
    // Leaving the field is what hands the typed number over, so the matching does not run for 6
    // and 60 on the way to 600.
    QTest::keyClick(&app.window(), Qt::Key_Tab); // the field lets go of its value
    QTRY_VERIFY(app.item(QStringLiteral("offsetWarning"))->isVisible());
    QTRY_VERIFY(counts()[0].toInt() < 3);
    QVERIFY(sheet->isVisible());

    click(app, QStringLiteral("findOffset"));
    // Back to the numbers from the start, so the offset that was found places the same takes as
    // before the wrong one was typed.
    QTRY_COMPARE(counts(), (QStringList{u"3"_s, u"1"_s, u"1"_s}));
    QVERIFY(!app.item(QStringLiteral("findOffset"))->isEnabled());

    // Sets the worse offset once more, this time on the controller. An offset that does not fit
    // must not stop the export, and the file then differs from what the found offset would give.
    app.root().clipMatch()->setClockOffset(600);
    QTRY_VERIFY(app.root().clipMatch()->canExport());
    QObject *saveDialog = app.window().findChild<QObject *>(QStringLiteral("saveDialog"));
    click(app, QStringLiteral("clipReviewExport"));
    QTRY_VERIFY(saveDialog->property("visible").toBool());
    // The sheet makes way for the save dialog.
    QVERIFY(!sheet->isVisible());
    QCOMPARE(saveDialog->property("nameFilters").toStringList(), QStringList{u"ALE (*.ale)"_s});
    click(app, QStringLiteral("fileNameTextField"));
    QTest::keyClick(&app.window(), Qt::Key_A, Qt::ControlModifier);
    for (const char key : std::string_view("day one"))
        QTest::keyClick(&app.window(), key);
    QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier, app.centreOf(app.button(texts[2])));
    const QString written = dir.filePath(u"day one.ale"_s);
    QTRY_COMPARE(exports.opened(), QStringList{written});

    // What the writer makes of the same takes and list at that offset.
    ClipJoin join{
        ClipListReader::readFile(QStringLiteral(MORAVEL_CLIPS_DIR "/day1.ale")), MatchSettings{}, {}};
    // Has to be the same offset as the one set on the controller above. The join is built here
    // from the list on disk and the takes shown, independently of the sheet, and the file must
    // match it byte for byte.
    join.settings.clockOffsetSeconds = 600;
    join.match = matchTakes(app.browse().filteredTakes(), join.clips, join.settings);
    QFile file(written);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), writers::buildAle(app.browse().filteredTakes(), join));
}

void GuiTest::themeFollowsTheRootAndLightPanelsDoNotBlur()
{
    AppSession app;
    // A point 3 pixels in from the lower right corner, where nothing but the window's background
    // is drawn.
    const QPoint corner(app.window().width() - 3, app.window().height() - 3);
    QVERIFY(near(pixel(app.grab(), corner.x(), corner.y()), QColor(0x0A, 0x0A, 0x14), 6));
    QVERIFY(app.item(QStringLiteral("emptyState"))
                ->findChild<QQuickItem *>(QStringLiteral("glassBlur"))
                ->isVisible());

    // A fade of 200 ms: nothing changes at once, and the light look is not
    // reached sooner (a busy machine may only make it later).
    QElapsedTimer fade;
    fade.start();
    app.settings().toggleTheme();
    // Read before the event loop runs: the switch only starts the fade. darkness goes from 1 for
    // the dark look to 0 for the light one.
    QCOMPARE(app.palette().darkness(), 1.0);
    QTRY_COMPARE(app.palette().darkness(), 0.0);
    // 10 ms under the length of the fade. The timer started before the switch, so delays can only
    // add to it.
    QVERIFY2(fade.elapsed() >= 190, "a theme change fades over 200 ms");
    QTRY_VERIFY(near(pixel(app.grab(), corner.x(), corner.y()), QColor(0xF5, 0xF4, 0xFA), 6));
    // The panel is the same item in both themes; its blur is hidden in the light one and not taken
    // away.
    QVERIFY(!app.item(QStringLiteral("emptyState"))
                 ->findChild<QQuickItem *>(QStringLiteral("glassBlur"))
                 ->isVisible());
    QCOMPARE(app.palette().textPrimary(), QColor(0x1A, 0x1A, 0x2E));
}

// The palette reads the stored theme as the window is built: it starts
// light, not in a fade from the dark it would otherwise start in, and a
// change in the settings reaches it with no QML binding in between.
void GuiTest::aStoredLightThemeIsDrawnFromTheFirstFrame()
{
    AppSession::Options light;
    light.darkMode = false;
    AppSession app(light);
    LiquidGlass &palette = app.palette();
    QCOMPARE(palette.darkness(), 0.0);
    QVERIFY(!palette.isDark());
    // Watches from here on, after the first look at the values, so any fade that started with the
    // window would still send its signal during the wait below.
    QSignalSpy faded(&palette, &LiquidGlass::paletteChanged);
    // Longer than a whole theme change by 100 ms, so a fade would have shown itself by then.
    QTest::qWait(LiquidGlass::kThemeAnimationMs + 100);
    QCOMPARE(faded.size(), 0);
    const QPoint corner(app.window().width() - 3, app.window().height() - 3);
    QVERIFY(near(pixel(app.grab(), corner.x(), corner.y()), QColor(0xF5, 0xF4, 0xFA), 6));

    app.settings().toggleTheme();
    // isDark() gives the chosen theme and turns at once, while darkness is the animated value and
    // needs the wait that follows.
    QVERIFY(palette.isDark());
    QTRY_COMPARE(palette.darkness(), 1.0);
    QTRY_VERIFY(near(pixel(app.grab(), corner.x(), corner.y()), QColor(0x0A, 0x0A, 0x14), 6));
}

// A sharp black/white edge behind a dark glass panel: inside the panel the
// edge must be smeared over many pixels, outside it must stay sharp. The
// software renderer, which silently drops shader effects, fails this.
void GuiTest::darkGlassBlursWhatIsBehindIt()
{
    // The panel alone, without the application: its palette is made here.
    struct Dark : ThemeChoice {
        bool isDark() const override { return true; }
    } dark;
    LiquidGlass palette(dark);
    // Has to come before the component is created, as no application has set up a palette for the
    // panel here.
    LiquidGlass::setInstance(&palette);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    // The edge runs down the window at x = 200. The panel covers x from 100 to 300 and y from 60
    // to 180, so the edge passes through its middle and the rows above 60 show it uncovered.
    component.setData(R"(
        import QtQuick
        import Moravel.Widgets
        Item {
            width: 400; height: 240
            Row {
                id: edge
                Rectangle { width: 200; height: 240; color: "black" }
                Rectangle { width: 200; height: 240; color: "white" }
            }
            GlassContainer { x: 100; y: 60; width: 200; height: 120; backdrop: edge; blur: 24 }
        }
    )",
                      QUrl(QStringLiteral("qrc:/blur_probe.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QQuickWindow window;
    window.resize(400, 240);
    // Puts the scene into the window for drawing only. The unique_ptr still owns it, since a
    // parent item does not delete its children by being one.
    qobject_cast<QQuickItem *>(object.get())->setParentItem(window.contentItem());
    QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Exposed does not mean drawn yet, so a first frame is waited for before the picture is taken.
    QTRY_VERIFY(!drawn.isEmpty());
    const QImage image = window.grabWindow();

    // Outside the panel: untouched.
    QVERIFY(pixel(image, 190, 20).lightness() < 10);
    QVERIFY(pixel(image, 210, 20).lightness() > 245);
    // Inside, 10 px either side of the edge: grey, not black and white.
    const int left = pixel(image, 190, 120).lightness();
    // The counterpart on the white side. Unblurred, the two would be near 0 and 255, so the limits
    // of 50 to 140 and 120 to 215 both rule out a sharp edge and keep the dark side the darker one
    // overall.
    const int right = pixel(image, 210, 120).lightness();
    QVERIFY2(left > 50 && left < 140, qPrintable(QString::number(left)));
    QVERIFY2(right > 120 && right < 215, qPrintable(QString::number(right)));
    // The blur is clipped to the rounded corner: just outside it, the backdrop shows as it is.
    QVERIFY(pixel(image, 101, 61).lightness() < 10);
}

void GuiTest::severalProductionsAreToldApartOnCardsAndInTheTable_data()
{
    languages();
}

// With all productions of a log of two on screen, each scene card is one
// production's scene and names it, and the table has a production column
// that sorts; with one production chosen, neither.
void GuiTest::severalProductionsAreToldApartOnCardsAndInTheTable()
{
    QFETCH(QString, language);
    QTemporaryDir dir;
    AppSession app;
    // Set before the drop, so the texts in the table and on the cards are made in the language of
    // the row from the beginning.
    app.settings().setLocaleOverride(language);
    app.dropFiles({writeTwoFilms(dir)});
    waitForTheTakes(app);
    QQuickItem *header = app.item(QStringLiteral("headerButton5"));
    QVERIFY(header->isVisible());
    QCOMPARE(header->property("text").toString(),
             language == QStringLiteral("it") ? QStringLiteral("Produzione") : QStringLiteral("Production"));
    click(app, QStringLiteral("headerButton5"));
    QTRY_COMPARE(app.browse().takeTable()->sortColumn(), 5);
    QQuickItem *rows = app.item(QStringLiteral("takeRows"));
    // Four takes sorted by production: the one of Alba and then the three of Il Faro.
    QTRY_COMPARE(textsNamed(rows, QStringLiteral("productionText")),
                 (QStringList{QStringLiteral("Alba"), QStringLiteral("Il Faro"), QStringLiteral("Il Faro"),
                              QStringLiteral("Il Faro")}));
    // The second click turns the order round, which brings the single take of Alba to the end.
    click(app, QStringLiteral("headerButton5"));
    QTRY_COMPARE(textsNamed(rows, QStringLiteral("productionText")).constLast(), QStringLiteral("Alba"));

    click(app, QStringLiteral("viewToggle"));
    QQuickItem *summary = app.item(QStringLiteral("sceneSummary"));
    QTRY_VERIFY(summary->isVisible());
    const QString scene =
        language == QStringLiteral("it") ? QStringLiteral("Scena ") : QStringLiteral("Scene ");
    // The cards are grouped by production first and by scene within it: Alba 3, then Il Faro 1 and
    // 3. Grouping by scene alone would have made two cards out of these takes and mixed the films
    // in one.
    QTRY_COMPARE(textsNamed(summary, QStringLiteral("sceneTitle")),
                 (QStringList{scene + u"3"_s, scene + u"1"_s, scene + u"3"_s}));
    QCOMPARE(textsNamed(summary, QStringLiteral("sceneProduction")),
             (QStringList{QStringLiteral("Alba"), QStringLiteral("Il Faro"), QStringLiteral("Il Faro")}));

    // With one film chosen the production is the same everywhere, so its name goes from the cards
    // and its column from the table.
    app.browse().filters()->setSelectedTitle(QStringLiteral("Il Faro"));
    QTRY_COMPARE(textsNamed(summary, QStringLiteral("sceneTitle")),
                 (QStringList{scene + u"1"_s, scene + u"3"_s}));
    QVERIFY(textsNamed(summary, QStringLiteral("sceneProduction")).isEmpty());
    click(app, QStringLiteral("viewToggle"));
    QTRY_VERIFY(app.item(QStringLiteral("takeTable"))->isVisible());
    // The header may have been removed or just hidden when the column went; the check accepts
    // either.
    const QQuickItem *gone = app.findItem(QStringLiteral("headerButton5"));
    QVERIFY(!gone || !gone->isVisible());
    QVERIFY(textsNamed(rows, QStringLiteral("productionText")).isEmpty());
}

void GuiTest::theEmptyStateSaysWhichFileLoads_data()
{
    languages();
}

// A file that takes its time (a FIFO whose writer comes late): the empty
// state names it and shows the bar instead of asking for a file.
void GuiTest::theEmptyStateSaysWhichFileLoads()
{
    QFETCH(QString, language);
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("Il Faro.json"));
    // Opening a FIFO for reading blocks until somebody opens it for writing, so the load stays
    // under way until the writer below appears.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    AppSession app;
    app.settings().setLocaleOverride(language);
    // The title of the resting state, kept so that the test can later tell that it is no longer on
    // screen.
    const QString idle = app.item(QStringLiteral("emptyStateTitle"))->property("text").toString();
    app.dropFiles({fifo});
    QQuickItem *title = app.item(QStringLiteral("emptyStateTitle"));
    QTRY_COMPARE(title->property("text").toString(), language == QStringLiteral("it")
                                                         ? QStringLiteral("Caricamento di Il Faro.json…")
                                                         : QStringLiteral("Loading Il Faro.json…"));
    QVERIFY(app.item(QStringLiteral("emptyStateProgress"))->isVisible());
    // -1 stands for a share that is not known, as a FIFO tells no size to measure against. The bar
    // shows all the same.
    QCOMPARE(app.item(QStringLiteral("emptyStateProgress"))->property("progress").toReal(), -1.0);
    QVERIFY(!app.item(QStringLiteral("openJsonButton"))->isVisible());
    QVERIFY(!app.visibleTexts().contains(idle));
    {
        // Has to come after all the checks above, because the load can end as soon as this has
        // written. The block keeps the writer alive until the takes are in.
        FifoWriter writer(QFile::encodeName(fifo), R"({"takes": [{"id": 1, "scene": 1, "take": 1}]})");
        waitForTheTakes(app);
    }
    // The text about the loading is empty again once nothing loads.
    QCOMPARE(app.document().loadingText(), QString());
}

void GuiTest::countsAreGroupedAsTheLanguageWritesThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("total");
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("1,200/1,200 good  |  1,200 shown")
                        << QStringLiteral("1,200");
    QTest::newRow("it") << QStringLiteral("it") << QStringLiteral("1.200/1.200 buone  |  1.200 visualizzate")
                        << QStringLiteral("1.200");
}

// The status pill and the cards write counts with the language's group
// separator, and change with the language.
void GuiTest::countsAreGroupedAsTheLanguageWritesThem()
{
    QFETCH(QString, language);
    QFETCH(QString, status);
    QFETCH(QString, total);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("many.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"takes": [)");
    // All 1200 takes are good and lie in one scene, so there is a single card and its total, its
    // good takes and the status text all show the same number.
    for (int i = 0; i < 1200; ++i)
        file.write(QByteArray(i ? "," : "") + R"({"id": )" + QByteArray::number(i) +
                   R"(, "title": "Film", "scene": 7, "take": )" + QByteArray::number(i + 1) +
                   R"(, "is_good": true})");
    file.write("]}");
    file.close();
    AppSession app;
    app.dropFiles({path});
    waitForTheTakes(app);
    // Changed after the load, so texts that are already on screen have to be written anew with the
    // other separator.
    app.settings().setLocaleOverride(language);
    QTRY_COMPARE(app.item(QStringLiteral("statusText"))->property("text").toString(), status);
    click(app, QStringLiteral("viewToggle"));
    QTRY_VERIFY(app.findItem(QStringLiteral("sceneCard0")));
    // Matches a text that is the number alone, the card's total. The good takes with their share
    // are a text of their own, checked next.
    QTRY_VERIFY(app.visibleTexts().contains(total));
    QVERIFY(app.visibleTexts().contains(total + QStringLiteral(" (100%)")));
}

void GuiTest::aCardsEmptyProgressTrackShowsInBothThemes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark") << true;
    QTest::newRow("light") << false;
}

// A scene without a good take shows its bar's length all the same: the
// track stands out from the card it is drawn on.
void GuiTest::aCardsEmptyProgressTrackShowsInBothThemes()
{
    QFETCH(bool, dark);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no good take.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"takes": [{"id": 1, "title": "Film", "scene": 1, "take": 1, "is_good": false}]})");
    file.close();
    AppSession app({{QStringLiteral("en-US")}, dark});
    app.dropFiles({path});
    waitForTheTakes(app);
    click(app, QStringLiteral("viewToggle"));
    QTRY_VERIFY(app.findItem(QStringLiteral("goodTrack")));
    QTest::mouseMove(&app.window(), QPoint(5, app.window().height() - 5)); // the card unlit
    // The card's colour is animated, so the test waits until the effect of the pointer has faded
    // and the plain surface colour is back.
    QTRY_COMPARE(app.item(QStringLiteral("sceneCard0"))->property("color").value<QColor>(),
                 app.palette().surface());
    QTRY_VERIFY(app.atRest());
    const QQuickItem *track = app.item(QStringLiteral("goodTrack"));
    // No good take means a fill without width, so the pixel read at the centre of the track
    // belongs to the track and not to the fill.
    QCOMPARE(app.item(QStringLiteral("goodBar"))->width(), 0.0);
    const QImage image = app.grab();
    const QPointF centre = track->mapToScene(QPointF(track->width() / 2, track->height() / 2));
    // Track and card are read from one picture and at the same x, the card 8 pixels above the
    // centre of the track.
    const QColor onTrack = pixel(image, qRound(centre.x()), qRound(centre.y()));
    const QColor onCard =
        pixel(image, qRound(centre.x()), qRound(centre.y()) - 8); // between the pills and the bar
    // The sum of the differences over the three channels. The limit of 24 is reached, for example,
    // by 8 in each; a track in the card's own colour would give 0.
    const int distance = std::abs(onTrack.red() - onCard.red()) + std::abs(onTrack.green() - onCard.green()) +
                         std::abs(onTrack.blue() - onCard.blue());
    QVERIFY2(distance >= 24, qPrintable(onTrack.name() + u" on "_s + onCard.name()));
}

int main(int argc, char *argv[])
{
    // Before the application exists: the settings are read once.
    QTemporaryDir config;
    // Points the settings at a folder that is deleted when main returns, so a run neither reads
    // nor changes those of the user. The folder object has to live through the whole run.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // The tests are passed as a function that makes them, so runGuiTests decides when the test
    // object comes into being.
    return runGuiTests(argc, argv, [] { return std::make_unique<GuiTest>(); });
}

#include "gui_test.moc"
