// Hero stat formulas: the level row, the equipped items' main options, the
// stat-option totals, the companion and vehicle bonuses and a few relics give the
// hero's battle stats; some are clamped to global limits.

#include "rules/GameDataRules.h"
#include "rules/RulesSupport.h"
#include "state/RelicManager.h"
#include "data/EquipTables.h"
#include "data/SkillTables.h"
#include "data/UnitTables.h"

#include <algorithm>

using GameType::E_DUNGEON_RULE;
using GameType::E_StatOption;

namespace {

// Global rows the formulas read.
constexpr std::int32_t kRowCriticalRateLimit = 36;
constexpr std::int32_t kRowAvoidRateLimit = 37;
constexpr std::int32_t kRowPierceLimit = 38;
// Read by both GetLimit_skill_cool_down and GetCoolTime_ActiveSkill, so the two share one cap.
constexpr std::int32_t kRowSkillCoolDownLimit = 42;
constexpr std::int32_t kRowHeroAttackDelay = 116;
constexpr std::int32_t kRowAttackSpeedAddition = 117;

constexpr std::int32_t kWeaponSlot = 0;

std::int64_t FormulaLong(float value) {
    return static_cast<std::int64_t>(value);
}

/// The level row of the player's hero level; a level without a row counts as zeros.
const HeroLevelDB& LevelRow(const GameData& gd) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const HeroLevelDB none{};
    // The level comes from the player data, so the level argument that the stat formulas accept
    // does not change which row they read.
    const HeroLevelDB* row = gd.dicHeroLevelDB.Find(GX::pd->GetHeroLevel());
    return row ? *row : none;
}

} // namespace

// Adds the values of worn items whose main option is the requested one. isPvp selects the
// equipment set, empty slots are skipped, and items barred in dungeons drop out only when
// isDungeon is set.
std::int64_t GameDataRules::SumMainOption(E_StatOption option, bool isDungeon, bool isPvp) const {
    std::int64_t sum = 0;
    for (std::int32_t slot = 0; slot < rules::kEquipSlots; ++slot) {
        const EquipData* item = rules::EquipAt(isPvp, slot);
        if (!item || item->nMain_option_index != static_cast<std::int32_t>(option)) continue;
        if (isDungeon && rules::IsBarredInDungeon(*item)) continue;
        sum += item->nExpansionValue;
    }
    return sum;
}

// Follows the same item rules as SumMainOption but adds in float, for stats that are computed in
// float throughout.
float GameDataRules::SumMainOptionFloat(E_StatOption option, bool isDungeon, bool isPvp) const {
    float sum = 0.0f;
    for (std::int32_t slot = 0; slot < rules::kEquipSlots; ++slot) {
        const EquipData* item = rules::EquipAt(isPvp, slot);
        if (!item || item->nMain_option_index != static_cast<std::int32_t>(option)) continue;
        if (isDungeon && rules::IsBarredInDungeon(*item)) continue;
        sum += static_cast<float>(item->nExpansionValue);
    }
    return sum;
}

// Takes only the flat relic amounts. The relic percentages in GetStat_attack do not pass through
// here, so they still count when the rule is on.
std::int64_t GameDataRules::RelicAddition(std::int64_t power, bool isDungeon) const {
    // A daily dungeon whose rule switches relics off drops the flat relic additions.
    if (isDungeon && IsLimitDungeonRule(E_DUNGEON_RULE::H_RELIC) > 0) return 0;
    return power;
}

// This sum is what GetStat_attack takes its percentage of, so a point added here is also scaled,
// while a point of ATTACK_POINT_ADD is not.
std::int64_t GameDataRules::GetStat_attack_base(std::int32_t, bool isDungeon, bool isPvp) const {
    return LevelRow(Self()).attack_point + SumMainOption(E_StatOption::ATTACK_BASE_POINT, isDungeon, isPvp) +
           FormulaLong(StatOption(E_StatOption::ATTACK_POINT_BASE_ADD));
}

std::int64_t GameDataRules::GetStat_defense_base(std::int32_t, bool isDungeon, bool isPvp) const {
    return LevelRow(Self()).defense_point +
           SumMainOption(E_StatOption::DEFENSE_BASE_POINT, isDungeon, isPvp) +
           FormulaLong(StatOption(E_StatOption::DEFENSE_POINT_BASE_ADD));
}

