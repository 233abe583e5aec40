#include "daily_report.h"
#include "pdf_file.h"
#include "pdf_pages.h"
#include "take_log_set.h"
#include "test_files.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <thread>

using namespace moravel;
using moravel::testing::pdfText;
using moravel::testing::readAll;
using moravel::testing::runTool;

namespace {

DateTime at(std::string_view iso)
{
    return DateTime::parseIso8601(iso).value_or(DateTime{});
}

// "w0001 w0002 ...": a note whose every word can be found, in order.
std::string words(int count)
{
    std::string text;
    for (int index = 1; index <= count; ++index)
        text += QStringLiteral("w%1 ").arg(index, 4, 10, QLatin1Char('0')).toStdString();
    return text;
}

// Scenes 10 and 2 interleaved and out of take order; scene 2 has no take 3
// and no good take; one note too long for a whole page.
struct Sample {
    TakeLogSet log{TaveroExport::fromJson(
        R"({"takes": [
        {"id": 1, "title": "Film A", "scene": 10, "take": 2, "is_good": true, "notes": "second of ten",
         "created_at": "2025-03-07T14:07:00"},
        {"id": 2, "title": "Film A", "scene": 2, "take": 4, "notes": "", "created_at": "2025-03-07T09:05:00"},
        {"id": 3, "title": "Film A", "scene": 10, "take": 1, "notes": "line one\nline two",
         "created_at": "2025-03-07T13:59:00"},
        {"id": 4, "title": "Film A", "scene": 2, "take": 1, "created_at": "2025-03-07T09:00:00", "notes": ")" +
        words(1500) + R"("},
        {"id": 5, "title": "Film A", "scene": 2, "take": 2, "notes": "last of two",
         "created_at": "2025-03-07T09:02:00"}]})")};
    const TakeList &list() const { return log.takes(); }
};

// The report of all of `log`'s takes, its words in `language`, its dates and
// times in the forms of `region`.
DailyReportContent contentOf(const TakeLogSet &log, Language language, const char *region,
                             std::string_view productionName = "Film A")
{
    const ShootDays days(log);
    return DailyReportContent::build(
        {log, log.takes(), log.takes(), days, productionName, language,
         DailyReportContent::localeFor(language, QLocale(QString::fromLatin1(region))),
         at("2025-03-07T21:30:00")});
}

std::string pdfOf(const TakeLogSet &log, Language language, const char *region, QPageSize::PageSizeId paper)
{
    return DailyReport(contentOf(log, language, region)).pdf(paper);
}

QString writeFile(const QString &path, const std::string &bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
    return path;
}

// Every fragment in order, each after the one before.
void expectInOrder(const QString &text, const QStringList &fragments)
{
    qsizetype from = 0;
    for (const QString &fragment : fragments) {
        const qsizetype found = text.indexOf(fragment, from);
        ASSERT_GE(found, 0) << "missing, or out of order: \"" << fragment.toStdString() << "\" in\n"
                            << text.toStdString();
        from = found + fragment.size();
    }
}

class Report : public ::testing::Test {
protected:
    QString write(Language language, const char *region = "en_GB",
                  QPageSize::PageSizeId paper = QPageSize::A4)
    {
        return writeFile(
            m_dir.filePath(
                QStringLiteral("%1-%2.pdf").arg(static_cast<int>(language)).arg(QString::fromLatin1(region))),
            pdfOf(m_sample.log, language, region, paper));
    }

    Sample m_sample;
    QTemporaryDir m_dir;
};

