#include "cli/calc_options.h"

#include "cli/calc_run.h"
#include "cli/results_table.h"

namespace vantorel::cli {

using K = InputKey;

namespace {
constexpr std::string_view kAttacker = "Attacking Pokemon";
constexpr std::string_view kDefender = "Defending Pokemon";
constexpr std::string_view kBattle = "Battle conditions";
}  // namespace

const std::array<CalcOption, kInputKeyCount> kCalcOptions = {{
    {K::AttackPokemon, "--attacker", "Attacking species", false, kAttacker},
    {K::Level, "--level", "Level", false, kAttacker},
    {K::CurrentHP, "--current-hp", "Current HP (Flail, Reversal)", false, kAttacker},
    {K::HP, "--hp", "HP", false, kAttacker},
    {K::Attack, "--attack", "Attack", false, kAttacker},
    {K::SpecialAttack, "--special-attack", "Special Attack", false, kAttacker},
    {K::SpecialRBY, "--special", "Special - RBY", false, kAttacker},
    {K::AttackStage, "--attack-stage", "Attack Modifier, -6 to 6 (default 0)", false, kAttacker},
    {K::SpecialAttackStage, "--special-attack-stage",
     "Special Attack Modifier, -6 to 6 (default 0)", false, kAttacker},
    {K::DefendPokemon, "--defender", "Defending species", false, kDefender},
    {K::EnemyLevel, "--enemy-level", "Level (read only by --max-stats)", false, kDefender},
    {K::EnemyHP, "--enemy-hp", "HP", false, kDefender},
    {K::Defense, "--defense", "Defense", false, kDefender},
    {K::SpecialDefense, "--special-defense", "Special Defense", false, kDefender},
    {K::EnemySpecialRBY, "--enemy-special", "Special - RBY", false, kDefender},
    {K::DefenseStage, "--defense-stage", "Defense Modifier, -6 to 6 (default 0)", false, kDefender},
    {K::SpecialDefenseStage, "--special-defense-stage",
     "Special Defense Modifier, -6 to 6 (default 0)", false, kDefender},
    {K::FillMaxStats, "--max-stats",
     "Max Stat first: attacker, defender or both (an empty level becomes 100)", false, kBattle},
    {K::Skill, "--move", "First move", false, kBattle},
    {K::Skill2, "--move2", "Second move (optional)", false, kBattle},
    {K::Happiness, "--happiness", "Happiness (Return, Frustration)", false, kBattle},
    {K::RageBuilds, "--rage-builds", "# of Rage builds", false, kBattle},
    {K::Burned, "--burned", "Attacker Burned", true, kBattle},
    {K::DefCurl, "--defense-curl", "Defense Curl + Rollout", true, kBattle},
    {K::DittoMetalPowder, "--metal-powder", "Ditto + Metal Powder", true, kBattle},
    {K::Reflect, "--reflect", "Reflect", true, kBattle},
    {K::LightScreen, "--light-screen", "Light Screen", true, kBattle},
    {K::BadgeEffect, "--badge", "Badge Effect", true, kBattle},
    {K::Repeat, "--repeat", "Rollout/Fury Cutter Turns, 1 to 5 (default 1)", false, kBattle},
    {K::Magnitude, "--magnitude", "Magnitude Strength, 4 to 10 (default 4)", false, kBattle},
    {K::Turn, "--turn", "Triple Kick Hit Turn, 1 to 3 (default 1)", false, kBattle},
    {K::Item, "--item", "Item Attached (Attacker) (default None)", false, kBattle},
    {K::Weather, "--weather", "Weather: None, Sunny Day or Rain Dance (default None)", false,
     kBattle},
    {K::GameMode, "--stadium", "Stadium 1 or 2 instead of the RGBYGSC Cart Game", true, kBattle},
}};

CalcReport RunForTerminal(const CalcRequest& request) {
    CalcOutcome outcome;
    RunRequest(request, outcome);
    CalcReport report;
    if (!outcome.Completed()) {
        std::string message = *outcome.Message;
        // The window's line breaks are CR LF; a terminal wants LF.
        for (std::size_t at; (at = message.find("\r\n")) != std::string::npos;) {
            message.erase(at, 1);
        }
        report.Err = message + "\n";
        report.ExitStatus = 1;
        return report;
    }
    report.Out = FormatMaxStats(outcome);
    if (!report.Out.empty()) report.Out += '\n';
    report.Out += FormatResultsTable(outcome.Results);
    return report;
}

}  // namespace vantorel::cli
