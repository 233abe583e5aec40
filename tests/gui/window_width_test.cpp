// The real window swept over every width and height from the minimum size
// up, in both languages: the scene grid's columns, a one-line note's
// ellipsis, the take table's columns beside the detail panel, texts that
// keep clear of each other and what stays on top of the window.
#include "app_session.h"

#include "browse_controller.h"
#include "document_controller.h"
#include "liquid_glass.h"
#include "settings_controller.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <optional>

using namespace moravel;

namespace {

constexpr int kScenes = 14; // more cards than the widest window has columns
const QString kMultiLineNote = QStringLiteral("Wide master; 2nd camera on the rail\nUse for coverage");

// One take per scene; the first scene's take has a note of two lines.
void writeScenes(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"takes": [)");
    for (int scene = 1; scene <= kScenes; ++scene) {
        const QByteArray notes =
            scene == 1 ? R"(Wide master; 2nd camera on the rail\nUse for coverage)" : "Clean";
        file.write(QByteArray(scene > 1 ? "," : "") + R"({"id": )" + QByteArray::number(scene) +
                   R"(, "title": "Film", "scene": )" + QByteArray::number(scene) +
                   R"(, "take": 1, "is_good": true, "notes": ")" + notes +
                   R"(", "created_at": "2025-03-05T14:07:00Z"})");
    }
    file.write("]}");
}

// Two productions, a discarded take first in scene order and the longest
// words of both languages: every kind of text the bars and rows show.
void writeTwoProductions(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"takes": [
        {"id": 1, "title": "La Città Sommersa", "scene": 12, "take": 1, "is_good": false,
         "notes": "Boom in shot, restart", "created_at": "2025-03-05T09:12:44"},
        {"id": 2, "title": "La Città Sommersa", "scene": 12, "take": 2, "is_good": true,
         "notes": "Clean. Director likes the pause before the line", "created_at": "2025-03-05T09:18:02"},
        {"id": 3, "title": "Night Ferry", "scene": 103, "take": 14, "is_good": true, "notes": "",
         "created_at": "2025-12-26T21:40:00"}]})");
}

// Two take exports of one production each, the first with a name far
// longer than the other's, and a title long enough to be cut anywhere.
QStringList writeTwoFiles(const QTemporaryDir &dir)
{
    const QString longTitle = QStringLiteral("The Lighthouse Keeper's Daughter, Second Unit");
    const auto write = [&dir](const QString &name, const QString &title, int firstId) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(R"({"takes": [)");
        for (int i = 0; i < 4; ++i)
            file.write(
                QByteArray(i ? "," : "") + R"({"id": )" + QByteArray::number(firstId + i) +
                R"(, "title": ")" + title.toUtf8() + R"(", "scene": )" + QByteArray::number(firstId + i) +
                R"(, "take": 1, "is_good": true, "notes": "n", "created_at": "2025-03-05T14:07:00Z"})");
        file.write("]}");
        return path;
    };
    return {write(QStringLiteral("Il Faro, second unit, camera B, day 12.json"), longTitle, 1),
            write(QStringLiteral("b.json"), QStringLiteral("Night Ferry"), 100)};
}

// The text of the tooltip on screen; empty when none shows.
QString shownToolTip(QQuickItem *item)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return {};
    if (item->objectName() == QStringLiteral("toolTipText"))
        return item->property("text").toString();
    for (QQuickItem *child : item->childItems())
        if (const QString text = shownToolTip(child); !text.isEmpty())
            return text;
    return {};
}

QQuickItem *findUnder(QQuickItem *item, const QString &objectName)
{
    if (item->objectName() == objectName && item->isVisible())
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findUnder(child, objectName))
            return found;
    return nullptr;
}

// The window sizes of a sweep from the minimum size to full HD.
QList<QSize> sweep(int step)
{
    QList<QSize> sizes;
    for (int width = 800; width <= 1920; width += step)
        sizes << QSize(width, 500 + (width - 800) * (1080 - 500) / (1920 - 800));
    return sizes;
}

// Waits for the layout at the new size to settle, and fails with what is wrong
// if it settles wrong.
template <typename Fault> void expectNoFault(Fault fault)
{
    if (!QTest::qWaitFor([&] { return fault().isEmpty(); }, 1000))
        QFAIL(qPrintable(fault()));
}