TEST_F(Report, ReadsInOrderInEitherLanguageWithNothingCut)
{
    // What pdftotext reads, in order, "|" between fragments; "\f" ends a page.
    struct Case {
        Language language;
        const char *region;
        QPageSize::PageSizeId paper;
        const char *inOrder;
        int pages;
    };
    const Case cases[] = {
        {Language::English, "en_GB", QPageSize::A4,
         "Film A \u2014 Daily report|Day 1 \u00b7 Friday, 7 March 2025|Exported on 7 March 2025 21:30|"
         "Script supervisor|Pages|Set-ups|Scenes completed|"
         "Day 1 \u00b7 Friday, 7 March 2025|First take 09:00 \u00b7 Last take 14:07|Scenes shot: 2, 10|"
         "Scene 2|Good takes 0/3|TAKE|STATUS|TIME|NOTES|1|DISCARDED|09:00|w0001|Page 1 of 4|\f|"
         "Scene 2|TAKE|NOTES|Page 2 of 4|\f|Scene 2|Page 3 of 4|\f|Scene 2|2|DISCARDED|09:02|last of two|4|"
         "\u2014|Scene 10|Good takes 1/2|1|DISCARDED|13:59|line one|line two|2|GOOD|14:07|second of ten|"
         "Take-number checks|Scene 2 (Film A): take 3 missing|Scene 2 (Film A): no good take|"
         "Total takes 5 \u00b7 Good takes 1|Page 4 of 4",
         4},
        {Language::English, "en_US", QPageSize::Letter,
         "Film A \u2014 Daily report|Day 1 \u00b7 Friday, March 7, 2025|Exported on March 7, 2025 9:30 PM|"
         "Script supervisor|Scenes completed|First take 9:00 AM \u00b7 Last take 2:07 PM|"
         "Scene 2|TAKE|STATUS|TIME|NOTES|1|DISCARDED|9:00 AM|w0001|Page 1 of |\f|"
         "Scene 10|2|GOOD|2:07 PM|second of ten|Take-number checks|Total takes 5",
         0},
        {Language::Italian, "it_IT", QPageSize::A4,
         "Film A \u2014 Report giornaliero|Giorno 1 \u00b7 venerd\u00ec 7 marzo 2025|"
         "Esportato il 7 marzo 2025 21:30|Segretaria di edizione|Pagine|Inquadrature|Scene completate|"
         "Prima take 09:00 \u00b7 Ultima take 14:07|Scene girate: 2, 10|"
         "Scena 2|Take buone 0/3|TAKE|STATO|ORA|NOTE|SCARTATA|w0001|Pagina 1 di 4|\f|Scena 2|STATO|"
         "Pagina 2 di 4|\f|Pagina 3 di 4|\f|last of two|Scena 10|Take buone 1/2|BUONA|"
         "Controlli dei numeri delle take|Scena 2 (Film A): manca la take 3|"
         "Scena 2 (Film A): nessuna take buona|Take totali 5 \u00b7 Take buone 1|Pagina 4 di 4",
         4},
        // Italian on US paper: the language's own clock.
        {Language::Italian, "en_US", QPageSize::Letter,
         "Film A \u2014 Report giornaliero|Giorno 1 \u00b7 venerd\u00ec 7 marzo 2025|"
         "Esportato il 7 marzo 2025 21:30|Segretaria di edizione|Prima take 09:00 \u00b7 Ultima take 14:07|"
         "Scena 2|ORA|09:00|w0001|Pagina 1 di |\f|Scena 10|BUONA|14:07|Take totali 5",
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.region);
        const QString path = write(c.language, c.region, c.paper);
        const auto text = pdfText(path);
        ASSERT_EQ(text.exitCode, 0) << text.out.toStdString();
        expectInOrder(text.out, QString::fromUtf8(c.inOrder).split(QLatin1Char('|')));
        // The note longer than a page: every word once, in order, over the page breaks.
        QStringList note;
        for (int index = 1; index <= 1500; ++index)
            note << QStringLiteral("w%1").arg(index, 4, 10, QLatin1Char('0'));
        expectInOrder(text.out, note);
        EXPECT_EQ(text.out.count(QStringLiteral("w0750")), 1);
        if (c.pages > 0) {
            EXPECT_EQ(text.out.count(QLatin1Char('\f')), c.pages);
        }
        // The document's title is the one printed, without the app's name.
        const auto info = runTool(QStringLiteral("pdfinfo"), {path});
        EXPECT_TRUE(info.out.contains(QString::fromUtf8(c.inOrder).section(QLatin1Char('|'), 0, 0) +
                                      QStringLiteral(" \u2014 ") +
                                      QString::fromUtf8(c.inOrder).section(QLatin1Char('|'), 1, 1)))
            << info.out.toStdString();
    }
}

