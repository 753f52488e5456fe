// The tween controllers, the small fades and ping-pongs, the HSV animators and the
// scrolling backgrounds, on the virtual clock.

#include "data/GameData.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/WidgetTweens.h"
#include "state/GX.h"
#include "support/EngineTest.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/template/TemplateLibrary.h"
#include "support/JsonText.h"
#include "ui/BombPack.h"
#include "ui/ConstShader.h"
#include "ui/CustomColor.h"
#include "ui/VisualEffectTypes.h"
#include "ui/CustomHSVColor.h"
#include "ui/FadeAnimators.h"
#include "ui/HSVColorAnimators.h"
#include "ui/ScrollingBackgrounds.h"
#include "ui/TweenControllers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Resets the game data before and after each test, since the tests write to global state such as
// the in-out slots and the music volume. Without it a saved side would leak into the next panel.
class VisualEffectsTest : public testing_support::EngineTest {
protected:
    VisualEffectsTest() {
        GameData::ResetInstance();
        PersistData::ResetInstance();
    }
    ~VisualEffectsTest() override {
        GameData::ResetInstance();
        PersistData::ResetInstance();
    }
    // Runs to an absolute time on the virtual clock, while Advance counts from now. It stops on
    // the first frame at or past the given time, so it can overshoot by a part of a frame.
    void AdvanceTo(double seconds) {
        while (engine.GetTime().Now() < seconds)
            engine.Frame();
    }
    /// An inactive object to fill before it is shown.
    engine::GameObject& Hidden(const char* name) {
        engine::GameObject& o = engine.CreateObject(name);
        o.SetActive(false);
        return o;
    }
};

TEST_F(VisualEffectsTest, AnInOutPanelRemembersItsSideInItsSlotForTheRun) {
    // A saved 2 means out and 0 falls back to in. With NONE the panel must ignore the slots even
    // though all three hold 2.
    struct Case {
        TC_InOut::E_SaveMemory slot;
        std::int32_t saved;
        TC_InOut::E_InOut shown;
    } const cases[] = {
        {TC_InOut::E_SaveMemory::NONE, 2, TC_InOut::E_InOut::IN},
        {TC_InOut::E_SaveMemory::SLOT_2, 0, TC_InOut::E_InOut::IN},
        {TC_InOut::E_SaveMemory::SLOT_2, 2, TC_InOut::E_InOut::OUT},
    };
    for (const Case& c : cases) {
        // The neighbours of the slot under test hold 2, so in the second case reading the wrong
        // slot would bring the panel up on the out side.
        GX::gd->saveTweenInOutSlot = {2, c.saved, 2};
        engine::GameObject& panel = Hidden("Panel");
        auto& inOut = panel.AddComponent<TC_InOut>();
        inOut.pos_out = {100, 0, 0};
        inOut.useSave = c.slot;
        // The slot and the out position are set beforehand because the panel picks its side on
        // activation and jumps there without a slide.
        panel.SetActive(true);
        EXPECT_EQ(inOut.initState, c.shown) << static_cast<int>(c.slot) << " " << c.saved;
        EXPECT_FLOAT_EQ(panel.GetTransform().LocalPosition().x, c.shown == TC_InOut::E_InOut::OUT ? 100 : 0);
    }
}

TEST_F(VisualEffectsTest, AnInOutSlideTakesItsTimeInRealSecondsAndIgnoresClicksMeanwhile) {
    engine::GameObject& panel = Hidden("Panel");
    auto& inOut = panel.AddComponent<TC_InOut>();
    inOut.pos_out = {100, 0, 0};
    inOut.useSave = TC_InOut::E_SaveMemory::SLOT_1;
    inOut.spr_icon = &panel.AddChild("Icon").AddComponent<engine::Sprite>();
    panel.SetActive(true);
    // At double speed a slide on scaled time would be over after about half a second. Finding it
    // still running at 0.9 s and finished at 1.1 s shows that it goes by unscaled time.
    engine.GetTime().SetTimeScale(2.0f);
    inOut.OnClickInOut();
    EXPECT_EQ(GX::gd->saveTweenInOutSlot[0], 2) << "the slot holds the new side at the start";
    EXPECT_EQ(inOut.spr_icon->flip, engine::Flip::Nothing) << "the icon flips at the end";
    // initState switches when the slide starts, so a second click that got through would turn it
    // back to IN and overwrite the slot.
    inOut.OnClickInOut();
    EXPECT_EQ(inOut.initState, TC_InOut::E_InOut::OUT) << "a click during the slide is ignored";
    Advance(0.9);
    EXPECT_TRUE(inOut.isTweening);
    Advance(0.2);
    EXPECT_FALSE(inOut.isTweening);
    EXPECT_EQ(inOut.spr_icon->flip, engine::Flip::Horizontally);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalPosition().x, 100);
}

