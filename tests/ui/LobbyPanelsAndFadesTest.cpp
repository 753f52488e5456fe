// The lobby panels' slides and fades under the animation lock, the general fader's
// completion message, the guard effect's clips and the bone clip player.

#include "engine/anim/BoneAnimator.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Widget.h"
#include "state/PersistData.h"
#include "support/EngineTest.h"
#include "ui/FadeAlpha.h"
#include "ui/HeroEffects.h"
#include "ui/InterfaceAnim.h"
#include "ui/PlayBone.h"
#include "ui/PopAnimCtrl.h"

#include <array>
#include <string>
#include <utility>

namespace {

// The panel layer has six groups: two sprites that fade by alpha and four objects that slide to
// and from their start positions. The animation lock is static and shared with the popups, so it
// is cleared before and after each test.
class LobbyPanelsTest : public testing_support::EngineTest {
protected:
    LobbyPanelsTest() {
        PopAnimCtrl::isAnimLock = false;
        engine::GameObject& root = engine.CreateObject("UI");
        auto group = [&](const char* name) -> engine::GameObject& { return root.AddChild(name); };
        panels = &root.AddComponent<InterfaceAnim>();
        panels->heroInterface = &group("Identity").AddComponent<engine::Sprite>();
        panels->etc = &group("Pages").AddComponent<engine::Sprite>();
        panels->top = &group("TopBar");
        panels->topStartPosY = 200;
        panels->left = &group("Left");
        panels->leftStartPosX = -300;
        panels->right = &group("Right");
        panels->rightStartPosX = 300;
        panels->bottom = &group("Menu");
        panels->bottomStartPosY = -200;
    }
    ~LobbyPanelsTest() override { PopAnimCtrl::isAnimLock = false; }

    [[nodiscard]] std::array<engine::GameObject*, 6> Groups() const {
        return {&panels->heroInterface->Owner(), &panels->etc->Owner(), panels->top.Get(),
                panels->left.Get(), panels->right.Get(), panels->bottom.Get()};
    }
    // AllActive(false) means that no group is active, not that some group is inactive. A mixture
    // fails for both arguments, so a group left behind is noticed either way.
    [[nodiscard]] bool AllActive(bool active) const {
        for (engine::GameObject* g : Groups())
            if (g->ActiveSelf() != active) return false;
        return true;
    }

