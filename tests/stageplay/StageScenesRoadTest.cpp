// The stage scene's own pieces as a player meets them against the local server: the
// request overlay shows only while a request waits and only in the lobby, the stage and
// PVP; the stage and PVP go back to the lobby through the loading scene; the second
// zone stands on its own free map and a tower floor on its blocked map; the boss warning
// glows, pulses and plays its siren.

#include "StagePlayFixture.h"
#include "app/Loading.h"
#include "battle/BaseUnit.h"
#include "battle/EliteUnit.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "battle/ParallaxMap.h"
#include "battle/UIManager.h"
#include "engine/anim/FrameAnimator.h"
#include "client/DungeonScripts.h"
#include "client/PvpReport.h"
#include "client/PvpScripts.h"
#include "engine/render/Renderers.h"
#include "engine/template/TemplateLibrary.h"
#include "net/VHSendManager.h"
#include "data/UnlockTables.h"
#include "state/GX.h"
#include "state/TextSplit.h"
#include "ui/OpenNoticeGame.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace stageplay {
namespace {

/// The index of the first line said from `from` on that is exactly `line`; `said.size()` when none.
std::size_t IndexOf(const std::vector<Said>& said, const std::string& line, std::size_t from = 0) {
    for (std::size_t i = from; i < said.size(); ++i)
        if (said[i].line == line) return i;
    return said.size();
}

TEST_F(StagePlayTest, TheOverlayShowsOnlyWhileARequestWaitsAndTheBattlesLeaveThroughTheLoadingScene) {
    client::InstallPvpScene(engine);
    StartServer();
    // One request of each scene's road waits at the server until its overlay has shown
    // for a while: the lobby's zone entry, the stage's clear report and the match's start.
    std::vector<std::string> held{"VHZone/EnterZone", "VHZone/ClearZone", "VHPvp/StartPvp"};
    const auto holdNext = [&] {
        server->ClearFaults();
        if (held.empty()) return;
        devserver::Fault hold;
        hold.hold = true;
        server->SetFault(held.front(), hold);
    };
    holdNext();
    // Every frame's end: where the overlay shows, whether it shows with no request waiting,
    // and what the scene's loading screen shows once it is up.
    std::set<std::string> shownIn;
    std::vector<std::string> shownIdle;
    std::map<std::string, std::string> loadingTip;
    double heldShownAt = -1; // when the overlay first showed while the held request waits
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const std::string scene = engine.GetScenes().ActiveName();
        const double now = engine.GetTime().UnscaledNow();
        if (const Loading* screen = engine.FindComponent<Loading>(); screen && screen->txt_desc)
            loadingTip[scene] = screen->txt_desc->text;
        if (engine.FindObject("obj_connecting")) {
            shownIn.insert(scene);
            if (VHSendManager::Instance().PendingOverlayExchanges() == 0)
                shownIdle.push_back(scene + " at " + std::to_string(now));
            if (heldShownAt < 0) heldShownAt = now;
        }
        if (!held.empty() && heldShownAt >= 0 && now - heldShownAt > 1.0) {
            held.erase(held.begin());
            heldShownAt = -1;
            server->ReleaseHeld();
            holdNext();
        }
    });
    report = std::make_unique<client::StageReport>(engine);
    const client::PvpReport pvpReport(engine);
    // A match runs up to its time limit (three minutes) after the intro.
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr, client::RunOptions{400.0, false});
    engine.GetScenes().Load("LogoScene");
    // The new player's road into the second zone, on its own free map.
    const std::string_view newPlayer = client::NewPlayerScript();
    const std::size_t againstBoss = newPlayer.find("said stage ZN_002: wave 6");
    Play(newPlayer.substr(0, againstBoss));
    const GameManager* stage = GX::gd->GetGameManagerComponent();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(stage->curMap);
    EXPECT_EQ(stage->prevMapName, "Map2");
    EXPECT_NE(stage->curMap->GetComponent<ParallaxMap>(), nullptr);
    EXPECT_FALSE(stage->MapBlocked());

    // The return the player reserves is taken at the zone's clear, through the loading scene;
    // the player fights the boss as its road does.
    const std::size_t inStage = said.size();
    Play("click GameScene/UIManager/GoMain\n");
    Play(newPlayer.substr(againstBoss, newPlayer.find("said clear 2") - againstBoss));
    Play("said stage ZN_002: clear\nscene MainScene\nsaid lobby: the door is open\n");
    const std::size_t loading = IndexOf(said, "scene LoadingScene", inStage);
    EXPECT_LT(loading, IndexOf(said, "scene MainScene", inStage)) << "the stage goes to the lobby behind the loading screen";

    const std::size_t inLobby = said.size();
    Play(client::PvpRoadScript());
    const std::size_t pvp = IndexOf(said, "scene PVPScene", inLobby);
    EXPECT_LT(IndexOf(said, "scene LoadingScene", pvp), IndexOf(said, "scene MainScene", pvp))
        << "PVP goes to the lobby behind the loading screen";

    for (const char* scene : {"GameScene", "PVPScene"})
        EXPECT_FALSE(loadingTip[scene].empty()) << scene << "'s loading screen shows a tip";
    EXPECT_TRUE(shownIdle.empty()) << "the overlay showed with no request waiting in " << shownIdle.front();
    EXPECT_TRUE(held.empty()) << held.front() << " was not sent";
    for (const char* scene : {"MainScene", "GameScene", "PVPScene"})
        EXPECT_TRUE(shownIn.contains(scene)) << "a request in " << scene << " shows the overlay";
    for (const char* scene : {"TitleScene", "LoadingScene"})
        EXPECT_FALSE(shownIn.contains(scene)) << scene;
}

