// The classes' buff skills as shipped accounts open them, played by taps from boot: the
// condition reads three clears of the gold dungeon's easy level, which the account wins with
// the day's free entries while the local server counts them; the season mail's soul stones pay
// for it, and cast in a zone its splash lands the hit options of its skill row on the stage,
// the options the skill's description names. The veteran's warrior opens the warrior's, and the
// veteran opens the magician's after taking up the wand in its bag; the champion opens the
// ranger's after taking up the supernova bow from its bag (no account holds another bow). The
// veteran's warrior also carries its active skill, whose button the stage shows.

#include "StagePlayFixture.h"
#include "battle/BaseUnit.h"
#include "battle/HeroUnit.h"
#include "battle/StatManager.h"
#include "skills/CShotData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <cmath>
#include <set>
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

/// From the lobby: the zone picker's joined zone to its first wave.
constexpr const char* kToTheFirstWave =
    "click MainScene/UI/Menu/Zone\nclick MainScene/Popups/PopZone/Join\nscene GameScene\nsaid wave 1,\nwait 3\n";

/// A class's buff skill, the account that opens it and what its description says it does.
struct BuffRoad {
    const char* name;
    devserver::Options (*account)();
    const char* weapon;   ///< put on from the bag to take up the class, or "" for the worn one
    const char* classTab; ///< the skill screen's class tab
    const char* skill;
    std::set<E_HitOption> carried; ///< the splash's hit options, the skill row's
    std::set<std::string> raised;  ///< the hero's timed stats the splash's hits raise
};

void PrintTo(const BuffRoad& road, std::ostream* out) {
    *out << road.skill;
}

class BuffSkillRoad : public StagePlayTest, public testing::WithParamInterface<BuffRoad> {
protected:
    /// The skill screen on the class's buff tab, its first cell selected; then `more`, and closed.
    void OnTheBuffCell(const BuffRoad& road, const std::string& more) {
        Play(std::string("click MainScene/UI/Menu/Skill\nwait 1\nclick ") + kSkills + "ClassTabs/" + road.classTab +
             "\nclick " + kSkills + "KindTabs/Buff\nclick " + kSkills + "Cells/Cell0\n" + more + "click " + kSkills +
             "Close\nwait 1\n");
    }
};

TEST_P(BuffSkillRoad, OpensAfterThreeGoldDungeonClearsAndItsHitOptionsLand) {
    const BuffRoad& road = GetParam();
    StartServer(nullptr, road.account());
    ToTheLobby();
    if (*road.weapon) {
        Play("click MainScene/UI/Menu/Equip\nwait 1\n");
        WearFromTheBag(road.weapon);
        if (HasFatalFailure()) return;
        Play("click MainScene/Popups/PopEquip/Close\nwait 1\n");
    }
    // The condition as the screen reads it, before any clear.
    OnTheBuffCell(road, std::string("text ") + kSkills + "Condition/Label 황금 던전 쉬움 3회 클리어 시 개방\ntext " +
                            kSkills + "Condition/Goal 0/3\n");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Shown(engine, std::string(kSkills) + "Condition/Open")) << "no open button short of the goal";

    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        Play(GoldDungeonRun(run));
        if (HasFatalFailure()) return;
        EXPECT_EQ(ServerCount(*server, road.skill), run) << "the server counts each clear of the easy level";
    }
    EXPECT_EQ(GX::pd->dicHeroSkills.at(road.skill)->skill_require_count, 3) << "the clear replies carried the count";

    // The season mail's soul stones join the account's 40; the skill's 50 are paid from them.
    Play(R"(click MainScene/UI/Menu/Post
click MainScene/Popups/PopPost/ReceiveAll
click MainScene/Popups/PopMultiMatResult/Ok
wait 1
)");
    if (HasFatalFailure()) return;
    const std::int64_t stones = server->Account()["tbl_user"].value("user_soul_stone", std::int64_t{0});
    OnTheBuffCell(road, std::string("text ") + kSkills + "Condition/Goal 3/3\nclick " + kSkills +
                            "Condition/Open\nclick " + kSkills + "OpenSkill/Yes\nwait 1\n");
    if (HasFatalFailure()) return;
    ASSERT_EQ(Received("VHHeroSkill/BuyHeroSkill").size(), 1u);
    EXPECT_TRUE(GX::pd->IsActivatedSkill(road.skill));
    EXPECT_EQ(server->Account()["tbl_user"].value("user_soul_stone", std::int64_t{0}), stones - 50);
    const int heroClass = GX::pd->selectClassType;
    ASSERT_GE(heroClass, 1) << "the worn weapon gives the class";
    ASSERT_EQ(GX::pd->equippedHeroSkills[heroClass - 1][3], road.skill) << "the opened skill is put on";

    // Cast in the zone whenever it is ready and a monster stands at the hero's reach: the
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
    Play(kToTheFirstWave);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Shown(engine, std::string(kSkillBar) + "Skill2")) << "the buff skill's button";
    for (int cast = 0; cast < 30 && raised.size() < road.raised.size(); ++cast) {
        ASSERT_TRUE(PlayUntil(castable, 90)) << "the buff skill ready with a monster at hand";
        Play(std::string("click ") + kSkillBar + "Skill2\nwait 2\n");
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(carried, road.carried);
    EXPECT_EQ(raised, road.raised) << "the timed stats the splash's hits raised on the hero";
}

INSTANTIATE_TEST_SUITE_P(
    Classes, BuffSkillRoad,
    testing::Values(
        // "적중하면 확률로 잠시 공격력, 공격 속도, 치명타가 오릅니다."
        BuffRoad{"Warrior", Veteran, "", "Warrior", "HS_N_BUFF",
                 {E_HitOption::ADD_ATTACK_RATE, E_HitOption::CRITICAL_POINT_ADD, E_HitOption::CRITICAL_RATE_UP,
                  E_HitOption::ATTACK_SPEED_UP, E_HitOption::ATTACK_RATE_UP},
                 {"critical_point_add", "critical_rate_up", "attack_speed_up", "attack_rate_up"}},
        // "적중하면 확률로 잠시 공격 속도, 치명타 확률과 치명타 피해가 오릅니다."
        BuffRoad{"Ranger", Champion, "W_1_101", "Ranger", "HS_L_BUFF",
                 {E_HitOption::ATTACK_SPEED_UP, E_HitOption::CRITICAL_RATE_UP, E_HitOption::CRITICAL_POINT_ADD},
                 {"attack_speed_up", "critical_rate_up", "critical_point_add"}},
        // "적중하면 확률로 그 공격의 피해가 커지고 잠시 공격력이 오릅니다.": the added damage is
        // the hit's own (no timed stat), the attack rise a timed stat.
        BuffRoad{"Magician", Veteran, "W_2_1", "Magician", "HS_W_BUFF",
                 {E_HitOption::ADD_ATTACK_RATE, E_HitOption::ATTACK_RATE_UP}, {"attack_rate_up"}}),
    [](const testing::TestParamInfo<BuffRoad>& info) { return std::string(info.param.name); });

TEST_F(StagePlayTest, TheVeteransWarriorShowsItsActiveSkillButtonAndCastsIt) {
    StartServer(nullptr, Veteran());
    ToTheLobby();
    Play(kToTheFirstWave);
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
