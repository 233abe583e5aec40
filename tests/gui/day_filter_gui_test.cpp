// The shoot-day selector of the real window, by mouse and by keyboard, and
// Escape that takes it back to all days.
#include "app_session.h"

#include "browse_controller.h"
#include "document_controller.h"
#include "settings_controller.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace moravel;
using namespace Qt::StringLiterals;

namespace {

// Three shoot days of one production; the 14th's night runs past midnight.
QString writeWeek(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(u"week.json"_s);
    QFile file(path);
    // An empty path is the only sign of failure here; it shows later, when load() finds no export.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The times decide the grouping. Takes 2 and 3 are three and a half hours apart across
    // midnight, while the other gaps are far longer, so a 6 hour break gives three days and a 2
    // hour break four.
    file.write(R"({"takes": [
        {"id": 1, "title": "Film", "scene": 1, "take": 1, "created_at": "2025-03-13T10:00:00"},
        {"id": 2, "title": "Film", "scene": 2, "take": 1, "created_at": "2025-03-14T22:00:00"},
        {"id": 3, "title": "Film", "scene": 2, "take": 2, "created_at": "2025-03-15T01:30:00"},
        {"id": 4, "title": "Film", "scene": 3, "take": 1, "created_at": "2025-03-17T09:00:00"}]})");
    return path;
}

void load(AppSession &app, const QString &path)
{
    app.dropFiles({path});
    // A log already open: the load starts at the drop and ends with the new one in place.
    QTRY_VERIFY(!app.document().loading());
    // No wait is needed once loading has ended: a file that could not be read fails here at once.
    QVERIFY(app.browse().hasExport());
    QTRY_VERIFY(app.atRest());
}

void press(AppSession &app, Qt::Key key)
{
    QTest::keyClick(&app.window(), key);
}

} // namespace

class DayFilterGuiTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The store comes first, so every AppSession
    // a test then builds starts from empty settings; being local to the test, it is gone again
    // before cleanup() removes the folders.
    void init()
    {
        m_store.emplace();
        m_data = std::make_unique<QTemporaryDir>();
        m_week = writeWeek(*m_data);
    }
    void cleanup()
    {
        m_store.reset();
        m_data.reset();
    }

    void aDayPickedWithTheMouseFiltersUntilEscape_data();
    void aDayPickedWithTheMouseFiltersUntilEscape();
    void theKeyboardOpensTheListAndPicksADay();
    void theDayBreakChosenInTheSettingsRegroupsAtOnce();

private:
    std::optional<PrivateSettingsStore> m_store;
    std::unique_ptr<QTemporaryDir> m_data;
    QString m_week;
};

// Qt Test pairs this with the function of the same name without _data and runs that once per row.
void DayFilterGuiTest::aDayPickedWithTheMouseFiltersUntilEscape_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("allDays");
    QTest::addColumn<QString>("dayTwo");
    QTest::newRow("en") << u"en-US"_s << u"All days"_s << u"Day 2 · Fri 14 Mar 2025"_s;
    QTest::newRow("it") << u"it-IT"_s << u"Tutti i giorni"_s << u"Giorno 2 · ven 14 mar 2025"_s;
}

