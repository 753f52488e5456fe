// The stage manager: creation, the stage reset, the frame work, pause, time scale,
// layers, memory clean-up and the special-skill registry.

#include "battle/GameManager.h"
#include "battle/BackgroundEffectMgr.h"
#include "battle/BattleCamera.h"
#include "battle/MonCamp.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"
#include "engine/Engine.h"
#include "engine/template/TemplateFields.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "net/PopConnecting.h"
#include "skills/EquipSetSkill.h"

#include "battle/ResourcePool.h"
#include "battle/Rsc.h"
#include "battle/BaseUnit.h"
#include "battle/FieldTemplateTypes.h"
#include "battle/StageScreens.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "state/RelicManager.h"
#include "data/CSkillGameSpeedData.h"
#include "data/BoxTables.h"
#include "state/GX.h"
#include "ui/PopStack.h"

#include <nlohmann/json.hpp>

namespace {

/// The attack rate of each mystery-box attack as the shipped data gives it, for a
/// table that lacks the row.
struct MysteryBoxAttack {
    std::int32_t id;
    std::int32_t shippedRate;
};
constexpr MysteryBoxAttack kLightning{5, 150};
constexpr MysteryBoxAttack kMeteor{6, 300};

/// A field read without references: the mystery-box rate is a number.
class NoReferences final : public engine::FieldReader {
public:
    // Object references among the fields are dropped here, so a read through this reader writes
    // plain values only.
    void DeferObject(std::string, std::function<void(engine::GameObject*)>) override {}
};

/// Writes one field of every component of a class in a template's tree, through the
/// class's field table. The on-hit option kinds are registered for templates by name.
void WriteTemplateField(engine::GameObject* root, std::string_view className, const nlohmann::json& fields) {
    // A null root, a class name without a registered table or a table without a read function
    // leaves the template unchanged and logs nothing.
    if (!root) return;
    const engine::ComponentFields* table = engine::TemplateTypes::Find(className);
    if (!table || !table->read) return;
    NoReferences reader;
    // An explicit stack reaches children at any depth. The visiting order does not matter, because
    // each matching component gets the same fields.
    std::vector<engine::GameObject*> pending{root};
    while (!pending.empty()) {
        engine::GameObject* node = pending.back();
        pending.pop_back();
        for (const auto& component : node->Components())
            if (component->Type().name == className) table->read(*component, fields, reader);
        for (std::size_t i = 0; i < node->ChildCount(); ++i)
            pending.push_back(node->Child(i));
    }
}

void DestroyChildren(engine::GameObject* layer) {
    if (!layer) return;
    // The child count is read again on each pass, so the loop relies on Destroy leaving the child
    // list as it is meanwhile. If a child left at once, the next one would move into its index and
    // be skipped.
    for (std::size_t i = 0; i < layer->ChildCount(); ++i)
        layer->Child(i)->Destroy();
}

/// The first component of the object whose class has that name.
engine::Component* ComponentNamed(const engine::GameObject& object, std::string_view className) {
    for (const auto& component : object.Components())
        if (component->Type().name == className) return component.get();
    return nullptr;
}

} // namespace

GameManager::GameManager() = default;
GameManager::GameManager(const GameManager&) = default;

void GameManager::DeclareMethods(engine::MethodTable& table) {
    table.Add("CoStopHitSfxByHero", &GameManager::CoStopHitSfxByHero);
    table.Add("CoStopHitSfxByOther", &GameManager::CoStopHitSfxByOther);
    table.Add("OnCamZoomComplete", &GameManager::OnCamZoomComplete);
    table.Add("ShowPopUpClear", &GameManager::ShowPopUpClear);
}

bool GameManager::IsAloneMode() const {
    // False until OnCreate has set `pd`.
    return pd && pd->aloneMode != 0;
}

// ---- creation and the first frame ------------------------------------------------------

