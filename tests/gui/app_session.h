#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;

namespace moravel {
class AppRoot;
class BrowseController;
class DocumentController;
class LiquidGlass;
class Preferences;
class SettingsController;
} // namespace moravel

// The real application, as the host program builds it: preferences, root,
// engine, Main.qml and the placed, shown main window. One per test.
class AppSession {
public:
    struct Options {
        QStringList systemLocales{QStringLiteral("en-US")};
        bool darkMode = true;    // stored before the root reads it
        bool firstStart = false; // true: the welcome wizard opens as on a first start
    };

    explicit AppSession(const Options &options);
    AppSession() : AppSession(Options{}) {}
    ~AppSession();

    QQuickWindow &window() const { return *m_window; }
    moravel::AppRoot &root() const { return *m_root; }
    moravel::SettingsController &settings() const;
    moravel::DocumentController &document() const;
    moravel::BrowseController &browse() const;
    moravel::LiquidGlass &palette() const;

    // The item with this objectName; fails the test when there is none.
    QQuickItem *item(const QString &objectName) const;
    // The same, or null: for items that are yet to come.
    QQuickItem *findItem(const QString &objectName) const;
    // The texts of the visible messages at the bottom of the window, top to bottom.
    QStringList shownMessages() const;
    // Whether a visible item of this C++ class is on screen, popups included.
    bool showsItemOf(const char *className) const;
    // The visible button that reads `text`, popups included; null when there is none.
    QQuickItem *button(const QString &text) const;
    QPoint centreOf(const QQuickItem *item) const;
    // The window at rest for the next step: its layout polished, the list
    // faded in or out with the log and the detail region slid open or shut.
    bool atRest() const;
    // Every visible text on screen, for checking what the user reads.
    QStringList visibleTexts() const;
    QImage grab() const;

    // Loads a take export through a real drop on the window.
    void dropFiles(const QStringList &paths);
    void dragEnter(const QStringList &paths);
    void dragLeave();

private:
    std::unique_ptr<moravel::Preferences> m_preferences;
    std::unique_ptr<moravel::AppRoot> m_root;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

// A preference store of its own for one test: QSettings reads
// XDG_CONFIG_HOME only once per process, so each test points it at a fresh
// folder for as long as this lives.
class PrivateSettingsStore {
public:
    PrivateSettingsStore();

private:
    QTemporaryDir m_folder;
};

// How long a check that something does NOT happen lets the events run: a
// click, key or answer acts within a few turns of the loop, so whatever it
// would open, post or start is there by then. Nothing to wait on instead.
constexpr int kReactionTime = 100;

// The window takes its new size when the X server confirms it, and lays
// itself out at it for the next frame.
void resize(AppSession &app, QSize size);

// The takes of `takes` loaded, and `clipList` picked in the window's open
// dialog after `chooseForm` asked for an editorial export: the review sheet
// is open and the takes placed.
void openClipReview(AppSession &app, const QString &takes, const QString &clipList,
                    const std::function<void()> &chooseForm);
// The same with the takes and the clip list of tests/data/clips.
void openClipReview(AppSession &app, const std::function<void()> &chooseForm);
void openClipReview(AppSession &app);

// Every item below `under` with this objectName, in the order of the visual
// tree: delegates of views and repeaters included.
QList<QQuickItem *> itemsNamed(QQuickItem *under, const QString &objectName);

// Types `text` into the focused field of the window, key by key.
void typeText(AppSession &app, const QString &text);

// The colour of an image pixel, as 0..255 channels.
QColor pixel(const QImage &image, int x, int y);

// Runs the test object's slots in an application set up as the host's, with
// the non-native dialogs that tests can drive; the object is made once the
// application exists.
int runGuiTests(int argc, char *argv[], const std::function<std::unique_ptr<QObject>()> &makeTests);