// A file a reader opens anywhere: sound structure, every font inside it.
TEST_F(Report, IsAValidPdfWithEveryFontEmbedded)
{
    const QString path = write(Language::English);
    const auto check = runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString();

    const auto fonts = runTool(QStringLiteral("pdffonts"), {path});
    ASSERT_EQ(fonts.exitCode, 0) << fonts.out.toStdString();
    const QStringList rows = fonts.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(rows.isEmpty()) << fonts.out.toStdString();
    for (const QString &row : rows) {
        EXPECT_TRUE(row.contains(QStringLiteral("DejaVuSans"))) << row.toStdString();
        // Columns: name, type, encoding, emb, sub, uni, object ID.
        const QStringList columns = row.simplified().split(QLatin1Char(' '));
        ASSERT_GE(columns.size(), 7) << row.toStdString();
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes"))
            << "not embedded: " << row.toStdString();
    }
}

// The file is created when its stamp says, not when it was drawn: one clock
// for the document, so that a fixed stamp gives the same bytes.
TEST_F(Report, IsCreatedAtTheTimeOfItsStamp)
{
    EXPECT_TRUE(readAll(write(Language::English)).contains("/CreationDate (D:20250307213000Z)"));
}

// A report whose one take bears `note`, written to `path`.
void writeNoteReport(const QString &path, const std::string &note)
{
    const QJsonObject take{{QStringLiteral("id"), 1},
                           {QStringLiteral("title"), QStringLiteral("Film A")},
                           {QStringLiteral("scene"), 1},
                           {QStringLiteral("take"), 1},
                           {QStringLiteral("is_good"), true},
                           {QStringLiteral("notes"), QString::fromStdString(note)},
                           {QStringLiteral("created_at"), QStringLiteral("2025-03-07T09:00:00")}};
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("takes"), QJsonArray{take}}})
                                .toJson(QJsonDocument::Compact);
    const TakeLogSet log(TaveroExport::fromJson(json.toStdString()));
    writeFile(path, pdfOf(log, Language::English, "en_GB", QPageSize::A4));
}

// Emoji as the phone app writes them, drawn where PDF readers draw: poppler
// skips the glyphs of a colour bitmap font, and leaves them out of the text.
// Their text comes back whole from the PDF, for search and copy: code points
// beyond the first 65,536 and the sequences one glyph stands for (flags,
// skin tones, joined families, the emoji form of a symbol).
TEST(DailyReport, DrawsTheEmojiOfTheNotes)
{
    const char *const cases[] = {
        "\U0001F3AC",                                                             // clapper board
        "\U0001FAE0",                                                             // melting face (Unicode 14)
        "\U0001F1EE\U0001F1F9",                                                   // flag: Italy
        "\U0001F44D\U0001F3FD",                                                   // thumbs up, medium skin
        "\U0001F468\u200D\U0001F469\u200D\U0001F467",                             // family, joined
        "\u2764\uFE0F",                                                           // red heart, emoji form
        "1\uFE0F\u20E3",                                                          // keycap: 1
        "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F", // flag: England
    };
    QTemporaryDir dir;
    const QString plainPath = dir.filePath(QStringLiteral("plain.pdf"));
    writeNoteReport(plainPath, "note");
    const qint64 plainInk = moravel::testing::ink(moravel::testing::pdfPage(plainPath, 1, 150));
    ASSERT_GT(plainInk, 0);
    int index = 0;
    for (const char *emoji : cases) {
        SCOPED_TRACE(emoji);
        const QString path = dir.filePath(QStringLiteral("emoji%1.pdf").arg(++index));
        writeNoteReport(path, std::string("note ") + emoji + " end");
        // A blank adds no ink; the least drawn of these emoji about 11,000 at 150 dpi.
        const qint64 added = moravel::testing::ink(moravel::testing::pdfPage(path, 1, 150)) - plainInk;
        EXPECT_GT(added, 5000) << "ink added by the emoji: " << added;
        const auto fonts = runTool(QStringLiteral("pdffonts"), {path});
        EXPECT_TRUE(fonts.out.contains(QRegularExpression(QStringLiteral("NotoEmoji-Regular .* yes "))))
            << fonts.out.toStdString();
        const auto text = pdfText(path);
        EXPECT_TRUE(
            text.out.contains(QStringLiteral("note ") + QString::fromUtf8(emoji) + QStringLiteral(" end")))
            << text.out.toStdString();
        EXPECT_EQ(runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}).exitCode, 0);
    }
}

