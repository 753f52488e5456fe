#pragma once
// The stage manager: the root component of the stage scene. It owns the camps, the
// scene layers, the battle camera, the stage music and hit-sound limits, the time
// scale of a running stage, the pause flags, play time, the vehicle game-speed
// state and the registry of equip-set special skills.

#include "battle/PartyDamage.h"
#include "battle/StageClearFlow.h"
#include "data/GameType.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BackgroundEffectMgr;
class RewardedAdManager;
class BaseUnit;
class BattleCamera;
class DropData;
class EquipSetSpecialSkill;
class GameData;
class MonCamp;
class UIManager;
class UnitCamp;
struct T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER;
struct T_WEB_CHALLENGE_TOWER_ENTER_CHALLENGE_TOWER;
struct T_WEB_STAGE_DUNGEON_CLEAR;
struct T_WEB_STAGE_ENTER_DUNGEON;
struct T_WEB_ZONE_CLEAR_ZONE;
struct T_WEB_ZONE_ENTER_ZONE;
class ResourcePool;
class PersistData;

namespace engine {
class AudioSource;
class Connection;
class Tween;
template <class T>
class ValueTween;
using FloatTween = std::shared_ptr<ValueTween<float>>;
} // namespace engine

/// @brief The stage manager. One per stage scene; it runs many stages, each begun
/// by `ResetGame`. Every battle object reads `IsPause` and holds still while it is true.
class GameManager : public engine::Component, public StageClearFlow {
public:
    GameManager();
    GameManager(const GameManager&);

    // ---- data, in declared order (the scene carries the objects) --------------------
    GameType::E_SceneType sceneType = GameType::E_SceneType::GAME_PLAY;
    engine::Handle<ResourcePool> pool;                  ///< object pools of the scene (gore, hit labels)
    engine::Handle<engine::GameObject> bgLayer;         ///< parent of the map copy
    engine::Handle<engine::GameObject> unitLayer;       ///< parent of the hero and companions
    engine::Handle<engine::GameObject> monsterLayer;    ///< parent of the monsters
    engine::Handle<engine::GameObject> goldGoblinLayer; ///< parent of the gold goblin
    engine::Handle<engine::GameObject> actingLayer;     ///< objects units place during actions
    engine::Handle<engine::GameObject> shotLayer;       ///< shots and death effects
    engine::Handle<engine::GameObject> rewardLayer;     ///< coins and reward boxes
    /// The battle HUD, whose toast and error-level popup the protocol uses.
    engine::Handle<UIManager> um;
    engine::Handle<UnitCamp> unitCamp;
    engine::Handle<MonCamp> monCamp;
    /// Background dims of shots and skills.
    engine::Handle<BackgroundEffectMgr> bgEffMgr;
    /// White flashes of the hero's death and of boss events, and boss death dims.
    engine::Handle<BackgroundEffectMgr> secondaryBgEffMgr;
    /// The first rewarded-video service of the stage.
    engine::Handle<RewardedAdManager> ads;
    std::string snd_bgm;      ///< last stage music loaded (clip path)
    std::string snd_boss_bgm; ///< last boss music loaded (clip path)
    bool bClear = false;
    engine::Handle<engine::GameObject> curMap; ///< the map copy in use
    engine::Handle<engine::GameObject> thirdaryBg;
    bool isFollowCamera = false;
    bool isFollowZoomCamera = false;
    engine::Handle<BattleCamera> tkCamera;
    engine::Handle<engine::GameObject> t_cam;     ///< the camera's object
    engine::Handle<engine::GameObject> t_camUnit; ///< what the camera follows
    engine::TemplateRef template_lighting;        ///< shot of the lightning mystery-box attack
    engine::TemplateRef template_meteor;          ///< shot of the meteor mystery-box attack
    /// The stage is paused (popups and overlays).
    bool bPause = false;
    bool isGoMain = false; ///< the stage is leaving for the lobby
    engine::Handle<engine::AudioSource> au;
    std::string bgmName; ///< music playing; empty for none
    GameData* gd = nullptr;
    PersistData* pd = nullptr;
    bool bShake = false;
    engine::Handle<BaseUnit> cHero;
    bool arti_lighting = false;
    bool arti_meteor = false;
    bool arti_vehicle_meteor = false;
    std::int32_t rate_vehicle_meteor = 0;
    std::string prevMapName;
    float elapsedPlayTime = 0.0f; ///< unscaled seconds toward the next play-time second
    std::int32_t sfxCountByHero = 0;
    std::int32_t sfxCountByOther = 0;
    std::int32_t relic_goldRate = 0;
    std::int32_t relicRateR17 = 0;
    std::int32_t relicRateR18 = 0;
    bool isFirstZoom = false;
    float zoomValue = 0.0f; ///< the player's zoom: stored slider value + 1
    std::int32_t summonMonCount = 0;
    std::map<std::string, std::vector<engine::Handle<engine::GameObject>>> summonFriendCountDic;
    float cam_fixed_pos_x = 1.5f;
    bool isVehicleGameSpeed = false;
    double pausedTime = 0.0; ///< real time at which the application was suspended
    bool isVehicle = false;
    std::int32_t revive_count = 0;
    float fSkuld_move_speed = 0.0f;
    bool bMapBlock = false;
    float fMapBlockMax = 0.0f;
    float fMapBlockMin = 0.0f;
    float fHeroStartPos = 0.0f;
    float camSpeed = 0.05f;
    float camZoomFactor = 0.2f;
    float camMaxZoom = 1.4f;
    /// True while the stage is on its way back to the lobby.
    bool isGoMainCorRunning = false;
    std::int32_t gc_count = 0;
    std::map<std::string, std::shared_ptr<EquipSetSpecialSkill>, std::less<>> dicEquipSpecialSkill;
    /// The base of the time-scale rule (1), on which the vehicle and advert bonuses add.
    float normalTimeScale = 1.0f;
    /// Memory clean-ups that ran, and how many of them released unreferenced assets.
    std::int32_t gcCollections = 0;
    std::int32_t assetReleases = 0;
    /// What each party member dealt to the monster side in this manager's stages.
    PartyDamage partyDamage;

