// What the user waits for in the window on a large log: from the input event
// (a header click, the last key of a search word, the view toggle, the
// check pill) to the first frame that shows its result, beside the core
// operation alone on the same takes. Runs the real window under an X server:
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_window FILE.json [RUNS [ACTION]]
//
// Prints the median and the spread of each action over RUNS runs (5 by
// default); ACTION (sort, search, summary, checks) runs that one alone.
#include "app_root.h"
#include "app_session.h"
#include "browse_controller.h"
#include "check_list_model.h"
#include "document_controller.h"
#include "scene_summary_model.h"
#include "settings_controller.h"
#include "take_checks.h"
#include "take_log_set.h"
#include "take_order.h"
#include "take_table_model.h"
#include "ui_options.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace moravel;
using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The first frame that shows a change: one synchronised with the scene after
// the change was made, then swapped. Frames drawn meanwhile from an older
// scene do not count.
class FrameWatch {
public:
    explicit FrameWatch(QQuickWindow &window)
    {
        QObject::connect(
            &window, &QQuickWindow::afterSynchronizing, &m_context,
            [this] {
                if (m_changed)
                    m_synced = true;
            },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &m_context,
            [this] {
                if (m_synced && !m_shown) {
                    m_shownAt = Clock::now();
                    m_shown = true;
                }
            },
            Qt::DirectConnection);
    }

    void arm()
    {
        m_changed = false;
        m_synced = false;
        m_shown = false;
    }
    // Called on the GUI thread once the result is in the models.
    void changed() { m_changed = true; }
    // Waits for that frame; its time, or none after 20 s.
    std::optional<Clock::time_point> shown()
    {
        if (!QTest::qWaitFor([this] { return m_shown.load(); }, 20000))
            return std::nullopt;
        return m_shownAt;
    }

private:
    QObject m_context;
    std::atomic<bool> m_changed = false;
    std::atomic<bool> m_synced = false;
    std::atomic<bool> m_shown = false;
    Clock::time_point m_shownAt;
};

