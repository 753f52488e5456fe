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
#include "support/JsonText.h"

#include <nlohmann/json.hpp>
#include "engine/Input.h"
#include "engine/template/TemplateLibrary.h"
#include "screens/dungeon/DungeonTemplateTypes.h"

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

// No screen opens the adventure map: the test builds it from a template of its own and plays it
// through the engine's input, a camera that shows one world unit per screen pixel converting the
// pointer.
constexpr const char* kAdventure = R"({"name": "Adventure",
  "components": [{"type": "PopAdvance", "scrollMap": {"ref": "View"}, "heroTr": {"ref": "Hero"},
                  "maskPanel": {"ref": "Mask"}, "texWorldMap": {"ref": "View/Map"},
                  "heroSayTr": {"ref": "Hero/Say"}, "heroSayLabel": {"ref": "Hero/Say"},
                  "maps": [{"go": [{"ref": "View/Map"}], "map_tex": {"ref": "View/Map"},
                            "marks_normal": [{"ref": "View/Map/Mark0"}, {"ref": "View/Map/Mark1"}]}]}],
  "children": [
    {"name": "Camera", "components": [{"type": "Camera", "orthographicSize": 360}]},
    {"name": "Mask", "components": [{"type": "Panel"}]},
    {"name": "View", "components": [{"type": "UI_ScrollMap", "mapTr": {"ref": "View/Map"}, "cam": {"ref": "Camera"}}],
     "children": [{"name": "Map", "components": [{"type": "Texture"}],
                   "children": [{"name": "Mark0"}, {"name": "Mark1", "position": [300, 200, 0]}]}]},
    {"name": "Hero", "children": [{"name": "Say", "components": [{"type": "Label"}]}]},
    {"name": "Marker", "components": [{"type": "MapMarker", "marker": "Prefabs/UI/Adventure/Mark",
                                       "markerParent": {"ref": "View/Map"}, "cam": {"ref": "Camera"}}]}]})";

class AdventureMapTest : public testing_support::EngineTest {
protected:
    AdventureMapTest() {
        RegisterDungeonTemplateTypes();
        auto& library = engine::TemplateLibrary::Of(engine);
        library.Add("Prefabs/UI/Adventure/Mark", testing_support::ParseJson(R"({"name": "Mark"})"));
        library.Add("Prefabs/UI/Adventure/PopAdvance", testing_support::ParseJson(kAdventure));
        root = library.Instantiate("Prefabs/UI/Adventure/PopAdvance");
        view = root->Find("View")->GetComponent<UI_ScrollMap>();
        map = root->Find("View/Map");
    }
    ~AdventureMapTest() override { PopStack::Init(); }
    [[nodiscard]] std::int64_t Next() { return engine.GetTime().FrameCount() + 1; }
    /// Screen pixels of a world point (the camera sits at the origin).
    static engine::Vec2 Screen(float x, float y) { return {x + 640.0f, y + 360.0f}; }
    [[nodiscard]] std::vector<engine::Vec3> Markers() const {
        std::vector<engine::Vec3> at;
        for (std::size_t i = 0; i < map->ChildCount(); ++i)
            if (map->Child(i)->Name() == "Mark") at.push_back(map->Child(i)->GetTransform().Position());
        return at;
    }
    engine::GameObject* root = nullptr;
    engine::GameObject* map = nullptr;
    UI_ScrollMap* view = nullptr;
};

