#include <QCoreApplication>

#include <gtest/gtest.h>

// Tests that run child processes or wait on signals need an event loop.
int main(int argc, char **argv)
{
    // Local times in the tests are read in a fixed zone.
    qputenv("TZ", "UTC");
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
