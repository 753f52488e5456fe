// Companion stats: a companion's record from the server's row and the companion
// table, its battle record from the hero's stats and the bonus maps, the PVP
// fills, and the small companion rules beside them.

#include "wire/AccountRecords.h"
#include "platform/Log.h"
#include "rules/GameDataRules.h"
#include "rules/RulesSupport.h"
#include "state/SubOtherOption.h"
#include "data/SkillTables.h"
#include "data/UnitTables.h"

#include <cmath>

using GameType::E_AttackAttrType;
using GameType::E_StatOption;

using GameType::E_UnitAttackType;

namespace {

// The cast cuts toward zero, so 12.9 becomes 12.
std::int64_t Long(float value) {
    return static_cast<std::int64_t>(value);
}

/// A rolled value (0 to 10000) within a float range of the companion table.
float Rolled(float min, float max, std::int32_t roll) {
    // A roll of 0 gives min and 10000 gives max: from 10 to 20, a roll of 2500 gives 12.5.
    return min + static_cast<float>(roll) * (max - min) / 10000.0f;
}

} // namespace

// Sets nothing despite its name: it walks the unit's skills and their effects in the tables and
// returns the sum of what they add to the unit's own stat. An unknown unit gives 0, and skills or
// effects without a row are passed over silently.
std::int32_t GameDataRules::SetFriend_StatSkillData(const FriendData& friendData,
                                                    std::string_view stat_id) const {
    const GameData& gd = Self();
    const FriendDB* row = gd.dicUnitFriendDB.Find(friendData.UnitId);
    if (!row) return 0;
    std::int32_t sum = 0;
    for (const std::string& skillId : row->skill_id) {
        // "~" fills a skill place that holds no skill.
        if (skillId == "~") continue;
        const NewSkillDB* skill = gd.newSkillDBDic.Find(skillId);
        if (!skill) continue;
        for (const std::string& effectId : skill->add_effectList) {
            // An effect counts when it is a stat option, targets the unit itself and names the
            // wanted stat. Each value is cut to a whole number before it is added, so two effects
            // of 2.5 give 4, not 5.
            const SkillEffectDB* effect = gd.skillEffectDBDic.Find(effectId);
            if (effect && effect->apply_type == "stat_option" && effect->target_1 == "self" &&
                effect->skill_code == stat_id)
                sum += static_cast<std::int32_t>(effect->option_value_1);
        }
    }
    return sum;
}

// clang-format off
std::int32_t GameDataRules::GetFriendSelfStat_attack_point(const FriendData& f) const { return SetFriend_StatSkillData(f, "attack_up"); }
std::int32_t GameDataRules::GetFriendSelfStat_defense_point(const FriendData& f) const { return SetFriend_StatSkillData(f, "defense_up"); }
std::int32_t GameDataRules::GetFriendSelfStat_health_point(const FriendData& f) const { return SetFriend_StatSkillData(f, "health_up"); }
// This and the other float variants return whole numbers as well, because the shared sum is an
// integer.
float GameDataRules::GetFriendSelfStat_critical_point(const FriendData& f) const { return static_cast<float>(SetFriend_StatSkillData(f, "critical_up")); }
float GameDataRules::GetFriendSelfStat_critical_rate(const FriendData& f) const { return static_cast<float>(SetFriend_StatSkillData(f, "critical_rate_up")); }
float GameDataRules::GetFriendSelfStat_avoid_rate(const FriendData& f) const { return static_cast<float>(SetFriend_StatSkillData(f, "avoid_rate_up")); }
float GameDataRules::GetFriendSelfStat_attack_speed(const FriendData& f) const { return static_cast<float>(SetFriend_StatSkillData(f, "attack_speed_up")); }
std::int32_t GameDataRules::GetFriendSelfStat_pierce_point(const FriendData& f) const { return SetFriend_StatSkillData(f, "pierce_up"); }
std::int32_t GameDataRules::GetFriendSelfStat_move_speed_up(const FriendData& f) const { return SetFriend_StatSkillData(f, "move_speed_up"); }
// clang-format on

void GameDataRules::SetFriendStats(const T_WEB_USER_FRIEND& row, FriendData& friendData) const {
    // The reforge fields are set here because FillFriendStats does not take them; filling a record
    // directly through that method leaves them as they were.
    friendData.reforge_count = row.unit_reforge_count;
    friendData.wait_reforge_value = row.unit_wait_reforge_value;
    FillFriendStats(row.unit_uid, row.unit_id, row.unit_level, row.unit_rank, row.unit_rebirth_level,
                    row.unit_attack, row.unit_attack_delay, row.unit_defense, row.unit_health,
                    row.unit_is_lock != 0, friendData);
}

