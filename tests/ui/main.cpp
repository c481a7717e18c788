// SPDX-License-Identifier: MIT
// Runs every window test class in one process on the offscreen platform.

#include <QApplication>

#include "test_suites.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace vantorel::ui::test;
    int failures = 0;
    for (auto* run : {&RunMainformTests, &RunMaxStatTests, &RunCalculationTests,
                      &RunAccessibilityTests, &RunDetailsTests, &RunRulesTests,
                      &RunSweepTests, &RunSetupTests, &RunSetDialogTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