// Where the grid of cards departs from its column rule: as many equal columns
// as W / 310 rounded up, W the width of the summary, card i in column i mod
// columns of row i / columns, each card inside the summary. Empty when none.
QString summaryFault(AppSession &app)
{
    QQuickItem *summary = app.item(QStringLiteral("sceneSummary"));
    const qreal available = summary->width();
    const int columns = std::max(1, static_cast<int>(std::ceil(available / 310)));
    const qreal cardWidth = (available - 10 * (columns - 1)) / columns;
    const qreal cardHeight = cardWidth / 1.3;
    int seen = 0;
    for (int i = 0; i < kScenes; ++i) {
        QQuickItem *card = findUnder(summary, QStringLiteral("sceneCard%1").arg(i));
        if (!card)
            continue; // not scrolled into view
        ++seen;
        const QRectF box = card->mapRectToItem(summary, QRectF(0, 0, card->width(), card->height()));
        const QRectF expected((i % columns) * (cardWidth + 10), (i / columns) * (cardHeight + 10), cardWidth,
                              cardHeight);
        const auto off = [](qreal a, qreal b) { return std::abs(a - b) > 0.5; };
        if (off(box.x(), expected.x()) || off(box.y(), expected.y()) || off(box.width(), expected.width()) ||
            off(box.height(), expected.height()) || box.right() > available + 0.5)
            return QStringLiteral("width %1: card %2 at %3,%4 %5x%6, expected at %7,%8 %9x%10 in %11 columns")
                .arg(available)
                .arg(i)
                .arg(box.x())
                .arg(box.y())
                .arg(box.width())
                .arg(box.height())
                .arg(expected.x())
                .arg(expected.y())
                .arg(expected.width())
                .arg(expected.height())
                .arg(columns);
    }
    // Every card of the first row is built, and one of the next row.
    return seen > columns ? QString()
                          : QStringLiteral("width %1: only %2 cards built").arg(available).arg(seen);
}

// Where the note's cell departs from one line elided at its present width:
// the whole line when it fits, else as much of it as fits. Empty when none.
QString noteCellFault(AppSession &app)
{
    QQuickItem *cell = findUnder(app.item(QStringLiteral("takeRow0")), QStringLiteral("notesText"));
    if (!cell)
        return QStringLiteral("no notes cell");
    const QString line = cell->property("text").toString();
    if (line.contains(QLatin1Char('\n')))
        return QStringLiteral("the cell holds more than one line: ") + line;
    const QFontMetricsF metrics(cell->property("font").value<QFont>());
    const qreal available = cell->width();
    const qreal whole = metrics.horizontalAdvance(line);
    const qreal shown = cell->property("contentWidth").toReal();
    const bool truncated = cell->property("truncated").toBool();
    const bool fits = whole <= available;
    // An elided line ends within an ellipsis and a letter of the edge.
    const qreal slack = metrics.horizontalAdvance(QStringLiteral("W…"));
    if (truncated == fits || shown > available + 0.5 || shown < std::min(whole, available) - slack)
        return QStringLiteral("cell %1 wide shows %2 of a line of %3 (truncated: %4)")
            .arg(available)
            .arg(shown)
            .arg(whole)
            .arg(truncated);
    return {};
}

// The rectangle a text paints, in scene coordinates: its laid-out (perhaps
// elided) line placed by its alignment in its box, cut by every clipping
// ancestor. Empty for a text that paints nothing.
QRectF paintedRect(const QQuickItem *text)
{
    if (text->property("text").toString().isEmpty())
        return {};
    const qreal contentWidth = text->property("contentWidth").toReal();
    const qreal contentHeight = text->property("contentHeight").toReal();
    const qreal left = text->property("leftPadding").toReal();
    const qreal top = text->property("topPadding").toReal();
    const qreal freeX = text->width() - left - text->property("rightPadding").toReal() - contentWidth;
    const qreal freeY = text->height() - top - text->property("bottomPadding").toReal() - contentHeight;
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    const qreal x = left + (horizontal & Qt::AlignHCenter ? freeX / 2
                            : horizontal & Qt::AlignRight ? freeX
                                                          : 0);
    const qreal y = top + (vertical & Qt::AlignVCenter ? freeY / 2 : vertical & Qt::AlignBottom ? freeY : 0);
    QRectF painted = text->mapRectToScene(QRectF(x, y, contentWidth, contentHeight));
    for (const QQuickItem *up = text->parentItem(); up; up = up->parentItem())
        if (up->clip())
            painted &= up->mapRectToScene(up->boundingRect());
    return painted;
}

struct PaintedText {
    QString text;
    QRectF rect;
};

void collectPainted(const QQuickItem *item, QList<PaintedText> &texts)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput")) {
        const QRectF rect = paintedRect(item);
        if (!rect.isEmpty())
            texts.append({item->property("text").toString(), rect});
    }
    for (const QQuickItem *child : item->childItems())
        collectPainted(child, texts);
}

QString describe(const PaintedText &text)
{
    return QStringLiteral("\"%1\" [%2..%3 x %4..%5]")
        .arg(text.text)
        .arg(text.rect.left())
        .arg(text.rect.right())
        .arg(text.rect.top())
        .arg(text.rect.bottom());
}

