#pragma once

#include "browse_filters.h"
#include "scene_summary_model.h"
#include "take_log_set.h"
#include "take_table_model.h"

#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace moravel {

class CurrentLanguage;

// What the user works on in the open log (one take export or several read
// as one): the list its filters let through, the selected take, the view
// mode, and the two models that show the list. QML binds to it and forwards user actions; every decision is
// taken here, so the screen's behaviour is testable without a window.
class BrowseController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the application root")

    Q_PROPERTY(bool hasExport READ hasExport NOTIFY exportChanged)
    // Which takes pass: production, day, search, good only.
    Q_PROPERTY(moravel::BrowseFilters *filters READ filters CONSTANT)
    // The view the user chose with the toggle; `view` is what is on screen.
    Q_PROPERTY(bool showSummary READ showSummary NOTIFY showSummaryChanged)
    Q_PROPERTY(moravel::BrowseController::View view READ view NOTIFY viewChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    // Texts computed here follow the language: they change with it.
    Q_PROPERTY(QString productionName READ productionName NOTIFY filteredChanged)
    // With several files open it names the selected take's file too.
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    // Every text the status may read while the open log and the filters
    // stay, but with as many takes shown as there are: the pill takes the
    // width of the widest, so that it stands still while the selection moves.
    Q_PROPERTY(QStringList statusSamples READ statusSamples NOTIFY statusChanged)
    // Several productions are on screen (all productions chosen, the log
    // holding more than one): each scene card and table row names its own.
    Q_PROPERTY(bool showsProductions READ showsProductions NOTIFY filteredChanged)
    // How many take exports the open log reads.
    Q_PROPERTY(int fileCount READ fileCount NOTIFY exportChanged)
    Q_PROPERTY(int filteredCount READ filteredCount NOTIFY filteredChanged)
    Q_PROPERTY(moravel::TakeTableModel *takeTable READ takeTable CONSTANT)
    // Filled only while it is on screen.
    Q_PROPERTY(moravel::SceneSummaryModel *sceneSummary READ sceneSummary CONSTANT)
    // The selected take for the detail panel (empty without a selection):
    // scene, take, isGood, title, date ("dd/MM/yyyy HH:mm:ss" as held), notes,
    // notesCut (the notes go on beyond what the panel lays out) and file (the
    // name of the take export it came from).
    Q_PROPERTY(QVariantMap selectedDetails READ selectedDetails NOTIFY selectionChanged)

public:
    // What the view region shows, by the first rule that holds: no take
    // passes the filters, the summary is chosen, else the table.
    enum View { NoTakesView, SummaryView, TableView };
    Q_ENUM(View)

    // Counts and dates are written in `language`, read anew each time.
    explicit BrowseController(const CurrentLanguage &language, QObject *parent = nullptr);

    bool hasExport() const;
    BrowseFilters *filters() const;
    bool showSummary() const;
    View view() const;
    bool hasSelection() const;
    QString productionName() const;
    QString statusText() const;
    QStringList statusSamples() const;
    bool showsProductions() const;
    // The UI language's: counts are written in it.
    QLocale locale() const;
    // A count as the UI language writes it: "1,204", "1.204".
    Q_INVOKABLE QString formatCount(qint64 count) const;
    int fileCount() const;
    int filteredCount() const;
    TakeTableModel *takeTable();
    SceneSummaryModel *sceneSummary();
    QVariantMap selectedDetails() const;

    // The filtered takes, in file order.
    const TakeList &filteredTakes() const;
    const Take *selectedTake() const;
    std::shared_ptr<const TakeLogSet> log() const;
    // The language has changed: the texts made here, and the summary's, are announced anew.
    void retranslate();
    // A new log replaces the old: filters and selection cleared, the take
    // table shown. `fileNames` names its files, in their order.
    void setLog(std::shared_ptr<const TakeLogSet> log, const QStringList &fileNames);

    Q_INVOKABLE void resetFilters();
    Q_INVOKABLE void toggleView();
    Q_INVOKABLE void chooseTakeAt(int tableRow); // a click on a table row
    Q_INVOKABLE void closeDetail();
    // A scene card chosen: its first take (by take number) shown in the
    // table. Returns the table row, -1 for no card there.
    Q_INVOKABLE int showScene(int summaryRow);
    // Selects a take of the filtered list and shows it in the table, leaving
    // the summary; tells its row by takeShown and returns it. A take the
    // filters keep out changes nothing: -1.
    int showTake(const Take *take);
    // A key in the table: selects the take `rows` rows below (above when
    // negative) the selected take's row, or below `fromRow` (the keyboard's
    // place, -1 before the first row) when the selected take is not in the
    // table; stops at the first and last rows. Returns the row now selected,
    // -1 when the table shows no rows.
    Q_INVOKABLE int stepSelection(int fromRow, int rows);

signals:
    void exportChanged();
    void filteredChanged();
    void statusChanged();
    void showSummaryChanged();
    void viewChanged();
    void selectionChanged();
    // The table is to scroll to this row.
    void takeShown(int row);

private:
    // The counts part of the status, with `shown` takes shown.
    QString countsText(qsizetype shown) const;
    void selectTake(const Take *take);
    void refilter();
    void updateViews(bool listChanged);

    std::shared_ptr<const TakeLogSet> m_log;
    QStringList m_fileNames;
    qsizetype m_goodCount = 0;
    const CurrentLanguage &m_language;
    TakeList m_filtered;
    const Take *m_selectedTake = nullptr;
    bool m_showSummary = false;
    View m_view = NoTakesView;
    bool m_tableStale = false; // the list changed while the table was off screen
    TakeTableModel *m_table = nullptr;
    SceneSummaryModel *m_summary = nullptr;
    BrowseFilters *m_filters = nullptr;
};

} // namespace moravel
