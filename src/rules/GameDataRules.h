#pragma once
// The game rules of the static-data holder: the hero's stat-option totals and stat
// formulas, companion and vehicle stats and their bonus maps, equipment and
// enhancement rules, dungeon entry fees and rule questions, and the VIP rank.
// `GameData` derives from this class, so every rule is reached as a member of the
// one static-data holder (`GX::gd->GetStat_attack(...)`); the rules read the
// tables and working containers of `GameData` and the player state `PersistData`.
//
// Arithmetic that the game does in single precision stays in `float` here and is
// built without floating-point contraction, so results match the game's to the bit.

#include "data/GameType.h"
#include "data/OrderedMap.h"
#include "rules/RuleTypes.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}

class GameData;
class EquipData;
class AvatarData;
class FriendData;
class UnitData;
class SubOtherOption;
class MainScene;
struct T_WEB_USER_FRIEND;
struct ExtraDungeonCostDB;
struct ExtraDungeonDB;
struct FriendDB;
struct SkillEffectDB;

class GameDataRules {
public:
    // ---- hero stat options ----------------------------------------------------------
    /// Rebuilds `array_stat_option` for the current loadout page (false) or the PVP loadout.
    void SetStatOption(bool isPvp);
    /// Zeroes the totals and empties the evolution list, the four bonus maps and the set skill effects.
    void ResetStatOption();
    void AddStatOption_equip(bool isPvp);
    void AddStatOption_avatar(bool isPvp);
    void AddStatOptionTitle();
    void AddStatOption_relic();
    void AddStatOption_equip_set(bool isPvp);
    /// Adds the bonuses of steps 1 to `count` of one set.
    void AddStatOption_equip_set(const std::string& setId, std::int32_t count);
    void AddStatOption_alchemy();
    /// The rank-1 relic-vehicle options once per owned vehicle of the type.
    void AddStatOpton_relic_vehicle(std::int32_t vehicleType);
    /// Adds one option. Types outside the totals array are ignored.
    void AddStatOption_value(std::int32_t type, const std::string& value);
    void AddStatOption_value(std::int32_t type, float value);
    void AddStatOption_value(std::int32_t type, std::int32_t value);
    [[nodiscard]] float GetStatOptionValue(float org, std::int32_t option, float addPercent) const;
    [[nodiscard]] float GetStatOptionValue(std::int32_t option, float addPercent) const;
    /// Pieces per set id among the equipped items (current page: intact items only).
    [[nodiscard]] data::OrderedMap<std::string, std::int32_t> GetDicSetID(bool isPvp) const;
    /// Counted pieces of one set, with the set-plus relic piece, at most 5.
    [[nodiscard]] std::int32_t GetActivatingEquipSetCount(const std::string& id, bool isPvp) const;
    [[nodiscard]] std::int32_t GetSetCount_relic(std::int32_t grade, std::int32_t count) const;
    /// The total of one option type; 0 for a type without a place.
    [[nodiscard]] float StatOption(GameType::E_StatOption type) const;

