#pragma once
// The battle HUD of the stage scene: its life cycle and frame step, the stage reset,
// names and counters, the limit and play timers, the sliding bars, the clear and
// defeat overlays and the idle-mode switch. The gauges, skill bar, buff slots,
// anti-automation check, buttons and status panels keep their places here as the
// calls other parts make; their own work fills them in.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/render/Renderers.h"
#include "battle/HeroSkillUIManager.h"
#include "battle/PartialUIBtnStatDecrease.h"
#include "battle/UIHpGage.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTweens.h"
#include "ui/BuffIconManager.h"
#include "ui/FadeAlpha.h"
#include "ui/HeroInfo.h"
#include "ui/LineMsg.h"
#include "ui/OpenNoticeGame.h"
#include "ui/Sleepmode.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class BaseUnit;
class ClearReward;
class DropArtifactBox;
class GameData;
class HitBuf;
class GameManager;
class Loading;
class PersistData;
class PartialUIAdsGamespeed;
class PartialUIMysteryBoxDesc;
class PopAdsGamespeed;
class PopStatDecreaseHelp;
class PopBuff;
class PopClear;
class UnitData;
class PopReboot;
struct MysteryBoxDB;
struct T_WEB_SPEECH_INSERT_USER_SPEECH;

class UIManager : public engine::Component {
public:
    UIManager();
    UIManager(const UIManager&);

    /// Hidden places of the bars: the top bar at local y 250, the bottom bar at -350.
    static constexpr float if_top_y = 250.0f;
    static constexpr float if_bottom_y = 350.0f;

    engine::Handle<GameManager> gm; ///< the stage manager (found in the scene when not set)
    PersistData* pd = nullptr;
    GameData* gd = nullptr;

    // ---- panels and overlays -------------------------------------------------------------
    engine::Handle<Sleepmode> sleepMode;
    engine::Handle<engine::GameObject> Dynamic_Low_Panel, Dynamic_Middle_Panel, Static_High_Panel;
    engine::Handle<engine::GameObject> labelLayer; ///< parent of the floating hit labels
    engine::Handle<engine::GameObject> labelPool;  ///< root of the hit-label pool
    engine::Handle<FadeAlpha> cInterfaceAlpha;
    engine::Handle<engine::GameObject> ui_top, ui_bottom;
    engine::Handle<LineMsg> cLineMsg; ///< the HUD's toast
    engine::Handle<engine::GameObject> btn_pause;
    engine::Handle<engine::Sprite> spr_face;
    engine::Handle<engine::GameObject> obj_limitTime;
    engine::Handle<engine::Label> txt_limitTime, txt_level, txt_gold, txt_oracle, txt_box, txt_box_msg;
    engine::Handle<engine::Label> txt_stage_title, txt_fade_stage, txt_fade_stage_sub;
    engine::Handle<engine::TweenAlpha> tw_stageNameAlpha;
    engine::Handle<engine::Label> txt_auto_goblin_num, txt_nameSmall, txt_alone_name;
    engine::Handle<engine::GameObject> obj_wave;
    engine::Handle<engine::Label> lb_wave_count;
    engine::Handle<engine::Slider> slider_wave;
    /// Shown while the player asks to return to the lobby after the current stage.
    engine::Handle<engine::GameObject> checkGoMain;
    engine::Handle<engine::GameObject> obj_btnAutoZonePlay, obj_autoZonePlayOn, obj_autoDungeonPlay;
    engine::Handle<engine::GameObject> scene_start;
    engine::Handle<engine::ParticleSystem> scene_fight;
    engine::Handle<engine::GameObject> scene_warning, scene_clear, scene_clearFade, scene_defeat,
        scene_blockButton;
    engine::Handle<engine::GameObject> popPause;
    engine::Handle<engine::GameObject> monHp;                         ///< the monster HP bar
    bool buf_boss = false;                                            ///< the boss buff row is the one shown
    engine::Handle<DropArtifactBox> cDropArtifactBox;                 ///< the mystery box of the HUD
    engine::Handle<PartialUIMysteryBoxDesc> cPartialUIMysteryBoxDesc; ///< the banner of a granted buff box