// Template entries name the controllers' operations; each call goes through the entry as a
// bound button runs it.
TEST_F(VisualEffectsTest, TemplateEntriesReachTheControllersOperationsByName) {
    // Builds the delegate from the owner, the registered type name and a method name, as a
    // template entry would. Execute returns true if the call reached a method, so a name missing
    // from the type's table fails here.
    const auto call = [](engine::Component& c, const char* method, engine::EventArgument arg = {}) {
        return engine::EventDelegate(c.Owner(), c.Type().name, method, std::move(arg)).Execute();
    };
    auto& inOut = engine.CreateObject("Panel").AddComponent<TC_InOut>();
    inOut.pos_out = {100, 0, 0};
    EXPECT_TRUE(call(inOut, "OnClickInOut"));
    EXPECT_TRUE(inOut.isTweening);

    auto& rect = engine.CreateObject("Mover").AddComponent<RectMover>();
    rect.pos = {{0, 0, 0}, {4, 0, 0}};
    rect.duration = 1;
    EXPECT_TRUE(call(rect, "Off"));
    EXPECT_FALSE(rect.tween);
    EXPECT_TRUE(call(rect, "On"));
    EXPECT_TRUE(rect.tween);

    engine::GameObject& floating = Hidden("Floating");
    auto& center = floating.AddComponent<CenterLabelTweening>();
    center.label = &floating.AddChild("Label").AddComponent<engine::Label>();
    center.moveTime = 0.5f;
    // Set takes its text as the event argument and also shows the object, which was hidden until
    // now. The move itself waits for StartTween.
    EXPECT_TRUE(call(center, "Set", std::string("+100")));
    EXPECT_EQ(center.label->text, "+100");
    EXPECT_TRUE(floating.ActiveSelf());
    EXPECT_TRUE(call(center, "StartTween"));
    Advance(0.6);
    EXPECT_FALSE(floating.ActiveSelf()) << "hidden at the end of its move time";

    auto& mgr = engine.CreateObject("Mgr").AddComponent<DelayedObjectActiveMgr>();
    // Created active, so finding it hidden at the end is the manager's doing.
    engine::GameObject& target = engine.CreateObject("Target");
    mgr.SetObject(&target, 1.0f);
    EXPECT_TRUE(call(mgr, "RevokeObject"));
    EXPECT_FALSE(mgr.isOn);
    EXPECT_FALSE(target.ActiveSelf());

    engine::GameObject& body = engine.CreateObject("Body");
    auto& check = body.AddComponent<AnimationTimeCheck>();
    // The animator has no clips at all, yet the last name is still listed: the list is fixed and
    // doesn't come from the animator.
    check.anim = &body.AddComponent<engine::BoneAnimator>();
    EXPECT_TRUE(call(check, "CheckTime"));
    EXPECT_NE(engine::Clipboard::Text().find("attack_w\t"), std::string::npos);
}

// The manager handles one object at a time: SetObject starts the wait, and the stored callback
// runs at the moment the object is shown.
TEST_F(VisualEffectsTest, TheDelayedActivatorShowsStrictlyAfterItsDelayAndRunsItsCallbackOnce) {
    auto& mgr = engine.CreateObject("Mgr").AddComponent<DelayedObjectActiveMgr>();
    engine::GameObject& target = Hidden("Target");
    int calls = 0;
    mgr.SetObject(&target, 0.5f)->OnActive([&] {
        ++calls;
        // Adds 100 so that a second run would stand out as 101. It also checks that the manager
        // clears its callback after running it, which throws away one stored meanwhile.
        mgr.OnActive([&] { calls += 100; });
    });
    // Whole frames of 0.25 s: the count equals the delay on the second frame.
    engine.GetTime().SetTimeScale(1.0f);
    // 0.25 is exact in binary, so two frames add up to precisely 0.5 and the comparison is tested
    // at equality, without rounding. The third frame reaches 0.75 and shows the target.
    for (int frame = 0; frame < 2; ++frame)
        engine.LongFrame(0.25f);
    EXPECT_FALSE(target.ActiveSelf()) << "equal to the delay is not above it";
    engine.LongFrame(0.25f);
    EXPECT_TRUE(target.ActiveSelf());
    Advance(2);
    EXPECT_EQ(calls, 1) << "a callback stored by the callback is dropped";

    engine::GameObject& other = Hidden("Other");
    mgr.SetObject(&other, 1.0f);
    EXPECT_FALSE(target.ActiveSelf()) << "a new object hides the previous one";
    // Called before the 1 s is up, so it has to cancel the wait as well as hide the object;
    // otherwise the target would appear during the next two seconds.
    mgr.RevokeObject();
    Advance(2);
    EXPECT_FALSE(other.ActiveSelf());
}