std::int64_t GameDataRules::GetStat_health_base(std::int32_t, bool isDungeon, bool isPvp) const {
    return LevelRow(Self()).health_point + SumMainOption(E_StatOption::HEALTH_BASE_POINT, isDungeon, isPvp) +
           FormulaLong(StatOption(E_StatOption::HEALTH_POINT_BASE_ADD));
}

// All percentages are added up and applied once to the base, so they do not compound. A base of
// 1000 with 30 percent in total, 50 flat and 20 from relics gives 1000 + 50 + 20 + 300 = 1370.
std::int64_t GameDataRules::GetStat_attack(std::int32_t hero_level, bool isDungeon, bool isPvp) const {
    const RelicManager& relics = RelicManager::Instance();
    const std::int64_t base = GetStat_attack_base(hero_level, isDungeon, isPvp);
    float percent = StatOption(E_StatOption::ATTACK_POINT) + LevelRow(Self()).attack_rate;
    // The first argument asks for the hero's share; the second has no effect for the hero.
    percent += static_cast<float>(GetFriendSkillStat_attack_point(true, true));
    percent += static_cast<float>(relics.GetRelicPower("R_2101"));
    percent += relics.GetRelicAttack_R01_percent();
    percent += static_cast<float>(GetVehicleStat_attack_point(true));
    // The first operand is widened so that the addition is done in 64 bits.
    const std::int64_t relic = RelicAddition(
        std::int64_t{relics.GetRelicPower("R_5701")} + relics.GetRelicPower("R_5201"), isDungeon);
    // The base is added as an integer and only the percentage share goes through float, so
    // rounding touches the bonus alone: 12.55 percent of 1000 adds 125.
    return base + FormulaLong(StatOption(E_StatOption::ATTACK_POINT_ADD)) + relic +
           FormulaLong(static_cast<float>(base) * (percent / 100.0f));
}

// Same shape as GetStat_attack, but no relic adds to the percentage. The relic R_5701 feeds
// attack, defense and health, each through its own power getter.
std::int64_t GameDataRules::GetStat_defense(std::int32_t hero_level, bool isDungeon, bool isPvp) const {
    const std::int64_t base = GetStat_defense_base(hero_level, isDungeon, isPvp);
    float percent = StatOption(E_StatOption::DEFENSE_POINT) + LevelRow(Self()).defense_rate;
    percent += static_cast<float>(GetFriendSkillStat_defense_point(true, true));
    percent += static_cast<float>(GetVehicleStat_defense_point(true));
    const std::int64_t relic = RelicAddition(RelicManager::Instance().GetRelicPower_2("R_5701"), isDungeon);
    return base + FormulaLong(StatOption(E_StatOption::DEFENSE_POINT_ADD)) + relic +
           FormulaLong(static_cast<float>(base) * (percent / 100.0f));
}

// The flat option and the relic amount stay outside the percentage: a base of 2000 with 10 percent
// and 100 flat gives 2300, not 2310.
std::int64_t GameDataRules::GetStat_health(std::int32_t hero_level, bool isDungeon, bool isPvp) const {
    const std::int64_t base = GetStat_health_base(hero_level, isDungeon, isPvp);
    float percent = StatOption(E_StatOption::HEALTH_POINT) + LevelRow(Self()).health_rate;
    percent += static_cast<float>(GetFriendSkillStat_health_point(true, true));
    percent += static_cast<float>(GetVehicleStat_health_point(true));
    const std::int64_t relic = RelicAddition(RelicManager::Instance().GetRelicPower_3("R_5701"), isDungeon);
    return base + FormulaLong(StatOption(E_StatOption::HEALTH_POINT_ADD)) + relic +
           FormulaLong(static_cast<float>(base) * (percent / 100.0f));
}

// Companion and vehicle bonuses scale the rate instead of adding points to it: a rate of 20 with a
// bonus of 10 becomes 22, not 30. The cap comes last, so it bounds the scaled result.
float GameDataRules::GetStat_critical_rate(std::int32_t) const {
    const float b = LevelRow(Self()).critical_rate + StatOption(E_StatOption::CRITICAL_RATE);
    const float bonus = GetFriendSkillStat_critical_rate(true, true) + GetVehicleStat_critical_rate(true);
    return GetLimit_critical_rate(b + b * (bonus / 100.0f));
}