TEST(DailyReportContent, NamesTheDaysItCovers)
{
    struct Case {
        std::vector<uint32_t> numbers;
        Language language;
        const char *line;
    };
    const Case cases[] = {
        {{}, Language::English, ""},
        {{3}, Language::English, "Day 3 \u00b7 Friday, 7 March 2025"},
        {{3}, Language::Italian, "Giorno 3 \u00b7 venerd\u00ec 7 marzo 2025"},
        {{2, 3, 4}, Language::English, "Days 2\u20134"},
        {{2, 3, 4}, Language::Italian, "Giorni 2\u20134"},
        {{1, 3, 4, 5, 7}, Language::English, "Days 1, 3\u20135, 7"},
        {{1, 2}, Language::English, "Days 1\u20132"},
    };
    for (const Case &c : cases) {
        std::vector<ShootDays::Day> days;
        for (const uint32_t number : c.numbers)
            days.push_back({number, QDate(2025, 3, 7).addDays(number - 3)});
        EXPECT_EQ(DailyReportContent::daysLine(days, c.language), QString::fromUtf8(c.line));
    }
}

TEST(DailyReport, PaperFollowsTheLocale)
{
    struct Case {
        const char *locale;
        QPageSize::PageSizeId paper;
    };
    const Case cases[] = {
        {"en_US", QPageSize::Letter}, {"es_US", QPageSize::Letter},  {"fr_CA", QPageSize::Letter},
        {"es_MX", QPageSize::Letter}, {"fil_PH", QPageSize::Letter}, {"es_CL", QPageSize::Letter},
        {"es_CO", QPageSize::Letter}, {"es_VE", QPageSize::Letter},  {"es_PR", QPageSize::Letter},
        {"it_IT", QPageSize::A4},     {"en_GB", QPageSize::A4},      {"es_ES", QPageSize::A4},
        {"pt_BR", QPageSize::A4},     {"en_AU", QPageSize::A4},      {"C", QPageSize::A4},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DailyReport::paperFor(QLocale(QString::fromLatin1(c.locale))), c.paper) << c.locale;
}

// One take of a fixture log.
struct T {
    const char *title;
    int scene;
    int take;
    const char *createdAt;
    bool good = false;
    const char *notes = "";
};

TakeLogSet logOf(std::initializer_list<T> takes)
{
    QJsonArray array;
    int id = 0;
    for (const T &take : takes)
        array.append(QJsonObject{{QStringLiteral("id"), ++id},
                                 {QStringLiteral("title"), QString::fromUtf8(take.title)},
                                 {QStringLiteral("scene"), take.scene},
                                 {QStringLiteral("take"), take.take},
                                 {QStringLiteral("is_good"), take.good},
                                 {QStringLiteral("notes"), QString::fromUtf8(take.notes)},
                                 {QStringLiteral("created_at"), QString::fromLatin1(take.createdAt)}});
    return TakeLogSet(TaveroExport::fromJson(QJsonDocument(QJsonObject{{QStringLiteral("takes"), array}})
                                                 .toJson(QJsonDocument::Compact)
                                                 .toStdString()));
}

// Two days of Il Faro: a double tap at 09:31 and a pickup of scene 3 late
// in the day that starts its numbers again.
TakeLogSet twoDays()
{
    return logOf({
        {"Il Faro", 3, 1, "2025-03-07T09:10:00"},
        {"Il Faro", 3, 2, "2025-03-07T09:20:00", true},
        {"Il Faro", 3, 1, "2025-03-07T16:01:00", true, "pickup"},
        {"Il Faro", 7, 1, "2025-03-07T11:00:00", true},
        {"Il Faro", 3, 1, "2025-03-07T09:31:00", false, "double tap"},
        {"Il Faro", 7, 4, "2025-03-08T10:15:00"},
        {"Il Faro", 7, 2, "2025-03-08T10:05:00", true},
    });
}

