/*
 * Turns a log's takes into the finished strings of the report, with nothing yet placed on a page.
 * build() splits the shown takes by production and then by shoot day, and a Builder groups each
 * day's takes by scene into rows. The takes to be checked are split the same way but apart, since
 * they can be other takes than those shown. The Builder also adds up takes and good takes as the
 * days pass through it, so the totals are read after the last day. All words come from the
 * report's language, while dates and clock times follow the given locale.
 */
#include "daily_report_content.h"

#include "catalogue.h"
#include "check_messages.h"
#include "export_texts.h"
#include "take_log_set.h"

#include <QHash>
#include <QTime>

#include <algorithm>
#include <map>

namespace moravel {
namespace {

// The report's own words; the shared ones come from ExportTexts.
struct ReportWords {
    QString day;  // "%1": the number
    QString days; // "%1": the numbers, runs shortened
    QString dailyReport;
    QString times; // "%1", "%2": the first and the last take's time
    QString scenesShot;
    QString time;
    QString untitled;
    QString checks;
    QString pageOf;
    QStringList handFilled;

    // QT_TRANSLATE_NOOP only marks a literal for the translation tools and yields it unchanged;
    // the lookup happens here at run time, in the language passed in rather than the
    // application's.
    explicit ReportWords(Language language)
    {
        const auto word = [language](const char *source) {
            return Catalogue::text(language, "ReportWords", source);
        };
        day = word(QT_TRANSLATE_NOOP("ReportWords", "Day %1"));
        days = word(QT_TRANSLATE_NOOP("ReportWords", "Days %1"));
        dailyReport = word(QT_TRANSLATE_NOOP("ReportWords", "Daily report"));
        times = word(QT_TRANSLATE_NOOP("ReportWords", "First take %1 · Last take %2"));
        // The space stands outside the translated text, so the scene numbers can be appended
        // directly.
        scenesShot = word(QT_TRANSLATE_NOOP("ReportWords", "Scenes shot:")) + QLatin1Char(' ');
        time = word(QT_TRANSLATE_NOOP("ReportWords", "Time"));
        untitled = word(QT_TRANSLATE_NOOP("ReportWords", "(untitled)"));
        checks = word(QT_TRANSLATE_NOOP("ReportWords", "Take-number checks"));
        pageOf = word(QT_TRANSLATE_NOOP("ReportWords", "Page %1 of %2"));
        // The order matters: the page sets these labels two to a row, so the first two share the
        // first line.
        for (const char *label :
             {QT_TRANSLATE_NOOP("ReportWords", "Script supervisor"),
              QT_TRANSLATE_NOOP("ReportWords", "Pages"), QT_TRANSLATE_NOOP("ReportWords", "Set-ups"),
              QT_TRANSLATE_NOOP("ReportWords", "Scenes completed")})
            handFilled << word(label);
    }
};

// Where a language is at home: its words for months and days, and the forms
// of dates and times where no region of the reader's says otherwise.
struct Home {
    QLocale::Language language;
    QLocale::Territory territory;

