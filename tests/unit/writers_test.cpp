/*
 * Checks the documents built from a list of takes, and the file names suggested for them, byte by
 * byte. One sample, chosen to trouble the escaping rules, is rendered by each writer and compared
 * with golden files; smaller tests then pin down single rules and their edge cases. The writers
 * receive lists of pointers to takes and a fixed export time, so their output does not depend on
 * the clock. With MORAVEL_UPDATE_GOLDEN set to 1, the golden test writes its files instead of
 * comparing them.
 */
#include "export_writers.h"
#include "file_names.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

namespace moravel::writers {
namespace {

// Uses EXPECT because ASSERT can only be used in functions that return void. An unreadable time
// marks the test as failed, and a default DateTime lets the caller go on.
DateTime at(std::string_view iso)
{
    const auto parsed = DateTime::parseIso8601(iso);
    EXPECT_TRUE(parsed.has_value()) << iso;
    return parsed.value_or(DateTime{});
}

// Takes in file order: scenes 10, 2 and 9 interleaved, two ties on the take
// number, and notes that every escaping rule has something to do with.
struct Sample {
    // Takes 1 and 8 tie in scene 10, and takes 5 and 6 in scene 2. Take 7 has notes of blanks
    // only, and the times come in UTC, local and with an offset.
    std::array<Take, 8> takes{{
        {1, 10, 2, "Film A", "ok, \"bene\"", at("2024-03-05T14:07:09Z"), true},
        {2, 2, 3, "Film A", "", at("2024-03-05T09:05:00"), false},
        {3, 10, 1, "Film A", "line one\nline two", at("2023-12-31T23:59:59"), false},
        {4, 9, 1, "Film B, Unit 2", "a|b <b>&</b>", at("2024-11-08T07:30:00+02:00"), true},
        {5, 2, 1, "Film A", "path C:\\temp\\new", at("2024-03-06T18:00:00"), true},
        {6, 2, 1, "Film A", "Citt\u00E0 \U0001F3AC", at("2024-03-06T18:01:00"), false},
        {7, 2, 2, "Film A", "   ", at("2024-03-06T18:02:00"), true},
        {8, 10, 2, "Film A", "<i>it</i> 'single'", at("2024-03-07T08:00:00"), false},
    }};
    // Points into this object's own array, so the Sample must outlive the list.
    TakeList list() const
    {
        TakeList out;
        for (const Take &take : takes)
            out.push_back(&take);
        return out;
    }
};

// Holds double quotes, an ampersand, angle brackets, an accent and an apostrophe, so that the
// title is put through the escaping too.
constexpr std::string_view kProduction = "Film \"X\" & <Citt\u00E0>'s cut";
const DateTime kExportedAt = DateTime::fromFields({2025, 3, 5, 14, 7, 42, 0}, false);

// Reads in binary so that line ends are compared as they are. A missing file reads as an empty
// string, which makes the golden test fail instead of passing unnoticed.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct GoldenCase {
    const char *file;
    std::function<std::string(const TakeList &)> render;
};

// Set MORAVEL_UPDATE_GOLDEN=1 to rewrite the files from the current writers;
// every byte of a rewritten file has to be read again before it is committed.
TEST(WriterGolden, EveryFormatMatchesItsGoldenFile)
{
    using L = Language;
    // The AppleScript case feeds the finished notes HTML into the script builder, so its golden
    // file shows both layers of escaping, one inside the other.
    const std::vector<GoldenCase> cases = {
        {"sample.en.txt", [](auto &t) { return buildTextContent(t, kProduction, L::English, kExportedAt); }},
        {"sample.it.txt", [](auto &t) { return buildTextContent(t, kProduction, L::Italian, kExportedAt); }},
        {"sample.en.csv", [](auto &t) { return buildCsvContent(t, L::English); }},
        {"sample.it.csv", [](auto &t) { return buildCsvContent(t, L::Italian); }},
        {"sample.en.md",
         [](auto &t) { return buildMarkdownContent(t, kProduction, L::English, kExportedAt); }},
        {"sample.it.md",
         [](auto &t) { return buildMarkdownContent(t, kProduction, L::Italian, kExportedAt); }},
        {"sample.en.html",
         [](auto &t) { return buildStandaloneHtml(t, kProduction, L::English, kExportedAt); }},
        {"sample.it.html",
         [](auto &t) { return buildStandaloneHtml(t, kProduction, L::Italian, kExportedAt); }},
        {"sample.en.notes.html", [](auto &t) { return buildAppleNotesHtml(t, L::English, kExportedAt); }},
        {"sample.it.notes.html", [](auto &t) { return buildAppleNotesHtml(t, L::Italian, kExportedAt); }},
        {"sample.en.applescript",
         [](auto &t) {
             return buildAppleNotesScript(kProduction, buildAppleNotesHtml(t, L::English, kExportedAt));
         }},
    };
    const Sample sample;
    const char *updateFlag = std::getenv("MORAVEL_UPDATE_GOLDEN");
    // Only the exact value "1" switches to rewriting; an empty value or "0" still compares.
    const bool update = updateFlag != nullptr && std::string_view(updateFlag) == "1";
    for (const GoldenCase &c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = std::string(MORAVEL_GOLDEN_DIR) + "/" + c.file;
        const std::string actual = c.render(sample.list());
        if (update) {
            // The temporary stream is flushed and closed at the end of the statement. Nothing is
            // compared in this mode, so a passing run says nothing about the content.
            std::ofstream(path, std::ios::binary) << actual;
            continue;
        }
        EXPECT_EQ(actual, readFile(path));
    }
}

TEST(TextWriter, SingleTakeGivesSixLinesAndCsvTwo)
{
    const Take take{1, 4, 7, "P", "", at("2025-03-05T14:07:00"), false};
    const TakeList list{&take};
    // Six line ends: title, export time, blank, scene heading, take, blank. Empty notes add no
    // line of their own.
    EXPECT_EQ(buildTextContent(list, "P", Language::Italian, kExportedAt),
              "MORAVEL \u2014 P\nEsportato il 05/03/2025 14:07\n\n--- Scena 4 ---\n  Take 7: SCARTATA\n\n");
    // Empty notes still take up their field, hence the two commas in a row. The project is the
    // take's own title, since this writer is given no production name.
    EXPECT_EQ(buildCsvContent(list, Language::English),
              "Project,Scene,Take,Status,Notes,Date\nP,4,7,DISCARDED,,05/03/2025 14:07\n");
}

TEST(MarkdownWriter, SceneCountLineAndTotals)
{
    const DateTime when = at("2025-01-01T00:00:00");
    // Scene 1 has one good take in three and scene 2 has one in one, so the scene count (1/3) and
    // the totals (4 and 2) cannot be mistaken for each other.
    const std::array<Take, 4> takes{{
        {1, 1, 1, "", "", when, true},
        {2, 1, 2, "", "a|b\\*", when, false},
        {3, 1, 3, "", "", when, false},
        {4, 2, 1, "", "", when, true},
    }};
    const TakeList list{&takes[0], &takes[1], &takes[2], &takes[3]};
    const std::string en = buildMarkdownContent(list, "", Language::English, when);
    // The pipe gains a backslash, while the backslash before the asterisk stays single because no
    // pipe or line break follows it.
    EXPECT_NE(en.find("| 2 | \U0001F534 DISCARDED | a\\|b\\* |\n"), std::string::npos);
    EXPECT_NE(en.find("\n> 1/3 good takes\n\n## Scene 2\n"), std::string::npos);
    EXPECT_TRUE(en.ends_with("\n---\n\n**Total takes:** 4 \u00B7 **Good takes:** 2\n\n"));
    const std::string it = buildMarkdownContent(list, "", Language::Italian, when);
    EXPECT_NE(it.find("\n> 1/3 take buone\n"), std::string::npos);
    EXPECT_TRUE(it.ends_with("**Take totali:** 4 \u00B7 **Take buone:** 2\n\n"));
}

TEST(Escaping, CsvFieldQuotingTable)
{
    // A comma, double quote, line feed or carriage return puts the field in quotes, and quotes
    // inside are doubled. Semicolons, tabs and outer blanks do not. In the long text the comma is
    // the 42nd byte, after five whole blocks of eight, so it is found only if the remainder is
    // searched as well.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"ok, \"bene\"", "\"ok, \"\"bene\"\"\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"a,b", "\"a,b\""},
        // A carriage return ends a record for spreadsheets and CSV readers alike.
        {"cr\ronly", "\"cr\ronly\""},
        {"crlf\r\n", "\"crlf\r\n\""},
        {"\r", "\"\r\""},
        {"long enough to skip eight bytes at a time,", "\"long enough to skip eight bytes at a time,\""},
        {"long enough to skip eight bytes at a time", "long enough to skip eight bytes at a time"},
        {"  padded  ", "  padded  "},
        {"semi;colon\ttab", "semi;colon\ttab"},
    };
    for (const auto &[in, expected] : cases)
        EXPECT_EQ(csvEscape(in), expected) << in;
}

