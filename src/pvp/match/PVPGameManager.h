#pragma once
// The root of the PVP scene: the arena (two camps, the unit, shot and acting layers,
// the camera, the footholds and the dim sprite, the scene's pools) and the match
// state. It sets the scene up and resets it for the lobby, builds both sides from the
// two stored PVP loadouts, plays the intro, counts the time limit, follows the fight
// with the camera, decides the end of the match once and reports it to the server,
// and serves the battle code of the match's units through forwarders by side.

#include "battle/BaseUnit.h"
#include "battle/BattleCamera.h"
#include "battle/ResourcePool.h"
#include "battle/PvpMatchHooks.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BattleCamera;
class CTimeStatData;
class EquipSetSpecialSkill;
class FriendUnit;
class OtherUserInfo;
class PVPCamp;
class PVPHeroUnit;
class PVPUIManager;
class ResourcePool;
struct T_WEB_PVP_FINISH_PVP;
namespace engine {
class Sprite;
}

namespace GameType {
/// The outcome of a match; nothing produces a draw.
enum class E_PVPResultStatus : std::int32_t { E_WIN = 0, E_LOSE = 1, E_DRAW = 2 };
} // namespace GameType

class PVPGameManager : public engine::Component {
public:
    PVPGameManager();
    PVPGameManager(const PVPGameManager&);

    /// The match state.
    enum class E_Pvp_Battle_Type : std::int32_t { READY = 0, ANIMATION = 1, BATTLE = 2, RESULT = 3 };
    using E_PVPResultStatus = GameType::E_PVPResultStatus;

    /// The camera's step toward its goal in one frame, and its bound either side.
    static constexpr float kCamStep = 0.04f;
    static constexpr float kCamBound = 2.1f;

    // ---- data, in declared order ---------------------------------------------------------
    engine::Handle<ResourcePool> pool;
    engine::Handle<PVPUIManager> cUIManager;
    engine::Handle<engine::GameObject> trf_player_layer, trf_opponent_layer;
    engine::Handle<engine::GameObject> trf_shot_layer;
    engine::Handle<engine::GameObject> trf_acting_layer;
    engine::Handle<engine::GameObject> trf_label_pool;
    engine::Handle<engine::GameObject> trf_label_layer;
    engine::Handle<PVPCamp> cPlayerCamp, cOpponentCamp;
    engine::Handle<engine::Sprite> spr_player_foothold, spr_opponent_foothold, spr_dim;
    engine::Handle<BattleCamera> camera;
    float limit_time_pvp = 0.0f;
    E_Pvp_Battle_Type e_pvp_type_battle = E_Pvp_Battle_Type::READY;
    std::int32_t sfxCountByHero = 0;
    std::int32_t sfxCountByOther = 0;
    /// The match's summoned companions by template name.
    PvpMatchHooks::SummonRegistry summonFriendCountDic;
    bool isPause = true;
    /// Real seconds since start at the last suspension of the app; 0 until one.
    double pausedTime = 0.0;

    // ---- the PVP screens -------------------------------------------------------------------
    void Init();
    /// Back to READY with an empty arena.
    void ResetGame();
    /// Builds the player side from its stored loadout, and the opponent side when its
    /// record is not the one it was built from.
    void CreatePvpUnit();
    void ReadyBattle();
    /// Only in READY: shows or hides both unit layers and the footholds.
    void SetActiveUnitLayer(bool isView);
    /// The intro (real seconds), then the HUD's countdown.
    engine::Routine CorOpenBattleAnimation(float time);
    void OpenBattleAnimation();
    void MoveFriend(float posx);
    void IdleFriend();
    void StartPVP();
    /// Ends the match once: the result panel and "VHPvp/FinishPvp".
    void PVPOver(E_PVPResultStatus status);
    void CallbackPvpFinishPvp(const T_WEB_PVP_FINISH_PVP& rdata);
    void SetPause(bool pause) { isPause = pause; }
    [[nodiscard]] bool IsPause() const { return isPause; }
    void SetTimeScale(float scale) { GetEngine().GetTime().SetTimeScale(scale); }
    void MoveUnitLayer(float posx);
    static void ClearLayer(engine::GameObject* layer);

