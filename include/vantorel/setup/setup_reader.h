// SPDX-License-Identifier: MIT
#pragma once
// Reading a setup back: through the request reader of vantorel-calc, with its errors, each
// naming the line of the text where it lies.

#include <cstddef>
#include <string>
#include <string_view>

#include "vantorel/setup/calc_request.h"
#include "vantorel/form.h"

namespace vantorel::cli {

// Reads `text` into `request` (which the caller has reset). False, with `error` naming the line
// and the problem ("line 3: unknown key ..." or "malformed JSON: parse error at line 3, column
// 5: ..."), when it doesn't read.
bool ReadSetup(std::string_view text, CalcRequest& request, std::string& error);

// The form a setup describes, as the window shows it after opening the setup: read, checked as
// vantorel-calc checks a request, and "Max Stat" run when the setup asks for it. `form` is
// changed only when everything succeeds.
bool OpenSetup(std::string_view text, Form& form, std::string& error);

}  // namespace vantorel::cli