    // ---- hero stat formulas and limits ----------------------------------------------
    [[nodiscard]] std::int64_t GetStat_attack_base(std::int32_t hero_level, bool isDungeon, bool isPvp) const;
    [[nodiscard]] std::int64_t GetStat_defense_base(std::int32_t hero_level, bool isDungeon,
                                                    bool isPvp) const;
    [[nodiscard]] std::int64_t GetStat_health_base(std::int32_t hero_level, bool isDungeon, bool isPvp) const;
    [[nodiscard]] std::int64_t GetStat_attack(std::int32_t hero_level, bool isDungeon, bool isPvp) const;
    [[nodiscard]] std::int64_t GetStat_defense(std::int32_t hero_level, bool isDungeon, bool isPvp) const;
    [[nodiscard]] std::int64_t GetStat_health(std::int32_t hero_level, bool isDungeon, bool isPvp) const;
    [[nodiscard]] float GetStat_critical_rate(std::int32_t hero_level) const;
    [[nodiscard]] float GetStat_critical_point(std::int32_t hero_level, bool isDungeon, bool isPvp) const;
    [[nodiscard]] float GetStat_avoid_rate(std::int32_t hero_level) const;
    [[nodiscard]] float GetStat_attack_speed(std::int32_t hero_level, bool isDungeon) const;
    [[nodiscard]] std::int64_t GetStat_pierce_point(std::int32_t hero_level) const;
    [[nodiscard]] float GetStat_attack_delay() const;
    [[nodiscard]] float GetStat_move_speed(bool isDungeon, bool isPvp) const;
    [[nodiscard]] float GetStat_acc_rate(std::int32_t hero_level, bool isDungeon) const;
    [[nodiscard]] std::int64_t GetStat_mana_point(std::int32_t hero_level, bool isDungeon) const;
    [[nodiscard]] std::int64_t GetStat_PVP_mana_point(std::int32_t hero_level) const;
    [[nodiscard]] float GetStat_mana_regen(std::int32_t hero_level, bool isDungeon) const;
    [[nodiscard]] float GetStat_PVP_mama_regen(std::int32_t hero_level) const;
    [[nodiscard]] std::int64_t GetStat_hero_fixed_damage() const;
    [[nodiscard]] std::int32_t GetStat_Resist(std::int32_t ResistIdx, bool isPvp) const;
    [[nodiscard]] float GetLimit_critical_rate(float value) const;
    [[nodiscard]] float GetLimit_avoid_rate(float value) const;
    [[nodiscard]] std::int64_t GetLimit_pierce_point(std::int64_t value) const;
    [[nodiscard]] float GetLimit_skill_cool_down(float skill_cool_down) const;
    [[nodiscard]] float GetCoolTime_ActiveSkill(float skillCoolTime, float skillCoolDownPercent) const;

    // ---- companion and vehicle bonus maps -------------------------------------------
    [[nodiscard]] std::int32_t GetFriendSkillStat(std::string_view stat_id, bool bTargetHero,
                                                  bool bEquippedFriend) const;
    [[nodiscard]] float GetVehicleStat(std::string_view stat_id, bool bTargetHero) const;

    [[nodiscard]] std::int32_t GetFriendSkillStat_attack_point(bool bTargetHero, bool bEquippedFriend) const;
    [[nodiscard]] std::int32_t GetFriendSkillStat_defense_point(bool bTargetHero, bool bEquippedFriend) const;
    [[nodiscard]] std::int32_t GetFriendSkillStat_health_point(bool bTargetHero, bool bEquippedFriend) const;
    [[nodiscard]] float GetFriendSkillStat_critical_point(bool bTargetHero, bool bEquippedFriend) const;
    [[nodiscard]] float GetFriendSkillStat_critical_rate(bool bTargetHero, bool bEquippedFriend) const;
    [[nodiscard]] float GetFriendSkillStat_avoid_rate(bool bTargetHero, bool bEquippedFriend) const;
    [[nodiscard]] float GetFriendSkillStat_attack_speed(bool bTargetHero, bool bEquippedFriend) const;
    [[nodiscard]] std::int32_t GetFriendSkillStat_pierce_point(bool bTargetHero, bool bEquippedFriend) const;
    [[nodiscard]] std::int32_t GetFriendSkillStat_move_speed_up(bool bTargetHero, bool bEquippedFriend) const;

    [[nodiscard]] std::int32_t GetVehicleStat_attack_point(bool bTargetHero) const;
    [[nodiscard]] std::int32_t GetVehicleStat_defense_point(bool bTargetHero) const;
    [[nodiscard]] std::int32_t GetVehicleStat_health_point(bool bTargetHero) const;
    [[nodiscard]] float GetVehicleStat_critical_point(bool bTargetHero) const;
    [[nodiscard]] float GetVehicleStat_critical_rate(bool bTargetHero) const;
    [[nodiscard]] float GetVehicleStat_avoid_rate(bool bTargetHero) const;
    [[nodiscard]] float GetVehicleStat_attack_speed(bool bTargetHero) const;
    [[nodiscard]] std::int32_t GetVehicleStat_pierce_point(bool bTargetHero) const;
    [[nodiscard]] float GetVehicleStat_move_speed(bool bTargetHero) const;

    /// Refills the two companion maps from the party's passive skills.
    void SetFriend_StatSkillEffect(bool isPvp);
    /// Refills the two vehicle maps from every owned vehicle's passive skill.
    void SetVehicle_StatSkillEffect();
    /// What one "friend" stat row adds to `value` for a party, compounding per counted companion.
    [[nodiscard]] float SetFriend_StatSkill_Check(const SkillEffectDB* effDB,
                                                  const std::vector<const FriendDB*>& unitList,
                                                  const std::string& check, float value,
                                                  std::int32_t limit) const;

