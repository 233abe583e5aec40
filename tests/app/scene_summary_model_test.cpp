/*
 * Checks the scene cards by feeding parsed JSON exports to a SceneSummaryModel and reading every
 * row back through its roles. The rows are gathered into plain structs, so a test compares whole
 * lists of cards, order included. Language comes from a stub that a test switches by hand; it is
 * declared before the model that refers to it, so it outlives that model. Where a model tester is
 * attached, it aborts the run on a breach of the item model rules.
 */
#include "current_language.h"
#include "scene_summary_model.h"
#include "take_checks.h"
#include "tavero_export.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace moravel;
using namespace Qt::StringLiterals;

namespace {

// The settings' language as the model sees it, switched by the test.
struct SwitchableLanguage : CurrentLanguage {
    Language language() const override { return current; }
    // Read afresh on each call to language(), so assigning it takes effect at once and notifies
    // nobody; a test that wants the model to announce the change calls retranslate() itself.
    Language current = Language::English;
};

// What one row shows when scenes are not split by production. Equality covers each field, the
// share as an exact double, so an expected share has to be written as the division that yields it,
// such as 2.0 / 3.0, not as a rounded decimal.
struct Card {
    QString scene, total, good;
    int percent;
    double share;
    QStringList takeNumbers;
    friend bool operator==(const Card &, const Card &) = default;
    // GoogleTest finds this by argument-dependent lookup and uses it to print a card when a
    // comparison fails.
    friend void PrintTo(const Card &card, std::ostream *out)
    {
        *out << "Scene " << card.scene.toStdString() << ": " << card.good.toStdString() << "/"
             << card.total.toStdString() << " (" << card.percent << "%) takes "
             << card.takeNumbers.join(u' ').toStdString();
    }
};

// Reads the rows top to bottom. The values fill Card by position, and scene, total and good are
// all strings, so swapping two of them would still compile; keep this order and that of the fields
// the same.
std::vector<Card> cards(const SceneSummaryModel &model)
{
    std::vector<Card> result;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex at = model.index(row);
        result.push_back({at.data(SceneSummaryModel::SceneNumberRole).toString(),
                          at.data(SceneSummaryModel::TotalTakesRole).toString(),
                          at.data(SceneSummaryModel::GoodTakesRole).toString(),
                          at.data(SceneSummaryModel::GoodPercentRole).toInt(),
                          at.data(SceneSummaryModel::GoodShareRole).toDouble(),
                          at.data(SceneSummaryModel::TakeNumbersRole).toStringList()});
    }
    return result;
}

// Numeric order shows in scene 10 coming after 3 and take 10 after 2, where sorting as text would
// put both first. The last take has no is_good and counts as not good.
TEST(SceneSummary, OneCardPerSceneInNumericOrderWithCountsAndSortedTakeNumbers)
{
    // File order: scenes 3, 1, 3, 2, 3, 10; scene 3 holds take 10, 2, 1 and a repeated 2.
    auto loaded = std::make_shared<const TakeLogSet>(TaveroExport::fromJson(R"({"takes": [
        {"id": 1, "scene": 3, "take": 10, "is_good": true}, {"id": 2, "scene": 1, "take": 1, "is_good": false},
        {"id": 3, "scene": 3, "take": 2, "is_good": false}, {"id": 4, "scene": 2, "take": 1, "is_good": true},
        {"id": 5, "scene": 3, "take": 1, "is_good": false}, {"id": 6, "scene": 3, "take": 2, "is_good": false},
        {"id": 7, "scene": 10, "take": 4, "is_good": true}, {"id": 8, "scene": 10, "take": 5, "is_good": true},
        {"id": 9, "scene": 10, "take": 6, "is_good": false}, {"id": 10, "scene": 9007199254740993, "take": 1}]})"));
    TakeList takes;
    // This list is still in scope at the end of the test, so the final check also shows that a
    // take list alone does not keep the export alive.
    takes = loaded->takes();
    SwitchableLanguage language;
    SceneSummaryModel model(language);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setTakes(loaded, takes);
    // The cards read the takes: the model keeps their export alive.
    const std::weak_ptr<const TakeLogSet> held = std::exchange(loaded, nullptr);

    // Scene 3 has four takes with one good, hence 25 and 0.25; the repeated take 2 is counted and
    // listed twice. Scene 10 has two good of three, 66.7 rounded to 67.
    const std::vector<Card> expected = {
        {u"1"_s, u"1"_s, u"0"_s, 0, 0.0, {u"1"_s}},
        {u"2"_s, u"1"_s, u"1"_s, 100, 1.0, {u"1"_s}},
        {u"3"_s, u"4"_s, u"1"_s, 25, 0.25, {u"1"_s, u"2"_s, u"2"_s, u"10"_s}},
        {u"10"_s, u"3"_s, u"2"_s, 67, 2.0 / 3.0, {u"4"_s, u"5"_s, u"6"_s}},
        {u"9007199254740993"_s, u"1"_s, u"0"_s, 0, 0.0, {u"1"_s}}, // beyond what a double holds exactly
    };
    EXPECT_EQ(cards(model), expected);

    // The test gave up its own pointer before the cards were read, so the model is the last owner
    // and an empty load must release the export.
    model.setTakes(nullptr, {});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(held.expired());
}

