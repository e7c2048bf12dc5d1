// GoogleTest main for the tests that need a QApplication. The platform comes from the test's
// environment (xcb under Xvfb), else Qt's offscreen platform; listing the tests needs no display.
#include <QApplication>

#include <gtest/gtest.h>

#include "modal_watchdog.h"

// Qt and the system's font and platform libraries keep caches to the end of the process, which
// LeakSanitizer would report as leaks of ours.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new calc::tests::ModalWatchdog);
    return RUN_ALL_TESTS();
}