    // ---- companion stats ------------------------------------------------------------
    /// A companion's own passive bonus of one key ("self" stat rows of its skills).
    [[nodiscard]] std::int32_t SetFriend_StatSkillData(const FriendData& friendData,
                                                       std::string_view stat_id) const;
    [[nodiscard]] std::int32_t GetFriendSelfStat_attack_point(const FriendData& friendData) const;
    [[nodiscard]] std::int32_t GetFriendSelfStat_defense_point(const FriendData& friendData) const;
    [[nodiscard]] std::int32_t GetFriendSelfStat_health_point(const FriendData& friendData) const;
    [[nodiscard]] float GetFriendSelfStat_critical_point(const FriendData& friendData) const;
    [[nodiscard]] float GetFriendSelfStat_critical_rate(const FriendData& friendData) const;
    [[nodiscard]] float GetFriendSelfStat_avoid_rate(const FriendData& friendData) const;
    [[nodiscard]] float GetFriendSelfStat_attack_speed(const FriendData& friendData) const;
    [[nodiscard]] std::int32_t GetFriendSelfStat_pierce_point(const FriendData& friendData) const;
    [[nodiscard]] std::int32_t GetFriendSelfStat_move_speed_up(const FriendData& friendData) const;

    /// Fills a companion from the owner's own companion row.
    void SetFriendStats(const T_WEB_USER_FRIEND& row, FriendData& friendData) const;
    /// Fills a companion from another player's companion row (not locked); nothing for no row.
    template <class OtherRow>
    requires(!std::same_as<OtherRow, T_WEB_USER_FRIEND>) void SetFriendStats(const OtherRow* row,
                                                                             FriendData& friendData) const {
        if (!row) return;
        FillFriendStats(row->unit_uid, row->unit_id, row->unit_level, row->unit_rank, row->unit_rebirth_level,
                        row->unit_attack, row->unit_attack_delay, row->unit_defense, row->unit_health, false,
                        friendData);
    }
    /// The fill shared by both server rows: the rolled values, then the companion table.
    void FillFriendStats(std::int64_t unit_uid, const std::string& unit_id, std::int32_t unit_level,
                         std::int32_t unit_rank, std::int32_t unit_rebirth_level, std::int32_t unit_attack,
                         std::int32_t unit_attack_delay, std::int32_t unit_defense, std::int32_t unit_health,
                         bool isLock, FriendData& friendData) const;
    void SetFriendDataToUnitData(const FriendData& fData, UnitData& unitData, bool bPartyOn,
                                 const UnitData& heroUnitData, bool bDungeon, bool isPvp) const;
    void SetPvpFriendData(const FriendData& fData, UnitData& unitData, const UnitData& heroUnitData,
                          const SubOtherOption& subOption) const;
    void SetPVPFriendDataToUnitData(const FriendData& fData, UnitData& unitData,
                                    const UnitData* heroUnitData) const;
    [[nodiscard]] static GameType::E_UnitAttackType GetUnitAttackTypeEnum(std::string_view attType);
    [[nodiscard]] static std::int32_t GetUnitAttackType(std::string_view attType);
    [[nodiscard]] static bool IsFriendHealer(const FriendDB* row);
    [[nodiscard]] static std::int32_t GetAttackAttrType(std::string_view type);
    void SetNewFriend(const std::shared_ptr<FriendData>& friendData);
    void SetNewNotiFriend(const std::shared_ptr<FriendData>& friendData);
    /// A rolled value (0 to 10000) scaled into [minValue, maxValue], in float.
    [[nodiscard]] static float GetRecaculatedPoint(std::int32_t initValue, float minValue, float maxValue);
    [[nodiscard]] static float GetFriendDelay(float delay, std::int32_t delayPercent);
    [[nodiscard]] static std::int32_t GetFriendMaxLevel(std::int32_t rank);
    [[nodiscard]] static float GetRankAddedStatus(std::int32_t statusPoint, std::int32_t rankPercent);