// Stores the raw rolls and identity first and then derives the real values from the companion
// table. When the table has no row, the record keeps its identity and rolls, while the derived
// fields stay as they were.
void GameDataRules::FillFriendStats(std::int64_t unit_uid, const std::string& unit_id,
                                    std::int32_t unit_level, std::int32_t unit_rank,
                                    std::int32_t unit_rebirth_level, std::int32_t unit_attack,
                                    std::int32_t unit_attack_delay, std::int32_t unit_defense,
                                    std::int32_t unit_health, bool isLock, FriendData& f) const {
    f.IsLock = isLock;
    f.unit_uid = unit_uid;
    f.UnitId = unit_id;
    f.Level = unit_level;
    f.unit_rebirth_level = unit_rebirth_level;
    f.init_unit_attack = unit_attack;
    f.init_unit_attack_delay = unit_attack_delay;
    f.init_unit_defense = unit_defense;
    f.init_unit_health = unit_health;
    // A rank of 0 is read as rank 3. This must precede the rank lookup below, which uses f.Rank.
    f.Rank = unit_rank == 0 ? 3 : unit_rank;

    const FriendDB* row = Self().dicUnitFriendDB.Find(f.UnitId);
    if (!row) {
        platform::Log::Error("FriendDB is null ID: " + f.UnitId);
        return;
    }
    f.Name = row->data_name;
    f.Grade = row->unit_grade;
    // The delay depends on its roll alone and, unlike the three percents below, is not scaled by
    // rank.
    f.AttackDelay = Rolled(row->attack_delay_min, row->attack_delay_max, f.init_unit_attack_delay);
    f.AttackSpeed = 1.0f;
    f.MoveSpeed = row->move_speed;
    f.CriticalPoint = static_cast<float>(row->critical_point);
    f.CriticalRate = row->critical_rate;
    f.AvoidRate = row->avoid_rate;
    f.PiercePoint = row->pierce_point;

    // A rank outside the row's percents takes the nearest one the row has.
    const auto place = rules::NearestPlace(std::int64_t{f.Rank} - 1, row->rank.size());
    // Logs both an empty percent list and a rank that had to be moved. With 6 percents, rank 8
    // uses place 5 and is logged, while rank 6 uses the same place without a log entry. The fill
    // goes on in either case.
    if (!place || static_cast<std::int64_t>(*place) != std::int64_t{f.Rank} - 1)
        platform::Log::Error("FriendDB rank out of range ID: " + f.UnitId +
                             " rank: " + std::to_string(f.Rank));
    // The rank's percent as a factor. A row without any percents gives 0, which also makes the
    // three values below 0.
    const float r = place ? static_cast<float>(row->rank[*place]) / 100.0f : 0.0f;
    // For a range of 10 to 20, a roll of 5000 gives 15, and a rank percent of 120 turns that into
    // 18. The result is not a point value but a percentage of the hero's stat, which
    // SetFriendDataToUnitData and SetPvpFriendData apply later.
    f.attPercent = r * Rolled(row->attack_point_min, row->attack_point_max, f.init_unit_attack);
    f.defPercent = r * Rolled(row->defense_point_min, row->defense_point_max, f.init_unit_defense);
    f.hpPercent = r * Rolled(row->health_point_min, row->health_point_max, f.init_unit_health);
    f.MaxHealthPoint = f.HealthPoint;
}

