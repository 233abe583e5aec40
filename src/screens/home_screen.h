#pragma once

#include "language.h"
#include "preferences.h"
#include "scene_summary_model.h"
#include "take_table_model.h"
#include "tavero_export.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace moravel {

struct ExportPlatform;

// The state of the one screen: the loaded export, the three filters, the
// selected take, the view mode, the recent files, the language override and
// the drag state. QML binds to it and forwards user actions; every decision
// is taken here, so the screen's behaviour is testable without a window.
class HomeScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the application root")

    Q_PROPERTY(bool hasExport READ hasExport NOTIFY exportChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // How far the latest load has come, 0..1; -1 while that is not known
    // (a pipe or FIFO tells no size).
    Q_PROPERTY(qreal loadProgress READ loadProgress NOTIFY loadProgressChanged)
    Q_PROPERTY(QString windowTitle READ windowTitle NOTIFY windowTitleChanged)
    // Sorted distinct production titles of the loaded export.
    Q_PROPERTY(QStringList titles READ titles NOTIFY exportChanged)
    // The production filter: null for all productions, else a title (possibly "").
    Q_PROPERTY(QVariant selectedTitle READ selectedTitle WRITE setSelectedTitle NOTIFY filtersChanged)
    Q_PROPERTY(bool goodOnly READ goodOnly WRITE setGoodOnly NOTIFY filtersChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY filtersChanged)
    Q_PROPERTY(bool isDragging READ isDragging WRITE setDragging NOTIFY isDraggingChanged)
    // The view the user chose with the toggle; `view` is what is on screen.
    Q_PROPERTY(bool showSummary READ showSummary NOTIFY showSummaryChanged)
    Q_PROPERTY(View view READ view NOTIFY viewChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    Q_PROPERTY(QStringList recentFiles READ recentFiles NOTIFY recentFilesChanged)
    // The stored language override ("en", "it", ...) or null.
    Q_PROPERTY(QVariant localeOverride READ localeOverride NOTIFY localeOverrideChanged)
    // Texts computed here follow the language: they change with it.
    Q_PROPERTY(QString productionName READ productionName NOTIFY filteredChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY filteredChanged)
    Q_PROPERTY(int filteredCount READ filteredCount NOTIFY filteredChanged)
    Q_PROPERTY(TakeTableModel *takeTable READ takeTable CONSTANT)
    // Filled only while it is on screen.
    Q_PROPERTY(SceneSummaryModel *sceneSummary READ sceneSummary CONSTANT)
    // The selected take for the detail panel (empty without a selection):
    // scene, take, isGood, title, date ("dd/MM/yyyy HH:mm:ss" as held), notes
    // and notesCut (the notes go on beyond what the panel lays out).
    Q_PROPERTY(QVariantMap selectedDetails READ selectedDetails NOTIFY selectionChanged)

public:
    // What the view region shows, by the first rule that holds: no take
    // passes the filters, the summary is chosen, else the table.
    enum View { NoTakesView, SummaryView, TableView };
    Q_ENUM(View)

    explicit HomeScreen(Preferences &preferences, QObject *parent = nullptr);
    ~HomeScreen() override;

    bool hasExport() const;
    bool loading() const;
    qreal loadProgress() const;
    QString windowTitle() const;
    QStringList titles() const;
    QVariant selectedTitle() const;
    void setSelectedTitle(const QVariant &title);
    bool goodOnly() const;
    void setGoodOnly(bool goodOnly);
    QString searchText() const;
    void setSearchText(const QString &text);
    bool isDragging() const;
    void setDragging(bool dragging);
    bool showSummary() const;
    View view() const;
    bool hasSelection() const;
    QStringList recentFiles() const;
    QVariant localeOverride() const;
    QString productionName() const;
    QString statusText() const;
    int filteredCount() const;
    TakeTableModel *takeTable();
    SceneSummaryModel *sceneSummary();
    QVariantMap selectedDetails() const;

    // The filtered takes, in file order.
    const TakeList &filteredTakes() const;
    const Take *selectedTake() const;
    std::shared_ptr<const TaveroExport> takeExport() const;
    // The state change of a successful load, without the file: the export
    // replaced, filters and selection cleared, the take table shown.
    void setExport(std::shared_ptr<const TaveroExport> takeExport);

    // Reads and parses off the UI thread; the state changes on the UI thread
    // when it is done. Errors are reported through message().
    Q_INVOKABLE void loadFile(const QString &path);
    Q_INVOKABLE void openFile();     // asks the QML side for its open dialog
    Q_INVOKABLE void openSettings(); // asks the QML side for the settings dialog
    // Exports the filtered takes in the form of that ExportFormat index and
    // reports the outcome through message(); nothing when no take passes.
    Q_INVOKABLE void exportAs(int format);
    void setExportPlatform(ExportPlatform *platform);
    // The language of exports; the root sets it with every language change.
    void setLanguage(Language language);
    Q_INVOKABLE void dropUrls(const QList<QUrl> &urls);
    Q_INVOKABLE void resetFilters();
    Q_INVOKABLE void toggleView();
    Q_INVOKABLE void chooseTakeAt(int tableRow); // a click on a table row
    Q_INVOKABLE void closeDetail();
    Q_INVOKABLE void clearRecentFiles();
    Q_INVOKABLE void setLocaleOverride(const QVariant &code);
    // Asks for the welcome wizard on the first start; it counts as shown
    // only once it has been closed, so a start cut short asks again.
    Q_INVOKABLE void checkOnboarding();
    Q_INVOKABLE void finishOnboarding();
    // From the settings: the wizard shows again at the next start.
    Q_INVOKABLE void showOnboardingAgain();
    // Texts computed in C++ are recomputed for the new language.
    void retranslate();

signals:
    void exportChanged();
    void loadingChanged();
    void loadProgressChanged();
    void windowTitleChanged();
    void filtersChanged();
    void filteredChanged();
    void isDraggingChanged();
    void showSummaryChanged();
    void viewChanged();
    void selectionChanged();
    void recentFilesChanged();
    void localeOverrideChanged();
    void openFileRequested();
    void settingsRequested();
    void onboardingRequested();
    void localeRequested(const QVariant &code);
    // A transient message at the bottom of the window.
    void message(const QString &text, bool isError);

private:
    void setLoadProgress(qreal progress);
    void addRecentFile(const QString &path);
    void selectTake(const Take *take);
    void refilter();
    void updateViews(bool listChanged);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace moravel
