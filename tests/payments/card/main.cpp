/*
 * Runs the GoogleTest cases while a QCoreApplication exists and returns their result.
 */
#include <QtCore/QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
