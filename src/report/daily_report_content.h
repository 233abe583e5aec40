#pragma once

#include "date_time.h"
#include "language.h"
#include "shoot_days.h"
#include "take_checks.h"
#include "take_list.h"

#include <QString>
#include <QStringList>

#include <span>
#include <string_view>
#include <vector>

namespace moravel {

// What the printable daily report says, in its language, before any of it is
// placed on a page: the title block, the scenes in the writers' order with
// their takes, the totals and the take-number checks.
struct DailyReportContent {
    struct Row {
        QString take;
        bool good = false;
        QString status;
        QString date;
        QString notes;
    };
    struct Scene {
        QString heading;   // "Scene 12"
        QString goodCount; // "Good takes 2/3"
        std::vector<Row> rows;
    };

    QString title;
    QString days; // "Day 3 · Friday, March 7, 2025"; empty when no day is given
    QString stamp;
    DateTime exportedAt; // the stamp's time, local; also the PDF's creation date
    QString takeColumn;
    QString statusColumn;
    QString dateColumn;
    QString notesColumn;
    std::vector<Scene> scenes;
    QString totals;
    QString checksHeading;
    QStringList checks; // one line per finding, or the line that says there is none
    QString pageOf;     // "Page %1 of %2"

    // `days` are the shoot days the takes were shot on, in order. `checks`
    // are those of the production and days the takes come from, which may
    // hold takes the report leaves out.
    static DailyReportContent build(const TakeList &takes, const TakeChecks &checks,
                                    std::string_view productionName, std::span<const ShootDays::Day> days,
                                    Language language, const DateTime &exportedAt);
};

} // namespace moravel
