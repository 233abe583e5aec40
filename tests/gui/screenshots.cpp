// Renders the main window in the states worth looking at, as PNG files in
// the folder given as the only argument.
#include "app_session.h"
#include "fifo_writer.h"

#include "app_root.h"
#include "browse_controller.h"
#include "clip_match_controller.h"
#include "daily_report.h"
#include "document_controller.h"
#include "export_controller.h"
#include "generated_camera_day.h"
#include "settings_controller.h"
#include "take_table_model.h"
#include "ui_options.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>

#include <functional>
#include <tuple>
#include <utility>

namespace {

const QString kSample = QStringLiteral(MORAVEL_EXAMPLES_DIR "/sample_takes.json");

void loadSample(AppSession &app)
{
    app.dropFiles({kSample});
    QTRY_VERIFY_WITH_TIMEOUT(app.browse().hasExport(), 10000);
    QTest::qWait(600);
}

// A day with numbering problems: a repeated take, a gap and a scene
// without a good take.
void loadProblems(AppSession &app)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("problems.json"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(R"({"takes": [)");
    const struct {
        const char *title;
        int scene, take;
        bool good;
        const char *notes;
    } takes[] = {
        {"Il Faro", 4, 1, false, "Boom in shot"},
        {"Il Faro", 4, 2, false, "Focus soft"},
        {"Il Faro", 4, 2, true, "Clean, slate called twice"},
        {"Il Faro", 4, 3, true, "Alt line reading"},
        {"Il Faro", 5, 1, false, "Plane overhead"},
        {"Il Faro", 5, 2, true, "Good pace"},
        {"Il Faro", 5, 5, true, "Pickup from the door"},
        {"Il Faro", 7, 1, false, "Rain stops"},
        {"Il Faro", 7, 2, false, "Rain starts again"},
        {"Night Ferry", 2, 1, true, "Wide on the deck"},
        {"Night Ferry", 2, 2, true, "Tighter"},
    };
    int id = 0;
    for (const auto &take : takes) {
        file.write(QByteArray(id > 0 ? "," : ""));
        ++id;
        file.write(R"({"id": )" + QByteArray::number(id) + R"(, "title": ")" + take.title +
                   R"(", "scene": )" + QByteArray::number(take.scene) + R"(, "take": )" +
                   QByteArray::number(take.take) + R"(, "is_good": )" + (take.good ? "true" : "false") +
                   R"(, "notes": ")" + take.notes + R"(", "created_at": "2025-03-05T0)" +
                   QByteArray::number(id % 10) + R"(:07:00Z"})");
    }
    file.write("]}");
    file.close();
    app.dropFiles({path});
    QTRY_VERIFY_WITH_TIMEOUT(app.browse().hasExport(), 10000);
    QTest::qWait(600);
}

// Copies of the sample under these names, loaded one after the other: the
// recent files, the last one first. Returns the path of the last.
QString loadCopies(AppSession &app, const QStringList &names)
{
    static QTemporaryDir dir;
    QString path;
    for (const QString &name : names) {
        path = dir.filePath(name);
        QFile::copy(kSample, path);
        app.document().loadFile(path);
        if (!QTest::qWaitFor([&app] { return !app.document().loading(); }, 10000))
            qWarning("%s did not load in time", qPrintable(name));
    }
    QTest::qWait(600);
    return path;
}

// The save dialog of a Markdown export, opened in `folder`.
void openSaveDialog(AppSession &app, const QString &folder)
{
    loadSample(app);
    QObject *dialog = app.window().findChild<QObject *>(QStringLiteral("saveDialog"));
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder));
    app.root().exporter()->exportAs(moravel::ExportFormat::Markdown);
    QTRY_VERIFY(dialog->property("visible").toBool());
    QTRY_VERIFY(app.showsItemOf("QQuickFileDialogDelegate"));
}