// "1@09:10 2@09:20": each row's take number and time.
QString takeNumbers(const DailyReportContent::Scene &scene)
{
    QStringList numbers;
    for (const DailyReportContent::Row &row : scene.rows)
        numbers << row.take + QLatin1Char('@') + row.time;
    return numbers.join(QLatin1Char(' '));
}

TEST(DailyReportContent, OneSectionPerShootDayWithTakesInTheOrderShot)
{
    const TakeLogSet log = twoDays();
    const DailyReportContent content = contentOf(log, Language::English, "en_GB");
    EXPECT_EQ(content.title, QStringLiteral("Il Faro \u2014 Daily report"));
    EXPECT_EQ(content.days, QStringLiteral("Days 1\u20132"));
    EXPECT_EQ(content.documentTitle, QStringLiteral("Il Faro \u2014 Daily report \u2014 Days 1\u20132"));
    ASSERT_EQ(content.productions.size(), 1u);
    EXPECT_TRUE(content.productions[0].heading.isEmpty()) << "one production is named in the title";
    const auto &days = content.productions[0].days;
    ASSERT_EQ(days.size(), 2u);

    EXPECT_EQ(days[0].heading, QStringLiteral("Day 1 \u00b7 Friday, 7 March 2025"));
    EXPECT_EQ(days[0].times, QStringLiteral("First take 09:10 \u00b7 Last take 16:01"));
    EXPECT_EQ(days[0].scenes, QStringLiteral("Scenes shot: 3, 7"));
    ASSERT_EQ(days[0].sceneTables.size(), 2u);
    EXPECT_EQ(days[0].sceneTables[0].heading, QStringLiteral("Scene 3"));
    EXPECT_EQ(days[0].sceneTables[0].goodCount, QStringLiteral("Good takes 2/4"));
    // The pickup stays where it happened, after take 2, not between 1 and 2.
    EXPECT_EQ(takeNumbers(days[0].sceneTables[0]), QStringLiteral("1@09:10 2@09:20 1@09:31 1@16:01"));
    EXPECT_EQ(days[0].checks,
              QStringList{QStringLiteral("Scene 3 (Il Faro): take 1 logged 3 times (09:10, 09:31, 16:01)")});

    EXPECT_EQ(days[1].heading, QStringLiteral("Day 2 \u00b7 Saturday, 8 March 2025"));
    EXPECT_EQ(days[1].times, QStringLiteral("First take 10:05 \u00b7 Last take 10:15"));
    ASSERT_EQ(days[1].sceneTables.size(), 1u);
    EXPECT_EQ(takeNumbers(days[1].sceneTables[0]), QStringLiteral("2@10:05 4@10:15"));
    // The day's own checks: take 1 of scene 7 was the day before.
    EXPECT_EQ(days[1].checks, QStringList{QStringLiteral("Scene 7 (Il Faro): take 3 missing")});
    EXPECT_EQ(content.totals, QStringLiteral("Total takes 7 \u00b7 Good takes 4"));
}

// Scene 3 of one film and scene 3 of another are never one table.
TEST(DailyReportContent, ProductionsNeverMerge)
{
    const TakeLogSet log = logOf({
        {"Il Faro", 3, 1, "2025-03-07T09:00:00", true},
        {"Nebbia", 3, 1, "2025-03-07T10:00:00"},
        {"Il Faro", 3, 2, "2025-03-07T11:00:00"},
        {"", 3, 5, "2025-03-07T12:00:00"},
    });
    struct Case {
        Language language;
        const char *title;
        const char *untitled;
    };
    for (const Case &c : {Case{Language::English, "Daily report", "(untitled)"},
                          Case{Language::Italian, "Report giornaliero", "(senza titolo)"}}) {
        const DailyReportContent content = contentOf(log, c.language, "en_GB");
        EXPECT_EQ(content.title, QString::fromUtf8(c.title)) << "no production's name for all of them";
        QStringList sections;
        for (const auto &production : content.productions) {
            for (const auto &day : production.days) {
                for (const auto &scene : day.sceneTables)
                    sections << production.heading + QLatin1Char('/') + scene.heading + QLatin1Char('/') +
                                    takeNumbers(scene);
            }
        }
        const QString scene =
            c.language == Language::Italian ? QStringLiteral("Scena 3") : QStringLiteral("Scene 3");
        EXPECT_EQ(sections,
                  QStringList({QStringLiteral("Il Faro/") + scene + QStringLiteral("/1@09:00 2@11:00"),
                               QStringLiteral("Nebbia/") + scene + QStringLiteral("/1@10:00"),
                               QString::fromUtf8(c.untitled) + QLatin1Char('/') + scene +
                                   QStringLiteral("/5@12:00")}));
    }
}