// Special bytes are looked for a block of bytes at a time: one is found
// wherever it falls in a block or after the last whole one, and bytes of
// other characters (here those of "é", above 0x7F) never pass for one.
TEST(Escaping, ASpecialByteIsFoundWhereverItFalls)
{
    // The second filler is a character of two bytes, so its fields always have an even size and an
    // odd length is rounded up by one.
    for (const std::string filler : {"a", "\xC3\xA9"}) {
        for (size_t length = 1; length <= 40; ++length) {
            std::string plain;
            while (plain.size() < length)
                plain += filler;
            EXPECT_EQ(csvEscape(plain), plain) << plain.size() << " bytes";
            for (size_t at = 0; at < plain.size(); ++at) {
                for (const char special : {',', '"', '\n', '\r'}) {
                    std::string field = plain;
                    // May leave half a character behind. That does not matter here, as the search
                    // goes by bytes.
                    field[at] = special;
                    // An opening quote is enough to show that the special byte was seen; the table
                    // above checks the exact quoting.
                    EXPECT_EQ(csvEscape(field).front(), '"') << field.size() << " bytes, at " << at;
                }
            }
        }
    }
}

// The notes cell must stay one cell of one row, whatever the notes hold.
TEST(MarkdownWriter, NotesCellKeepsTheRowAndTheCell)
{
    // Backslashes are doubled only where a pipe or a line break follows: a\|b becomes a\\\|b,
    // which reads as one backslash and one pipe. Before a break, a single backslash would escape
    // the "<" of <br> and show the tag as text. CR LF counts as one break, so "\r\r\n\n\r" gives
    // four.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "\u2014"},
        {"a|b", "a\\|b"},
        {"|", "\\|"},
        {"a\\|b", "a\\\\\\|b"},
        {"a\\\\|b", "a\\\\\\\\\\|b"},
        {"\\|x\\y|", "\\\\\\|x\\y\\|"},
        {"C:\\temp *bold* \\*", "C:\\temp *bold* \\*"},
        {"one\ntwo", "one<br>two"},
        {"one\r\ntwo", "one<br>two"},
        {"one\rtwo", "one<br>two"},
        {"\n\n", "<br><br>"},
        {"\r\r\n\n\r", "<br><br><br><br>"},
        {"a\\\n|", "a\\\\<br>\\|"},
        {"a\\\\\r\nb", "a\\\\\\\\<br>b"},
        {"a long note that runs past the first eight bytes | and\r\non",
         "a long note that runs past the first eight bytes \\| and<br>on"},
    };
    const DateTime when = at("2025-01-01T00:00:00");
    for (const auto &[notes, cell] : cases) {
        const Take take{1, 1, 1, "", notes, when, false};
        const std::string document = buildMarkdownContent({&take}, "", Language::English, when);
        // The text searched for runs from the separator row to the scene count, so notes that
        // spilled into another row or cell would not match.
        EXPECT_NE(
            document.find("|-------|\n| 1 | \U0001F534 DISCARDED | " + std::string(cell) + " |\n\n> 0/1 "),
            std::string::npos)
            << notes << "\n"
            << document;
    }
}

