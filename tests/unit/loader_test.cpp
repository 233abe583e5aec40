/*
 * Loads JSON text, plain files and FIFOs into a TaveroExport and checks the takes, the title list
 * and the lower-cased search text that come out, or the start of the error message. Short
 * documents go straight to fromJson, while the fixture with a temporary folder goes through
 * fromFile, with a LoadProgress where the steps are counted. A refused load arrives as a
 * LoadError, which two helpers turn into a plain string so that a test can compare its beginning.
 * The lower-casing tests skip the loader and call the text functions directly, holding the
 * appending one against the one that takes a QString.
 */
#include "fifo_writer.h"
#include "load_progress.h"
#include "tavero_export.h"
#include "test_files.h"
#include "text_case.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using moravel::DateTime;
using moravel::LoadError;
using moravel::LoadProgress;
using moravel::LoadStage;
using moravel::TaveroExport;
using namespace std::chrono_literals;
using namespace std::string_view_literals;

namespace {

// Gives the error text of a load. Only LoadError is caught, so another exception type escapes and
// fails the test by itself.
std::string loadError(std::string_view json)
{
    try {
        TaveroExport::fromJson(json);
    } catch (const LoadError &error) {
        return error.what();
    }
    // No expected message starts like this, so a document that loads when it should not fails the
    // comparison and shows why.
    return "(loaded)";
}

// The text is pasted between the brackets as it is, so it may hold several entries: "1, {}" gives
// {"takes": [1, {}]}.
std::string wrap(std::string_view take)
{
    return R"({"takes": [)" + std::string(take) + "]}";
}

TEST(Loader, ReadsEveryFieldOfATake)
{
    // The unknown key "extra" holds nested values, which must be passed over without disturbing
    // the fields around them.
    const auto loaded = TaveroExport::fromJson(
        R"({"export_date": "2025-01-01", "takes": [{"id": 7, "title": "Film", "scene": 12, "take": 3,
            "is_good": true, "notes": "ok", "created_at": "2024-03-05T14:07:09Z", "extra": [1, {"a": null}]}]})");
    ASSERT_EQ(loaded.takes().size(), 1u);
    const auto &take = loaded.takes()[0];
    EXPECT_EQ(take.id, 7);
    EXPECT_EQ(take.title, "Film");
    EXPECT_EQ(take.scene, 12);
    EXPECT_EQ(take.takeNumber, 3);
    EXPECT_TRUE(take.isGood);
    EXPECT_EQ(take.notes, "ok");
    EXPECT_TRUE(take.createdAt.isUtc());
    // The seconds are dropped, not rounded, and the day comes first: 2024-03-05T14:07:09Z reads
    // 05/03/2024 14:07.
    EXPECT_EQ(take.createdAt.toMinutes(), "05/03/2024 14:07");
}

TEST(Loader, SkipsEntriesThatAreNotObjectsAndDefaultsMissingKeys)
{
    // A take without "created_at" gets the local time of the load, which no test can know exactly.
    // Reading the clock just before and just after gives the two bounds it must lie between.
    const auto before = DateTime::currentLocal();
    // Of the five entries only the object becomes a take. The other four are dropped without an
    // error, unlike a wrong type inside a take.
    const auto loaded = TaveroExport::fromJson(wrap(R"(1, "x", null, [2], {"scene": 3})"));
    const auto after = DateTime::currentLocal();
    ASSERT_EQ(loaded.takes().size(), 1u);
    const auto &take = loaded.takes()[0];
    EXPECT_EQ(take.id, 0);
    EXPECT_EQ(take.title, "");
    EXPECT_EQ(take.scene, 3);
    EXPECT_EQ(take.takeNumber, 0);
    EXPECT_FALSE(take.isGood);
    EXPECT_EQ(take.notes, "");
    EXPECT_FALSE(take.createdAt.isUtc());
    EXPECT_GE(take.createdAt.fieldMicros(), before.fieldMicros());
    EXPECT_LE(take.createdAt.fieldMicros(), after.fieldMicros());
}