TEST_F(VisualEffectsTest, DelayedSwitchesCountFromEachShow) {
    engine::GameObject& a = engine.CreateObject("A");
    engine::GameObject& b = engine.CreateObject("B");
    engine::GameObject& visibleRoot = Hidden("Visible");
    auto& visible = visibleRoot.AddComponent<TC_Visible>();
    // False means the listed objects are visible during the wait and hidden after it.
    visible.isEnable = false;
    visible.time = 1;
    visible.obj_list = {&a};
    engine::GameObject& disableRoot = Hidden("Disable");
    auto& disable = disableRoot.AddComponent<OBJ_Disable>();
    disable.time = 1;
    disable.obj_list = {&b};
    visibleRoot.SetActive(true);
    disableRoot.SetActive(true);
    EXPECT_TRUE(a.ActiveSelf()) << "shown for the wait, then hidden";
    Advance(0.5);
    // Hiding and showing restarts the wait. This root was first due at 1.0 s; shown again at 0.5
    // s, it is due at 1.5 s. So b is still there at 1.1 s, when a has gone, and is hidden at 1.6
    // s.
    disableRoot.SetActive(false);
    disableRoot.SetActive(true);
    Advance(0.6);
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_TRUE(b.ActiveSelf()) << "the second show put the hide back";
    Advance(0.5);
    EXPECT_FALSE(b.ActiveSelf());
}

TEST_F(VisualEffectsTest, AMoverWithoutPointsAndABackgroundWithoutPicturesDoNothing) {
    engine::GameObject& mover = Hidden("Mover");
    auto& rect = mover.AddComponent<RectMover>();
    rect.duration = 1;
    // Activation with an empty point list must not start a tween, nor read a first point that
    // isn't there.
    mover.SetActive(true);
    Advance(0.5);
    EXPECT_FALSE(rect.tween);

    // The path is 4 + 4 = 8 units long and takes 1 s. At 0.25 s that makes 2 units, halfway along
    // the first side; at 0.75 s it makes 6, halfway up the second. The tolerance covers the
    // distance of a frame or so.
    rect.pos = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}};
    rect.On();
    Advance(0.25);
    EXPECT_NEAR(mover.GetTransform().LocalPosition().x, 2, 0.2) << "straight segments at one speed";
    Advance(0.5);
    EXPECT_NEAR(mover.GetTransform().LocalPosition().y, 2, 0.2);
    mover.SetActive(false);
    EXPECT_FLOAT_EQ(mover.GetTransform().LocalPosition().y, 0) << "back on the first point";

    engine::GameObject& slides = Hidden("Slides");
    auto& moving = slides.AddComponent<MovingBackground>();
    moving.fTime_anim = 1;
    moving.textures = {&slides.AddChild("Front").AddComponent<engine::Texture>(),
                       &slides.AddChild("Back").AddComponent<engine::Texture>()};
    // Only one of the two widgets has a picture, and the check joins both names. It holds
    // whichever widget is in front and fails if either picture is replaced.
    moving.textures[0]->texture = "kept";
    slides.SetActive(true);
    Advance(2.5);
    EXPECT_EQ(moving.textures[0]->texture + moving.textures[1]->texture, "kept");
    moving.res_tex = {"p0", "p1", "p2"};
    // The pictures arrive after the first start, so the object is hidden and shown to begin again
    // with them. Just over one 1 s round later the index has moved on to 1.
    slides.SetActive(false);
    slides.SetActive(true);
    Advance(1.05);
    EXPECT_EQ(moving.index_tex, 1);
    EXPECT_EQ(moving.textures[1]->texture, "p1") << "the new back widget gets the next picture";
}

TEST_F(VisualEffectsTest, FadesEndAsTheirTemplatesSay) {
    engine::GameObject& fading = Hidden("Fading");
    auto& ramp = fading.AddComponent<FadingObject>();
    ramp.sprite = &fading.AddComponent<engine::Sprite>();
    fading.SetActive(true);
    // Counts frames rather than seconds, because the ramp is one frame away from full alpha and a
    // single extra frame would change the result.
    for (int frame = 0; frame < 120; ++frame)
        engine.Frame();
    EXPECT_LT(ramp.sprite->color.a, 1.0f) << "one frame short of opaque";
    EXPECT_GT(ramp.sprite->color.a, 0.95f);

    engine::GameObject& ui = Hidden("UiFade");
    auto& uiFade = ui.AddComponent<UiFadeAlpha>();
    // Longer than the fixed 2 s after which the object hides itself, so the check at 2.1 s can
    // tell that limit from the end of the fade.
    uiFade.time = 3;
    uiFade.widgetList = {&ui.AddComponent<engine::Sprite>()};
    ui.SetActive(true);
    Advance(2.1);
    EXPECT_FALSE(ui.ActiveSelf()) << "hidden 2 s after the play, before a longer fade ends";

    engine::GameObject& tw = Hidden("TwAlpha");
    auto& once = tw.AddComponent<TwAlpha>();
    once.spr = &tw.AddComponent<engine::SpriteRenderer>();
    // A positive count doesn't repeat the fade: alpha has come to rest at 0 when it is read after
    // 2.5 s.
    once.loopCount = 3;
    tw.SetActive(true);
    Advance(2.5);
    EXPECT_FLOAT_EQ(once.spr->color.a, 0) << "any count but a negative one plays once";
}