// Works like the critical rate with its own cap: 8 with a bonus of 25 becomes 10 before the cap.
float GameDataRules::GetStat_avoid_rate(std::int32_t) const {
    const float b = LevelRow(Self()).avoid_rate + StatOption(E_StatOption::AVOID_RATE);
    const float bonus = GetFriendSkillStat_avoid_rate(true, true) + GetVehicleStat_avoid_rate(true);
    return GetLimit_avoid_rate(b + b * (bonus / 100.0f));
}

// The CRITICAL_POINT option counts as flat points here, unlike ATTACK_POINT, which is a
// percentage. Level 50, items 30 and option 20 make 100, and a bonus of 15 gives 115. No cap
// applies.
float GameDataRules::GetStat_critical_point(std::int32_t, bool isDungeon, bool isPvp) const {
    const float expansion = SumMainOptionFloat(E_StatOption::CRITICAL_BASE_POINT, isDungeon, isPvp);
    const float b = static_cast<float>(LevelRow(Self()).critical_point) + expansion +
                    StatOption(E_StatOption::CRITICAL_POINT);
    const float bonus = GetFriendSkillStat_critical_point(true, true) + GetVehicleStat_critical_point(true);
    return b + (bonus / 100.0f) * b;
}

float GameDataRules::GetStat_attack_speed(std::int32_t, bool) const {
    // The global addition joins the base before scaling, so the percentages raise it too: 1.0 +
    // 0.2 with 50 percent gives 1.8.
    const float b = LevelRow(Self()).attack_speed + Self().GetGlobalFloat(kRowAttackSpeedAddition);
    const float percent = StatOption(E_StatOption::ATTACK_SPEED) +
                          GetFriendSkillStat_attack_speed(true, true) + GetVehicleStat_attack_speed(true);
    return b + b * (percent / 100.0f);
}

// Every source is a flat amount and none scales another; the option total loses its fraction
// before the sum, and the cap applies to the whole.
std::int64_t GameDataRules::GetStat_pierce_point(std::int32_t) const {
    const std::int64_t sum = std::int64_t{static_cast<std::int32_t>(StatOption(E_StatOption::PIERCE_POINT))} +
                             GetFriendSkillStat_pierce_point(true, true) + GetVehicleStat_pierce_point(true) +
                             LevelRow(Self()).pierce_point;
    return GetLimit_pierce_point(sum);
}

float GameDataRules::GetStat_attack_delay() const {
    return Self().GetGlobalFloat(kRowHeroAttackDelay);
}

float GameDataRules::GetStat_move_speed(bool isDungeon, bool isPvp) const {
    const EquipData* weapon = rules::EquipAt(isPvp, kWeaponSlot);
    // With no weapon, or one barred in the dungeon, the speed comes from the "W_BASE" row. If the
    // chosen row is missing, the weapon part is zero.
    const bool plain = !weapon || (isDungeon && rules::IsBarredInDungeon(*weapon));
    const EquipDB* row = Self().dicEquipDB.Find(plain ? std::string("W_BASE") : weapon->EquipId);
    const float m = row ? row->move_speed : 0.0f;
    // The options are hundredths of a speed unit, not a percentage of the weapon's speed: 15 up
    // and 5 down add 0.10, turning 2.0 into 2.1.
    const float a = StatOption(E_StatOption::MOVE_SPEED_UP) / 100.0f +
                    StatOption(E_StatOption::ALL_MOVE_SPEED_UP) / 100.0f -
                    StatOption(E_StatOption::MOVE_SPEED_DOWN) / 100.0f -
                    StatOption(E_StatOption::ALL_MOVE_SPEED_DOWN) / 100.0f;
    // The vehicle bonus is added undivided, so its table values are in speed units, unlike the
    // options above.
    return GetVehicleStat_move_speed(true) + (m + a);
}

// Reads the non-PvP equipment in every case, since it takes no isPvp argument.
float GameDataRules::GetStat_acc_rate(std::int32_t, bool isDungeon) const {
    return LevelRow(Self()).acc_rate + SumMainOptionFloat(E_StatOption::ACC_BASE_RATE, isDungeon, false) +
           StatOption(E_StatOption::ACC_RATE_ADD);
}

std::int64_t GameDataRules::GetStat_mana_point(std::int32_t, bool isDungeon) const {
    return std::int64_t{LevelRow(Self()).mana_point} +
           SumMainOption(E_StatOption::MANA_BASE_POINT, isDungeon, false) +
           FormulaLong(StatOption(E_StatOption::MANA_POINT_ADD));
}