// Where a bar or row paints a text outside itself or over another of its
// texts, one fault a line. Empty when none.
QStringList textsFaults(const QString &name, const QQuickItem *box)
{
    const QRectF bounds = box->mapRectToScene(box->boundingRect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    QList<PaintedText> texts;
    collectPainted(box, texts);
    QStringList faults;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (!bounds.contains(texts[i].rect))
            faults << QStringLiteral("%1 %2..%3: %4 sticks out")
                          .arg(name)
                          .arg(bounds.left())
                          .arg(bounds.right())
                          .arg(describe(texts[i]));
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const QRectF common = texts[i].rect & texts[j].rect;
            if (common.width() > 0.5 && common.height() > 0.5)
                faults
                    << QStringLiteral("%1: %2 overlaps %3").arg(name, describe(texts[i]), describe(texts[j]));
        }
    }
    return faults;
}

// Every text of the bars, the table header or a row that overlaps another
// or leaves its bar or row, after the window size. Empty when none.
QString barsFault(AppSession &app)
{
    QList<std::pair<QString, QQuickItem *>> boxes;
    for (const char *bar : {"titleBar", "toolbar", "filterBar", "takeTableHeader"})
        boxes.append({QString::fromLatin1(bar), app.item(QString::fromLatin1(bar))});
    for (int row = 0;; ++row) {
        const QString name = QStringLiteral("takeRow%1").arg(row);
        QQuickItem *item = findUnder(app.window().contentItem(), name);
        if (!item)
            break;
        boxes.append({name, item});
    }
    QStringList faults;
    for (const auto &[name, box] : boxes)
        faults << textsFaults(name, box);
    if (faults.isEmpty())
        return {};
    return QStringLiteral("%1x%2:\n").arg(app.window().width()).arg(app.window().height()) +
           faults.join(QLatin1Char('\n'));
}

// Where the detail region departs from its width: its whole 320 from the
// default window size up, never less than 240 below it, none while closed.
// Empty when none.
QString detailRegionFault(const QQuickItem *detail, int windowWidth, bool open)
{
    const qreal width = detail->width();
    const bool right = !open ? width == 0 : windowWidth >= 1100 ? width == 320 : width >= 240 && width <= 320;
    if (right)
        return {};
    return QStringLiteral("%1 wide: detail region %2 wide").arg(windowWidth).arg(width);
}

// The characters of an elided cell's text that show besides the ellipsis.
qsizetype shownCharacters(const QQuickItem *cell)
{
    const QString text = cell->property("text").toString();
    const QFontMetricsF metrics(cell->property("font").value<QFont>());
    const QString shown = metrics.elidedText(text, Qt::ElideRight, cell->width());
    return shown.endsWith(QChar(0x2026)) ? shown.size() - 1 : shown.size();
}

// Where a column of the table shows less than it must at the present size:
// a column narrower than its least width, a label, number or date cut, a
// production name or a note cut to fewer than 8 or 12 characters, or rows
// wider than the table without the bar that scrolls them. Empty when none.
QString columnsFault(AppSession &app, bool several)
{
    QStringList faults;
    const QQuickItem *table = app.item(QStringLiteral("takeTable"));
    const QVariantList widths = table->property("columnWidths").toList();
    const QVariantList least = table->property("minimumWidths").toList();
    const QList<int> columns = several ? QList<int>{5, 0, 1, 2, 3, 4} : QList<int>{0, 1, 2, 3, 4};
    for (const int column : columns) {
        if (widths.value(column).toReal() + 0.5 < least.value(column).toReal())
            faults << QStringLiteral("column %1 is %2 wide, less than %3")
                          .arg(column)
                          .arg(widths.value(column).toReal())
                          .arg(least.value(column).toReal());
        const QQuickItem *label = app.item(QStringLiteral("header%1").arg(column));
        if (label->property("truncated").toBool())
            faults << QStringLiteral("the label \"%1\" is cut").arg(label->property("text").toString());
    }
    const QQuickItem *list = app.item(QStringLiteral("takeRows"));
    const bool sideways = list->property("contentWidth").toReal() > list->width() + 0.5;
    if (sideways != app.item(QStringLiteral("takeRowsSideways"))->isVisible())
        faults << QStringLiteral("rows %1 wide in a list %2 wide, the scroll bar %3")
                      .arg(list->property("contentWidth").toReal())
                      .arg(list->width())
                      .arg(sideways ? QStringLiteral("hidden") : QStringLiteral("shown"));
    for (int row = 0;; ++row) {
        QQuickItem *item = findUnder(app.window().contentItem(), QStringLiteral("takeRow%1").arg(row));
        if (!item)
            break;
        if (item->width() > list->property("contentWidth").toReal() + 0.5)
            faults << QStringLiteral("row %1 is wider than the rows scroll").arg(row);
        for (const char *name : {"sceneText", "takeText", "dateText"}) {
            const QQuickItem *text = findUnder(item, QString::fromLatin1(name));
            if (text->property("truncated").toBool())
                faults << QStringLiteral("row %1: %2 cut").arg(row).arg(QString::fromLatin1(name));
        }
        for (const auto &[name, characters] : {std::pair("notesText", 12), std::pair("productionText", 8)}) {
            const QQuickItem *text = findUnder(item, QString::fromLatin1(name));
            if (!text) {
                if (several || QLatin1String(name) != QLatin1String("productionText"))
                    faults << QStringLiteral("row %1: no %2").arg(row).arg(QString::fromLatin1(name));
                continue;
            }
            const qsizetype whole = text->property("text").toString().size();
            if (const qsizetype shown = shownCharacters(text); shown < std::min<qsizetype>(characters, whole))
                faults << QStringLiteral("row %1: %2 shows %3 characters of \"%4\"")
                              .arg(row)
                              .arg(QString::fromLatin1(name))
                              .arg(shown)
                              .arg(text->property("text").toString());
        }
    }
    if (faults.isEmpty())
        return {};
    return QStringLiteral("%1x%2:\n").arg(app.window().width()).arg(app.window().height()) +
           faults.join(QLatin1Char('\n'));
}

