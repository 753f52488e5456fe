// The zone stage as a player meets it, from a fixture account on the local server:
// the stage starts, waves come, kills pay, the boss wave ends in the zone clear report
// whose reply clears the stage and moves on to the next zone; a lost stage reports its
// defeat and falls back to the previous zone.

#include "StagePlayFixture.h"
#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/UIHpGage.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "engine/ui/Widget.h"
#include "state/GX.h"
#include "ui/Sleepmode.h"
#include "data/ZoneTables.h"

#include <cstdlib>

namespace stageplay {
namespace {

constexpr double kFrame = 1.0 / 60.0;

/// The number in `line` right before `unit` (" kills", " gold", " exp").
std::int64_t NumberBefore(const std::string& line, const std::string& unit) {
    const auto end = line.find(unit);
    if (end == std::string::npos) return -1;
    auto start = line.rfind(' ', end - 1);
    return std::strtoll(line.c_str() + start + 1, nullptr, 10);
}

TEST_F(StagePlayTest, TheBossKillReportsTheClearAndTheReplyMovesOnToTheNextZone) {
    StartServer();
    EnterStage();
    Play("said clear 1\nsaid stage ZN_002: wave 1 down\n");

    // The stage starts with the scene; its first wave comes 2 s later.
    const Said* begin = Find("stage ZN_001: begins");
    const Said* first = Find("stage ZN_001: wave 1,");
    ASSERT_TRUE(begin && first);
    EXPECT_NEAR(first->at - begin->at, 2.0, kFrame / 2);

    // Normal and elite waves until `boss_wave_count` waves are cleared, then the boss wave.
    const int bossAfter = GX::gd->GetZoneDB("ZN_001")->boss_wave_count;
    std::int64_t waveGold = 0, waveExp = 0;
    for (int wave = 1; wave <= bossAfter; ++wave) {
        const std::string name = "stage ZN_001: wave " + std::to_string(wave);
        const Said* up = Find(name + ",");
        if (!up) up = Find(name + " (elite),");
        const Said* down = Find(name + " down");
        ASSERT_TRUE(up && down) << name;
        EXPECT_EQ(NumberBefore(down->line, " kills"), NumberBefore(up->line, " monsters")) << name;
        const std::int64_t gold = NumberBefore(down->line, " gold"), exp = NumberBefore(down->line, " exp");
        EXPECT_GT(gold, 0) << name << ": kills pay gold";
        EXPECT_GT(exp, 0) << name << ": kills pay experience";
        waveGold += gold;
        waveExp += exp;
    }
    const Said* boss = Find("stage ZN_001: wave " + std::to_string(bossAfter + 1) + " (boss)");
    const Said* bossDown = Find("stage ZN_001: boss down");
    ASSERT_TRUE(boss && bossDown);
    EXPECT_GE(NumberBefore(bossDown->line, " kills"), 1);
    waveGold += NumberBefore(bossDown->line, " gold");
    waveExp += NumberBefore(bossDown->line, " exp");

    // The boss kill's report: the boss pay with the stage's bonuses on top of what the
    // stage counted, its oracle, and the clear flag.
    const auto reports = Received("VHZone/ClearZone");
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_EQ(clears.size(), 1u);
    const ClearSnapshot& sent = clears[0];
    EXPECT_EQ(sent.gold, waveGold) << "the stage counted every kill's gold";
    EXPECT_EQ(sent.exp, waveExp) << "and every kill's experience";
    EXPECT_GT(sent.bossGold, 0);
    EXPECT_EQ(reports[0]["zone_id"], "ZN_001");
    EXPECT_EQ(Whole(reports[0], "add_gold"), sent.bossGold + sent.gold);
    EXPECT_EQ(Whole(reports[0], "add_exp"), sent.bossExp + sent.exp);
    EXPECT_EQ(Whole(reports[0], "add_oracle"), sent.oracle);
    EXPECT_EQ(Whole(reports[0], "is_clear"), 1);

    // The reply clears the stage; the account's gold is the server's, the report added.
    const Said* clear = Find("stage ZN_001: clear 1");
    ASSERT_TRUE(clear);
    EXPECT_GE(clear->at, bossDown->at);
    const auto goldAt = clear->line.find("; gold ");
    ASSERT_NE(goldAt, std::string::npos);
    EXPECT_EQ(std::strtoll(clear->line.c_str() + goldAt + 7, nullptr, 10),
              9000000000LL + Whole(reports[0], "add_gold"));

    // A boss stage's clear overlay opens after 3 s and stays 2 s; then the next zone is
    // asked for, and its reply restarts the stage there.
    const auto entries = Received("VHZone/EnterZone");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["zone_id"], "ZN_001");
    EXPECT_EQ(entries[1]["zone_id"], "ZN_002");
    const Said* next = Find("stage ZN_002: begins");
    ASSERT_TRUE(next);
    EXPECT_GE(next->at - clear->at, 5.0 - kFrame / 2);
    EXPECT_LT(next->at - clear->at, 6.0) << "beyond the 5 s, only the frames of the entry exchange";
    const Said* nextWave = Find("stage ZN_002: wave 1,");
    ASSERT_TRUE(nextWave);
    EXPECT_NEAR(nextWave->at - next->at, 2.0, kFrame / 2);
    EXPECT_GT(NumberBefore(Find("stage ZN_002: wave 1 down")->line, " kills"), 0);
    ExpectEveryMemberDealtDamage(2); // the hero and the shipped account's one companion
    for (const auto& r : server->Received())
        EXPECT_TRUE(r.violation.empty()) << r.path << ": " << r.violation;
}

TEST_F(StagePlayTest, ALostStageReportsTheDefeatAndFallsBackToThePreviousZone) {
    // A hero of level 1 in the second zone.
    StartServer([](nlohmann::ordered_json& account) {
        account["tbl_user"]["user_level"] = 1;
        account["tbl_user"]["user_exp"] = 0;
    });
    platform::SettingsStore::Current().SetString("currPlayingZone", "ZN_002");
    EnterStage();
    Play("said stage ZN_002: defeat\nsaid stage ZN_001: wave 1,\n");

    EXPECT_EQ(Find("stage ZN_002: clear"), nullptr);
    // The defeat names what the party dealt before it fell.
    const auto damage = DamageNamed(Find("stage ZN_002: defeat")->line);
    ASSERT_EQ(damage.size(), 2u);
    EXPECT_EQ(damage[0].first, "hero");
    EXPECT_EQ(damage[1].first, "F_001");
    // The defeat report: the stage's gold and oracle, the experience of the last clear
    // reply (none in this session), not cleared.
    const auto reports = Received("VHZone/ClearZone");
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(reports[0]["zone_id"], "ZN_002");
    EXPECT_EQ(Whole(reports[0], "is_clear"), 0);
    EXPECT_EQ(Whole(reports[0], "add_gold"), clears[0].gold);
    EXPECT_EQ(Whole(reports[0], "add_exp"), clears[0].clientExp);
    EXPECT_EQ(clears[0].clientExp, 0);
    EXPECT_EQ(Whole(reports[0], "add_oracle"), clears[0].oracle);

    // Its reply asks for the previous zone, whose reply restarts the stage there.
    const auto entries = Received("VHZone/EnterZone");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["zone_id"], "ZN_002");
    EXPECT_EQ(entries[1]["zone_id"], "ZN_001");
    const Said* back = Find("stage ZN_001: begins");
    const Said* wave = Find("stage ZN_001: wave 1,");
    ASSERT_TRUE(back && wave);
    EXPECT_GT(back->at, Find("stage ZN_002: defeat")->at);
    EXPECT_NEAR(wave->at - back->at, 2.0, kFrame / 2);
    EXPECT_EQ(GX::pd->current_zone_id, "ZN_001");
}