    // ---- popups and panels held for other parts --------------------------------------------
    engine::Handle<engine::GameObject> cPopContinue;
    engine::Handle<PopClear> cPopClear;
    engine::Handle<ClearReward> cClearReward; ///< the banner of a zone clear
    engine::Handle<PopBuff> cPopBuff;         ///< the offer of an advert mystery box
    engine::Handle<PartialUIAdsGamespeed> cPartialUIAdsGamespeed; ///< the game-speed toggle
    engine::Handle<PopAdsGamespeed> cPopAdsGamespeed;             ///< the game-speed offer
    engine::Handle<PopStatDecreaseHelp> cPopStatDecreaseHelp;     ///< the stat-shortfall help
    engine::Handle<PopReboot> cPopReboot;
    engine::Handle<OpenNoticeGame> cOpenNoticeGame;
    engine::Handle<Loading> cLoading;
    engine::Handle<BuffIconManager> bufMgr_hero; ///< the hero's buff icons
    engine::Handle<engine::BoneAnimator> Door_animation;
    engine::Handle<engine::Slider> camZoomSlider; ///< the player's zoom, 0 to 1

    // ---- state -----------------------------------------------------------------------------
    bool bPlayingInterface = false;
    bool isBossWarning = false;
    engine::Vec3 orgBossHpPos;
    float minZoomVal = 1.0f;           ///< the smallest zoom of a free map
    std::int32_t backstepMaxCount = 0; ///< back-steps allowed before the cool-down (0: none)
    std::int32_t fifthSkillRemainTime = 0;
    float fifthSkillRate = 0.0f;
    std::string fifthSkillRscName;

    [[nodiscard]] bool bInterfaceOn() const { return interfaceOn_; }
    void bInterfaceOn(bool on) { interfaceOn_ = on; }

    // ---- the stage ---------------------------------------------------------------------------
    /// Camera follow off, the bars hidden, the start overlay.
    void ClearStartFade();
    /// Redraws everything for a new stage.
    void ResetData();
    /// The clear fade, unless in idle mode.
    void ClearFade();
    void StartScene();
    void InitInterface();
    /// Slides the bars in or out over 0.5 s.
    void PlayInterface(bool bIn);
    void OnPlayInterfaceCompleted() { bPlayingInterface = false; }
    void FollowCamera(float t);
    void CoMoveCamera();
    void OnStartSceneFinish() { PlayInterface(true); }
    void OnStartFadeFinish();
    void FadeAlphaComplete() { InitDash(); }
    void SetUITkCameraPositon();

    // ---- names and counters ------------------------------------------------------------------
    void ShowStageName();
    void OnStageNameComplete();
    void SetWaveCount();
    virtual void SetLevel();
    void SetUIMoney() {
        SetGold();
        SetOracle();
    }
    void SetGold();
    void SetOracle();
    void SetBox();
    void SetGoblinHunter();
    void SetFace();
    void SetUIAutoDungeonPlay();

    // ---- timers --------------------------------------------------------------------------------
    /// The zone's boss time limit, counted every 0.1 s after `delay` seconds.
    void SetLimitTimeZone(float delay);
    void SetLimitTimeExtraDungeon();
    void CoLimitTime();
    void CoCalcPlayTime();
    void SetUIPlayTime();
    /// "mm:ss.s" of the time left.
    void SetStageLimitTime(float time, float max);
    /// Ends the limit and play-time steps.
    void StopGame();
    static void SetUIRemainTime(engine::Label* label, float seconds);
    static void SetUIRemainTime_hour(engine::Label* label, std::int64_t seconds);

    // ---- battle flow ---------------------------------------------------------------------------
    void PlayBoss(bool ignoreWarning);
    void CoBossWarning();
    void ShowFight();
    /// Pause, the clear overlay (not in idle mode), and 2 s later the next stage.
    void ShowPopUpClear();
    void CoPopClearFinish();
    /// Pause, the defeat overlay, and 2 s later the previous stage.
    void OpenPopDefeat();
    void CoPopDefeatFinish();
    virtual void OpenPopContinue();
    void CallbackOnFinishDialogSystem(const T_WEB_SPEECH_INSERT_USER_SPEECH& reply);