// Opens the detail panel on the first row, by a click once the table has
// faded in.
void selectFirstTake(AppSession &app)
{
    QTRY_COMPARE(app.item(QStringLiteral("contentArea"))->opacity(), 1.0);
    QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier,
                      app.centreOf(app.item(QStringLiteral("takeRow0"))));
    QTRY_VERIFY(app.item(QStringLiteral("detailPanel"))->isVisible());
}

void languages()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << QStringLiteral("en-US");
    QTest::newRow("Italian") << QStringLiteral("it-IT");
}

} // namespace

class WindowWidthTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_store.emplace();
        m_data = std::make_unique<QTemporaryDir>();
        m_scenes = m_data->filePath(QStringLiteral("scenes.json"));
        writeScenes(m_scenes);
    }
    void cleanup()
    {
        m_store.reset();
        m_data.reset();
    }

    void sceneGridKeepsItsColumnRuleAtEveryWidth_data() { languages(); }
    void sceneGridKeepsItsColumnRuleAtEveryWidth();
    void aNoteOfTwoLinesIsElidedToItsPresentWidth_data() { languages(); }
    void aNoteOfTwoLinesIsElidedToItsPresentWidth();
    void theDropOverlayCoversTheMessageBar();
    void noTextOfABarOrRowOverlapsOrLeavesIt_data();
    void noTextOfABarOrRowOverlapsOrLeavesIt();
    void theClipReviewKeepsItsTextsApartAtEverySize_data() { languages(); }
    void theClipReviewKeepsItsTextsApartAtEverySize();
    void theDialogsFitTheWindowAndTheKeyCapsTheirKeys_data() { languages(); }
    void theDialogsFitTheWindowAndTheKeyCapsTheirKeys();
    void theToolbarKeepsItsLabelsAndTheProductionName_data();
    void theToolbarKeepsItsLabelsAndTheProductionName();
    void theToolbarStandsStillWhileTheSelectionMoves_data() { languages(); }
    void theToolbarStandsStillWhileTheSelectionMoves();
    void aCutProductionNameShowsWholeInATooltip_data() { languages(); }
    void aCutProductionNameShowsWholeInATooltip();
    void everyColumnKeepsItsLeastWidthWithThePanelOpenOrClosed_data();
    void everyColumnKeepsItsLeastWidthWithThePanelOpenOrClosed();
    void rowsWiderThanTheTableScrollSidewaysAndShowCutTextsWhole_data() { languages(); }
    void rowsWiderThanTheTableScrollSidewaysAndShowCutTextsWhole();

private:
    std::optional<PrivateSettingsStore> m_store;
    std::unique_ptr<QTemporaryDir> m_data;
    QString m_scenes;
};

void WindowWidthTest::sceneGridKeepsItsColumnRuleAtEveryWidth()
{
    QFETCH(QString, locale);
    AppSession app({{locale}, false}); // the light theme: no blur to redraw at each size
    app.dropFiles({m_scenes});
    QTRY_VERIFY(app.browse().hasExport());
    app.browse().toggleView();
    QTRY_VERIFY(app.item(QStringLiteral("sceneSummary"))->isVisible());

    // Steps of a few pixels cross every column boundary near its edge.
    for (const QSize size : sweep(7)) {
        resize(app, size);
        expectNoFault([&] { return summaryFault(app); });
        if (QTest::currentTestFailed())
            return;
    }
}

void WindowWidthTest::aNoteOfTwoLinesIsElidedToItsPresentWidth()
{
    QFETCH(QString, locale);
    AppSession app({{locale}, false}); // the light theme: no blur to redraw at each size
    app.dropFiles({m_scenes});
    QTRY_VERIFY(app.browse().hasExport());
    QTRY_VERIFY(app.atRest());

    // Growing, shrinking and growing again: the ellipsis follows each width.
    QList<QSize> sizes = sweep(40);
    QList<QSize> shrinking(sizes.crbegin(), sizes.crend());
    for (const QList<QSize> &pass : {sizes, shrinking, sizes}) {
        for (const QSize size : pass) {
            resize(app, size);
            expectNoFault([&] { return noteCellFault(app); });
            if (QTest::currentTestFailed())
                return;
        }
    }
}

