// SPDX-License-Identifier: MIT
#pragma once
// The record's fields by name, for the tests that reach them from the engine's side; the
// declarations are the public results.h and report.h.

#include "vantorel/report.h"
#include "vantorel/results.h"