struct Figures {
    const char *name;
    std::vector<double> window;
    std::vector<double> core;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void print(const Figures &figures)
{
    const auto [low, high] = std::minmax_element(figures.window.begin(), figures.window.end());
    std::printf("%-28s window %8.1f ms (%.1f-%.1f)   core alone %7.1f ms   ratio %5.1fx\n", figures.name,
                median(figures.window), figures.window.empty() ? 0 : *low, figures.window.empty() ? 0 : *high,
                median(figures.core), median(figures.window) / std::max(median(figures.core), 0.001));
}

template <typename Work> double timed(Work &&work)
{
    const Clock::time_point start = Clock::now();
    work();
    return millisSince(start, Clock::now());
}

// One action in the window: `act` sends the input, `done` tells whether its
// result is in the models; the time runs from the input to the frame that
// shows it. `undo` brings the window back, untimed.
bool measure(AppSession &app, FrameWatch &watch, Figures &figures, const std::function<void()> &act,
             const std::function<bool()> &done, const std::function<void()> &undo)
{
    watch.arm();
    const Clock::time_point start = Clock::now();
    act();
    if (!QTest::qWaitFor(done, 20000))
        return false;
    watch.changed();
    // A frame is asked for once the models change; the window may not have
    // asked yet when the change came in a single turn of the loop.
    app.window().update();
    const std::optional<Clock::time_point> shown = watch.shown();
    if (!shown)
        return false;
    figures.window.push_back(millisSince(start, *shown));
    undo();
    return QTest::qWaitFor([&app] { return app.atRest(); }, 20000);
}

void click(AppSession &app, const QString &objectName)
{
    QTest::mouseClick(&app.window(), Qt::LeftButton, Qt::NoModifier, app.centreOf(app.item(objectName)));
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("MORAVEL_NON_NATIVE_DIALOGS", "1");
    UiOptions::applyDialogChoice();
    QGuiApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QGuiApplication::setOrganizationName(QStringLiteral("Moravel"));
    QGuiApplication::setApplicationName(QStringLiteral("Moravel Desktop Bench"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE.json [RUNS]\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::string_view only = argc > 3 ? argv[3] : "";
    const auto runsOf = [&](std::string_view action) { return only.empty() || only == action ? runs : 0; };

    const PrivateSettingsStore store;
    AppSession app;
    resize(app, QSize(1600, 900));
    BrowseController &browse = app.browse();
    const Clock::time_point loadStart = Clock::now();
    app.document().loadFile(path);
    if (!QTest::qWaitFor([&] { return browse.hasExport() && !app.document().loading() && app.atRest(); },
                         600000)) {
        std::fprintf(stderr, "%s did not load\n", qPrintable(path));
        return 1;
    }
    std::printf("loaded %d takes in %.0f ms\n", browse.filteredCount(), millisSince(loadStart, Clock::now()));
    FrameWatch watch(app.window());
    TakeTableModel &table = *browse.takeTable();
    const TakeList all = browse.filteredTakes();
    bool ok = true;

    // A header click: the notes column, the slowest sort, in turn up and down.
    Figures sort{"sort by notes (click)", {}, {}};
    const int notesHeader = runsOf("sort") == 0 ? -1 : [&] {
        for (int i = 0;; ++i) {
            if (!app.findItem(QStringLiteral("headerButton%1").arg(i)))
                return -1;
            click(app, QStringLiteral("headerButton%1").arg(i));
            const bool notes = table.sortColumn() == static_cast<int>(SortColumn::Notes);
            if (!QTest::qWaitFor([&app] { return app.atRest(); }, 20000))
                return -1;
            if (notes)
                return i;
        }
    }();
    for (int run = 0; ok && notesHeader >= 0 && run < runsOf("sort"); ++run) {
        const bool ascending = table.sortAscending();
        ok = measure(
            app, watch, sort, [&] { click(app, QStringLiteral("headerButton%1").arg(notesHeader)); },
            [&] { return table.sortAscending() != ascending; }, [] {});
        TakeList copy = all;
        sort.core.push_back(timed([&] { sortTakes(copy, SortColumn::Notes, !ascending); }));
    }
    if (!sort.window.empty())
        print(sort);

    // A search word typed: from its last key, the keys before it shown;
    // then the whole word at once, as a quick typist's keys come in
    // together, from its first key.
    int listsShown = 0;
    QObject::connect(&browse, &BrowseController::filteredChanged, [&listsShown] { ++listsShown; });
    const auto typeKeys = [&](std::string_view keys) {
        for (const char key : keys)
            QTest::keyClick(&app.window(), key);
    };
    // Keys that come in together, as the window system hands over the keys
    // of a quick typist: all delivered before the loop turns again.
    const auto postKeys = [&](std::string_view keys) {
        for (const char key : keys) {
            const auto code = static_cast<int>(Qt::Key_A) + (key - 'a');
            const QString text(QChar::fromLatin1(key));
            QCoreApplication::postEvent(&app.window(),
                                        new QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, text));
            QCoreApplication::postEvent(&app.window(),
                                        new QKeyEvent(QEvent::KeyRelease, code, Qt::NoModifier, text));
        }
    };
    const auto clearSearch = [&] {
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(&app.window(), Qt::Key_Backspace);
    };
    const auto shows = [&](const char *text, int listsBefore) {
        return [&browse, &listsShown, text, listsBefore] {
            return browse.filters()->searchText() == QLatin1String(text) && listsShown > listsBefore;
        };
    };
    TakeFilter focus;
    focus.search = QStringLiteral("focus");
    Figures lastKey{"search \"focus\" (last key)", {}, {}};
    Figures burst{"search \"focus\" (all keys)", {}, {}};
    click(app, QStringLiteral("searchField"));
    for (int run = 0; ok && run < runsOf("search"); ++run) {
        int before = listsShown;
        typeKeys("focu");
        ok = QTest::qWaitFor(shows("focu", before), 20000);
        before = listsShown;
        ok = ok && measure(
                       app, watch, lastKey, [&] { typeKeys("s"); }, shows("focus", before), clearSearch);
        before = listsShown;
        ok = ok && measure(
                       app, watch, burst, [&] { postKeys("focus"); }, shows("focus", before), clearSearch);
        lastKey.core.push_back(timed([&] { (void)browse.log()->apply(focus); }));
        burst.core.push_back(lastKey.core.back());
    }
    if (!lastKey.window.empty()) {
        print(lastKey);
        print(burst);
    }

    // The scene summary shown, and the table again (untimed).
    Figures summary{"scene summary (toggle)", {}, {}};
    for (int run = 0; ok && run < runsOf("summary"); ++run) {
        ok = measure(
            app, watch, summary, [&] { click(app, QStringLiteral("viewToggle")); },
            [&] { return browse.view() == BrowseController::SummaryView; },
            [&] { click(app, QStringLiteral("viewToggle")); });
        SceneSummaryModel model(app.settings());
        summary.core.push_back(timed([&] { model.setTakes(browse.log(), all, browse.showsProductions()); }));
    }
    if (!summary.window.empty())
        print(summary);

    // The checks' findings listed.
    Figures checks{"checks (pill)", {}, {}};
    for (int run = 0; ok && run < runsOf("checks"); ++run) {
        ok = QTest::qWaitFor([&] { return app.root().checks()->ready(); }, 60000) &&
             measure(
                 app, watch, checks, [&] { click(app, QStringLiteral("checkPill")); },
                 [&] {
                     const QObject *panel = app.window().findChild<QObject *>(QStringLiteral("checksPanel"));
                     return panel && panel->property("opened").toBool();
                 },
                 [&] { QTest::keyClick(&app.window(), Qt::Key_Escape); });
        checks.core.push_back(timed([&] { const TakeChecks found(*browse.log(), all); }));
    }
    if (!checks.window.empty())
        print(checks);

    if (!ok)
        std::fprintf(stderr, "an action did not show its result within 20 s\n");
    return ok ? 0 : 1;
}
