#include "scene_summary_model.h"
#include "tavero_export.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace moravel;
using namespace Qt::StringLiterals;

namespace {

struct Card {
    QString scene, total, good;
    int percent;
    double share;
    QStringList takeNumbers;
    friend bool operator==(const Card &, const Card &) = default;
    friend void PrintTo(const Card &card, std::ostream *out)
    {
        *out << "Scene " << card.scene.toStdString() << ": " << card.good.toStdString() << "/"
             << card.total.toStdString() << " (" << card.percent << "%) takes "
             << card.takeNumbers.join(u' ').toStdString();
    }
};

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
    takes = loaded->takes();
    SceneSummaryModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setTakes(loaded, takes);
    // The cards read the takes: the model keeps their export alive.
    const std::weak_ptr<const TakeLogSet> held = std::exchange(loaded, nullptr);

    const std::vector<Card> expected = {
        {u"1"_s, u"1"_s, u"0"_s, 0, 0.0, {u"1"_s}},
        {u"2"_s, u"1"_s, u"1"_s, 100, 1.0, {u"1"_s}},
        {u"3"_s, u"4"_s, u"1"_s, 25, 0.25, {u"1"_s, u"2"_s, u"2"_s, u"10"_s}},
        {u"10"_s, u"3"_s, u"2"_s, 67, 2.0 / 3.0, {u"4"_s, u"5"_s, u"6"_s}},
        {u"9007199254740993"_s, u"1"_s, u"0"_s, 0, 0.0, {u"1"_s}}, // beyond what a double holds exactly
    };
    EXPECT_EQ(cards(model), expected);

    model.setTakes(nullptr, {});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(held.expired());
}

TEST(SceneSummary, GoodShareRoundsHalvesAwayFromZero)
{
    const struct {
        qsizetype good, total;
        int percent;
    } cases[] = {{1, 8, 13},  {1, 3, 33}, {2, 3, 67},  {0, 5, 0},
                 {5, 5, 100}, {0, 0, 0},  {1, 200, 1}, {1, 201, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(SceneSummaryModel::goodPercent(c.good, c.total), c.percent) << c.good << " of " << c.total;
}

} // namespace
