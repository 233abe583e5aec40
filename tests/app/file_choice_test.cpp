/*
 * Exercises FileChoice without a window: typed text turned into a path, clicks turned into
 * selected rows, moves between folders, and name filters turned into patterns. Typed names, clicks
 * and filters are tables of cases, each table run through one parameterised body, while folders
 * and file types have tests that walk one object through several steps. The name of a case becomes
 * the end of its test's name, so it must be unique in its table and hold only letters, digits and
 * underscores. Each test builds its own FileChoice, so nothing selected or set in one reaches
 * another.
 */
#include "file_choice.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace moravel;
using namespace Qt::StringLiterals;

namespace {

struct TypedCase {
    const char *name;
    QString typed;
    QString expected; // "HOME" and "HERE" stand for the home and the current folder
};

class TypedName : public ::testing::TestWithParam<TypedCase> {};

// A path typed whole is taken as it is, never put into the folder shown.
TEST_P(TypedName, ResolvesAsTheUserMeantIt)
{
    FileChoice choice;
    choice.setFolder(QUrl::fromLocalFile(u"/shoot/day 2"_s));
    QString expected = GetParam().expected;
    // The home folder differs between machines, so it can only be filled in here. replace() edits
    // the string in place, hence the copy of the constant case: "HERE/takes.json" becomes
    // "/shoot/day 2/takes.json".
    expected.replace(u"HOME"_s, QDir::homePath()).replace(u"HERE"_s, u"/shoot/day 2"_s);
    EXPECT_EQ(choice.resolve(GetParam().typed), expected);
}

// Outer spaces are dropped but inner ones stay, as in "phone b". A tilde means the home folder
// only when it stands alone or comes before a slash; "~takes.json" is an ordinary name.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedName,
    ::testing::Values(TypedCase{"name", u"takes.json"_s, u"HERE/takes.json"_s},
                      TypedCase{"nameInSubfolder", u"phone b/takes.json"_s, u"HERE/phone b/takes.json"_s},
                      TypedCase{"parent", u"../day 1/takes.json"_s, u"/shoot/day 1/takes.json"_s},
                      TypedCase{"absolute", u"/media/card/takes.json"_s, u"/media/card/takes.json"_s},
                      TypedCase{"absoluteUnclean", u"/media//card/./takes.json"_s,
                                u"/media/card/takes.json"_s},
                      TypedCase{"home", u"~"_s, u"HOME"_s},
                      TypedCase{"fromHome", u"~/Documents/takes.json"_s, u"HOME/Documents/takes.json"_s},
                      TypedCase{"spacesAround", u"  takes.json "_s, u"HERE/takes.json"_s},
                      TypedCase{"tildeInName", u"~takes.json"_s, u"HERE/~takes.json"_s}),
    [](const auto &test) { return test.param.name; });

// Clicks are applied in order to one FileChoice. The expected rows are in ascending order, not
// click order: clicking 4 and then 1 with Ctrl gives {1, 4}.
struct ClickCase {
    const char *name;
    bool multiple;
    QList<QPair<int, Qt::KeyboardModifiers>> clicks;
    QList<int> selected;
};

class Clicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(Clicks, SelectAsOnTheDesktop)
{
    FileChoice choice;
    choice.setMultiple(GetParam().multiple);
    for (const auto &[row, modifiers] : GetParam().clicks)
        choice.click(row, modifiers.toInt());
    EXPECT_EQ(choice.selectedRows(), GetParam().selected);
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;

// A plain or Ctrl click sets the row where a later Shift run starts, and the run replaces what was
// selected: 0, Ctrl 4, Shift 6 gives 4 to 6 without 0. Shift with no start yet selects just its
// own row.
INSTANTIATE_TEST_SUITE_P(
    Cases, Clicks,
    ::testing::Values(ClickCase{"oneReplacesAnother", true, {{2, kNone}, {4, kNone}}, {4}},
                      ClickCase{"ctrlAdds", true, {{4, kNone}, {1, kCtrl}}, {1, 4}},
                      ClickCase{"ctrlRemoves", true, {{4, kNone}, {1, kCtrl}, {4, kCtrl}}, {1}},
                      ClickCase{"shiftRunDown", true, {{1, kNone}, {3, kShift}}, {1, 2, 3}},
                      ClickCase{"shiftRunUp", true, {{3, kNone}, {0, kShift}}, {0, 1, 2, 3}},
                      // A second Shift click runs from the same start.
                      ClickCase{"shiftAgain", true, {{2, kNone}, {5, kShift}, {0, kShift}}, {0, 1, 2}},
                      ClickCase{"shiftFromCtrl", true, {{0, kNone}, {4, kCtrl}, {6, kShift}}, {4, 5, 6}},
                      ClickCase{"shiftFirst", true, {{3, kShift}}, {3}},
                      ClickCase{"singleIgnoresCtrl", false, {{1, kNone}, {3, kCtrl}}, {3}},
                      ClickCase{"singleIgnoresShift", false, {{1, kNone}, {3, kShift}}, {3}}),
    [](const auto &test) { return test.param.name; });

TEST(FileChoiceFolder, AnotherFolderClearsTheSelectionAndUpStopsAtTheTop)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"day 2"_s));
    FileChoice choice;
    choice.openFolder(dir.filePath(u"day 2"_s));
    choice.click(0, Qt::NoModifier);
    // Attached after the click, so that it counts only the change made by goUp().
    QSignalSpy cleared(&choice, &FileChoice::selectionChanged);
    EXPECT_TRUE(choice.goUp());
    EXPECT_EQ(choice.folderPath(), QDir::toNativeSeparators(dir.path()));
    EXPECT_TRUE(choice.selectedRows().isEmpty());
    EXPECT_EQ(cleared.size(), 1);
    choice.openFolder(u"/"_s);
    EXPECT_FALSE(choice.goUp());
}