void WindowWidthTest::theDropOverlayCoversTheMessageBar()
{
    AppSession app;
    app.dropFiles({m_data->filePath(QStringLiteral("clapper.png"))}); // refused: not a take export
    QTRY_VERIFY(app.findItem(QStringLiteral("messageBar")));
    QQuickItem *bar = app.item(QStringLiteral("messageBar"));
    QTRY_COMPARE(bar->opacity(), 1.0);

    app.dragEnter({m_scenes});
    QTRY_VERIFY(app.item(QStringLiteral("dropOverlay"))->isVisible());
    QVERIFY(bar->isVisible());
    // The bar's red shows only through the overlay's veil, never pure.
    const QPointF corner = bar->mapToScene(QPointF(4, 4));
    const QColor seen = pixel(app.grab(), qRound(corner.x()), qRound(corner.y()));
    const QColor red = LiquidGlass::accentRed();
    const int distance = std::abs(seen.red() - red.red()) + std::abs(seen.green() - red.green()) +
                         std::abs(seen.blue() - red.blue());
    QVERIFY2(distance > 60, qPrintable(seen.name()));
}

void WindowWidthTest::noTextOfABarOrRowOverlapsOrLeavesIt_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("detailOpen");
    for (const auto &[language, locale] : {std::pair("English", "en-US"), std::pair("Italian", "it-IT")})
        for (const bool open : {false, true})
            QTest::addRow("%s, detail %s", language, open ? "open" : "closed")
                << QString::fromLatin1(locale) << open;
}

void WindowWidthTest::noTextOfABarOrRowOverlapsOrLeavesIt()
{
    QFETCH(QString, locale);
    QFETCH(bool, detailOpen);
    const QString path = m_data->filePath(QStringLiteral("two_productions.json"));
    writeTwoProductions(path);
    AppSession app({{locale}, false}); // the light theme: no blur to redraw at each size
    app.dropFiles({path});
    QTRY_VERIFY(app.browse().hasExport());
    if (detailOpen)
        selectFirstTake(app);

    const QQuickItem *detail = app.item(QStringLiteral("detailRegion"));
    for (const QSize size : sweep(32)) {
        resize(app, size);
        expectNoFault([&] {
            if (const QString fault = detailRegionFault(detail, size.width(), detailOpen); !fault.isEmpty())
                return fault;
            return barsFault(app);
        });
        if (QTest::currentTestFailed())
            return;
    }
}

// The review sheet from the smallest window up: every text inside the
// sheet and clear of the others, and room for rows of the table.
void WindowWidthTest::theClipReviewKeepsItsTextsApartAtEverySize()
{
    QFETCH(QString, locale);
    AppSession app({{locale}, false}); // the light theme: no blur to redraw at each size
    openClipReview(app);
    const QQuickItem *panel = app.item(QStringLiteral("clipReviewPanel"));
    const QQuickItem *rows = app.item(QStringLiteral("clipMatchRows"));
    for (const QSize size : sweep(32)) {
        resize(app, size);
        expectNoFault([&] {
            QStringList faults = textsFaults(QStringLiteral("clipReviewPanel"), panel);
            if (rows->height() < 2 * 32)
                faults << QStringLiteral("the table is %1 high").arg(rows->height());
            if (faults.isEmpty())
                return QString();
            return QStringLiteral("%1x%2:\n").arg(size.width()).arg(size.height()) +
                   faults.join(QLatin1Char('\n'));
        });
        if (QTest::currentTestFailed())
            return;
    }
}

