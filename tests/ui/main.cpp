// SPDX-License-Identifier: MIT
// Runs every window test class in one process on the offscreen platform.

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "test_suites.h"

namespace {

// The offscreen platform's screen is 800 x 800 unless told otherwise; the windows are tried on
// 800 x 600, as small as a screen still in use.
QByteArray SmallScreenPlatform(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    const QByteArray screen =
        R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 800, "height": 600,
                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(screen) != screen.size())
        return "offscreen";
    return "offscreen:configfile=" + path.toUtf8();
}

}  // namespace

int main(int argc, char* argv[]) {
    const QTemporaryDir folder;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", SmallScreenPlatform(folder));
    QApplication app(argc, argv);
    using namespace vantorel::ui::test;
    int failures = 0;
    for (auto* run : {&RunMainformTests, &RunMaxStatTests, &RunCalculationTests,
                      &RunAccessibilityTests, &RunDetailsTests, &RunRulesTests,
                      &RunSweepTests, &RunBothWaysTests, &RunSetupTests, &RunSetDialogTests,
                      &RunTurnsDialogTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
