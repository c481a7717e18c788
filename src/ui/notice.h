#pragma once

namespace vantorel::ui {

// The paragraph in the bottom left corner of the main window: how to read the results.
inline constexpr char kNotice[] =
    "Each result is the damage and its share of the defender's HP. Minimum, average and "
    "maximum use the random factor 217, 236 and 255 out of 255; CH is a critical hit. When "
    "a stat of a pair is above 255, both are divided by 4: the cart games then let them "
    "wrap below 256, the Stadium option does not.";

}  // namespace vantorel::ui