TEST_F(VisualEffectsTest, ColourPingPongsSwingOverTwoOverSpeedSeconds) {
    engine::GameObject& o = engine.CreateObject("Swing");
    auto& colour = o.AddComponent<PingPongUiColor>();
    colour.spr = &o.AddComponent<engine::Sprite>();
    colour.fromColor = {0, 0, 0, 1};
    colour.toColor = {1, 1, 1, 1};
    auto& alpha = o.AddComponent<SpritePingPongAlpha>();
    alpha.frameSprites = {&o.AddComponent<engine::SpriteRenderer>()};
    alpha.minValue = 1;
    alpha.maxValue = 0;
    // One way takes 1 / 0.2 = 5 s and the full swing 10 s, which is where the two check times come
    // from.
    alpha.speed = 0.2f;
    // The swing is read at fixed clock times, so the run goes to an absolute time and the frames
    // already spent don't add to it.
    AdvanceTo(5.0);
    EXPECT_NEAR(colour.spr->color.r, 1, 0.02) << "to toColor in 5 s";
    EXPECT_NEAR(alpha.frameSprites[0]->color.a, 0, 0.02) << "a minimum above the maximum swings the other way";
    AdvanceTo(10.0);
    EXPECT_NEAR(colour.spr->color.r, 0, 0.02) << "and back in another 5 s";
}

TEST_F(VisualEffectsTest, HsvChannelsWrapOrTurnBackWithTheirSharedSpeed) {
    // The renderer is added first because the colour component takes its material from it; without
    // one GetMaterial would have nothing to return.
    auto hsvOn = [&](const char* name) -> CustomHSVColor& {
        engine::GameObject& o = engine.CreateObject(name);
        o.AddComponent<engine::SpriteRenderer>();
        return o.AddComponent<CustomHSVColor>();
    };
    CustomHSVColor& wrap = hsvOn("Wrap");
    ASSERT_TRUE(wrap.GetMaterial());
    auto& wrapper = wrap.Owner().AddComponent<CustomHSVColorAnimator>();
    wrapper.hueSpeed = 0.5f;
    wrapper.maxHue = 1;
    // 0.9 + 0.5 * 0.25 = 1.025 is past the maximum. The excess isn't carried over: two frames end
    // at 0.125, where a true modulo would give 0.15.
    wrap.hue = 0.9f;
    engine.LongFrame(0.25f);
    engine.LongFrame(0.25f);
    EXPECT_FLOAT_EQ(wrap.hue, 0.125f) << "past 1 it starts again from the minimum, then climbs";
    EXPECT_FLOAT_EQ(wrap.GetMaterial()->GetFloat("_HueShift"), 0.125f);

    CustomHSVColor& a = hsvOn("A");
    CustomHSVColor& b = hsvOn("B");
    auto& shared = engine.CreateObject("Shared").AddComponent<CustomHSVColorAnimator>();
    shared.hsvColor = &a;
    // One animator drives the hues of a and b with a single hueSpeed. Each hue that is out of
    // bounds reverses that speed, so the result depends on how many are out in the same frame.
    shared.syncPartsUnits = true;
    shared.partsHsvColors = {&b};
    shared.pingPong = true;
    shared.hueSpeed = 1;
    shared.maxHue = 1;
    // Both start above the maximum of 1. The first turns the speed to -1 and the second turns it
    // back to 1 before it moves, so b climbs on to 1.3.
    a.hue = b.hue = 1.2f;
    engine.LongFrame(0.1f);
    EXPECT_FLOAT_EQ(shared.hueSpeed, 1) << "both out of bounds in one frame: two turns";
    EXPECT_NEAR(b.hue, 1.3f, 1e-5) << "not clamped";
    // Now just a is out of bounds, still above 1 after moving 0.1 either way. It reverses the
    // speed before b is moved, so b falls from 0.5 to 0.4.
    b.hue = 0.5f;
    engine.LongFrame(0.1f);
    EXPECT_FLOAT_EQ(shared.hueSpeed, -1);
    EXPECT_NEAR(b.hue, 0.4f, 1e-5);
}

