// The battle HUD core: creation, the frame step, the stage reset, names and
// counters, timers, the bars, the clear and defeat overlays and idle mode.

#include "battle/UIManager.h"

#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "battle/PartialUIBtnStatDecrease.h"
#include "battle/StageScreens.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/DungeonTables.h"
#include "data/tables/ZoneTables.h"
#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "wire/UserOptionRecords.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/FadeAlpha.h"
#include "ui/HeroHead.h"

#include <cmath>
#include <cstdio>

namespace {

using GameType::E_SceneType;
using GameType::E_StageMode;

// An empty handle is skipped, so callers can pass optional HUD parts without a test of their own.
void Show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

// Switches the whole object that owns the widget, not just the widget.
template <class W>
void Show(const engine::Handle<W>& widget, bool on) {
    if (W* w = widget.Get()) w->Owner().SetActive(on);
}

void Write(const engine::Handle<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.Get()) l->text = std::move(text);
}

// Covers both extra dungeon modes. The challenge tower is not among them and has its own test
// below.
bool HudInDungeon() {
    const E_StageMode mode = GX::gd->stageMode;
    return mode == E_StageMode::EXTRA_DUNGEON || mode == E_StageMode::EXTRA_DUNGEON_PREFAB;
}

bool InTower() {
    return GX::gd->stageMode == E_StageMode::CHALLENGE_TOWER;
}

} // namespace

UIManager::UIManager() = default;
UIManager::UIManager(const UIManager&) = default;

// The strings are the names that CallLater, CallRepeating and CancelCalls use in this class, so a
// renamed entry must be changed at those calls too.
void UIManager::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnStageNameComplete", &UIManager::OnStageNameComplete);
    table.Add("OnClickPause", &UIManager::OnClickPause);
    table.Add("PlayContinue", &UIManager::PlayContinue);
    table.Add("OnPressHeroGuard", &UIManager::OnPressHeroGuard);
    table.Add("OnReleaseHeroGuard", &UIManager::OnReleaseHeroGuard);
    table.Add("OnPressForward", &UIManager::OnPressForward);
    table.Add("OnPressBackward", &UIManager::OnPressBackward);
    table.Add("OnPressHeroAttack", &UIManager::OnPressHeroAttack);
    table.Add("CloseMacroCheck", &UIManager::CloseMacroCheck);
    table.Add("OnclickNumPadKey", &UIManager::OnclickNumPadKey);
    table.Add("OnclickResetNumPadKey", &UIManager::OnclickResetNumPadKey);
    table.Add("CoHideMonHpBar", &UIManager::CoHideMonHpBar);
    table.Add("CoCalcSkillRemainTime", &UIManager::CoCalcSkillRemainTime);
    table.Add("OnClickSkill_0", &UIManager::OnClickSkill_0);
    table.Add("OnClickSkill_1", &UIManager::OnClickSkill_1);
    table.Add("OnClickSkill_2", &UIManager::OnClickSkill_2);
    table.Add("OnClickSkill_3", &UIManager::OnClickSkill_3);
    table.Add("OnClickSkill_4", &UIManager::OnClickSkill_4);
    table.Add("OnClickSkillAuto", &UIManager::OnClickSkillAuto);
    table.Add("CoCalcFitthSkillRemainTime", &UIManager::CoCalcFitthSkillRemainTime);
    table.Add("CoMoveCamera", &UIManager::CoMoveCamera);
    table.Add("CoBossWarning", &UIManager::CoBossWarning);
    table.Add("CoPopClearFinish", &UIManager::CoPopClearFinish);
    table.Add("CoPopDefeatFinish", &UIManager::CoPopDefeatFinish);
    table.Add("CoLimitTime", &UIManager::CoLimitTime);
    table.Add("CoCalcPlayTime", &UIManager::CoCalcPlayTime);
    table.Add("OnStartSceneFinish", &UIManager::OnStartSceneFinish);
    table.Add("OnStartFadeFinish", &UIManager::OnStartFadeFinish);
    table.Add("FadeAlphaComplete", &UIManager::FadeAlphaComplete);
    table.Add("OnPlayInterfaceCompleted", &UIManager::OnPlayInterfaceCompleted);
    table.Add("OnClickAlone", &UIManager::OnClickAlone);
    table.Add("ChangeSleepScrollValue", &UIManager::ChangeSleepScrollValue);
    table.Add("OnPauseResume", &UIManager::OnPauseResume);
    table.Add("ResetCombo", &UIManager::ResetCombo);
    table.Add("OnClickStatDecrease", &UIManager::OnClickStatDecrease);
    table.Add("OnClickHeroStatus", &UIManager::OnClickHeroStatus);
    table.Add("OnClickAutoZonePlay", &UIManager::OnClickAutoZonePlay);
    table.Add("OnClickCancelAutoDungeonPlay", &UIManager::OnClickCancelAutoDungeonPlay);
    table.Add("OnClickReservMain", &UIManager::OnClickReservMain);
    table.Add("OnCamZoomValue", &UIManager::OnCamZoomValue);
    table.Add("OnDragFinishCamZoomSlider", &UIManager::OnDragFinishCamZoomSlider);
    table.Add("CoGuardCool", &UIManager::CoGuardCool);
}

