// SPDX-License-Identifier: MIT
#pragma once

namespace vantorel::ui {

// The paragraph in the bottom left corner of the main window: how to read the results, and
// where their details are.
inline constexpr char kNotice[] =
    "Each result is the damage and its share of the defender's HP, for the random factor 217, "
    "236 and 255 of 255; CH is a critical hit. A stat pair above 255 is divided by 4 and wraps "
    "below 256 in the cart games, not in Stadium. Point at a result for all 39 rolls and the "
    "chances to knock out; Ctrl+C or right-click, Copy, copies the results.";

// The same paragraph on the web page, where the details stand below the results table.
inline constexpr char kPageNotice[] =
    "Each result is the damage and its share of the defender's HP, for the random factor 217, "
    "236 and 255 of 255; CH is a critical hit. A stat pair above 255 is divided by 4 and wraps "
    "below 256 in the cart games, not in Stadium. Below the results stand all 39 rolls of each "
    "and the chances to knock out; Copy copies the results.";

}  // namespace vantorel::ui