TEST_F(StagePlayTest, TheHudFollowsTheFightAndItsIdleAndPauseButtons) {
    StartServer();
    EnterStage();
    const std::string hud = "GameScene/UIManager/";
    const std::string bottom = hud + "Dynamic_Low_Panel/Bottom/";
    // The first hit shows the monster bar with the monster's name and its layer counter.
    Play("said stage ZN_001: wave 1,\ntext " + bottom + "Alone/Caption ON\nshown " + hud +
         "Dynamic_Middle_Panel/MonHp\n");

    auto* stage = engine.FindComponent<GameManager>();
    ASSERT_TRUE(stage && stage->um && stage->cHero);
    UIManager& ui = *stage->um;
    EXPECT_FALSE(ui.txt_mon_name->text.empty());
    EXPECT_EQ(ui.cHpGage->txt_num->text.rfind('x', 0), 0u);
    const int bossAfter = GX::gd->GetZoneDB("ZN_001")->boss_wave_count;
    EXPECT_EQ(ui.lb_wave_count->text, "0/" + std::to_string(bossAfter)) << "no wave cleared yet";
    Play("wait 3\n");
    const BaseUnit& hero = *stage->cHero;
    EXPECT_EQ(ui.txt_hp_num->text, std::to_string(std::max<std::int64_t>(hero.statData.HealthPoint(), 0)) + "/" +
                                       std::to_string(hero.statData.MaxHealthPoint()));
    EXPECT_EQ(ui.txt_stage_title->text.rfind("Chap. ", 0), 0u);
    EXPECT_GT(static_cast<std::int64_t>(ui.labelLayer->ChildCount()) + GX::pd->MonsterKilledCount, 0);

    // Idle mode: the panels go, no label is left on show, the camera is out of sight.
    Play("click " + bottom + "Alone\nshown " + hud + "Sleep\nwait 1\n");
    EXPECT_FALSE(ui.Dynamic_Low_Panel->ActiveSelf());
    EXPECT_EQ(ui.labelLayer->ChildCount(), 0u) << "every label back in its pool";
    EXPECT_FLOAT_EQ(stage->t_cam->GetTransform().Position().y, -999.0f);
    ui.sleepMode->sl_Slider->DragTo(1.0f);
    Play("text " + bottom + "Alone/Caption ON\n");
    EXPECT_FLOAT_EQ(stage->t_cam->GetTransform().Position().y, 0.41f);

    // Pause and continue.
    Play("click " + hud + "Static_High_Panel/Top/Pause\nshown " + hud + "PopPause\n");
    EXPECT_TRUE(stage->IsPause());
    Play("click " + hud + "PopPause/Continue\nwait 1\n");
    EXPECT_FALSE(stage->IsPause());
}

