// The real window driven from the keyboard alone: the Tab order, the focus
// ring, the keys of the table, the production selector and the export
// menu, the controls of the dialogs, and what a screen reader is told
// about the controls.
#include "app_session.h"

#include "app_root.h"
#include "browse_controller.h"
#include "clip_match_controller.h"
#include "document_controller.h"
#include "export_controller.h"
#include "liquid_glass.h"
#include "message_queue.h"
#include "settings_controller.h"
#include "shortcut_list_model.h"
#include "take_table_model.h"

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace moravel;
using namespace Qt::StringLiterals;

namespace {

// Role and accessible name of each control a screen reader announces.
using Controls = QList<QPair<int, QString>>;

const QString kSample = QStringLiteral(MORAVEL_EXAMPLES_DIR "/sample_takes.json");

// The controls of the loaded screen with a take selected, in reading order.
const QStringList kTabOrder = {
    u"settingsButton"_s, u"openFileButton"_s,  u"addFileButton"_s, u"exportButton"_s,  u"viewToggle"_s,
    u"checkPill"_s,      u"productionCombo"_s, u"dayCombo"_s,      u"searchField"_s,   u"goodOnlyChip"_s,
    u"headerButton5"_s, // the sample logs two productions: theirs is the first column
    u"headerButton0"_s,  u"headerButton1"_s,   u"headerButton2"_s, u"headerButton3"_s, u"headerButton4"_s,
    u"takeList"_s,       u"closeDetail"_s,     u"detailNotes"_s,
};

void load(AppSession &app, const QString &path)
{
    app.dropFiles({path});
    // A log already open: the load starts at the drop and ends with the new one in place.
    QTRY_VERIFY(!app.document().loading());
    QVERIFY(app.browse().hasExport());
    // The pointer off the rows, so that rows scrolled under it stay unlit.
    QTest::mouseMove(&app.window(), QPoint(5, app.window().height() - 5));
    QTRY_VERIFY(app.atRest());
}

// `count` takes of one production, scene by scene, enough to scroll.
QString writeTakes(const QTemporaryDir &dir, int count)
{
    const QString path = dir.filePath(u"many.json"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(R"({"takes": [)");
    for (int i = 1; i <= count; ++i) {
        file.write(QByteArray(i > 1 ? "," : "") + R"({"id": )" + QByteArray::number(i) +
                   R"(, "title": "Film", "scene": )" + QByteArray::number(i) +
                   R"(, "take": 1, "is_good": true, "notes": "n", "created_at": "2025-03-05T14:07:00Z"})");
    }
    file.write("]}");
    return path;
}

void press(AppSession &app, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&app.window(), key, modifiers);
}

// The named item that holds the keyboard focus: the focus item or its
// nearest named ancestor.
QString focusName(AppSession &app)
{
    for (QQuickItem *item = app.window().activeFocusItem(); item; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            return item->objectName();
    }
    return {};
}

// Tabs on until the named control has the focus; false after a whole round without it.
bool tabTo(AppSession &app, const QString &objectName)
{
    for (int i = 0; i < 20 && focusName(app) != objectName; ++i)
        press(app, Qt::Key_Tab);
    return focusName(app) == objectName;
}

void collectRings(QQuickItem *item, QList<QQuickItem *> &rings)
{
    if (!item->isVisible())
        return;
    if (item->objectName() == u"focusRing"_s)
        rings << item;
    for (QQuickItem *child : item->childItems())
        collectRings(child, rings);
}

QList<QQuickItem *> visibleRings(AppSession &app)
{
    QList<QQuickItem *> rings;
    collectRings(app.window().contentItem(), rings);
    return rings;
}

bool isAncestor(const QQuickItem *ancestor, const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

// Exactly one ring shows, and it belongs to the focused control (around
// it, or around its current row).
void expectRingOnFocus(AppSession &app)
{
    // A list that scrolls lets go of the rows it no longer shows a moment later.
    QTRY_COMPARE(visibleRings(app).size(), 1);
    const QList<QQuickItem *> rings = visibleRings(app);
    const QQuickItem *focus = app.window().activeFocusItem();
    const QQuickItem *holder = rings.first()->parentItem();
    QVERIFY2(isAncestor(holder, focus) || isAncestor(focus, holder), qPrintable(focusName(app)));
}

int selectedRow(AppSession &app)
{
    TakeTableModel &table = *app.browse().takeTable();
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.data(table.index(row), TakeTableModel::SelectedRole).toBool())
            return row;
    }
    return -1;
}

// Whether the row lies wholly inside the list's viewport.
bool rowInView(AppSession &app, int row)
{
    QQuickItem *list = app.item(u"takeRows"_s);
    QQuickItem *item = app.item(u"takeRow"_s + QString::number(row));
    const QRectF area = item->mapRectToItem(list, QRectF(0, 0, item->width(), item->height()));
    return area.top() >= 0 && area.bottom() <= list->height();
}

QAccessibleInterface *findAccessible(QAccessibleInterface *node, QAccessible::Role role, const QString &name)
{
    if (!node)
        return nullptr;
    if (node->role() == role && node->text(QAccessible::Name) == name && !node->state().invisible)
        return node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *found = findAccessible(node->child(i), role, name))
            return found;
    }
    return nullptr;
}

// The keys that press a focused button, one data row each.
void addPressKeys()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("space") << Qt::Key_Space;
    QTest::newRow("return") << Qt::Key_Return;
    QTest::newRow("enter") << Qt::Key_Enter;
}

