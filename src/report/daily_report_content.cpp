#include "daily_report_content.h"

#include "check_messages.h"
#include "export_texts.h"
#include "take_order.h"

#include <QLocale>

namespace moravel {
namespace {

// The report's own words; the shared ones come from ExportTexts.
struct ReportWords {
    const char *day;  // "%1": the number
    const char *days; // "%1": the numbers, runs shortened
    const char *checks;
    const char *pageOf;
    QLocale::Language locale;

    static const ReportWords &of(Language language)
    {
        static const ReportWords english{"Day %1", "Days %1", "Take-number checks", "Page %1 of %2",
                                         QLocale::English};
        static const ReportWords italian{"Giorno %1", "Giorni %1", "Controlli dei numeri delle take",
                                         "Pagina %1 di %2", QLocale::Italian};
        return language == Language::Italian ? italian : english;
    }
};

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString minutes(const DateTime &time)
{
    std::string text;
    time.appendMinutes(text);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// "Day 3 · Friday, March 7, 2025"; for several days their numbers, a run of
// consecutive ones as "2–4": "Days 1, 3–5".
QString dayLine(std::span<const ShootDays::Day> days, const ReportWords &words)
{
    if (days.empty())
        return {};
    if (days.size() == 1) {
        const QLocale locale(words.locale);
        return QString::fromUtf8(words.day).arg(days.front().number) + QStringLiteral(" \u00b7 ") +
               locale.toString(days.front().date, QLocale::LongFormat);
    }
    QStringList runs;
    for (size_t first = 0; first < days.size();) {
        size_t last = first;
        while (last + 1 < days.size() && days[last + 1].number == days[last].number + 1)
            ++last;
        runs << (last == first ? QString::number(days[first].number)
                               : QStringLiteral("%1\u2013%2").arg(days[first].number).arg(days[last].number));
        first = last + 1;
    }
    return QString::fromUtf8(words.days).arg(runs.join(QStringLiteral(", ")));
}

QString goodOf(std::string_view label, int64_t good, size_t total)
{
    return fromUtf8(label) + QStringLiteral(" %1/%2").arg(good).arg(total);
}

} // namespace

DailyReportContent DailyReportContent::build(const TakeList &takes, const TakeChecks &checks,
                                             std::string_view productionName,
                                             std::span<const ShootDays::Day> days, Language language,
                                             const DateTime &exportedAt)
{
    const ExportTexts &texts = ExportTexts::of(language);
    const ReportWords &words = ReportWords::of(language);

    DailyReportContent content;
    content.title = QStringLiteral("Moravel \u2014 ") + fromUtf8(productionName);
    content.days = dayLine(days, words);
    content.stamp = fromUtf8(texts.exportedOn) + minutes(exportedAt);
    content.exportedAt = exportedAt;
    content.takeColumn = fromUtf8(texts.take);
    content.statusColumn = fromUtf8(texts.status);
    content.dateColumn = fromUtf8(texts.date);
    content.notesColumn = fromUtf8(texts.notes);
    content.pageOf = QString::fromUtf8(words.pageOf);

    int64_t good = 0;
    for (const SceneGroup &group : groupByScene(takes)) {
        Scene scene;
        scene.heading = fromUtf8(texts.shortScene) + QString::number(group.scene);
        int64_t sceneGood = 0;
        scene.rows.reserve(group.takes.size());
        for (const Take *take : group.takes) {
            sceneGood += take->isGood;
            scene.rows.push_back({QString::number(take->takeNumber), take->isGood,
                                  fromUtf8(take->isGood ? texts.good : texts.discarded),
                                  minutes(take->createdAt), fromUtf8(take->notes)});
        }
        scene.goodCount = goodOf(texts.goodTakes, sceneGood, group.takes.size());
        good += sceneGood;
        content.scenes.push_back(std::move(scene));
    }
    content.totals = fromUtf8(texts.totalTakes) + QStringLiteral(" %1 \u00b7 ").arg(takes.size()) +
                     fromUtf8(texts.goodTakes) + QStringLiteral(" %1").arg(good);

    content.checksHeading = QString::fromUtf8(words.checks);
    for (const TakeCheck &finding : checks.findings())
        content.checks << CheckMessages::line(finding, language);
    if (content.checks.isEmpty())
        content.checks << CheckMessages::noProblems(language);
    return content;
}

} // namespace moravel
