#pragma once
// The relic bookkeeping: the list of base relics and their highest levels, the
// condition checks that the rest of the client triggers (login, user updates,
// battle, dungeon clears, companions, breakdowns, screens), the level and counter
// changes they write into the player's relic records and the uploads that keep the
// server in step; and the effect queries of battle, the stat formulas and the
// screens, answered from the relic records and the relic table when asked.

#include "state/MonKilled.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct RelicDB;
struct NewSkillDB;
struct SkillDB;
struct T_WEB_DUNGEON_RANKING;
struct T_WEB_RELIC_SET_RELIC;
struct T_WEB_USER_RELIC;
class RelicData;

namespace state {
enum class RelicReply : std::uint8_t;
}

class RelicManager {
public:
    /// The one instance, made on first use (under a lock) and kept.
    static RelicManager& Instance();
    /// Drops the instance; the next `Instance` makes a fresh one (tests).
    static void ResetInstance();

    // ---- base list and lookups -------------------------------------------------------------

    /// Base relic ids (enabled rows of at most six characters) in table order.
    std::vector<std::string> relicBaseRidList;
    /// The number of relic table keys that contain each base id: its highest level.
    std::map<std::string, std::int32_t, std::less<>> relicBaseMaxLevelDic;

    /// Rebuilds `relicBaseRidList` and `relicBaseMaxLevelDic` from the relic table.
    void SetRelicBaseRidList();
    /// The first six characters of a relic id: its base id.
    [[nodiscard]] static std::string GetBaseRid(std::string_view rid) { return std::string(rid.substr(0, 6)); }
    /// The row of a relic level: levels 0 and 1 use the base row, level L above it the row
    /// "{base}_{L:D3}". A base id longer than six characters is refused (error line, null).
    [[nodiscard]] const RelicDB* GetRelicDB(std::string_view baseRid, std::int32_t level) const;
    /// The rows of the player's level of the relic, and of the level above it.
    [[nodiscard]] const RelicDB* GetCurrentLevelRelicDB(std::string_view rid) const;
    [[nodiscard]] const RelicDB* GetNextLevelRelicDB(std::string_view rid) const;
    /// The highest level of a base id; 1 (with an error line) when it has no entry.
    [[nodiscard]] std::int32_t GetRelicMaxLevel(std::string_view baseRid) const;
    /// True for the cost type "~": a free relic.
    [[nodiscard]] static bool IsNoCostToActivate(std::string_view costType) { return costType == "~"; }
    /// Whether the relic's condition still matters: never for a disabled row; for a free
    /// relic while it is below its highest level; for a paid relic while it is not opened.
    [[nodiscard]] bool IsNecessaryToCheck(const RelicDB* row) const;

    // ---- account load ----------------------------------------------------------------------

    /// Builds the base list, adds a record at level -1 for every base relic without one,
    /// sets the remaining uses of "R_0901", stores the total relic level and runs every
    /// threshold check and the raid-ranking check over the login's past rankings. The earn of
    /// the first portrait, when the player owns and wears none, is held for
    /// `SendFirstPortraitEquipped`, which follows it.
    void InitRelicList();

    // ---- condition checks ------------------------------------------------------------------

    void CheckRelicTargetClass_hero_level();
    void CheckTargetClass_relic_level();
    void CheckTargetClass_play_time();
    void CheckTargetClass_vip();
    void CheckRelicTargetClass_collection();
    void CheckRelicTargetClass_avatar_collection();
    void CheckRelicTargetClass_friend_unique_collection();
    void CheckRelicTargetClass_vehicle();
    /// The raid-ranking check for every row (null does nothing).
    void CheckPortraitEdge_raid_ranking(const std::vector<T_WEB_DUNGEON_RANKING>* rows);
    void CheckTargetClass_raid_ranking(std::string_view dungeonId, std::int32_t ranking);

