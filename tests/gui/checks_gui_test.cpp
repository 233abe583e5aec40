// The take-number checks in the real window: the count in the toolbar, the
// panel it opens and the jump from a problem to its takes in the table.
#include "app_session.h"

#include "browse_controller.h"
#include "document_controller.h"
#include "settings_controller.h"
#include "take_table_model.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>

using namespace moravel;
using namespace Qt::StringLiterals;

namespace {

constexpr int kLastScene = 60;

// One good take for each of scenes 1..59, scene 1's take logged again (id
// 2000), then takes 1 and 3 of the last scene (ids 1001, 1003): take 2 is
// missing, at the far end of the table.
QString writeTakes(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(u"takes.json"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    const auto take = [&file](int id, int scene, int number) {
        file.write(R"({"id": )" + QByteArray::number(id) + R"(, "title": "Film", "scene": )" +
                   QByteArray::number(scene) + R"(, "take": )" + QByteArray::number(number) +
                   R"(, "is_good": true, "notes": "n", "created_at": "2025-03-05T14:07:00Z"})");
    };
    file.write(R"({"takes": [)");
    for (int scene = 1; scene < kLastScene; ++scene) {
        take(scene, scene, 1);
        file.write(",");
    }
    take(2000, 1, 1);
    file.write(",");
    take(1001, kLastScene, 1);
    file.write(",");
    take(1003, kLastScene, 3);
    file.write("]}");
    return path;
}

void load(AppSession &app, const QString &path)
{
    app.dropFiles({path});
    // A log already open: the load starts at the drop and ends with the new one in place.
    QTRY_VERIFY(!app.document().loading());
    QVERIFY(app.browse().hasExport());
    QTRY_VERIFY(app.atRest());
}

void click(AppSession &app, const QQuickItem *item)
{
    QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier, app.centreOf(item));
}

QString textOf(AppSession &app, const QString &objectName)
{
    return app.item(objectName)->property("text").toString();
}

int64_t selectedId(AppSession &app)
{
    const Take *take = app.browse().selectedTake();
    return take ? take->id : -1;
}

// The selected take's row lies wholly inside the table's viewport.
bool selectedRowInView(AppSession &app)
{
    const int row = app.browse().takeTable()->rowOf(app.browse().selectedTake());
    QQuickItem *list = app.item(u"takeRows"_s);
    QQuickItem *item = app.findItem(u"takeRow"_s + QString::number(row));
    if (!item || !item->isVisible())
        return false;
    const QRectF area = item->mapRectToItem(list, QRectF(0, 0, item->width(), item->height()));
    return area.top() >= 0 && area.bottom() <= list->height();
}

bool panelShown(AppSession &app)
{
    const QQuickItem *list = app.findItem(u"checkList"_s);
    return list && list->isVisible();
}

} // namespace

class ChecksGuiTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_store.emplace(); }
    void cleanup() { m_store.reset(); }

    void aProblemLeadsFromThePillToItsTakesInTheTable();
    void aLogWithoutProblemsReadsQuietlyInBothLanguages_data();
    void aLogWithoutProblemsReadsQuietlyInBothLanguages();
    void thePanelStaysUnderItsPillWhileTheToolbarReflows_data();
    void thePanelStaysUnderItsPillWhileTheToolbarReflows();

private:
    std::optional<PrivateSettingsStore> m_store;
};

void ChecksGuiTest::aProblemLeadsFromThePillToItsTakesInTheTable()
{
    QTemporaryDir dir;
    AppSession app;
    load(app, writeTakes(dir));
    QTRY_COMPARE(textOf(app, u"checkCountText"_s), u"2 numbering problems"_s);
    app.browse().filters()->setSearchText(u"n"_s); // every take: a filter that Escape must leave alone
    app.browse().toggleView();                     // the jump leaves the summary
    QTRY_VERIFY(app.atRest());

    click(app, app.item(u"checkPill"_s));
    QTRY_VERIFY(panelShown(app));
    // The rows come with the checks of the latest filter, worked out off the UI thread.
    QTRY_VERIFY(app.findItem(u"checkRow1"_s));
    QQuickItem *row = app.item(u"checkRow1"_s);
    QCOMPARE(row->property("text").toString(), u"Scene 60 (Film): take 2 missing"_s);
    click(app, row);
    QTRY_COMPARE(selectedId(app), 1001);
    QTRY_VERIFY(app.item(u"takeTable"_s)->isVisible());
    QTRY_VERIFY(selectedRowInView(app));
    QTRY_VERIFY(app.item(u"detailPanel"_s)->isVisible());
    QVERIFY(panelShown(app));

    // The list holds the keyboard: Return moves on to the problem's next
    // take, an arrow to another problem, which starts at its first take.
    QTest::keyClick(&app.window(), Qt::Key_Return);
    QTRY_COMPARE(selectedId(app), 1003);
    QTRY_VERIFY(selectedRowInView(app));
    QTest::keyClick(&app.window(), Qt::Key_Up);
    QTest::keyClick(&app.window(), Qt::Key_Return);
    QTRY_COMPARE(selectedId(app), 1);
    QTRY_VERIFY(selectedRowInView(app));

    QTest::keyClick(&app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!panelShown(app));
    QCOMPARE(app.browse().filters()->searchText(), u"n"_s);
    QCOMPARE(selectedId(app), 1);

    // The shortcut opens it again.
    QTest::keyClick(&app.window(), Qt::Key_K, Qt::ControlModifier);
    QTRY_VERIFY(panelShown(app));
}

