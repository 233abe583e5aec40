/*
 * Builds the one-line wording of a take-number problem. The public overloads turn a given or
 * absent language into a Choice and hand over to the private line(), which joins what scene() and
 * problem() return. Their phrases pass through phrase(), the one place that picks between the
 * installed translator and the explicit catalogue. No state is kept between calls.
 */
#include "check_messages.h"

#include "catalogue.h"
#include "take_checks.h"

#include <QTime>

#include <algorithm>
#include <vector>

namespace moravel {

QString CheckMessages::line(const TakeCheck &check, const QLocale &locale)
{
    return line(check, Choice{}, locale);
}

QString CheckMessages::line(const TakeCheck &check, Language language, const QLocale &locale)
{
    return line(check, Choice{language}, locale);
}

QString CheckMessages::noProblems()
{
    return phrase(QT_TR_NOOP("No problems found in the take numbers"), Choice{});
}

QString CheckMessages::noProblems(Language language)
{
    return phrase(QT_TR_NOOP("No problems found in the take numbers"), Choice{language});
}

// The context named here must equal the class name that tr() uses, or the two paths would look up
// different entries.
QString CheckMessages::phrase(const char *source, Choice language, int n)
{
    if (!language)
        return tr(source, nullptr, n);
    return Catalogue::text(*language, "CheckMessages", source, n);
}

QString CheckMessages::line(const TakeCheck &check, Choice language, const QLocale &locale)
{
    // One arg() call fills both places in a single pass, so a "%2" inside a production title stays
    // as it is.
    return phrase(QT_TR_NOOP("%1: %2"), language)
        .arg(scene(check, language), problem(check, language, locale));
}

QString CheckMessages::scene(const TakeCheck &check, Choice language)
{
    // Takes without a production title are common in quick logs: no empty brackets for them.
    if (check.title.empty())
        return phrase(QT_TR_NOOP("Scene %1"), language).arg(check.scene);
    return phrase(QT_TR_NOOP("Scene %1 (%2)"), language)
        .arg(check.scene)
        .arg(QString::fromUtf8(check.title.data(), static_cast<qsizetype>(check.title.size())));
}

QString CheckMessages::problem(const TakeCheck &check, Choice language, const QLocale &locale)
{
    switch (check.kind) {
    case TakeCheck::Kind::Repeated: {
        QString logged =
            phrase(QT_TR_N_NOOP("take %1 logged %n times"), language, static_cast<int>(check.takes.size()))
                .arg(check.firstTake);
        // A take without a time of its own holds the load time, which tells nothing.
        std::vector<const Take *> shot(check.takes.begin(), check.takes.end());
        // Sorts a copy of the pointers, leaving the check's own list alone; takes with equal times
        // keep their order.
        std::ranges::stable_sort(shot, {}, [](const Take *take) { return take->createdAt.fieldMicros(); });
        QStringList times;
        for (const Take *take : shot) {
            const DateTime::Fields fields = take->createdAt.fields();
            times << (take->createdAtGiven
                          ? locale.toString(QTime(fields.hour, fields.minute), QLocale::ShortFormat)
                          : QStringLiteral("?"));
        }
        // A list of nothing but question marks is dropped. With one time known it stays, as in
        // "(09:31, ?)".
        if (times.count(QStringLiteral("?")) == times.size())
            return logged;
        return logged + QStringLiteral(" (") + times.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    case TakeCheck::Kind::Missing:
        // A gap of one number has equal ends and its own phrase; 3 and 5 give "takes 3 to 5
        // missing".
        if (check.firstTake == check.lastTake)
            return phrase(QT_TR_NOOP("take %1 missing"), language).arg(check.firstTake);
        return phrase(QT_TR_NOOP("takes %1 to %2 missing"), language)
            .arg(check.firstTake)
            .arg(check.lastTake);
    case TakeCheck::Kind::NoGoodTake:
        return phrase(QT_TR_NOOP("no good take"), language);
    }
    return {};
}

} // namespace moravel
