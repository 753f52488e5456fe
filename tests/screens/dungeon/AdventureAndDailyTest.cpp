// The adventure map's view and walk, which no screen opens yet, and the edge cases of the daily
// entry's rule rows and of the replay prompt that the shipped dungeons never show, on their own
// small objects (the shipped daily entry and replay are played by taps in DailyEntryScriptTest and
// DungeonRoadTest).
#include "screens/dungeon/AdventureMap.h"

#include "DungeonFixture.h"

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

#include <algorithm>
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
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

// No screen opens the adventure map: the test shows the lobby's own (as whoever opens it would)
// and plays it through the engine's input, the lobby's interface camera converting the pointer.
class AdventureMapTest : public DungeonTest {
protected:
    static constexpr const char* kMap = "Popups/PopAdvance/Mask/ScrollMap/Map0";
    void SetUp() override {
        DungeonTest::SetUp();
        EnterLobby();
        root = screen.Find("Popups/PopAdvance");
        ASSERT_NE(root, nullptr) << "the lobby carries the adventure map";
        view = root->Find("Mask/ScrollMap")->GetComponent<UI_ScrollMap>();
        map = screen.Find(kMap);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->cam.Get(), nullptr) << "the map converts the pointer by the interface camera";
    }
    void TearDown() override {
        if (root) root->SetActive(false);
        PopStack::Init();
        DungeonTest::TearDown();
    }
    void Show() { root->SetActive(true); }
    [[nodiscard]] std::int64_t Next() { return engine.GetTime().FrameCount() + 1; }
    /// Screen pixels counted from the middle of the screen.
    static engine::Vec2 Screen(float x, float y) { return {x + 640.0f, y + 360.0f}; }
    /// The world point under a screen pixel.
    [[nodiscard]] engine::Vec3 World(engine::Vec2 pixel) const {
        return view->cam->ScreenToWorldPoint({pixel.x, pixel.y, 0.0f});
    }
    /// A world point in the map's parent's space, where its local position is counted.
    [[nodiscard]] engine::Vec3 InParent(engine::Vec3 world) const {
        return map->Parent()->GetTransform().InverseTransformPoint(world);
    }
    [[nodiscard]] std::vector<engine::Vec3> Markers() const {
        std::vector<engine::Vec3> at;
        const engine::GameObject* marks = screen.Find(std::string(kMap) + "/Marks");
        for (std::size_t i = 0; i < marks->ChildCount(); ++i)
            if (marks->Child(i)->Name() == "Marker") at.push_back(marks->Child(i)->GetTransform().Position());
        return at;
    }
    engine::GameObject* root = nullptr;
    engine::GameObject* map = nullptr;
    UI_ScrollMap* view = nullptr;
};

TEST_F(AdventureMapTest, TwoFingersPinchTheZoomWithinItsRangeAndOneDragsTheMapWithinTheLimitsOfTheZoom) {
    Show();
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
    // One finger left: it drags the map to the right and up, by the pointer's move in the
    // map's space, within the limits.
    input.EndTouch(Next(), b);
    engine.Frames(2);
    const engine::Vec3 before = map->GetTransform().LocalPosition();
    input.MoveTouch(Next(), a, Screen(600, 350));
    engine.Frame();
    // From the pointer at the press, where the second finger came down: the pinch moved no
    // press point.
    const engine::Vec3 far = InParent(World(Screen(600, 350))) - InParent(World(Screen(40, 0)));
    EXPECT_GT(far.x, 0.0f);
    EXPECT_NEAR(map->GetTransform().LocalPosition().x, std::clamp(before.x + far.x, view->minClampX, view->maxClampX), 1e-3);
    EXPECT_NEAR(map->GetTransform().LocalPosition().y, std::clamp(before.y + far.y, view->minClampY, view->maxClampY), 1e-3);
    // Placed past its limits, the map is held at them.
    view->SetPos(*screen.Find(std::string(kMap) + "/Marks/M0"));
    EXPECT_NEAR(map->GetTransform().LocalPosition().x, std::min(240.0f, view->maxClampX), 1e-3);
    input.EndTouch(Next(), a);
    engine.Frames(2);
    EXPECT_FALSE(view->pressed);

    // A new press takes the pointer where it begins: a small drag moves the map by as much.
    map->GetTransform().SetLocalPosition({0, 0, 0}); // back in the middle, where no limit holds
    const int c = input.BeginTouch(Next(), Screen(100, 100));
    engine.Frame();
    input.MoveTouch(Next(), c, Screen(90, 110));
    engine.Frame();
    const engine::Vec3 moved = InParent(World(Screen(90, 110))) - InParent(World(Screen(100, 100)));
    EXPECT_LT(moved.x, 0.0f);
    EXPECT_GT(moved.y, 0.0f);
    EXPECT_NEAR(map->GetTransform().LocalPosition().x, moved.x, 1e-3);
    EXPECT_NEAR(map->GetTransform().LocalPosition().y, moved.y, 1e-3);
}