bool UIManager::IsAlone() const {
    return GX::pd->aloneMode != 0;
}

bool UIManager::StagePaused() const {
    const GameManager* stage = gm.Get();
    return stage && stage->IsPause();
}

// ---- creation and the frame ------------------------------------------------------------------

void UIManager::OnCreate() {
    pd = &PersistData::GetInstance();
    gd = &GameData::GetInstance();
    // A stage manager that was already assigned is kept; the search only fills an empty handle.
    if (!gm) gm = GetEngine().FindComponent<GameManager>();
    if (engine::GameObject* bar = monHp.Get()) orgBossHpPos = bar->GetTransform().LocalPosition();
    const GameManager* stage = gm.Get();
    // Intro and test scenes stop here with the singletons, the stage handle and the boss bar's
    // home position set, but without the rest of the HUD setup.
    if (stage && (stage->sceneType == E_SceneType::INTRO || stage->sceneType == E_SceneType::TEST)) return;

    engine::GameObject* goMain = checkGoMain ? checkGoMain->Parent() : nullptr;
    // The main group is shown only outside dungeons and the tower. A dungeon shows the automatic
    // dungeon control when entries are counted, while the tower hides both automatic controls.
    if (HudInDungeon()) {
        if (goMain) goMain->SetActive(false);
        SetUIAutoDungeonPlay();
        Show(obj_btnAutoZonePlay, false);
    } else if (InTower()) {
        if (goMain) goMain->SetActive(false);
        Show(obj_btnAutoZonePlay, false);
        Show(obj_autoDungeonPlay, false);
    } else {
        if (goMain) goMain->SetActive(true);
        Show(obj_autoDungeonPlay, false);
    }

    SetFace();
    HeroToolTipOff();
    InitMysteryBox_buff();
    SetWaveCount();
    Show(btn_pause, true);
    SetGoblinHunter();
    Write(txt_nameSmall, gd->GetIdentity());
    init_Macro_Count();
    if (pd->user_macro_flag == 1) MacroLock(true);
    if (PartialUIBtnStatDecrease* warning = cPartialUIBtnStatDecrease.Get()) {
        warning->Init(this);
        warning->RefreshUI();
    }
    if (OpenNoticeGame* notice = cOpenNoticeGame.Get()) notice->CloseUI();
    if (Door_animation) {
        Door_animation->Owner().SetActive(true);
        StartRoutine(CoOpenDoor());
    }
}