TEST(Escaping, HtmlEntitiesAmpersandFirst)
{
    // The ampersand has to be replaced first. Done after "<", it would turn the new "&lt;" into
    // "&amp;lt;". Single quotes and line feeds are left alone.
    EXPECT_EQ(esc("<b>&</b> \"x\" 'y'\n"), "&lt;b&gt;&amp;&lt;/b&gt; &quot;x&quot; 'y'\n");
    // Text that already looks like an entity is escaped again, so that it shows as it was typed.
    EXPECT_EQ(esc("&lt;"), "&amp;lt;");
    EXPECT_EQ(esc("Citt\u00E0 \U0001F3AC"), "Citt\u00E0 \U0001F3AC");
}

TEST(Escaping, AppleScriptDoublesBackslashesBeforeQuotes)
{
    // A backslash and a quote become two backslashes and an escaped quote. In the opposite order,
    // the backslash added for the quote would itself be doubled and the quote would end the
    // string.
    EXPECT_EQ(escapeAppleScript("a\\\"b"), "a\\\\\\\"b");
    EXPECT_EQ(escapeAppleScript("Film \"X\""), "Film \\\"X\\\"");
    EXPECT_EQ(escapeAppleScript("line\nbreak 'q'"), "line\nbreak 'q'");
    // A NUL would cut the script short where it stands.
    EXPECT_EQ(escapeAppleScript(std::string_view("a\0b\0", 4)), "ab");
    // The lengths are given explicitly because a view made from the bare literal would stop at the
    // NUL, and the test would lose its point.
    const std::string script =
        buildAppleNotesScript(std::string_view("F\0ilm", 5), std::string_view("<p>\0</p>", 8));
    EXPECT_EQ(script.find('\0'), std::string::npos);
    EXPECT_NE(script.find("{name:\"Moravel - Film\", body:\"<p></p>\"}"), std::string::npos);
}

