// The widgets no screen opens yet: the adventure map's view and walk, the daily entry's
// rule rows and reward cell, and the replay prompt.
#include "screens/dungeon/AdventureMap.h"

#include "app/wiring/DungeonLinksInstall.h"
#include "app/wiring/UiHooksInstall.h"
#include "screens/dungeon/PopDungeonEnterDaily.h"
#include "screens/dungeon/UI_ScrollMap.h"

#include "data/GameData.h"
#include "screens/dungeon/DungeonLinks.h"
#include "ui/LobbyLoading.h"
#include "ui/PopStack.h"
#include "state/GX.h"
#include "support/EngineTest.h"

namespace {

class ScrollMapTest : public testing_support::EngineTest {
protected:
    ScrollMapTest() {
        map = &engine.CreateObject("Map");
        view = &engine.CreateObject("View").AddComponent<UI_ScrollMap>();
        view->mapTr = map;
    }
    engine::GameObject* map = nullptr;
    UI_ScrollMap* view = nullptr;
};

TEST_F(ScrollMapTest, APinchZoomsWithinItsRangeAndTheLimitsFollowTheZoom) {
    view->OnPress(true, {0, 0, 0});
    // Fingers 20 pixels closer: 20 x 0.05 = 1 off the scale, held at 0.6.
    view->Pinch({-30, 0}, {10, 0}, {30, 0}, {-10, 0});
    EXPECT_FLOAT_EQ(view->currScale, 0.6f);
    EXPECT_FLOAT_EQ(map->GetTransform().LocalScale().x, 0.6f);
    EXPECT_FLOAT_EQ(view->maxClampX, 32.0f);
    EXPECT_FLOAT_EQ(view->minClampY, -16.0f);
    // A drag far to the right and up stops at the limits of scale 0.6.
    view->OnDrag({1000, 1000, 0});
    EXPECT_FLOAT_EQ(map->GetTransform().LocalPosition().x, 32.0f);
    EXPECT_FLOAT_EQ(map->GetTransform().LocalPosition().y, 128.0f);
    // Spreading the fingers goes back up to 1 at most, and a drag with two fingers moves nothing.
    view->Pinch({-100, 0}, {-50, 0}, {100, 0}, {50, 0});
    EXPECT_FLOAT_EQ(view->currScale, 1.0f);
    const auto before = map->GetTransform().LocalPosition();
    view->OnDrag({-1000, -1000, 0}, 2);
    EXPECT_FLOAT_EQ(map->GetTransform().LocalPosition().x, before.x);
}

TEST_F(ScrollMapTest, TheHeroWalksOnlyOverMarksThatExistAtASpeedAboveZero) {
    auto& popup = engine.CreateObject("PopAdvance").AddComponent<PopAdvance>();
    auto& hero = engine.CreateObject("Hero");
    popup.heroTr = &hero;
    popup.scrollMap = view;
    AdvanceMap advance;
    for (int i = 0; i < 3; ++i) {
        auto& mark = engine.CreateObject("Mark" + std::to_string(i));
        mark.GetTransform().SetLocalPosition({100.0f * static_cast<float>(i), 0, 0});
        advance.marks_normal.emplace_back(&mark);
    }
    popup.maps.push_back(advance);
    struct Case {
        const char* name;
        int map, start, goal;
        float speed;
    };
    for (const Case& c : {Case{"goal past the marks", 0, 0, 3, 10.0f}, Case{"no such map", 1, 0, 2, 10.0f},
                          Case{"speed 0", 0, 0, 2, 0.0f}, Case{"negative speed", 0, 0, 2, -1.0f}}) {
        popup.mapIndex = c.map;
        popup.heroSpeed = c.speed;
        popup.SetPathAnim(c.start, c.goal);
        engine.AdvanceSeconds(1.0);
        EXPECT_FALSE(popup.movingMask) << c.name;
        EXPECT_FLOAT_EQ(hero.GetTransform().LocalPosition().x, 0.0f) << c.name;
    }
    popup.mapIndex = 0;
    popup.heroSpeed = 10.0f;
    popup.SetPathAnim(0, 2);
    EXPECT_TRUE(popup.movingMask);
    EXPECT_FLOAT_EQ(map->GetTransform().LocalPosition().x, -200.0f) << "the view centres on the goal";
    engine.AdvanceSeconds(0.5); // two marks at ten marks per second
    EXPECT_FALSE(popup.movingMask);
    EXPECT_NEAR(hero.GetTransform().LocalPosition().x, 200.0f, 0.01f);
}

TEST_F(ScrollMapTest, ShowingTheMapRedrawsTheTopBarAndPlayLoadsTheStageBehindTheEmptyScene) {
    int redraws = 0;
    std::vector<std::string> loads;
    // The client's links, with records around them (no lobby here: they do nothing more).
    app::InstallDungeonLinks();
    app::InstallUiHooks();
    DungeonLinks& links = DungeonLinks::Current();
    links.setTopData = [&, redraw = links.setTopData] {
        ++redraws;
        redraw();
    };
    links.loadGameScene = [&, load = links.loadGameScene] {
        loads.push_back("through the lobby door");
        load();
    };
    LobbyLoading::Current().loadScene = [&, load = LobbyLoading::Current().loadScene](const std::string& scene) {
        loads.push_back(scene);
        load(scene);
    };
    auto& object = engine.CreateObject("PopAdvance");
    object.SetActive(false);
    auto& popup = object.AddComponent<PopAdvance>();
    object.SetActive(true);
    EXPECT_EQ(redraws, 1);
    GX::gd->stageMode = GameType::E_StageMode::CHALLENGE_TOWER;
    popup.OnClickPlay();
    EXPECT_EQ(loads, std::vector<std::string>{"GameScene"});
    EXPECT_EQ(GX::gd->stageMode, GameType::E_StageMode::NORMAL);
    PopStack::Init();
}

class DailyEntryTest : public testing_support::EngineTest {
protected:
    DailyEntryTest() {
        GameData::ResetInstance();
        popup = &engine.CreateObject("Daily").AddComponent<PopDungeonEnterDaily>();
        hero = &engine.CreateObject("HeroRules");
        party = &engine.CreateObject("PartyRules");
        popup->t_hero_rule_contents = hero;
        popup->t_friend_rule_contents = party;
        for (engine::GameObject* container : {hero, party})
            for (int i = 0; i < 4; ++i) {
                auto& row = container->AddChild("Row" + std::to_string(i));
                row.AddChild("txt_name").AddComponent<engine::Label>();
                auto& rule = row.AddChild("Rule");
                for (const char* key : {"h_potion", "h_equip_kingdom", "f_grade_target", "f_kingdom"}) {
                    auto& node = rule.AddChild(key);
                    for (int choice = 1; choice <= 3; ++choice) node.AddChild("C" + std::to_string(choice));
                }
            }
        row.dungeon_id = "DAILY";
        row.dungeon_level = 1;
        row.dungeon_type = 1;
    }
    ~DailyEntryTest() override { GameData::ResetInstance(); }
    static int Shown(engine::GameObject& container) {
        int n = 0;
        for (std::size_t i = 0; i < container.ChildCount(); ++i)
            n += container.Child(i)->ActiveSelf() ? 1 : 0;
        return n;
    }
    PopDungeonEnterDaily* popup = nullptr;
    engine::GameObject* hero = nullptr;
    engine::GameObject* party = nullptr;
    ExtraDungeonDB row;
};

TEST_F(DailyEntryTest, RuleRowsSkipZeroesAndShowTheChoiceOfTheirValue) {
    T_WEB_SERVER_DUNGEON_LIMIT none; // every value 0 and every code "~"
    popup->SetLimitRule({none});
    popup->SetData(row);
    EXPECT_EQ(Shown(*hero), 0);
    EXPECT_EQ(Shown(*party), 0);

    T_WEB_SERVER_DUNGEON_LIMIT rules;
    rules.h_potion = 1;
    rules.h_equip_kingdom = "zenoid";
    rules.f_grade_target01 = 0;
    rules.f_grade_target02 = 3;
    popup->SetLimitRule({rules});
    popup->SetData(row);
    EXPECT_EQ(Shown(*hero), 2);
    EXPECT_TRUE(hero->Find("Row1/Rule/h_equip_kingdom/C2")->ActiveSelf()) << "zenoid is choice 2";
    EXPECT_FALSE(hero->Find("Row1/Rule/h_equip_kingdom/C1")->ActiveSelf());
    ASSERT_EQ(Shown(*party), 1) << "a grade of 0 uses no row";
    EXPECT_TRUE(party->Find("Row0/Rule/f_grade_target")->ActiveSelf());
    EXPECT_TRUE(party->Find("Row0/Rule/f_grade_target/C3")->ActiveSelf());
    ASSERT_NE(GX::gd->dungeonRule, nullptr);
    EXPECT_EQ(GX::gd->dungeonRule->f_grade_target02, 3) << "the level's rules go to the battle";
}

TEST_F(DailyEntryTest, TheRewardCellMarksTheShownLevelAndTheReplayPlaysTheLastDungeon) {
    auto& cell = engine.CreateObject("Cell").AddComponent<DungeonRewardDailyItem>();
    cell.txt_difficulty = &cell.Owner().AddChild("Text").AddComponent<engine::Label>();
    cell.SetData(row, 1);
    EXPECT_TRUE(cell.isSelected);
    EXPECT_EQ(cell.txt_difficulty->text, "난이도1");
    cell.SetData(row, 2);
    EXPECT_FALSE(cell.isSelected);

    ExtraDungeonDB fixed = row;
    fixed.dungeon_id = "1004";
    fixed.start_index = 44;
    GX::gd->extraDungeonDBDic.TryAdd("10041", fixed);
    GX::gd->extra_dungeon_key = "10041";
    GX::gd->isResultMode = true;
    auto& replay = engine.CreateObject("Replay").AddComponent<PopDungeonContinue>();
    replay.PlayDungeon();
    EXPECT_EQ(GX::gd->stageMode, GameType::E_StageMode::EXTRA_DUNGEON_PREFAB);
    EXPECT_EQ(GX::gd->startDungeonIndex, 44);
    EXPECT_FALSE(GX::gd->isResultMode);
}

} // namespace
