#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace moravel {
namespace {

// Qt has no Italian catalogue for Qt Quick's own file dialog, the one shown
// where the desktop offers none; its two labels are in the app's catalogue.
[[maybe_unused]] constexpr const char *kQuickFileDialogTexts[] = {
    QT_TRANSLATE_NOOP("FileDialog", "File name"),
    QT_TRANSLATE_NOOP("FileDialog", "Filter"),
};

} // namespace

void Translation::follow(Language language)
{
    const bool wanted = language == Language::Italian;
    if (wanted == m_installed)
        return;
    if (wanted && !m_loaded)
        load();
    for (const auto &catalogue : m_italian) {
        if (wanted)
            QCoreApplication::installTranslator(catalogue.get());
        else
            QCoreApplication::removeTranslator(catalogue.get());
    }
    m_installed = wanted;
}

void Translation::load()
{
    m_loaded = true;
    // "qt_it" names the catalogues of every Qt module that has one here
    // (Debian: qt6-translations-l10n; the translations folder of a macOS or
    // Windows bundle). Without them Qt's own texts stay English.
    const std::pair<QString, QString> catalogues[] = {
        {QStringLiteral("qt_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
        {QStringLiteral("moravel_it"), QStringLiteral(":/i18n")},
    };
    for (const auto &[name, folder] : catalogues) {
        auto catalogue = std::make_unique<QTranslator>();
        if (catalogue->load(name, folder))
            m_italian.push_back(std::move(catalogue));
    }
}

} // namespace moravel