void DayFilterGuiTest::aDayPickedWithTheMouseFiltersUntilEscape()
{
    QFETCH(QString, locale);
    QFETCH(QString, allDays);
    QFETCH(QString, dayTwo);
    // The braces fill Options in order: the system locales, then darkMode. firstStart keeps its
    // default, so no wizard covers the window.
    AppSession app({{locale}, true});
    load(app, m_week);
    QQuickItem *combo = app.item(u"dayCombo"_s);
    QVERIFY2(combo->isVisible(), "three days show the selector");
    // Three days and the "all days" entry.
    QCOMPARE(combo->property("count").toInt(), 4);
    QCOMPARE(combo->property("displayText").toString(), allDays);

    // A popup is a QObject but not an item, so the tree search cannot find it and it is read from
    // the combo's property.
    QObject *popup = combo->property("popup").value<QObject *>();
    QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier, app.centreOf(combo));
    // `opened` turns true only when the opening transition is over, while `visible` stays true
    // until the closing one ends. Hence one is awaited before the click and the other after it.
    QTRY_VERIFY(popup->property("opened").toBool());
    QQuickItem *entry = nullptr;
    // The assignment sits inside the macro so that each retry searches again; the entries may not
    // exist yet at the first look.
    QTRY_VERIFY((entry = app.button(dayTwo)) != nullptr);
    QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier, app.centreOf(entry));
    QTRY_COMPARE(app.browse().filters()->selectedDay(), 2);
    QTRY_VERIFY(!popup->property("visible").toBool());
    QCOMPARE(combo->property("displayText").toString(), dayTwo);
    QCOMPARE(app.browse().filteredCount(), 2); // the night past midnight stays on the 14th

    press(app, Qt::Key_Escape);
    // Day 0 stands for all days; shoot days count from 1.
    QTRY_COMPARE(app.browse().filters()->selectedDay(), 0);
    QTRY_COMPARE(combo->property("displayText").toString(), allDays);
    QCOMPARE(app.browse().filteredCount(), 4);
}

void DayFilterGuiTest::theKeyboardOpensTheListAndPicksADay()
{
    AppSession app;
    load(app, m_week);
    QQuickItem *combo = app.item(u"dayCombo"_s);
    QObject *popup = combo->property("popup").value<QObject *>();
    // The limit of 20 turns a combo that Tab cannot reach into a failed check and not an endless
    // loop.
    for (int i = 0; i < 20 && !combo->hasActiveFocus(); ++i)
        press(app, Qt::Key_Tab);
    QVERIFY(combo->hasActiveFocus());

    press(app, Qt::Key_Space);
    QTRY_VERIFY(popup->property("opened").toBool());
    // The list starts on "all days" at index 0, so two steps down reach day 2.
    press(app, Qt::Key_Down);
    press(app, Qt::Key_Down);
    press(app, Qt::Key_Return);
    QTRY_VERIFY(!popup->property("visible").toBool());
    QCOMPARE(app.browse().filters()->selectedDay(), 2);

    // Focused from the keyboard, the arrows choose without opening the list.
    press(app, Qt::Key_Down);
    QTRY_COMPARE(app.browse().filters()->selectedDay(), 3);
    press(app, Qt::Key_Escape);
    QTRY_COMPARE(app.browse().filters()->selectedDay(), 0);
}

void DayFilterGuiTest::theDayBreakChosenInTheSettingsRegroupsAtOnce()
{
    AppSession app;
    load(app, m_week);
    // The list of days includes the "all days" entry, so three days make four.
    QCOMPARE(app.browse().filters()->days().size(), 4);
    app.settings().openSettings();
    QQuickItem *dayBreak = app.item(u"dayBreak"_s);
    QTRY_VERIFY(dayBreak->isVisible());
    QTRY_VERIFY(app.atRest());
    QCOMPARE(dayBreak->property("displayText").toString(), u"6 hours"_s);

    // Tab scrolls it into view.
    for (int i = 0; i < 20 && !dayBreak->hasActiveFocus(); ++i)
        press(app, Qt::Key_Tab);
    QVERIFY(dayBreak->hasActiveFocus());
    QTRY_VERIFY(app.atRest());
    // The arrows step through the breaks, each chosen at once.
    for (int step = 0; step < 4; ++step)
        press(app, Qt::Key_Up);
    QTRY_COMPARE(app.settings().dayBreakHours(), 2);
    QCOMPARE(dayBreak->property("displayText").toString(), u"2 hours"_s);
    // The three and a half hours after 22:00 on the 14th now end a day.
    QCOMPARE(app.browse().filters()->days().size(), 5);
    // Index 0 is "all days", so index 3 is day 3: the take at 01:30, now split from the evening
    // before it.
    QCOMPARE(app.browse().filters()->days().at(3), u"Day 3 · Sat 15 Mar 2025"_s);
}

int main(int argc, char *argv[])
{
    return runGuiTests(argc, argv, [] { return std::make_unique<DayFilterGuiTest>(); });
}
#include "day_filter_gui_test.moc"