TEST_F(VisualEffectsTest, LightningComesOneToFiveSecondsApartAmongTheAnimatorsThereAre) {
    // The counts cover no animators, fewer than the three slots used, and more than three. With
    // none, the timer has to keep running without picking anything.
    for (const std::size_t count : {std::size_t{0}, std::size_t{2}, std::size_t{5}}) {
        engine::GameObject& map = Hidden("Lightning");
        auto& lightning = map.AddComponent<MapEffectLighting>();
        std::vector<int> plays(count, 0);
        for (std::size_t i = 0; i < count; ++i) {
            auto& anim = map.AddChild("Bolt" + std::to_string(i)).AddComponent<engine::FrameAnimator>();
            engine::AnimationClip clip;
            clip.name = "bolt";
            clip.length = 0.2f;
            anim.clips.push_back(clip);
            anim.defaultClip = "bolt";
            // Off, so that a bolt plays because the lightning started it and not by itself on
            // activation.
            anim.playAutomatically = false;
            lightning.anm_lightingList.emplace_back(&anim);
        }
        map.SetActive(true);
        // Negative until the first flash, which has no earlier flash to measure a gap from.
        double last = -1;
        double minGap = 100, maxGap = 0;
        int flashes = 0;
        // 3600 frames are one minute. Even at the longest gap of about 5 s that gives more than
        // ten flashes, enough for the count check to hold whatever is drawn.
        for (int frame = 0; frame < 60 * 60; ++frame) {
            const float before = lightning.elapsedTime;
            engine.Frame();
            // elapsedTime grows until a flash and is then set back, so a drop marks a flash. That
            // works with no animators too, where there is nothing visible to watch.
            if (lightning.elapsedTime < before) {
                const double now = engine.GetTime().Now();
                if (last >= 0) {
                    minGap = std::min(minGap, now - last);
                    maxGap = std::max(maxGap, now - last);
                }
                last = now;
                ++flashes;
            }
        }
        EXPECT_GT(flashes, 10) << count;
        EXPECT_GE(minGap, 1.0) << count;
        // The timer is compared once per frame, so a gap can run slightly past 5 s; two frames are
        // allowed for it.
        EXPECT_LE(maxGap, 5.0 + 2.0 / 60) << count;
        for (std::size_t i = 0; i < count; ++i) {
            // A bolt must be either playing or hidden. One left visible after its clip has ended
            // would fail.
            const bool shown = lightning.anm_lightingList[i]->IsPlaying() || !lightning.anm_lightingList[i]->Owner().ActiveSelf();
            EXPECT_TRUE(shown);
            if (i >= 3) {
                EXPECT_FALSE(lightning.anm_lightingList[i]->Owner().ActiveSelf()) << "only the first three flash";
            }
        }
        map.Destroy();
        engine.Frame();
    }
}

// Two pieces of the same width take turns: when the leading one has travelled its width, it goes
// behind the other and cur_obj changes.
TEST_F(VisualEffectsTest, AStripMovingLeftStartsItsSecondPieceOnTheRight) {
    engine::GameObject& strip = Hidden("Strip");
    auto& objects = strip.AddComponent<ParallaxObjects>();
    objects.obj1 = &strip.AddChild("One");
    objects.obj2 = &strip.AddChild("Two");
    objects.isLocalPosition = true;
    // Units per frame, not per second: 10 frames cover the width of 10 and the eleventh is past
    // the swap.
    objects.speed = 1;
    objects.objWidth = 10;
    strip.SetActive(true);
    EXPECT_FLOAT_EQ(objects.obj2->GetTransform().LocalPosition().x, 10);
    for (int frame = 0; frame < 11; ++frame)
        engine.Frame();
    EXPECT_EQ(objects.cur_obj.Get(), objects.obj2.Get()) << "swapped once the first travelled its width";
    EXPECT_FLOAT_EQ(objects.obj1->GetTransform().LocalPosition().x, 10) << "gone to the back";
    // Stops the movement. A piece still moving would be at 9 after the next frame instead of 10.
    objects.Disable();
    engine.Frame();
    EXPECT_FLOAT_EQ(objects.obj1->GetTransform().LocalPosition().x, 10);
}

