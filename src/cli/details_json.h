// SPDX-License-Identifier: MIT
#pragma once
// The "Details" member of an answer: every roll, the critical-hit chances, the knock-out
// chances as exact fractions, and the description lines.

#include "cli/json_writer.h"
#include "vantorel/details.h"

namespace vantorel::cli {

// Writes the value of "Details" (the caller has written the key).
void AppendDetailsJson(const RunDetails& details, JsonWriter& writer);

}  // namespace vantorel::cli
