// Companion and vehicle stat bonuses: the four bonus maps filled from the passive
// skills of the party and of the owned vehicles, their readers, and the preview
// of one companion bonus on the companion detail screen.

#include "platform/Log.h"
#include "rules/GameDataRules.h"
#include "rules/RulesSupport.h"
#include "data/RelicTables.h"
#include "data/SkillTables.h"
#include "data/UnitTables.h"

#include <cmath>

namespace {

constexpr std::string_view kStatOption = "stat_option";

// The first bonus under a key creates the entry and later ones add to it, so effects that share a
// stat code stack: 5 and then 3 leave 8.
template <class Map, class V>
void AddBonus(Map& map, const std::string& key, V value) {
    if (auto* held = map.Find(key))
        *held += value;
    else
        map.TryAdd(key, value);
}

// A key that no effect filled reads as zero, so the readers below need no presence check, and a
// lookup never adds an entry.
template <class Map>
auto ValueOf(const Map& map, std::string_view key) {
    const auto* held = map.Find(key);
    return held ? *held : typename Map::mapped_type{};
}

/// Calls `visit` with every "stat_option" effect row of a skill, in list order.
template <class Visit>
void ForEachStatEffect(const GameData& gd, const std::string& skillId, Visit&& visit) {
    // An unknown skill id contributes nothing, and neither does an effect id without a row; the
    // remaining effects of the skill still count.
    const NewSkillDB* skill = gd.newSkillDBDic.Find(skillId);
    if (!skill) return;
    for (const std::string& effectId : skill->add_effectList) {
        const SkillEffectDB* effect = gd.skillEffectDBDic.Find(effectId);
        if (effect && effect->apply_type == kStatOption) visit(*effect);
    }
}

} // namespace

// The hero gets the "hero" sum plus the "all" sum, whatever bEquippedFriend says. A companion gets
// the "all" sum alone, and only when equipped. With 10 under "hero" and 5 under "all", the hero
// reads 15, an equipped companion 5 and another companion 0.
std::int32_t GameDataRules::GetFriendSkillStat(std::string_view stat_id, bool bTargetHero,
                                               bool bEquippedFriend) const {
    const GameData& gd = Self();
    if (bTargetHero)
        return ValueOf(gd.dicFriendHeroStatData, stat_id) + ValueOf(gd.dicFriendAllStatData, stat_id);
    return bEquippedFriend ? ValueOf(gd.dicFriendAllStatData, stat_id) : 0;
}

// Unlike the companion reader there is no equipped flag: a target other than the hero still
// receives the "all" sum.
float GameDataRules::GetVehicleStat(std::string_view stat_id, bool bTargetHero) const {
    const GameData& gd = Self();
    const float all = ValueOf(gd.dicVehiclceAllStatData, stat_id);
    return bTargetHero ? ValueOf(gd.dicVehiclceHeroStatData, stat_id) + all : all;
}

// clang-format off
std::int32_t GameDataRules::GetFriendSkillStat_attack_point(bool h, bool e) const { return GetFriendSkillStat("attack_up", h, e); }
std::int32_t GameDataRules::GetFriendSkillStat_defense_point(bool h, bool e) const { return GetFriendSkillStat("defense_up", h, e); }
std::int32_t GameDataRules::GetFriendSkillStat_health_point(bool h, bool e) const { return GetFriendSkillStat("health_up", h, e); }
float GameDataRules::GetFriendSkillStat_critical_point(bool h, bool e) const { return static_cast<float>(GetFriendSkillStat("critical_up", h, e)); }
float GameDataRules::GetFriendSkillStat_critical_rate(bool h, bool e) const { return static_cast<float>(GetFriendSkillStat("critical_rate_up", h, e)); }
float GameDataRules::GetFriendSkillStat_avoid_rate(bool h, bool e) const { return static_cast<float>(GetFriendSkillStat("avoid_rate_up", h, e)); }
float GameDataRules::GetFriendSkillStat_attack_speed(bool h, bool e) const { return static_cast<float>(GetFriendSkillStat("attack_speed_up", h, e)); }
std::int32_t GameDataRules::GetFriendSkillStat_pierce_point(bool h, bool e) const { return GetFriendSkillStat("pierce_up", h, e); }
std::int32_t GameDataRules::GetFriendSkillStat_move_speed_up(bool h, bool e) const { return GetFriendSkillStat("move_speed_up", h, e); }

// The vehicle sums are floats, and the whole-number readers cut the fraction only after both parts
// are added: 3 for the hero and 2.7 for all give 5.
std::int32_t GameDataRules::GetVehicleStat_attack_point(bool h) const { return static_cast<std::int32_t>(GetVehicleStat("attack_up", h)); }
std::int32_t GameDataRules::GetVehicleStat_defense_point(bool h) const { return static_cast<std::int32_t>(GetVehicleStat("defense_up", h)); }
std::int32_t GameDataRules::GetVehicleStat_health_point(bool h) const { return static_cast<std::int32_t>(GetVehicleStat("health_up", h)); }
float GameDataRules::GetVehicleStat_critical_point(bool h) const { return GetVehicleStat("critical_up", h); }
float GameDataRules::GetVehicleStat_critical_rate(bool h) const { return GetVehicleStat("critical_rate_up", h); }
float GameDataRules::GetVehicleStat_avoid_rate(bool h) const { return GetVehicleStat("avoid_rate_up", h); }
float GameDataRules::GetVehicleStat_attack_speed(bool h) const { return GetVehicleStat("attack_speed_up", h); }
std::int32_t GameDataRules::GetVehicleStat_pierce_point(bool h) const { return static_cast<std::int32_t>(GetVehicleStat("pierce_up", h)); }
float GameDataRules::GetVehicleStat_move_speed(bool h) const { return GetVehicleStat("move_speed_up", h); }
// clang-format on