// A dialog's layer keeps Tab and Backtab to itself as shortcuts of its own:
// they walk its controls, they are none of the window's.
bool ofADialogLayer(const QObject *shortcut)
{
    for (const QMetaObject *type = shortcut->parent()->metaObject(); type; type = type->superClass()) {
        if (QByteArrayView(type->className()).startsWith("ModalLayer"))
            return true;
    }
    return false;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_store.emplace(); }
    void cleanup() { m_store.reset(); }

    void tabVisitsEveryControlInReadingOrderBothWays();
    void spaceReturnAndEnterPressTheFocusedButton_data();
    void spaceReturnAndEnterPressTheFocusedButton();
    void theRingShowsForKeyboardFocusOnlyInBothThemes_data();
    void theRingShowsForKeyboardFocusOnlyInBothThemes();
    void keysOfTheTableMoveTheSelectionAndToggleTheDetailPanel();
    void theNotesOfATakeScrollAndCopyFromTheKeyboard();
    void keysReachAndScrollTheSceneSummary_data();
    void keysReachAndScrollTheSceneSummary();
    void theProductionSelectorTakesKeysOnlyOpenOrFocusedFromTheKeyboard();
    void theExportMenuWorksFromTheKeyboard();
    void aScreenReaderIsToldTheNameAndRoleOfEveryControl_data();
    void aScreenReaderIsToldTheNameAndRoleOfEveryControl();
    void aScreenReaderIsToldTheControlsOfTheSettings_data();
    void aScreenReaderIsToldTheControlsOfTheSettings();
    void tabWalksTheControlsOfAnOpenDialogAndStaysInIt_data();
    void tabWalksTheControlsOfAnOpenDialogAndStaysInIt();
    void keysActivateTheControlsOfTheDialogs_data();
    void keysActivateTheControlsOfTheDialogs();
    void aDialogOpenedInTheBackgroundGivesTheFocusBackToThePage();
    void aRecentFileIsForgottenFromTheKeyboard();
    void theReplaceQuestionAnswersFromTheKeyboard();
    void messagesCloseFromTheKeyboardNewestFirstAndNoneIsLost();
    void theClipReviewAnswersFromTheKeyboard();
    void theSettingsListTheKeysOfEveryShortcutOfTheWindow();

private:
    std::optional<PrivateSettingsStore> m_store;
};

void KeyboardTest::tabVisitsEveryControlInReadingOrderBothWays()
{
    AppSession app;
    load(app, kSample);
    app.browse().chooseTakeAt(0); // the detail panel's close button is a stop too
    QTRY_VERIFY(app.atRest());

    QStringList forward;
    for (qsizetype i = 0; i <= kTabOrder.size(); ++i) {
        press(app, Qt::Key_Tab);
        forward << focusName(app);
        expectRingOnFocus(app);
    }
    QCOMPARE(forward, kTabOrder + QStringList{kTabOrder.first()}); // round again

    QStringList backward;
    for (qsizetype i = 0; i <= kTabOrder.size(); ++i) {
        press(app, Qt::Key_Backtab, Qt::ShiftModifier);
        backward << focusName(app);
        expectRingOnFocus(app);
    }
    QStringList reversed(kTabOrder.rbegin(), kTabOrder.rend());
    QCOMPARE(backward, reversed + QStringList{reversed.first()});
}

void KeyboardTest::spaceReturnAndEnterPressTheFocusedButton_data()
{
    addPressKeys();
}

void KeyboardTest::spaceReturnAndEnterPressTheFocusedButton()
{
    QFETCH(Qt::Key, key);
    AppSession app;
    load(app, kSample);
    BrowseController &home = app.browse();

    QVERIFY(tabTo(app, u"goodOnlyChip"_s));
    press(app, key);
    QTRY_VERIFY(home.filters()->goodOnly());
    press(app, key);
    QTRY_VERIFY(!home.filters()->goodOnly());

    QVERIFY(tabTo(app, u"headerButton3"_s));
    press(app, key);
    QTRY_COMPARE(home.takeTable()->sortColumn(), 3);
    press(app, key);
    QTRY_VERIFY(!home.takeTable()->sortAscending());

    home.chooseTakeAt(0);
    QVERIFY(tabTo(app, u"closeDetail"_s));
    press(app, key);
    QTRY_VERIFY(!home.hasSelection());
    QVERIFY(app.item(u"homePage"_s)->hasActiveFocus()); // the shortcuts still act

    QVERIFY(tabTo(app, u"viewToggle"_s));
    press(app, key);
    QTRY_VERIFY(home.showSummary());

    QVERIFY(tabTo(app, u"settingsButton"_s));
    press(app, key);
    QTRY_VERIFY(app.item(u"settingsDialog"_s)->isVisible());
}

void KeyboardTest::theRingShowsForKeyboardFocusOnlyInBothThemes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark") << true;
    QTest::newRow("light") << false;
}

void KeyboardTest::theRingShowsForKeyboardFocusOnlyInBothThemes()
{
    QFETCH(bool, dark);
    AppSession app({{u"en-US"_s}, dark});
    load(app, kSample);

    // Clicks work as before but show no ring: the chip takes no focus, the
    // table takes it quietly.
    QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier,
                      app.centreOf(app.item(u"goodOnlyChip"_s)));
    QTRY_VERIFY(app.browse().filters()->goodOnly());
    QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier, app.centreOf(app.item(u"takeRow0"_s)));
    QTRY_VERIFY(app.browse().hasSelection());
    QCOMPARE(focusName(app), u"takeList"_s);
    QTRY_VERIFY(app.atRest());
    QVERIFY(visibleRings(app).isEmpty());

    // From the keyboard the ring is there, drawn in the accent on either theme.
    press(app, Qt::Key_Tab);
    QCOMPARE(focusName(app), u"closeDetail"_s);
    press(app, Qt::Key_Tab);
    QCOMPARE(focusName(app), u"detailNotes"_s);
    press(app, Qt::Key_Tab);
    press(app, Qt::Key_Tab);
    QCOMPARE(focusName(app), u"openFileButton"_s);
    expectRingOnFocus(app);
    const QQuickItem *ring = visibleRings(app).first();
    const QPointF edge = ring->mapToScene(QPointF(1, ring->height() / 2));
    QTRY_VERIFY(pixel(app.grab(), qRound(edge.x()), qRound(edge.y())) == LiquidGlass::accent());

    // A click elsewhere takes the ring away with the keyboard focus.
    QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier, app.centreOf(app.item(u"takeRow1"_s)));
    QTRY_VERIFY(visibleRings(app).isEmpty());
}