// Builds the battle record from three sources: the hero's stats, the companion's own values and
// the player's skill and vehicle bonuses. Attack, defense and health are shares of the hero's
// values; the other stats start from the companion's own value. FillFriendStats must have set the
// percents before.
void GameDataRules::SetFriendDataToUnitData(const FriendData& fData, UnitData& unitData, bool bPartyOn,
                                            const UnitData& heroUnitData, bool bDungeon, bool isPvp) const {
    const UnitData& h = heroUnitData;
    // A percentage of a hero value with the fraction cut: 25 percent of 2000 gives 500.
    const auto share = [](std::int64_t heroValue, float percent) {
        return Long(static_cast<float>(heroValue) * (percent / 100.0f));
    };
    // All percentages are added before they are applied once, so bonuses do not multiply each
    // other. Skills 10, hero bonus 5, vehicle 5 and an own percent of 30 make 50, and a hero
    // attack of 2000 gives 1000.
    float percent =
        static_cast<float>(GetFriendSkillStat_attack_point(false, bPartyOn)) + h.FriendAttackPoint;
    percent += static_cast<float>(GetVehicleStat_attack_point(false));
    // The hero's attack is worked out again from the level and the dungeon and PVP flags instead
    // of being read from the hero record. Defense and health below do the same.
    unitData.AttackPoint = share(GetStat_attack(h.Level, bDungeon, isPvp), percent + fData.attPercent);

    percent = static_cast<float>(GetFriendSkillStat_defense_point(false, bPartyOn)) + h.FriendDefensePoint;
    percent += static_cast<float>(GetVehicleStat_defense_point(false));
    unitData.DefensePoint = share(GetStat_defense(h.Level, bDungeon, isPvp), percent + fData.defPercent);

    percent = static_cast<float>(GetFriendSkillStat_health_point(false, bPartyOn)) + h.FriendHealthPoint;
    percent += static_cast<float>(GetVehicleStat_health_point(false));
    unitData.HealthPoint = share(GetStat_health(h.Level, bDungeon, isPvp), percent + fData.hpPercent);

    // From here on bonuses are flat additions to the companion's own value, not shares of the
    // hero's.
    unitData.CriticalPoint = fData.CriticalPoint + GetFriendSkillStat_critical_point(false, bPartyOn) +
                             GetVehicleStat_critical_point(false);
    unitData.CriticalRate = fData.CriticalRate + GetFriendSkillStat_critical_rate(false, bPartyOn) +
                            GetVehicleStat_critical_rate(false);
    unitData.AvoidRate =
        fData.AvoidRate + GetFriendSkillStat_avoid_rate(false, bPartyOn) + GetVehicleStat_avoid_rate(false);
    unitData.AttackSpeed = fData.AttackSpeed + GetFriendSkillStat_attack_speed(false, bPartyOn) +
                           GetVehicleStat_attack_speed(false);
    // The two move speed options are percentages, hence the division: 20 up and 5 down add 0.15.
    // The vehicle's speed is added as it comes.
    unitData.MoveSpeed = GetVehicleStat_move_speed(false) +
                         (fData.MoveSpeed + StatOption(E_StatOption::ALL_MOVE_SPEED_UP) / 100.0f -
                          StatOption(E_StatOption::ALL_MOVE_SPEED_DOWN) / 100.0f);
    // The delay is copied without any bonus; the faster pace from skills and vehicles goes into
    // AttackSpeed alone.
    unitData.AttackDelay = fData.AttackDelay;
    unitData.PiercePoint = fData.PiercePoint + GetFriendSkillStat_pierce_point(false, bPartyOn) +
                           GetVehicleStat_pierce_point(false);
    unitData.AttackType = fData.AttackType;
    // Must follow the health calculation, so that the unit starts at full health.
    unitData.MaxHealthPoint = unitData.HealthPoint;

    // The limits are applied last, to the totals. Applied earlier, they would let a later bonus
    // carry a stat past its limit.
    unitData.CriticalRate = GetLimit_critical_rate(unitData.CriticalRate);
    unitData.AvoidRate = GetLimit_avoid_rate(unitData.AvoidRate);
    unitData.PiercePoint = static_cast<std::int32_t>(GetLimit_pierce_point(unitData.PiercePoint));
}