TEST(Loader, NullsAndUnparsableDatesTakeTheDefaults)
{
    // The first date is day-first with slashes, which the loader does not parse. It falls back to
    // a local time instead of refusing the take, hence the check that it is not UTC.
    const auto loaded = TaveroExport::fromJson(wrap(
        R"({"id": null, "title": null, "is_good": null, "notes": null, "created_at": "05/03/2024"},
           {"created_at": ""})"));
    ASSERT_EQ(loaded.takes().size(), 2u);
    EXPECT_EQ(loaded.takes()[0].title, "");
    EXPECT_FALSE(loaded.takes()[0].isGood);
    EXPECT_FALSE(loaded.takes()[0].createdAt.isUtc());
}

TEST(Loader, NumbersKeepTheirIntegerPart)
{
    // The fraction is cut towards zero, so -2.5 gives -2 and not -3. The two 64-bit limits need
    // their digits read as an integer: as a double, 9223372036854775807 rounds up to 2^63, one
    // past the range. In the last case the digits alone exceed 64 bits, but the exponent brings
    // the value below 1.
    const std::pair<const char *, int64_t> cases[] = {
        {"-2.5", -2},
        {"4.7", 4},
        {"1e2", 100},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"-0.9", 0},
        {"1e-310", 0},
        // Below the smallest double: still a number below 1.
        {"1e-400", 0},
        {"-1e-400", 0},
        {"0.00012e-400", 0},
        {"12345678901234567890e-999", 0},
    };
    for (const auto &[number, expected] : cases) {
        SCOPED_TRACE(number);
        // The number is pasted without quotes and keeps its spelling, so the loader sees the very
        // digits and exponent of the case.
        const auto loaded = TaveroExport::fromJson(wrap(std::string(R"({"take": )") + number + "}"));
        ASSERT_EQ(loaded.takes().size(), 1u);
        EXPECT_EQ(loaded.takes()[0].takeNumber, expected);
    }
}

TEST(Loader, UnescapesStringsAndKeys)
{
    // The key is written with an escaped "e" and must still be found as "notes", so keys have to
    // be unescaped before they are compared. The film emoji is beyond U+FFFF and comes as two
    // escapes that make one character.
    const auto loaded = TaveroExport::fromJson(
        wrap(R"({"not\u0065s": "a\"b\\c\nd \u00e8 \ud83c\udfac", "title": "Caf\u00e9", "scene": 1})"));
    EXPECT_EQ(loaded.takes()[0].notes, "a\"b\\c\nd è 🎬");
    EXPECT_EQ(loaded.takes()[0].title, "Café");
}