TEST(AppleNotes, ScriptNamesTheNoteAndEscapesHtmlBeforeAppleScript)
{
    const Take take{1, 1, 1, "", "<i>x</i> C:\\dir", at("2025-01-01T00:00:00"), true};
    const std::string body = buildAppleNotesHtml({&take}, Language::English, kExportedAt);
    // In the HTML the angle brackets are already entities and the backslash is still single;
    // doubling it is left to the script builder.
    EXPECT_NE(body.find(">&lt;i&gt;x&lt;/i&gt; C:\\dir</td>"), std::string::npos);
    EXPECT_EQ(body.find('\n'), std::string::npos);
    EXPECT_NE(body.find("Scene 1 <span style=\"color:#0d9488;font-size:14px;\">(1/1)</span>"),
              std::string::npos);

    const std::string script = buildAppleNotesScript("Film \"X\"", body);
    // The quotes around the HTML's own style attributes are escaped as well, because the whole
    // body sits inside one AppleScript string.
    EXPECT_TRUE(
        script.starts_with("tell application \"Notes\"\n  activate\n  tell default account\n"
                           "    make new note at folder \"Notes\" with properties "
                           "{name:\"Moravel - Film \\\"X\\\"\", body:\"<p style=\\\"color:#888;\\\">"));
    // The same path now has two backslashes, which AppleScript reads as one.
    EXPECT_NE(script.find("C:\\\\dir</td>"), std::string::npos);
    EXPECT_TRUE(script.ends_with("</table><br>\"}\n  end tell\nend tell\n"));
}

