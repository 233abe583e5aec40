#include "message_queue.h"

#include <QAbstractItemModelTester>
#include <QJSEngine>
#include <QTest>

#include <gtest/gtest.h>

using namespace moravel;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QStringList shownTexts(const MessageQueue &queue)
{
    QStringList texts;
    for (int row = 0; row < queue.rowCount(); ++row)
        texts << queue.data(queue.index(row), MessageQueue::TextRole).toString();
    return texts;
}

// Short times, in the same proportions as the real ones.
class Messages : public ::testing::Test {
protected:
    void SetUp() override { queue.setTimes(150ms, 1ms); }

    MessageQueue queue;
    // Rows come and go as messages are posted, time out, close and wait their turn.
    QAbstractItemModelTester tester{&queue, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST(MessageShowTime, GrowsWithTheTextFromTheTimeToNoticeIt)
{
    const MessageQueue queue;
    EXPECT_EQ(queue.showTime({}), MessageQueue::kNoticeTime);
    // A line of 70 characters takes over 4 s more to read.
    EXPECT_GT(queue.showTime(QString(70, u'x')), MessageQueue::kNoticeTime + 4s);
    EXPECT_LT(queue.showTime(u"short"_s), queue.showTime(u"a little longer"_s));
}

TEST_F(Messages, InformationGoesAfterItsTimeErrorsAndOffersStay)
{
    QJSEngine engine;
    queue.post(u"info"_s, false);
    queue.post(u"error"_s, true);
    queue.offer(u"offer"_s, false, u"Undo"_s, engine.evaluate(u"(function () {})"_s));
    EXPECT_EQ(shownTexts(queue), (QStringList{u"info"_s, u"error"_s, u"offer"_s}));
    QTest::qWait(60);
    EXPECT_EQ(queue.rowCount(), 3); // well before its time
    EXPECT_TRUE(QTest::qWaitFor([this] { return queue.rowCount() == 2; }, 2000));
    QTest::qWait(500);
    EXPECT_EQ(shownTexts(queue), (QStringList{u"error"_s, u"offer"_s}));
}

// Time stands still under the pointer and behind a dialog, and runs on once both are gone.
TEST_F(Messages, TimeRunsOnlyWhileTheMessageCanBeRead)
{
    for (const auto pause : {&MessageQueue::setHovered, &MessageQueue::setBlocked}) {
        queue.post(u"info"_s, false);
        (queue.*pause)(true);
        QTest::qWait(500);
        EXPECT_EQ(queue.rowCount(), 1);
        (queue.*pause)(false);
        EXPECT_TRUE(QTest::qWaitFor([this] { return queue.rowCount() == 0; }, 2000));
    }
    // Posted while a dialog covers the window: the time starts once it is gone.
    queue.setBlocked(true);
    queue.post(u"info"_s, false);
    QTest::qWait(500);
    queue.setBlocked(false);
    EXPECT_EQ(queue.rowCount(), 1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return queue.rowCount() == 0; }, 2000));
}

TEST_F(Messages, MoreThanFitWaitTheirTurnAndNoneIsLost)
{
    const QStringList posted{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s};
    QList<int> ids;
    for (const QString &text : posted)
        ids << queue.post(text, true);
    EXPECT_EQ(shownTexts(queue), posted.mid(0, MessageQueue::kShown));
    EXPECT_EQ(queue.pending(), 5);

    EXPECT_TRUE(queue.closeNewest()); // "3"
    EXPECT_EQ(shownTexts(queue), (QStringList{u"1"_s, u"2"_s, u"4"_s}));
    queue.close(ids[0]);
    EXPECT_EQ(shownTexts(queue), (QStringList{u"2"_s, u"4"_s, u"5"_s}));
    queue.close(ids[0]); // already gone: nothing
    EXPECT_EQ(queue.pending(), 3);
    while (queue.closeNewest()) {
    }
    EXPECT_EQ(queue.pending(), 0);
    EXPECT_FALSE(queue.closeNewest());
}

TEST_F(Messages, AnOfferedActionRunsOnceAndClosesItsMessage)
{
    QJSEngine engine;
    engine.globalObject().setProperty(u"taken"_s, 0);
    const int id =
        queue.offer(u"File gone"_s, true, u"Remove"_s, engine.evaluate(u"(function () { taken++; })"_s));
    EXPECT_EQ(queue.data(queue.index(0), MessageQueue::ActionTextRole).toString(), u"Remove"_s);
    queue.act(id);
    queue.act(id);
    EXPECT_EQ(engine.globalObject().property(u"taken"_s).toInt(), 1);
    EXPECT_EQ(queue.rowCount(), 0);

    // An action that fails tells its error instead.
    const int failing = queue.offer(u"File gone"_s, true, u"Remove"_s,
                                    engine.evaluate(u"(function () { throw new Error('store locked'); })"_s));
    queue.act(failing);
    ASSERT_EQ(queue.rowCount(), 1);
    EXPECT_TRUE(shownTexts(queue).first().contains(u"store locked"_s));
}

} // namespace