// Half of a surrogate pair is valid JSON (a phone that cuts an emoji in two
// writes it); each unpaired half reads as U+FFFD, like any UTF-16 text turned
// into UTF-8.
TEST(Loader, UnpairedSurrogatesBecomeReplacementCharacters)
{
    const std::pair<const char *, std::string_view> cases[] = {
        {R"(\ud800)", "\uFFFD"},
        {R"(cut \ud83c)", "cut \uFFFD"},
        {R"(a\udc00b)", "a\uFFFDb"},
        {R"(\uDBFF\u0041)", "\uFFFDA"},
        {R"(\ud800\n)", "\uFFFD\n"},
        {R"(\ud800\\)", "\uFFFD\\"},
        {R"(\ud800\ud800\udc00)", "\uFFFD\U00010000"},
        {R"(\udfac\ud83c)", "\uFFFD\uFFFD"},
        {R"(\ud83c\udfac\udfac)", "\U0001F3AC\uFFFD"},
    };
    for (const auto &[escaped, decoded] : cases) {
        // Each case is tried twice, at the very start of a string and after a letter.
        const std::string json =
            wrap(std::string(R"({"notes": ")") + escaped + R"(", "title": "T)" + escaped + R"("})");
        // An error is recorded as a failure of its own case, so the loop still runs the remaining
        // ones.
        try {
            const auto loaded = TaveroExport::fromJson(json);
            EXPECT_EQ(loaded.takes()[0].notes, decoded) << escaped;
            EXPECT_EQ(loaded.takes()[0].title, std::string("T").append(decoded)) << escaped;
        } catch (const LoadError &error) {
            ADD_FAILURE() << escaped << ": " << error.what();
        }
    }
    // Keys and values the loader only checks are decoded the same way.
    EXPECT_EQ(
        TaveroExport::fromJson(R"({"\ud800": "\udc00", "takes": [{"x\udfff": ["\ud800"], "scene": 2}]})")
            .takes()[0]
            .scene,
        2);
}

TEST(Loader, LastDuplicateKeyWins)
{
    // The first "takes" is an object and the first "scene" a string, and either would be refused
    // if it stood alone. Types are therefore judged on the last value of a key, not on each one as
    // it is met.
    const auto loaded =
        TaveroExport::fromJson(R"({"takes": {"bad": 1}, "takes": [{"scene": "four", "scene": 4}]})");
    ASSERT_EQ(loaded.takes().size(), 1u);
    EXPECT_EQ(loaded.takes()[0].scene, 4);
}

TEST(Loader, SharesOneStringPerTitleAndSortsTitlesByCodeUnit)
{
    // The fourth entry has no title. It counts as the empty title, which is why the expected list
    // starts with one.
    const auto loaded = TaveroExport::fromJson(
        wrap(R"({"title": "beta"}, {"title": "Alpha"}, {"title": "beta"}, {}, {"title": "\uffff"},
                {"title": "\ud83c\udfac"})"));
    const auto &takes = loaded.takes();
    // The addresses are compared, not the text: equal titles must share the same storage.
    EXPECT_EQ(takes[0].title.data(), takes[2].title.data());
    EXPECT_EQ(loaded.titleIndexOf(0), loaded.titleIndexOf(2));
    // Surrogate pairs sort before U+FFFF in UTF-16.
    const std::vector<std::string_view> expected = {"", "Alpha", "beta", "🎬", "\uffff"};
    // Sorting by UTF-8 bytes would swap the last two, as the emoji starts with F0 and U+FFFF with
    // EF. In UTF-16 the emoji starts with D83C, which comes before FFFF.
    EXPECT_EQ(loaded.titles(), expected);
    EXPECT_TRUE(TaveroExport::fromJson(R"({"takes": []})").titles().empty());
}

TEST(Loader, LowerCasesTheNotesOnceForSearch)
{
    const auto loaded =
        TaveroExport::fromJson(wrap(R"({"notes": "ReTaKe È"}, {"notes": ""}, {"notes": "OK"})"));
    EXPECT_EQ(loaded.lowerNotes(), "retake èok");
    // Offsets count bytes, and notes follow each other with no separator. "retake è" takes 9 bytes
    // because è needs two, the empty note adds none and "ok" ends at 11. Note i lies between
    // entries i and i + 1, so there is one entry more than there are takes.
    EXPECT_EQ(loaded.lowerNotesStart(), (std::vector<uint64_t>{0, 9, 9, 11}));
}

TEST(Loader, LowerCasingAgreesWithTheFullUnicodeMapping)
{
    // Common scripts take a shortcut; the rest falls back to the full mapping.
    for (const char *text : {"ÀÉÎÕÜ ×÷ ßÿ ÞORN Ð", "Città “Sommersa” — OK… µm", "🎬 SCENE 12", "ĀĒ Ħ and É",
                             "İstanbul", "ΣΑΣ", "Ω ℃", "\u00C3", "ÉCLAIR 😀 Ā"}) {
        // The text already in the buffer shows that the function appends and does not overwrite.
        std::string lowered = "x";
        moravel::appendLowerUtf8(text, lowered);
        EXPECT_EQ(lowered, std::string("x").append(moravel::lowerUtf8(QString::fromUtf8(text)))) << text;
    }
}

// A capital sigma that ends a word becomes the final sigma: preceded by a
// cased letter and not followed by one, skipping case-ignorable characters
// (apostrophes, dots, combining marks, soft hyphens) either way.
TEST(Loader, LowerCasingWritesTheFinalSigmaAtTheEndOfAWord)
{
    // In "ΑΣ'Α" the apostrophe is skipped and a letter follows, so the sigma stays σ; in "ΑΣ."
    // nothing cased follows, so it becomes ς. A digit is neither cased nor skipped: it ends the
    // search, which gives σ for "1Σ" but ς for "ΑΣ1". In "ΣΣ" the first sigma has no letter before
    // it and the second has the first.
    const std::pair<const char *, const char *> cases[] = {
        {"ΟΔΟΣ", "οδος"},
        {"ΟΔΟΣ ΑΣ", "οδος ας"},
        {"ΟΔΟΣΤΡΩΜΑ", "οδοστρωμα"},
        {"Σ", "σ"},
        {" Σ ", " σ "},
        {"ΣΣ", "σς"},
        {"ΑΣΣ", "ασς"},
        {"ΑΣ.", "ας."},
        {"ΑΣ'Α", "ασ'α"},
        {"ΑΣ\u2019", "ας\u2019"},
        {"Α'Σ", "α'ς"},
        {"ΑΣ\u0301", "ας\u0301"},
        {"ΑΣ\u0301Β", "ασ\u0301β"},
        {"ΑΣ\u00AD", "ας\u00AD"},
        {"1Σ", "1σ"},
        {"ΑΣ1", "ας1"},
        {"AΣ", "aς"},
        {"\u01C5Σ", "\u01C6ς"},           // a title-case letter
        {"\u00AAΣ", "\u00AAς"},           // cased without a case mapping
        {"\u2160Σ", "\u2170ς"},           // a Roman numeral
        {"\u02B0Σ", "\u02B0σ"},           // a modifier letter is skipped like a mark
        {"\U0001D400Σ", "\U0001D400ς"},   // beyond U+FFFF, before
        {"ΑΣ\U0001D400", "ασ\U0001D400"}, // and after
        {"ἈΣ", "ἀς"},
        {"Città ΘΕΣΗ È", "città θεση è"},
    };
    for (const auto &[text, expected] : cases) {
        // Both functions are held to the written result, since comparing them only with each other
        // would miss an error they share.
        EXPECT_EQ(moravel::lowerUtf8(QString::fromUtf8(text)), expected) << text;
        std::string lowered;
        moravel::appendLowerUtf8(text, lowered);
        EXPECT_EQ(lowered, expected) << text;
    }
}

TEST(Loader, SkipsAByteOrderMark)
{
    // The three bytes EF BB BF are the UTF-8 form of the mark. The brace is not a hex digit, so it
    // ends the last escape in the literal.
    EXPECT_EQ(TaveroExport::fromJson("\xEF\xBB\xBF{\"takes\": [{}]}").takes().size(), 1u);
}

struct Failure {
    // A view keeps no copy, so the text must outlive the tests, as literals and namespace-scope
    // constants do. Cases with zero bytes need the sv suffix, because a view made from a plain
    // literal stops at the first zero.
    std::string_view json;
    const char *message; // the error text starts with this
};

class LoadFailure : public testing::TestWithParam<Failure> {};

TEST_P(LoadFailure, IsAClearErrorAndNoExport)
{
    const std::string error = loadError(GetParam().json);
    // Searching backwards from position 0 can match only at the start, so 0 means that the error
    // begins with the message and anything else that it does not.
    EXPECT_EQ(error.rfind(GetParam().message, 0), 0u) << GetParam().json << "\n -> " << error;
}

// 10^399 written as 1 and 409 zeros, times 10^-10.
const std::string kHugeWithNegativeExponent = R"({"takes": [{"scene": 1)" + std::string(409, '0') + "e-10}]}";

// An absent list, a null and a value of another type all give this one message.
const char *const kTakesMissing = "FormatException: Il file JSON non contiene una lista \"takes\" valida.";

// TypeError is for sound JSON with a value of the wrong kind, RangeError for a number outside 64
// bits, such as 9223372036854775808, which is one above the maximum. FormatException covers text
// that is not JSON and a missing list. Takes are numbered from 1 in the messages, so a bad second
// entry is "take 2".
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFailure,
    testing::Values(
        Failure{"{}", kTakesMissing}, Failure{R"({"takes": null})", kTakesMissing},
        Failure{R"({"takes": {}})", kTakesMissing}, Failure{R"({"takes": "[]"})", kTakesMissing},
        // The missing list is reported before a bad export date.
        Failure{R"({"export_date": 17})", kTakesMissing},
        Failure{R"({"export_date": 17, "takes": []})",
                "TypeError: \"export_date\" must be a string or null, not a number"},
        Failure{"[]", "TypeError: the file must hold a JSON object at the top level, not an array"},
        Failure{"\"takes\"", "TypeError: the file must hold a JSON object at the top level, not a string"},
        Failure{R"({"takes": [{}, {"scene": "4"}]})",
                "TypeError: \"scene\" of take 2 must be a number or null, not a string"},
        Failure{R"({"takes": [{"is_good": 1}]})",
                "TypeError: \"is_good\" of take 1 must be a boolean or null, not a number"},
        Failure{R"({"takes": [{"notes": 5}]})",
                "TypeError: \"notes\" of take 1 must be a string or null, not a number"},
        Failure{R"({"takes": [{"title": []}]})",
                "TypeError: \"title\" of take 1 must be a string or null, not an array"},
        Failure{R"({"takes": [{"created_at": {}}]})", "TypeError: \"created_at\" of take 1 must be a string"},
        Failure{R"({"takes": [{"id": true}]})", "TypeError: \"id\" of take 1 must be a number"},
        // Errors of one take are reported in key order, whatever the order in the file.
        Failure{R"({"takes": [{"notes": 1, "id": "x"}]})", "TypeError: \"id\" of take 1"},
        Failure{R"({"takes": [{"id": 9223372036854775808}]})",
                "RangeError: \"id\" of take 1 is beyond the 64-bit integer range"},
        Failure{R"({"takes": [{"take": -1e19}]})", "RangeError: \"take\" of take 1"},
        Failure{R"({"takes": [{"scene": 123456789012345678901234567890}]})",
                "RangeError: \"scene\" of take 1"},
        Failure{R"({"takes": [{"scene": 1e400}]})", "RangeError: \"scene\" of take 1"},
        // A negative exponent alone does not make a number small.
        Failure{kHugeWithNegativeExponent, "RangeError: \"scene\" of take 1"},
        Failure{"", "FormatException: the file is empty"},
        Failure{"  \n", "FormatException: the file holds no JSON value, only white space"},
        Failure{"\xEF\xBB\xBF\t\r\n", "FormatException: the file holds no JSON value, only white space"},
        // UTF-16 with and without a byte-order mark, little- and big-endian.
        Failure{"\xFF\xFE{\0}\0"sv, "FormatException: the file is UTF-16 text, not UTF-8"},
        Failure{"\xFE\xFF\0{\0}"sv, "FormatException: the file is UTF-16 text, not UTF-8"},
        Failure{"{\0\"\0t\0"sv, "FormatException: the file is UTF-16 text, not UTF-8"},
        Failure{"\0{\0\"\0t"sv, "FormatException: the file is UTF-16 text, not UTF-8"},
        Failure{"{\"takes\": [{\"notes\": \"caf\xC3\"}]}",
                "FormatException: the file is not valid UTF-8 text"},
        Failure{"\xEF\xBB\xBF",
                "FormatException: the file holds only a byte-order mark, no JSON value after it"},
        Failure{R"({"takes": [{"id": 1}, {"id": 2)", "FormatException: invalid JSON"},
        Failure{R"({"takes": [{"notes": "cut)", "FormatException: invalid JSON"},
        Failure{R"({"takes": []} trailing)", "FormatException: invalid JSON"},
        Failure{R"({"takes": [], "other": [1, 2,]})", "FormatException: invalid JSON"},
        Failure{R"({"takes": [{"scene": 01}]})", "FormatException: invalid JSON"},
        Failure{R"({"takes": [], "other": tru})", "FormatException: invalid JSON"},
        Failure{R"({"takes": [], "x": "\q"})", "FormatException: invalid JSON"},
        Failure{R"({"takes": [], "x": "\ud800\uZZZZ"})", "FormatException: invalid JSON"},
        Failure{R"({"takes": [], "x\ud800\u12": 1})", "FormatException: invalid JSON"},
        // A syntax error after a bad take is still reported as a syntax error.
        Failure{R"({"takes": [{"scene": "x"}, {"id": 1,}]})", "FormatException: invalid JSON"}));

TEST(Loader, DeepNestingIsAnErrorNotACrash)
{
    for (const char *where : {"takes", "other"}) {
        // The nesting is tried under a key the loader uses and under one it ignores, since both
        // values have to be parsed.
        std::string json = std::string(R"({"takes": [], ")") + where + "\": ";
        // The brackets balance, so the depth is the only thing wrong with this document.
        json += std::string(10000, '[') + std::string(10000, ']') + "}";
        EXPECT_EQ(loadError(json).rfind("FormatException: invalid JSON", 0), 0u) << where;
    }
}

// GoogleTest builds a new fixture for each test, so each has a folder of its own, which goes with
// its files when the fixture is destroyed.
class LoaderFiles : public testing::Test {
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    std::string fileError(const QString &file)
    {
        try {
            TaveroExport::fromFile(file);
        } catch (const LoadError &error) {
            return error.what();
        }
        return "(loaded)";
    }
    QTemporaryDir m_dir;
};

TEST_F(LoaderFiles, ReadsAFile)
{
    QFile file(path(QStringLiteral("takes.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"takes": [{"notes": "ok"}]})");
    // Writes may still sit in the buffer of the QFile. Closing flushes them before the loader
    // opens the file by name.
    file.close();
    EXPECT_EQ(TaveroExport::fromFile(file.fileName()).takes()[0].notes, "ok");
}

// Several megabytes: more than one read of a FIFO and more than its first buffer.
constexpr int kManyTakes = 30000;

// Each entry ends with a comma and the last comma is overwritten by the closing bracket. This
// needs at least one entry: with none, the opening bracket would be overwritten instead. An entry
// is about 127 bytes, so 30000 of them make some 3.8 MB.
QByteArray manyTakes()
{
    QByteArray json = R"({"takes": [)";
    for (int i = 1; i <= kManyTakes; ++i)
        json += R"({"id": )" + QByteArray::number(i) + R"(, "notes": ")" + QByteArray(100, 'n') + R"("},)";
    json.back() = ']';
    json += '}';
    return json;
}

TEST_F(LoaderFiles, ReadsAFifoToItsEnd)
{
    const QString fifo = path(QStringLiteral("takes.fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The writer is set up before the load, because a blocking open of a FIFO waits until its
    // other end is open too.
    moravel::testing::FifoWriter writer(QFile::encodeName(fifo), manyTakes());
    std::vector<int> heard;
    // With an interval of 0 ms no step is held back for time, so an empty list at the end means
    // that no step was told at all.
    LoadProgress progress([&heard](int thousandths) { heard.push_back(thousandths); }, 0ms);
    try {
        const TaveroExport loaded = TaveroExport::fromFile(fifo, &progress);
        ASSERT_EQ(loaded.takes().size(), size_t(kManyTakes));
        EXPECT_EQ(loaded.takes().back().id, kManyTakes);
    } catch (const LoadError &error) {
        FAIL() << error.what();
    }
    // A FIFO tells no size, so no share of it can be known.
    EXPECT_TRUE(heard.empty());
}

TEST_F(LoaderFiles, AFileOfKnownSizeTellsItsProgressAsTheStagesGo)
{
    const QString file = path(QStringLiteral("takes.json"));
    moravel::testing::writeFile(file, manyTakes());
    std::vector<int> heard;
    LoadProgress progress([&heard](int thousandths) { heard.push_back(thousandths); }, 0ms);
    EXPECT_EQ(TaveroExport::fromFile(file, &progress).takes().size(), size_t(kManyTakes));

    ASSERT_FALSE(heard.empty());
    // The assertion above guards front() and back(), which are undefined on an empty vector.
    EXPECT_EQ(heard.front(), 0);
    // The parser and the search buffer tell as they go, not only at their ends.
    EXPECT_GE(heard.size(), 8u);
    // The interval is 0 ms here, so only the size of a step limits the calls: 0, 10, 25 would
    // pass, but 0, 5 would not.
    for (size_t i = 1; i < heard.size(); ++i)
        EXPECT_GE(heard[i], heard[i - 1] + 10) << "steps of at least one percent, growing";
    // What follows the loader is its caller's: only finish() says the load is whole.
    EXPECT_LT(heard.back(), LoadProgress::kWhole);
    progress.finish();
    EXPECT_EQ(heard.back(), LoadProgress::kWhole);
}

TEST(LoadProgressSteps, AreHeldBackWithinTheIntervalExceptTheFirstAndTheLast)
{
    std::vector<int> heard;
    // An hour is far longer than the test runs, so no step between the first and the last can
    // become due.
    LoadProgress progress([&heard](int thousandths) { heard.push_back(thousandths); }, 1h);
    for (int i = 0; i <= 100; ++i)
        progress.reach(LoadStage::Walk, i / 100.0);
    progress.reach(LoadStage::Read, 0.5); // going back is never told
    EXPECT_EQ(heard.size(), 1u);
    // The end is told although the interval has not passed. The second call must add nothing, so
    // the count is 2 and not 3.
    progress.finish();
    progress.finish();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard.back(), LoadProgress::kWhole);
}

TEST_F(LoaderFiles, ReportsUnreadableFiles)
{
    EXPECT_NE(fileError(path(QStringLiteral("missing.json"))).find("no such file"), std::string::npos);
    EXPECT_NE(fileError(m_dir.path()).find("it is a folder"), std::string::npos);

    // Beyond the parser's 4 GB limit: a sparse file, so nothing is written or read.
    QFile huge(path(QStringLiteral("huge.json")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // 5 << 30 is 5368709120, which does not fit in a 32-bit int, so the shift has to be done in 64
    // bits.
    ASSERT_TRUE(huge.resize(qint64(5) << 30));
    huge.close();
    EXPECT_NE(fileError(huge.fileName()).find("larger than 4 GB"), std::string::npos);

    // Skipping leaves the test at once, so the permission check stays last, after the checks that
    // hold for root as well.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads files whatever their permissions";
    QFile locked(path(QStringLiteral("locked.json")));
    ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
    locked.write("{}");
    locked.close();
    // Only the owner's write bit is left, so opening for reading fails. If the file were read, its
    // "{}" would give the error about the missing list instead.
    locked.setPermissions(QFileDevice::WriteOwner);
    EXPECT_EQ(fileError(locked.fileName()).rfind("FileSystemException: cannot read", 0), 0u);
}

} // namespace
