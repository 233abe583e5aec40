/*
 * Presents the table of export forms as a flat list, row n being the nth form, and reads each
 * answer from that table instead of keeping a copy. A role outside the four named here, or a row
 * out of range, gives an invalid value.
 */
#include "export_menu_model.h"

#include "export_formats.h"

#include <QCoreApplication>

namespace moravel {
namespace {

// Hands the length over explicitly, since a string_view need not end in a null character.
QString fromLatin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The entries have no children, so a valid parent counts 0 rows.
int ExportMenuModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(ExportFormats::all().size());
}

QVariant ExportMenuModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const ExportFormats::Row &form = ExportFormats::all()[static_cast<size_t>(index.row())];
    switch (role) {
    case FormatRole:
        return static_cast<int>(form.format);
    case EntryNameRole: {
        // "export" + the form's name in camel case: exportAppleNotes, exportResolveCsv, ...
        QString name = QStringLiteral("export");
        // True at the start and after each hyphen, which is itself dropped: apple-notes adds
        // AppleNotes.
        bool capital = true;
        for (const char c : form.name) {
            if (c == '-') {
                capital = true;
                continue;
            }
            name += capital ? QChar::fromLatin1(c).toUpper() : QChar::fromLatin1(c);
            capital = false;
        }
        return name;
    }
    case IconNameRole:
        return fromLatin1(form.iconName);
    case LabelRole:
        return QCoreApplication::translate(ExportFormats::kMenuContext, form.label);
    default:
        return {};
    }
}

QHash<int, QByteArray> ExportMenuModel::roleNames() const
{
    return {{FormatRole, "format"},
            {EntryNameRole, "entryName"},
            {IconNameRole, "iconName"},
            {LabelRole, "label"}};
}

void ExportMenuModel::retranslate()
{
    emit dataChanged(index(0), index(rowCount() - 1), {LabelRole});
}

} // namespace moravel
