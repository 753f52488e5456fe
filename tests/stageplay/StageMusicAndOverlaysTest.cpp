// The stage's music and its camera-locked overlays as a player meets them against the local
// server: the zone's field music from the stage's start, the boss music when the boss wave of a
// zone that names one starts (a zone without one keeps its field music); the counter flash when
// the held guard blocks a hit, the skill cut-in with its hit-stop when a skill button starts a
// skill, and the speed-up banner while the game speed is raised, each started by the stage
// template that holds it.

#include "StagePlayFixture.h"
#include "battle/GameManager.h"
#include "battle/SceneOverlays.h"
#include "battle/UIManager.h"
#include "data/tables/ZoneTables.h"
#include "engine/audio/Audio.h"
#include "platform/PhoneServices.h"
#include "support/JsonText.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace stageplay {
namespace {

/// The music the stage's source started, in order.
std::vector<std::string> StageMusic(engine::Engine& engine) {
    std::vector<std::string> played;
    for (const engine::AudioEvent& event : engine::Audio::Of(engine).Events())
        if (event.kind == engine::AudioEvent::Play && event.clip.starts_with("Sounds/BGM/bgm_"))
            played.push_back(event.clip);
    return played;
}

TEST_F(StagePlayTest, TheZoneMusicPlaysFromTheStartAndTheBossMusicWithTheBossWaveOfAZoneThatNamesOne) {
    StartServer();
    EnterStage();
    Play("said stage ZN_001: wave 1,\n");
    EXPECT_EQ(StageMusic(engine), std::vector<std::string>{"Sounds/BGM/bgm_field_01"});
    const auto* stage = engine.FindComponent<GameManager>();
    ASSERT_TRUE(stage && stage->au);
    EXPECT_TRUE(stage->au->IsPlaying());
    EXPECT_TRUE(stage->au->loop);

    // ZN_001 names no boss music: its boss fights to the field music.
    Play("said stage ZN_001: boss down\n");
    EXPECT_EQ(StageMusic(engine), std::vector<std::string>{"Sounds/BGM/bgm_field_01"});

    // ZN_002's boss wave changes to its boss music.
    const int bossWave = GX::gd->GetZoneDB("ZN_002")->boss_wave_count + 1;
    Play("said stage ZN_002: wave 1,\n");
    EXPECT_EQ(StageMusic(engine).back(), "Sounds/BGM/bgm_field_02");
    Play("said stage ZN_002: wave " + std::to_string(bossWave) + " (boss)\nwait 1\n");
    EXPECT_EQ(StageMusic(engine), (std::vector<std::string>{"Sounds/BGM/bgm_field_01", "Sounds/BGM/bgm_field_02",
                                                            "Sounds/BGM/bgm_boss_01"}));
    stage = engine.FindComponent<GameManager>();
    ASSERT_TRUE(stage && stage->au);
    EXPECT_EQ(stage->au->clip, "Sounds/BGM/bgm_boss_01");
    EXPECT_TRUE(stage->au->IsPlaying());
}

TEST_F(StagePlayTest, TheGuardsBlockFlashesTheSkillButtonCutsInAndTheRaisedSpeedShowsItsBanner) {
    StartServer();
    EnterStage();
    Play("said stage ZN_001: wave 1,\n");
    auto* stage = engine.FindComponent<GameManager>();
    ASSERT_TRUE(stage && stage->um);
    engine::GameObject& hud = stage->um->Owner();
    auto* counter = hud.Find("CounterEffect")->GetComponent<Scene_CounterEffect>();
    auto* skill = hud.Find("SkillEffect")->GetComponent<Scene_SkillEffect>();
    auto* speed = hud.Find("SpeedUp")->GetComponent<Scene_SpeedUp>();
    ASSERT_TRUE(counter && skill && speed);

    // Every frame's end: how often each overlay came on, and the slowest clock under the cut-in.
    int counterShows = 0, skillShows = 0;
    bool counterWas = false, skillWas = false;
    float frozen = 1.0f;
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const bool c = counter->Owner().ActiveSelf(), s = skill->Owner().ActiveSelf();
        counterShows += c && !counterWas;
        skillShows += s && !skillWas;
        counterWas = c;
        skillWas = s;
        if (s) frozen = std::min(frozen, engine.GetTime().TimeScale());
    });
    const std::string bottom = "GameScene/UIManager/Dynamic_Low_Panel/Bottom/";

    // Guarding while the boss wave strikes (the companion holds the earlier waves off the hero):
    // each blocked hit flashes, and the flash goes.
    Play("said stage ZN_001: wave 6 (boss)\nhold " + bottom + "Guard 10\nwait 1\n");
    EXPECT_GT(counterShows, 0) << "the guard blocked no hit in 10 s";
    EXPECT_FALSE(counter->Owner().ActiveSelf()) << "the flash hides itself";
    EXPECT_EQ(skillShows, 0) << "no skill was cast";

    // A skill button that starts its skill cuts in, freezing the battle for a moment; a tap
    // on the cooling button casts nothing and does not.
    Play("click " + bottom + "Skills/Skill0\nwait 1\n");
    EXPECT_EQ(skillShows, 1);
    EXPECT_FLOAT_EQ(frozen, 0.0f) << "the hit-stop";
    EXPECT_FALSE(skill->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 1.0f) << "the battle runs again";
    Play("click " + bottom + "Skills/Skill0\nwait 1\n");
    EXPECT_EQ(skillShows, 1) << "the cooling slot started nothing";

    // The game speed raised by the advert offer shows the banner playing; turned off, it goes.
    EXPECT_FALSE(speed->Owner().ActiveSelf());
    platform::PhoneServices::Current().ApplyScript(
        testing_support::ParseJson(R"({"adverts": {"loaded": true, "outcome": "finished"}})")); // an advert is ready
    Play("click GameScene/UIManager/Gamespeed\nclick GameScene/UIManager/PopAdsGamespeed/Yes\n"
         "shown GameScene/UIManager/SpeedUp\nwait 1\n");
    ASSERT_TRUE(speed->bone_animation);
    EXPECT_TRUE(speed->bone_animation->IsPlaying(speed->bone_animation->defaultClip));
    EXPECT_GT(engine.GetTime().TimeScale(), 1.0f);
    Play("click GameScene/UIManager/Gamespeed\nwait 1\n");
    EXPECT_FALSE(speed->Owner().ActiveSelf());
    EXPECT_FALSE(speed->bone_animation->IsPlaying());
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 1.0f);
}

} // namespace
} // namespace stageplay