// The save dialog's choice of the existing "cut.md" in `folder`, and the
// question whether to replace it.
void openReplaceQuestion(AppSession &app, const QString &folder)
{
    openSaveDialog(app, folder);
    // Until the dialog has listed the folder, its first row is a file of the one before.
    QTRY_VERIFY(app.findItem(QStringLiteral("fileDialogDelegate0")) &&
                app.item(QStringLiteral("fileDialogDelegate0"))->property("file").toUrl().fileName() ==
                    QStringLiteral("cut.md"));
    QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier,
                      app.centreOf(app.item(QStringLiteral("fileDialogDelegate0"))));
    QTRY_COMPARE(app.item(QStringLiteral("fileNameTextField"))->property("text").toString(),
                 QStringLiteral("cut.md"));
    QQuickItem *save = app.button(QStringLiteral("Save"));
    if (!save)
        save = app.button(QStringLiteral("Salva")); // Qt's own words, in Italian
    QVERIFY(save);
    QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier, app.centreOf(save));
    QTRY_VERIFY(app.item(QStringLiteral("replaceDialog"))->isVisible());
}

// The states whose name starts with this, when given: all of them take minutes.
QString onlyStatesStartingWith;

bool shoot(const QString &folder, const QString &name, AppSession::Options options,
           const std::function<void(AppSession &)> &prepare)
{
    if (!name.startsWith(onlyStatesStartingWith))
        return true;
    const PrivateSettingsStore store; // no recent files or choices from the state before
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
    if (argc != 2 && argc != 3) {
        qCritical("usage: %s OUTPUT_FOLDER [NAME_PREFIX]", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (argc == 3)
        onlyStatesStartingWith = QString::fromLocal8Bit(argv[2]);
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
        s.browse().filters()->setSelectedTitle(QStringLiteral("La Città Sommersa"));
        s.browse().filters()->setGoodOnly(true);
        s.browse().filters()->setSearchText(QStringLiteral("e"));
        s.browse().chooseTakeAt(0);
    });
    ok &= shoot(folder, QStringLiteral("04_light"), light, [](AppSession &s) {
        loadSample(s);
        s.browse().takeTable()->sortBy(3);
        s.browse().takeTable()->sortBy(3);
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
        s.browse().toggleView();
        QTest::qWait(300);
        QTest::mouseMove(&s.window(), s.centreOf(s.item(QStringLiteral("sceneCard1"))));
    });
    ok &= shoot(folder, QStringLiteral("10_detail_italian_light"), {{QStringLiteral("it")}, false},
                [](AppSession &s) {
                    loadSample(s);
                    s.browse().chooseTakeAt(0);
                });
    ok &= shoot(folder, QStringLiteral("11_detail_dark"), english, [](AppSession &s) {
        loadSample(s);
        s.browse().chooseTakeAt(4);
    });
    ok &= shoot(folder, QStringLiteral("12_settings"), english, [](AppSession &s) {
        loadSample(s);
        s.settings().openSettings();
    });
    ok &= shoot(folder, QStringLiteral("13_settings_light_italian"), {{QStringLiteral("it")}, false},
                [](AppSession &s) { s.settings().openSettings(); });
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
        QTRY_VERIFY_WITH_TIMEOUT(s.browse().hasExport(), 10000);
        s.browse().chooseTakeAt(0);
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
                s.browse().toggleView();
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
    // The narrowest window and full HD, with and without the detail panel:
    // every bar and row keeps its texts apart.
    struct Look {
        QString name;
        AppSession::Options options;
    };
    const QList<Look> looks{{QStringLiteral("english_dark"), english},
                            {QStringLiteral("italian_dark"), italian},
                            {QStringLiteral("english_light"), light},
                            {QStringLiteral("italian_light"), {{QStringLiteral("it-IT")}, false}}};
    for (const QSize size : {QSize(800, 500), QSize(1920, 1080)}) {
        for (const Look &look : looks) {
            if (size.width() > 800 && !look.options.darkMode)
                continue; // the themes differ in colour only
            for (const bool detail : {false, true}) {
                const QString name =
                    QStringLiteral("22_table_%1_%2_%3")
                        .arg(size.width())
                        .arg(look.name, detail ? QStringLiteral("detail") : QStringLiteral("plain"));
                ok &= shoot(folder, name, look.options, [size, detail](AppSession &s) {
                    loadSample(s);
                    if (detail)
                        s.browse().chooseTakeAt(0);
                    resize(s, size);
                    QTest::mouseMove(&s.window(), QPoint(5, size.height() - 5)); // off every row
                });
            }
        }
    }
    // The table's columns from the smallest window to a large one, with one
    // production shown or several, the detail panel open or not; the longer
    // Italian labels at the smallest size.
    struct Columns {
        QString look;
        AppSession::Options options;
        QSize size;
    };
    QList<Columns> columnShots;
    for (const QSize size : {QSize(800, 500), QSize(1100, 750), QSize(1600, 1000)})
        columnShots.append({QStringLiteral("english_dark"), english, size});
    columnShots.append(
        {QStringLiteral("italian_light"), {{QStringLiteral("it-IT")}, false}, QSize(800, 500)});
    for (const Columns &shot : columnShots) {
        for (const bool several : {false, true}) {
            for (const bool detail : {false, true}) {
                const QString name =
                    QStringLiteral("42_columns_%1_%2_%3_%4")
                        .arg(shot.size.width())
                        .arg(shot.look, several ? QStringLiteral("several") : QStringLiteral("one"),
                             detail ? QStringLiteral("detail") : QStringLiteral("plain"));
                ok &= shoot(folder, name, shot.options, [&shot, several, detail](AppSession &s) {
                    loadSample(s);
                    if (!several)
                        s.browse().filters()->setSelectedTitle(QStringLiteral("La Città Sommersa"));
                    resize(s, shot.size);
                    if (detail)
                        s.browse().chooseTakeAt(1);
                    QTest::mouseMove(&s.window(), QPoint(5, shot.size.height() - 5)); // off every row
                });
            }
        }
    }
    // The keyboard focus ring on a toolbar button, on a table row and in the
    // settings, in both themes.
    const auto tab = [](AppSession &s, int times) {
        // The pointer off the rows: no hover or tooltip beside the ring.
        QTest::mouseMove(&s.window(), QPoint(5, s.window().height() - 5));
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&s.window(), Qt::Key_Tab);
    };
    for (const auto &[name, options] :
         {std::pair{QStringLiteral("dark"), english}, std::pair{QStringLiteral("light"), light}}) {
        ok &= shoot(folder, QStringLiteral("23_focus_toolbar_button_") + name, options, [tab](AppSession &s) {
            loadSample(s);
            tab(s, 2);
        });
        ok &= shoot(folder, QStringLiteral("24_focus_row_") + name, options, [tab](AppSession &s) {
            loadSample(s);
            tab(s, 14);
            QTest::keyClick(&s.window(), Qt::Key_Down);
            QTest::keyClick(&s.window(), Qt::Key_Down);
        });
        // Inside the settings: on a language, and Backtab round to the last control, scrolled to.
        ok &= shoot(folder, QStringLiteral("24_focus_settings_") + name, options, [tab](AppSession &s) {
            loadSample(s);
            s.settings().openSettings();
            QTRY_VERIFY(s.item(QStringLiteral("settingsDialog"))->isVisible());
            tab(s, 4);
        });
        ok &= shoot(folder, QStringLiteral("24_focus_settings_end_") + name, options, [tab](AppSession &s) {
            loadSample(s);
            s.settings().openSettings();
            QTRY_VERIFY(s.item(QStringLiteral("settingsDialog"))->isVisible());
            tab(s, 0);
            QTest::qWait(300); // the rows laid out, as a person's first key finds them
            QTest::keyClick(&s.window(), Qt::Key_Backtab, Qt::ShiftModifier);
        });
    }
    // A folder with a folder and a file in it, for the save dialog to list.
    QTemporaryDir exports;
    QDir(exports.path()).mkdir(QStringLiteral("Day 2"));
    QFile existing(QDir(exports.path()).filePath(QStringLiteral("cut.md")));
    existing.open(QIODevice::WriteOnly);
    existing.close();
    const QString exportFolder = exports.path();
    ok &= shoot(folder, QStringLiteral("25_save_dialog_italian"), italian,
                [&exportFolder](AppSession &s) { openSaveDialog(s, exportFolder); });
    ok &= shoot(folder, QStringLiteral("26_save_dialog_light"), light,
                [&exportFolder](AppSession &s) { openSaveDialog(s, exportFolder); });
    ok &= shoot(folder, QStringLiteral("27_replace_question"), english,
                [&exportFolder](AppSession &s) { openReplaceQuestion(s, exportFolder); });
    // The welcome wizard and the question before a file is replaced, at the
    // smallest and the default size, in every look.
    for (const QSize size : {QSize(800, 500), QSize(1100, 750)}) {
        for (const Look &look : looks) {
            const QString at = QStringLiteral("%1_%2").arg(size.width()).arg(look.name);
            AppSession::Options firstStart = look.options;
            firstStart.firstStart = true;
            ok &= shoot(folder, QStringLiteral("43_welcome_") + at, firstStart, [size](AppSession &s) {
                resize(s, size);
                QTRY_VERIFY(s.item(QStringLiteral("onboardingDialog"))->isVisible());
            });
            ok &= shoot(folder, QStringLiteral("43_replace_") + at, look.options, [&, size](AppSession &s) {
                resize(s, size);
                openReplaceQuestion(s, exportFolder);
            });
        }
    }
    // The review of an editorial export, in every look, at the default size
    // and the smallest; then a clock 10 minutes off, as found before an estimate.
    for (const QSize size : {QSize(1100, 750), QSize(800, 500)}) {
        for (const Look &look : looks) {
            ok &= shoot(folder, QStringLiteral("28_clip_review_%1_%2").arg(size.width()).arg(look.name),
                        look.options, [size](AppSession &s) {
                            resize(s, size);
                            openClipReview(s);
                        });
        }
    }
    // A generated day of two cameras with the phone ahead of them: the offset
    // found, each camera's clips, takes left out with their reasons; in both
    // languages, at the smallest window and a large one.
    QTemporaryDir generatedFolder;
    const moravel::testing::GeneratedCameraDay generated(2);
    const QString dayTakes = generatedFolder.filePath(QStringLiteral("generated_day.json"));
    const QString dayClips = generatedFolder.filePath(QStringLiteral("generated_day.ale"));
    for (const auto &[path, text] :
         {std::pair{dayTakes, generated.takesJson()}, std::pair{dayClips, generated.clipList()}}) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.flush())
            return 1;
    }
    for (const auto &[name, options, size] :
         {std::tuple{QStringLiteral("32_clip_review_generated_day_dark"), english, QSize(1400, 950)},
          std::tuple{QStringLiteral("33_clip_review_generated_day_italian_small"), italian,
                     QSize(800, 500)}}) {
        ok &= shoot(folder, name, options, [&](AppSession &s) {
            resize(s, size);
            openClipReview(s, dayTakes, dayClips,
                           [&s] { s.root().exporter()->exportAs(moravel::ExportFormat::Ale); });
        });
    }
    // The numbering checks: the pill and its panel after a jump, and the
    // marked scene cards with one mark's tooltip, in every look.
    for (const Look &look : looks) {
        ok &= shoot(folder, QStringLiteral("30_checks_panel_%1").arg(look.name), look.options,
                    [](AppSession &s) {
                        loadProblems(s);
                        QTest::mouseClick(&s.window(), Qt::LeftButton, Qt::NoModifier,
                                          s.centreOf(s.item(QStringLiteral("checkPill"))));
                        QTRY_VERIFY(s.findItem(QStringLiteral("checkRow1")));
                        QTest::qWait(300);
                        QTest::mouseClick(&s.window(), Qt::LeftButton, Qt::NoModifier,
                                          s.centreOf(s.item(QStringLiteral("checkRow1"))));
                    });
        ok &= shoot(folder, QStringLiteral("31_checks_cards_%1").arg(look.name), look.options,
                    [](AppSession &s) {
                        loadProblems(s);
                        s.browse().toggleView();
                        QTest::qWait(300);
                        QQuickItem *mark = nullptr;
                        QTRY_VERIFY((mark = s.findItem(QStringLiteral("sceneCard1"))) != nullptr);
                        for (QQuickItem *item : mark->findChildren<QQuickItem *>(QStringLiteral("checkMark")))
                            mark = item;
                        QTest::mouseMove(&s.window(), s.centreOf(mark));
                        QTest::qWait(700);
                    });
    }
    // An offset given that the one found beats: the sheet says so.
    ok &= shoot(folder, QStringLiteral("29_clip_review_offset_italian"), italian, [](AppSession &s) {
        openClipReview(s);
        s.root().clipMatch()->setClockOffset(600);
        QTRY_VERIFY(!s.root().clipMatch()->busy());
    });
    // One take logged far from every clip: nothing placed, the export is
    // off, the offset found is told uncertain; the offset field has the focus.
    ok &= shoot(folder, QStringLiteral("30_clip_review_nothing_placed_light"), light, [](AppSession &s) {
        openClipReview(s, [&s] {
            s.browse().filters()->setSearchText(QStringLiteral("after lunch"));
            s.root().exporter()->exportAs(moravel::ExportFormat::Ale);
        });
        QTRY_VERIFY(!s.root().clipMatch()->busy());
        QTest::keyClick(&s.window(), Qt::Key_Tab);
        QTest::keyClick(&s.window(), Qt::Key_Tab);
    });
    // The day selector open, a day chosen and the pointer on the next one.
    for (const Look &look : looks) {
        ok &= shoot(folder, QStringLiteral("31_day_selector_") + look.name, look.options, [](AppSession &s) {
            loadSample(s);
            s.browse().filters()->setSelectedDay(1);
            QQuickItem *combo = s.item(QStringLiteral("dayCombo"));
            QTest::mouseClick(&s.window(), Qt::LeftButton, Qt::NoModifier, s.centreOf(combo));
            QTRY_VERIFY(combo->property("popup").value<QObject *>()->property("opened").toBool());
            QTest::mouseMove(&s.window(), s.centreOf(combo) + QPoint(0, qRound(3 * combo->height())));
        });
    }
    // The sample and a second phone's log open together, a take of the
    // second selected: the status and the details name its file.
    const QString secondPhone = exports.filePath(QStringLiteral("second_unit_phone.json"));
    QFile second(secondPhone);
    ok &= second.open(QIODevice::WriteOnly) &&
          second.write(
              R"({"takes": [{"id": 900, "title": "Second unit", "scene": 40, "take": 1, "is_good": true,
              "notes": "Drone pass over the harbour", "created_at": "2025-03-05T18:10:00"}]})") > 0;
    second.close();
    for (const auto &[name, options, size] :
         {std::tuple{QStringLiteral("english_dark"), english, QSize(800, 500)},
          std::tuple{QStringLiteral("italian_light"), AppSession::Options{{QStringLiteral("it-IT")}, false},
                     QSize(1280, 800)}}) {
        ok &= shoot(folder, QStringLiteral("32_two_files_") + name, options, [&, size = size](AppSession &s) {
            s.dropFiles({kSample, secondPhone});
            QTRY_COMPARE_WITH_TIMEOUT(s.browse().fileCount(), 2, 10000);
            resize(s, size);
            QTest::qWait(600);
            s.browse().chooseTakeAt(s.browse().takeTable()->rowCount() - 1);
            QTest::mouseMove(&s.window(), QPoint(5, size.height() - 5));
        });
    }
    // The export menu in the smallest window: every entry and "Print…" reachable.
    ok &= shoot(folder, QStringLiteral("33_export_menu_800"), english, [](AppSession &s) {
        loadSample(s);
        resize(s, QSize(800, 500));
        QTest::mouseClick(&s.window(), Qt::LeftButton, Qt::NoModifier,
                          s.centreOf(s.item(QStringLiteral("exportButton"))));
        QObject *menu = s.window().findChild<QObject *>(QStringLiteral("exportMenu"));
        QTRY_VERIFY(menu->property("opened").toBool());
    });
    // A week from two phones: the third shoot day picked, its numbering
    // checks open.
    const QString thirdDay = exports.filePath(QStringLiteral("phone_b_day3.json"));
    QFile day3(thirdDay);
    ok &= day3.open(QIODevice::WriteOnly) && day3.write(R"({"export_date": "2025-03-07T21:00:00", "takes": [
              {"id": 31, "title": "Night Ferry", "scene": 14, "take": 1, "notes": "Rehearsal, rolled anyway",
               "created_at": "2025-03-07T09:05:00"},
              {"id": 32, "title": "Night Ferry", "scene": 14, "take": 2, "is_good": true, "notes": "Print",
               "created_at": "2025-03-07T09:12:00"},
              {"id": 33, "title": "Night Ferry", "scene": 14, "take": 4, "notes": "Boom dipped",
               "created_at": "2025-03-07T09:20:00"},
              {"id": 34, "title": "Night Ferry", "scene": 15, "take": 1, "notes": "Light changing",
               "created_at": "2025-03-07T11:40:00"}]})") > 0;
    day3.close();
    for (const Look &look : {looks[1], looks[2]}) {
        ok &= shoot(folder, QStringLiteral("34_day_three_checks_") + look.name, look.options,
                    [&](AppSession &s) {
                        s.dropFiles({kSample, thirdDay});
                        QTRY_COMPARE_WITH_TIMEOUT(s.browse().fileCount(), 2, 10000);
                        s.browse().filters()->setSelectedDay(3);
                        QTest::qWait(600);
                        QTest::mouseClick(&s.window(), Qt::LeftButton, Qt::NoModifier,
                                          s.centreOf(s.item(QStringLiteral("checkPill"))));
                        QTRY_VERIFY(s.findItem(QStringLiteral("checkRow0")));
                    });
    }
    // A recent file's remove button under the keyboard focus and the
    // pointer, and the offer to forget a recent file that no longer opens,
    // in the smallest window and full HD.
    for (const Look &look : {looks[0], looks[3]}) {
        ok &= shoot(folder, QStringLiteral("35_recent_remove_") + look.name, look.options, [](AppSession &s) {
            loadCopies(s, {QStringLiteral("day 1.json"), QStringLiteral("day 2 – second unit.json")});
            s.settings().openSettings();
            QTRY_VERIFY(s.item(QStringLiteral("settingsDialog"))->isVisible());
            QTest::qWait(300);
            s.item(QStringLiteral("removeRecentFile0"))->forceActiveFocus(Qt::TabFocusReason);
            QTest::mouseMove(&s.window(), s.centreOf(s.item(QStringLiteral("removeRecentFile1"))));
            QTest::qWait(900); // the tooltip's delay
        });
        for (const QSize size : {QSize(800, 500), QSize(1920, 1080)}) {
            ok &= shoot(folder, QStringLiteral("36_recent_gone_%1_%2").arg(size.width()).arg(look.name),
                        look.options, [size](AppSession &s) {
                            resize(s, size);
                            const QString gone = loadCopies(s, {QStringLiteral("day 2 – second unit.json")});
                            QFile::remove(gone);
                            s.document().openRecentFile(gone);
                            QTRY_VERIFY(s.findItem(QStringLiteral("messageAction")));
                        });
        }
    }
    // The PDF report of a long day being drawn: the loading bar runs along
    // the top and the export button rests. Drawn for real, then held at a
    // share told by a drawing of the test's own.
    const QString longDay = exports.filePath(QStringLiteral("long_day.json"));
    QFile longDayFile(longDay);
    ok &= longDayFile.open(QIODevice::WriteOnly);
    longDayFile.write(R"({"takes": [)");
    for (int id = 1; id <= 50000; ++id) {
        longDayFile.write(
            (id > 1 ? "," : "") + QByteArray(R"({"id": )") + QByteArray::number(id) +
            R"(, "title": "Night Ferry", "scene": )" + QByteArray::number(id / 12 + 1) + R"(, "take": )" +
            QByteArray::number(id % 12 + 1) + R"(, "is_good": )" + (id % 3 ? "false" : "true") +
            R"(, "notes": "Wide on the deck, rain starting", "created_at": "2025-03-07T09:00:00Z"})");
    }
    longDayFile.write("]}");
    longDayFile.close();
    for (const Look &look : {looks[0], looks[3]}) {
        for (const bool told : {false, true}) {
            const QString name = QStringLiteral("37_report_drawing_%1_%2")
                                     .arg(told ? QStringLiteral("share") : QStringLiteral("real"), look.name);
            ok &= shoot(folder, name, look.options, [&](AppSession &s) {
                s.dropFiles({longDay});
                QTRY_VERIFY_WITH_TIMEOUT(s.browse().hasExport(), 20000);
                QTest::qWait(600);
                if (told) {
                    s.root().exporter()->setPdfDrawing([](const moravel::DailyReport &, QPageSize::PageSizeId,
                                                          const std::function<void(double)> &progress) {
                        progress(0.4);
                        QThread::sleep(2);
                        return std::string();
                    });
                }
                QTest::mouseClick(&s.window(), Qt::LeftButton, Qt::NoModifier,
                                  s.centreOf(s.item(QStringLiteral("exportButton"))));
                QObject *menu = s.window().findChild<QObject *>(QStringLiteral("exportMenu"));
                QTRY_VERIFY(menu->property("opened").toBool());
                QTest::mouseClick(&s.window(), Qt::LeftButton, Qt::NoModifier,
                                  s.centreOf(s.item(QStringLiteral("exportPdf"))));
                QTRY_VERIFY(s.root().exporter()->busy());
                QTest::mouseMove(&s.window(), s.centreOf(s.item(QStringLiteral("exportButton"))));
            });
        }
    }
    // The settings and a stack of messages (an error above a piece of
    // information, the pointer elsewhere) at the smallest, the default and a
    // full HD window, in every look; the app's own open dialog with two files
    // picked; the notes box reached by Tab.
    for (const QSize size : {QSize(800, 500), QSize(1100, 750), QSize(1920, 1080)}) {
        for (const Look &look : looks) {
            const QString at = QStringLiteral("%1_%2").arg(size.width()).arg(look.name);
            ok &= shoot(folder, QStringLiteral("37_settings_") + at, look.options, [size](AppSession &s) {
                loadSample(s);
                resize(s, size);
                s.settings().openSettings();
                QTRY_VERIFY(s.item(QStringLiteral("settingsDialog"))->isVisible());
            });
            ok &= shoot(folder, QStringLiteral("38_messages_") + at, look.options, [size](AppSession &s) {
                loadSample(s);
                resize(s, size);
                s.dropFiles({QStringLiteral("clapper.png")});
                s.browse().chooseTakeAt(1);
                QMetaObject::invokeMethod(s.window().findChild<QObject *>(QStringLiteral("messageQueue")),
                                          "post",
                                          Q_ARG(QString, QStringLiteral("Exported to: /home/editor/Documents/"
                                                                        "moravel_La Citta Sommersa.md")),
                                          Q_ARG(bool, false));
                QTest::mouseMove(&s.window(), QPoint(size.width() / 2, 60));
            });
        }
    }
    for (const Look &look : looks) {
        ok &= shoot(folder, QStringLiteral("39_open_chooser_") + look.name, look.options, [&](AppSession &s) {
            resize(s, QSize(800, 500));
            s.document().openFile();
            QTRY_VERIFY(s.item(QStringLiteral("fileChooser"))->isVisible());
            typeText(s, exportFolder);
            QTest::keyClick(&s.window(), Qt::Key_Return);
            QTRY_VERIFY(s.findItem(QStringLiteral("fileChooserRow2")));
            for (const auto &[row, modifiers] :
                 {std::pair{1, Qt::NoModifier}, std::pair{2, Qt::ControlModifier}})
                QTest::mouseClick(&s.window(), Qt::LeftButton, modifiers,
                                  s.centreOf(s.item(QStringLiteral("fileChooserRow%1").arg(row))));
        });
    }
    // The file types of the clip list chooser, listed from the keyboard, at
    // the smallest and a large size.
    for (const QSize size : {QSize(800, 500), QSize(1920, 1080)}) {
        for (const Look &look : looks) {
            const QString name =
                QStringLiteral("39_open_chooser_types_%1_%2").arg(size.width()).arg(look.name);
            ok &= shoot(folder, name, look.options, [&, size](AppSession &s) {
                loadSample(s);
                resize(s, size);
                s.root().exporter()->exportAs(moravel::ExportFormat::Ale);
                QTRY_VERIFY(s.item(QStringLiteral("fileChooser"))->isVisible());
                typeText(s, exportFolder);
                QTest::keyClick(&s.window(), Qt::Key_Return);
                QTRY_VERIFY(s.findItem(QStringLiteral("fileChooserRow0")));
                QTest::keyClick(&s.window(), Qt::Key_Tab);
                QTest::keyClick(&s.window(), Qt::Key_Space);
                QTRY_VERIFY(s.item(QStringLiteral("fileChooserType"))
                                ->property("popup")
                                .value<QObject *>()
                                ->property("opened")
                                .toBool());
            });
        }
    }
    // The shortcuts' key caps: Backtab from the opened settings scrolls to their end.
    for (const Look &look : looks) {
        ok &= shoot(folder, QStringLiteral("41_settings_keys_800_") + look.name, look.options,
                    [](AppSession &s) {
                        resize(s, QSize(800, 500));
                        s.settings().openSettings();
                        QTRY_VERIFY(s.item(QStringLiteral("settingsDialog"))->isVisible());
                        QTest::qWait(300);
                        QTest::keyClick(&s.window(), Qt::Key_Backtab, Qt::ShiftModifier);
                    });
    }
    ok &= shoot(folder, QStringLiteral("40_notes_focus_italian"), italian, [](AppSession &s) {
        loadSample(s);
        s.browse().chooseTakeAt(2);
        QTest::qWait(300);
        s.item(QStringLiteral("detailNotes"))->forceActiveFocus(Qt::TabFocusReason);
    });
    // Two productions with a scene 4 each, at the three sizes in every look:
    // the toolbar with the detail panel open, the production column, and
    // the cards that name their production.
    const QList<Look> everyLook{{QStringLiteral("english_dark"), english},
                                {QStringLiteral("italian_dark"), italian},
                                {QStringLiteral("english_light"), light},
                                {QStringLiteral("italian_light"), {{QStringLiteral("it-IT")}, false}}};
    static QTemporaryDir productionsDir;
    const QString productions = productionsDir.filePath(QStringLiteral("two productions.json"));
    QFile productionsFile(productions);
    ok &= productionsFile.open(QIODevice::WriteOnly);
    productionsFile.write(R"({"takes": [)");
    for (int i = 0; i < 1500; ++i) {
        const bool faro = i % 3 != 0;
        productionsFile.write(QByteArray(i ? "," : "") + R"({"id": )" + QByteArray::number(i) +
                              R"(, "title": ")" + (faro ? "Il Faro" : "Night Ferry — second unit") +
                              R"(", "scene": )" + QByteArray::number(faro ? 4 + i % 5 : 4 + i % 2) +
                              R"(, "take": )" + QByteArray::number(1 + i / 7) + R"(, "is_good": )" +
                              (i % 4 ? "true" : "false") + R"(, "notes": "Take )" + QByteArray::number(i) +
                              R"(", "created_at": "2025-03-05T10:07:00Z"})");
    }
    productionsFile.write("]}");
    productionsFile.close();
    for (const QSize size : {QSize(800, 500), QSize(1100, 750), QSize(1920, 1080)}) {
        for (const Look &look : everyLook) {
            for (const bool summary : {false, true}) {
                ok &= shoot(folder,
                            QStringLiteral("37_productions_%1_%2_%3")
                                .arg(size.width())
                                .arg(summary ? QStringLiteral("cards") : QStringLiteral("table"), look.name),
                            look.options, [&, size, summary](AppSession &s) {
                                resize(s, size);
                                s.dropFiles({productions});
                                QTRY_VERIFY_WITH_TIMEOUT(s.browse().hasExport(), 10000);
                                QTest::qWait(600);
                                if (summary)
                                    s.browse().toggleView();
                                else
                                    s.browse().chooseTakeAt(0);
                                QTest::mouseMove(&s.window(), QPoint(5, size.height() - 5));
                            });
            }
        }
    }
    // A file that is still loading: the empty state names it.
    const QString slowFile = productionsDir.filePath(QStringLiteral("Il Faro – day 12.json"));
    ok &= ::mkfifo(QFile::encodeName(slowFile).constData(), 0600) == 0;
    for (const QSize size : {QSize(800, 500), QSize(1100, 750), QSize(1920, 1080)}) {
        for (const Look &look : everyLook) {
            const QString name = QStringLiteral("38_loading_%1_%2").arg(size.width()).arg(look.name);
            ok &= shoot(folder, name, look.options, [&, size](AppSession &s) {
                resize(s, size);
                s.dropFiles({slowFile});
                QTRY_VERIFY(s.document().loading());
            });
            // The load waits for a writer: one lets it end.
            if (name.startsWith(onlyStatesStartingWith)) {
                const moravel::testing::FifoWriter writer(QFile::encodeName(slowFile), R"({"takes": []})");
            }
        }
    }
    return ok ? 0 : 1;
}