// The door plays 0.4 s after the start and is hidden 0.75 s later. The handle is read again after
// each wait, since the door can be destroyed while the routine sleeps.
engine::Routine UIManager::CoOpenDoor() {
    co_await engine::WaitSeconds(0.4f);
    if (engine::BoneAnimator* door = Door_animation.Get()) {
        door->defaultClip.clear(); // no automatic play from here on
        door->Play("open_door", false);
    }
    co_await engine::WaitSeconds(0.75f);
    if (engine::BoneAnimator* door = Door_animation.Get()) door->Owner().SetActive(false);
}

void UIManager::OnUpdate() {
    // The number pad holds the stage while it is shown.
    if (MacroCheck && MacroCheck->ActiveSelf())
        if (GameManager* held = gm.Get()) held->SetPause(true);
    const GameManager* stage = gm.Get();
    // While the stage is paused or in the intro, the whole step is skipped, the back key included.
    if (StagePaused() || (stage && stage->sceneType == E_SceneType::INTRO)) return;
    // The hook is optional, so it is tested before the call.
    if (const auto& step = StageScreens::Current().UpdateGamespeed) step(*this);
    SetGoblinHunter();
    CheckMysteryBox_buff();
    if (GetEngine().GetInput().BackKeyDown() && !gd->isTutor &&
        !(stage && stage->sceneType == E_SceneType::TEST)) {
        // The back key only opens the pause popup. It does nothing when the popup is already up,
        // in idle mode, in a tutorial or in a test scene.
        const bool pauseShown = popPause && popPause->ActiveSelf();
        if (!pauseShown && !IsAlone()) OnClickPause();
    }
}

// ---- the stage ---------------------------------------------------------------------------------

void UIManager::ClearStartFade() {
    // Following stays off until CoMoveCamera turns it on again. The bars are put at their outer
    // positions first, so that a later PlayInterface can slide them in.
    if (GameManager* stage = gm.Get()) stage->isFollowCamera = false;
    InitInterface();
    StartScene();
}

void UIManager::StartScene() {
    if (scene_start) {
        Show(scene_start, true);
        return;
    }
    // Without a start overlay the HUD does what its end would do.
    FollowCamera(0.5f);
    OnStartSceneFinish();
}

// Redraws the HUD from the current stage and player state. It also drops a pending boss warning
// flag, so that the end of a dialog does not show an old warning, and in a dungeon it restarts the
// play clock.
void UIManager::ResetData() {
    isBossWarning = false;
    InitDash();
    SetLevel();
    SetMonGage();
    SetUIHeroHpGage(false);
    SetUIHeroExpGage();
    SetLimitTimeExtraDungeon();
    ShowStageName();
    SetGold();
    SetOracle();
    SetUIAutoZone();
    SetBox();
    SetWaveCount();
}

void UIManager::ClearFade() {
    if (!IsAlone()) Show(scene_clearFade, true);
}

// Places both bars at the hidden end of their slide: the top one at +if_top_y, the bottom one at
// -if_bottom_y. Height 0 is the shown position that PlayInterface moves them to.
void UIManager::InitInterface() {
    auto place = [](engine::GameObject* bar, float y) {
        if (!bar) return;
        engine::Vec3 p = bar->GetTransform().LocalPosition();
        p.y = y;
        bar->GetTransform().SetLocalPosition(p);
    };
    place(ui_top.Get(), if_top_y);
    place(ui_bottom.Get(), -if_bottom_y);
}

// Sets the start height first, so a slide begins at a known place wherever the bar was. Only the
// bottom bar reports its end, which gives one completion for the pair instead of two.
void UIManager::SlideBar(engine::GameObject* bar, float from, float to) {
    if (!bar) return;
    engine::Transform& t = bar->GetTransform();
    engine::Vec3 p = t.LocalPosition();
    p.y = from;
    t.SetLocalPosition(p);
    auto tween = engine::Tweens::LocalMoveY(t, to, 0.5f);
    if (bar == ui_bottom.Get()) tween->OnComplete([this] { OnPlayInterfaceCompleted(); });
}