void GameDataRules::SetFriend_StatSkillEffect(bool isPvp) {
    // The maps are emptied first because AddBonus accumulates; without this a second call would
    // double each bonus. They hold one party at a time, and the readers take no party argument, so
    // after a call with isPvp set they report that party until the next rebuild.
    GameData& gd = Self();
    gd.dicFriendHeroStatData.Clear();
    gd.dicFriendAllStatData.Clear();
    for (std::int32_t position = 0; position < rules::kPartySlots; ++position) {
        const FriendData* unit = rules::FriendAt(isPvp, position);
        const FriendDB* row = unit ? gd.dicUnitFriendDB.Find(unit->UnitId) : nullptr;
        if (!row) continue;
        for (const std::string& skillId : row->skill_id) {
            if (skillId == "~") continue;
            ForEachStatEffect(gd, skillId, [&gd](const SkillEffectDB& effect) {
                // The fraction is cut per effect, before summing, so two effects of 2.5 add 4 and
                // not 5.
                const auto value = static_cast<std::int32_t>(effect.option_value_1);
                // Other targets add nothing to the maps; the target "friend" is handled by
                // SetFriend_StatSkill_Check instead.
                if (effect.target_1 == "hero")
                    AddBonus(gd.dicFriendHeroStatData, effect.skill_code, value);
                else if (effect.target_1 == "all")
                    AddBonus(gd.dicFriendAllStatData, effect.skill_code, value);
            });
        }
    }
}

// Each owned vehicle with a table row counts, not just one in use. The readers see only the stored
// sums, so this must run again after the inventory changes.
void GameDataRules::SetVehicle_StatSkillEffect() {
    GameData& gd = Self();
    gd.dicVehiclceHeroStatData.Clear();
    gd.dicVehiclceAllStatData.Clear();
    for (const auto& [id, held] : GX::pd->vehicleInvenData) {
        const std::string& vehicleId = rules::Deref(held).vehicle_id;
        const VehicleDB* row = gd.vehicleDBDic.Find(vehicleId);
        if (!row) {
            // Every owned vehicle is expected in the table; one without a row adds nothing.
            platform::Log::Error("VehicleDB is null ID: " + vehicleId);
            continue;
        }
        ForEachStatEffect(gd, row->passive_skill_id, [&gd](const SkillEffectDB& effect) {
            // Shared bonuses keep their fraction while hero bonuses lose it: 2.5 adds 2.5 under
            // "all" but 2 under "self" or "hero", which share one map.
            if (effect.target_1 == "all")
                AddBonus(gd.dicVehiclceAllStatData, effect.skill_code, effect.option_value_1);
            else if (effect.target_1 == "self" || effect.target_1 == "hero")
                AddBonus(gd.dicVehiclceHeroStatData, effect.skill_code, std::trunc(effect.option_value_1));
        });
    }
}

// Returns the gain over `value`, not the new total, and stores nothing. Each counted unit raises
// the running amount by the same rate, so gains compound.
float GameDataRules::SetFriend_StatSkill_Check(const SkillEffectDB* effDB,
                                               const std::vector<const FriendDB*>& unitList,
                                               const std::string& check, float value,
                                               std::int32_t limit) const {
    if (!effDB || effDB->apply_type != kStatOption || effDB->target_1 != "friend") return 0.0f;
    const GameData& gd = Self();
    float a = value;
    float rate = 0.0f;
    // Carries a pass on to the units that follow in the list, which makes the result depend on
    // list order.
    bool latch = false;
    for (std::size_t i = 0; i < unitList.size(); ++i) {
        const FriendDB* unit = unitList[i] ? gd.dicUnitFriendDB.Find(unitList[i]->unit_id) : nullptr;
        if (!unit) continue; // a party entry without a companion row counts as absent
        bool passes = latch;
        // A check of "~" sets no condition. A check name not handled here matches no unit, so the
        // result is zero.
        if (effDB->check == "~") {
            passes = true;
        } else if (effDB->check == "ground_type") {
            passes = passes || effDB->check_value_str == unit->ground_type;
        } else if (effDB->check == "use_race") {
            passes = passes || effDB->check_value_str == unit->use_race;
        } else if (effDB->check == "attack_type") {
            passes = passes || effDB->check_value_str == unit->attack_type;
        }
        if (!passes) {
            latch = false;
            continue;
        }
        latch = true;
        // The limit applies to list positions, not to the number of passing units: with a limit of
        // 2 only positions 0 and 1 can add. Zero means no limit.
        if (limit != 0 && static_cast<std::int64_t>(i) >= limit) continue;
        if (rate <= 0.0f) rate = effDB->option_value_1;
        if (effDB->skill_code != check) return 0.0f;
        // The rate applies to the amount reached so far: 100 at 10 percent becomes 110 after one
        // unit and 121 after two.
        a += a * rate / 100.0f;
    }
    // A rate still at zero means that no unit counted; in the example above the result is 121 -
    // 100 = 21.
    return rate != 0.0f ? a - value : 0.0f;
}
