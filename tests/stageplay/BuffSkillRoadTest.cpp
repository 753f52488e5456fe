// The warrior's buff skill as the veteran opens it, played by taps from boot: its condition
// reads three clears of the gold dungeon's easy level, which the veteran wins with the day's
// free entries while the local server counts them; the season mail's soul stones pay for it,
// and cast in a zone its splash lands the hit options of its skill row on the stage. The
// veteran's warrior also carries its active skill, whose button the stage shows.

#include "StagePlayFixture.h"
#include "battle/HeroUnit.h"
#include "battle/StatManager.h"
#include "client/ClientScript.h"
#include "skills/CShotData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <cmath>
#include <set>
#include "battle/BaseUnit.h"
#include <string>

namespace stageplay {
namespace {

/// From the lobby: the dungeon list's daily cell, the entry on its first level and the run,
/// won (the `run`th clear of the play), back to the lobby's result popup, closed.
std::string GoldDungeonRun(int run) {
    return "click MainScene/UI/Menu/Dungeon\n"
           "click MainScene/Popups/PopDungeon/Main/List/Cells/Slot1\n"
           "shown MainScene/Popups/PopDungeon/PopDungeonEnterDaily\n"
           "click MainScene/Popups/PopDungeon/PopDungeonEnterDaily/Enter\n"
           "scene GameScene\n"
           "said clear " + std::to_string(run) + "\n"
           "scene MainScene\n"
           "shown MainScene/Popups/PopDungeonResult\n"
           "click MainScene/Popups/PopDungeonResult/Ok\n"
           "wait 1\n";
}

/// The server's count toward the buff skill's condition.
std::int64_t ServerCount(const devserver::DevServer& server, const std::string& skill) {
    const auto account = server.Account();
    for (const auto& row : account["tbl_user_hero_skill_list"])
        if (row.value("skill_id", "") == skill) return row.value("skill_require_count", std::int64_t{0});
    return 0;
}

/// Shown on screen (the engine finds active objects only).
bool Shown(const engine::Engine& engine, const std::string& path) {
    return engine.FindObject(path) != nullptr;
}

/// The zone road of the new player from the lobby to the stage's first wave.
std::string ToTheFirstWave() {
    const std::string_view road = client::NewPlayerScript();
    const std::size_t zone = road.find("click MainScene/UI/Menu/Zone");
    return std::string(road.substr(zone, road.find("said clear 1") - zone)) + "said stage ZN_001: wave 1,\nwait 3\n";
}

TEST_F(StagePlayTest, TheVeteranOpensTheWarriorsBuffSkillAfterThreeGoldDungeonClearsAndItsHitOptionsLand) {
    StartServer(nullptr, Veteran());
    ToTheLobby();
    // The condition as the screen reads it, before any clear.
    Play(std::string("click MainScene/UI/Menu/Skill\nwait 1\nclick ") + kSkills + "ClassTabs/Warrior\nclick " + kSkills +
         "KindTabs/Buff\nclick " + kSkills + "Cells/Cell0\ntext " + kSkills +
         "Condition/Label 황금 던전 쉬움 3회 클리어 시 개방\ntext " + kSkills + "Condition/Goal 0/3\nclick " + kSkills +
         "Close\nwait 1\n");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Shown(engine, std::string(kSkills) + "Condition/Open")) << "no open button short of the goal";

    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        Play(GoldDungeonRun(run));
        if (HasFatalFailure()) return;
        EXPECT_EQ(ServerCount(*server, "HS_N_BUFF"), run) << "the server counts each clear of the easy level";
    }
    EXPECT_EQ(GX::pd->dicHeroSkills.at("HS_N_BUFF")->skill_require_count, 3) << "the clear replies carried the count";

    // The season mail's soul stones join the veteran's 40; the skill's 50 are paid from them.
    Play(R"(click MainScene/UI/Menu/Post
click MainScene/Popups/PopPost/ReceiveAll
click MainScene/Popups/PopMultiMatResult/Ok
wait 1
)");
    if (HasFatalFailure()) return;
    const std::int64_t stones = server->Account()["tbl_user"].value("user_soul_stone", std::int64_t{0});
    Play(std::string("click MainScene/UI/Menu/Skill\nwait 1\nclick ") + kSkills + "ClassTabs/Warrior\nclick " + kSkills +
         "KindTabs/Buff\nclick " + kSkills + "Cells/Cell0\ntext " + kSkills + "Condition/Goal 3/3\nclick " + kSkills +
         "Condition/Open\nclick " + kSkills + "OpenSkill/Yes\nwait 1\nclick " + kSkills + "Close\nwait 1\n");
    if (HasFatalFailure()) return;
    ASSERT_EQ(Received("VHHeroSkill/BuyHeroSkill").size(), 1u);
    EXPECT_TRUE(GX::pd->IsActivatedSkill("HS_N_BUFF"));
    EXPECT_EQ(server->Account()["tbl_user"].value("user_soul_stone", std::int64_t{0}), stones - 50);
    ASSERT_EQ(GX::pd->equippedHeroSkills[0][3], "HS_N_BUFF");

    // Cast in the first zone whenever it is ready and a monster stands at the hero's reach: the
    // splash carries the row's options, and its hits raise the hero's timed stats.
    std::set<std::string> raised;
    std::set<E_HitOption> carried;
    const engine::Connection look = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const auto* hero = engine.FindComponent<HeroUnit>();
        if (!hero) return;
        if (!hero->shot_buffList.empty())
            for (const auto& attr : hero->shot_buffList.front()->attrList) carried.insert(attr->hitOptionType);
        for (const char* stat : {"critical_point_add", "critical_rate_up", "attack_speed_up", "attack_rate_up"})
            if (hero->statData.FindStat(stat)) raised.insert(stat);
    });
    const auto castable = [this] { return SkillReadyWithAMonsterWithin(2, 1.8f); };
    Play(ToTheFirstWave());
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Shown(engine, std::string(kSkillBar) + "Skill2")) << "the buff skill's button";
    for (int cast = 0; cast < 30 && raised.size() < 4; ++cast) {
        ASSERT_TRUE(PlayUntil(castable, 90)) << "the buff skill ready with a monster at hand";
        Play(std::string("click ") + kSkillBar + "Skill2\nwait 2\n");
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(carried, (std::set<E_HitOption>{E_HitOption::ADD_ATTACK_RATE, E_HitOption::CRITICAL_POINT_ADD,
                                              E_HitOption::CRITICAL_RATE_UP, E_HitOption::ATTACK_SPEED_UP,
                                              E_HitOption::ATTACK_RATE_UP}));
    EXPECT_EQ(raised, (std::set<std::string>{"critical_point_add", "critical_rate_up", "attack_speed_up",
                                             "attack_rate_up"}))
        << "the timed stats the splash's hits raised on the hero";
}

TEST_F(StagePlayTest, TheVeteransWarriorShowsItsActiveSkillButtonAndCastsIt) {
    StartServer(nullptr, Veteran());
    ToTheLobby();
    Play(ToTheFirstWave());
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Shown(engine, std::string(kSkillBar) + "Skill0")) << "the warrior's active skill HS_N_ACTIVE";
    const auto* hero = engine.FindComponent<HeroUnit>();
    ASSERT_NE(hero, nullptr);
    Play(std::string("click ") + kSkillBar + "Skill0\nwait 1\n");
    if (HasFatalFailure()) return;
    EXPECT_LT(hero->elapsed_skill_cool_time[0], hero->skill_cool_time[0]) << "the tap cast it: its cool time runs";
}

} // namespace
} // namespace stageplay