    // ---- equipment --------------------------------------------------------------------
    [[nodiscard]] static std::int32_t GetEquipType(std::string_view equipId);
    [[nodiscard]] std::shared_ptr<EquipData> CreateEquipData(const std::string& equipId, std::int32_t level,
                                                             std::int32_t initValue) const;
    void SetEquipStats(EquipData& item) const;
    void SetExpansionValue(EquipData& item) const;
    /// A rolled value scaled into [minValue, maxValue], rounded half to even.
    [[nodiscard]] static std::int32_t GetRecaculatedPoint(std::int32_t initValue, std::int32_t minValue,
                                                          std::int32_t maxValue);
    [[nodiscard]] std::int32_t GetEquipEnhanceRate(const EquipData& item, std::int32_t level) const;
    [[nodiscard]] std::int64_t GetEnhancedValue(const EquipData& item, std::int32_t level,
                                                std::int64_t expansion_value) const;
    [[nodiscard]] std::int32_t GetEquipEnhanceMaxLevel(const std::string& equip_id) const;
    [[nodiscard]] bool IsEquipEnhanceMaxLevel(const EquipData* item, std::int32_t level) const;
    [[nodiscard]] std::int32_t GetMaxEnhanceLevel(std::int32_t grade) const;
    [[nodiscard]] std::int32_t GetEquipPoint(const EquipData* item) const;
    /// Rolls one extra option: a uniform integer from min to max inclusive.
    void SetEquipOptionValue(EquipData& item, std::int32_t index, std::int32_t option, std::int32_t min,
                             std::int32_t max, engine::Random& random) const;
    [[nodiscard]] bool IsSameGradeAndOverCount(GameType::E_GRADE eGrade, std::int32_t targetCount) const;
    [[nodiscard]] bool IsAllSameGrade() const;
    [[nodiscard]] bool IsOneThreeSetCondition() const;
    [[nodiscard]] std::int32_t GetMaxSetNum() const;
    [[nodiscard]] bool IsMatchedPairType(const AvatarData& avatar, bool isPvp) const;
    [[nodiscard]] bool IsMatchedPairType_Pvp(const AvatarData* avatar) const;
    void SetNewEquip(const std::shared_ptr<EquipData>& item);
    void SetNewAvatar(const std::shared_ptr<AvatarData>& avatar);
    void SetAvatarStats(AvatarData& avatar) const;

    // ---- dungeon entry ----------------------------------------------------------------
    /// Whether the next entry may start; shows the reason in the lobby toast when not.
    bool IsEnoughDungeonEnterCost(const ExtraDungeonDB* dungeonDB, MainScene* main) const;
    [[nodiscard]] const ExtraDungeonCostDB* GetCurrExtraDungeonCostDB(const std::string& dungeon_id) const;
    /// Queues a newly opened dungeon for the unlock notice, which shows the queue when it opens.
    void AddDungeonOpenedList(const std::string& dungeon_id);
    void SetDungeonEnterValue();
    void ProcessDungeonEnter();
    [[nodiscard]] std::int32_t IsLimitDungeonRule(GameType::E_DUNGEON_RULE cond) const;
    [[nodiscard]] static std::int32_t GetRuleTypeKingdom(std::string_view type);
    [[nodiscard]] static std::int32_t GetRuleTypeSex(std::string_view type);
    [[nodiscard]] static std::int32_t GetRuleTypeRace(std::string_view type);
    [[nodiscard]] static std::int32_t GetRuleTypeGround(std::string_view type);
    [[nodiscard]] static std::int32_t GetRuleTypeAttackType(std::string_view type);

protected:
    GameDataRules() = default;
    ~GameDataRules() = default;
    GameDataRules(const GameDataRules&) = default;
    GameDataRules& operator=(const GameDataRules&) = default;

private:
    [[nodiscard]] GameData& Self();
    [[nodiscard]] const GameData& Self() const;

    // Page walks shared by the stat formulas.
    [[nodiscard]] std::int64_t SumMainOption(GameType::E_StatOption option, bool isDungeon, bool isPvp) const;
    [[nodiscard]] float SumMainOptionFloat(GameType::E_StatOption option, bool isDungeon, bool isPvp) const;
    [[nodiscard]] std::int64_t RelicAddition(std::int64_t power, bool isDungeon) const;
};
