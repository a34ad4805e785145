#include <QGuiApplication>

#include <gtest/gtest.h>

// Every test runs inside a Qt application, on its GUI thread, as the module does.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