TEST_F(AdventureMapTest, TwoFingersPinchTheZoomWithinItsRangeAndOneDragsTheMapWithinTheLimitsOfTheZoom) {
    auto& input = engine.GetInput();
    const int a = input.BeginTouch(Next(), Screen(-40, 0));
    const int b = input.BeginTouch(Next(), Screen(40, 0));
    engine.Frame();
    EXPECT_TRUE(view->pressed);
    // The fingers come 20 pixels closer: 20 x 0.05 = 1 off the scale, held at 0.6.
    input.MoveTouch(Next(), a, Screen(-30, 0));
    input.MoveTouch(Next(), b, Screen(30, 0));
    engine.Frame();
    EXPECT_FLOAT_EQ(view->currScale, 0.6f);
    EXPECT_FLOAT_EQ(map->GetTransform().LocalScale().x, 0.6f);
    EXPECT_FLOAT_EQ(view->maxClampX, 32.0f);
    EXPECT_FLOAT_EQ(view->minClampY, -16.0f);
    // Spreading them 4 pixels apart gives 0.2 back.
    input.MoveTouch(Next(), b, Screen(34, 0));
    engine.Frame();
    EXPECT_NEAR(view->currScale, 0.8f, 1e-5);
    // One finger left: it drags the map far to the right and up, which stops at the limits.
    input.EndTouch(Next(), b);
    engine.Frames(2);
    input.MoveTouch(Next(), a, Screen(600, 600));
    engine.Frame();
    EXPECT_NEAR(map->GetTransform().LocalPosition().x, view->maxClampX, 1e-3);
    EXPECT_NEAR(map->GetTransform().LocalPosition().y, view->maxClampY, 1e-3);
    input.EndTouch(Next(), a);
    engine.Frames(2);
    EXPECT_FALSE(view->pressed);

    // A new press takes the pointer where it begins: a small drag moves the map by as much.
    map->GetTransform().SetLocalPosition({0, 0, 0}); // back in the middle, where no limit holds
    const int c = input.BeginTouch(Next(), Screen(100, 100));
    engine.Frame();
    input.MoveTouch(Next(), c, Screen(90, 110));
    engine.Frame();
    EXPECT_NEAR(map->GetTransform().LocalPosition().x, -10.0f, 1e-3);
    EXPECT_NEAR(map->GetTransform().LocalPosition().y, 10.0f, 1e-3);
}

TEST_F(AdventureMapTest, TheMarkerDropsAMarkWhereThePointerIsOnTheRightButtonOrTheSpaceKey) {
    auto& input = engine.GetInput();
    input.ClickMouse(Next(), engine::MouseButton::Right, Screen(100, 50));
    engine.Frame();
    ASSERT_EQ(Markers().size(), 1u);
    EXPECT_NEAR(Markers()[0].x, 100.0f, 1e-3);
    EXPECT_NEAR(Markers()[0].y, 50.0f, 1e-3);
    input.ClickMouse(Next(), engine::MouseButton::Left, Screen(0, 0));
    engine.Frame();
    EXPECT_EQ(Markers().size(), 1u) << "the left button drops nothing";
    input.Tap(Next(), Screen(-200, -100));
    engine.Frame();
    input.PressKey(Next(), engine::Key::Space);
    engine.Frame();
    ASSERT_EQ(Markers().size(), 2u);
    EXPECT_NEAR(Markers()[1].x, -200.0f, 1e-3);
    EXPECT_NEAR(Markers()[1].y, -100.0f, 1e-3);
}

TEST_F(AdventureMapTest, TheHeroWalksToTheGoalMarkWithTheMaskFollowingAndTheMapCentredOnIt) {
    auto& popup = *root->GetComponent<PopAdvance>();
    popup.SetPathAnim(0, 1);
    EXPECT_TRUE(popup.movingMask);
    EXPECT_FLOAT_EQ(map->GetTransform().LocalPosition().x, -300.0f) << "the view centres on the goal";
    EXPECT_FLOAT_EQ(map->GetTransform().LocalPosition().y, -200.0f);
    engine.AdvanceSeconds(0.05);
    const auto& mask = *root->Find("Mask")->GetComponent<engine::Panel>();
    const auto hero = root->Find("Hero")->GetTransform().LocalPosition();
    EXPECT_GT(hero.x, 0.0f);
    // The mask follows the hero's place of the frame before (the walk moves after the updates).
    EXPECT_GT(mask.clipCenter.x, 0.0f);
    EXPECT_LE(mask.clipCenter.x, hero.x);
    EXPECT_FLOAT_EQ(mask.clipSize.x, 500.0f);
    engine.AdvanceSeconds(0.1); // one mark at ten marks per second
    EXPECT_FALSE(popup.movingMask);
    EXPECT_NEAR(root->Find("Hero")->GetTransform().LocalPosition().x, 300.0f, 0.01f);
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
    // No shipped layout carries the advance popup: one is built here.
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