void KeyboardTest::keysOfTheTableMoveTheSelectionAndToggleTheDetailPanel()
{
    QTemporaryDir dir;
    AppSession app;
    load(app, writeTakes(dir, 40));
    app.browse().filters()->setGoodOnly(true);
    QTRY_VERIFY(app.browse().filters()->goodOnly());
    QQuickItem *panel = app.item(u"detailPanel"_s);
    const auto shownScene = [&] { return app.item(u"detailScene"_s)->property("value").toString(); };

    QVERIFY(tabTo(app, u"takeList"_s));
    QVERIFY(!app.browse().hasSelection()); // Tab alone selects nothing
    expectRingOnFocus(app);

    struct Step {
        Qt::Key key;
        int row; // selected afterwards
    };
    const Step steps[] = {{Qt::Key_Down, 0}, {Qt::Key_Down, 1}, {Qt::Key_Up, 0},
                          {Qt::Key_Up, 0},   {Qt::Key_End, 39}, {Qt::Key_Home, 0}};
    for (const Step &step : steps) {
        press(app, step.key);
        QCOMPARE(selectedRow(app), step.row);
        QTRY_VERIFY(rowInView(app, step.row));
        QTRY_COMPARE(shownScene(), QString::number(step.row + 1)); // the panel follows
        QVERIFY(panel->isVisible());
        expectRingOnFocus(app);
        QVERIFY(app.item(u"takeRow"_s + QString::number(step.row))
                    ->findChild<QQuickItem *>(u"focusRing"_s)
                    ->isVisible());
    }

    // A page is as many rows as the list shows; a second one goes on from there.
    press(app, Qt::Key_PageDown);
    const int firstPage = selectedRow(app);
    QVERIFY2(firstPage > 3 && firstPage < 39, qPrintable(QString::number(firstPage)));
    // Measured on the rows as drawn: the step follows the rows' own height.
    const QQuickItem *rows = app.item(u"takeRows"_s);
    const qreal rowPitch = app.item(u"takeRow0"_s)->height() + rows->property("spacing").toReal();
    QCOMPARE(firstPage, int(rows->height() / rowPitch));
    press(app, Qt::Key_PageDown);
    QCOMPARE(selectedRow(app), 2 * firstPage);
    QTRY_VERIFY(rowInView(app, 2 * firstPage));
    press(app, Qt::Key_PageUp);
    QCOMPARE(selectedRow(app), firstPage);

    // Enter, Return and Space close the panel and open it again on the same take.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        press(app, key);
        QTRY_VERIFY(!app.browse().hasSelection());
        QTRY_VERIFY(!panel->isVisible());
        press(app, key);
        QTRY_VERIFY(app.browse().hasSelection());
        QCOMPARE(selectedRow(app), firstPage);
    }
    press(app, Qt::Key_Return);
    press(app, Qt::Key_Down); // from the keyboard's place, with the panel closed
    QCOMPARE(selectedRow(app), firstPage + 1);

    // Escape keeps its meaning: filters and selection reset.
    press(app, Qt::Key_Escape);
    QTRY_VERIFY(!app.browse().filters()->goodOnly());
    QVERIFY(!app.browse().hasSelection());
}

// The notes box: a stop of Tab with its ring, scrolled by the arrows and
// the page keys, its text selected and copied but never changed.
void KeyboardTest::theNotesOfATakeScrollAndCopyFromTheKeyboard()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"long_note.json"_s);
    QString note;
    for (int line = 1; line <= 60; ++line)
        note += u"Line %1 of the note.\\n"_s.arg(line);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"takes": [{"id": 1, "title": "Film", "scene": 1, "take": 1, "notes": ")" + note.toUtf8() +
               R"(", "created_at": "2025-03-05T14:07:00"}]})");
    file.close();
    AppSession app;
    load(app, path);
    app.browse().chooseTakeAt(0);
    QTRY_VERIFY(app.atRest());
    QQuickItem *view = app.item(u"detailNotesView"_s);
    QQuickItem *notes = app.item(u"detailNotes"_s);
    const QString shown = notes->property("text").toString();
    QVERIFY(shown.startsWith(u"Line 1 of the note.\nLine 2"_s));
    const auto top = [view] { return view->property("contentY").toReal(); };
    const qreal bottom = view->property("contentHeight").toReal() - view->height();
    QVERIFY2(bottom > 3 * view->height(), "the note must be several boxes tall");

    QVERIFY(tabTo(app, u"detailNotes"_s));
    expectRingOnFocus(app);
    QCOMPARE(top(), 0.0);

    // Each key from where the one before left the box.
    const struct {
        Qt::Key key;
        std::function<bool(qreal before, qreal after)> moved;
    } steps[] = {
        {Qt::Key_Down, [](qreal before, qreal after) { return after > before && after - before < 40; }},
        {Qt::Key_PageDown, [&](qreal before, qreal after) { return after - before > view->height() / 2; }},
        {Qt::Key_Up, [](qreal before, qreal after) { return after < before && before - after < 40; }},
        {Qt::Key_PageUp,
         [&](qreal before, qreal after) { return before - after > view->height() / 2 || after == 0; }},
        {Qt::Key_End, [&](qreal, qreal after) { return qFuzzyCompare(after, bottom); }},
        {Qt::Key_Down, [&](qreal, qreal after) { return qFuzzyCompare(after, bottom); }}, // stays at the end
        {Qt::Key_Home, [](qreal, qreal after) { return after == 0; }},
    };
    for (const auto &step : steps) {
        const qreal before = top();
        press(app, step.key);
        QVERIFY2(step.moved(before, top()),
                 qPrintable(u"%1: %2 -> %3"_s.arg(step.key).arg(before).arg(top())));
        QCOMPARE(focusName(app), u"detailNotes"_s);
    }

    // Typing changes nothing; the whole text is selected and copied.
    for (const Qt::Key key : {Qt::Key_X, Qt::Key_Backspace, Qt::Key_Delete})
        press(app, key);
    press(app, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(notes->property("text").toString(), shown);
    QGuiApplication::clipboard()->clear();
    press(app, Qt::Key_A, Qt::ControlModifier);
    press(app, Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), shown);

    // Tab goes on past the box, and the window's keys still act from it.
    press(app, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(app), u"closeDetail"_s);
    press(app, Qt::Key_Tab);
    QCOMPARE(focusName(app), u"detailNotes"_s);
    QVERIFY(app.item(u"homePage"_s)->hasActiveFocus());
    QCOMPARE(app.window().findChild<QObject *>(u"messageQueue"_s)->property("count").toInt(), 0);
    press(app, Qt::Key_Escape);
    QTRY_VERIFY(!app.browse().hasSelection());
}

void KeyboardTest::keysReachAndScrollTheSceneSummary_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("800") << QSize(800, 500);
    QTest::newRow("1100") << QSize(1100, 750);
    QTest::newRow("1600") << QSize(1600, 900);
}

