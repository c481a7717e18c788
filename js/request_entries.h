// SPDX-License-Identifier: MIT
#pragma once
// What the package's calls share: an entry of the buffers given to a request as vantorel-calc's
// reader gives it, and a refusal as an answer.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vantorel/setup/calc_request.h"
#include "vantorel/refusal.h"

namespace vantorel::npm {

// False, with the reader's message in `error`, when the request does not take the entry.
bool ApplyEntry(cli::CalcRequest& request, std::size_t at, std::string& error);

// kRefused, with the refused field's index (or -1) in the output and the message as text.
std::int32_t Refused(const Refusal& refusal);

}  // namespace vantorel::npm