void UIManager::PlayInterface(bool bIn) {
    bPlayingInterface = true;
    interfaceOn_ = bIn;
    if (bIn) {
        SlideBar(ui_top.Get(), if_top_y, 0.0f);
        SlideBar(ui_bottom.Get(), -if_bottom_y, 0.0f);
        if (FadeAlpha* fade = cInterfaceAlpha.Get()) fade->Play(0.0f, 1.0f, 1.0f);
    } else {
        SlideBar(ui_top.Get(), 0.0f, if_top_y);
        SlideBar(ui_bottom.Get(), 0.0f, -if_bottom_y);
    }
    // Without a bottom bar no completion will come, so the playing flag is cleared at once instead
    // of staying set.
    if (!ui_bottom) bPlayingInterface = false;
}

void UIManager::FollowCamera(float t) {
    CallLater("CoMoveCamera", t);
}

// The scene type is tested when the delay is over, not when the call is made; an intro scene keeps
// its camera free.
void UIManager::CoMoveCamera() {
    GameManager* stage = gm.Get();
    if (stage && stage->sceneType != E_SceneType::INTRO) stage->isFollowCamera = true;
}

void UIManager::OnStartFadeFinish() {
    FollowCamera(0.5f);
    PlayInterface(true);
}

// Only the height changes. Idle mode drops the camera to -999, and leaving it always sets 0.41,
// whatever height the camera had before.
void UIManager::SetUITkCameraPositon() {
    GameManager* stage = gm.Get();
    engine::GameObject* camera = stage ? stage->t_cam.Get() : nullptr;
    if (!camera) return;
    engine::Vec3 p = camera->GetTransform().Position();
    p.y = IsAlone() ? -999.0f : 0.41f;
    camera->GetTransform().SetPosition(p);
}

// ---- names and counters --------------------------------------------------------------------

void UIManager::ShowStageName() {
    // Dungeons take their texts from the dungeon entry and its table row, the other modes from the
    // current zone. When a row is not found, the labels that depend on it keep their old text.
    const PersistData& player = GX::pd;
    const GameData& data = GX::gd;
    if (HudInDungeon()) {
        Show(txt_fade_stage_sub, true);
        Show(txt_fade_stage, false);
        Write(txt_fade_stage, {});
        if (const StageEntryDB* entry = data.GetExtraDungeonEntry()) {
            // A stage number of 0 means there is no difficulty to name, so the entry's name stands
            // alone below.
            const auto difficulty =
                entry->StageNo != 0 ? data.GetDifficultyName(entry->StageNo) : std::nullopt;
            Write(txt_fade_stage_sub,
                  entry->StageNo != 0 ? text::Format("{0} {1} ", entry->Name, difficulty) : entry->Name);
        }
        const ExtraDungeonDB* row =
            data.extra_dungeon_key ? data.GetExtraDungeonDB(*data.extra_dungeon_key) : nullptr;
        if (row) {
            // A level below 1 gives just "1." and the name; from level 1 on, the difficulty name
            // is added.
            if (row->dungeon_level < 1)
                Write(txt_stage_title, "1." + row->dungeon_name);
            else
                Write(txt_stage_title, text::Format("{0}.{1} - {2}", 1, row->dungeon_name,
                                                    data.GetDifficultyName(row->dungeon_level)));
        }
    } else if (const ZoneDB* zone = data.GetZoneDB(player.current_zone_id)) {
        if (InTower()) {
            const std::string* tower = data.GetConvertName_name("challenge_tower");
            // When no converted name exists, the key itself is shown.
            Write(txt_fade_stage, (tower ? *tower : std::string("challenge_tower")) + " " + zone->zone_name);
            Write(txt_fade_stage_sub, {});
            Write(txt_stage_title, zone->zone_name);
        } else {
            Write(txt_fade_stage, zone->zone_name);
            Write(txt_fade_stage_sub, text::Format("Chap. {0}", zone->chapter));
            Write(txt_stage_title, text::Format("Chap. {0} - {1}", zone->chapter, zone->zone_name));
        }
        // The idle screen gets its copy of the stage name here, so it is updated along with the
        // HUD.
        if (Sleepmode* idle = sleepMode.Get()) idle->SetStage(zone->zone_name);
        Show(txt_fade_stage, true);
        Show(txt_fade_stage_sub, true);
    }
    if (engine::TweenAlpha* fade = tw_stageNameAlpha.Get()) {
        fade->Owner().SetActive(true);
        fade->PlayForward();
    }
    CallLater("OnStageNameComplete", 1.5f);
}