// Tab reaches the cards; the arrows move the ring from card to card, Page
// Up and Page Down by a screenful, Home and End to the ends, the grid
// scrolling to keep the ringed card in view; Return does what a click does.
void KeyboardTest::keysReachAndScrollTheSceneSummary()
{
    QFETCH(QSize, size);
    QTemporaryDir dir;
    AppSession app;
    resize(app, size);
    load(app, writeTakes(dir, 60));
    app.browse().toggleView();
    QTRY_VERIFY(app.findItem(u"sceneCards"_s) && app.item(u"sceneCards"_s)->isVisible());
    QTRY_VERIFY(app.atRest());
    QVERIFY(tabTo(app, u"sceneList"_s));
    expectRingOnFocus(app); // round the grid until a card is current

    QQuickItem *cards = app.item(u"sceneCards"_s);
    const int columns = app.item(u"sceneSummary"_s)->property("columns").toInt();
    const auto current = [cards] { return cards->property("currentIndex").toInt(); };
    // The ringed card lies wholly in the grid's viewport, and the ring is its.
    const auto expectCurrentInView = [&](int index) {
        QTRY_COMPARE(current(), index);
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = app.findItem(u"sceneCard"_s + QString::number(index))) != nullptr);
        QTRY_VERIFY([&] {
            const QRectF area = card->mapRectToItem(cards, QRectF(0, 0, card->width(), card->height()));
            return area.top() >= -0.5 && area.bottom() <= cards->height() + 0.5;
        }());
        expectRingOnFocus(app);
        QQuickItem *ring = visibleRings(app).constFirst();
        QVERIFY(isAncestor(card, ring));
    };
    press(app, Qt::Key_Down); // the first key rings the first card shown
    expectCurrentInView(0);
    press(app, Qt::Key_Right);
    expectCurrentInView(1);
    press(app, Qt::Key_Down);
    expectCurrentInView(1 + columns);
    press(app, Qt::Key_End);
    expectCurrentInView(59);
    QVERIFY(cards->property("contentY").toReal() > 0);
    press(app, Qt::Key_PageUp);
    const int up = current();
    QVERIFY2(up < 59 - columns + 1 && up >= 0, qPrintable(QString::number(up)));
    expectCurrentInView(up);
    press(app, Qt::Key_Home);
    expectCurrentInView(0);
    QCOMPARE(cards->property("contentY").toReal(), 0.0);
    press(app, Qt::Key_PageDown);
    QVERIFY(current() > columns - 1);
    expectCurrentInView(current());
    press(app, Qt::Key_Left);
    const int chosen = current();
    expectCurrentInView(chosen);

    // Scene n + 1 is card n: Return shows its take in the table, selected,
    // and the keyboard goes on in the table.
    press(app, Qt::Key_Return);
    QTRY_VERIFY(app.item(u"takeTable"_s)->isVisible());
    QVERIFY(app.browse().selectedTake());
    QCOMPARE(app.browse().selectedTake()->scene, chosen + 1);
    QTRY_VERIFY(app.item(u"detailPanel"_s)->isVisible());
    QCOMPARE(focusName(app), u"takeList"_s);
    const int row = selectedRow(app);
    QTRY_VERIFY(rowInView(app, row));
    press(app, Qt::Key_Down);
    QTRY_COMPARE(selectedRow(app), row + 1);
}

void KeyboardTest::theProductionSelectorTakesKeysOnlyOpenOrFocusedFromTheKeyboard()
{
    AppSession app;
    load(app, kSample);
    QQuickItem *combo = app.item(u"productionCombo"_s);
    QObject *popup = combo->property("popup").value<QObject *>();

    // Picked with the mouse: keys afterwards leave the production alone.
    QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier, app.centreOf(combo));
    QTRY_VERIFY(popup->property("opened").toBool());
    press(app, Qt::Key_Down); // open: the keys walk the list
    press(app, Qt::Key_Return);
    QTRY_VERIFY(!popup->property("visible").toBool());
    QCOMPARE(app.browse().filters()->selectedTitle(), QVariant(u"La Città Sommersa"_s));
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_N})
        press(app, key);
    QTest::qWait(kReactionTime);
    QCOMPARE(app.browse().filters()->selectedTitle(), QVariant(u"La Città Sommersa"_s));
    QVERIFY(!popup->property("visible").toBool());

    // Reached with the keyboard (ring shown), the arrows choose.
    press(app, Qt::Key_Tab);
    press(app, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(app), u"productionCombo"_s);
    expectRingOnFocus(app);
    press(app, Qt::Key_Down);
    QTRY_COMPARE(app.browse().filters()->selectedTitle(), QVariant(u"Night Ferry"_s));
}

void KeyboardTest::theExportMenuWorksFromTheKeyboard()
{
    AppSession app;
    load(app, kSample);
    app.browse().filters()->setGoodOnly(true);
    QObject *menu = app.window().findChild<QObject *>(u"exportMenu"_s);
    QObject *dialog = app.window().findChild<QObject *>(u"saveDialog"_s);
    QVERIFY(menu && dialog);
    QVERIFY(tabTo(app, u"exportButton"_s));

    // Space opens it, Escape closes it and nothing else.
    press(app, Qt::Key_Space);
    QTRY_VERIFY(menu->property("opened").toBool());
    press(app, Qt::Key_Escape);
    QTRY_VERIFY(!menu->property("visible").toBool());
    QVERIFY(app.browse().filters()->goodOnly());
    QCOMPARE(focusName(app), u"exportButton"_s);

    // Return opens it, the arrows walk to Markdown (fourth), Return picks it.
    press(app, Qt::Key_Return);
    QTRY_VERIFY(menu->property("opened").toBool());
    for (int i = 0; i < 10 && menu->property("currentIndex").toInt() != 3; ++i)
        press(app, Qt::Key_Down);
    QTRY_COMPARE(menu->property("currentIndex").toInt(), 3);
    press(app, Qt::Key_Return);
    QTRY_VERIFY(dialog->property("visible").toBool());
    QCOMPARE(dialog->property("nameFilters").toStringList(), QStringList{u"MD (*.md)"_s});
    QMetaObject::invokeMethod(dialog, "reject");
    QTRY_VERIFY(!dialog->property("visible").toBool());
}