TEST(SceneSummary, GoodShareRoundsHalvesAwayFromZero)
{
    // 1 of 8 is 12.5 and gives 13; 1 of 200 is exactly 0.5 and gives 1, while 1 of 201 falls just
    // below and gives 0. No takes at all gives 0 rather than a division by zero.
    const struct {
        qsizetype good, total;
        int percent;
    } cases[] = {{1, 8, 13},  {1, 3, 33}, {2, 3, 67},  {0, 5, 0},
                 {5, 5, 100}, {0, 0, 0},  {1, 200, 1}, {1, 201, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(SceneSummaryModel::goodPercent(c.good, c.total), c.percent) << c.good << " of " << c.total;
}

// Scene 3 of two films, the later title first in the file; the first
// film's scene 3 logs take 1 twice.
std::shared_ptr<const TakeLogSet> twoFilms()
{
    // Alba's scene 3 is ids 3, 4 and 6, two of them good. Il Faro's is ids 1, 2 and 7, also two
    // good, with take numbers 1, 2 and 4 so that 3 is a gap. The tests' expected cards, findings
    // and ids all depend on these rows and their order.
    return std::make_shared<const TakeLogSet>(TaveroExport::fromJson(R"({"takes": [
        {"id": 1, "title": "Il Faro", "scene": 3, "take": 2, "is_good": true},
        {"id": 2, "title": "Il Faro", "scene": 3, "take": 1, "is_good": false},
        {"id": 3, "title": "Alba", "scene": 3, "take": 1, "is_good": true},
        {"id": 4, "title": "Alba", "scene": 3, "take": 2, "is_good": true},
        {"id": 5, "title": "Il Faro", "scene": 1, "take": 1, "is_good": false},
        {"id": 6, "title": "Alba", "scene": 3, "take": 1, "is_good": false},
        {"id": 7, "title": "Il Faro", "scene": 3, "take": 4, "is_good": true}]})"));
}

// A row with its production and findings, for the tests where scenes of several films meet. The
// first four fields are all strings and are filled by position, so their order matters.
struct ProductionCard {
    QString production, scene, total, good;
    QStringList takeNumbers;
    QStringList checks;
    friend bool operator==(const ProductionCard &, const ProductionCard &) = default;
    friend void PrintTo(const ProductionCard &card, std::ostream *out)
    {
        *out << card.production.toStdString() << " scene " << card.scene.toStdString() << ": "
             << card.good.toStdString() << "/" << card.total.toStdString() << " takes "
             << card.takeNumbers.join(u' ').toStdString() << " checks "
             << card.checks.join(u';').toStdString();
    }
};

// Like cards(), but reads the production and the findings and leaves out the percentage and share.
std::vector<ProductionCard> productionCards(const SceneSummaryModel &model)
{
    std::vector<ProductionCard> result;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex at = model.index(row);
        result.push_back({at.data(SceneSummaryModel::ProductionRole).toString(),
                          at.data(SceneSummaryModel::SceneNumberRole).toString(),
                          at.data(SceneSummaryModel::TotalTakesRole).toString(),
                          at.data(SceneSummaryModel::GoodTakesRole).toString(),
                          at.data(SceneSummaryModel::TakeNumbersRole).toStringList(),
                          at.data(SceneSummaryModel::ChecksRole).toStringList()});
    }
    return result;
}

