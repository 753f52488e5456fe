#pragma once
// The PVP scene manager. This holds only what the server protocol calls so far;
// the PVP subsystem fills in the rest.

#include "battle/BaseUnit.h"
#include "battle/BattleCamera.h"
#include "battle/ResourcePool.h"
#include "battle/PvpMatchHooks.h"
#include "engine/Engine.h"
#include "net/PopConnecting.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class EquipSetSpecialSkill;
class PopReboot;
class UnitCamp;

class PVPGameManager : public engine::Component {
public:
    /// The error-level popup of the PVP scene's UI.
    engine::Handle<PopReboot> cPopReboot;
    bool bPause = false;
    /// The hero of each side: [0] the player's (direction +1), [1] the opponent's.
    std::array<engine::Handle<BaseUnit>, 2> heroUnits;
    /// The companions of each side, in the same order.
    std::array<std::vector<engine::Handle<BaseUnit>>, 2> friendUnits;
    /// The transform holding the match's shots.
    engine::Handle<engine::GameObject> trf_shot_layer;
    /// The match's pools (its hit labels among them), its camera and the parent of its hit labels.
    engine::Handle<ResourcePool> pool;
    engine::Handle<BattleCamera> tkCamera;
    engine::Handle<engine::GameObject> trf_label_layer;
    /// The camp of each side, in the same order; none while a side has no camp.
    std::array<engine::Handle<UnitCamp>, 2> unitCamps;
    /// The equip-set special skills of each side, one per code, in the same order.
    std::array<std::map<std::string, std::shared_ptr<EquipSetSpecialSkill>, std::less<>>, 2> dicEquipSpecialSkill;
    /// The match's summoned companions by template name.
    PvpMatchHooks::SummonRegistry summonFriendCountDic;

    /// Registers a side's special skill; a code already there keeps its first skill (logged).
    void AddSpecialSkill(const std::string& key, std::shared_ptr<EquipSetSpecialSkill> skill, std::int32_t side);
    [[nodiscard]] bool IsContainSpecialSkills(std::string_view key, std::int32_t side) const;
    [[nodiscard]] bool IsReadySpecialSkills(std::string_view key, BaseUnit* unit, std::int32_t side) const;
    /// Runs a side's registered skill on the unit; nothing for a code that is not there.
    void ActiveSpecialSkill(std::string_view key, BaseUnit* unit, std::int32_t side);
    void ClearEquipSpecialSkill(std::int32_t side) { dicEquipSpecialSkill[side == 1 ? 0 : 1].clear(); }
    /// Revives the dead companions of a side's camp; nothing for a side without one.
    void RevivalAllFriend(std::int32_t side, float revivalHp);

    /// The hero of a side (+1 the player's, any other the opponent's), or null.
    [[nodiscard]] BaseUnit* GetHeroUnit(std::int32_t side) const { return heroUnits[side == 1 ? 0 : 1].Get(); }

    /// The companion units of a side that still exist.
    [[nodiscard]] std::vector<BaseUnit*> GetFriendList(std::int32_t side) const;
    /// A hit sound, at most 5 of a hero's and 3 of any other unit's at once, each counted 1 s.
    void PlayHitSfx(BaseUnit* owner, const std::string& clip);
    void CoStopHitSfxByHero() { sfxCountByHero = sfxCountByHero > 0 ? sfxCountByHero - 1 : 0; }
    void CoStopHitSfxByOther() { sfxCountByOther = sfxCountByOther > 0 ? sfxCountByOther - 1 : 0; }
    static void DeclareMethods(engine::MethodTable& table);

    /// Sets the PVP scene manager's pause flag only.
    void SetPause(bool pause) { bPause = pause; }
    /// Sets the engine's time scale.
    void SetTimeScale(float scale) { GetEngine().GetTime().SetTimeScale(scale); }

private:
    std::int32_t sfxCountByHero = 0;
    std::int32_t sfxCountByOther = 0;
    void OnCreate() override { PopConnecting::Instance().FindAndSetConnectingObject(); }
};