TEST_F(VisualEffectsTest, ABombPackBurstsOneToCountLessOneGroupsEveryPointThreeSeconds) {
    // Without groups there is nothing to pick, but the pack must still run its time and go. With
    // 5, a burst shows between 1 and 4 bombs.
    for (const int groups : {0, 5}) {
        engine::GameObject& pack = Hidden("BombPack");
        std::vector<engine::FrameAnimator*> bombs;
        for (int g = 0; g < groups; ++g) {
            auto& anim = pack.AddChild("Group").AddChild("Bomb").AddComponent<engine::FrameAnimator>();
            engine::AnimationClip clip;
            clip.name = "bomb";
            // Shorter than the 0.3 s between bursts, so the bombs of one burst have finished when
            // the next begins and their numbers don't add up.
            clip.length = 0.25f;
            anim.clips.push_back(clip);
            anim.defaultClip = "bomb";
            anim.playAutomatically = false;
            bombs.push_back(&anim);
        }
        auto& bomb = pack.AddComponent<BombPack>();
        bomb.time = 3;
        pack.SetActive(true);
        // The pack destroys itself, after which the plain reference may no longer be used; the
        // handle can still be asked whether it lives.
        const engine::Handle<engine::GameObject> alive(&pack);
        int maxShown = 0;
        // Six frames of 0.1 s span 0.6 s, which is two burst intervals. The highest count is kept
        // because the bombs vanish again between the samples.
        for (int frame = 0; frame < 6; ++frame) {
            engine.LongFrame(0.1f);
            int shown = 0;
            for (auto* b : bombs) shown += b->Owner().ActiveSelf() ? 1 : 0;
            maxShown = std::max(maxShown, shown);
        }
        EXPECT_LE(maxShown, std::max(groups - 1, 0)) << groups;
        if (groups > 0) {
            EXPECT_GE(maxShown, 1);
        }
        // 0.6 s have passed already, so this ends at 3.1 s, just after the pack's 3 s.
        Advance(2.5);
        EXPECT_FALSE(alive) << "the pack goes after its time";
    }
}

} // namespace

#include "app/MainScene.h"
#include "app/lobby/TimeBackground.h"
#include "engine/audio/Audio.h"
#include "ui/HeroEffects.h"
#include "ui/RenderOrders.h"

