// SPDX-License-Identifier: MIT
#pragma once
// Numbers written back into boxes, in their shortest form.

#include <string>

namespace vantorel {

// The shortest text that reads back as the same double, as std::to_chars(value) writes it:
// fixed or scientific, whichever is shorter, fixed on a tie ("-1", "0.5", "1e+20", "1e-05",
// "inf", "nan"). Every C++ library the program targets can do it, also those without a
// floating-point to_chars.
std::string ShortestNumberText(double value);

}  // namespace vantorel
