#pragma once

#include "date_time.h"
#include "language.h"
#include "shoot_days.h"
#include "take_checks.h"
#include "take_list.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <span>
#include <string_view>
#include <vector>

namespace moravel {

class TakeLogSet;

// What the printable daily report says, in its language and its locale's
// forms of dates and times, before any of it is placed on a page: the title
// block, the lines left to be filled in by hand, then per production (when
// there are several) and per shoot day the day's scenes with their takes in
// the order they were shot, and the day's take-number checks.
struct DailyReportContent {
    struct Row {
        QString take;
        bool good = false;
        QString status;
        QString time;
        QByteArray notes; // UTF-8, as logged: half the memory of a million rows' notes in UTF-16
    };
    struct Scene {
        QString heading;   // "Scene 12"
        QString goodCount; // "Good takes 2/3"
        std::vector<Row> rows;
    };
    struct Day {
        QString heading; // "Day 3 · Friday, 7 March 2025"; empty for takes of no known day
        QString times;   // "First take 09:00 · Last take 17:42"
        QString scenes;  // "Scenes shot: 2, 10"
        std::vector<Scene> sceneTables;
        QStringList checks; // one line per finding, or the line that says there is none
    };
    struct Production {
        QString heading; // empty when the report holds one production, named in the title
        std::vector<Day> days;
    };

    // What the report is made from.
    struct Source {
        const TakeLogSet &log;
        const TakeList &takes;   // the takes shown, in the log's order
        const TakeList &checked; // what the checks judge: whole productions and days
        const ShootDays &shootDays;
        std::string_view productionName; // the title's name when the takes' own title is empty
        Language language;
        QLocale locale; // the forms of dates and times, from localeFor()
        DateTime exportedAt;
    };

    QString title;         // "Il Faro — Daily report"
    QString days;          // "Day 3 · Friday, 7 March 2025", "Days 1, 3–5"; empty when none
    QString documentTitle; // the title and the days, on one line
    QString stamp;
    DateTime exportedAt;    // the stamp's time, local; also the PDF's creation date
    QStringList handFilled; // labels of the lines left blank for the script supervisor
    QString takeColumn;
    QString statusColumn;
    QString timeColumn;
    QString notesColumn;
    QString checksHeading;
    std::vector<Production> productions;
    QString totals;
    QString pageOf; // "Page %1 of %2"

    static DailyReportContent build(const Source &source);

    // The line the title block names `days` with, in `language` and its home
    // forms: "Day 3 · Friday, 7 March 2025", "Days 1, 3–5"; empty for none.
    static QString daysLine(std::span<const ShootDays::Day> days, Language language);

    // The locale of a report in `language` for a reader in `region`: the
    // language's words for months and days, the region's order of a date
    // and its 12 or 24 hour clock where the language is spoken there.
    static QLocale localeFor(Language language, const QLocale &region);
};

} // namespace moravel