// The anti-automation pad as a player meets it: taps on Attack until the pad shows over the
// paused battle, then its keys and its Confirm.
class MacroPadTest : public StagePlayTest {
protected:
    static constexpr const char* kPad = "GameScene/UIManager/MacroCheck/";
    static constexpr const char* kAttack = "GameScene/UIManager/Dynamic_Low_Panel/Bottom/Attack";

    /// Enters the first stage and taps Attack until the pad shows; returns the taps it took.
    int TapAttackUntilThePadShows() {
        StartServer();
        EnterStage();
        Play("said stage ZN_001: wave 1,\n");
        const int most = GX::gd->GetGlobalInt(106);
        int taps = 0;
        while (taps <= most && !engine.FindObject(std::string(kPad) + "Confirm")) {
            Play(std::string("click ") + kAttack + "\n");
            if (HasFatalFailure()) return taps;
            ++taps;
        }
        return taps;
    }
    [[nodiscard]] UIManager& Hud() { return *engine.FindComponent<GameManager>()->um; }
    /// Confirms without the code `times` times: wrong answers.
    void ConfirmWrongly(int times) {
        for (int i = 0; i < times; ++i)
            Play(std::string("click ") + kPad + "Confirm\n");
    }
};

TEST_F(MacroPadTest, TapsOnAttackOpenThePadWhoseCodeTypedOnItsKeysLetsTheBattleGoOn) {
    const int taps = TapAttackUntilThePadShows();
    ASSERT_NE(engine.FindObject(std::string(kPad) + "Confirm"), nullptr) << "no pad after " << taps << " taps";
    EXPECT_GE(taps, GX::gd->GetGlobalInt(105));
    EXPECT_LE(taps, GX::gd->GetGlobalInt(106));
    EXPECT_TRUE(GX::gd->GetGameManagerComponent()->IsPause()) << "the battle waits under the pad";
    Play(std::string("text ") + kPad + "Chances 남은 횟수 : 5번\n");

    // A wrong answer costs a chance; the reset empties the entry.
    Play(std::string("click ") + kPad + "Keys/NumPadKey_0\nclick " + kPad + "Confirm\n");
    Play(std::string("text ") + kPad + "Chances 남은 횟수 : 4번\nclick " + kPad + "Reset\ntext " + kPad + "Entry \n");

    // The player reads the code and taps the keys that show its digits.
    const auto* code = engine.FindObject(std::string(kPad) + "Code")->GetComponent<engine::Label>();
    ASSERT_EQ(code->text.size(), 6u);
    std::string keys;
    for (const char digit : code->text)
        for (int key = 0; key < 10; ++key) {
            const std::string path = std::string(kPad) + "Keys/NumPadKey_" + std::to_string(key);
            if (engine.FindObject(path + "/Digit")->GetComponent<engine::Label>()->text == std::string(1, digit))
                keys += "click " + path + "\n";
        }
    Play(keys + "text " + kPad + "Entry " + code->text + "\nclick " + kPad + "Confirm\nwait 1\n");
    EXPECT_EQ(engine.FindObject(std::string(kPad) + "Confirm"), nullptr) << "the right code closes the pad";
    EXPECT_FALSE(GX::gd->GetGameManagerComponent()->IsPause());
    EXPECT_TRUE(Received("VHAccount/SetMacroUser").empty());
    for (const auto& button : Hud().MacroLockBtn)
        EXPECT_TRUE(button->ActiveSelf());
    Play(std::string("click ") + kAttack + "\nsaid stage ZN_001: clear 1\n");
}