// The counterpart of SetFriendDataToUnitData for PVP: bonuses come from the hero record and the
// option record passed in, so the skill and vehicle bonuses of the local player are not queried.
void GameDataRules::SetPvpFriendData(const FriendData& fData, UnitData& unitData,
                                     const UnitData& heroUnitData, const SubOtherOption& subOption) const {
    // The row is needed just for the resistances at the end, but it is checked first, so an
    // unknown unit leaves unitData wholly untouched rather than half filled.
    const FriendDB* row = Self().dicUnitFriendDB.Find(fData.UnitId);
    if (!row) return;
    const UnitData& h = heroUnitData;
    const SubOtherOption& o = subOption;
    unitData.UnitId = fData.UnitId;
    // The three percentages are added before use: a hero bonus of 10, an option of 15 and an own
    // percent of 25 make 50, so a hero value of 3000 gives 1500.
    const auto share = [](std::int64_t heroValue, float heroPercent, std::int32_t addPercent,
                          float ownPercent) {
        const float percent = heroPercent + static_cast<float>(addPercent) + ownPercent;
        return Long(static_cast<float>(heroValue) * (percent / 100.0f));
    };
    unitData.AttackPoint =
        share(h.AttackPoint, h.FriendAttackPoint, o.add_friend_attack_percent, fData.attPercent);
    unitData.DefensePoint =
        share(h.DefensePoint, h.FriendDefensePoint, o.add_friend_defense_percent, fData.defPercent);
    // The share is taken from the hero's maximum health, so damage the hero has already taken does
    // not shrink the companion's.
    unitData.HealthPoint =
        share(h.MaxHealthPoint, h.FriendHealthPoint, o.add_friend_health_percent, fData.hpPercent);
    // These stats are flat sums of the companion's own value and the matching option; the hero's
    // values play no part in them.
    unitData.CriticalPoint = fData.CriticalPoint + o.add_friend_critical_point;
    unitData.CriticalRate = fData.CriticalRate + o.add_friend_critical_rate;
    unitData.AvoidRate = fData.AvoidRate + o.add_friend_avoid_rate;
    unitData.AttackSpeed = fData.AttackSpeed + o.add_friend_attack_speed;
    unitData.MoveSpeed = fData.MoveSpeed + o.add_friend_move_speed;
    unitData.AttackDelay = fData.AttackDelay;
    unitData.PiercePoint = fData.PiercePoint + o.add_friend_pierce_point;
    unitData.AttackType = fData.AttackType;
    unitData.MaxHealthPoint = unitData.HealthPoint;
    unitData.CriticalRate = GetLimit_critical_rate(unitData.CriticalRate);
    unitData.AvoidRate = GetLimit_avoid_rate(unitData.AvoidRate);
    unitData.PiercePoint = static_cast<std::int32_t>(GetLimit_pierce_point(unitData.PiercePoint));
    // Copies at most nine entries and stops at the shorter list; places beyond that keep what
    // unitData held before.
    for (std::size_t i = 0; i < 9 && i < row->resist.size() && i < unitData.Resist.size(); ++i)
        unitData.Resist[i] = row->resist[i];
}

// Copies the companion's values as they stand. With a hero given, the copied attack, defense and
// health are then taken as shares of the hero's stats; with null they remain plain points.
void GameDataRules::SetPVPFriendDataToUnitData(const FriendData& fData, UnitData& unitData,
                                               const UnitData* heroUnitData) const {
    unitData.AttackPoint = fData.AttackPoint;
    unitData.DefensePoint = fData.DefensePoint;
    unitData.HealthPoint = fData.HealthPoint;
    unitData.CriticalPoint = fData.CriticalPoint;
    unitData.CriticalRate = fData.CriticalRate;
    unitData.AvoidRate = fData.AvoidRate;
    unitData.AttackSpeed = fData.AttackSpeed;
    unitData.MoveSpeed = fData.MoveSpeed;
    unitData.AttackDelay = fData.AttackDelay;
    unitData.PiercePoint = fData.PiercePoint;
    unitData.AttackType = fData.AttackType;
    if (heroUnitData) {
        const auto scaled = [](std::int64_t heroValue, std::int64_t copied) {
            // The copied value is in tenths of a percent: a hero value of 2000 and a copied 150
            // give 3000, and the division by 10 makes 300. The fraction is cut twice, so a hero
            // value of 101 gives 151 and then 15.
            return Long(static_cast<float>(heroValue) * (static_cast<float>(copied) / 100.0f)) / 10;
        };
        // Reads the share that was copied into unitData above and overwrites it with the result,
        // so the copy has to come first and the scaling may run just once.
        unitData.AttackPoint = scaled(heroUnitData->AttackPoint, unitData.AttackPoint);
        unitData.DefensePoint = scaled(heroUnitData->DefensePoint, unitData.DefensePoint);
        unitData.HealthPoint = scaled(heroUnitData->HealthPoint, unitData.HealthPoint);
    }
    // Set after the optional scaling, so that it matches the final health with and without a hero.
    unitData.MaxHealthPoint = unitData.HealthPoint;
    unitData.CriticalRate = GetLimit_critical_rate(unitData.CriticalRate);
    unitData.AvoidRate = GetLimit_avoid_rate(unitData.AvoidRate);
    unitData.PiercePoint = static_cast<std::int32_t>(GetLimit_pierce_point(unitData.PiercePoint));
}

