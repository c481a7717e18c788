// SPDX-License-Identifier: MIT
#pragma once
// The setup format of every front end: the JSON object of a vantorel-calc request, holding what
// differs from a freshly opened window. A file holds one such object and may span lines; a
// link holds it on one line.

#include <string>

#include "vantorel/setup/calc_request.h"
#include "vantorel/form.h"

namespace vantorel::cli {

enum class SetupLayout {
    Lines,    // one member a line, for a file
    OneLine,  // no line breaks, for a link or a JSON line
};

// The form as a setup: each side's remembered set (as team-export text) first, then in the
// field table's order each field whose content differs from the fresh window's and that no
// remembered set wrote, a box or list by its text, a check box as true, the game choice as
// "Stadium"; then the defender's held item (when no remembered set gives it) and the rules
// when they are the cartridge's. The fresh window gives "{}".
std::string WriteSetup(const Form& form, SetupLayout layout = SetupLayout::Lines);

// The form a setup read into `request` describes, as a front end shows it after opening the
// setup: checked as vantorel-calc checks a request, and "Max Stat" run when the setup asks for
// it. `form` is changed only when everything succeeds.
bool OpenSetupRequest(CalcRequest& request, Form& form, std::string& error);

}  // namespace vantorel::cli