// One form of dates and times in a report: the language's words in the
// region's order, with its clock.
TEST(DailyReportContent, DatesAndTimesFollowOneLocale)
{
    const TakeLogSet log = twoDays();
    struct Case {
        Language language;
        const char *region;
        const char *day;
        const char *stamp;
        const char *time; // of the pickup
        const char *check;
    };
    const Case cases[] = {
        {Language::English, "en_US", "Day 1 \u00b7 Friday, March 7, 2025",
         "Exported on March 7, 2025 9:30 PM", "4:01 PM", "take 1 logged 3 times (9:10 AM, 9:31 AM, 4:01 PM)"},
        {Language::English, "en_GB", "Day 1 \u00b7 Friday, 7 March 2025", "Exported on 7 March 2025 21:30",
         "16:01", "take 1 logged 3 times (09:10, 09:31, 16:01)"},
        // English where the region has no English of its own: the home
        // forms, or the US ones where the region's clock has 12 hours.
        {Language::English, "it_IT", "Day 1 \u00b7 Friday, 7 March 2025", "Exported on 7 March 2025 21:30",
         "16:01", "(09:10, 09:31, 16:01)"},
        {Language::English, "ko_KR", "Day 1 \u00b7 Friday, March 7, 2025",
         "Exported on March 7, 2025 9:30 PM", "4:01 PM", "(9:10 AM, 9:31 AM, 4:01 PM)"},
        // The region's English where it has one.
        {Language::English, "es_US", "Day 1 \u00b7 Friday, March 7, 2025",
         "Exported on March 7, 2025 9:30 PM", "4:01 PM", "(9:10 AM, 9:31 AM, 4:01 PM)"},
        {Language::Italian, "it_IT", "Giorno 1 \u00b7 venerd\u00ec 7 marzo 2025",
         "Esportato il 7 marzo 2025 21:30", "16:01", "take 1 registrata 3 volte (09:10, 09:31, 16:01)"},
        {Language::Italian, "en_US", "Giorno 1 \u00b7 venerd\u00ec 7 marzo 2025",
         "Esportato il 7 marzo 2025 21:30", "16:01", "(09:10, 09:31, 16:01)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.region);
        const DailyReportContent content = contentOf(log, c.language, c.region);
        const DailyReportContent::Day &day = content.productions.at(0).days.at(0);
        EXPECT_EQ(day.heading.toStdString(), c.day);
        EXPECT_EQ(content.stamp.toStdString(), c.stamp);
        EXPECT_EQ(day.sceneTables.at(0).rows.back().time.toStdString(), c.time);
        EXPECT_TRUE(day.checks.value(0).endsWith(QString::fromUtf8(c.check)))
            << day.checks.value(0).toStdString();
    }
}

// Every heading of a page comes with two rows under it: fixtures of
// growing length put a day's, a scene's and the table's heading at every
// height of the foot of a page, on both papers.
TEST(DailyReport, NoHeadingEndsAPage)
{
    QTemporaryDir dir;
    const QRegularExpression row(QStringLiteral("^\\s*\\d+\\s+(GOOD|DISCARDED)\\s"));
    const QRegularExpression heading(
        QStringLiteral("^\\s*(Day \\d|Scene \\d+ .*Good takes|TAKE\\s+STATUS|Take-number checks)"));
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        for (int first = 26; first <= 40; ++first) {
            SCOPED_TRACE(QStringLiteral("paper %1, %2 takes first").arg(paper).arg(first).toStdString());
            // Scene 1 of `first` takes, then scenes of three; a second day.
            std::string json = R"({"takes": [)";
            int id = 0;
            const auto add = [&](int scene, int take, const char *date, int minute) {
                const QString separator = id > 0 ? QStringLiteral(",") : QString();
                ++id;
                json += QStringLiteral(R"(%1{"id": %2, "title": "F", "scene": %3, "take": %4, )"
                                       R"("created_at": "%5T%6:%7:00", "notes": "n"})")
                            .arg(separator)
                            .arg(id)
                            .arg(scene)
                            .arg(take)
                            .arg(QString::fromLatin1(date))
                            .arg(8 + minute / 60, 2, 10, QLatin1Char('0'))
                            .arg(minute % 60, 2, 10, QLatin1Char('0'))
                            .toStdString();
            };
            for (int take = 1; take <= first; ++take)
                add(1, take, "2025-03-07", take);
            for (int scene = 2; scene <= 4; ++scene) {
                for (int take = 1; take <= 3; ++take)
                    add(scene, take, "2025-03-07", 100 + scene * 5 + take);
            }
            for (int take = 1; take <= 3; ++take)
                add(9, take, "2025-03-08", take);
            json += "]}";
            const TakeLogSet log(TaveroExport::fromJson(json));
            const QString path = writeFile(dir.filePath(QStringLiteral("r.pdf")),
                                           pdfOf(log, Language::English, "en_GB", paper));
            const QStringList pages = pdfText(path).out.split(QLatin1Char('\f'));
            for (const QString &page : pages) {
                QStringList lines = page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                lines.removeIf([](const QString &line) { return line.trimmed().isEmpty(); });
                // After the last heading of the page: two rows at least, or a
                // line of the checks under their heading, before the footer.
                qsizetype last = -1;
                for (qsizetype index = 0; index < lines.size(); ++index) {
                    if (heading.match(lines[index]).hasMatch())
                        last = index;
                }
                if (last < 0)
                    continue;
                int rows = 0;
                bool checks = lines[last].contains(QStringLiteral("Take-number checks"));
                for (qsizetype index = last + 1; index < lines.size(); ++index)
                    rows += row.match(lines[index]).hasMatch();
                if (checks)
                    EXPECT_TRUE(lines.value(last + 1).contains(QStringLiteral("No problems")) ||
                                lines.value(last + 1).contains(QStringLiteral("(F): ")))
                        << page.toStdString();
                else
                    EXPECT_GE(rows, 2) << "\"" << lines[last].trimmed().toStdString() << "\" ends a page:\n"
                                       << page.toStdString();
            }
        }
    }
}

