// The battle HUD core on the virtual clock: counters and names, the limit and play
// timers, the bars, the clear overlay in idle mode and the idle switch.
#include "BattleTestSupport.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/tables/DungeonTables.h"
#include "data/tables/GoodsTables.h"
#include "data/tables/ZoneTables.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "battle/MonCamp.h"
#include "engine/ui/Widget.h"
#include "battle/UIManager.h"
#include "battle/GameManager.h"

namespace battle_test {
namespace {

using GameType::E_StageMode;

// Replaces the camp's limit-time step with a counter, so a test can tell how often a HUD timer
// ran.
class CountingLimitCamp : public UnitCamp {
public:
    int steps = 0;
    void CalcLimitTime() override { ++steps; }
};

class UIManagerTest : public BattleTest {
protected:
    // The singletons are reset before gm takes their addresses, so nothing from another test is
    // left in them. The current zone carries the 5 waves and 30 seconds that the tests below
    // expect.
    UIManagerTest() {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        gm->gd = &GameData::GetInstance();
        gm->pd = &PersistData::GetInstance();
        hud->gm = gm;
        camp = &engine.CreateObject("UnitCamp").AddComponent<CountingLimitCamp>();
        gm->unitCamp = camp;
        ZoneDB zone;
        zone.zone_id = "ZN_003";
        zone.chapter = "3";
        zone.zone_name = "Forest";
        zone.boss_wave_count = 5;
        zone.boss_clear_time = 30;
        GX::gd->dicZoneDB.TryAdd("ZN_003", zone);
        GX::pd->current_zone_id = "ZN_003";
    }
    // Resets again so that the zones and player data filled in here do not reach the next test.
    ~UIManagerTest() override {
        PersistData::ResetInstance();
        GameData::ResetInstance();
    }

    template <class W>
    W& Widget(engine::Handle<W>& slot, const char* name) {
        // The new child plays the part of a HUD widget: the slot is pointed at it and the test
        // reads from it what the HUD wrote. Slots that a test does not need stay unset.
        W& w = hud->Owner().AddChild(name).AddComponent<W>();
        slot = &w;
        return w;
    }
    engine::GameObject& Object(engine::Handle<engine::GameObject>& slot, const char* name) {
        engine::GameObject& o = hud->Owner().AddChild(name);
        slot = &o;
        return o;
    }