    InterfaceAnim* panels = nullptr;
};

TEST_F(LobbyPanelsTest, TheWholeLayerSlidesOutAndBackUnderTheLockForItsDuration) {
    // InitInterface hides the groups and parks them at their start positions, for example the left
    // one at x -300 and the bottom one at y -200.
    panels->InitInterface();
    EXPECT_TRUE(AllActive(false));
    EXPECT_FLOAT_EQ(panels->left->GetTransform().LocalPosition().x, -300);
    EXPECT_FLOAT_EQ(panels->bottom->GetTransform().LocalPosition().y, -200);

    panels->OpenAllInterface();
    EXPECT_TRUE(AllActive(true));
    EXPECT_TRUE(PopAnimCtrl::isAnimLock);
    // The slides last about 2 s: at 1.9 s the lock is still held, and at 2.1 s it is free and the
    // groups rest at 0.
    Advance(1.9);
    EXPECT_TRUE(PopAnimCtrl::isAnimLock) << "held until the bottom bar's slide ends";
    Advance(0.2);
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
    EXPECT_FLOAT_EQ(panels->right->GetTransform().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(panels->top->GetTransform().LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(panels->heroInterface->Alpha(), 1);

    panels->CloseAllInterface();
    // The flag drops as soon as the close begins, while the groups stay active until their slides
    // end.
    EXPECT_FALSE(panels->bAllOpened);
    Advance(1.0);
    EXPECT_TRUE(AllActive(true)) << "the groups stay while they slide";
    Advance(1.1);
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
    EXPECT_TRUE(AllActive(false));
    EXPECT_FLOAT_EQ(panels->top->GetTransform().LocalPosition().y, 200);
    EXPECT_FLOAT_EQ(panels->etc->Alpha(), 0);
}

TEST_F(LobbyPanelsTest, AReopenBeforeTheCloseEndsLeavesEveryGroupShown) {
    panels->SetActiveAll(true);
    panels->CloseAllInterface();
    // The close is halfway when the reopen comes. Its hiding step would fall due about 1 s into
    // the new opening, so the 3 s wait runs past both ends and shows that the old step no longer
    // hides anything.
    Advance(1.0);
    panels->OpenAllInterface();
    Advance(3.0);
    EXPECT_TRUE(AllActive(true));
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
    EXPECT_FLOAT_EQ(panels->heroInterface->Alpha(), 1);
    EXPECT_FLOAT_EQ(panels->bottom->GetTransform().LocalPosition().y, 0);
}

TEST_F(LobbyPanelsTest, OneGroupAtATimeActivatesAndStaysActiveWhenClosed) {
    panels->InitInterface();
    panels->OpenTop();
    EXPECT_TRUE(panels->top->ActiveSelf());
    EXPECT_TRUE(PopAnimCtrl::isAnimLock);
    Advance(1.0);
    // The wide tolerance accepts heights from 40 to 160, so the check does not depend on the
    // easing curve, only on the bar being under way.
    EXPECT_NEAR(panels->top->GetTransform().LocalPosition().y, 100, 60) << "halfway along its slide";
    Advance(1.1);
    EXPECT_FLOAT_EQ(panels->top->GetTransform().LocalPosition().y, 0);
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);

    // Neither group has been opened since InitInterface hid them, so the single closes must
    // activate them. Unlike CloseAllInterface, they do not hide the group at the end. Both run at
    // the same time, and the lock has to be free once the two are over.
    panels->CloseRight();
    panels->CloseHeroInterface();
    Advance(2.1);
    EXPECT_TRUE(panels->right->ActiveSelf());
    EXPECT_FLOAT_EQ(panels->right->GetTransform().LocalPosition().x, 300);
    EXPECT_TRUE(panels->heroInterface->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(panels->heroInterface->Alpha(), 0);
    EXPECT_FALSE(panels->bottom->ActiveSelf()) << "the others are untouched";
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
}

// ---- the general fader -------------------------------------------------------------------------------

class MessageSink : public engine::Component {
public:
    int received = 0;
    void FadeAlphaComplete() { ++received; }
    // The fader reaches its receiver by method name, so the handler has to be registered under
    // exactly this string for the counter to move.
    static void DeclareMethods(engine::MethodTable& table) {
        table.Add("FadeAlphaComplete", &MessageSink::FadeAlphaComplete);
    }
};

TEST_F(LobbyPanelsTest, AFadePlayedTwiceSendsTwoMessagesEachHalfASecondAfterItsEnd) {
    engine::GameObject& hud = engine.CreateObject("Hud");
    auto& sink = hud.AddComponent<MessageSink>();
    engine::GameObject& bars = engine.CreateObject("Bars");
    // The object stays inactive until the fader's flags are set, because activation is what
    // gathers the widgets.
    bars.SetActive(false);
    auto& label = bars.AddChild("Text").AddComponent<engine::Label>();
    auto& sprite = bars.AddChild("Frame").AddComponent<engine::SpriteRenderer>();
    auto& fade = bars.AddComponent<FadeAlpha>();
    fade.playEnable = false;
    fade.isUIWidget = true;
    fade.autoFindList = true;
    fade.FadeAlphaComplete = &hud;
    bars.SetActive(true);
    // Only the label is gathered. The sprite renderer below the same object goes into neither
    // list, so its alpha stays 1 throughout.
    ASSERT_EQ(fade.widgetList.size(), 1u);
    EXPECT_TRUE(fade.frameSpriteList.empty()) << "only the handled kinds are gathered";

    fade.Play(0, 1, 1);
    EXPECT_FLOAT_EQ(label.Alpha(), 0);
    Advance(0.5);
    // The second play starts at 0.5 s and does not cancel the first one's message. The messages
    // fall due at 0 + 1 + 0.5 = 1.5 s and 0.5 + 1 + 0.5 = 2.0 s, so the count is 1 at 1.55 s and 2
    // at 2.05 s.
    fade.Play(0, 1, 1);
    Advance(1.05);
    EXPECT_EQ(sink.received, 1) << "time + 0.5 s after the first play";
    EXPECT_FLOAT_EQ(sprite.color.a, 1) << "sprites are not a handled kind";
    Advance(0.5);
    EXPECT_EQ(sink.received, 2);
    EXPECT_FLOAT_EQ(label.Alpha(), 1);

    fade.FadeAlphaComplete = nullptr;
    fade.Play();
    Advance(2);
    EXPECT_EQ(sink.received, 2) << "no receiver, no message";
}

// ---- the guard and the clip player ---------------------------------------------------------------

engine::BoneAnimator& GuardBody(engine::GameObject& object) {
    // Adds a clip player with the three guard clips, which need only a name and a length here. The
    // component belongs to the given object, and the caller still has to link it to the guard or
    // player that uses it.
    auto& bone = object.AddComponent<engine::BoneAnimator>();
    for (const auto& [name, length] : {std::pair<const char*, float>{"guard_start", 0.5f},
                                       {"guard_idle", 1.0f},
                                       {"guard_hit", 0.3f}}) {
        engine::AnimationClip clip;
        clip.name = name;
        clip.length = length;
        bone.clips.push_back(clip);
    }
    return bone;
}

TEST_F(LobbyPanelsTest, AGuardHitCutsItsStartAndReturnsToIdle) {
    engine::GameObject& object = engine.CreateObject("Guard");
    auto& guard = object.AddComponent<BoneGuard>();
    guard.bone_animation = &GuardBody(object);
    // PlayGuard is called on a hidden object, so it has to activate the object before the start
    // clip can run.
    object.SetActive(false);

    guard.PlayGuard();
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(guard.bone_animation->CurrentClip(), "guard_start");
    // The hit comes 0.2 s into the 0.5 s start clip and lasts 0.3 s. The next check, 0.4 s later,
    // is past the hit and also past the moment the start clip would have ended, so neither may
    // still be showing.
    Advance(0.2);
    guard.PlayHit();
    EXPECT_EQ(guard.bone_animation->CurrentClip(), "guard_hit");
    Advance(0.4);
    EXPECT_EQ(guard.bone_animation->CurrentClip(), "guard_idle");
    guard.StopGuard();
    EXPECT_FALSE(object.ActiveSelf());
}

// The template cache keeps its prototypes while a player state is replaced: a guard copied from
// one plays its start sound at the volume of the player state in place now.
TEST_F(LobbyPanelsTest, AGuardCopiedAfterThePlayerStateIsReplacedPlaysAtTheNewVolume) {
    PersistData::GetInstance().sfxVolume = 0.5f;
    engine::GameObject& kept = engine.CreateObject("Guard");
    // The prototype stays inactive and is never played itself, so the single recorded sound can
    // only come from the copy.
    kept.SetActive(false);
    kept.AddComponent<BoneGuard>().snd_start = "Sound/guard";
    PersistData::ResetInstance();
    PersistData::GetInstance().sfxVolume = 0.25f;

    engine.Instantiate(kept).GetComponent<BoneGuard>()->PlayGuard();
    const auto& played = engine::Audio::Of(engine).Events();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, "Sound/guard");
    EXPECT_FLOAT_EQ(played[0].volume, 0.25f);
    PersistData::ResetInstance();
}

TEST_F(LobbyPanelsTest, APlayBoneHidesItselfAfterItsTimeWithOrWithoutAPlayer) {
    // The second round leaves the clip player handle empty, so the hiding must come from the
    // component's own timer and not from the end of a clip.
    for (const bool withPlayer : {true, false}) {
        engine::GameObject& object = engine.CreateObject("Clip");
        object.SetActive(false);
        auto& play = object.AddComponent<PlayBone>();
        if (withPlayer) {
            auto& bone = GuardBody(object);
            bone.defaultClip = "guard_idle";
            play.bone_animation = &bone;
        }
        // Time and flag are set before activation, since that starts both the clip and the
        // countdown. With a time of 1 s, the object must be hidden by 1.1 s.
        play.time = 1;
        play.finishDisable = true;
        object.SetActive(true);
        if (withPlayer) {
            EXPECT_EQ(play.clipName, "guard_idle") << "an empty clip name takes the default clip";
            EXPECT_EQ(play.bone_animation->CurrentClip(), "guard_idle");
        }
        Advance(1.1);
        EXPECT_FALSE(object.ActiveSelf()) << withPlayer;
    }
}

} // namespace