void KeyboardTest::aScreenReaderIsToldTheNameAndRoleOfEveryControl_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Controls>("controls");
    QTest::newRow("en") << u"en-US"_s
                        << Controls{
                               {QAccessible::Button, u"Settings"_s},
                               {QAccessible::Button, u"Open file"_s},
                               {QAccessible::Button, u"Add file"_s},
                               {QAccessible::Button, u"Export"_s},
                               {QAccessible::Button, u"Summary view"_s},
                               {QAccessible::Button, u"Numbering OK"_s},
                               {QAccessible::ComboBox, u"Production"_s},
                               {QAccessible::ComboBox, u"Shoot day"_s},
                               {QAccessible::EditableText, u"Search in notes"_s},
                               {QAccessible::Button, u"Good only"_s},
                               {QAccessible::Button, u"Scene"_s},
                               {QAccessible::Button, u"Production"_s},
                               {QAccessible::Button, u"Date"_s},
                               {QAccessible::List, u"Takes"_s},
                               // Two productions: a row names its own.
                               {QAccessible::ListItem, u"La Città Sommersa, Scene 12, take 1, Discarded"_s},
                               {QAccessible::Button, u"Close details"_s}};
    QTest::newRow("it") << u"it-IT"_s
                        << Controls{
                               {QAccessible::Button, u"Impostazioni"_s},
                               {QAccessible::Button, u"Apri file"_s},
                               {QAccessible::Button, u"Aggiungi file"_s},
                               {QAccessible::Button, u"Esporta"_s},
                               {QAccessible::Button, u"Vista riassunto"_s},
                               {QAccessible::Button, u"Numerazione OK"_s},
                               {QAccessible::ComboBox, u"Produzione"_s},
                               {QAccessible::ComboBox, u"Giorno di ripresa"_s},
                               {QAccessible::EditableText, u"Cerca nelle note"_s},
                               {QAccessible::Button, u"Solo buone"_s},
                               {QAccessible::Button, u"Scena"_s},
                               {QAccessible::Button, u"Produzione"_s},
                               {QAccessible::Button, u"Data"_s},
                               {QAccessible::List, u"Take"_s},
                               {QAccessible::ListItem, u"La Città Sommersa, Scena 12, take 1, Scartata"_s},
                               {QAccessible::Button, u"Chiudi dettagli"_s}};
}

void KeyboardTest::aScreenReaderIsToldTheNameAndRoleOfEveryControl()
{
    QFETCH(QString, locale);
    QFETCH(Controls, controls);
    AppSession app({{locale}, true});
    load(app, kSample);
    app.browse().chooseTakeAt(0);
    QTRY_VERIFY(app.atRest());
    QAccessible::setActive(true);

    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&app.window());
    QVERIFY(root);
    for (const auto &[role, name] : controls) {
        QVERIFY2(findAccessible(root, QAccessible::Role(role), name), qPrintable(name));
    }
    // The chip and the headers follow the search field: the sorted one, then one that is not.
    const auto search = std::ranges::find(controls, int(QAccessible::EditableText),
                                          [](const auto &control) { return control.first; }) -
                        controls.begin();
    QAccessibleInterface *chip = findAccessible(root, QAccessible::Button, controls[search + 1].second);
    QVERIFY(chip->state().checkable);
    QVERIFY(!chip->state().checked);
    app.browse().filters()->setGoodOnly(true);
    QTRY_VERIFY(chip->state().checked);
    QAccessibleInterface *sorted = findAccessible(root, QAccessible::Button, controls[search + 2].second);
    QVERIFY(!sorted->text(QAccessible::Description).isEmpty());
    QVERIFY(findAccessible(root, QAccessible::Button, controls[search + 3].second)
                ->text(QAccessible::Description)
                .isEmpty());
}

void KeyboardTest::aScreenReaderIsToldTheControlsOfTheSettings_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Controls>("controls");
    QTest::addColumn<QStringList>("checked"); // the names of the ticked ones
    QTest::newRow("en") << u"en-US"_s
                        << Controls{{QAccessible::Button, u"Close settings"_s},
                                    {QAccessible::CheckBox, u"Dark theme"_s},
                                    {QAccessible::RadioButton, u"System"_s},
                                    {QAccessible::RadioButton, u"English"_s},
                                    {QAccessible::RadioButton, u"Italiano"_s},
                                    {QAccessible::ComboBox, u"New day after a break of"_s},
                                    {QAccessible::Button, u"sample_takes.json"_s},
                                    {QAccessible::Button, u"Remove sample_takes.json from recent files"_s},
                                    {QAccessible::Button, u"Clear recent files"_s},
                                    {QAccessible::Button, u"Show welcome wizard"_s}}
                        << QStringList{u"Dark theme"_s, u"System"_s};
    QTest::newRow("it") << u"it-IT"_s
                        << Controls{{QAccessible::Button, u"Chiudi impostazioni"_s},
                                    {QAccessible::CheckBox, u"Tema scuro"_s},
                                    {QAccessible::RadioButton, u"Sistema"_s},
                                    {QAccessible::RadioButton, u"English"_s},
                                    {QAccessible::RadioButton, u"Italiano"_s},
                                    {QAccessible::ComboBox, u"Nuovo giorno dopo una pausa di"_s},
                                    {QAccessible::Button, u"sample_takes.json"_s},
                                    {QAccessible::Button, u"Rimuovi sample_takes.json dai file recenti"_s},
                                    {QAccessible::Button, u"Cancella file recenti"_s},
                                    {QAccessible::Button, u"Mostra wizard di benvenuto"_s}}
                        << QStringList{u"Tema scuro"_s, u"Sistema"_s};
}

void KeyboardTest::aScreenReaderIsToldTheControlsOfTheSettings()
{
    QFETCH(QString, locale);
    QFETCH(Controls, controls);
    QFETCH(QStringList, checked);
    AppSession app({{locale}, true});
    load(app, kSample);
    app.settings().openSettings();
    QTRY_VERIFY(app.item(u"settingsDialog"_s)->isVisible());
    QAccessible::setActive(true);

    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&app.window());
    QVERIFY(root);
    for (const auto &[role, name] : controls) {
        QAccessibleInterface *control = findAccessible(root, QAccessible::Role(role), name);
        QVERIFY2(control, qPrintable(name));
        if (role == QAccessible::CheckBox || role == QAccessible::RadioButton) {
            QVERIFY2(control->state().checkable, qPrintable(name));
            QCOMPARE(control->state().checked, checked.contains(name));
        }
    }
    QVERIFY(findAccessible(root, QAccessible::Button, controls[6].second)
                ->text(QAccessible::Description)
                .endsWith(u"/sample_takes.json"_s)); // the whole path
    app.settings().toggleTheme();
    QTRY_VERIFY(!findAccessible(root, QAccessible::CheckBox, controls[1].second)->state().checked);
}

