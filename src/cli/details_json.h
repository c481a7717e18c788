// SPDX-License-Identifier: MIT
#pragma once
// The "Details" member of an answer: every roll, the critical-hit chances, the knock-out
// chances as exact fractions, and the description lines.

#include "vantorel/setup/json_writer.h"
#include "vantorel/run_result.h"

namespace vantorel::cli {

// Writes the value of "Details" (the caller has written the key); counts the result's
// details when it has not yet.
void AppendDetailsJson(const RunResult& result, JsonWriter& writer);

// One knock-out chance as the details write it: kind, headline, ladder, exact steps.
void AppendKoJson(const KoChance& ko, JsonWriter& writer);

}  // namespace vantorel::cli