void GameManager::OnCreate() {
    gd = &GameData::GetInstance();
    pd = &PersistData::GetInstance();
    engine::Application& app = GetEngine().GetApplication();
    app.SetTargetFrameRate(pd->nGameFrame());
    gd->curScene = sceneType;
    app.SetSleepTimeout(engine::Application::kNeverSleep);
    // A stage manager made in code has every kind its cache and templates need (the drops
    // below are of the monster side's kinds).
    RegisterFieldTemplateTypes();
    Rsc::LoadDefault();
    // The hit labels come from the HUD's pool, so the label step gets null in a scene without a
    // HUD.
    if (ResourcePool* pools = pool.Get()) {
        pools->InitPool();
        pools->InitLabelPool(um ? um->labelPool.Get() : nullptr);
    }
    PopStack::Init();
    isFirstZoom = true;
    // With nothing stored, the slider default 0.5 gives a zoom of 1.5.
    zoomValue = platform::SettingsStore::Current().GetFloat("camZoom", 0.5f) + 1.0f;
    if (thirdaryBg) thirdaryBg->SetActive(false);
    // An audio source already on the object is reused and one is added otherwise, so `au` is set
    // from here on.
    au = GetComponent<engine::AudioSource>();
    if (!au) au = &Owner().AddComponent<engine::AudioSource>();
    if (tkCamera) t_cam = &tkCamera->Owner();
    // Other scenes stop here with pools, camera and audio ready, but without relic rates, vehicle
    // state or the listener for refused reports. OnStart makes the same test, so no stage is begun
    // there either.
    if (sceneType != GameType::E_SceneType::GAME_PLAY) return;

    pd->aloneMode = 0;
    WatchRefusedReports();
    if (um) um->SetUIAloneMode();
    PopConnecting::Instance().FindAndSetConnectingObject();
    InitMysteryBox_index_5_6();
    InitRelicData();
    InitVehicleData();
    gd->GetSkillAuto();
    if (um) um->SetUISkillAuto();
    if (pd->pStageClear) pd->pStageClear->Init();
    pd->LoadAdsGamespeed();
    if (gd->stageMode == GameType::E_StageMode::NORMAL && monCamp)
        monCamp->CachingMonsters(pd->current_zone_id);
}

void GameManager::OnHide() {
    Rsc::RemoveAll();
}

void GameManager::OnStart() {
    if (sceneType != GameType::E_SceneType::GAME_PLAY) return;
    ResetGame();
    if (um) um->ClearStartFade();
}

void GameManager::InitMysteryBox_index_5_6() {
    const auto rateOf = [this](const MysteryBoxAttack& box) {
        // The rate is the row's `param_02`. If row 5 is missing, for example, an error is logged
        // and 150 is used.
        if (const MysteryBoxDB* row = gd->GetMysteryBoxDB(box.id)) return row->param_02;
        platform::Log::Error("MysteryBoxDB row " + std::to_string(box.id) +
                             " is missing; the shipped attack rate is used");
        return box.shippedRate;
    };
    // This changes the template itself, not a copy, so the rate has to be written before shots are
    // made from it.
    WriteTemplateField(template_lighting.Get(), "HitOptionDamage", {{"attackRate", rateOf(kLightning)}});
    WriteTemplateField(template_meteor.Get(), "HitOptionDamage", {{"attackRate", rateOf(kMeteor)}});
}

void GameManager::InitRelicData() {
    const RelicManager& relics = RelicManager::Instance();
    // The relic powers are copied once. A later change of a relic reaches these fields only when
    // this method runs again.
    relic_goldRate = relics.GetRelicPower("R_1014");
    relicRateR17 = relics.GetRelicPower("R_1701");
    relicRateR18 = relics.GetRelicPower("R_1801");
}

void GameManager::InitVehicleData() {
    isVehicle = pd->IsEquipedVehicle();
    // The speed bonus starts on only if some of its stored time is left. Without a vehicle the
    // flag is not touched.
    if (isVehicle) isVehicleGameSpeed = pd->vehicleGameSpeedTime > 0.0f;
}

void GameManager::SetVehicleGameSpeedTime() {
    if (!isVehicle) return;
    const CSkillGameSpeedData* skill = gd->gameSpeedSkillData.get();
    // A negative duration means a bonus without a time limit. It sets the flag and leaves
    // `vehicleGameSpeedTime` alone; while that time is 0, CheckVehicleTime returns early and does
    // not clear the flag.
    if (skill && skill->option_value != 0.0f && skill->duration < 0.0f) isVehicleGameSpeed = true;
}

// ---- the stage reset -------------------------------------------------------------------

