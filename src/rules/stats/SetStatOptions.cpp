// Hero stat options granted by skill-effect rows: the rows of apply type
// "stat_option" that the worn equipment sets name add to the hero's stat-option sums
// whenever the sums are rebuilt.

#include "data/GameData.h"
#include "data/SkillTables.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

using GameType::E_StatOption;

/// The hero stat option each stat code adds to.
constexpr std::array<std::pair<std::string_view, E_StatOption>, 12> kHeroStatOptions = {{
    {"attack_up", E_StatOption::ATTACK_POINT},
    {"critical_rate_up", E_StatOption::CRITICAL_RATE},
    {"critical_up", E_StatOption::CRITICAL_POINT},
    {"defense_up", E_StatOption::DEFENSE_POINT},
    {"health_up", E_StatOption::HEALTH_POINT},
    {"avoid_rate_up", E_StatOption::AVOID_RATE},
    {"fixed_damage_up", E_StatOption::FIXED_DAMAGE_ADD},
    {"mana_up", E_StatOption::MANA_POINT_ADD},
    {"fire_attack_up", E_StatOption::FIRE_ATTACK_POINT},
    {"ice_attack_up", E_StatOption::ICE_ATTACK_POINT},
    {"poison_attack_up", E_StatOption::POISON_ATTACK_POINT},
    {"electric_attack_up", E_StatOption::ELECTRIC_ATTACK_POINT},
}};

} // namespace

void GameData::SetStatOption_HeroSkillEffect(const SkillEffectDB* db, float value) {
    if (!db) return;
    for (const auto& [code, option] : kHeroStatOptions) {
        if (code != db->skill_code) continue;
        array_stat_option[static_cast<std::size_t>(option)] += value > 0.0f ? value : db->option_value_1;
        return;
    }
}

void GameData::SetSkillEffect_stat_option() {
    for (const std::string& id : listSkillEffectId_equip_set)
        if (const SkillEffectDB* db = GetSkillEffectDB(id); db && db->apply_type == "stat_option")
            SetStatOption_HeroSkillEffect(db, -1.0f);
}