    // ---- stage, pause and time scale ---------------------------------------------------
    /// (Re)starts the stage.
    void ResetGame();
    [[nodiscard]] bool IsPause() const { return bPause || isGoMain; }
    /// Sets the stage manager's pause flag; nothing else.
    void SetPause(bool pause) { bPause = pause; }
    /// Sets the engine's time scale.
    void SetTimeScale(float scale);
    /// 1, plus the vehicle game-speed bonus while it lasts, plus global row 100 while
    /// the advert speed boost is on; 1 outside a play scene.
    void ResetTimeScale();
    void SetFirstScene() { isFirstZoom = true; }
    /// The white flash of the second background effect (boss events, the hero's defeat).
    void FlashSecondaryBg();
    [[nodiscard]] bool MapBlocked() const { return bMapBlock; }
    /// The map's flag: a blocked map hides the zoom slider and fills both camps' clamp lists.
    void MapBlocked(bool value);

    // ---- layers and memory -------------------------------------------------------------
    void ClearMonLayer();
    void ClearActingLayer();
    void ClearShotLayer();
    /// Coins and boxes of the reward layer go back to their pools through their Clear.
    void ClearRewardLayer();
    /// Memory clean-up on every second call; `flag` also releases unreferenced assets.
    void GC(bool flag);

    // ---- set-up steps ------------------------------------------------------------------
    void InitRelicData();
    void InitVehicleData();
    void InitMysteryBox_index_5_6();
    void SetVehicleGameSpeedTime();

