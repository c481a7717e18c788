// SPDX-License-Identifier: MIT
#pragma once
// The spellings players write for names that the lists spell otherwise: the modern games'
// spellings ("Thunder Punch", "Porygon2", "Nidoran-F") and the generation-2 capitals
// ("ThunderPunch"), each leading to the list's own name. Output always uses the list's name.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "vantorel/names.h"

namespace vantorel {

struct NameAlias {
    NameKind Kind;
    std::string_view Alias;  // as a player writes it
    std::string_view Name;   // the roster's, the move list's or the item list's entry
};

// The one table of alternative spellings, for all three kinds.
std::span<const NameAlias> NameAliases();

// ResolveName and NameKind: vantorel/names.h.

// The list's own names of a kind: the roster, the move list, the items a set may name.
std::span<const std::string_view> ListNames(NameKind kind);

}  // namespace vantorel