TEST(FileNames, SuggestedNames)
{
    // Plain letters, digits, spaces, hyphens and underscores stay. Other characters turn into one
    // underscore for each UTF-16 unit: "à" gives one, the emoji gives two. An empty title leaves
    // just the prefix and the extension.
    const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
        {"Scene: 1/2", "md", "moravel_Scene_ 1_2.md"},
        {"Film A, Film B", "csv", "moravel_Film A_ Film B.csv"},
        {"", "txt", "moravel_.txt"},
        {"Citt\u00E0", "html", "moravel_Citt_.html"},
        {"Take \U0001F3AC 1", "txt", "moravel_Take __ 1.txt"},
        {"\u65E5\u672C-ok_9", "md", "moravel___-ok_9.md"},
        {"zero\u200Bwidth", "txt", "moravel_zero_width.txt"},
        {"a.b'c\"d&e", "csv", "moravel_a_b_c_d_e.csv"},
    };
    for (const auto &[name, extension, expected] : cases)
        EXPECT_EQ(suggestedFileName(name, extension), expected) << name;
}

// A path printed for a script stays on one line and shows every gap it
// has: only the plain space is kept, each other white space is one "_".
TEST(FileNames, WhiteSpaceOtherThanThePlainSpaceBecomesAnUnderscore)
{
    const std::string_view spaces[] = {"\t",     "\n",     "\r",     "\v",     "\f",     "\u0085",
                                       "\u00A0", "\u1680", "\u2000", "\u2005", "\u200A", "\u2028",
                                       "\u2029", "\u202F", "\u205F", "\u3000", "\uFEFF"};
    for (const std::string_view space : spaces) {
        const std::string name = "Night" + std::string(space) + "Ferry 2";
        EXPECT_EQ(suggestedFileName(name, "md"), "moravel_Night_Ferry 2.md")
            << ::testing::PrintToString(name);
    }
    // Underscores are neither merged nor trimmed: CR LF gives two, and those at the start and the
    // end stay.
    EXPECT_EQ(suggestedFileName("\uFEFFA\r\nB\t", "csv"), "moravel__A__B_.csv");
}

// A file name holds at most 255 bytes; the production part gives way, and
// never in the middle of a character.
TEST(FileNames, LongNamesAreCutToWhatAFileSystemTakes)
{
    const std::string a243(243, 'a');
    // "moravel_" takes 8 bytes and ".md" 3, which leaves 244 for the title; ".html" leaves 242 and
    // ".csv" 243. The cut applies to the converted name: 243 letters and two wide spaces make 249
    // bytes as a title but only 245 once converted, so just the last space and the "b" are lost.
    const std::tuple<std::string, std::string_view, std::string> cases[] = {
        {std::string(300, 'a'), "md", "moravel_" + std::string(244, 'a') + ".md"},
        {std::string(300, 'a'), "html", "moravel_" + std::string(242, 'a') + ".html"},
        {std::string(244, 'a'), "md", "moravel_" + std::string(244, 'a') + ".md"},
        {std::string(245, '\xE8'), "md", "moravel_" + std::string(244, '_') + ".md"},
        // A Unicode space takes three bytes in the title and one in the name.
        {a243 + "\u3000\u3000b", "md", "moravel_" + a243 + "_.md"},
        {"\U0001F3AC" + std::string(300, ' '), "csv", "moravel___" + std::string(241, ' ') + ".csv"},
    };
    for (const auto &[name, extension, expected] : cases) {
        const std::string suggested = suggestedFileName(name, extension);
        EXPECT_EQ(suggested, expected) << name.size() << " bytes ." << extension;
        EXPECT_LE(suggested.size(), 255u);
    }
}

TEST(FileNames, BrokenUtf8CountsOneUnderscorePerByte)
{
    // A lead byte with nothing after it still gives its underscore, and reading does not go past
    // the end of the view.
    EXPECT_EQ(sanitizeProductionName(std::string_view("a\xC3", 2)), "a_");
    // Neither byte can start a character, so each is replaced alone and the valid "z" after them
    // is kept.
    EXPECT_EQ(sanitizeProductionName(std::string_view("\xFF\x80z", 3)), "__z");
}

} // namespace
} // namespace moravel::writers