    // ---- battle code, by side (1 the player's, any other the opponent's) -----------------------
    [[nodiscard]] engine::GameObject* t_cam() const;
    /// A hit sound, at most 5 started in a second of game time by heroes, 3 by the others.
    void PlayHitSfx(BaseUnit* owner, const std::string& clip);
    void CoStopHitSfxByHero() { sfxCountByHero = sfxCountByHero > 0 ? sfxCountByHero - 1 : 0; }
    void CoStopHitSfxByOther() { sfxCountByOther = sfxCountByOther > 0 ? sfxCountByOther - 1 : 0; }
    void DieEffect(engine::GameObject* templ, float x, float y, float z, std::int32_t dir);
    /// Counts a death in BATTLE; a side left without units ends the match (the player's first).
    void UnitDead(BaseUnit* unit, std::int32_t direction);
    /// The side's companions (the camp's list, dead ones included); null while a camp is missing.
    [[nodiscard]] const std::vector<engine::Handle<FriendUnit>>* GetFriendList(std::int32_t direction) const;
    [[nodiscard]] PVPHeroUnit* GetHeroUnit(std::int32_t direction) const;
    /// The front living unit of the other side.
    [[nodiscard]] BaseUnit* GetTheLastUnit(std::int32_t direction) const;
    [[nodiscard]] std::vector<std::int32_t> GetDeadFriendUnitIndex(std::int32_t direction) const;
    std::shared_ptr<CTimeStatData> CheckRevival(std::int32_t direction);
    /// -1 the opponent's, 1 the player's; any other direction does nothing.
    void RevivalAllFriend(std::int32_t direction, float healRate);
    void RevivalFriend(std::int32_t direction, std::int32_t index_freind, float healRate);
    [[nodiscard]] std::int32_t GetFriendAttackType(std::int32_t direction, std::int32_t index_friend) const;
    void ClearEquipSpecialSkill(std::int32_t direction);
    void AddSpecialSkill(const std::string& key, std::shared_ptr<EquipSetSpecialSkill> skill,
                         std::int32_t direction);
    [[nodiscard]] bool IsContainSpecialSkills(std::string_view key, std::int32_t direction) const;
    [[nodiscard]] bool IsReadySpecialSkills(std::string_view key, BaseUnit* unit, std::int32_t direction) const;
    void ActiveSpecialSkill(std::string_view key, BaseUnit* unit, std::int32_t direction);

    /// The only maker of the match's units: a companion from "Prefabs/Unit/Friend/<id>/<id>"
    /// (evolved ids change) or the PVP hero, on its side's layer; null when it cannot be made.
    engine::GameObject* CreateUnit(const std::string& uid, E_UnitType type, bool isUser);

    /// The camp of a side, or null.
    [[nodiscard]] PVPCamp* CampOf(std::int32_t direction) const;

    static void DeclareMethods(engine::MethodTable& table);
    /// The children the match links by path (the battle HUD for the camps).
    static void Lookups(engine::ChildLookups& l) {
        l.Below("Camera/SceneCamera")
            .Below("BattleLayer/PlayerLayer")
            .Below("BattleLayer/OpponentLayer")
            .Below("BattleLayer/ShotLayer")
            .Below("BattleLayer/ActingLayer")
            .Below("UI Root/UIManager/LabelLayer")
            .Below("LabelPool")
            .Below("ResourcePool")
            .Below("BattleLayer/MapLayer/player")
            .Below("BattleLayer/MapLayer/opponent")
            .Below("BattleLayer/MapLayer/dim")
            .Below("UI Root/UIManager/PVPBattleUI");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("limit_time_pvp", &PVPGameManager::limit_time_pvp);
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void UpdateLimitTime();
    void UpdateCamera();
    /// The record the opponent side was last built from.
    std::shared_ptr<OtherUserInfo> builtOpponent_;
};
