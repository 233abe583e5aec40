#include "display_text.h"

#include <gtest/gtest.h>

#include <string>

using namespace moravel;
using namespace Qt::StringLiterals;

namespace {

struct Cut {
    const char *name;
    std::string utf8;
    qsizetype limit;
    QString shown;
    bool cut;
};

class DisplayTextCases : public testing::TestWithParam<Cut> {};

TEST_P(DisplayTextCases, KeepTheStartAndMarkTheCut)
{
    const DisplayText result = displayText(GetParam().utf8, GetParam().limit);
    EXPECT_EQ(result.text, GetParam().shown);
    EXPECT_EQ(result.cut, GetParam().cut);
}

// Limits count characters (code points), not bytes or UTF-16 units; the cut
// moves back to the start of the character the user sees.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayTextCases,
    testing::Values(Cut{"empty", "", 3, QString(), false},
                    Cut{"shorter", "ab", 3, QStringLiteral("ab"), false},
                    Cut{"exactlyTheLimit", "abc", 3, QStringLiteral("abc"), false},
                    Cut{"oneMore", "abcd", 3, QStringLiteral("abc…"), true},
                    Cut{"twoByteLettersCountOnce", "città è", 5, QStringLiteral("città…"), true},
                    Cut{"emojiCountsOnce", "a\U0001F600bc", 2, QStringLiteral("a\U0001F600…"), true},
                    Cut{"accentStaysWithItsLetter", "ae\u0301x", 2, QStringLiteral("a…"), true},
                    Cut{"emojiSequenceStaysWhole", "x\U0001F469\u200D\U0001F467y", 3, QStringLiteral("x…"),
                        true},
                    Cut{"lineBreakPairStaysWhole", "a\r\nb", 2, QStringLiteral("a…"), true}),
    [](const auto &test) { return test.param.name; });

} // namespace

namespace {

struct Line {
    const char *name;
    QString text;
    QString line;
};

class FirstLineCases : public testing::TestWithParam<Line> {};

TEST_P(FirstLineCases, ShowOneLineAndMarkWhatFollows)
{
    EXPECT_EQ(firstLine(GetParam().text), GetParam().line);
}

// Every kind of line break ends the line; blank lines and space around the
// text say nothing, so they neither show nor earn an ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstLineCases,
    testing::Values(Line{"empty", QString(), QString()}, Line{"oneLine", u"Clean"_s, u"Clean"_s},
                    Line{"twoLines", u"Wide master\nUse for coverage"_s, u"Wide master…"_s},
                    Line{"windowsBreak", u"a\r\nb"_s, u"a…"_s}, Line{"oldMacBreak", u"a\rb"_s, u"a…"_s},
                    Line{"unicodeLineSeparator", u"a\u2028b"_s, u"a…"_s},
                    Line{"unicodeParagraphSeparator", u"a\u2029b"_s, u"a…"_s},
                    Line{"spaceBeforeTheBreak", u"a  \nb"_s, u"a…"_s},
                    Line{"trailingBreaks", u"a\n\n \n"_s, u"a"_s},
                    Line{"leadingBlankLines", u"\n \nb\nc"_s, u"b…"_s}),
    [](const auto &test) { return test.param.name; });

} // namespace
