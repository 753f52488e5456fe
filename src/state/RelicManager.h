#pragma once
// The relic bookkeeping: relic progress and relic effect queries. This holds only
// what the static data, the player state and the stat rules call so far: the
// effect queries answer from a table of active relics with the powers of their
// current levels. The relic subsystem fills it in from the player's relics.

#include "data/GameData.h"
#include "engine/Engine.h"
#include "wire/RelicRecords.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "state/AccountSync.h"
#include "state/GX.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace GameType {
/// Kinds of monsters the relic kill check counts.
enum class E_MonType : std::int32_t { NORMAL = 0, ELITE = 1, BOSS = 2 };
} // namespace GameType

/// One killed monster of a stage's kill list.
struct MonKilled {
    std::string ID;
    GameType::E_MonType Type = GameType::E_MonType::NORMAL;
};

class RelicManager {
public:
    static RelicManager& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<RelicManager>();
        return *slot;
    }
    static void ResetInstance() { Slot().reset(); }

    /// The first six characters of a relic id: its base id.
    [[nodiscard]] static std::string GetBaseRid(std::string_view rid) {
        return std::string(rid.substr(0, 6));
    }

    /// The row of a relic level: level 1 is the base id's row, level L above it the row
    /// "{base}_{L:D3}". A base id longer than six characters is refused (error line, null).
    [[nodiscard]] const RelicDB* GetRelicDB(std::string_view baseRid, std::int32_t level) const {
        if (baseRid.size() > 6) {
            platform::Log::Error("GetRelicDB baseRid: " + std::string(baseRid));
            return nullptr;
        }
        return GX::gd->GetRelicDB(table::RelicLevelId(baseRid, level));
    }

    /// The equipped portrait relic (active flag 8) and portrait-edge relic (flag 9); empty
    /// when none is equipped (until the relic subsystem fills them from the player's relics).
    std::string equippedPortraitId;
    std::string equippedPortraitEdgeId;
    [[nodiscard]] const std::string* GetEquipped_portrait_id() const {
        return equippedPortraitId.empty() ? nullptr : &equippedPortraitId;
    }
    [[nodiscard]] const std::string* GetEquipped_portrait_edge_id() const {
        return equippedPortraitEdgeId.empty() ? nullptr : &equippedPortraitEdgeId;
    }

    /// Relic ids counted by the last kill check, one entry per counted relic.
    std::vector<std::string> dicChanged_local;

    /// Counts the stage's kills against every owned kill-counting relic ("kill_mon" by
    /// "mon_id", "mon_type" or "anything"); each relic that counts kills has its condition
    /// count advanced (in the player state when `bLocal`) and its id listed in
    /// `dicChanged_local`. Level steps are the relic subsystem's.
    void CheckRelicTargetClassKill_Monster(const std::vector<MonKilled>& monKilledList, bool bLocal) {
        dicChanged_local.clear();
        for (const auto& [rid, relic] : GX::pd->relicDic) {
            const RelicDB* row = GX::gd->GetRelicDB(rid);
            if (!relic || !row || row->target_class != "kill_mon") continue;
            const std::int64_t count = KillsFor(*row, monKilledList);
            if (count <= 0) continue;
            if (bLocal) relic->conditionCount += count;
            dicChanged_local.push_back(rid);
        }
    }

    /// Reads the two passive-relic switches ("passiveRelicR_3501", "passiveRelicR_3701"):
    /// each is on unless stored as a value other than 1.
    void Init() {
        auto& store = platform::SettingsStore::Current();
        bPassiveR_3501 = store.GetInt("passiveRelicR_3501", 1) == 1;
        bPassiveR_3701 = store.GetInt("passiveRelicR_3701", 1) == 1;
        bInit = true;
    }
    bool bInit = false;
    bool bPassiveR_3501 = true;
    bool bPassiveR_3701 = true;

    /// Builds the base relic list and re-checks every threshold condition.
    void InitRelicList() {}
    /// Equips and sends the first owned portrait when none is equipped: the relic request
    /// with the equip flag 1 and the record's counts, its reply applied by the receiver's
    /// equipped-portrait handler. The local record waits for the reply.
    void SendFirstPortraitEquipped() {
        constexpr std::int32_t kPortrait = 8; // active_flag of a portrait relic
        std::string first;
        for (const auto& [rid, row] : GX::gd->relicDBList) {
            if (row.active_flag != kPortrait || rid != GetBaseRid(rid)) continue;
            const auto it = GX::pd->relicDic.find(rid);
            if (it == GX::pd->relicDic.end() || !it->second) continue;
            if (it->second->equiped > 0) return; // a portrait is equipped
            if (first.empty() && it->second->level >= 1) first = rid;
        }
        if (first.empty()) return;
        const RelicData& relic = *GX::pd->relicDic.find(first)->second;
        if (const auto& send = state::Sync().setRelic)
            send(first, relic.level, 1, relic.conditionCount, relic.remainCount,
                 state::RelicReply::EquipPortrait);
    }
    /// Re-check the threshold conditions of one target class.
    void CheckRelicTargetClass_hero_level() { checksAsked.emplace_back("hero_level"); }
    /// Takes the server's relic rows after a clear; the relic subsystem adds the
    /// obtained notices.
    void UpdateRelicListAndAddRelicObtained(const std::vector<T_WEB_USER_RELIC>* records) {
        checksAsked.emplace_back("relic_list");
        if (!records) return;
        for (const auto& r : *records) {
            auto& relic = GX::pd->relicDic[r.relic_id];
            if (!relic) relic = std::make_shared<RelicData>();
            relic->level = r.relic_level;
            relic->conditionCount = r.condition_count;
            relic->remainCount = r.remain_count;
        }
    }
    void CheckTargetClass_play_time() { checksAsked.emplace_back("play_time"); }
    void CheckTargetClass_vip() { checksAsked.emplace_back("vip"); }
    void CheckTargetClass_relic_level() { checksAsked.emplace_back("relic_level"); }
    /// The target classes re-checked so far, in order (until the relic rules exist).
    std::vector<std::string> checksAsked;
    /// Re-check the dungeon-clear and goblin-capture target classes.
    void CheckRelicTargetClassClear_ExDungeon(const std::string& /*dungeonId*/, std::int32_t /*level*/,
                                              bool /*bLocal*/) {
        checksAsked.emplace_back("clear_exdungeon");
    }
    void CheckRelicTargetClassCapture_Goblin(std::int32_t /*goblinType*/) {
        checksAsked.emplace_back("capture_goblin");
    }

    /// Relic ids changed by companions obtained here; the companion update clears it
    /// and sends its first entry.
    std::vector<std::string> listChanged_obtained_friend;
    /// Counts an obtained companion towards the relics that ask for it; one counted
    /// here lists those relics once.
    void CheckRelicTargetClassCollect_Friend(const std::string& unitId, bool countedHere) {
        for (const auto& [rid, row] : GX::gd->relicDBList) {
            if (row.target_class != "obtained" || row.target_type != "friend" || row.target_value != unitId)
                continue;
            if (!IsNecessaryToCheck(&row) || !countedHere) continue;
            if (std::find(listChanged_obtained_friend.begin(), listChanged_obtained_friend.end(), rid) ==
                listChanged_obtained_friend.end())
                listChanged_obtained_friend.push_back(rid);
        }
    }
    /// Whether the relic still waits for its condition (a disabled row never does).
    [[nodiscard]] bool IsNecessaryToCheck(const RelicDB* row) const { return row && row->enable_flag != 0; }
    /// The reply of a relic obtained here: refills the held relics.
    void CallbackRelicOptained(const T_WEB_RELIC_SET_RELIC& reply) {
        GX::pd->SetUserRelicListToRelicData(reply.tbl_user_relic_list ? &*reply.tbl_user_relic_list
                                                                      : nullptr);
    }
    /// The powers of an active relic's current level and its collection count.
    struct ActiveRelic {
        float power_value = 0.0f;
        float power_value_2 = 0.0f;
        float power_value_3 = 0.0f;
        std::int32_t collectionCount = 0;
    };
    /// Active relics by relic id.
    std::map<std::string, ActiveRelic, std::less<>> activeRelics;

    [[nodiscard]] bool IsRelicActivated(std::string_view rid) const { return Active(rid) != nullptr; }
    /// False unless the relic is active; otherwise a roll in [0, 100) below its power.
    [[nodiscard]] bool IsRelicInProbability(std::string_view rid) const {
        const ActiveRelic* r = Active(rid);
        if (!r) return false;
        return static_cast<float>(engine::Engine::Current().GetRandom().Range(0, 100)) < r->power_value;
    }
    /// The player's switches of the passive relics "R_3501" and "R_3701".
    bool onR_3501 = false;
    bool onR_3701 = false;
    [[nodiscard]] std::int32_t GetCollectionCount(std::string_view rid) const {
        const ActiveRelic* r = Active(rid);
        return r ? r->collectionCount : 0;
    }
    /// The truncated power of the relic's current level; 0 unless the relic is active.
    [[nodiscard]] std::int32_t GetRelicPower(std::string_view rid) const {
        return Power(rid, &ActiveRelic::power_value);
    }
    [[nodiscard]] std::int32_t GetRelicPower_2(std::string_view rid) const {
        return Power(rid, &ActiveRelic::power_value_2);
    }
    [[nodiscard]] std::int32_t GetRelicPower_3(std::string_view rid) const {
        return Power(rid, &ActiveRelic::power_value_3);
    }
    /// The attack percent of relic "R_0102", 0 when it is not active.
    [[nodiscard]] float GetRelicAttack_R01_percent() const {
        const ActiveRelic* r = Active("R_0102");
        return r ? r->power_value : 0.0f;
    }

