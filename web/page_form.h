// SPDX-License-Identifier: MIT
#pragma once
// The page's one form, with its controls copied in, for each file of bindings.

#include <emscripten/val.h>

#include "vantorel/form.h"

vantorel::Form& PageFormFrom(const emscripten::val& controls);