void GameManager::ResetGame() {
    if (gd->stageMode != GameType::E_StageMode::NORMAL) {
        // This steps the same counter as GC, so resets in any mode share one rhythm. Starting from
        // 0, the first reset counts nothing and the second counts one collection, but this branch
        // never counts an asset release.
        if (++gc_count % 2 == 0) ++gcCollections;
    } else {
        // During automatic zone play the clean-up keeps assets, and the monsters are not cached
        // again here.
        const bool autoZone = pd->AutoZonePlay();
        GC(!autoZone);
        if (!autoZone && monCamp) monCamp->CachingMonsters(pd->current_zone_id);
    }

    // These counts hold for one stage and start over with each reset. `isGoMain` is not among the
    // flags cleared below, so IsPause stays true for a stage that is already leaving for the
    // lobby.
    summonMonCount = 0;
    sfxCountByHero = 0;
    sfxCountByOther = 0;
    revive_count = 0;
    bPause = false;
    bClear = false;
    gd->isDefeat = false;

    // The layers are emptied before the camps start. The clears take whatever is under a layer, so
    // running them later would also remove objects of the new stage.
    ClearRewardLayer();
    ClearActingLayer();
    ClearShotLayer();
    ClearMonLayer();

    PlayBGM();
    if (unitCamp) unitCamp->PlayGame();
    ResetMap();
    if (unitCamp) unitCamp->ResetToStartPos();
    // This has to come before ResetTimeScale, which reads the flag set here. That call also ends a
    // scale of 0 left by OnApplicationPause.
    SetVehicleGameSpeedTime();
    ResetTimeScale();
    if (monCamp) monCamp->PlayGame();

    if (um) {
        um->ClearFade();
        um->ResetData();
    }
}

void GameManager::GC(bool flag) {
    // An odd call does nothing and its flag is lost: starting from 0, GC(true) followed by
    // GC(false) counts one collection and no release.
    if (++gc_count % 2 != 0) return;
    ++gcCollections;
    if (flag) ++assetReleases;
}

// ---- the frame ---------------------------------------------------------------------------

void GameManager::OnUpdate() {
    // This stands before the pause test so that a refused report can still take a paused stage to
    // the lobby. Once it has left, the rest of the frame is skipped.
    if (leaveAfterRefusal_ && LeaveAfterRefusal()) return;
    if (IsPause()) return;
    // On a blocked map the camera moves first, then the party, then the monsters. A free map needs
    // only the trailing camera.
    if (bMapBlock) {
        Update_Camera_BlockedMap();
        if (unitCamp) unitCamp->Update_BlockedMap();
        if (monCamp) monCamp->Update_BlockedMap();
    } else {
        MoveCamera();
    }
    if (sceneType == GameType::E_SceneType::GAME_PLAY) {
        CheckPlayTime();
        CheckVehicleTime();
    }
}

void GameManager::CheckPlayTime() {
    // Unscaled time keeps the speed bonuses from making play time run faster, and paused frames
    // never get here. At most one second is counted per frame and the remainder is dropped: 0.99 +
    // 0.03 = 1.02 counts 1 and starts again from 0.
    elapsedPlayTime += GetEngine().GetTime().UnscaledDeltaTime();
    if (elapsedPlayTime < 1.0f) return;
    elapsedPlayTime = 0.0f;
    pd->playTime += 1;
    if (pd->pStageClear) pd->pStageClear->playtime += 1;
}

void GameManager::CheckVehicleTime() {
    // Time that is already 0 ends the method here, so the expiry below runs once and not on every
    // frame.
    if (!isVehicle || pd->vehicleGameSpeedTime <= 0.0f) return;
    // A frame of a second or more is a hitch or a resume, not play.
    const float frame = GetEngine().GetTime().UnscaledDeltaTime();
    if (frame < 1.0f) pd->vehicleGameSpeedTime -= frame;
    if (pd->vehicleGameSpeedTime > 0.0f) return;
    // The flag must be cleared before ResetTimeScale, or the bonus would be added again. Setting
    // the time to exactly 0 removes an overshoot: 0.01 left minus a frame of 0.03 would otherwise
    // stay at -0.02.
    isVehicleGameSpeed = false;
    pd->vehicleGameSpeedTime = 0.0f;
    ResetTimeScale();
}