// Names must match exactly and in lower case; any other text gives NONE, so a misspelled table
// entry is not reported here.
E_UnitAttackType GameDataRules::GetUnitAttackTypeEnum(std::string_view attType) {
    if (attType == "assassin") return E_UnitAttackType::ASSASSIN;
    if (attType == "buffer") return E_UnitAttackType::BUFFER;
    if (attType == "fighter") return E_UnitAttackType::FIGHTER;
    if (attType == "healer") return E_UnitAttackType::HEALER;
    if (attType == "magician") return E_UnitAttackType::MAGICIAN;
    if (attType == "ranger") return E_UnitAttackType::RANGER;
    if (attType == "tanker") return E_UnitAttackType::TANKER;
    if (attType == "tower") return E_UnitAttackType::TOWER;
    return E_UnitAttackType::NONE;
}

// The same mapping as a plain number, for callers that store or compare the type as an integer.
std::int32_t GameDataRules::GetUnitAttackType(std::string_view attType) {
    return static_cast<std::int32_t>(GetUnitAttackTypeEnum(attType));
}

// Decided by the attack type text of the table row; a null row is not a healer.
bool GameDataRules::IsFriendHealer(const FriendDB* row) {
    return row && GetUnitAttackTypeEnum(row->attack_type) == E_UnitAttackType::HEALER;
}

// Text that matches none of the names gives NORMAL, so callers receive a usable attribute for any
// input.
std::int32_t GameDataRules::GetAttackAttrType(std::string_view type) {
    E_AttackAttrType attr = E_AttackAttrType::NORMAL;
    if (type == "fire_attack_point")
        attr = E_AttackAttrType::FIRE;
    else if (type == "ice_attack_point")
        attr = E_AttackAttrType::ICE;
    else if (type == "posion_attack_point")
        attr = E_AttackAttrType::POISON;
    else if (type == "electric_attack_point")
        attr = E_AttackAttrType::ELECTRIC;
    return static_cast<std::int32_t>(attr);
}

// Adds to the same list as SetNewFriend but leaves the collection alone, so it suits a companion
// that should be marked new without counting as collected.
void GameDataRules::SetNewNotiFriend(const std::shared_ptr<FriendData>& friendData) {
    Self().newFriendItemList.push_back(friendData);
}

void GameDataRules::SetNewFriend(const std::shared_ptr<FriendData>& friendData) {
    Self().newFriendItemList.push_back(friendData);
    if (!friendData) return;
    PersistData& pd = *GX::pd;
    // A unit id is recorded once. A second companion of the same unit is still listed as new
    // above, but does not raise the collection notice again.
    if (!pd.IsFriendCollected(friendData->UnitId)) {
        pd.SetFriendCollected(friendData->UnitId);
        Self().bNewNotiCollection = true;
    }
}

// The float form of the roll formula, without rounding: from 1.5 to 2.5, a roll of 5000 gives 2.
// The argument types choose the overload, and integer ranges go to the one that rounds to a whole
// number.
float GameDataRules::GetRecaculatedPoint(std::int32_t initValue, float minValue, float maxValue) {
    return static_cast<float>(initValue) * (maxValue - minValue) / 10000.0f + minValue;
}

// Shortens a delay by the part of the percentage above 100: a delay of 2 at 150 loses half and
// becomes 1.
float GameDataRules::GetFriendDelay(float delay, std::int32_t delayPercent) {
    const std::int32_t p = delayPercent - 100;
    // Percentages of 100 or less leave the delay unchanged, so it cannot grow here. Dividing by
    // -100 turns the addition into a reduction.
    const float d = delay + static_cast<float>(p < 0 ? 0 : p) * delay / -100.0f;
    // From 200 percent the reduction uses up the whole delay; beyond that the result would be
    // negative, so it is held at 0.
    return d < 0.0f ? 0.0f : d;
}

std::int32_t GameDataRules::GetFriendMaxLevel(std::int32_t rank) {
    // 250 at rank 1, 50 more per rank up to 500 at rank 6; other ranks take the nearest.
    const std::int32_t r = rank < 1 ? 1 : (rank > 6 ? 6 : rank);
    // Rank 3 gives 350. The clamped rank keeps the result within 250 to 500, so rank 0 gives 250
    // and rank 9 gives 500.
    return 200 + 50 * r;
}

// The division is done in integers, so the returned float is a whole number: 155 points at 33
// percent make 5115 and then 51. The product is taken in 64 bits so that large points do not
// overflow.
float GameDataRules::GetRankAddedStatus(std::int32_t statusPoint, std::int32_t rankPercent) {
    return static_cast<float>(std::int64_t{statusPoint} * rankPercent / 100);
}
