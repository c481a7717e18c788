// SPDX-License-Identifier: MIT
#pragma once
// The desktop program's own options: --help and --version. Qt's options (-platform, -style…)
// are taken out of the arguments by the application object before these are read.

class QCoreApplication;

namespace vantorel::app {

// True when every argument asks for the help or the version, which need no display.
bool AsksOnlyForHelpOrVersion(int argc, const char* const* argv);

// Prints the help, the version or an unknown option's error and ends the program when the
// arguments ask for one; returns otherwise.
void ReadCommandLine(const QCoreApplication& app);

}  // namespace vantorel::app