// At the smallest window and the default one: the settings and the welcome
// wizard lie inside the window, the settings' last control scrolls into it,
// and the key caps of each shortcut hold its keys as the platform writes them.
void WindowWidthTest::theDialogsFitTheWindowAndTheKeyCapsTheirKeys()
{
    QFETCH(QString, locale);
    const auto inside = [](const QQuickItem *item, const QRectF &area) {
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return area.contains(box);
    };
    for (const QSize size : {QSize(800, 500), QSize(1100, 750)}) {
        const QString at = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        AppSession app({{locale}, true, true});
        resize(app, size);
        const QRectF window(QPointF(0, 0), QSizeF(size));
        QTRY_VERIFY(app.item(QStringLiteral("onboardingDialog"))->isVisible());
        QTRY_VERIFY(app.atRest());
        QVERIFY2(inside(app.item(QStringLiteral("onboardingPanel")), window), qPrintable(at));
        for (const QString &name : {QStringLiteral("onboardingLeft"), QStringLiteral("onboardingRight")})
            QVERIFY2(inside(app.item(name), window), qPrintable(at + name));
        QTest::keyClick(&app.window(), Qt::Key_Tab);
        QTest::keyClick(&app.window(), Qt::Key_Space); // "Skip"
        QTRY_VERIFY(!app.item(QStringLiteral("onboardingDialog"))->isVisible());

        app.settings().openSettings();
        QTRY_VERIFY(app.item(QStringLiteral("settingsDialog"))->isVisible());
        QTRY_VERIFY(app.atRest());
        QQuickItem *sections = app.item(QStringLiteral("settingsSections"));
        QVERIFY2(inside(app.item(QStringLiteral("settingsPanel")), window), qPrintable(at));
        QVERIFY2(inside(app.item(QStringLiteral("closeSettings")), window), qPrintable(at));
        QTest::keyClick(&app.window(), Qt::Key_Backtab, Qt::ShiftModifier);
        QQuickItem *last = app.item(QStringLiteral("showWelcomeWizard"));
        QTRY_VERIFY(last->hasActiveFocus());
        const QRectF view = sections->mapRectToScene(QRectF(0, 0, sections->width(), sections->height()));
        QTRY_VERIFY2(inside(last, view.intersected(window)), qPrintable(at));

        QStringList keys;
        for (QQuickItem *row : itemsNamed(sections, QStringLiteral("shortcutRow"))) {
            QStringList caps;
            for (QQuickItem *cap : itemsNamed(row, QStringLiteral("keyCap"))) {
                const QQuickItem *text = itemsNamed(cap, QStringLiteral("keyCapText")).value(0);
                caps << text->property("text").toString();
                QVERIFY2(text->implicitWidth() + 16 <= cap->width(), qPrintable(caps.last()));
            }
            keys << caps.join(u'+');
        }
        QCOMPARE(keys,
                 (QStringList{QStringLiteral("Ctrl+O"), QStringLiteral("Ctrl+Shift+O"),
                              QStringLiteral("Ctrl+E"), QStringLiteral("Ctrl+P"), QStringLiteral("Ctrl+F"),
                              QStringLiteral("Ctrl+K"), QStringLiteral("Esc")}));
    }
}

void WindowWidthTest::theToolbarKeepsItsLabelsAndTheProductionName_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("detailOpen");
    QTest::addColumn<bool>("labels");
    for (const auto &[language, locale] : {std::pair("English", "en-US"), std::pair("Italian", "it-IT")}) {
        for (const int width : {800, 1100, 1150, 1600}) {
            for (const bool open : {false, true}) {
                // Icons alone are for windows narrower than the default
                // only: there the labels may go, or stay where they fit.
                const bool labels = width >= 1100;
                QTest::addRow("%s, %d, detail %s", language, width, open ? "open" : "closed")
                    << QString::fromLatin1(locale) << width << open << labels;
            }
        }
    }
}

// The buttons keep their labels at the default size and wider, in both
// languages, with the detail panel open or not: the status pill gives up
// its room first. The production name is never hidden, only cut, and
// every part of the bar stays inside it.
void WindowWidthTest::theToolbarKeepsItsLabelsAndTheProductionName()
{
    QFETCH(QString, locale);
    QFETCH(int, width);
    QFETCH(bool, detailOpen);
    QFETCH(bool, labels);
    QTemporaryDir dir;
    AppSession app({{locale}, false});
    resize(app, QSize(width, width == 800 ? 500 : 750));
    app.dropFiles(writeTwoFiles(dir));
    QTRY_COMPARE(app.browse().fileCount(), 2);
    if (detailOpen)
        selectFirstTake(app);
    QTRY_VERIFY(app.atRest());

    for (const char *button : {"openFileButton", "addFileButton", "exportButton", "viewToggle"})
        QVERIFY2(!labels || !app.item(QString::fromLatin1(button))->property("compact").toBool(), button);
    const QQuickItem *name = app.item(QStringLiteral("productionName"));
    QVERIFY(name->isVisible());
    QVERIFY2(name->property("contentWidth").toReal() >= 30, qPrintable(QString::number(name->width())));
    const QQuickItem *toolbar = app.item(QStringLiteral("toolbar"));
    const QRectF bar = toolbar->mapRectToScene(toolbar->boundingRect());
    for (const char *part : {"openFileButton", "addFileButton", "exportButton", "viewToggle",
                             "productionPill", "checkPill", "statusPill"}) {
        const QQuickItem *item = app.item(QString::fromLatin1(part));
        if (!item->isVisible())
            continue;
        const QRectF box = item->mapRectToScene(item->boundingRect());
        QVERIFY2(bar.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box), part);
    }
    QCOMPARE(barsFault(app), QString());
}

