#pragma once
// The relic bookkeeping: relic progress and relic effect queries. This holds only
// what the static data, the player state and the stat rules call so far: the
// effect queries answer from a table of active relics with the powers of their
// current levels. The relic subsystem fills it in from the player's relics.

#include "data/GameData.h"
#include "net/RelicRequests.h"
#include "platform/Log.h"
#include "state/GX.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

    /// Builds the base relic list and re-checks every threshold condition.
    void InitRelicList() {}
    /// Equips and sends the first owned portrait when none is equipped.
    void SendFirstPortraitEquipped() {}
    /// Re-check the threshold conditions of one target class.
    void CheckRelicTargetClass_hero_level() { checksAsked.emplace_back("hero_level"); }
    void CheckTargetClass_play_time() { checksAsked.emplace_back("play_time"); }
    void CheckTargetClass_vip() { checksAsked.emplace_back("vip"); }
    void CheckTargetClass_relic_level() { checksAsked.emplace_back("relic_level"); }
    /// The target classes re-checked so far, in order (until the relic rules exist).
    std::vector<std::string> checksAsked;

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

    static std::unique_ptr<RelicManager>& Slot() {
        static std::unique_ptr<RelicManager> instance;
        return instance;
    }
};
