#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv); // fonts and painting need the application
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