// Runs 1.5 s after the name was shown. Rewinding the hidden fade lets the next PlayForward start
// from its beginning.
void UIManager::OnStageNameComplete() {
    if (engine::TweenAlpha* fade = tw_stageNameAlpha.Get()) {
        fade->Owner().SetActive(false);
        fade->ResetToBeginning();
    }
}

void UIManager::SetWaveCount() {
    if (HudInDungeon() || InTower()) {
        Show(obj_wave, false);
        return;
    }
    Show(obj_wave, true);
    const GameManager* stage = gm.Get();
    const MonCamp* camp = stage ? stage->monCamp.Get() : nullptr;
    // Without a monster camp the cleared count reads 0.
    const std::int32_t cleared = camp ? camp->clear_wave_count : 0;
    const ZoneDB* zone = GX::gd->GetZoneDB(GX::pd->current_zone_id);
    const std::int32_t boss = zone ? zone->boss_wave_count : 0;
    Write(lb_wave_count, text::Format("{0}/{1}", cleared, boss));
    // A boss wave count of 0, as with an unknown zone, gives an empty bar instead of a division by
    // zero. 3 of 10 waves fill it to 0.3.
    if (engine::Slider* slider = slider_wave.Get())
        slider->value = boss > 0 ? static_cast<float>(cleared) / static_cast<float>(boss) : 0.0f;
}

void UIManager::SetLevel() {
    const GameManager* stage = gm.Get();
    const BaseUnit* hero = stage ? stage->cHero.Get() : nullptr;
    if (!hero) return;
    // In a dungeon the level comes from the hero unit's own stats, elsewhere from the player data.
    Write(txt_level, std::to_string(HudInDungeon() ? hero->statData.Level() : GX::pd->GetHeroLevel()));
}

void UIManager::SetGold() {
    Write(txt_gold, text::Format("{0:n0}", GX::pd->gold));
}

void UIManager::SetOracle() {
    Write(txt_oracle, text::Format("{0:n0}", GX::pd->oracle));
}

void UIManager::SetBox() {
    const std::int32_t count = GX::pd->GetBoxListCount();
    const std::int32_t space = GX::pd->GetBoxMaxSpace();
    Write(txt_box, text::Format("{0}/{1}", count, space));
    // The percent is whole-number division, so 37 of 120 boxes shows 30%. A capacity of 0 shows 0%
    // to avoid dividing by zero, yet `full` below still turns true for it.
    if (Sleepmode* idle = sleepMode.Get())
        idle->SetBoxPercent(std::to_string(space > 0 ? count * 100 / space : 0) + "%");
    const bool full = count >= space;
    if (engine::Label* label = txt_box.Get())
        label->color = full ? engine::Color{1, 0, 0, 1} : engine::Color::White();
    Show(txt_box_msg, full);
}

// Called from every unpaused frame step, so the count and the indicator follow the player data
// without an event. The label's parent is switched, which hides the whole indicator; outside the
// normal stage mode it is off.
void UIManager::SetGoblinHunter() {
    engine::Label* label = txt_auto_goblin_num.Get();
    engine::GameObject* indicator = label ? label->Owner().Parent() : nullptr;
    const PersistData& player = GX::pd;
    const bool on = GX::gd->stageMode == E_StageMode::NORMAL && player.IsGoblinHunterOn();
    // An active monthly pass shows a fixed text in place of the remaining count.
    if (on && label)
        label->text = player.IsActivated_goblin_hunter_month()
                          ? "무제한"
                          : std::to_string(player.GetCount_goblin_hunter_total());
    if (indicator) indicator->SetActive(on);
}