void ChecksGuiTest::aLogWithoutProblemsReadsQuietlyInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("pill");
    QTest::addColumn<QString>("panel");
    QTest::newRow("en") << u"en"_s << u"Numbering OK"_s << u"No problems found in the take numbers"_s;
    QTest::newRow("it") << u"it"_s << u"Numerazione OK"_s << u"Nessun problema nei numeri delle take"_s;
}

void ChecksGuiTest::aLogWithoutProblemsReadsQuietlyInBothLanguages()
{
    QFETCH(QString, language);
    QFETCH(QString, pill);
    QFETCH(QString, panel);
    AppSession app;
    // Wide enough for the pill's words beside the sample's two production names.
    resize(app, QSize(1600, 900));
    app.settings().setLocaleOverride(language);
    load(app, QStringLiteral(MORAVEL_EXAMPLES_DIR "/sample_takes.json"));
    QTRY_COMPARE(textOf(app, u"checkCountText"_s), pill);
    QTest::keyClick(&app.window(), Qt::Key_K, Qt::ControlModifier);
    QTRY_VERIFY(app.item(u"noProblemsText"_s)->isVisible());
    QCOMPARE(textOf(app, u"noProblemsText"_s), panel);
    QVERIFY(!panelShown(app));
}

void ChecksGuiTest::thePanelStaysUnderItsPillWhileTheToolbarReflows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    for (const QString &language : {u"en"_s, u"it"_s})
        for (const int width : {800, 1100, 1150, 1600})
            QTest::addRow("%s, %d", qPrintable(language), width) << language << width;
}

// The panel stays under its pill, its right edge under the pill's and
// inside the window, when a problem opens the detail panel and when the
// window's width moves the pill while Return goes through the takes.
void ChecksGuiTest::thePanelStaysUnderItsPillWhileTheToolbarReflows()
{
    QFETCH(QString, language);
    QFETCH(int, width);
    QTemporaryDir dir;
    AppSession app;
    app.settings().setLocaleOverride(language);
    resize(app, QSize(width, width == 800 ? 500 : 750));
    load(app, writeTakes(dir));
    QTRY_VERIFY(app.item(u"checkPill"_s)->isVisible());
    click(app, app.item(u"checkPill"_s));
    QTRY_VERIFY(app.findItem(u"checkRow1"_s));
    QQuickItem *pill = app.item(u"checkPill"_s);
    QQuickItem *list = app.item(u"checkList"_s);
    const auto fault = [&] {
        const QRectF under = pill->mapRectToScene(pill->boundingRect());
        // The list lies inside the panel, 8 from its edges.
        const QRectF panel = list->mapRectToScene(list->boundingRect()).adjusted(-8, 0, 8, 0);
        if (std::abs(panel.right() - under.right()) > 1 && panel.left() > 0.5)
            return u"panel %1..%2, pill %3..%4"_s.arg(panel.left())
                .arg(panel.right())
                .arg(under.left())
                .arg(under.right());
        if (panel.top() < under.bottom() || panel.left() < -0.5 || panel.right() > app.window().width() + 0.5)
            return u"panel at %1,%2, pill bottom %3"_s.arg(panel.left()).arg(panel.top()).arg(under.bottom());
        return QString();
    };
    QCOMPARE(fault(), QString());

    click(app, app.item(u"checkRow0"_s));
    QTRY_VERIFY(app.item(u"detailPanel"_s)->isVisible());
    QTRY_VERIFY(app.atRest());
    QVERIFY(panelShown(app));
    QCOMPARE(fault(), QString());

    const qreal before = pill->mapToScene(QPointF()).x();
    const int other = width == 1600 ? 1100 : width + 300;
    resize(app, QSize(other, 750));
    QTest::keyClick(&app.window(), Qt::Key_Return);
    QTRY_COMPARE(selectedId(app), 2000);
    QTRY_VERIFY(app.atRest());
    QVERIFY(panelShown(app));
    QVERIFY2(pill->mapToScene(QPointF()).x() != before, "the pill did not move"); // the test's premise
    QCOMPARE(fault(), QString());
}

int main(int argc, char *argv[])
{
    return runGuiTests(argc, argv, [] { return std::make_unique<ChecksGuiTest>(); });
}
#include "checks_gui_test.moc"