// Every character of a note reads back from the PDF as it was logged, and
// its glyphs stand where they were laid out: a word is as wide as its
// glyphs and the kerning between them make it.
TEST(DailyReport, TextReadsBackWhereItWasLaidOut)
{
    const QString words[] = {QStringLiteral("AVATAR"), QStringLiteral("\u00e0\u00e8\u00e9\u00ec\u00f2\u00f9"),
                             QStringLiteral("!\"#$%&'()*+,-./:;<=>?"),
                             QStringLiteral("@[\\]^_`{|}~0123456789"),
                             QStringLiteral("\u00ab\u201cciak\u201d\u00bb")};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.pdf"));
    writeNoteReport(path,
                    QStringList(std::begin(words), std::end(words)).join(QLatin1Char(' ')).toStdString());
    // Read without the spaces and line ends that lay it out.
    const QRegularExpression blanks(QStringLiteral("\\s+"));
    const auto text = pdfText(path);
    const QString note = QStringList(std::begin(words), std::end(words)).join(QString());
    EXPECT_TRUE(QString(text.out).remove(blanks).contains(note)) << text.out.toStdString();

    // Where each word starts: the next word's start measures the run of
    // glyphs before it.
    const auto boxes =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    const auto start = [&](const QString &word) {
        const QRegularExpressionMatch box =
            QRegularExpression(QStringLiteral("xMin=\"([0-9.]+)\"[^>]*>") + QRegularExpression::escape(word) +
                               QLatin1Char('<'))
                .match(boxes.out);
        EXPECT_TRUE(box.hasMatch()) << word.toStdString() << " not in\n" << boxes.out.toStdString();
        return box.captured(1).toDouble();
    };
    // Measured as the report lays it out, at 300 dots an inch.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(11811);
    device.setDotsPerMeterY(11811);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font, &device);
    const double width = (start(words[1]) - start(words[0])) * 300 / 72;
    EXPECT_NEAR(width, metrics.horizontalAdvance(words[0] + QLatin1Char(' ')), 0.2);
    // Kerned: drawn a glyph at a time, it would be wider by about a point.
    double apart = metrics.horizontalAdvance(QLatin1Char(' '));
    for (const QChar letter : words[0])
        apart += metrics.horizontalAdvance(letter);
    EXPECT_GT(apart, width + 4);
}