TEST_F(StagePlayTest, ATowerFloorStandsOnItsBlockedMapWithTheMapsBounds) {
    StartServer();
    report = std::make_unique<client::StageReport>(engine);
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr);
    engine.GetScenes().Load("LogoScene");
    Play(client::ToTheLobbyScript());
    Play("click MainScene/UI/Menu/Dungeon\nclick MainScene/Popups/PopDungeon/Main/Tower\n"
         "shown MainScene/Popups/PopDungeon/PopChallengeTower\nwait 1\n"
         "click MainScene/Popups/PopDungeon/PopChallengeTower/Frame/JoinFree\nscene GameScene\nsaid begins, hero level\nwait 3\n");
    const GameManager* stage = GX::gd->GetGameManagerComponent();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->prevMapName, "MapTower");
    const engine::GameObject* shipped = engine::TemplateLibrary::Of(engine).Load("Prefabs/Map/MapTower");
    ASSERT_NE(shipped, nullptr);
    const ParallaxMap* bounds = shipped->GetComponent<ParallaxMap>();
    ASSERT_TRUE(bounds && bounds->bMapBlock);
    EXPECT_TRUE(stage->MapBlocked());
    EXPECT_EQ(stage->fMapBlockMax, bounds->fMapBlockMax);
    EXPECT_EQ(stage->fMapBlockMin, bounds->fMapBlockMin);
    EXPECT_LT(bounds->fMapBlockMin, bounds->fMapBlockMax);
    // The party keeps inside the bounds while the floor is fought, and the camera frames
    // the party with the foremost monster.
    Play("wait 5\n");
    const MonCamp* monsters = stage->monCamp.Get();
    ASSERT_TRUE(monsters && stage->monsterLayer);
    float foremost = std::numeric_limits<float>::max();
    for (const BaseUnit* unit : stage->monsterLayer->GetComponentsInChildren<BaseUnit>())
        foremost = std::min(foremost, unit->GetTransform().Position().x);
    ASSERT_LT(foremost, std::numeric_limits<float>::max()) << "the floor's monsters stand on the field";
    EXPECT_EQ(monsters->GetCamTargetUnitPosX(), foremost);
    for (const BaseUnit* unit : stage->unitLayer->GetComponentsInChildren<BaseUnit>()) {
        const float x = unit->GetTransform().LocalPosition().x;
        EXPECT_GE(x, bounds->fMapBlockMin) << unit->Owner().Name();
        EXPECT_LE(x, bounds->fMapBlockMax) << unit->Owner().Name();
    }
}

TEST_F(StagePlayTest, TheThirdZonesClearUnlocksTheRankingsAndTheStageShowsItsNotice) {
    StartServer();
    // Every frame's end: the stage's unlock notice, when it shows, with the icon it shows.
    std::vector<std::string> notices;
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const auto* notice = engine.FindComponent<OpenNoticeGame>();
        if (!notice || !notice->lb_desc) return;
        std::string shown = notice->lb_desc->text;
        for (std::size_t i = 0; i < notice->obj_icon.size(); ++i)
            if (notice->obj_icon[i] && notice->obj_icon[i]->ActiveSelf()) shown += " icon " + std::to_string(i);
        if (notices.empty() || notices.back() != shown) notices.push_back(shown);
    });
    EnterStage();
    const OpenContentsDB* rankings = GX::gd->dicOpenContentsDB.Find(20);
    ASSERT_TRUE(rankings && rankings->condition_type == "clear_zone");
    const std::string unlocking = state::FormatStageId("ZN_", rankings->condition_value);
    const std::string_view newPlayer = client::NewPlayerScript();
    const std::size_t after = newPlayer.find("said clear 1");
    Play(newPlayer.substr(after, newPlayer.find("said clear 3") - after));
    EXPECT_TRUE(std::ranges::none_of(notices, [](const std::string& n) { return n.starts_with("랭킹"); }))
        << "the rankings open with " << unlocking;
    Play("said stage " + unlocking + ": clear\nclick GameScene/UIManager/OpenNotice/Close\n");
    EXPECT_NE(std::ranges::find(notices, rankings->desc_name + " icon " + std::to_string(rankings->unlock_ui_index)),
              notices.end());
    EXPECT_EQ(engine.FindComponent<OpenNoticeGame>(), nullptr) << "its button closes it";
}