// Scene 3 of one film is not scene 3 of another: with several productions
// on screen each has its own card, named, productions in title order; with
// one production the cards are by scene alone, unnamed. A scene's finding
// marks its own production's card only.
TEST(SceneSummary, ScenesOfSeveralProductionsNeverMerge)
{
    const auto log = twoFilms();
    SwitchableLanguage language;
    SceneSummaryModel model(language);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Set once, ahead of the loop: the findings have to survive each later setTakes() and be
    // matched again to the new cards.
    model.setChecks(std::make_shared<const TakeChecks>(*log, log->takes()));
    const QString repeated = u"Scene 3 (Alba): take 1 logged 2 times"_s;

    // Merged by scene alone, scene 3 has 3 + 3 takes and 2 + 2 good ones, and its card carries the
    // findings of both films, each text naming its own.
    const struct {
        const char *name;
        bool byProduction;
        std::vector<ProductionCard> expected;
    } cases[] = {
        {"by production",
         true,
         {{u"Alba"_s, u"3"_s, u"3"_s, u"2"_s, {u"1"_s, u"1"_s, u"2"_s}, {repeated}},
          {u"Il Faro"_s, u"1"_s, u"1"_s, u"0"_s, {u"1"_s}, {u"Scene 1 (Il Faro): no good take"_s}},
          {u"Il Faro"_s,
           u"3"_s,
           u"3"_s,
           u"2"_s,
           {u"1"_s, u"2"_s, u"4"_s},
           {u"Scene 3 (Il Faro): take 3 missing"_s}}}},
        {"by scene alone",
         false,
         {{QString(), u"1"_s, u"1"_s, u"0"_s, {u"1"_s}, {u"Scene 1 (Il Faro): no good take"_s}},
          {QString(),
           u"3"_s,
           u"6"_s,
           u"4"_s,
           {u"1"_s, u"1"_s, u"1"_s, u"2"_s, u"2"_s, u"4"_s},
           {u"Scene 3 (Il Faro): take 3 missing"_s, repeated}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases run on the same model, so the second also checks the switch from split to
        // merged cards.
        model.setTakes(log, log->takes(), c.byProduction);
        EXPECT_EQ(model.byProduction(), c.byProduction);
        EXPECT_EQ(productionCards(model), c.expected);
    }
}

// A card chosen shows its first take by take number: the takes of its own
// production and scene only, ties in list order.
TEST(SceneSummary, TheTakesOfACardAreItsProductionsAndScenesInTableOrder)
{
    const auto log = twoFilms();
    SwitchableLanguage language;
    SceneSummaryModel model(language);
    model.setTakes(log, log->takes(), true);
    // Ids tell apart takes that share a number. The pointers lead into the export, which log keeps
    // alive.
    const auto idsOf = [&model](int row) {
        std::vector<int64_t> result;
        for (const Take *take : model.takesOf(row))
            result.push_back(take->id);
        return result;
    };
    // Row 0 is Alba's scene 3: ids 3 and 6 are both take 1 and keep their file order, then id 4 is
    // take 2.
    EXPECT_EQ(idsOf(0), (std::vector<int64_t>{3, 6, 4}));
    EXPECT_EQ(idsOf(2), (std::vector<int64_t>{2, 1, 7}));
    // There are three cards, so row 3 is one past the end; it and a negative row give an empty
    // list.
    EXPECT_TRUE(idsOf(3).empty());
    EXPECT_TRUE(idsOf(-1).empty());
}

// Counts are written with the UI language's group separator; the scene
// and take numbers are names, not counts, and stay bare.
TEST(SceneSummary, CountsAreGroupedAsTheLanguageWritesThem)
{
    std::string json = R"({"takes": [)";
    // One scene with takes 10000 to 11233, the first 1001 of them good. Both counts pass a
    // thousand and so need a separator, and so would the scene and take numbers if they were
    // wrongly treated as counts.
    for (int i = 0; i < 1234; ++i)
        json.append(i ? "," : "")
            .append(R"({"scene": 12345, "take": )")
            .append(std::to_string(10000 + i))
            .append(R"(, "is_good": )")
            .append(i < 1001 ? "true}" : "false}");
    json.append("]}");
    const auto log = std::make_shared<const TakeLogSet>(TaveroExport::fromJson(json));
    SwitchableLanguage language;
    SceneSummaryModel model(language);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setTakes(log, log->takes());
    // A plain index holds only until the model changes; each read through it comes before
    // retranslate().
    const QModelIndex card = model.index(0);
    EXPECT_EQ(card.data(SceneSummaryModel::TotalTakesRole).toString(), u"1,234"_s);
    EXPECT_EQ(card.data(SceneSummaryModel::GoodTakesRole).toString(), u"1,001"_s);
    EXPECT_EQ(card.data(SceneSummaryModel::SceneNumberRole).toString(), u"12345"_s);
    EXPECT_EQ(card.data(SceneSummaryModel::TakeNumbersRole).toStringList().front(), u"10000"_s);

    // The counts are read in the language in effect, even before the
    // change is announced: no copy of it can lag behind.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Only the stub changes here and the model is not told, so the next two reads pass only if the
    // text is made at the time of reading.
    language.current = Language::Italian;
    EXPECT_EQ(card.data(SceneSummaryModel::TotalTakesRole).toString(), u"1.234"_s);
    EXPECT_EQ(card.data(SceneSummaryModel::GoodTakesRole).toString(), u"1.001"_s);
    model.retranslate();
    // Stops the test when no signal came, since front() on an empty spy is invalid.
    ASSERT_EQ(changed.size(), 1);
    // The third argument of dataChanged is the list of changed roles. Qt takes an empty list to
    // mean all roles, but this test wants the two counts named.
    const auto roles = changed.front().at(2).value<QList<int>>();
    EXPECT_TRUE(roles.contains(SceneSummaryModel::TotalTakesRole) &&
                roles.contains(SceneSummaryModel::GoodTakesRole));
}

} // namespace