namespace {

TEST_F(VisualEffectsTest, TheLobbyBackdropTakesTheNightMusicAboveTheSecondBackdrop) {
    GX::pd->bgmVolume(0.5f);
    struct Case {
        int backdrops;
        double draw;
        int shown;
        // The draw is the index of the backdrop to show: 0 and 1 go with the day music, 2 and up
        // with the night music. With no backdrops, shown is -1, which matches no index, and the
        // day music plays even though the draw is 3.
        const char* music;
    } const cases[] = {{4, 1, 1, "day"}, {4, 2, 2, "night"}, {4, 3, 3, "night"}, {0, 3, -1, "day"}};
    for (const Case& c : cases) {
        engine::GameObject& lobby = engine.CreateObject("Lobby");
        auto& music = lobby.AddComponent<engine::AudioSource>();
        auto& main = lobby.AddComponent<MainScene>();
        main.audioSource = &music;
        engine::GameObject& root = Hidden("Backdrop");
        auto& backdrop = root.AddComponent<TimeBackground>();
        backdrop.main = &main;
        backdrop.snd_day = "day";
        backdrop.snd_night = "night";
        for (int i = 0; i < c.backdrops; ++i) backdrop.bgList.emplace_back(&root.AddChild("Bg"));
        // Fixes the random draw. It has to be set before activation, which is when the backdrop
        // makes its choice.
        backdrop.draw.Script({c.draw});
        root.SetActive(true);
        engine.Frame();
        for (int i = 0; i < c.backdrops; ++i)
            EXPECT_EQ(backdrop.bgList[static_cast<std::size_t>(i)]->ActiveSelf(), i == c.shown) << c.draw << " " << i;
        EXPECT_EQ(music.clip, c.music) << c.backdrops << " " << c.draw;
        EXPECT_TRUE(music.IsPlaying());
        lobby.Destroy();
        root.Destroy();
        engine.Frame();
    }
}

TEST_F(VisualEffectsTest, TheBoneHsvPutsTheSharedMaterialsBackWhenItGoes) {
    const engine::Shader& plain = engine::Shader::Register("Sprites/Default");
    auto shared = std::make_shared<engine::Material>(&plain, "body");
    engine::GameObject& body = Hidden("Body");
    auto& hsv = body.AddComponent<CustomHSVBoneColor>();
    // The component changes this very material, not a copy, so whatever else uses it changes too.
    // That is why it has to be put back; the test's own pointer keeps the material alive to check
    // that.
    hsv.targetMaterials = {shared};
    hsv.hue = 0.4f;
    auto& animator = body.AddComponent<CustomHSVBoneColorAnimator>();
    animator.hueSpeed = 1;
    animator.maxHue = 1;
    body.SetActive(true);
    EXPECT_EQ(shared->GetShader()->Name(), "Custom/HSVShader");
    engine.LongFrame(0.25f);
    // 0.4 + 1 * 0.25 = 0.65. An animator that began at its own minimum of 0 would give 0.25.
    EXPECT_FLOAT_EQ(shared->GetFloat("_HueShift"), 0.65f) << "the running hue starts at the colour's";
    body.Destroy();
    engine.Frame();
    EXPECT_EQ(shared->GetShader(), &plain);
    EXPECT_FLOAT_EQ(shared->GetFloat("_HueShift"), 1);
}

// A template names the material to copy and the body materials to shift by path: the copy
// replaces the renderer's material and takes the tint when it is the tint shader's; the shifted
// materials get the HSV shader until the object goes.
TEST_F(VisualEffectsTest, TheCopiedAndShiftedMaterialsAreNamedByTheTemplate) {
    // Templates name their components by type string, so the types have to be registered before
    // anything is instantiated.
    RegisterVisualEffectTypes();
    auto& materials = engine::MaterialLibrary::Of(engine);
    const engine::Shader& plain = engine::Shader::Register("Sprites/Default");
    const engine::Shader& tinted = engine::Shader::Register(ConstShader::kUnlitTint);
    const auto tint = std::make_shared<engine::Material>(&tinted, "Test/Tint");
    const auto body = std::make_shared<engine::Material>(&plain, "Test/Body");
    materials.Add("Test/Tint", tint);
    materials.Add("Test/Body", body);
    // Read before the template runs, to compare with afterwards: the tint has to go to the copy
    // and leave this material as it was.
    const engine::Color untinted = tint->GetColor(CustomColor::kAddColor);
    auto& templates = engine::TemplateLibrary::Of(engine);
    templates.Add("Test/Copied", testing_support::ParseJson(R"({
        "name": "Copied",
        "components": [{"type": "CustomMaterial", "customMaterial": "Test/Tint", "add": [0.5, 0, 0, 0]}],
        "children": [{"name": "Body", "components": [{"type": "SpriteRenderer"}]}]
    })"));
    templates.Add("Test/Shifted", testing_support::ParseJson(R"({
        "name": "Shifted",
        "components": [{"type": "CustomHSVBoneColor", "targetMaterials": ["Test/Body"], "hue": 0.25}]
    })"));

    engine::GameObject* copied = templates.Instantiate("Test/Copied");
    ASSERT_NE(copied, nullptr);
    const engine::MaterialPtr& own =
        copied->GetComponentInChildren<engine::SpriteRenderer>()->SharedMaterial();
    ASSERT_TRUE(own);
    // Compares pointers, so a copy with equal contents still counts as different from the named
    // material.
    EXPECT_NE(own, tint) << "a copy, not the named material";
    EXPECT_EQ(own->GetShader(), tint->GetShader());
    EXPECT_FLOAT_EQ(own->GetColor(CustomColor::kAddColor).r, 0.5f);
    EXPECT_FLOAT_EQ(tint->GetColor(CustomColor::kAddColor).r, untinted.r)
        << "the named material keeps its colour";

    engine::GameObject* shifted = templates.Instantiate("Test/Shifted");
    ASSERT_NE(shifted, nullptr);
    // Unlike the copy above, the named material itself is changed here, so its shader must return
    // when the object is destroyed.
    EXPECT_EQ(body->GetShader()->Name(), ConstShader::kHsv);
    EXPECT_FLOAT_EQ(body->GetFloat("_HueShift"), 0.25f);
    shifted->Destroy();
    engine.Frame();
    EXPECT_EQ(body->GetShader(), &plain);
}

TEST_F(VisualEffectsTest, OrdersAndTexturesFollowTheirTemplates) {
    engine::GameObject& queue = Hidden("Queue");
    auto& renderer = queue.AddComponent<engine::SpriteRenderer>();
    auto material = std::make_shared<engine::Material>(nullptr, "shared");
    renderer.SetSharedMaterial(material);
    queue.AddComponent<RenderQueue>().queueNum = 3100;
    queue.SetActive(true);
    engine.Frame();
    // GetMaterial gives the renderer its own instance, and the queue is set on that. Writing to
    // the shared material would move every other renderer that uses it.
    EXPECT_EQ(renderer.GetMaterial().RenderQueue(), 3100);
    EXPECT_EQ(material->RenderQueue(), 3000) << "the shared material is untouched";

    // A single entry has nothing to switch to and must stay visible at index 0. With three, the
    // second switch falls between 0.05 s and 0.25 s and leads to index 2, by when entry 0 is
    // hidden.
    for (const int count : {1, 3}) {
        engine::GameObject& cycle = Hidden("Cycle");
        auto& alter = cycle.AddComponent<AlterSprite>();
        for (int i = 0; i < count; ++i)
            alter.spr_list.emplace_back(&cycle.AddChild("T").AddComponent<engine::Texture>());
        cycle.SetActive(true);
        Advance(0.05);
        EXPECT_EQ(alter.idx, count == 1 ? 0 : 1) << "the first switch comes at once, to entry 1";
        Advance(0.2);
        EXPECT_EQ(alter.idx, count == 1 ? 0 : 2);
        EXPECT_EQ(alter.spr_list[0]->Owner().ActiveSelf(), count == 1);
    }
}

TEST_F(VisualEffectsTest, ALoopingSpeedUpAuraStaysUntilHiddenAndAOnceClipHidesItself) {
    for (const bool loop : {true, false}) {
        engine::GameObject& aura = Hidden("SpeedUp");
        auto& anim = aura.AddComponent<engine::FrameAnimator>();
        engine::AnimationClip clip;
        clip.name = "aura";
        clip.length = 0.5f;
        clip.loop = loop;
        anim.clips.push_back(clip);
        anim.defaultClip = "aura";
        auto& effect = aura.AddComponent<SpeedUpEffect>();
        effect.animatior = &anim;
        effect.Show();
        // Four times the clip length, so the clip that plays once has long ended and hidden the
        // object, while the looping one is still running.
        Advance(2);
        EXPECT_EQ(aura.ActiveSelf(), loop) << loop;
        // In the second round the aura has already hidden itself, so this also checks that hiding
        // twice does no harm.
        effect.Hide();
        EXPECT_FALSE(aura.ActiveSelf());
    }
}

} // namespace