// Leaves out the item and option mana that GetStat_mana_point adds.
std::int64_t GameDataRules::GetStat_PVP_mana_point(std::int32_t) const {
    return LevelRow(Self()).mana_point;
}

float GameDataRules::GetStat_mana_regen(std::int32_t, bool) const {
    return LevelRow(Self()).mana_regen + StatOption(E_StatOption::MANA_REGEN_ADD);
}

// Leaves out the MANA_REGEN_ADD option, so only the hero level matters.
float GameDataRules::GetStat_PVP_mama_regen(std::int32_t) const {
    return LevelRow(Self()).mana_regen;
}

// The percentage is taken of the weapon's value and cut before the flat part, itself cut, is
// added: a value of 250 with 10.5 percent gives 26, and 7.9 flat adds 7, for 33.
std::int64_t GameDataRules::GetStat_hero_fixed_damage() const {
    const std::int32_t w = GX::pd->GetEquipedHeroInitValue(GameType::E_EquipType::WEAPON);
    const auto percent =
        static_cast<std::int32_t>(static_cast<float>(w) * (StatOption(E_StatOption::FIXED_DAMAGE) / 100.0f));
    return std::int64_t{percent} + static_cast<std::int32_t>(StatOption(E_StatOption::FIXED_DAMAGE_ADD));
}

std::int32_t GameDataRules::GetStat_Resist(std::int32_t ResistIdx, bool isPvp) const {
    const EquipData* weapon = rules::EquipAt(isPvp, kWeaponSlot);
    // Without a weapon the result is zero even in PvP, because this return comes before the option
    // bonuses.
    if (!weapon || ResistIdx < 0 || ResistIdx > 8) return 0;
    std::int32_t r = 0;
    if (const PassiveDB* row = Self().dicPassiveDB.Find(weapon->PairType)) {
        // The list in the row may be shorter than the index range; a missing entry counts as zero.
        if (static_cast<std::size_t>(ResistIdx) < row->resist.size())
            r = row->resist[static_cast<std::size_t>(ResistIdx)];
    }
    // Outside PvP the weapon's passive row alone decides; the immunity options below count only in
    // PvP.
    if (!isPvp) return r;
    const auto add = [this](E_StatOption option) { return static_cast<std::int32_t>(StatOption(option)); };
    switch (static_cast<GameType::E_ResistType>(ResistIdx)) {
    case GameType::E_ResistType::KNOCK_BACK:
        return r + add(E_StatOption::IMMUNE_RATE_KNOCK);
    case GameType::E_ResistType::POISONING:
        return r + add(E_StatOption::IMMUNE_RATE_POISONING);
    case GameType::E_ResistType::BURN:
        return r + add(E_StatOption::IMMUNE_RATE_BURNING);
    case GameType::E_ResistType::FREEZING:
        return r + add(E_StatOption::IMMUNE_RATE_FREEZING);
    case GameType::E_ResistType::ELECTRIC_SHOCK:
        return r + add(E_StatOption::IMMUNE_RATE_ELECTRICSHOCK);
    // Resist types without an immunity option keep the row's value.
    default:
        return r;
    }
}

// Bounds the rate from above only; a negative value passes through unchanged.
float GameDataRules::GetLimit_critical_rate(float value) const {
    return std::min(value, Self().GetGlobalFloat(kRowCriticalRateLimit));
}

float GameDataRules::GetLimit_avoid_rate(float value) const {
    return std::min(value, Self().GetGlobalFloat(kRowAvoidRateLimit));
}

std::int64_t GameDataRules::GetLimit_pierce_point(std::int64_t value) const {
    return std::min(value, Self().GetGlobalLong(kRowPierceLimit));
}

float GameDataRules::GetLimit_skill_cool_down(float skill_cool_down) const {
    return std::min(skill_cool_down, Self().GetGlobalFloat(kRowSkillCoolDownLimit));
}

// Applies the cap itself, so callers may pass an uncapped percentage. A 10 second skill at 30
// percent takes 7 seconds; with a cap of 50, a value of 80 gives 5. A negative percentage
// lengthens the wait.
float GameDataRules::GetCoolTime_ActiveSkill(float skillCoolTime, float skillCoolDownPercent) const {
    const float p = std::min(skillCoolDownPercent, Self().GetGlobalFloat(kRowSkillCoolDownLimit));
    return skillCoolTime + (p / -100.0f) * skillCoolTime;
}