private:
    [[nodiscard]] const ActiveRelic* Active(std::string_view rid) const {
        const auto it = activeRelics.find(rid);
        return it == activeRelics.end() ? nullptr : &it->second;
    }
    [[nodiscard]] std::int32_t Power(std::string_view rid, float ActiveRelic::*field) const {
        const ActiveRelic* r = Active(rid);
        return r ? static_cast<std::int32_t>(std::trunc(r->*field)) : 0;
    }

    /// Kills of the first listed monster id or kind that has kills; every kill for "anything".
    [[nodiscard]] static std::int64_t KillsFor(const RelicDB& row, const std::vector<MonKilled>& kills) {
        if (row.target_type == "anything") return static_cast<std::int64_t>(kills.size());
        static constexpr std::string_view kKinds[] = {"NORMAL", "ELITE", "BOSS"};
        std::string_view rest = row.target_value;
        while (!rest.empty()) {
            const auto cut = rest.find('/');
            const std::string_view word = rest.substr(0, cut);
            rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
            std::int64_t n = 0;
            for (const auto& k : kills) {
                if (row.target_type == "mon_id")
                    n += k.ID == word ? 1 : 0;
                else if (row.target_type == "mon_type")
                    n += kKinds[static_cast<int>(k.Type)] == word ? 1 : 0;
            }
            if (n > 0) return n;
        }
        return 0;
    }

    static std::unique_ptr<RelicManager>& Slot() {
        static std::unique_ptr<RelicManager> instance;
        return instance;
    }
};