void KeyboardTest::tabWalksTheControlsOfAnOpenDialogAndStaysInIt_data()
{
    QTest::addColumn<QString>("dialogName");
    QTest::addColumn<QStringList>("controls"); // in reading order
    QTest::newRow("settings") << u"settingsDialog"_s
                              << QStringList{u"closeSettings"_s,     u"themeSwitch"_s,
                                             u"languageSystem"_s,    u"languageEnglish"_s,
                                             u"languageItalian"_s,   u"recentFile0"_s,
                                             u"removeRecentFile0"_s, u"clearRecentFiles"_s,
                                             u"dayBreak"_s,          u"showWelcomeWizard"_s};
    QTest::newRow("welcome") << u"onboardingDialog"_s
                             << QStringList{u"onboardingLeft"_s, u"onboardingRight"_s};
    QTest::newRow("clip review") << u"clipReviewSheet"_s
                                 << QStringList{u"changeClipList"_s, u"clockOffsetField"_s,
                                                u"clipReviewCancel"_s, u"clipReviewExport"_s};
}

// Tab and Backtab go round the dialog's controls, one ring on the focused
// one, scrolled into view; no item of the page takes the focus on the way,
// not even for a moment, and no key reaches the page.
void KeyboardTest::tabWalksTheControlsOfAnOpenDialogAndStaysInIt()
{
    QFETCH(QString, dialogName);
    QFETCH(QStringList, controls);
    const bool welcome = dialogName == u"onboardingDialog"_s;
    AppSession app({{u"en-US"_s}, true, welcome});
    if (dialogName == u"clipReviewSheet"_s)
        openClipReview(app);
    else
        load(app, kSample);
    QQuickItem *dialog = app.item(dialogName);
    if (dialogName == u"settingsDialog"_s)
        app.settings().openSettings();
    QTRY_VERIFY(dialog->isVisible());
    QTRY_VERIFY(app.atRest());
    QVERIFY(dialog->hasActiveFocus()); // the dialog itself, without a ring
    QVERIFY(visibleRings(app).isEmpty());

    QStringList strays;
    connect(&app.window(), &QQuickWindow::activeFocusItemChanged, dialog, [&] {
        if (!isAncestor(dialog, app.window().activeFocusItem()))
            strays << focusName(app);
    });
    QQuickItem *sections = app.findItem(u"settingsSections"_s);
    QStringList reversed(controls.rbegin(), controls.rend());
    // Shift+Tab arrives as Backtab from X11 and Windows, as Tab with Shift held from others.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList order;
    } walks[] = {{Qt::Key_Tab, Qt::NoModifier, controls},
                 {Qt::Key_Backtab, Qt::ShiftModifier, reversed},
                 {Qt::Key_Tab, Qt::ShiftModifier, reversed}};
    for (const auto &[key, modifiers, order] : walks) {
        QVERIFY((key == Qt::Key_Tab && !modifiers) || tabTo(app, controls.first()));
        QStringList visited;
        for (qsizetype i = 0; i <= order.size(); ++i) {
            press(app, key, modifiers);
            visited << focusName(app);
            expectRingOnFocus(app);
            QQuickItem *focus = app.window().activeFocusItem();
            QVERIFY2(!focus->size().isEmpty(), qPrintable(visited.last())); // a control to see and click
            if (sections && isAncestor(sections, focus)) {
                const QRectF ring =
                    focus->mapRectToItem(sections, QRectF(-3, -3, focus->width() + 6, focus->height() + 6));
                QVERIFY2(ring.top() >= 0 && ring.bottom() <= sections->height(), qPrintable(visited.last()));
            }
        }
        QCOMPARE(visited, order + QStringList{order.first()}); // round again
    }
    QCOMPARE(strays, QStringList{});

    QVERIFY(tabTo(app, controls.first()));
    press(app, Qt::Key_Backtab, Qt::ShiftModifier); // from the first to the last
    QCOMPARE(focusName(app), controls.last());
    for (const int key : {int(Qt::Key_G), int(Qt::Key_Down), int(Qt::Key_End)})
        press(app, Qt::Key(key));
    QTest::qWait(kReactionTime);
    QVERIFY(!app.browse().filters()->goodOnly());
    QVERIFY(!app.browse().hasSelection());
    QVERIFY(dialog->isVisible());
    QCOMPARE(strays, QStringList{});

    // Closed from a control and opened again by a click: the dialog starts
    // afresh, without a ring, and the first Shift+Tab goes round to the last control.
    if (dialogName == u"settingsDialog"_s) {
        press(app, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->isVisible());
        QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier,
                          app.centreOf(app.item(u"settingsButton"_s)));
        QTRY_VERIFY(dialog->hasActiveFocus());
        QTest::qWait(kReactionTime); // a focus handed on later would have moved by now
        QCOMPARE(app.window().activeFocusItem(), dialog);
        QVERIFY(visibleRings(app).isEmpty());
        press(app, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(app), controls.last());
        expectRingOnFocus(app);
    }
}

// The remove button of a row: the focus goes on to the row that takes its
// place, and stays in the dialog when none is left. The offer to forget a
// file that no longer opens is reached with Tab as well.
// The welcome wizard opens at start, often before the desktop has raised
// the window: nothing has the active focus yet, and the page must get it
// back once the dialog closes.
void KeyboardTest::aDialogOpenedInTheBackgroundGivesTheFocusBackToThePage()
{
    AppSession app;
    QQuickItem *page = app.item(u"homePage"_s);
    QTRY_VERIFY(page->hasActiveFocus());
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&app.window(), &away);
    QVERIFY(!app.window().activeFocusItem());

    QQuickItem *dialog = app.item(u"settingsDialog"_s);
    app.settings().openSettings();
    QTRY_VERIFY(dialog->isVisible());
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&app.window(), &back);
    QTRY_VERIFY(dialog->hasActiveFocus());
    press(app, Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY(page->hasActiveFocus());
}

void KeyboardTest::aRecentFileIsForgottenFromTheKeyboard()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(u"day1.json"_s);
    const QString second = dir.filePath(u"day2.json"_s);
    QVERIFY(QFile::copy(kSample, first));
    QVERIFY(QFile::copy(kSample, second));
    AppSession app;
    load(app, first);
    load(app, second);
    QQuickItem *dialog = app.item(u"settingsDialog"_s);
    app.settings().openSettings();
    QTRY_VERIFY(dialog->isVisible());

    QVERIFY(tabTo(app, u"removeRecentFile0"_s));
    press(app, Qt::Key_Space);
    QTRY_COMPARE(app.document().recentFiles(), QStringList{first});
    QCOMPARE(focusName(app), u"removeRecentFile0"_s); // the row of day1.json, now the first
    expectRingOnFocus(app);
    press(app, Qt::Key_Return);
    QTRY_VERIFY(app.document().recentFiles().isEmpty());
    QVERIFY(dialog->hasActiveFocus());
    QVERIFY(app.visibleTexts().contains(u"No recent files"_s));
    press(app, Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());

    load(app, first);
    QVERIFY(QFile::remove(first));
    app.document().openRecentFile(first);
    QTRY_VERIFY(app.findItem(u"messageAction"_s) && app.item(u"messageAction"_s)->isVisible());
    QVERIFY(tabTo(app, u"messageAction"_s));
    expectRingOnFocus(app);
    press(app, Qt::Key_Return);
    QTRY_VERIFY(app.document().recentFiles().isEmpty());
    QTRY_VERIFY(!app.findItem(u"messageBar"_s));
    QVERIFY(app.item(u"homePage"_s)->hasActiveFocus());
}