    // ---- rewards and drops -------------------------------------------------------------
    /// The experience paid for a base amount, with the player's bonuses.
    [[nodiscard]] std::int64_t GetExpCalc(std::int64_t expBase) const;
    /// The gold paid for a base amount, with the player's bonuses.
    [[nodiscard]] std::int64_t GetGoldCalc(std::int64_t goldBase) const;
    /// The drop template of a money kind ("GOLD" for an unknown kind).
    [[nodiscard]] static std::string GetResName_money(std::string_view money_type);
    /// Throws the money items of an amount from a position; the first made carries it.
    void CreateItem(engine::Vec3 position, std::int64_t itemNum, std::string_view money_type, bool bOnlyShow,
                    bool bBossDrop);
    /// Throws a table box from a position.
    void CreateBox(engine::Vec3 pos, bool bAir, float bGroundPosY, const std::string& reward_id,
                   std::int32_t pos_order);
    /// Throws a box the server fixed at the entry.
    void CreateBox(engine::Vec3 pos, bool bAir, float bGroundPosY, const DropData& dropData,
                   std::int32_t pos_order);

    // ---- stage flow: clear, defeat, the next stage and the way to the lobby --------------
    /// The stage is cleared: camps and HUD timers stop; the clear overlay follows.
    void ClearGame() override;
    void ShowPopUpClear();
    /// After the clear overlay: the next zone, a repeated dungeon or the tower popup.
    void NextStage();
    /// The run is lost: camps stop and the defeat overlay opens.
    void OpenGameOver();
    /// After the defeat overlay: the previous zone, or the lobby with a give-up report.
    void PrevStage();
    /// Leaves for the lobby, reporting a run that was announced and not reported yet;
    /// at most once per scene.
    void GoMain_OnSend();
    /// Leaves for the lobby without a report.
    void GoMain_OffSend();
    void GoMainRoutine_OnSend();
    /// The run was already reported: straight to the lobby.
    void GoMainDuplicateHandling();
    void CallbackEnterZone(const T_WEB_ZONE_ENTER_ZONE& reply);
    void CallbackEnterChallengeTower(const T_WEB_CHALLENGE_TOWER_ENTER_CHALLENGE_TOWER& reply);
    void CallbackPlayDungeon(const T_WEB_STAGE_ENTER_DUNGEON& reply);
    void CallbackPlayPreviousZone(const T_WEB_ZONE_CLEAR_ZONE& reply);
    void CallbackGoMainAfterZoneClear(const T_WEB_ZONE_CLEAR_ZONE& reply);
    void CallbackGoMainAfterDungeonClear(const T_WEB_STAGE_DUNGEON_CLEAR& reply);
    void CallbackGoMainAfterChallengeTowerClear(const T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER& reply);
    /// The dungeon result record from a dungeon clear reply.
    static void CallbackSetDungeonResult(const T_WEB_STAGE_DUNGEON_CLEAR& reply);
    /// The player's rank in a tower clear reply: the first ranking row's, 0 without one.
    [[nodiscard]] static std::int32_t
    ChallengeTowerClearRank(const T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER& reply);

    // ---- special skills ----------------------------------------------------------------
    /// Registers a skill under a key; a key already present keeps its first skill.
    void AddSpecialSkill(const std::string& key, std::shared_ptr<EquipSetSpecialSkill> skill);
    [[nodiscard]] bool IsContainSpecialSkills(std::string_view key) const;
    [[nodiscard]] bool IsReadySpecialSkills(std::string_view key, BaseUnit* unit) const;
    void ActiveSpecialSkill(std::string_view key, BaseUnit* unit);
    void ClearEquipSpecialSkill() { dicEquipSpecialSkill.clear(); }

    // ---- camera and map ----------------------------------------------------------------
    /// Trailing camera of a free map.
    void MoveCamera();
    /// Framing camera of a blocked map: between the party and the monsters, in bounds.
    void Update_Camera_BlockedMap();
    void SetCamUnit(engine::GameObject* t_unit);
    void ResetMap();
    void ChangeMap(const std::string& mapName);
    void FadeZoom();
    void OnCamZoomComplete();
    void ZoomInCameraTweeninig();
    [[nodiscard]] float GetStartCamProperties_BlockedMap() const;
    void ZoomCamera(float s);
    void ShakeCamera(std::int32_t count);
    void ShakeCameraDelay(std::int32_t count, float delay);

