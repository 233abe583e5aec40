/*
 * Keeps the state of a file chooser: a folder path, the chosen name filter and the selected rows,
 * with the anchor of Shift ranges. Rows are plain numbers in a listing, so a change of folder, of
 * the name filters or of the filter index clears them. Selection changes go through select(),
 * which keeps the rows sorted and signals only real changes.
 */
#include "file_choice.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace moravel {

QUrl FileChoice::folder() const
{
    return QUrl::fromLocalFile(m_folder);
}

// The path is cleaned before the comparison, so "/a/b/" after "/a/b" is no change and keeps the
// selection.
void FileChoice::setFolder(const QUrl &folder)
{
    const QString path = QDir::cleanPath(folder.toLocalFile());
    if (path == m_folder)
        return;
    m_folder = path;
    clearSelection();
    emit folderChanged();
}

QString FileChoice::folderPath() const
{
    return QDir::toNativeSeparators(m_folder);
}

QList<int> FileChoice::selectedRows() const
{
    return m_selected;
}

bool FileChoice::multiple() const
{
    return m_multiple;
}

void FileChoice::setMultiple(bool multiple)
{
    if (multiple == m_multiple)
        return;
    m_multiple = multiple;
    // The rows are ascending, so the topmost one stays, not the one clicked last: 2, 5 and 7
    // become 2.
    if (!multiple && m_selected.size() > 1)
        select({m_selected.first()});
    emit multipleChanged();
}

QStringList FileChoice::nameFilters() const
{
    return m_nameFilters;
}

void FileChoice::setNameFilters(const QStringList &nameFilters)
{
    if (nameFilters == m_nameFilters)
        return;
    m_nameFilters = nameFilters;
    m_filterIndex = 0;
    clearSelection();
    emit filtersChanged();
    // Sent even if the index was 0 before, because the patterns behind it are new.
    emit filterChanged();
}

QString FileChoice::allFilesFilter() const
{
    return m_allFilesFilter;
}

void FileChoice::setAllFilesFilter(const QString &name)
{
    if (name == m_allFilesFilter)
        return;
    m_allFilesFilter = name;
    emit filtersChanged();
}

// Only the exact pattern "*" counts as taking every file; "*.*" does not, and the extra filter is
// still added.
QStringList FileChoice::filters() const
{
    const bool takesAll = std::any_of(m_nameFilters.begin(), m_nameFilters.end(), [](const QString &filter) {
        return patternsOf(filter).contains(QStringLiteral("*"));
    });
    return takesAll ? m_nameFilters : m_nameFilters + QStringList{m_allFilesFilter};
}

int FileChoice::filterIndex() const
{
    return m_filterIndex;
}

void FileChoice::setFilterIndex(int index)
{
    if (index == m_filterIndex || index < 0 || index >= filters().size())
        return;
    m_filterIndex = index;
    // The rows selected are those of another listing.
    clearSelection();
    emit filterChanged();
}

QStringList FileChoice::patterns() const
{
    const QStringList offered = filters();
    return patternsOf(offered.value(m_filterIndex, offered.value(0)));
}

QStringList FileChoice::patternsOf(const QString &nameFilter)
{
    // Only the last brackets: a name may have its own, as "Avid (ALE) files (*.ale)".
    static const QRegularExpression listAtEnd(QStringLiteral(R"(\(([^()]*)\)\s*$)"));
    const QRegularExpressionMatch match = listAtEnd.match(nameFilter);
    return (match.hasMatch() ? match.captured(1) : nameFilter).split(u' ', Qt::SkipEmptyParts);
}

void FileChoice::click(int row, int modifiers)
{
    if (row < 0)
        return;
    const auto held = Qt::KeyboardModifiers::fromInt(modifiers);
    // Shift comes before Ctrl, and without an anchor it falls through to the cases below. With the
    // anchor at 5, Shift on 2 selects 2 to 5, and Shift on 8 then selects 5 to 8.
    if (m_multiple && held.testFlag(Qt::ShiftModifier) && m_anchor >= 0) {
        QList<int> range;
        for (int each = std::min(m_anchor, row); each <= std::max(m_anchor, row); ++each)
            range.append(each);
        select(std::move(range)); // the anchor stays for the next Shift
        return;
    }
    m_anchor = row;
    if (m_multiple && held.testFlag(Qt::ControlModifier)) {
        QList<int> rows = m_selected;
        if (!rows.removeOne(row))
            rows.append(row);
        select(std::move(rows));
        return;
    }
    select({row});
}

bool FileChoice::isSelected(int row) const
{
    return m_selected.contains(row);
}

void FileChoice::clearSelection()
{
    m_anchor = -1;
    select({});
}

void FileChoice::openFolder(const QString &path)
{
    setFolder(QUrl::fromLocalFile(path));
}

bool FileChoice::goUp()
{
    QDir folder(m_folder);
    if (!folder.cdUp())
        return false;
    setFolder(QUrl::fromLocalFile(folder.absolutePath()));
    return true;
}

// The file system gives "~" no meaning, so it is replaced here; mid(1) keeps the slash after it.
// In folder /shoot, "../a.ale" becomes /a.ale.
QString FileChoice::resolve(const QString &typed) const
{
    const QString name = typed.trimmed();
    if (name == u"~")
        return QDir::homePath();
    if (name.startsWith(u"~/"))
        return QDir::cleanPath(QDir::homePath() + name.mid(1));
    if (QDir::isAbsolutePath(name))
        return QDir::cleanPath(name);
    return QDir::cleanPath(QDir(m_folder).filePath(name));
}

bool FileChoice::isFolder(const QString &path)
{
    return QFileInfo(path).isDir();
}

bool FileChoice::isFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

// Sorting first lets the comparison ignore the order of the clicks.
void FileChoice::select(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    if (rows == m_selected)
        return;
    m_selected = std::move(rows);
    emit selectionChanged();
}

} // namespace moravel
