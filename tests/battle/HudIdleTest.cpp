// The idle-mode panel on real time: clock, countdown, slider and battery.
#include "BattleTestSupport.h"
#include "battle/UIManager.h"
#include "engine/Application.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "platform/PhoneServices.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/Sleepmode.h"

namespace battle_test {
namespace {

// Runs the idle-mode panel frame by frame on unscaled time. The constructor builds the panel
// switched off, so a test can set the device clock or the battery before it activates the panel.
// Battery readings come from PhoneServices and the start time from the static deviceLocalSeconds;
// both outlive a test, so the destructor puts them back. The last test connects the panel to the
// HUD, whose slider handler ends idle mode.
class HudIdleTest : public BattleTest {
protected:
    HudIdleTest() {
        platform::PhoneServices::ResetCurrent();
        engine::GameObject& object = engine.CreateObject("Sleep");
        object.SetActive(false);
        idle = &object.AddComponent<Sleepmode>();
        idle->lb_Time = &object.AddChild("time").AddComponent<engine::Label>();
        idle->lb_Bettery_Percent = &object.AddChild("battery").AddComponent<engine::Label>();
        idle->spr_Bettery = &object.AddChild("icon").AddComponent<engine::Sprite>();
        idle->lb_Black_Time = &object.AddChild("count").AddComponent<engine::Label>();
        idle->obj_Info = &object.AddChild("info");
        idle->sl_Slider = &object.AddChild("slider").AddComponent<engine::Slider>();
    }
    ~HudIdleTest() override {
        Sleepmode::deviceLocalSeconds = nullptr;
        platform::PhoneServices::ResetCurrent();
    }
    void RealFor(double seconds) {
        const double until = engine.GetTime().UnscaledNow() + seconds;
        // Frames are what move the clock, so the loop must run one on every pass.
        while (engine.GetTime().UnscaledNow() < until)
            engine.Frame();
    }
    Sleepmode* idle = nullptr;
};

TEST_F(HudIdleTest, BatteryStepsAndErrWithoutAnAnswer) {
    struct Case {
        int level;
        const char* text;
        // The order matters: 80 comes last, and the check after the loop expects its icon to
        // remain.
        const char* icon;
    } const cases[] = {{51, "51%", "icon_battery_2"}, {97, "97%", "icon_battery_4"},
                       {11, "11%", "icon_battery_1"}, {0, "0%", "icon_battery_1"},
                       {80, "80%", "icon_battery_3"}};
    for (const Case& c : cases) {
        platform::PhoneServices::Current().battery.reading = platform::BatteryService::Reading{c.level, 100};
        idle->SetBetteryPercent();
        EXPECT_EQ(idle->lb_Bettery_Percent->text, c.text);
        EXPECT_EQ(idle->spr_Bettery->spriteName, c.icon);
    }
    // No reading and a negative level both give "err".
    platform::PhoneServices::Current().battery.reading.reset();
    idle->SetBetteryPercent();
    EXPECT_EQ(idle->lb_Bettery_Percent->text, "err");
    EXPECT_EQ(idle->spr_Bettery->spriteName, "icon_battery_3") << "the icon stays";
    platform::PhoneServices::Current().battery.reading = platform::BatteryService::Reading{-1, 100};
    idle->SetBetteryPercent();
    EXPECT_EQ(idle->lb_Bettery_Percent->text, "err");
    engine::ApplicationFacts linux;
    linux.platform = engine::RuntimePlatform::LinuxPlayer;
    engine.GetApplication().SetFacts(linux);
    // The reading is valid again, so only the platform can cause the "err" that follows.
    platform::PhoneServices::Current().battery.reading = platform::BatteryService::Reading{50, 100};
    idle->SetBetteryPercent();
    EXPECT_EQ(idle->lb_Bettery_Percent->text, "err") << "off Android";
}

TEST_F(HudIdleTest, TheClockRollsOverMidnight) {
    // The function keeps returning 23:59:30, so the panel must count on from its first reading by
    // itself. Midnight comes after 30 seconds, and running 31 leaves a second to spare.
    Sleepmode::deviceLocalSeconds = [] { return std::int64_t{23 * 3600 + 59 * 60 + 30}; };
    idle->Owner().SetActive(true);
    idle->Go_Time();
    EXPECT_EQ(idle->lb_Time->text, "23 : 59");
    RealFor(31.0);
    EXPECT_EQ(idle->lb_Time->text, "00 : 00");
    EXPECT_EQ(idle->Hour, 0);
}

TEST_F(HudIdleTest, TheCountdownDarkensAfterTenSecondsAndATouchRestartsIt) {
    idle->Owner().SetActive(true);
    idle->AutoSlideroff(); // held: no spring-back
    engine.Frame();
    EXPECT_EQ(idle->lb_Black_Time->text, "10초 후 화면이 어두워집니다.");
    RealFor(9.9);
    EXPECT_FALSE(idle->Black);
    // Together with the 9.9 seconds above this makes 10.2, just past the limit.
    RealFor(0.3);
    EXPECT_TRUE(idle->Black);
    // The flag is set first and the info is hidden by the frame after it, so one more frame is run
    // before looking.
    engine.Frame();
    EXPECT_FALSE(idle->obj_Info->ActiveSelf());
    idle->TouchOffBlack();
    engine.Frame();
    EXPECT_TRUE(idle->obj_Info->ActiveSelf());
    EXPECT_EQ(idle->lb_Black_Time->text, "10초 후 화면이 어두워집니다.");
}

TEST_F(HudIdleTest, TheSliderSpringsBackOrLeavesIdleModeThroughItsBinding) {
    hud->sleepMode = idle;
    // The handler is bound by component and method name as text, so renaming either one must be
    // matched here.
    engine::Add(idle->sl_Slider->onChange, engine::EventDelegate(hud->Owner(), "UIManager", "ChangeSleepScrollValue"));
    GX::pd->aloneMode = 0;
    hud->OnClickAlone();
    ASSERT_TRUE(idle->Owner().ActiveSelf());

    idle->AutoSlideroff(); // held: no spring-back
    idle->sl_Slider->value = 0.6f;
    RealFor(0.2);
    // While held, the slider neither springs back nor leaves idle mode, even at 0.6.
    EXPECT_FLOAT_EQ(idle->sl_Slider->value, 0.6f);
    idle->AutoSliderOn();
    // Once released, 0.4 is too short a slide and falls back to 0, while the 0.6 below is far
    // enough to leave.
    idle->sl_Slider->value = 0.4f;
    RealFor(0.2);
    EXPECT_FLOAT_EQ(idle->sl_Slider->value, 0.0f);
    EXPECT_EQ(GX::pd->aloneMode, 1);
    idle->sl_Slider->value = 0.6f;
    RealFor(0.2);
    EXPECT_EQ(GX::pd->aloneMode, 0) << "the end of the slider leaves idle mode";
    EXPECT_FALSE(idle->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(idle->sl_Slider->value, 0.0f) << "and puts the slider back";

    // A drag straight to the end leaves as well.
    hud->OnClickAlone();
    // The binding acts within the drag itself, so no frame is run before the checks.
    idle->sl_Slider->DragTo(1.0f);
    EXPECT_EQ(GX::pd->aloneMode, 0);
    EXPECT_FLOAT_EQ(idle->sl_Slider->value, 0.0f);
}

} // namespace
} // namespace battle_test