void UIManager::SetFace() {
    engine::Sprite* face = spr_face.Get();
    if (!face) return;
    // Without a head sprite name the face keeps the sprite it has.
    if (auto head = HeroHeadSpriteName()) face->spriteName = std::move(*head);
}

void UIManager::SetUIAutoDungeonPlay() {
    Show(obj_autoDungeonPlay, GX::gd->dungeonEnteringCount > 0);
}

// ---- timers ------------------------------------------------------------------------------------

void UIManager::SetLimitTimeZone(float delay) {
    const float limit = GX::gd->GetStageTime_stage_time();
    Show(obj_limitTime, limit > 0.0f);
    // Cancelled before the early return, so that moving to a zone without a limit also stops the
    // old countdown. With a limit, it keeps two countdowns from running side by side.
    CancelCalls("CoLimitTime");
    if (limit <= 0.0f) return;
    GameManager* stage = gm.Get();
    // The limit goes to the unit camp, whose CalcLimitTime is called on each step of the
    // countdown.
    if (UnitCamp* camp = stage ? stage->unitCamp.Get() : nullptr) camp->LimitTime = limit;
    // The shown frame reads the whole limit until the countdown's first step.
    SetStageLimitTime(0.0f, limit);
    CallRepeating("CoLimitTime", delay, 0.1f);
}

// The repeating call keeps firing during a pause, but its steps are dropped, so a pause does not
// use up the limit.
void UIManager::CoLimitTime() {
    if (StagePaused()) return;
    GameManager* stage = gm.Get();
    if (UnitCamp* camp = stage ? stage->unitCamp.Get() : nullptr) camp->CalcLimitTime();
}

void UIManager::SetLimitTimeExtraDungeon() {
    if (!HudInDungeon()) return;
    const StageEntryDB* entry = GX::gd->GetExtraDungeonEntry();
    // Only the display depends on a time limit; the play clock below starts in dungeons without
    // one too.
    if (entry && entry->StageTimeLimit != 0) Show(obj_limitTime, true);
    // The old clock must go first: two running at once would add 0.2 s for every 0.1 s played.
    CancelCalls("CoCalcPlayTime");
    CallRepeating("CoCalcPlayTime", 2.0f, 0.1f);
}

void UIManager::CoCalcPlayTime() {
    if (StagePaused()) return;
    // This amount must equal the repeat period given in SetLimitTimeExtraDungeon, or the counted
    // time drifts from the real one. Paused steps add nothing.
    GX::gd->playDungeonSecTime += 0.1f;
    SetUIPlayTime();
}

void UIManager::SetUIPlayTime() {
    GameManager* stage = gm.Get();
    if (UnitCamp* camp = stage ? stage->unitCamp.Get() : nullptr) camp->CalcLimitTime();
}

// `time` is the time used and `max` the limit, so the label counts down. With 59.5 s used of 180
// s, 120.5 s remain: 1205 tenths split into 2 minutes and 0.5 s, shown as "02:00.5".
void UIManager::SetStageLimitTime(float time, float max) {
    // Rounded to tenths before the split, so 59.96 s reads "01:00.0" and never "00:60.0".
    const auto tenths = static_cast<std::int64_t>(std::lround(static_cast<double>(max - time) * 10.0));
    const std::int64_t minutes = tenths / 600;
    Write(txt_limitTime, text::Format("{0:00}:{1:00.0}", minutes, static_cast<double>(tenths % 600) / 10.0));
}

// Stops both clocks, whichever the current mode started; cancelling needs no test of the mode.
void UIManager::StopGame() {
    CancelCalls("CoCalcPlayTime");
    CancelCalls("CoLimitTime");
}