    // ---- idle mode -----------------------------------------------------------------------------
    void OnClickAlone();
    void SetUIAloneMode();
    void SetUIAloneModeName();
    void SetUIAloneModeTimeLimit();
    /// Bound to the idle panel's slider: at its end, idle mode off and the slider back to 0.
    void ChangeSleepScrollValue();

    // ---- places of the rest of the HUD ---------------------------------------------------------
    void OnPauseResume() {}
    void ResetCombo() {}
    void OnClickStatDecrease() {}
    /// Hides the field box, then pays out its id.
    void SetRewardMysteryBox();
    /// Pays out a box by id: a buff box's seconds and banner, gold, the lightning and meteor
    /// attacks, oracle; then the box's advert cool-down. Nothing for an id without a row.
    void SetRewardMysteryBox(std::int32_t id);
    // ---- switches (UIManagerControls.cpp) --------------------------------------------------------
    /// Auto zone off and its button hidden until the zone was cleared; its mark follows the setting.
    void SetUIAutoZone();
    void OnClickAutoZonePlay();
    void OnClickCancelAutoDungeonPlay();
    /// Flips the return-to-lobby mark after the current stage.
    void OnClickReservMain();
    /// The camera's zoom: the larger of `minZoomVal` and the slider value + 1.
    void OnCamZoomValue();
    /// Keeps the slider value as the stage's zoom and under "camZoom".
    void OnDragFinishCamZoomSlider();
    /// The guard button back to alpha 1.
    void CoGuardCool();
    /// False for the hit states that show no icon (knock-back, knock-down, slow).
    [[nodiscard]] static bool IsShowingDebuf(std::int32_t state);
    /// The remaining display time of a status effect, 0 without one.
    [[nodiscard]] static float GetDurationTime(const HitBuf* buf);

    // ---- hero tooltip (UIManagerStatus.cpp) ------------------------------------------------------
    engine::Handle<engine::GameObject> tr_tooltip, tr_toolTipArrow, obj_equipPointWarning;
    engine::Handle<engine::Label> txt_exp_tooltip, txt_equipPoint, txt_reserveMain;
    HeroInfo heroInfo; ///< the hero summary inside the tooltip
    bool isToolTipOn = false;
    void OnClickHeroStatus();
    void HeroToolTipOn();
    void HeroToolTipOff();
    void ShowUIHeroExpToolTip();
    /// Hero point against dungeon point; red with the warning mark while short.
    void SetDungeonPoint();

    // ---- gauges (UIManagerGauges.cpp) ------------------------------------------------------------
    /// Hero HP label and fill; a running fill tween (id 111) holds unless forced.
    virtual void SetUIHeroHpGage(bool forceSet);
    virtual void SetUIHeroExpGage();
    /// The monster bar hidden, its fill and scale 1.
    void SetMonGage();
    void MonGageDisable();
    /// Shows the monster bar for a hit on `unit` (not in idle mode); hidden 3 s later without a boss.
    void CalcMonHpGage(BaseUnit* unit, std::int64_t point);
    /// The bar for a boss's change, also in idle mode and without the delayed hide.
    void CalcBossHpGage(BaseUnit* unit, std::int64_t point);
    /// The boss's name and the bar for a boss's stat record.
    void ShowBossStatus(const UnitData* data);
    void SetMonName(const UnitData* data);
    void OnShakeBossHpFinish();
    void CoHideMonHpBar();
    /// Picks the monster or boss icon row for `unit` and fills it.
    void RefreshMonBufUI(BaseUnit* unit);

    // ---- buff slots (UIManagerBuffs.cpp) ---------------------------------------------------------
    static constexpr int kBuffSlotCount = 12;
    static constexpr int kBoxBuffCount = 15;
    virtual void SetUIBuffSlot(std::int32_t style, std::int32_t type, const std::string& iconName, std::int32_t sec);
    virtual void ClearUIBuffSlot(std::int32_t type);
    /// The HUD buff slot of a mystery-box buff.
    virtual void SetUIBuffSlot_mystery_box(const MysteryBoxDB& row);
    void InitMysteryBox_buff();
    /// Counts the box buffs down once per real second.
    void CheckMysteryBox_buff();
    void ClearMysteryBox_buff(std::int32_t id);
    void SetUIMysteryBox_buff(std::int32_t id, std::int32_t time);
    void CoCalcSkillRemainTime();

