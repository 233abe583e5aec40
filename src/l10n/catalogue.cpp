/*
 * Looks a text up in the Italian catalogue or takes the English source as it is, then fills in the
 * count; all callers share one loaded catalogue.
 */
#include "catalogue.h"

#include <QTranslator>

#include <memory>
#include <stdexcept>

namespace moravel {
namespace {

const QTranslator &italian()
{
    // The first caller loads while others wait; if the load throws, nothing is kept and the next
    // call tries again.
    static const std::unique_ptr<const QTranslator> catalogue = [] {
        auto loaded = std::make_unique<QTranslator>();
        if (!loaded->load(QStringLiteral("moravel_it"), QStringLiteral(":/i18n")))
            throw std::runtime_error("the Italian catalogue is missing from this build");
        return loaded;
    }();
    return *catalogue;
}

} // namespace

QString Catalogue::text(Language language, const char *context, const char *source, int n)
{
    QString text =
        language == Language::Italian ? italian().translate(context, source, nullptr, n) : QString();
    if (text.isEmpty())
        text = QString::fromUtf8(source);
    // What QCoreApplication::translate does for the installed translators.
    if (n >= 0)
        text.replace(QLatin1String("%n"), QString::number(n));
    return text;
}

} // namespace moravel
