/*
 * Picks the app's language from an ordered list of locale names.
 */
#include "system_language.h"

#include <QLocale>

namespace moravel {

Language resolveLanguage(const QStringList &requestedLocales)
{
    for (const QString &locale : requestedLocales) {
        // Cuts at the first "-", then at the first "_", so "it-CH" and "IT_ch" both give "it".
        const QString language =
            locale.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en"))
            return Language::English;
        if (language == QLatin1String("it"))
            return Language::Italian;
    }
    return Language::English;
}

Language systemLanguage()
{
    return resolveLanguage(QLocale::system().uiLanguages());
}

} // namespace moravel