// Both parts are cut, not rounded: 125.9 s shows "02:05".
void UIManager::SetUIRemainTime(engine::Label* label, float seconds) {
    if (!label) return;
    const auto minutes = static_cast<std::int32_t>(seconds / 60.0f);
    const auto rest = static_cast<std::int32_t>(std::fmod(seconds, 60.0f));
    label->text = text::Format("{0:00}:{1:00}", minutes, rest);
}

// Only whole hours are shown, so 7199 s still reads "1h".
void UIManager::SetUIRemainTime_hour(engine::Label* label, std::int64_t seconds) {
    if (label) label->text = text::Format("{0}h", seconds / 3600);
}

// ---- battle flow -------------------------------------------------------------------------------

void UIManager::PlayBoss(bool ignoreWarning) {
    // With the warning skipped, the music starts at once and the flag is left alone.
    if (ignoreWarning) {
        if (GameManager* stage = gm.Get()) stage->PlayBossBGM();
        return;
    }
    // The flag marks the second between this call and CoBossWarning. A dialog that ends in that
    // time sees it and shows the warning itself.
    isBossWarning = true;
    CallLater("CoBossWarning", 1.0f);
}

void UIManager::CoBossWarning() {
    if (GameManager* stage = gm.Get()) stage->PlayBossBGM();
    isBossWarning = false;
    // Idle mode hides only the overlay; the boss music has started all the same.
    if (!IsAlone()) Show(scene_warning, true);
}

void UIManager::ShowFight() {
    // Buttons are blocked from here until CoShowFight ends, about 5 s later.
    Show(scene_blockButton, true);
    StartRoutine(CoShowFight());
}

engine::Routine UIManager::CoShowFight() {
    co_await engine::WaitSeconds(4.0f);
    if (engine::ParticleSystem* fight = scene_fight.Get()) {
        fight->Owner().SetActive(true);
        for (engine::ParticleSystem* p :
             fight->Owner().GetComponentsInChildren<engine::ParticleSystem>(true)) {
            // Stopping first makes each particle system start over, even one still running from an
            // earlier showing.
            p->Stop();
            p->Play();
        }
    }
    co_await engine::WaitSeconds(1.0f);
    // The zone countdown begins only now, without delay, so the fight intro does not cost the
    // player time.
    SetLimitTimeZone(0.0f);
    Show(scene_blockButton, false);
    Show(scene_fight, false);
}

void UIManager::ShowPopUpClear() {
    GameManager* stage = gm.Get();
    if (stage) stage->SetPause(true);
    if (!IsAlone()) Show(scene_clear, true);
    // Scheduled even without a stage manager, so the overlay is still taken down after 2 s.
    CallLater("CoPopClearFinish", 2.0f);
}

void UIManager::CoPopClearFinish() {
    GameManager* stage = gm.Get();
    Show(scene_clear, false);
    if (!stage) return;
    // The clear flag and the pause are both lifted before NextStage, so the next stage does not
    // start with either still set.
    stage->bClear = false;
    stage->SetPause(false);
    stage->NextStage();
}

void UIManager::OpenPopDefeat() {
    GameManager* stage = gm.Get();
    if (stage) stage->SetPause(true);
    // Unlike the clear overlay, this one is shown in idle mode too.
    Show(scene_defeat, true);
    CallLater("CoPopDefeatFinish", 2.0f);
}

void UIManager::CoPopDefeatFinish() {
    GameManager* stage = gm.Get();
    Show(scene_defeat, false);
    if (!stage) return;
    stage->SetPause(false);
    // Set before PrevStage, so the flag is already true while the stage changes back.
    if (UnitCamp* camp = stage->unitCamp.Get()) camp->isRevived = true;
    stage->PrevStage();
}

void UIManager::OpenPopContinue() {
    // The hook returns true when it has handled the revive itself. Without a hook, or when it
    // returns false, the usual continue popup opens.
    if (const auto& open = StageScreens::Current().OpenDungeonRevive; open && open(*this)) return;
    Show(cPopContinue, true);
}