    /// One clear of an extra dungeon at a level (level 0 does nothing): counts the
    /// "clear_count" relics of that dungeon and rolls its "clear_rate" relics.
    void CheckRelicTargetClassClear_ExDungeon(const std::string& dungeonId, std::int32_t level, bool bLocal);
    /// One clear of an adventure stage; always sent.
    void CheckRelicTargetClassClear_NormalDungeon(std::int32_t stageTier, std::int32_t stageNumber);
    /// Counts an obtained companion towards the relics that ask for it.
    void CheckRelicTargetClassCollect_Friend(const std::string& unitId, bool bLocal);
    /// Counts a stage's kills against every kill-counting relic; the counted ids are
    /// listed in `dicChanged_local`.
    void CheckRelicTargetClassKill_Monster(const std::vector<MonKilled>& monKilledList, bool bLocal);
    /// One captured goblin of a kind (`NpcUnit::E_GoblinType`); always sent.
    void CheckRelicTargetClassCapture_Goblin(std::int32_t goblinType);
    /// One broken-down item: a roll for each relic listing its equipment id.
    void CheckRelicTargetClassDisassemble_Equip(const std::string& equipId, bool bLocal);
    /// One companion given up: a roll for each relic listing it; always sent.
    void CheckRelicTargetClassDisassemble_Friend(const std::string& unitId);

    // ---- progress steps --------------------------------------------------------------------

    /// The condition is met: a free relic becomes level 1, a paid one level 0 (never
    /// lowering a level, and nothing happens when the relic already has it); unless
    /// `bLocal` the upgrade is sent with the obtained-relic handler.
    void SetRelicStatusByCondition(const RelicDB& row, bool bLocal);
    /// Sends the upgrade form with a given level and nothing else; the reply goes to the
    /// obtained-relic handler when `bNew`, else only refills the records.
    void SetRelicStatusByCondition(const RelicDB& row, std::int32_t level, bool bNew);
    /// Adds to the relic's counter and takes every level the counter reaches.
    void SetRelicStatusByCounting(const RelicDB& row, std::int64_t addCount, bool bLocal);
    /// The remaining goblin-hunter uses "R_0901" gives, at account load (nothing sent).
    void SetRelicRemainCountAtEquipment_R09();
    /// The same after the goblin-hunter purchase, stored and sent for "R_0901".
    void SetRelicRemainCountInStore_R09();

    // ---- reply handlers --------------------------------------------------------------------

    void CallbackRelicOptained(const T_WEB_RELIC_SET_RELIC& reply);
    void CallbackRelicOptained_levelUpdate(const T_WEB_RELIC_SET_RELIC& reply);
    /// Writes the server's rows into the relic records, then announces them as obtained.
    void UpdateRelicListAndAddRelicObtained(const std::vector<T_WEB_USER_RELIC>* records);

    // ---- change lists of the local-only mode -----------------------------------------------

    std::vector<std::string> listChanged_clear_dungeon;
    std::vector<std::string> listChanged_disassemble_equip;
    std::vector<std::string> listChanged_obtained_friend;
    /// Relic ids counted by the last kill check, one entry per counted relic.
    std::vector<std::string> dicChanged_local;

    // ---- collection counters ---------------------------------------------------------------

    /// Collected parts of the player's equipment sets of a table grade (2 also counts for 3).
    [[nodiscard]] static std::int32_t GetCollectionCount_equip(std::int32_t grade);
    /// Collected companions of a grade (2 also counts for 3).
    [[nodiscard]] static std::int32_t GetCollectionCount_friend(std::int32_t grade);
    /// Collected companions whose row is unique.
    [[nodiscard]] static std::int32_t GetCollectionCount_friend_unique();
    /// Owned costumes of a rank.
    [[nodiscard]] static std::int32_t GetCollectionCount_avatar(std::int32_t rank);

    // ---- passive switches ------------------------------------------------------------------

    /// Reads the two passive switches from the settings store (absent = on; a stored
    /// value other than 1 = off).
    void Init();
    bool bInit = false;
    /// The player's switches of the passive relics "R_3501" and "R_3701".
    bool _onR_3501 = true;
    bool _onR_3701 = true;
    /// The "R_3501" switch for that id, the "R_3701" switch for any other.
    [[nodiscard]] bool GetPassiveRelic(std::string_view rid) const;
    /// Sets a switch and stores it at once under "passiveRelic" and the id.
    void SetActivePassiveRelic(const std::string& rid, bool on);

    // ---- effect queries --------------------------------------------------------------------

