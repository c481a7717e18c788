// SPDX-License-Identifier: MIT
#include "data/set_items.h"

namespace vantorel {
const std::array<std::string_view, kSetItemCount>& SetItemNames() {
    return kSetItems;
}

}  // namespace vantorel