// The file is put together on a thread of its own: a fault there reaches
// the caller, at the next write or at the end, and none is lost.
TEST(PdfFile, AFaultOfTheWritingThreadReachesTheCaller)
{
    PdfFile twice;
    const int object = twice.reserve();
    twice.write(object, "1");
    twice.write(object, "2");
    EXPECT_THROW(twice.finish(object, object), std::logic_error);

    PdfFile unreserved;
    EXPECT_THROW(unreserved.write(1, "1"), std::logic_error);

    PdfFile unwritten;
    unwritten.reserve();
    const int written = unwritten.reserve();
    unwritten.writeStream(written, "BT ET");
    EXPECT_THROW(unwritten.finish(written, written), std::logic_error);
}

// A note of one word far longer than a line: laid out in time that grows
// with its length, and all of it in the file, in order.
TEST(DailyReport, KeepsAllOfANoteWithoutSpaces)
{
    QString note;
    for (int index = 0; note.size() < 200'000; ++index)
        note += QChar(u'a' + index % 10);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.pdf"));
    writeNoteReport(path, note.toStdString());
    const auto text = pdfText(path);
    ASSERT_EQ(text.exitCode, 0);
    // The note's lines are all of its letters; every other word has others.
    QString read;
    const QRegularExpression letters(QStringLiteral("^[a-j]+$"));
    for (const QString &line : text.out.split(QRegularExpression(QStringLiteral("[\\n\\f]")))) {
        const QString last = line.trimmed().section(QLatin1Char(' '), -1);
        if (letters.match(last).hasMatch())
            read += last;
    }
    EXPECT_EQ(read.size(), note.size());
    EXPECT_TRUE(read == note);
    EXPECT_EQ(runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}).exitCode, 0);
}

// The app draws the report on a worker thread with a progress bar: the same
// bytes as on the main thread, the share done told on the drawing thread,
// never going back, ending at 1.
TEST(DailyReport, DrawsOnAnotherThreadTellingItsProgress)
{
    QString longNote;
    for (int index = 0; index < 3000; ++index)
        longNote += QStringLiteral("w%1 ").arg(index);
    const std::string note = longNote.toStdString();
    const TakeLogSet log = logOf({{"Film A", 1, 1, "2025-03-07T09:00:00", true, note.c_str()},
                                  {"Film A", 1, 2, "2025-03-07T09:10:00", false, note.c_str()},
                                  {"Film A", 2, 1, "2025-03-07T10:00:00", true, "\u2764\ufe0f"}});
    const DailyReport report(contentOf(log, Language::English, "en_GB"));
    const std::string onMain = report.pdf(QPageSize::A4);

    std::vector<double> shares;
    std::vector<std::thread::id> threads;
    std::string onWorker;
    std::thread worker([&] {
        onWorker = report.pdf(QPageSize::A4, [&](double share) {
            shares.push_back(share);
            threads.push_back(std::this_thread::get_id());
        });
    });
    const std::thread::id workerId = worker.get_id();
    worker.join();
    EXPECT_TRUE(onWorker == onMain) << "drawn apart from the main thread, the file differs";
    ASSERT_GE(shares.size(), 3u) << "one call a page at least";
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    EXPECT_GE(shares.front(), 0.0);
    EXPECT_EQ(shares.back(), 1.0);
    EXPECT_TRUE(std::ranges::all_of(threads, [&](std::thread::id id) { return id == workerId; }));
}

} // namespace