// The status names the selected take's file, but the pill is as wide as
// for any of the files: the arrows move through rows of both files without
// moving a thing in the bar. A wider window never shows less of it.
void WindowWidthTest::theToolbarStandsStillWhileTheSelectionMoves()
{
    QFETCH(QString, locale);
    QTemporaryDir dir;
    AppSession app({{locale}, false});
    app.dropFiles(writeTwoFiles(dir));
    QTRY_COMPARE(app.browse().fileCount(), 2);
    QTRY_COMPARE(app.item(QStringLiteral("contentArea"))->opacity(), 1.0);
    const QStringList parts = {QStringLiteral("productionPill"), QStringLiteral("checkPill"),
                               QStringLiteral("statusPill")};
    const auto geometry = [&] {
        QList<QRectF> boxes;
        for (const QString &part : parts) {
            const QQuickItem *item = app.item(part);
            boxes << item->mapRectToScene(item->boundingRect());
        }
        return boxes;
    };
    qreal shownBefore = 0;
    for (const int width : {1100, 1150, 1500, 1600}) {
        resize(app, QSize(width, 750));
        QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier,
                          app.centreOf(app.item(QStringLiteral("takeRow0"))));
        QTRY_VERIFY(app.browse().hasSelection());
        QTRY_VERIFY(app.atRest());
        const QList<QRectF> first = geometry();
        const QQuickItem *status = app.item(QStringLiteral("statusText"));
        for (int row = 1; row < 8; ++row) {
            QTest::keyClick(&app.window(), Qt::Key_Down);
            QTRY_COMPARE(app.browse().takeTable()->rowOf(app.browse().selectedTake()), row);
            QTRY_VERIFY(app.atRest()); // a layout moved by the key is redone first
            QCOMPARE(geometry(), first);
        }
        // The last row is of the file with the long name.
        QVERIFY(status->property("text").toString().endsWith(QStringLiteral("b.json")));
        QTest::keyClick(&app.window(), Qt::Key_Home);
        QTRY_VERIFY(status->property("text").toString().endsWith(QStringLiteral("day 12.json")));
        QTRY_VERIFY(app.atRest()); // a layout moved by the key is redone first
        QCOMPARE(geometry(), first);
        const qreal shown = status->property("contentWidth").toReal();
        QVERIFY2(shown >= shownBefore,
                 qPrintable(QStringLiteral("%1 wide: %2 < %3").arg(width).arg(shown).arg(shownBefore)));
        shownBefore = shown;
        app.browse().closeDetail();
        QTRY_VERIFY(app.atRest());
    }
}

// A production name cut in the toolbar or in the production selector is
// read whole in a tooltip.
void WindowWidthTest::aCutProductionNameShowsWholeInATooltip()
{
    QFETCH(QString, locale);
    QTemporaryDir dir;
    AppSession app({{locale}, false});
    resize(app, QSize(1100, 750));
    app.dropFiles(writeTwoFiles(dir));
    QTRY_COMPARE(app.browse().fileCount(), 2);
    selectFirstTake(app);
    QTRY_VERIFY(app.atRest());
    const QString name = app.browse().productionName();

    QQuickItem *pillName = app.item(QStringLiteral("productionName"));
    QVERIFY(pillName->property("truncated").toBool());
    QTest::mouseMove(&app.window(), app.centreOf(pillName));
    QTRY_COMPARE(shownToolTip(app.window().contentItem()), name);

    const QString title = app.browse().filters()->titles().constLast(); // the long one, after "Night Ferry"
    QQuickItem *combo = app.item(QStringLiteral("productionCombo"));
    QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier, app.centreOf(combo));
    QQuickItem *entry = nullptr;
    QTRY_VERIFY((entry = [&]() -> QQuickItem * {
                    QList<QQuickItem *> pending{app.window().contentItem()};
                    while (!pending.isEmpty()) {
                        QQuickItem *item = pending.takeFirst();
                        if (item->isVisible() && item->objectName() == QStringLiteral("comboEntryText") &&
                            item->property("text").toString() == title)
                            return item;
                        pending << item->childItems();
                    }
                    return nullptr;
                }()) != nullptr);
    QTRY_VERIFY(entry->property("truncated").toBool()); // once the list is laid out
    QTest::mouseMove(&app.window(), app.centreOf(entry));
    QTRY_COMPARE(shownToolTip(app.window().contentItem()), title);
    QTest::keyClick(&app.window(), Qt::Key_Escape);

    // Chosen, the production is cut in the selector too, and read whole.
    app.browse().filters()->setSelectedTitle(title);
    QTRY_VERIFY(app.atRest());
    QQuickItem *chosen = findUnder(combo, QStringLiteral("comboText"));
    QVERIFY(chosen);
    QVERIFY(chosen->property("truncated").toBool());
    QTest::mouseMove(&app.window(), app.centreOf(chosen));
    QTRY_COMPARE(shownToolTip(app.window().contentItem()), title);
}