    // ---- music and sounds --------------------------------------------------------------
    /// The stage music.
    void PlayBGM();
    /// Loops a clip at the music volume.
    void PlayBGM(const std::string& clip);
    void PlayBossBGM();
    void StopBGM();
    void PlaySound(const std::string& clip, float volume, bool loop);
    void StopSound();
    /// A hit sound, at most 5 of the hero's and 3 of any other unit's at once.
    void PlayHitSfx(BaseUnit* owner, const std::string& clip);
    void CoStopHitSfxByHero();
    void CoStopHitSfxByOther();
    /// A copy of the template under the shot layer, destroyed `time` seconds later.
    void DieEffect(const engine::GameObject* templ, engine::Vec3 targetPos, engine::Vec3 localScale,
                   float time);

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("sceneType", &GameManager::sceneType)
            .Add("pool", &GameManager::pool)
            .Add("bgLayer", &GameManager::bgLayer)
            .Add("unitLayer", &GameManager::unitLayer)
            .Add("monsterLayer", &GameManager::monsterLayer)
            .Add("goldGoblinLayer", &GameManager::goldGoblinLayer)
            .Add("actingLayer", &GameManager::actingLayer)
            .Add("shotLayer", &GameManager::shotLayer)
            .Add("rewardLayer", &GameManager::rewardLayer)
            .Add("um", &GameManager::um)
            .Add("unitCamp", &GameManager::unitCamp)
            .Add("monCamp", &GameManager::monCamp)
            .Add("bgEffMgr", &GameManager::bgEffMgr)
            .Add("secondaryBgEffMgr", &GameManager::secondaryBgEffMgr)
            .Add("ads", &GameManager::ads)
            .Add("thirdaryBg", &GameManager::thirdaryBg)
            .Add("tkCamera", &GameManager::tkCamera)
            .Add("template_lighting", &GameManager::template_lighting)
            .Add("template_meteor", &GameManager::template_meteor)
            .Add("cam_fixed_pos_x", &GameManager::cam_fixed_pos_x)
            .Add("camSpeed", &GameManager::camSpeed)
            .Add("camZoomFactor", &GameManager::camZoomFactor)
            .Add("camMaxZoom", &GameManager::camMaxZoom);
    }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    /// The scene ends: the template cache is emptied.
    void OnHide() override;

    void CheckPlayTime();
    void CheckVehicleTime();
    [[nodiscard]] bool IsAloneMode() const;
    /// x after one step toward `goal` and the clamp into the bounds of a blocked map.
    [[nodiscard]] float BlockedMapCameraX(float goal, float halfView) const;
    [[nodiscard]] float BlockedMapZoom(float x, float halfView) const;
    /// Loads a music clip by name into `bgmName`; the clip path, or empty when missing.
    [[nodiscard]] std::string LoadBgmClip(const std::string& name);
    engine::Routine CoShake(std::int32_t count, float step);
    engine::Routine GoMainCor_OnSend();
    engine::Routine GoMainCor_OffSend();
    /// Shows the HUD's door and plays its closing clip.
    void CloseDoor();
    /// Both camps stopped, the stage still for good, scale 1.
    void StopForLobby();
    /// StopForLobby, and the lobby loads.
    void LeaveForLobby();
    void LoadMainScene();
    void SendEnterZone();
    void SendEnterChallengeTower();
    void SendEnterDungeon();
    /// Listens for the stage's clear reports and entries that end without their reply.
    void WatchRefusedReports();
    /// After such an end, once its error popup is closed (at once when none shows), the
    /// stage leaves for the lobby: the run it waited on cannot go on. True when it left.
    bool LeaveAfterRefusal();
    [[nodiscard]] bool ReserveReturnShown() const;
    /// Tweens the camera's zoom to `target` in 1 s after 1.5 s of scaled time.
    void TweenZoom(float target, std::function<void()> onComplete);

    engine::FloatTween zoomTween_;
    std::shared_ptr<engine::Connection> refusals_;
    bool leaveAfterRefusal_ = false; ///< a report or entry ended without its reply
};
