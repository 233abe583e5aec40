#include "daily_report.h"
#include "pdf_pages.h"
#include "take_log_set.h"
#include "test_files.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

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
    QString write(Language language)
    {
        const ShootDays::Day day{3, QDate(2025, 3, 7)};
        const std::string pdf =
            DailyReport(DailyReportContent::build(m_sample.list(), TakeChecks(m_sample.log, m_sample.list()),
                                                  "Film A", {&day, 1}, language, at("2025-03-07T21:30:00")))
                .pdf(QPageSize::A4);
        const QString path = m_dir.filePath(language == Language::Italian ? QStringLiteral("it.pdf")
                                                                          : QStringLiteral("en.pdf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdf.data(), static_cast<qint64>(pdf.size()));
        return path;
    }

    Sample m_sample;
    QTemporaryDir m_dir;
};

TEST_F(Report, ReadsInOrderInEitherLanguageWithNothingCut)
{
    // What pdftotext reads, in order, "|" between fragments; "\f" ends a page.
    struct Case {
        Language language;
        const char *inOrder;
    };
    const Case cases[] = {
        {Language::English,
         "Moravel \u2014 Film A|Day 3 \u00b7 Friday, March 7, 2025|Exported on 07/03/2025 21:30|"
         "Scene 2|Good takes 0/3|TAKE|STATUS|DATE|NOTES|1|DISCARDED|07/03/2025 09:00|w0001|Page 1 of 4|\f|"
         "Scene 2|TAKE|NOTES|Page 2 of 4|\f|Scene 2|Page 3 of 4|\f|Scene 2|2|DISCARDED|last of two|4|\u2014|"
         "Scene 10|Good takes 1/2|1|DISCARDED|line one|line two|2|GOOD|second of ten|"
         "Total takes 5 \u00b7 Good takes 1|Take-number checks|Scene 2 (Film A): take 3 missing|"
         "Scene 2 (Film A): no good take|Page 4 of 4"},
        {Language::Italian,
         "Moravel \u2014 Film A|Giorno 3 \u00b7 venerd\u00ec 7 marzo 2025|Esportato il 07/03/2025 21:30|"
         "Scena 2|Take buone 0/3|TAKE|STATO|DATA|NOTE|SCARTATA|w0001|Pagina 1 di 4|\f|Scena 2|STATO|"
         "Pagina 2 di 4|\f|Pagina 3 di 4|\f|last of two|Scena 10|Take buone 1/2|BUONA|"
         "Take totali 5 \u00b7 Take buone 1|Controlli dei numeri delle take|Scena 2 (Film A): manca la take "
         "3|"
         "Scena 2 (Film A): nessuna take buona|Pagina 4 di 4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        const auto text = pdfText(write(c.language));
        ASSERT_EQ(text.exitCode, 0) << text.out.toStdString();
        expectInOrder(text.out, QString::fromUtf8(c.inOrder).split(QLatin1Char('|')));
        // The note longer than a page: every word once, in order, over the page breaks.
        QStringList note;
        for (int index = 1; index <= 1500; ++index)
            note << QStringLiteral("w%1").arg(index, 4, 10, QLatin1Char('0'));
        expectInOrder(text.out, note);
        EXPECT_EQ(text.out.count(QStringLiteral("w0750")), 1);
        EXPECT_EQ(text.out.count(QLatin1Char('\f')), 4);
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
    const QByteArray json =
        QJsonDocument(QJsonObject{{QStringLiteral("takes"), QJsonArray{take}}}).toJson(QJsonDocument::Compact);
    const TakeLogSet log(TaveroExport::fromJson(json.toStdString()));
    const std::string pdf = DailyReport(DailyReportContent::build(log.takes(), TakeChecks(log, log.takes()),
                                                                  "Film A", {}, Language::English,
                                                                  at("2025-03-07T21:30:00")))
                                .pdf(QPageSize::A4);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(pdf.data(), static_cast<qint64>(pdf.size())), static_cast<qint64>(pdf.size()));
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
        {{3}, Language::English, "Day 3 \u00b7 Friday, March 7, 2025"},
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
        const TakeLogSet log(TaveroExport::fromJson(R"({"takes": [{"created_at": "2025-03-07T09:00:00"}]})"));
        EXPECT_EQ(DailyReportContent::build(log.takes(), TakeChecks(log, log.takes()), "", days, c.language,
                                            DateTime{})
                      .days,
                  QString::fromUtf8(c.line));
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

} // namespace