void WindowWidthTest::everyColumnKeepsItsLeastWidthWithThePanelOpenOrClosed_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("several");
    for (const auto &[language, locale] : {std::pair("English", "en-US"), std::pair("Italian", "it-IT")})
        for (const bool several : {false, true})
            QTest::addRow("%s, %s", language, several ? "several productions" : "one production")
                << QString::fromLatin1(locale) << several;
}

// From the smallest window to a large one, with the detail panel open and
// closed: every column keeps its label, numbers and dates whole, and enough
// of the notes and production names to tell the takes apart; in a narrow
// window the panel gives way before the columns do.
void WindowWidthTest::everyColumnKeepsItsLeastWidthWithThePanelOpenOrClosed()
{
    QFETCH(QString, locale);
    QFETCH(bool, several);
    const QString path = m_data->filePath(QStringLiteral("two_productions.json"));
    writeTwoProductions(path);
    AppSession app({{locale}, false}); // the light theme: no blur to redraw at each size
    app.dropFiles({path});
    QTRY_VERIFY(app.browse().hasExport());
    if (!several)
        app.browse().filters()->setSelectedTitle(QStringLiteral("La Città Sommersa"));
    QTRY_COMPARE(app.browse().showsProductions(), several);
    QTRY_COMPARE(app.item(QStringLiteral("contentArea"))->opacity(), 1.0);
    const QQuickItem *detail = app.item(QStringLiteral("detailRegion"));

    for (const QSize size : {QSize(800, 500), QSize(900, 600), QSize(1100, 750), QSize(1600, 1000)}) {
        resize(app, size);
        for (const bool open : {false, true}) {
            if (open)
                app.browse().chooseTakeAt(1);
            else
                app.browse().closeDetail();
            QTRY_VERIFY(app.atRest());
            expectNoFault([&] {
                QString fault = detailRegionFault(detail, size.width(), open);
                return fault.isEmpty() ? columnsFault(app, several) : fault;
            });
            if (QTest::currentTestFailed())
                return;
        }
    }
}

// The smallest window with the panel open and a production column: the rows
// are wider than the table and scroll sideways, by Right and Left too, and
// the header goes with them. The production name and the note cut in a row
// show whole in their tooltips.
void WindowWidthTest::rowsWiderThanTheTableScrollSidewaysAndShowCutTextsWhole()
{
    QFETCH(QString, locale);
    const QString path = m_data->filePath(QStringLiteral("two_productions.json"));
    writeTwoProductions(path);
    AppSession app({{locale}, false});
    resize(app, QSize(800, 500));
    app.dropFiles({path});
    QTRY_VERIFY(app.browse().hasExport());
    selectFirstTake(app);
    QTRY_VERIFY(app.atRest());

    QQuickItem *list = app.item(QStringLiteral("takeRows"));
    QVERIFY(app.item(QStringLiteral("takeRowsSideways"))->isVisible());
    const QRectF view = list->mapRectToScene(list->boundingRect());
    QQuickItem *row = app.item(QStringLiteral("takeRow0"));
    const QQuickItem *date = findUnder(row, QStringLiteral("dateText"));
    const QQuickItem *production = findUnder(row, QStringLiteral("productionText"));
    const QQuickItem *dateLabel = app.item(QStringLiteral("header4"));
    const auto left = [](const QQuickItem *item) { return item->mapToScene(QPointF(0, 0)).x(); };
    const auto right = [](const QQuickItem *item) { return item->mapToScene(QPointF(item->width(), 0)).x(); };
    QVERIFY2(right(date) > view.right(), "the date starts out of sight");

    for (int press = 0; press < 8; ++press)
        QTest::keyClick(&app.window(), Qt::Key_Right);
    QTRY_VERIFY2(right(date) <= view.right() + 0.5, qPrintable(QString::number(right(date))));
    QCOMPARE(left(dateLabel), left(date));
    QVERIFY(left(production) < view.left());

    for (int press = 0; press < 8; ++press)
        QTest::keyClick(&app.window(), Qt::Key_Left);
    QTRY_COMPARE(list->property("contentX").toReal(), 0.0);
    QVERIFY(left(production) >= view.left());
    QCOMPARE(left(dateLabel), left(date));

    QQuickItem *second = app.item(QStringLiteral("takeRow1"));
    for (const auto &[name, whole] :
         {std::pair(QStringLiteral("productionText"), QStringLiteral("La Città Sommersa")),
          std::pair(QStringLiteral("notesText"),
                    QStringLiteral("Clean. Director likes the pause before the line"))}) {
        QQuickItem *cell = findUnder(second, name);
        QVERIFY2(cell->property("truncated").toBool(), qPrintable(name));
        QTest::mouseMove(&app.window(), app.centreOf(cell));
        QTRY_COMPARE(shownToolTip(app.window().contentItem()), whole);
    }
}

int main(int argc, char *argv[])
{
    return runGuiTests(argc, argv, [] { return std::make_unique<WindowWidthTest>(); });
}
#include "window_width_test.moc"
