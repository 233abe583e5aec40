// Renders the main window in the states worth looking at, as PNG files in
// the folder given as the only argument.
#include "app_session.h"

#include "app_root.h"
#include "home_screen.h"
#include "take_table_model.h"
#include "ui_options.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

const QString kSample = QStringLiteral(MORAVEL_EXAMPLES_DIR "/sample_takes.json");

void loadSample(AppSession &app)
{
    app.dropFiles({kSample});
    QTRY_VERIFY_WITH_TIMEOUT(app.home().hasExport(), 10000);
    QTest::qWait(600);
}

// The save dialog of a Markdown export, opened in `folder`.
void openSaveDialog(AppSession &app, const QString &folder)
{
    loadSample(app);
    QObject *dialog = app.window().findChild<QObject *>(QStringLiteral("saveDialog"));
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder));
    app.home().exportAs(1);
    QTRY_VERIFY(dialog->property("visible").toBool());
    QTRY_VERIFY(app.showsItemOf("QQuickFileDialogDelegate"));
}

// The window takes its new size when the X server confirms it.
void resize(AppSession &app, QSize size)
{
    app.window().resize(size);
    QTRY_COMPARE(app.window().contentItem()->size().toSize(), size);
}

bool shoot(const QString &folder, const QString &name, AppSession::Options options,
           const std::function<void(AppSession &)> &prepare)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    AppSession app(options);
    // The pointer stays where the previous window left it: park it first.
    QTest::mouseMove(&app.window(), QPoint(5, app.window().height() - 5));
    prepare(app);
    QTest::qWait(600);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    const bool saved = app.grab().save(path);
    qInfo("%s %s", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("MORAVEL_NON_NATIVE_DIALOGS", "1");
    moravel::UiOptions::applyDialogChoice();
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Moravel"));
    QGuiApplication::setApplicationName(QStringLiteral("Moravel Desktop Screenshots"));
    if (argc != 2) {
        qCritical("usage: %s OUTPUT_FOLDER", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const AppSession::Options english{{QStringLiteral("en-US")}, true};
    const AppSession::Options italian{{QStringLiteral("it-IT")}, true};
    const AppSession::Options light{{QStringLiteral("en-US")}, false};

    bool ok = true;
    ok &= shoot(folder, QStringLiteral("01_empty"), english, [](AppSession &) {});
    ok &= shoot(folder, QStringLiteral("02_table"), english, [](AppSession &s) {
        loadSample(s);
        QTest::mouseMove(&s.window(), s.centreOf(s.item(QStringLiteral("takeRow1"))));
    });
    ok &= shoot(folder, QStringLiteral("03_filtered"), english, [](AppSession &s) {
        loadSample(s);
        s.home().setSelectedTitle(QStringLiteral("La Città Sommersa"));
        s.home().setGoodOnly(true);
        s.home().setSearchText(QStringLiteral("e"));
        s.home().chooseTakeAt(0);
    });
    ok &= shoot(folder, QStringLiteral("04_light"), light, [](AppSession &s) {
        loadSample(s);
        s.home().takeTable()->sortBy(3);
        s.home().takeTable()->sortBy(3);
    });
    ok &= shoot(folder, QStringLiteral("05_italian"), italian, [](AppSession &s) {
        loadSample(s);
        QTest::mouseMove(&s.window(), s.centreOf(s.item(QStringLiteral("settingsButton"))));
        QTest::qWait(800);
    });
    ok &= shoot(folder, QStringLiteral("06_drop_overlay"), english,
                [](AppSession &s) { s.dragEnter({kSample}); });
    ok &= shoot(folder, QStringLiteral("07_empty_light_italian"), {{QStringLiteral("it")}, false},
                [](AppSession &s) { s.dragEnter({kSample}); });
    ok &= shoot(folder, QStringLiteral("08_export_menu"), english, [](AppSession &s) {
        loadSample(s);
        QQuickItem *button = s.item(QStringLiteral("exportButton"));
        QTest::mouseClick(&s.window(), Qt::LeftButton, Qt::NoModifier, s.centreOf(button));
        QTest::mouseMove(&s.window(), s.centreOf(s.item(QStringLiteral("exportCsv"))));
    });
    ok &= shoot(folder, QStringLiteral("09_summary"), english, [](AppSession &s) {
        loadSample(s);
        s.home().toggleView();
        QTest::qWait(300);
        QTest::mouseMove(&s.window(), s.centreOf(s.item(QStringLiteral("sceneCard1"))));
    });
    ok &= shoot(folder, QStringLiteral("10_detail_italian_light"), {{QStringLiteral("it")}, false},
                [](AppSession &s) {
                    loadSample(s);
                    s.home().chooseTakeAt(0);
                });
    ok &= shoot(folder, QStringLiteral("11_detail_dark"), english, [](AppSession &s) {
        loadSample(s);
        s.home().chooseTakeAt(4);
    });
    ok &= shoot(folder, QStringLiteral("12_settings"), english, [](AppSession &s) {
        loadSample(s);
        s.home().openSettings();
    });
    ok &= shoot(folder, QStringLiteral("13_settings_light_italian"), {{QStringLiteral("it")}, false},
                [](AppSession &s) { s.home().openSettings(); });
    ok &= shoot(folder, QStringLiteral("14_welcome"), {{QStringLiteral("en-US")}, true, true},
                [](AppSession &s) { QTRY_VERIFY(s.item(QStringLiteral("onboardingDialog"))->isVisible()); });
    ok &= shoot(folder, QStringLiteral("15_welcome_last_page_italian_light"),
                {{QStringLiteral("it")}, false, true}, [](AppSession &s) {
                    QTRY_VERIFY(s.item(QStringLiteral("onboardingDialog"))->isVisible());
                    for (int page = 0; page < 3; ++page)
                        QMetaObject::invokeMethod(s.item(QStringLiteral("onboardingDialog")), "next");
                });
    ok &= shoot(folder, QStringLiteral("16_long_note_italian"), italian, [](AppSession &s) {
        // A note far longer than the panel lays out: its start and the caption.
        static QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.json"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(
            R"({"takes": [{"id": 1, "title": "Film", "scene": 1, "take": 1, "is_good": true, "notes": ")" +
            QByteArray("Lunga nota di scena. ").repeated(10000) +
            R"(", "created_at": "2025-03-06T20:40:00"}]})");
        file.close();
        s.dropFiles({path});
        QTRY_VERIFY_WITH_TIMEOUT(s.home().hasExport(), 10000);
        s.home().chooseTakeAt(0);
    });
    // The pointer over a row's note behind each dialog: no row lights up, no tooltip shows.
    ok &= shoot(folder, QStringLiteral("17_settings_over_a_row"), english, [](AppSession &s) {
        loadSample(s);
        QTest::mouseClick(&s.window(), Qt::LeftButton, Qt::NoModifier,
                          s.centreOf(s.item(QStringLiteral("settingsButton"))));
        QTest::mouseMove(&s.window(), s.centreOf(s.item(QStringLiteral("languageEnglish"))));
        QTest::qWait(300);
        QTest::mouseMove(&s.window(), s.centreOf(s.item(QStringLiteral("takeRow3"))) + QPoint(-80, 0));
    });
    ok &= shoot(folder, QStringLiteral("18_welcome_over_a_row"), {{QStringLiteral("en-US")}, true, true},
                [](AppSession &s) {
                    QTRY_VERIFY(s.item(QStringLiteral("onboardingDialog"))->isVisible());
                    loadSample(s);
                    QTest::mouseMove(&s.window(), s.centreOf(s.item(QStringLiteral("takeRow3"))));
                });
    for (const QSize size : {QSize(800, 500), QSize(1584, 900), QSize(1920, 1080)}) {
        ok &=
            shoot(folder, QStringLiteral("19_summary_%1").arg(size.width()), english, [size](AppSession &s) {
                loadSample(s);
                s.home().toggleView();
                resize(s, size);
            });
    }
    ok &= shoot(folder, QStringLiteral("20_note_1280_after_800"), english, [](AppSession &s) {
        loadSample(s);
        resize(s, QSize(800, 500));
        QTest::qWait(300);
        resize(s, QSize(1280, 800));
    });
    ok &= shoot(folder, QStringLiteral("21_drop_over_message"), english, [](AppSession &s) {
        s.dropFiles({QStringLiteral("clapper.png")});
        QTest::qWait(300);
        s.dragEnter({kSample});
    });
    // A folder with a folder and a file in it, for the save dialog to list.
    QTemporaryDir exports;
    QDir(exports.path()).mkdir(QStringLiteral("Day 2"));
    QFile existing(QDir(exports.path()).filePath(QStringLiteral("cut.md")));
    existing.open(QIODevice::WriteOnly);
    existing.close();
    const QString exportFolder = exports.path();
    ok &= shoot(folder, QStringLiteral("22_save_dialog_italian"), italian,
                [&exportFolder](AppSession &s) { openSaveDialog(s, exportFolder); });
    ok &= shoot(folder, QStringLiteral("23_save_dialog_light"), light,
                [&exportFolder](AppSession &s) { openSaveDialog(s, exportFolder); });
    ok &= shoot(folder, QStringLiteral("24_replace_question"), english, [&exportFolder](AppSession &s) {
        openSaveDialog(s, exportFolder);
        QTRY_VERIFY(s.findItem(QStringLiteral("fileDialogDelegate0")));
        QTest::mouseClick(&s.window(), Qt::LeftButton, Qt::NoModifier,
                          s.centreOf(s.item(QStringLiteral("fileDialogDelegate0"))));
        QTRY_COMPARE(s.item(QStringLiteral("fileNameTextField"))->property("text").toString(),
                     QStringLiteral("cut.md"));
        QTest::mouseClick(&s.window(), Qt::LeftButton, Qt::NoModifier,
                          s.centreOf(s.button(QStringLiteral("Save"))));
        QTRY_VERIFY(s.item(QStringLiteral("replaceDialog"))->isVisible());
    });
    return ok ? 0 : 1;
}
