// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <string_view>

namespace vantorel::app {
namespace {

// --help-all is missing on purpose: it lists the window system's options, which only the full
// application object knows.
constexpr std::string_view kTextOptions[] = {"-h", "--help", "-?", "-v", "--version"};

}  // namespace

bool AsksOnlyForHelpOrVersion(int argc, const char* const* argv) {
    if (argc < 2) return false;
    return std::all_of(argv + 1, argv + argc, [](const char* argument) {
        return std::ranges::find(kTextOptions, std::string_view(argument)) !=
               std::end(kTextOptions);
    });
}

void ReadCommandLine(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Damage calculator for the first two generations' games: the desktop program.\n"
        "It takes Qt's own options (-platform, -style, ...; see --help-all) and no others.\n"
        "For scripts and for many calculations at once, use vantorel-calc."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
}

}  // namespace vantorel::app