    static Home of(Language language)
    {
        // Any language but Italian gets British English.
        return language == Language::Italian ? Home{QLocale::Italian, QLocale::Italy}
                                             : Home{QLocale::English, QLocale::UnitedKingdom};
    }
    QLocale locale() const { return QLocale(language, territory); }
};

QString fromUtf8(std::string_view text)
{
    // A string_view need not end in a zero byte, so its size is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The take's clock as logged, in the locale's short form ("09:05", "9:05 AM").
QString timeOf(const DateTime &time, const QLocale &locale)
{
    // Seconds are left out, so all takes within one minute read the same; timeText() relies on
    // that.
    const DateTime::Fields fields = time.fields();
    return locale.toString(QTime(fields.hour, fields.minute), QLocale::ShortFormat);
}

// The locale's long date without the weekday: "7 March 2025", "March 7, 2025".
QString dateOf(const QDate &date, const QLocale &locale)
{
    // The weekday is cut from the format, not from the finished text. "dddd, MMMM d, yyyy" has it
    // at 0; the end moves from 4 past the comma and the space to 6, and "MMMM d, yyyy" remains.
    QString format = locale.dateFormat(QLocale::LongFormat);
    const qsizetype weekday = format.indexOf(QLatin1String("dddd"));
    if (weekday >= 0) {
        qsizetype end = weekday + 4;
        while (end < format.size() && (format.at(end) == QLatin1Char(',') || format.at(end).isSpace()))
            ++end;
        format.remove(weekday, end - weekday);
    }
    // Where the weekday came last, a space can be left at the end of the format; trimmed() drops
    // it.
    return locale.toString(date, format.trimmed());
}

QString dayHeading(const ShootDays::Day &day, const ReportWords &words, const QLocale &locale)
{
    return words.day.arg(day.number) + QStringLiteral(" \u00b7 ") +
           locale.toString(day.date, QLocale::LongFormat);
}

// "Day 3 · Friday, 7 March 2025"; for several days their numbers, a run of
// consecutive ones as "2–4": "Days 1, 3–5".
QString dayLine(std::span<const ShootDays::Day> days, const ReportWords &words, const QLocale &locale)
{
    // No days give an empty line, which start() takes as the sign to leave the days out of the
    // document's title.
    if (days.empty())
        return {};
    if (days.size() == 1)
        return dayHeading(days.front(), words, locale);
    QStringList runs;
    // Numbers 1, 3, 4, 5: the first run stops at once, as 3 is not 1 + 1, and gives "1"; the next
    // starts at 3, grows to 5 and gives "3–5". Runs are found only between neighbours, so the days
    // must come in ascending order to be shortened.
    for (size_t first = 0; first < days.size();) {
        size_t last = first;
        while (last + 1 < days.size() && days[last + 1].number == days[last].number + 1)
            ++last;
        runs << (last == first ? QString::number(days[first].number)
                               : QStringLiteral("%1\u2013%2").arg(days[first].number).arg(days[last].number));
        first = last + 1;
    }
    return words.days.arg(runs.join(QStringLiteral(", ")));
}

// Builds the sections, keeping the words every row shares once.
class Builder {
public:
    // The good and discarded words are read from m_texts while the members are initialised, so
    // m_texts has to stay declared before them.
    Builder(Language language, const QLocale &locale)
        : m_language(language), m_texts(ExportTexts::of(language)), m_words(language), m_locale(locale),
          m_goodWord(fromUtf8(m_texts.good)), m_discardedWord(fromUtf8(m_texts.discarded))
    {
    }

    const ReportWords &words() const { return m_words; }
    const QLocale &locale() const { return m_locale; }

    void start(DailyReportContent &content, std::string_view title, std::span<const ShootDays::Day> days,
               const DateTime &exportedAt) const
    {
        // Fills everything around the sections: titles, stamp, labels and column names. An empty
        // title leaves "Daily report" alone, without a dash before it.
        const QString dailyReport = m_words.dailyReport;
        content.title =
            title.empty() ? dailyReport : fromUtf8(title) + QStringLiteral(" \u2014 ") + dailyReport;
        content.days = dayLine(days, m_words, m_locale);
        content.documentTitle = content.days.isEmpty()
                                    ? content.title
                                    : content.title + QStringLiteral(" \u2014 ") + content.days;
        // exportedOn is joined straight to the date, so any space between the two has to be part
        // of that text.
        const DateTime::Fields fields = exportedAt.fields();
        content.stamp = fromUtf8(m_texts.exportedOn) +
                        dateOf(QDate(static_cast<int>(fields.year), fields.month, fields.day), m_locale) +
                        QLatin1Char(' ') + timeOf(exportedAt, m_locale);
        content.exportedAt = exportedAt;
        content.handFilled = m_words.handFilled;
        content.takeColumn = fromUtf8(m_texts.take);
        content.statusColumn = fromUtf8(m_texts.status);
        content.timeColumn = m_words.time;
        content.notesColumn = fromUtf8(m_texts.notes);
        content.checksHeading = m_words.checks;
        content.pageOf = m_words.pageOf;
    }

    // One day's section: `takes` in the log's order, `findings` its checks.
    DailyReportContent::Day day(QString heading, const TakeList &takes, std::span<const TakeCheck> findings)
    {
        DailyReportContent::Day day;
        day.heading = std::move(heading);
        // Pickups restart take numbers: a scene's takes read in the order
        // they were shot, never sorted by number.
        std::map<int64_t, TakeList> scenes;
        // A take without a given time still counts in its scene and in the totals, but is passed
        // over for the day's first and last time.
        const Take *first = nullptr;
        const Take *last = nullptr;
        for (const Take *take : takes) {
            scenes[take->scene].push_back(take);
            if (!take->createdAtGiven)
                continue;
            if (!first || take->createdAt.fieldMicros() < first->createdAt.fieldMicros())
                first = take;
            if (!last || take->createdAt.fieldMicros() >= last->createdAt.fieldMicros())
                last = take;
        }
        // The first take with a time sets both pointers, so testing one is enough. A single such
        // take shows the same time twice.
        if (first)
            day.times =
                m_words.times.arg(timeOf(first->createdAt, m_locale), timeOf(last->createdAt, m_locale));
        QStringList numbers;
        // The map runs in ascending order of scene number, so scene 2 comes before scene 10, and
        // `numbers` has the order of the tables.
        for (auto &[number, sceneTakes] : scenes) {
            numbers << QString::number(number);
            // The sort is stable: takes with equal times keep the log's order.
            std::ranges::stable_sort(sceneTakes, {},
                                     [](const Take *take) { return take->createdAt.fieldMicros(); });
            DailyReportContent::Scene scene;
            scene.heading = fromUtf8(m_texts.shortScene) + QString::number(number);
            int64_t sceneGood = 0;
            scene.rows.reserve(sceneTakes.size());
            for (const Take *take : sceneTakes) {
                sceneGood += take->isGood;
                // The number, status and time strings share their data with other rows; the notes
                // are copied into the row as their UTF-8 bytes.
                scene.rows.push_back(
                    {numberText(take->takeNumber), take->isGood, take->isGood ? m_goodWord : m_discardedWord,
                     take->createdAtGiven ? timeText(take->createdAt) : QString(),
                     QByteArray(take->notes.data(), static_cast<qsizetype>(take->notes.size()))});
            }
            // arg() is applied to the literal alone, before the joining, so a percent sign in the
            // translated text would not be taken for a place marker.
            scene.goodCount =
                fromUtf8(m_texts.goodTakes) + QStringLiteral(" %1/%2").arg(sceneGood).arg(sceneTakes.size());
            m_good += sceneGood;
            day.sceneTables.push_back(std::move(scene));
        }
        if (!numbers.isEmpty())
            day.scenes = m_words.scenesShot + numbers.join(QStringLiteral(", "));
        for (const TakeCheck &finding : findings)
            day.checks << CheckMessages::line(finding, m_language, m_locale);
        // A day always has at least one line here, so the checks heading never stands over
        // nothing.
        if (day.checks.isEmpty())
            day.checks << CheckMessages::noProblems(m_language);
        m_count += takes.size();
        return day;
    }

    QString dayHeading(const ShootDays::Day &day) const
    {
        // The qualified name is needed: inside the class, the plain one would find this method and
        // not the free function.
        return moravel::dayHeading(day, m_words, m_locale);
    }

    // Counts what day() has added up so far, so it belongs after the last day.
    QString totals() const
    {
        return fromUtf8(m_texts.totalTakes) + QStringLiteral(" %1 \u00b7 ").arg(m_count) +
               fromUtf8(m_texts.goodTakes) + QStringLiteral(" %1").arg(m_good);
    }

private:
    // Take numbers and times repeat over a log: one shared string each
    // keeps a million rows from holding a million copies.
    QString numberText(int64_t take)
    {
        // QString shares its data between copies, so each row given the same number points at one
        // string.
        auto found = m_numbers.constFind(take);
        if (found == m_numbers.cend())
            found = m_numbers.insert(take, QString::number(take));
        return *found;
    }
    QString timeText(const DateTime &at)
    {
        // The key is the minute of the day, 09:05 being 9 * 60 + 5 = 545, so the table never grows
        // past 1440 entries however long the log is.
        const DateTime::Fields fields = at.fields();
        const int minute = fields.hour * 60 + fields.minute;
        auto found = m_times.constFind(minute);
        if (found == m_times.cend())
            found = m_times.insert(minute, timeOf(at, m_locale));
        return *found;
    }

    Language m_language;
    const ExportTexts &m_texts;
    ReportWords m_words;
    QLocale m_locale;
    QString m_goodWord;
    QString m_discardedWord;
    // Running sums over every day() call, across days and productions.
    int64_t m_good = 0;
    size_t m_count = 0;
    QHash<int64_t, QString> m_numbers;
    QHash<int, QString> m_times;
};

// Some takes split by production, in the order of the log's productions.
struct ProductionTakes {
    // A view, not a copy: it is valid only as long as the name it was taken from.
    std::string_view title;
    TakeList takes;
};

std::vector<ProductionTakes> byProduction(const TakeLogSet &log, const TakeList &takes)
{
    // One slot for each production of the log, so that productionOf() can serve as the index. The
    // empty slots go only after the takes are dealt out, as removing them shifts the indexes; the
    // order of the rest stays.
    std::vector<ProductionTakes> productions(log.productions().size());
    for (size_t index = 0; index < productions.size(); ++index)
        productions[index].title = log.productions()[index];
    for (const Take *take : takes)
        productions[log.productionOf(take)].takes.push_back(take);
    std::erase_if(productions, [](const ProductionTakes &production) { return production.takes.empty(); });
    return productions;
}

} // namespace

QLocale DailyReportContent::localeFor(Language language, const QLocale &region)
{
    const Home home = Home::of(language);
    // QLocale falls back to another locale when it has no data for a pair, so both parts are
    // compared with what was asked for before the result is used.
    const QLocale there(home.language, region.territory());
    if (there.language() == home.language && there.territory() == region.territory())
        return there;
    // The language is not one of the region's: the region's paper tells
    // the clock where its own language cannot.
    if (language == Language::English && region.territory() != QLocale::AnyTerritory &&
        QLocale(QLocale::AnyLanguage, region.territory())
            .timeFormat(QLocale::ShortFormat)
            .contains(QLatin1Char('a'), Qt::CaseInsensitive))
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return home.locale();
}

// The source holds references, and they are read only during this call.
DailyReportContent DailyReportContent::build(const Source &source)
{
    Builder builder(source.language, source.locale);
    const std::vector<ProductionTakes> productions = byProduction(source.log, source.takes);
    const std::vector<ProductionTakes> checked = byProduction(source.log, source.checked);

    DailyReportContent content;
    // One production puts its own name in the title, or productionName when that is empty. None or
    // several leave the title without a name; several are named over their sections instead.
    const std::string_view title = productions.size() != 1             ? std::string_view()
                                   : productions.front().title.empty() ? source.productionName
                                                                       : productions.front().title;
    builder.start(content, title, source.shootDays.daysOf(source.takes), source.exportedAt);
    for (const ProductionTakes &production : productions) {
        DailyReportContent::Production section;
        if (productions.size() > 1)
            section.heading =
                production.title.empty() ? builder.words().untitled : fromUtf8(production.title);
        // The two lists drop their empty productions separately, so the same index can mean
        // different ones; they are matched by title. A production with nothing to check gets an
        // empty list for each day, which keeps checkedDays[at] in range.
        const auto judged = std::ranges::find(checked, production.title, &ProductionTakes::title);
        const std::vector<TakeList> days = source.shootDays.byDay(production.takes);
        const std::vector<TakeList> checkedDays = judged == checked.end()
                                                      ? std::vector<TakeList>(days.size())
                                                      : source.shootDays.byDay(judged->takes);
        // The lists of byDay() run parallel to shootDays.days(), so one index serves the takes,
        // the checked takes and the heading. Days without shown takes are skipped, even if they
        // have takes to check.
        for (size_t at = 0; at < days.size(); ++at) {
            if (days[at].empty())
                continue;
            const TakeChecks checks(source.log, checkedDays[at]);
            section.days.push_back(
                builder.day(builder.dayHeading(source.shootDays.days()[at]), days[at], checks.findings()));
        }
        content.productions.push_back(std::move(section));
    }
    // Last, once every day has passed through the builder.
    content.totals = builder.totals();
    return content;
}

QString DailyReportContent::daysLine(std::span<const ShootDays::Day> days, Language language)
{
    // Uses the language's home forms and no reader's region, so the date can be written
    // differently from the one in a built report.
    return dayLine(days, ReportWords(language), Home::of(language).locale());
}

} // namespace moravel