TEST_F(MacroPadTest, FiveWrongAnswersLockTheButtonsHereAndInTheNextStageScene) {
    TapAttackUntilThePadShows();
    ASSERT_NE(engine.FindObject(std::string(kPad) + "Confirm"), nullptr);
    UIManager& ui = Hud();
    ConfirmWrongly(5); // the entry stays empty
    ASSERT_FALSE(ui.MacroLockBtn.empty());
    for (const auto& button : ui.MacroLockBtn)
        EXPECT_FALSE(button->ActiveSelf());
    Play("wait 1\n");
    EXPECT_EQ(GX::pd->user_macro_flag, 1);
    const auto sent = Received("VHAccount/SetMacroUser");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["macro_flag"], "1");
    EXPECT_EQ(server->Account()["tbl_user"]["user_macro_flag"], 1) << "what the next login reads";

    // The next stage scene, reached through the lobby, starts with the buttons hidden.
    Play("click GameScene/UIManager/GoMain\nsaid stage ZN_001: clear\nscene MainScene\nsaid lobby: the door is open\n"
         "click MainScene/UI/Menu/Zone\nclick MainScene/Popups/PopZone/Join\nscene GameScene\nsaid begins\nwait 1\n");
    UIManager& next = Hud();
    ASSERT_NE(&next, &ui);
    for (const auto& button : next.MacroLockBtn)
        EXPECT_FALSE(button->ActiveSelf());
}

TEST_F(MacroPadTest, ALockWhoseRequestFailsStillHidesTheButtons) {
    TapAttackUntilThePadShows();
    ASSERT_NE(engine.FindObject(std::string(kPad) + "Confirm"), nullptr);
    server->Stop();
    ConfirmWrongly(5);
    UIManager& ui = Hud();
    for (const auto& button : ui.MacroLockBtn)
        EXPECT_FALSE(button->ActiveSelf());
    Play("wait 2\n");
    EXPECT_EQ(GX::pd->user_macro_flag, 0) << "no reply, no flag";
    for (const auto& button : ui.MacroLockBtn)
        EXPECT_FALSE(button->ActiveSelf());
}

} // namespace
} // namespace stageplay