struct FilterCase {
    const char *name;
    QString filter;
    QStringList patterns;
};

class NameFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(NameFilter, GivesItsPatterns)
{
    EXPECT_EQ(FileChoice::patternsOf(GetParam().filter), GetParam().patterns);
}

// The label is never part of the result. Text without brackets is read whole as the list, repeated
// spaces make no empty patterns, and an empty filter gives an empty list.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameFilter,
    ::testing::Values(FilterCase{"one", u"JSON (*.json)"_s, {u"*.json"_s}},
                      FilterCase{"several", u"Clip lists (*.ale *.csv)"_s, {u"*.ale"_s, u"*.csv"_s}},
                      FilterCase{"all", u"All files (*)"_s, {u"*"_s}},
                      FilterCase{"translated", u"Tutti i file (*)"_s, {u"*"_s}},
                      // The list is the last brackets: the name may have its own.
                      FilterCase{"bracketsInName", u"Avid (ALE) lists (*.ale)"_s, {u"*.ale"_s}},
                      FilterCase{"spacesInList", u"Logs ( *.json  *.txt ) "_s, {u"*.json"_s, u"*.txt"_s}},
                      FilterCase{"bare", u"*.json *.txt"_s, {u"*.json"_s, u"*.txt"_s}},
                      FilterCase{"bareOne", u"*.txt"_s, {u"*.txt"_s}}, FilterCase{"empty", u""_s, {}}),
    [](const auto &test) { return test.param.name; });

// The file types offered end with every file, once: a caller's filter may already take them all.
TEST(FileChoiceTypes, EndWithAllFilesOnceAndStartFromTheFirst)
{
    FileChoice choice;
    choice.setAllFilesFilter(u"All files (*)"_s);
    choice.setNameFilters({u"JSON (*.json)"_s});
    // The inner brackets keep the macro from splitting its arguments at the comma between the
    // braces.
    EXPECT_EQ(choice.filters(), (QStringList{u"JSON (*.json)"_s, u"All files (*)"_s}));
    EXPECT_EQ(choice.patterns(), QStringList{u"*.json"_s});

    choice.setFilterIndex(1);
    EXPECT_EQ(choice.patterns(), QStringList{u"*"_s});
    choice.setFilterIndex(2); // out of the list: kept as it was
    EXPECT_EQ(choice.filterIndex(), 1);

    // The second entry already takes every file, though its label differs from the one set above,
    // so nothing is appended. The index goes from 1 back to 0 with the new list.
    const QStringList clipLists{u"Clip lists (*.ale *.csv)"_s, u"Tutti i file (*)"_s};
    choice.setNameFilters(clipLists);
    EXPECT_EQ(choice.filters(), clipLists);
    EXPECT_EQ(choice.filterIndex(), 0);
    EXPECT_EQ(choice.patterns(), (QStringList{u"*.ale"_s, u"*.csv"_s}));

    // Even with no filters from the caller, one entry remains to choose from.
    choice.setNameFilters({});
    EXPECT_EQ(choice.filters(), QStringList{u"All files (*)"_s});
    EXPECT_EQ(choice.patterns(), QStringList{u"*"_s});
}

// Another file type lists other rows: the ones selected would stand for other files.
TEST(FileChoiceTypes, AnotherTypeClearsTheSelection)
{
    FileChoice choice;
    choice.setAllFilesFilter(u"All files (*)"_s);
    choice.setNameFilters({u"JSON (*.json)"_s});
    choice.click(2, Qt::NoModifier);
    // Made after the setup calls, so only the switch from index 0 to 1 is counted.
    QSignalSpy changed(&choice, &FileChoice::filterChanged);
    choice.setFilterIndex(1);
    EXPECT_TRUE(choice.selectedRows().isEmpty());
    EXPECT_EQ(changed.size(), 1);
}

} // namespace
