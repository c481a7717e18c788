// SPDX-License-Identifier: MIT
#pragma once
// Each test class of the window tests, run by main.

namespace vantorel::ui::test {

int RunMainformTests(int argc, char* argv[]);
int RunMaxStatTests(int argc, char* argv[]);
int RunCalculationTests(int argc, char* argv[]);
int RunAccessibilityTests(int argc, char* argv[]);
int RunDetailsTests(int argc, char* argv[]);
int RunRulesTests(int argc, char* argv[]);
int RunSweepTests(int argc, char* argv[]);
int RunBothWaysTests(int argc, char* argv[]);
int RunSetupTests(int argc, char* argv[]);
int RunSetDialogTests(int argc, char* argv[]);
int RunTurnsDialogTests(int argc, char* argv[]);

}  // namespace vantorel::ui::test