void GameManager::ResetTimeScale() {
    float scale = normalTimeScale;
    const GameData& data = GameData::GetInstance();
    if (data.curScene == GameType::E_SceneType::GAME_PLAY) {
        // The bonuses add to the base and do not multiply. With a base of 1, an option value of
        // 0.5 and an advert bonus of 0.2, the scale is 1.7.
        if (isVehicleGameSpeed && data.gameSpeedSkillData)
            scale = normalTimeScale + data.gameSpeedSkillData->option_value;
        if (PersistData::GetInstance().IsAdsGamepeed_on()) scale += data.GetGlobalFloat(100);
    }
    SetTimeScale(scale);
}

void GameManager::SetTimeScale(float scale) {
    GetEngine().GetTime().SetTimeScale(scale);
}

void GameManager::FlashSecondaryBg() {
    if (BackgroundEffectMgr* flash = secondaryBgEffMgr.Get()) flash->FlashEffect();
}

void GameManager::OnApplicationPause(bool paused) {
    // Suspending and resuming are ignored until OnCreate has set `gd` and the game data is loaded.
    if (!gd || !gd->isLoaded) return;
    const double now = GetEngine().GetTime().Realtime();
    if (paused) {
        pausedTime = now;
        return;
    }
    // A return before the limit in global row 97 (in seconds) changes nothing and play goes on.
    // From the limit on, the stage is paused, time stands still and the popup leads to the title
    // screen.
    if (now - pausedTime < static_cast<double>(gd->GetGlobalFloat(97))) return;
    bPause = true;
    SetTimeScale(0.0f);
    const auto& popup = StageScreens::Current().OpenErrorPopup;
    if (UIManager* hud = um.Get(); hud && popup)
        popup(*hud, "안내", "장시간 입력이 없어 타이틀 화면으로 돌아 갑니다.",
              VHDEFINE::EWebErrorLevel::GOTO_TITLE_SCENE);
}

// ---- layers --------------------------------------------------------------------------------

void GameManager::ClearMonLayer() {
    DestroyChildren(monsterLayer.Get());
}

void GameManager::ClearActingLayer() {
    DestroyChildren(actingLayer.Get());
}

void GameManager::ClearShotLayer() {
    DestroyChildren(shotLayer.Get());
}

void GameManager::ClearRewardLayer() {
    engine::GameObject* layer = rewardLayer.Get();
    if (!layer) return;
    // Snapshot first: a Clear returns its object to its pool, which may move it.
    std::vector<engine::Handle<engine::GameObject>> children;
    for (std::size_t i = 0; i < layer->ChildCount(); ++i)
        children.emplace_back(layer->Child(i));
    for (const auto& handle : children) {
        engine::GameObject* child = handle.Get();
        // The handle is empty if an earlier Clear in this loop caused the object to be destroyed.
        if (!child) continue;
        // The drop kinds are found by class name and cleared by method name, so this file needs
        // neither class. A child with neither component stays in the layer.
        engine::Component* drop = ComponentNamed(*child, "DropItem");
        if (!drop) drop = ComponentNamed(*child, "DropBox");
        if (drop) drop->CallMethod("Clear");
    }
}

// ---- special skills --------------------------------------------------------------------------

void GameManager::AddSpecialSkill(const std::string& key, std::shared_ptr<EquipSetSpecialSkill> skill) {
    if (dicEquipSpecialSkill.contains(key)) {
        platform::Log::Warning("AddSpecialSkill: the key " + key + " is registered; the first skill stays");
        return;
    }
    dicEquipSpecialSkill.emplace(key, std::move(skill));
}

bool GameManager::IsContainSpecialSkills(std::string_view key) const {
    // A key registered with a null skill counts as contained, while IsReadySpecialSkills and
    // ActiveSpecialSkill treat it as absent.
    return dicEquipSpecialSkill.find(key) != dicEquipSpecialSkill.end();
}

bool GameManager::IsReadySpecialSkills(std::string_view key, BaseUnit* unit) const {
    // The map compares with `std::less<>`, so a string view is looked up without building a
    // string.
    const auto it = dicEquipSpecialSkill.find(key);
    return it != dicEquipSpecialSkill.end() && it->second && it->second->IsOn(unit);
}

void GameManager::ActiveSpecialSkill(std::string_view key, BaseUnit* unit) {
    // Readiness is not tested here. A caller that depends on it asks IsReadySpecialSkills first;
    // an unknown key does nothing.
    const auto it = dicEquipSpecialSkill.find(key);
    if (it != dicEquipSpecialSkill.end() && it->second) it->second->Active(unit);
}
