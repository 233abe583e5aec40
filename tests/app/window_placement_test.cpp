/*
 * Checks where a window lands when it is centred on a display, first as arithmetic on made-up
 * displays and then on a real QWindow. The parameterized cases move only the pointer over a fixed
 * pair of displays. The last test reads the primary screen, so it needs a running QGuiApplication.
 */
#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

using moravel::WindowPlacement;

namespace {

struct PlacementCase {
    const char *name;
    QPoint pointer;
    QPoint expected;
};

// A primary display with a menu bar, and a second one to its right whose
// usable area starts lower than its frame.
const std::vector<WindowPlacement::Display> kDisplays = {
    {QRect(1920, 0, 1280, 1024), QRect(1920, 40, 1280, 984)},
    {QRect(0, 0, 1920, 1080), QRect(0, 25, 1920, 1055)},
};

class Centring : public testing::TestWithParam<PlacementCase> {};

TEST_P(Centring, OnTheUsableAreaOfTheDisplayUnderThePointer)
{
    // Index 1 is the fallback: a pointer on neither display must give the same point as one on
    // that entry. There x is 960 - 550 = 410 and y is 25 + 527.5 - 375 = 177.5, expected as 178.
    EXPECT_EQ(WindowPlacement::centredTopLeft(kDisplays, 1, GetParam().pointer, QSize(1100, 750)),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Centring,
                         testing::Values(PlacementCase{"pointerOnPrimary", {100, 100}, {410, 178}},
                                         PlacementCase{"pointerOnSecond", {2000, 500}, {2010, 157}},
                                         // The pointer test spans the full height from the usable area's top.
                                         PlacementCase{"belowTheSecondsFrame", {2000, 1050}, {2010, 157}},
                                         PlacementCase{"outsideEveryDisplay", {-500, -500}, {410, 178}}),
                         [](const auto &test) { return test.param.name; });

TEST(Centring, ADisplayWithoutAUsableAreaCountsWhole)
{
    // The spare height is 800 - 301 = 499, so the exact top is 249.5 and the expected 250 pins the
    // half to rounding up.
    const std::vector<WindowPlacement::Display> bare = {{QRect(0, 0, 1000, 800), std::nullopt}};
    EXPECT_EQ(WindowPlacement::centredTopLeft(bare, 0, QPoint(5, 5), QSize(400, 301)), QPoint(300, 250));
}

TEST(MainWindow, ARestoredMaximisedWindowBecomesANormalCentredOne)
{
    QWindow window;
    // Maximised first, so that the check for no state below proves the call clears it.
    window.setWindowStates(Qt::WindowMaximized);
    WindowPlacement::prepareMainWindow(window);
    EXPECT_EQ(window.windowStates(), Qt::WindowNoState);
    EXPECT_EQ(window.size(), QSize(1100, 750));
    EXPECT_EQ(window.minimumSize(), QSize(800, 500));
    EXPECT_EQ(window.title(), QStringLiteral("Moravel — Desktop"));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window.position(),
              QPoint(area.x() + area.width() / 2 - 550, area.y() + area.height() / 2 - 375));
}

} // namespace
