// Test entry point: GoogleTest/GoogleMock with a Qt application object, so tests can
// run event loops, timers and network replies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifdef QUENZA_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    TestApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