void KeyboardTest::keysActivateTheControlsOfTheDialogs_data()
{
    addPressKeys();
}

void KeyboardTest::keysActivateTheControlsOfTheDialogs()
{
    QFETCH(Qt::Key, key);
    {
        AppSession app;
        load(app, kSample);
        QQuickItem *dialog = app.item(u"settingsDialog"_s);
        app.settings().openSettings();
        QTRY_VERIFY(dialog->isVisible());
        const auto chosen = [&](const QString &name) { return app.item(name)->property("checked").toBool(); };

        QVERIFY(tabTo(app, u"languageItalian"_s));
        press(app, key);
        QTRY_COMPARE(app.settings().localeOverride(), QVariant(u"it"_s));
        QVERIFY(chosen(u"languageItalian"_s) && !chosen(u"languageSystem"_s));
        QCOMPARE(focusName(app), u"languageItalian"_s); // still there, relabelled
        press(app, key);                                // the chosen one stays chosen
        QTest::qWait(kReactionTime);
        QCOMPARE(app.settings().localeOverride(), QVariant(u"it"_s));
        QVERIFY(tabTo(app, u"languageSystem"_s));
        press(app, key);
        QTRY_VERIFY(app.settings().localeOverride().isNull());
        QVERIFY(chosen(u"languageSystem"_s) && !chosen(u"languageItalian"_s));

        QVERIFY(tabTo(app, u"themeSwitch"_s));
        QVERIFY(chosen(u"themeSwitch"_s));
        press(app, key);
        QTRY_VERIFY(!app.settings().isDarkMode());
        QTRY_VERIFY(!chosen(u"themeSwitch"_s));
        press(app, key);
        QTRY_VERIFY(app.settings().isDarkMode());

        QVERIFY(tabTo(app, u"clearRecentFiles"_s));
        press(app, key);
        QTRY_VERIFY(app.document().recentFiles().isEmpty());
        QVERIFY(dialog->hasActiveFocus()); // the pressed button went away, the focus stays

        QVERIFY(tabTo(app, u"closeSettings"_s));
        press(app, key);
        QTRY_VERIFY(!dialog->isVisible());
        QVERIFY(app.item(u"homePage"_s)->hasActiveFocus());
        QVERIFY(visibleRings(app).isEmpty());
    }

    // The wizard: the focused button moves; with none focused, Return and
    // Enter press the default one, "Next".
    AppSession app({{u"en-US"_s}, true, true});
    QQuickItem *wizard = app.item(u"onboardingDialog"_s);
    QTRY_VERIFY(wizard->isVisible());
    const auto page = [&] { return wizard->property("currentPage").toInt(); };
    if (key != Qt::Key_Space) {
        press(app, key);
        QTRY_COMPARE(page(), 1);
        QVERIFY(visibleRings(app).isEmpty());
    } else {
        press(app, key); // Space presses only a focused button
        QTest::qWait(kReactionTime);
        QCOMPARE(page(), 0);
        QVERIFY(tabTo(app, u"onboardingRight"_s));
        press(app, key);
        QTRY_COMPARE(page(), 1);
    }
    QVERIFY(tabTo(app, u"onboardingLeft"_s)); // "Back" now
    press(app, key);
    QTRY_COMPARE(page(), 0);
    press(app, key); // "Skip"
    QTRY_VERIFY(!wizard->isVisible());
    QVERIFY(app.item(u"homePage"_s)->hasActiveFocus());
}

// The replace question: Return replaces, as the desktops' alerts do;
// Escape and a focused "Cancel" keep the file.
void KeyboardTest::theReplaceQuestionAnswersFromTheKeyboard()
{
    AppSession app;
    load(app, kSample);
    QQuickItem *question = app.item(u"replaceDialog"_s);
    QSignalSpy replaced(question, SIGNAL(replaceChosen()));
    QSignalSpy kept(question, SIGNAL(cancelChosen()));
    const auto ask = [&] {
        QMetaObject::invokeMethod(question, "ask", Q_ARG(QString, u"cut.md"_s), Q_ARG(QString, u"day"_s));
        QTRY_VERIFY(question->hasActiveFocus());
    };

    ask();
    QVERIFY(visibleRings(app).isEmpty());
    press(app, Qt::Key_Return);
    QTRY_COMPARE(replaced.size(), 1);
    QVERIFY(!question->isVisible());

    ask();
    press(app, Qt::Key_Escape);
    QTRY_COMPARE(kept.size(), 1);

    ask();
    press(app, Qt::Key_Tab);
    QCOMPARE(focusName(app), u"replaceCancel"_s);
    expectRingOnFocus(app);
    press(app, Qt::Key_Tab);
    QCOMPARE(focusName(app), u"replaceConfirm"_s);
    press(app, Qt::Key_Tab);
    QCOMPARE(focusName(app), u"replaceCancel"_s);
    press(app, Qt::Key_Return);
    QTRY_COMPARE(kept.size(), 2);
    QCOMPARE(replaced.size(), 1);
    QVERIFY(app.item(u"homePage"_s)->hasActiveFocus());
}

