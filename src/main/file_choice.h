#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace moravel {

// What the app's own file chooser decides, beside the folder listing it
// shows: the folder, which rows are selected, and what a typed name means.
// Rows are those of the listing, which shows the files of the chosen file
// type: a dialog's name filter, as "Clip lists (*.ale *.csv)".
class FileChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(QString folderPath READ folderPath NOTIFY folderChanged)
    Q_PROPERTY(QList<int> selectedRows READ selectedRows NOTIFY selectionChanged)
    // With false, a click or Shift selects one row only.
    Q_PROPERTY(bool multiple READ multiple WRITE setMultiple NOTIFY multipleChanged)
    // The caller's name filters, and the name of the one for every file,
    // which comes last unless a filter of the caller's already takes them all.
    Q_PROPERTY(QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY filtersChanged)
    Q_PROPERTY(QString allFilesFilter READ allFilesFilter WRITE setAllFilesFilter NOTIFY filtersChanged)
    // The file types offered, and the chosen one with its patterns.
    Q_PROPERTY(QStringList filters READ filters NOTIFY filtersChanged)
    Q_PROPERTY(int filterIndex READ filterIndex WRITE setFilterIndex NOTIFY filterChanged)
    Q_PROPERTY(QStringList patterns READ patterns NOTIFY filterChanged)

public:
    using QObject::QObject;

    QUrl folder() const;
    void setFolder(const QUrl &folder); // clears the selection
    QString folderPath() const;
    QList<int> selectedRows() const;
    bool multiple() const;
    void setMultiple(bool multiple);
    QStringList nameFilters() const;
    void setNameFilters(const QStringList &nameFilters); // chooses the first
    QString allFilesFilter() const;
    void setAllFilesFilter(const QString &name);
    QStringList filters() const;
    int filterIndex() const;
    void setFilterIndex(int index); // clears the selection
    QStringList patterns() const;

    // The file name patterns of a dialog's name filter, as Qt's own dialogs
    // read it: ["*.ale", "*.csv"] of "Clip lists (*.ale *.csv)". A filter
    // without a list in brackets at its end is a list itself.
    static QStringList patternsOf(const QString &nameFilter);

    // A click on a row, as desktops read it: alone it selects that row; with
    // Ctrl (Command on macOS) it adds or removes it; with Shift it selects
    // every row from the last one clicked.
    Q_INVOKABLE void click(int row, int modifiers);
    Q_INVOKABLE bool isSelected(int row) const;
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void openFolder(const QString &path);
    // The folder above; false at the top.
    Q_INVOKABLE bool goUp();
    // A typed name as a path: absolute, or from "~" the home folder, is
    // taken as it is; anything else lies in the current folder.
    Q_INVOKABLE QString resolve(const QString &typed) const;
    Q_INVOKABLE static bool isFolder(const QString &path);
    Q_INVOKABLE static bool isFile(const QString &path);

signals:
    void folderChanged();
    void selectionChanged();
    void multipleChanged();
    void filtersChanged();
    void filterChanged();

private:
    void select(QList<int> rows);

    QString m_folder;
    QList<int> m_selected; // ascending
    int m_anchor = -1;
    bool m_multiple = true;
    QStringList m_nameFilters;
    QString m_allFilesFilter;
    int m_filterIndex = 0;
};

} // namespace moravel