TEST_F(AdventureMapTest, TheMarkerDropsAMarkWhereThePointerIsOnTheRightButtonOrTheSpaceKey) {
    Show();
    auto& input = engine.GetInput();
    input.ClickMouse(Next(), engine::MouseButton::Right, Screen(100, 50));
    engine.Frame();
    ASSERT_EQ(Markers().size(), 1u);
    EXPECT_NEAR(Markers()[0].x, World(Screen(100, 50)).x, 1e-4);
    EXPECT_NEAR(Markers()[0].y, World(Screen(100, 50)).y, 1e-4);
    input.ClickMouse(Next(), engine::MouseButton::Left, Screen(0, 0));
    engine.Frame();
    EXPECT_EQ(Markers().size(), 1u) << "the left button drops nothing";
    input.Tap(Next(), Screen(-200, -100));
    engine.Frame();
    input.PressKey(Next(), engine::Key::Space);
    engine.Frame();
    ASSERT_EQ(Markers().size(), 2u);
    EXPECT_NEAR(Markers()[1].x, World(Screen(-200, -100)).x, 1e-4);
    EXPECT_NEAR(Markers()[1].y, World(Screen(-200, -100)).y, 1e-4);
}

TEST_F(AdventureMapTest, TheHeroWalksToTheGoalMarkWithTheMaskFollowingAndTheMapCentredOnIt) {
    Show();
    auto& popup = *root->GetComponent<PopAdvance>();
    const engine::GameObject* hero = screen.Find(std::string(kMap) + "/Hero");
    const engine::Vec3 goal = screen.Find(std::string(kMap) + "/Marks/M1")->GetTransform().LocalPosition();
    const engine::Vec3 start = screen.Find(std::string(kMap) + "/Marks/M0")->GetTransform().LocalPosition();
    ASSERT_GT(goal.x, start.x) << "the shipped path walks right from its first mark";
    popup.SetPathAnim(0, 1);
    EXPECT_TRUE(popup.movingMask);
    EXPECT_FLOAT_EQ(map->GetTransform().LocalPosition().x, -goal.x) << "the view centres on the goal";
    EXPECT_FLOAT_EQ(map->GetTransform().LocalPosition().y, -goal.y);
    engine.AdvanceSeconds(0.05);
    const auto& mask = *root->Find("Mask")->GetComponent<engine::Panel>();
    const auto walking = hero->GetTransform().LocalPosition();
    EXPECT_GT(walking.x, start.x);
    EXPECT_LT(walking.x, goal.x);
    // The mask follows the hero's place of the frame before (the walk moves after the updates).
    EXPECT_GE(mask.clipCenter.x, start.x);
    EXPECT_LE(mask.clipCenter.x, walking.x);
    EXPECT_FLOAT_EQ(mask.clipSize.x, 500.0f);
    engine.AdvanceSeconds(0.1); // one mark at ten marks per second
    EXPECT_FALSE(popup.movingMask);
    EXPECT_NEAR(hero->GetTransform().LocalPosition().x, goal.x, 0.01f);
    EXPECT_NEAR(hero->GetTransform().LocalPosition().y, goal.y, 0.01f);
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

TEST_F(AdventureMapTest, ShowingTheMapRedrawsTheTopBarAndPlayLoadsTheStageBehindTheEmptyScene) {
    int redraws = 0;
    std::vector<std::string> loads;
    // The client's links, with records around them; the stage itself is not loaded.
    DungeonLinks& links = DungeonLinks::Current();
    links.setTopData = [&, redraw = links.setTopData] {
        ++redraws;
        redraw();
    };
    links.loadGameScene = [&] { loads.push_back("through the lobby door"); };
    LobbyLoading::Current().loadScene = [&](const std::string& scene) { loads.push_back(scene); };
    Show();
    EXPECT_EQ(redraws, 1);
    GX::gd->stageMode = GameType::E_StageMode::CHALLENGE_TOWER;
    ASSERT_TRUE(screen.Click("Popups/PopAdvance/Play"));
    EXPECT_EQ(loads, std::vector<std::string>{"GameScene"});
    EXPECT_EQ(GX::gd->stageMode, GameType::E_StageMode::NORMAL);
}

TEST_F(AdventureMapTest, TheAutoPlaySettingsGoOnThePopupStackDoNothingYetAndOkClosesThem) {
    engine::GameObject* settings = screen.Find("Popups/PopAuto");
    ASSERT_NE(settings, nullptr) << "the lobby carries the auto-play settings";
    settings->SetActive(true); // no lobby control opens them: shown as their caller would
    ASSERT_EQ(PopStack::Peek(), settings->GetComponent<PopAuto>());
    const std::string count = screen.Text("Popups/PopAuto/Slot1/DieCount");
    for (const char* button : {"Slot1/Left", "Slot1/Right", "SameDifficulty"}) {
        EXPECT_TRUE(screen.Click(std::string("Popups/PopAuto/") + button)) << button;
        EXPECT_EQ(screen.Text("Popups/PopAuto/Slot1/DieCount"), count) << button;
        EXPECT_TRUE(settings->ActiveSelf()) << button;
    }
    EXPECT_TRUE(screen.Click("Popups/PopAuto/Ok"));
    EXPECT_FALSE(settings->ActiveSelf());
    EXPECT_NE(PopStack::Peek(), settings->GetComponent<PopAuto>());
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
    // Every level the local server sends sets a rule, and none leaves a grade at 0 ahead of a set
    // one: a level without rules and a gap among the grades need rules of the test's own.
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

TEST_F(DailyEntryTest, TheReplayOfTheFixedLayoutDungeonPlaysItsOwnLayout) {
    // Dungeon "1004" replays on its fixed layout; no shipped dungeon has that id (the replay of a
    // shipped one is played in DungeonRoadTest), so the test adds its row.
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