    CountingLimitCamp* camp = nullptr;
};

TEST(UIManagerText, TimersReadMinutesAndSecondsAsTheHudWritesThem) {
    struct Case {
        float left;
        const char* text;
    } const limits[] = {{75.2f, "01:15.2"}, {59.96f, "01:00.0"} /* rounded before the split */, {600.0f, "10:00.0"}};
    engine::Engine engine;
    auto& object = engine.CreateObject("HUD");
    auto& hud = object.AddComponent<UIManager>();
    auto& label = object.AddChild("Limit").AddComponent<engine::Label>();
    hud.txt_limitTime = &label;
    for (const Case& c : limits) {
        // The first argument is the time gone: 100 - 75.2 = 24.8 leaves 75.2 to show, and 600 left
        // needs -500.
        hud.SetStageLimitTime(100.0f - c.left, 100.0f);
        EXPECT_EQ(label.text, c.text) << c.left;
    }
    // Here fractions are cut, not rounded: 3599.9 stays below the hour, and 7199 seconds show one
    // full hour without the 59 minutes.
    UIManager::SetUIRemainTime(&label, 3599.9f);
    EXPECT_EQ(label.text, "59:59");
    UIManager::SetUIRemainTime_hour(&label, 7199);
    EXPECT_EQ(label.text, "1h");
}

TEST_F(UIManagerTest, BoxCounterTurnsRedWhenFullAndTheIdlePanelGetsThePercentage) {
    auto& box = Widget(hud->txt_box, "Box");
    auto& full = Widget(hud->txt_box_msg, "BoxFull");
    auto& idle = Widget(hud->sleepMode, "Idle");
    idle.lb_Box_Percent = &idle.Owner().AddChild("box").AddComponent<engine::Label>();
    GX::pd->openBoxInvenNum = 30;
    // Null entries are enough, since the counter goes by the number of keys. 25 of 30 is 83.3
    // percent, shown as 83.
    for (std::int64_t i = 0; i < 25; ++i)
        GX::pd->dicServerBoxList[i] = nullptr;
    hud->SetBox();
    EXPECT_EQ(box.text, "25/30");
    EXPECT_EQ(idle.lb_Box_Percent->text, "83%");
    EXPECT_FALSE(full.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(box.color.g, 1.0f);
    // Keys 25 to 29 bring the count to exactly 30, where the box turns full.
    for (std::int64_t i = 25; i < 30; ++i)
        GX::pd->dicServerBoxList[i] = nullptr;
    hud->SetBox();
    EXPECT_TRUE(full.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(box.color.r, 1.0f);
    EXPECT_FLOAT_EQ(box.color.g, 0.0f);
}

TEST_F(UIManagerTest, StageNameWaveCountAndFaceFollowTheStageMode) {
    auto& fade = Widget(hud->txt_fade_stage, "Fade");
    auto& sub = Widget(hud->txt_fade_stage_sub, "Sub");
    auto& title = Widget(hud->txt_stage_title, "Title");
    auto& waves = Widget(hud->lb_wave_count, "Waves");
    auto& slider = Widget(hud->slider_wave, "WaveSlider");
    auto& idle = Widget(hud->sleepMode, "Idle");
    idle.lb_Stage = &idle.Owner().AddChild("stage").AddComponent<engine::Label>();
    auto& face = Widget(hud->spr_face, "Face");
    auto& monsters = engine.CreateObject("MonCamp").AddComponent<MonCamp>();
    gm->monCamp = &monsters;
    // Two of the zone's five waves are cleared, so the slider stands at 2 / 5 = 0.4.
    monsters.clear_wave_count = 2;

    hud->ShowStageName();
    EXPECT_EQ(fade.text, "Forest");
    EXPECT_EQ(sub.text, "Chap. 3");
    EXPECT_EQ(title.text, "Chap. 3 - Forest");
    EXPECT_EQ(idle.lb_Stage->text, "Forest");
    hud->SetWaveCount();
    EXPECT_EQ(waves.text, "2/5");
    EXPECT_FLOAT_EQ(slider.value, 0.4f);
    EXPECT_TRUE(waves.Owner().ActiveSelf());

    GX::gd->stageMode = E_StageMode::CHALLENGE_TOWER;
    // Makes the label's own object the wave block, so that hiding the block can be read from
    // waves.
    hud->obj_wave = &waves.Owner();
    hud->SetWaveCount();
    EXPECT_FALSE(waves.Owner().ActiveSelf()) << "no wave counter in the tower";
    // The tower's banner takes the display name of the tower from the name table.
    GX::gd->dicConvertNameDB.TryAdd("challenge_tower", ConvertNameDB{"도전의 탑", "", 0});
    ZoneDB floor;
    floor.zone_id = "ZT_001";
    floor.zone_name = "도전의 탑 1층";
    GX::gd->dicZoneDB.TryAdd("ZT_001", floor);
    // ShowStageName looks the zone up by this id, so it is switched before the call. In the tower
    // the banner puts the tower's name before the floor's and the chapter line is emptied.
    GX::pd->current_zone_id = "ZT_001";
    hud->ShowStageName();
    EXPECT_EQ(fade.text, "도전의 탑 도전의 탑 1층");
    EXPECT_EQ(sub.text, "");
    EXPECT_EQ(title.text, "도전의 탑 1층");

    struct Case {
        const char* kingdom;
        const char* sex;
        const char* sprite;
    } const faces[] = {
        {"griffon", "f", "H_BASE_G_F"}, {"zenoid", "m", "H_BASE_Z_M"}, {"other", "m", "H_BASE_F_M"}};
    // The kingdom gives the first letter and the sex the second: griffon with f ends in G_F. An
    // unlisted kingdom falls back on F, which has nothing to do with the sex there.
    for (const Case& c : faces) {
        GX::pd->herokingdom = c.kingdom;
        GX::pd->heroSex = c.sex;
        hud->SetFace();
        EXPECT_EQ(face.spriteName, c.sprite);
    }
}

TEST_F(UIManagerTest, TheZoneLimitTimerStepsEveryTenthAfterItsDelayUnlessPausedOrStopped) {
    auto& limit = Object(hud->obj_limitTime, "Limit");
    // The argument delays the first step, while LimitTime takes the zone's 30 seconds at once.
    hud->SetLimitTimeZone(2.0f);
    EXPECT_TRUE(limit.ActiveSelf());
    EXPECT_FLOAT_EQ(camp->LimitTime, 30.0f);
    AdvanceTo(1.95);
    EXPECT_EQ(camp->steps, 0);
    // A hundredth past the step at 2.5, so clock rounding cannot decide whether that step has run.
    AdvanceTo(2.51);
    EXPECT_EQ(camp->steps, 6) << "at 2.0, 2.1 ... 2.5";
    gm->SetPause(true);
    AdvanceTo(3.01);
    EXPECT_EQ(camp->steps, 6);
    gm->SetPause(false);
    // The pause is lifted first, so only StopGame can be what holds the timer from here on.
    hud->StopGame();
    AdvanceTo(4.0);
    EXPECT_EQ(camp->steps, 6);

    // A zone with default values has no limit, so the display is hidden and no step follows.
    GX::gd->dicZoneDB.TryAdd("ZN_004", ZoneDB{});
    GX::pd->current_zone_id = "ZN_004"; // no time limit
    hud->SetLimitTimeZone(0.0f);
    EXPECT_FALSE(limit.ActiveSelf());
    AdvanceTo(5.0);
    EXPECT_EQ(camp->steps, 6);
}

TEST_F(UIManagerTest, ADungeonCountsPlayTimeFromTwoSecondsAndNeverStartsTheZoneLimit) {
    GX::gd->stageMode = E_StageMode::EXTRA_DUNGEON;
    GX::gd->playDungeonSecTime = 0.0f;
    hud->ResetData();
    // With a delay of 0 this would have stepped the camp before 1.95, so the count of 0 there
    // shows that the dungeon mode ignores it.
    hud->SetLimitTimeZone(0.0f);
    AdvanceTo(1.95);
    EXPECT_EQ(camp->steps, 0);
    AdvanceTo(3.01);
    // 2.0 to 3.0 in tenths makes 11 steps with both ends counted, and 11 x 0.1 gives the 1.1
    // seconds of play time.
    EXPECT_EQ(camp->steps, 11) << "the play-time step from 2.0 to 3.0";
    EXPECT_NEAR(GX::gd->playDungeonSecTime, 1.1f, 1e-4f);
    EXPECT_FALSE(hud->IsCallPending("CoLimitTime"));
}

TEST_F(UIManagerTest, BarsSlideInAndOutOverHalfASecond) {
    auto& top = Object(hud->ui_top, "Top");
    auto& bottom = Object(hud->ui_bottom, "Bottom");
    top.GetTransform().SetLocalPosition({5, 0, 1});
    hud->InitInterface();
    EXPECT_FLOAT_EQ(top.GetTransform().LocalPosition().y, 250.0f);
    EXPECT_FLOAT_EQ(bottom.GetTransform().LocalPosition().y, -350.0f);
    // bInterfaceOn is true from the start of the slide, while bPlayingInterface stays set until it
    // ends, so only the second tells whether the bars are at rest.
    hud->PlayInterface(true);
    EXPECT_TRUE(hud->bPlayingInterface);
    EXPECT_TRUE(hud->bInterfaceOn());
    AdvanceTo(0.3);
    EXPECT_TRUE(hud->bPlayingInterface);
    AdvanceTo(0.6);
    EXPECT_FALSE(hud->bPlayingInterface);
    EXPECT_FLOAT_EQ(top.GetTransform().LocalPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(top.GetTransform().LocalPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(bottom.GetTransform().LocalPosition().y, 0.0f);
    hud->PlayInterface(false);
    // The slide out starts at 0.6 and takes half a second, so it is over by 1.1.
    AdvanceTo(1.2);
    EXPECT_FALSE(hud->bInterfaceOn());
    EXPECT_FLOAT_EQ(bottom.GetTransform().LocalPosition().y, -350.0f);
}

TEST_F(UIManagerTest, IdleModeSwitchesPanelsCaptionCameraAndOverlays) {
    auto& camera = engine.CreateObject("Camera");
    gm->t_cam = &camera;
    auto& toast = Widget(hud->cLineMsg, "Toast");
    auto& caption = Widget(hud->txt_alone_name, "Caption");
    auto& idle = Widget(hud->sleepMode, "Idle");
    auto& panel = Object(hud->Dynamic_Low_Panel, "Low");
    auto& clear = Object(hud->scene_clear, "Clear");
    // New objects start active, so the overlay is hidden by hand to make the later check mean
    // something.
    clear.SetActive(false);

    // The first press moves everything tied to the mode together: the idle panel replaces the low
    // panel, the caption reads OFF while the mode is on, and the camera drops far below the scene.
    // The second press has to undo each of these.
    hud->OnClickAlone();
    EXPECT_EQ(GX::pd->aloneMode, 1);
    EXPECT_EQ(toast.lastMsg, "방치모드가 설정되었습니다.");
    EXPECT_FLOAT_EQ(toast.lastSeconds, 2.0f);
    EXPECT_TRUE(idle.Owner().ActiveSelf());
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(caption.text, "OFF");
    EXPECT_FLOAT_EQ(camera.GetTransform().Position().y, -999.0f);
    EXPECT_FALSE(idle.Timmer);
    // Idle mode holds back only the overlay; the game is still paused.
    hud->ShowPopUpClear();
    EXPECT_FALSE(clear.ActiveSelf()) << "no clear overlay in idle mode";
    EXPECT_TRUE(gm->IsPause());

    hud->OnClickAlone();
    EXPECT_EQ(GX::pd->aloneMode, 0);
    EXPECT_EQ(toast.lastMsg, "방치모드가 해제되었습니다.");
    EXPECT_FALSE(idle.Owner().ActiveSelf());
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(caption.text, "ON");
    // The camera returns to a fixed height, not to where it stood before the first press.
    EXPECT_FLOAT_EQ(camera.GetTransform().Position().y, 0.41f);
    EXPECT_TRUE(idle.Timmer);

    GX::pd->aloneMode = 2; // not a switch state: left alone
    hud->OnClickAlone();
    EXPECT_EQ(GX::pd->aloneMode, 2);
}

} // namespace
} // namespace battle_test
