#include <QGuiApplication>

#include <gtest/gtest.h>

// Drawing pages needs a QGuiApplication; the offscreen platform needs no display.
int main(int argc, char **argv)
{
    qputenv("TZ", "UTC");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
