// SPDX-License-Identifier: MIT
#include "data/type_chart.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace vantorel {
namespace {

constexpr std::size_t kTypeSlots = static_cast<std::size_t>(Type::None) + 1;

// Any value outside the enumeration is treated as the empty type.
constexpr std::size_t Slot(Type type) {
    const auto slot = static_cast<std::size_t>(type);
    return slot < kTypeSlots ? slot : static_cast<std::size_t>(Type::None);
}

// The defending types of one column of a chart row, written as a brace list.
class TypeList {
public:
    constexpr TypeList(std::initializer_list<Type> types) {
        for (Type type : types) types_[count_++] = type;
    }
    constexpr const Type* begin() const { return types_.data(); }
    constexpr const Type* end() const { return types_.data() + count_; }

private:
    std::array<Type, 8> types_{};
    std::size_t count_ = 0;
};

// The non-neutral entries of one attacking type; every pair not listed is neutral.
struct ChartRow {
    Type Attack;
    TypeList Double;  // x2
    TypeList Half;    // x0.5
    TypeList Immune;  // x0
};

constexpr std::array<ChartRow, kGen1TypeCount> kRBYChart = [] {
    using enum Type;
    // clang-format off
    return std::array<ChartRow, kGen1TypeCount>{{
        // Attacking  x2 against, x0.5 against, x0 against
        {Normal,   {}, {Rock}, {Ghost}},
        {Fire,     {Grass, Ice, Bug}, {Fire, Water, Rock, Dragon}, {}},
        {Water,    {Fire, Ground, Rock}, {Water, Grass, Dragon}, {}},
        {Electric, {Water, Flying}, {Electric, Grass, Dragon}, {Ground}},
        {Grass,    {Water, Ground, Rock}, {Fire, Grass, Poison, Flying, Bug, Dragon}, {}},
        {Ice,      {Grass, Ground, Flying, Dragon}, {Water, Ice}, {}},
        {Fighting, {Normal, Ice, Rock}, {Poison, Flying, Psychic, Bug}, {Ghost}},
        {Poison,   {Grass, Bug}, {Poison, Ground, Rock, Ghost}, {}},
        {Ground,   {Fire, Electric, Poison, Rock}, {Grass, Bug}, {Flying}},
        {Flying,   {Grass, Fighting, Bug}, {Electric, Rock}, {}},
        {Psychic,  {Fighting, Poison}, {Psychic}, {}},
        {Bug,      {Grass, Poison, Psychic}, {Fire, Fighting, Flying, Ghost}, {}},
        {Rock,     {Fire, Flying, Bug}, {Fighting, Ground}, {}},
        {Ghost,    {Ghost}, {}, {Normal}},
        {Dragon,   {Dragon}, {}, {}},
    }};
    // clang-format on
}();

constexpr std::array<ChartRow, kGen2TypeCount> kGSCChart = [] {
    using enum Type;
    // clang-format off
    return std::array<ChartRow, kGen2TypeCount>{{
        // Attacking  x2 against, x0.5 against, x0 against
        {Normal,   {}, {Rock, Steel}, {Ghost}},
        {Fire,     {Grass, Ice, Bug, Steel}, {Fire, Water, Rock, Dragon}, {}},
        {Water,    {Fire, Ground, Rock}, {Water, Grass, Dragon}, {}},
        {Electric, {Water, Flying}, {Electric, Grass, Dragon}, {Ground}},
        {Grass,    {Water, Ground, Rock}, {Fire, Grass, Poison, Flying, Bug, Dragon, Steel}, {}},
        {Ice,      {Grass, Ground, Flying, Dragon}, {Fire, Water, Ice, Steel}, {}},
        {Fighting, {Normal, Ice, Rock, Dark, Steel}, {Poison, Flying, Psychic, Bug}, {Ghost}},
        {Poison,   {Grass, Bug}, {Poison, Ground, Rock, Ghost}, {Steel}},
        {Ground,   {Fire, Electric, Poison, Rock, Steel}, {Grass, Bug}, {Flying}},
        {Flying,   {Grass, Fighting, Bug}, {Electric, Rock, Steel}, {}},
        {Psychic,  {Fighting, Poison}, {Psychic, Steel}, {Dark}},
        // Bug against Poison: generation 2 halves what generation 1 doubled.
        {Bug,      {Grass, Psychic, Dark}, {Fire, Fighting, Poison, Flying, Ghost, Steel}, {}},
        {Rock,     {Fire, Ice, Flying, Bug}, {Fighting, Ground, Steel}, {}},
        {Ghost,    {Psychic, Ghost}, {Dark, Steel}, {Normal}},
        {Dragon,   {Dragon}, {Steel}, {}},
        {Dark,     {Psychic, Ghost}, {Fighting, Dark, Steel}, {}},
        {Steel,    {Ice, Rock}, {Fire, Water, Electric, Steel}, {}},
    }};
    // clang-format on
}();

// Every attacking type has one row, names a defending type at most once, and uses only the
// types its generation knows.
template <std::size_t Rows>
constexpr bool IsWellFormed(const std::array<ChartRow, Rows>& chart) {
    std::array<bool, kTypeSlots> hasRow{};
    for (const ChartRow& row : chart) {
        const auto attack = static_cast<std::size_t>(row.Attack);
        if (attack >= Rows || hasRow[attack]) return false;
        hasRow[attack] = true;
        std::array<bool, kTypeSlots> named{};
        for (const TypeList& column : {row.Double, row.Half, row.Immune}) {
            for (Type defend : column) {
                const auto index = static_cast<std::size_t>(defend);
                if (index >= Rows || named[index]) return false;
                named[index] = true;
            }
        }
    }
    return true;
}
static_assert(IsWellFormed(kRBYChart));
static_assert(IsWellFormed(kGSCChart));

// Factors indexed [attacking][defending]; rows and columns that a chart lacks stay at 1.
using FactorMatrix = std::array<std::array<float, kTypeSlots>, kTypeSlots>;

template <std::size_t Rows>
constexpr FactorMatrix BuildMatrix(const std::array<ChartRow, Rows>& chart) {
    FactorMatrix matrix{};
    for (auto& row : matrix) row.fill(1.0f);
    for (const ChartRow& row : chart) {
        auto& factors = matrix[Slot(row.Attack)];
        for (Type defend : row.Double) factors[Slot(defend)] = 2.0f;
        for (Type defend : row.Half) factors[Slot(defend)] = 0.5f;
        for (Type defend : row.Immune) factors[Slot(defend)] = 0.0f;
    }
    return matrix;
}

constexpr FactorMatrix kRBYMatrix = BuildMatrix(kRBYChart);
constexpr FactorMatrix kGSCMatrix = BuildMatrix(kGSCChart);

// A single-typed defender carries its type twice but meets the entry once.
float Effectiveness(const FactorMatrix& matrix, Type attack, Type defend1, Type defend2) {
    const auto& factors = matrix[Slot(attack)];
    float factor = factors[Slot(defend1)];
    if (Slot(defend2) != Slot(defend1)) factor *= factors[Slot(defend2)];
    return factor;
}

}  // namespace

float RBYTypeEff(Type AttackType, Type DefendPokeType1, Type DefendPokeType2) {
    return Effectiveness(kRBYMatrix, AttackType, DefendPokeType1, DefendPokeType2);
}

float GSCTypeEff(Type AttackType, Type DefendPokeType1, Type DefendPokeType2) {
    return Effectiveness(kGSCMatrix, AttackType, DefendPokeType1, DefendPokeType2);
}

float RBYTypeEff(std::string_view AttackType, std::string_view DefendPokeType1,
                 std::string_view DefendPokeType2) {
    return RBYTypeEff(FindType(AttackType), FindType(DefendPokeType1), FindType(DefendPokeType2));
}

float GSCTypeEff(std::string_view AttackType, std::string_view DefendPokeType1,
                 std::string_view DefendPokeType2) {
    return GSCTypeEff(FindType(AttackType), FindType(DefendPokeType1), FindType(DefendPokeType2));
}

}  // namespace vantorel