    // ---- anti-automation and controls (UIManagerControls.cpp) ------------------------------------
    void init_Macro_Count();
    void MacroCountAdd();
    void Set_Random_MacroPad();
    void OnclickNumPad(engine::GameObject* key);
    void OnclickResetNumPad(engine::GameObject* key);
    /// The pad's key and reset buttons as the scene binds them: the key by its object's name.
    void OnclickNumPadKey(const std::string& keyName);
    void OnclickResetNumPadKey() { OnclickResetNumPad(nullptr); }
    void CloseMacroCheck();
    /// Hides the buttons of `MacroLockBtn` when `b_Lock`.
    virtual void MacroLock(bool b_Lock);
    void OnClickPause();
    void PlayPause();
    void PlayContinue();
    void InitDash();
    virtual void PressHeroGuard(bool is100Percent);
    virtual void ReleaseHeroGuard(bool is100Percent);
    void OnPressHeroGuard();
    /// The guard button's release by touch.
    virtual void OnReleaseHeroGuard();
    void OnPressForward();
    void OnPressBackward();
    void OnPressHeroAttack();
    virtual void SetAttackBtnRotation();

    // ---- gauge, buff, pad and control widgets -------------------------------------------------
    engine::Handle<engine::Sprite> spr_hp_fg, spr_exp_fg, spr_mon_hp_fg;
    engine::Handle<engine::Label> txt_hp_num, txt_mon_name;
    engine::Handle<UIHpGage> cHpGage;
    engine::Handle<BuffIconManager> bufMgr_mon, bufMgr_boss;
    std::array<std::int32_t, kBuffSlotCount> buffSlotList{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::vector<engine::Handle<engine::GameObject>> obj_buffSlotList;
    engine::Handle<engine::Grid> grid_buff_slot;
    std::array<engine::Handle<engine::Label>, kBoxBuffCount> buffArtifactTimeList{};
    std::int32_t skillRemainTime = 0;
    engine::Handle<engine::Label> txt_skillRemainTime, txt_fifthSkillRemainTime;
    float fUnscaledFlewTime = 0.0f;
    std::int32_t MacroCount = 0, MaxMacroCount = 0;
    bool PopMacroOn = false;
    engine::Handle<engine::GameObject> MacroCheck;
    std::vector<engine::Handle<engine::Label>> NumPadLabel, ComPareLabel;
    engine::Handle<engine::Label> ChanceNum;
    std::int32_t iChanceNum = 5;
    std::vector<engine::Handle<engine::GameObject>> MacroLockBtn;
    bool bMacroLock = false;
    engine::Handle<engine::Sprite> spr_attack, spr_guard, spr_backstep, spr_dash;
    std::int32_t backstep_count = 0;
    HeroSkillUIManager skillMgr; ///< the skill bar
    engine::Handle<PartialUIBtnStatDecrease> cPartialUIBtnStatDecrease;
    /// Run when a skill button starts its skill, and when the hero's guard blocks a hit: the
    /// template binds what shows then (the skill cut-in, the counter flash).
    engine::EventList onSkillCast, onGuardBlock;
    void OnClickSkill_0() { OnClickSkill(0); }
    void OnClickSkill_1() { OnClickSkill(1); }
    void OnClickSkill_2() { OnClickSkill(2); }
    void OnClickSkill_3() { OnClickSkill(3); }
    void OnClickSkill_4() { OnClickSkill(4); }
    void OnClickSkill(int index) {
        if (skillMgr.OnClickSkill(index)) engine::Execute(onSkillCast);
    }
    void OnHeroGuardBlock() { engine::Execute(onGuardBlock); }

    // ---- auto skill and the fifth skill (UIManagerSkills.cpp) -------------------------------------
    engine::Handle<engine::GameObject> obj_skillAutoOn; ///< shown while auto skills are on
    /// Flips auto skills (stored under "skillAuto"), then `SetUISkillAuto`.
    void OnClickSkillAuto();
    void SetUISkillAuto();
    /// Starts the fifth-skill buff of `GameData::fifthSkillName`: its rate, sound, weapon
    /// glow, buff slot and the per-second countdown.
    void SetSkill_FIFTH();
    void CoCalcFitthSkillRemainTime();

    /// Sets the zoom slider to val - 1 (0 below 1) and hides it.
    void InitCamZoom(float val);

    static void DeclareMethods(engine::MethodTable& table);
    /// Each buff slot's icon and time; a HUD without buff slots (the tool scenes') shows no buffs.
    static void Lookups(engine::ChildLookups& l) {
        l.IfGivenBelow("obj_buffSlotList", "spr_icon")
            .IfGivenBelow("obj_buffSlotList", "txt_time");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("gm", &UIManager::gm)
            .Add("sleepMode", &UIManager::sleepMode)
            .Add("Dynamic_Low_Panel", &UIManager::Dynamic_Low_Panel)
            .Add("Dynamic_Middle_Panel", &UIManager::Dynamic_Middle_Panel)
            .Add("Static_High_Panel", &UIManager::Static_High_Panel)
            .Add("labelLayer", &UIManager::labelLayer)
            .Add("labelPool", &UIManager::labelPool)
            .Add("cInterfaceAlpha", &UIManager::cInterfaceAlpha)
            .Add("ui_top", &UIManager::ui_top)
            .Add("ui_bottom", &UIManager::ui_bottom)
            .Add("cLineMsg", &UIManager::cLineMsg)
            .Add("btn_pause", &UIManager::btn_pause)
            .Add("spr_face", &UIManager::spr_face)
            .Add("obj_limitTime", &UIManager::obj_limitTime)
            .Add("txt_limitTime", &UIManager::txt_limitTime)
            .Add("txt_level", &UIManager::txt_level)
            .Add("txt_gold", &UIManager::txt_gold)
            .Add("txt_oracle", &UIManager::txt_oracle)
            .Add("txt_box", &UIManager::txt_box)
            .Add("txt_box_msg", &UIManager::txt_box_msg)
            .Add("txt_stage_title", &UIManager::txt_stage_title)
            .Add("txt_fade_stage", &UIManager::txt_fade_stage)
            .Add("txt_fade_stage_sub", &UIManager::txt_fade_stage_sub)
            .Add("tw_stageNameAlpha", &UIManager::tw_stageNameAlpha)
            .Add("txt_auto_goblin_num", &UIManager::txt_auto_goblin_num)
            .Add("txt_nameSmall", &UIManager::txt_nameSmall)
            .Add("txt_alone_name", &UIManager::txt_alone_name)
            .Add("obj_wave", &UIManager::obj_wave)
            .Add("lb_wave_count", &UIManager::lb_wave_count)
            .Add("slider_wave", &UIManager::slider_wave)
            .Add("checkGoMain", &UIManager::checkGoMain)
            .Add("obj_btnAutoZonePlay", &UIManager::obj_btnAutoZonePlay)
            .Add("obj_autoZonePlayOn", &UIManager::obj_autoZonePlayOn)
            .Add("obj_autoDungeonPlay", &UIManager::obj_autoDungeonPlay)
            .Add("scene_start", &UIManager::scene_start)
            .Add("scene_fight", &UIManager::scene_fight)
            .Add("scene_warning", &UIManager::scene_warning)
            .Add("scene_clear", &UIManager::scene_clear)
            .Add("scene_clearFade", &UIManager::scene_clearFade)
            .Add("scene_defeat", &UIManager::scene_defeat)
            .Add("scene_blockButton", &UIManager::scene_blockButton)
            .Add("popPause", &UIManager::popPause)
            .Add("monHp", &UIManager::monHp)
            .Add("cPopContinue", &UIManager::cPopContinue)
            .Add("cPopClear", &UIManager::cPopClear)
            .Add("cClearReward", &UIManager::cClearReward)
            .Add("cPopBuff", &UIManager::cPopBuff)
            .Add("cPartialUIAdsGamespeed", &UIManager::cPartialUIAdsGamespeed)
            .Add("cPopAdsGamespeed", &UIManager::cPopAdsGamespeed)
            .Add("cPopStatDecreaseHelp", &UIManager::cPopStatDecreaseHelp)
            .Add("cDropArtifactBox", &UIManager::cDropArtifactBox)
            .Add("cPartialUIMysteryBoxDesc", &UIManager::cPartialUIMysteryBoxDesc)
            .Add("cPopReboot", &UIManager::cPopReboot)
            .Add("cOpenNoticeGame", &UIManager::cOpenNoticeGame)
            .Add("cLoading", &UIManager::cLoading)
            .Add("bufMgr_hero", &UIManager::bufMgr_hero)
            .Add("Door_animation", &UIManager::Door_animation)
            .Add("camZoomSlider", &UIManager::camZoomSlider)
            .Add("spr_hp_fg", &UIManager::spr_hp_fg)
            .Add("spr_exp_fg", &UIManager::spr_exp_fg)
            .Add("spr_mon_hp_fg", &UIManager::spr_mon_hp_fg)
            .Add("txt_hp_num", &UIManager::txt_hp_num)
            .Add("txt_mon_name", &UIManager::txt_mon_name)
            .Add("cHpGage", &UIManager::cHpGage)
            .Add("bufMgr_mon", &UIManager::bufMgr_mon)
            .Add("bufMgr_boss", &UIManager::bufMgr_boss)
            .Add("obj_buffSlotList", &UIManager::obj_buffSlotList)
            .Add("grid_buff_slot", &UIManager::grid_buff_slot)
            .Add("MacroCheck", &UIManager::MacroCheck)
            .Add("NumPadLabel", &UIManager::NumPadLabel)
            .Add("ComPareLabel", &UIManager::ComPareLabel)
            .Add("ChanceNum", &UIManager::ChanceNum)
            .Add("MacroLockBtn", &UIManager::MacroLockBtn)
            .Add("spr_attack", &UIManager::spr_attack)
            .Add("spr_guard", &UIManager::spr_guard)
            .Add("spr_backstep", &UIManager::spr_backstep)
            .Add("spr_dash", &UIManager::spr_dash)
            .Add("skillMgr", &UIManager::skillMgr)
            .Add("onSkillCast", &UIManager::onSkillCast)
            .Add("onGuardBlock", &UIManager::onGuardBlock)
            .Add("obj_skillAutoOn", &UIManager::obj_skillAutoOn)
            .Add("tr_tooltip", &UIManager::tr_tooltip)
            .Add("heroInfo", &UIManager::heroInfo)
            .Add("tr_toolTipArrow", &UIManager::tr_toolTipArrow)
            .Add("obj_equipPointWarning", &UIManager::obj_equipPointWarning)
            .Add("txt_exp_tooltip", &UIManager::txt_exp_tooltip)
            .Add("txt_equipPoint", &UIManager::txt_equipPoint)
            .Add("txt_reserveMain", &UIManager::txt_reserveMain)
            .Add("txt_skillRemainTime", &UIManager::txt_skillRemainTime,
                 engine::Optional("taken from the buff slot that shows the timed skill buff when it starts"))
            .Add("txt_fifthSkillRemainTime", &UIManager::txt_fifthSkillRemainTime,
                 engine::Optional("taken from the buff slot that shows the fifth skill's buff when it starts"))
            .Add("cPartialUIBtnStatDecrease", &UIManager::cPartialUIBtnStatDecrease);
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
    [[nodiscard]] bool IsAlone() const;
    [[nodiscard]] bool StagePaused() const;
    engine::Routine CoOpenDoor();
    engine::Routine CoShowFight();
    void SlideBar(engine::GameObject* bar, float from, float to);

    bool interfaceOn_ = false;
};

/// Registers the battle HUD's panels and popups and the background effects for the
/// stage scene's template; the HUD itself and its screen popups come through
/// StageScreens::RegisterTemplateTypes.
void RegisterHudTemplateTypes();