    /// The base row is enabled and the player's level is 1 or more.
    [[nodiscard]] bool IsRelicActivated(std::string_view rid) const;
    /// The current level's powers, truncated toward zero; 0 unless active.
    [[nodiscard]] std::int32_t GetRelicPower(std::string_view rid) const;
    [[nodiscard]] std::int32_t GetRelicPower_2(std::string_view rid) const;
    [[nodiscard]] std::int32_t GetRelicPower_3(std::string_view rid) const;
    [[nodiscard]] std::int32_t GetRelicDuration(std::string_view rid) const;
    /// False unless active; otherwise an integer roll in [0, 100) below the power.
    [[nodiscard]] bool IsRelicInProbability(std::string_view rid) const;
    /// The base row's kind is the active type (1).
    [[nodiscard]] bool IsRelicTypeActive(std::string_view rid) const;

    /// The attack percent of "R_0102": its power times the counted equipped items.
    [[nodiscard]] float GetRelicAttack_R01_percent() const;
    /// The flat attack of "R_0102" over a base attack.
    [[nodiscard]] std::int32_t GetRelicAttack_R01(std::int32_t baseAttack) const;
    /// Items in slots 0 to 3 of the current page whose grade index is `grade`.
    [[nodiscard]] static std::int32_t GetAddingCountBy(std::int32_t grade);
    /// "R_0401": a roll below its power when its row lists the monster.
    [[nodiscard]] bool IsRelicDropRewardAdded_04(std::string_view monsterId) const;
    [[nodiscard]] std::int32_t GetRelicEther_R10(std::int32_t baseCount) const;
    [[nodiscard]] std::int64_t GetRelicStarStone_R1003(std::int64_t baseCount) const;
    /// One more set piece (at most 5) for a set already counting, while the relic is active.
    [[nodiscard]] std::int32_t GetRelicSetCount_R14(std::string_view rid, std::int32_t setCount) const;

    /// Hero skills 10 to 19 are raised by the relics "R_2501" to "R_3401".
    [[nodiscard]] bool IsRelicSkillUpgraded(std::int32_t skill) const;
    /// The skill id with "_R" when its relic raises it.
    [[nodiscard]] std::string GetSkillIdByRelic(const std::string& skillId) const;
    /// The first active base relic whose `skill_index_ui` names the skill.
    [[nodiscard]] const RelicDB* GetRelicDBBySkillIndexUI(const SkillDB* skill) const;
    [[nodiscard]] const RelicDB* GetRelicDBBySkillIndexUI(const NewSkillDB* skill) const;
    [[nodiscard]] static std::string GetSkillDescWithRelic(const NewSkillDB& skill);
    [[nodiscard]] static std::string GetDescByStringMark(const std::string& text, std::string_view mark,
                                                         std::string_view value);

    /// What a collection relic counts (0 without a collection row).
    [[nodiscard]] std::int32_t GetCollectionCount(std::string_view rid) const;

    // ---- portraits -------------------------------------------------------------------------

    /// The first equipped portrait (kind 8) and portrait edge (kind 9); null when none.
    [[nodiscard]] const std::string* GetEquipped_portrait_id() const;
    [[nodiscard]] const std::string* GetEquipped_portrait_edge_id() const;
    /// The first owned portrait; null when none.
    [[nodiscard]] const std::string* GetFirst_portrait_id() const;
    /// Equips the first owned portrait through the server when none is equipped; a portrait
    /// whose earn the account load held goes out earned and worn in one request.
    void SendFirstPortraitEquipped();

private:
    /// Whether the earn of `rid` at `level` waits for the first-portrait wear: during the account
    /// load, the relic is the first owned portrait, and no portrait is worn or held.
    [[nodiscard]] bool WearsWithEarn(const std::string& rid, std::int32_t level) const;

    [[nodiscard]] std::shared_ptr<RelicData> Record(std::string_view rid) const;
    [[nodiscard]] const RelicDB* ActiveRow(std::string_view rid) const;
    /// Sends the relic's stored state with a level, the reply going where `reply` says.
    void Send(const std::string& rid, std::int32_t level, state::RelicReply reply);
    /// The condition-met step for every base relic of a class whose value reaches its target.
    template <class Value>
    void CheckThreshold(std::string_view targetClass, Value value);

    static std::unique_ptr<RelicManager>& Slot();
    static std::mutex syncRoot;

    /// True while `InitRelicList` runs.
    bool loadingAccount_ = false;
    /// The portrait whose earn this account load holds for its wear; empty when none.
    std::string portraitWornWithEarn_;
};