// The review sheet: Escape drops the export, the arrows step a field and
// match again, and Return exports, from a field as from anywhere else,
// once a take has its clip.
void KeyboardTest::theClipReviewAnswersFromTheKeyboard()
{
    AppSession app;
    openClipReview(app);
    QQuickItem *sheet = app.item(u"clipReviewSheet"_s);
    QObject *saveDialog = app.window().findChild<QObject *>(u"saveDialog"_s);
    QTRY_VERIFY(sheet->hasActiveFocus());
    press(app, Qt::Key_Escape);
    QTRY_VERIFY(!sheet->isVisible());
    QVERIFY(app.item(u"homePage"_s)->hasActiveFocus());
    QTest::qWait(kReactionTime);
    QVERIFY(!saveDialog->property("visible").toBool());

    // Again: the list is remembered, the sheet opens straight away.
    app.root().exporter()->exportAs(ExportFormat::Ale);
    QTRY_VERIFY(sheet->hasActiveFocus());
    QQuickItem *placed = app.item(u"placedCountNumber"_s);
    QTRY_COMPARE(placed->property("text").toString(), u"3"_s);
    const auto up = [&app](int steps) {
        for (int step = 0; step < steps; ++step)
            press(app, Qt::Key_Up);
    };
    QVERIFY(tabTo(app, u"clockOffsetField"_s));
    const int found = app.root().clipMatch()->clockOffset(); // takes logged just after each cut
    up(30); // each take half a minute earlier on the camera's clock: still during its clip
    QCOMPARE(app.root().clipMatch()->clockOffset(), found + 30);
    QTRY_VERIFY(!app.root().clipMatch()->busy());
    QCOMPARE(placed->property("text").toString(), u"3"_s);
    up(150); // now a minute before each clip's start
    QTRY_COMPARE(placed->property("text").toString(), u"0"_s);
    QVERIFY(!app.item(u"clipReviewExport"_s)->isEnabled());
    press(app, Qt::Key_Return); // nothing to export: the sheet stays
    QTest::qWait(kReactionTime);
    QVERIFY(sheet->isVisible());
    QVERIFY(!saveDialog->property("visible").toBool());

    QVERIFY(tabTo(app, u"findOffset"_s)); // there to take once an offset is given
    press(app, Qt::Key_Space);
    QTRY_COMPARE(placed->property("text").toString(), u"3"_s);
    QTRY_VERIFY(app.item(u"clipReviewExport"_s)->isEnabled());
    press(app, Qt::Key_Return);
    QTRY_VERIFY(saveDialog->property("visible").toBool());
    QVERIFY(!sheet->isVisible());
    QCOMPARE(saveDialog->property("nameFilters").toStringList(), QStringList{u"ALE (*.ale)"_s});
    QMetaObject::invokeMethod(saveDialog, "reject");
    QTRY_VERIFY(!saveDialog->property("visible").toBool());
}

// Errors stay until closed: more than fit on screen wait their turn, Escape
// closes the newest shown, the close button is reached by Tab; once none is
// left, Escape resets the filters again.
void KeyboardTest::messagesCloseFromTheKeyboardNewestFirstAndNoneIsLost()
{
    AppSession app;
    load(app, kSample);
    auto *queue = app.window().findChild<MessageQueue *>(u"messageQueue"_s);
    QVERIFY(queue);
    const auto shown = [&app] { return app.shownMessages(); };
    for (const QString &text : {u"one"_s, u"two"_s, u"three"_s, u"four"_s, u"five"_s})
        queue->post(text, true);
    QTRY_COMPARE(shown(), (QStringList{u"one"_s, u"two"_s, u"three"_s}));
    app.browse().filters()->setGoodOnly(true);

    press(app, Qt::Key_Escape);
    QTRY_COMPARE(shown(), (QStringList{u"one"_s, u"two"_s, u"four"_s}));
    QVERIFY(app.browse().filters()->goodOnly());

    QVERIFY(tabTo(app, u"messageClose"_s)); // the first message's
    expectRingOnFocus(app);
    press(app, Qt::Key_Return);
    QTRY_COMPARE(shown(), (QStringList{u"two"_s, u"four"_s, u"five"_s}));
    QVERIFY(app.item(u"homePage"_s)->hasActiveFocus());

    for (const QStringList &left : {QStringList{u"two"_s, u"four"_s}, QStringList{u"two"_s}, QStringList{}}) {
        press(app, Qt::Key_Escape);
        QTRY_COMPARE(shown(), left);
        QVERIFY(app.browse().filters()->goodOnly());
    }
    press(app, Qt::Key_Escape);
    QTRY_VERIFY(!app.browse().filters()->goodOnly());
}

// The window reacts to the keys the settings list, and to no other: both
// come from one list, written in the settings as the platform writes them,
// one cap a key. Keys read from that list act in the window.
void KeyboardTest::theSettingsListTheKeysOfEveryShortcutOfTheWindow()
{
    AppSession app;
    load(app, kSample);
    const ShortcutListModel &list = *app.root().shortcuts();
    QStringList listed;
    for (int row = 0; row < list.rowCount(); ++row)
        listed << list.index(row).data(ShortcutListModel::SequenceRole).toString();
    QVERIFY(!listed.isEmpty());

    QStringList taken;
    for (const QObject *shortcut : app.window().findChildren<QObject *>()) {
        if (shortcut->inherits("QQuickShortcut") && !ofADialogLayer(shortcut))
            taken << shortcut->property("sequence").toString();
    }
    QCOMPARE(QSet<QString>(taken.begin(), taken.end()), QSet<QString>(listed.begin(), listed.end()));
    QCOMPARE(taken.size(), listed.size()); // none taken twice

    app.settings().openSettings();
    QTRY_VERIFY(app.item(u"settingsDialog"_s)->isVisible());
    QStringList shown;
    QStringList native;
    for (QQuickItem *row : itemsNamed(app.item(u"settingsSections"_s), u"shortcutRow"_s)) {
        QStringList caps;
        for (QQuickItem *cap : itemsNamed(row, u"keyCapText"_s))
            caps << cap->property("text").toString();
        shown << caps.join(u'+'); // as this platform writes them between the keys
        native << QKeySequence(listed.value(native.size())).toString(QKeySequence::NativeText);
    }
    QCOMPARE(shown, native);
    press(app, Qt::Key_Escape);
    QTRY_VERIFY(!app.item(u"settingsDialog"_s)->isVisible());

    const auto pressListed = [&](ShortcutListModel::Action action) {
        const QKeyCombination keys = QKeySequence(ShortcutListModel::sequence(action))[0];
        press(app, keys.key(), keys.keyboardModifiers());
    };
    pressListed(ShortcutListModel::Search);
    QTRY_VERIFY(app.item(u"searchField"_s)->hasActiveFocus());
    pressListed(ShortcutListModel::Checks);
    QTRY_VERIFY(app.window().findChild<QObject *>(u"checksPanel"_s)->property("opened").toBool());
}

int main(int argc, char *argv[])
{
    return runGuiTests(argc, argv, [] { return std::make_unique<KeyboardTest>(); });
}
#include "keyboard_test.moc"