namespace {

TEST_F(VisualEffectsTest, CoversFadesAndDelayedPlaysEndOnTheirTimes) {
    engine::GameObject& cover = engine.CreateObject("Cover");
    auto& fade = cover.AddComponent<FadeInOut>();
    fade.spr_bg = &cover.AddComponent<engine::Sprite>();
    fade.OnFadeIn();
    EXPECT_FLOAT_EQ(fade.spr_bg->color.a, 1) << "from opaque black";
    // Still inside the 1 s delay, so alpha hasn't begun to fall. By 2.1 s the fade is over and the
    // cover has hidden its own object.
    Advance(0.9);
    EXPECT_FLOAT_EQ(fade.spr_bg->color.a, 1) << "after a 1 s delay";
    Advance(1.2);
    EXPECT_FALSE(cover.ActiveSelf());

    engine::GameObject& notice = Hidden("Notice");
    auto& off = notice.AddComponent<PFadeInOff>();
    notice.SetActive(true);
    // The notice hides itself 2 s after it is shown, so it is checked just before, at 1.9 s, and
    // just after, at 2.1 s.
    Advance(1.9);
    EXPECT_TRUE(notice.ActiveSelf());
    Advance(0.2);
    EXPECT_FALSE(notice.ActiveSelf());
    notice.SetActive(true);
    off.OnClickInner();
    EXPECT_FALSE(notice.ActiveSelf()) << "a click hides it at once";

    engine::GameObject& delayed = Hidden("Delayed");
    auto& anim = delayed.AddComponent<engine::FrameAnimator>();
    engine::AnimationClip clip;
    clip.name = "spark";
    clip.length = 0.1f;
    anim.clips.push_back(clip);
    anim.defaultClip = "spark";
    auto& later = delayed.AddComponent<CustomDelayedSpriteAnimator>();
    later.isReapeat = true;
    delayed.SetActive(true);
    // The object is switched on first and hides itself while it waits, so its timed calls must go
    // on although it is inactive.
    engine.Frame();
    EXPECT_FALSE(delayed.ActiveSelf()) << "hidden until its delay";
    Advance(1.0);
    EXPECT_TRUE(delayed.ActiveSelf());
    // Hidden by hand, so being visible again within 0.35 s can come only from the repeat.
    delayed.SetActive(false);
    Advance(0.35);
    EXPECT_TRUE(delayed.ActiveSelf()) << "again every repeat time, its calls running while hidden";
}

TEST_F(VisualEffectsTest, TheClipListerPutsTheTwentyThreeAttackClipsOnTheClipboard) {
    engine::GameObject& body = engine.CreateObject("Body");
    auto& bone = body.AddComponent<engine::BoneAnimator>();
    engine::AnimationClip clip;
    clip.name = "attack_b";
    clip.length = 1.5f;
    bone.clips.push_back(clip);
    auto& check = body.AddComponent<AnimationTimeCheck>();
    check.anim = &bone;
    check.CheckTime();
    const std::string& text = engine::Clipboard::Text();
    // One line per clip from attack_a to attack_w, the 23rd letter, each ended by a line break.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 23);
    // The 19 characters are "attack_a", a tab, "0", a line break and "attack_b". A clip the
    // animator lacks is listed with length 0 rather than left out, which keeps the lines in step
    // with the names.
    EXPECT_EQ(text.substr(0, 19), "attack_a\t0\nattack_b");
    EXPECT_NE(text.find("attack_b\t1.5\n"), std::string::npos);
    EXPECT_NE(text.find("attack_w\t"), std::string::npos);
}

} // namespace