TEST_F(StagePlayTest, TheZoneBossTintsTheBossBackdropWhileItLives) {
    StartServer();
    // Every frame's end: whether the backdrop shows, and whether a boss is alive then.
    bool shownWithBoss = false, shownWithoutBoss = false;
    engine::Color tint;
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const GameManager* stage = GX::gd->GetGameManagerComponent();
        if (!stage || !stage->thirdaryBg || !stage->thirdaryBg->ActiveSelf()) return;
        bool boss = false;
        for (const BaseUnit* unit : stage->monsterLayer->GetComponentsInChildren<BaseUnit>())
            boss = boss || (unit->monType == E_MonType::BOSS && !unit->isDead);
        (boss ? shownWithBoss : shownWithoutBoss) = true;
        if (const auto* sprite = stage->thirdaryBg->GetComponent<engine::SpriteRenderer>()) tint = sprite->color;
    });
    EnterStage();
    Play("said stage ZN_001: boss down\n");
    EXPECT_TRUE(shownWithBoss) << "the boss shows the backdrop";
    EXPECT_FALSE(shownWithoutBoss) << "and takes it away when it dies";
    const auto* boss = engine::TemplateLibrary::Of(engine).Load("Prefabs/Unit/Monster/M_201/M_201")->GetComponent<BossUnit>();
    ASSERT_TRUE(boss && boss->useBgColor);
    EXPECT_EQ(tint, boss->bossBgColor) << "tinted the boss's colour";
}

TEST_F(StagePlayTest, TheBossWarningGlowsPulsesAndRestartsItsSiren) {
    StartServer();
    // While the warning shows: its siren's frame when it first shows, and the range of the
    // glow's and the edges' alphas.
    int shows = 0, firstSirenFrame = -1;
    bool sirenPlaying = true, wasShown = false;
    float glowLow = 1, glowHigh = 0, edgeLow = 1, edgeHigh = 0;
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const GameManager* stage = GX::gd->GetGameManagerComponent();
        const UIManager* hud = stage ? stage->um.Get() : nullptr;
        engine::GameObject* warning = hud ? hud->scene_warning.Get() : nullptr;
        const bool shown = warning && warning->ActiveInHierarchy();
        if (shown) {
            const auto* siren = warning->Find("Siren")->GetComponent<engine::FrameAnimator>();
            if (!wasShown) {
                ++shows;
                if (firstSirenFrame < 0) firstSirenFrame = siren->CurrentFrame();
            }
            sirenPlaying = sirenPlaying && siren->IsPlaying("siren");
            const float glow = warning->Find("Glow")->GetComponent<engine::SpriteRenderer>()->color.a;
            glowLow = std::min(glowLow, glow);
            glowHigh = std::max(glowHigh, glow);
            for (const char* edge : {"Edges/Top", "Edges/Bottom"}) {
                const float a = warning->Find(edge)->GetComponent<engine::SpriteRenderer>()->color.a;
                edgeLow = std::min(edgeLow, a);
                edgeHigh = std::max(edgeHigh, a);
            }
        }
        wasShown = shown;
    });
    EnterStage();
    Play("said stage ZN_001: boss down\n");
    ASSERT_GE(shows, 1) << "the zone's boss is announced";
    EXPECT_EQ(firstSirenFrame, 0) << "the siren starts from its first frame";
    EXPECT_TRUE(sirenPlaying);
    EXPECT_LT(glowLow, 0.5f) << "the glow swings down";
    EXPECT_GT(glowHigh, 0.9f) << "and back";
    EXPECT_GE(edgeLow, 0.2f - 1e-4f);
    EXPECT_LE(edgeHigh, 1.0f + 1e-4f);
    EXPECT_LT(edgeLow, 0.6f) << "the edges pulse";
}

} // namespace
} // namespace stageplay