void UIManager::CallbackOnFinishDialogSystem(const T_WEB_SPEECH_INSERT_USER_SPEECH& reply) {
    // A reply without a speech list passes null on, rather than reading an empty optional.
    GX::pd->SetUserSpeechList(reply.tbl_user_speech_list ? &*reply.tbl_user_speech_list : nullptr);
    GameManager* stage = gm.Get();
    if (stage) {
        stage->ResetTimeScale();
        stage->SetPause(false);
    }
    // The boss warning was announced but not shown yet, so it is shown now and the flag cleared.
    // In idle mode the flag is cleared without showing it.
    if (isBossWarning) {
        isBossWarning = false;
        if (!IsAlone()) Show(scene_warning, true);
    }
    FollowCamera(1.0f);
    PlayInterface(true);
}

// ---- idle mode ---------------------------------------------------------------------------------

void UIManager::OnClickAlone() {
    PersistData& player = GX::pd;
    LineMsg* toast = cLineMsg.Get();
    // Only 1 and 0 are swapped. Any other value stays as it is, and since IsAlone tests for
    // nonzero it still counts as idle mode.
    if (player.aloneMode == 1) {
        player.aloneMode = 0;
        if (toast) toast->SetMsg("방치모드가 해제되었습니다.", 2.0f, 0.0f);
    } else if (player.aloneMode == 0) {
        player.aloneMode = 1;
        if (toast) toast->SetMsg("방치모드가 설정되었습니다.", 2.0f, 0.0f);
    }
    SetUIAloneMode();
}

// Brings the whole HUD in line with the mode already stored in the player data, so the mode must
// be changed before this call. The idle screen and the three HUD panels are always switched the
// opposite way.
void UIManager::SetUIAloneMode() {
    const bool on = IsAlone();
    Sleepmode* idle = sleepMode.Get();
    if (idle) idle->Owner().SetActive(on);
    for (const auto* panel : {&Dynamic_Low_Panel, &Dynamic_Middle_Panel, &Static_High_Panel})
        Show(*panel, !on);
    if (on) {
        if (idle) idle->Stop_Time();
    } else {
        SetUIAloneModeTimeLimit();
        if (idle) {
            idle->SetBetteryPercent();
            idle->Go_Time();
        }
    }
    SetUIAloneModeName();
    SetUITkCameraPositon();
}

void UIManager::SetUIAloneModeName() {
    // The text names the state that the next press switches to, not the current one.
    Write(txt_alone_name, IsAlone() ? "OFF" : "ON");
}

// Called on the way out of idle mode. The limit display returns only for a dungeon with a time
// limit, and the zoom slider in every mode except EXTRA_DUNGEON_PREFAB.
void UIManager::SetUIAloneModeTimeLimit() {
    if (HudInDungeon()) {
        const StageEntryDB* entry = GX::gd->GetExtraDungeonEntry();
        if (entry && entry->StageTimeLimit != 0) Show(obj_limitTime, true);
    }
    if (GX::gd->stageMode != E_StageMode::EXTRA_DUNGEON_PREFAB) Show(camZoomSlider, true);
}

void UIManager::ChangeSleepScrollValue() {
    Sleepmode* idle = sleepMode.Get();
    engine::Slider* slider = idle ? idle->sl_Slider.Get() : nullptr;
    // Only a slider dragged fully to 1 leaves idle mode; a shorter drag changes nothing.
    if (!slider || slider->value < 1.0f) return;
    OnClickAlone();
    // Put back to 0 for the next use. If this sets off the change call again, the value is below 1
    // and the test above ends it.
    slider->SetValue(0.0f);
}

void UIManager::InitCamZoom(float val) {
    engine::Slider* slider = camZoomSlider.Get();
    if (!slider) return;
    // The slider holds the zoom above 1: a zoom of 1.6 sets it to 0.6, and values below 1 are held
    // at 0. The slider then starts hidden.
    slider->value = val < 1.0f ? 0.0f : val - 1.0f;
    slider->Owner().SetActive(false);
}
