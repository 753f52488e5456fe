// The lobby's identity and top bar from the player state, and the placement of the one
// hero model.
#include "LobbyFixture.h"
#include "battle/GameManager.h"
#include "state/UnitData.h"
#include "platform/SettingsStore.h"
#include "screens/hero/UI_SetCostume.h"
#include "ui/PopAskConfirm.h"
#include "screens/hero/PopDecision.h"
#include "data/UnitTables.h"
#include "data/GoodsTables.h"
#include "data/ZoneTables.h"

namespace {

// Writes player state straight into GX::pd and the GX::gd tables, then checks what the lobby and
// its popups draw from it. Values the lobby shows at start are set before Enter(), which loads the
// scene and runs its first frame. Later changes show when a test calls the drawing method itself
// or activates a popup again. The stage confirm case never enters the lobby and works on objects
// it builds by hand.
class LobbyHeroTest : public LobbyTest {
protected:
    static void AddLevel(int level, std::int64_t exp) {
        HeroLevelDB row;
        row.hero_level = level;
        row.hero_exp = exp;
        GX::gd->dicHeroLevelDB.TryAdd(level, row);
    }
};

TEST_F(LobbyHeroTest, TopBarLevelAndChapterFollowThePlayerState) {
    GX::pd->gold = 1234567;
    GX::pd->oracle = 9000;
    GX::pd->user_quest_point = 12;
    // The two rows give the experience bar its range: 12349 of 100000 is a fill of 0.12349. As a
    // percentage that is 12.349, which rounding would show as 12.35, so the value tells cutting
    // from rounding.
    AddLevel(1, 0);
    AddLevel(2, 100000);
    GX::pd->heroData = std::make_shared<UnitData>();
    GX::pd->heroData->Level = 1;
    GX::pd->heroData->Exp = 12349;
    ConvertNameDB word;
    word.name = "챕터";
    GX::gd->dicConvertNameDB.TryAdd("chapter", word);
    ZoneDB zone;
    zone.zone_id = "ZN_001";
    zone.chapter = "3";
    // The test stores no current zone before entering, and the chapter label still comes out as
    // "챕터 3": the converted word, then this row's chapter.
    GX::gd->dicZoneDB.TryAdd("ZN_001", zone);

    auto& root = Enter();
    EXPECT_EQ(screen.Text("UI/TopBar/Gold"), "1,234,567");
    EXPECT_EQ(screen.Text("UI/TopBar/Oracle"), "9,000");
    EXPECT_EQ(screen.Text("UI/TopBar/QuestPoint"), "12");
    EXPECT_EQ(screen.Text("UI/TopBar/Version"), "v1.0.0");
    EXPECT_EQ(screen.Text("UI/Identity/Level"), "1");
    EXPECT_EQ(screen.Text("UI/Identity/ExpPercent"), "12.34%"); // cut, not rounded
    EXPECT_FLOAT_EQ(root.spr_main_adv_exp_fg->fillAmount, 0.12349f);
    EXPECT_EQ(screen.Text("UI/Identity/Chapter"), "챕터 3");
    EXPECT_EQ(screen.SpriteName("UI/Identity/Portrait"), "p_0001");

    // A stored zone the table lacks empties the label.
    platform::SettingsStore::Current().SetString("currPlayingZone", "ZN_404");
    // Called directly because no frame runs between the write to the settings store and the check.
    root.SetChapter();
    EXPECT_EQ(screen.Text("UI/Identity/Chapter"), "");
}

TEST_F(LobbyHeroTest, HeroPositionsFollowTheirTable) {
    auto& root = Enter();
    auto& hero = *root.ui_setCostume->cHeroPlay;
    EXPECT_TRUE(hero.Owner().ActiveSelf()); // shown at start
    struct Case {
        GameType::E_HeroPosition position;
        // A pointer to member lets the table name an anchor without a scene instance;
        // root.*c.anchor resolves it in the loop. Both collection rows share all their numbers, so
        // only the parent check tells them apart.
        engine::Handle<engine::GameObject> MainScene::*anchor;
        float x, y, scale;
        int sortOrder;
        bool shadow;
    };
    using P = GameType::E_HeroPosition;
    // MAIN stays last: the out-of-range check after the loop expects the hero to be still under
    // pos_hero_main.
    const Case cases[] = {
        {P::EQUIP, &MainScene::pos_hero_equip, 0, -110, 1.8f, 3, false},
        {P::AVATAR, &MainScene::pos_hero_avatar, 0, 0, 1.8f, 6, false},
        {P::COLLECTION_EQUIP, &MainScene::pos_hero_collection, -330, 24, 1.2f, 3, false},
        {P::COLLECTION_AVATAR, &MainScene::pos_hero_collectionAvatar, -330, 24, 1.2f, 3, false},
        {P::AVATAR_SHOP, &MainScene::pos_hero_avatar_shop, 0, 0, 1.33f, 6, false},
        {P::RANK_INFO, &MainScene::pos_hero_rank_info, -172, -95, 1.4f, 8, false},
        {P::RANDOM_BOX, &MainScene::pos_hero_random_box, 0, 0, 1.8f, 4, true},
        {P::MAIN, &MainScene::pos_hero_main, 0, -95, 1.6f, 2, true},
    };
    auto p = hero.GetTransform().LocalPosition();
    // A nonzero depth set once before the loop, so any placement that reset z to 0 would fail from
    // that case on.
    p.z = 7;
    hero.GetTransform().SetLocalPosition(p);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position));
        root.SetHeroPosition(static_cast<int>(c.position));
        EXPECT_EQ(hero.Owner().Parent(), (root.*c.anchor).Get());
        const auto at = hero.GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(at.x, c.x);
        EXPECT_FLOAT_EQ(at.y, c.y);
        EXPECT_FLOAT_EQ(at.z, 7); // z keeps its value
        EXPECT_FLOAT_EQ(hero.Model().GetTransform().LocalScale().x, c.scale);
        EXPECT_EQ(hero.sort_order, c.sortOrder);
        EXPECT_EQ(hero.skinnedSortingOrder->sortingOrder, c.sortOrder) << "the model's mesh";
        EXPECT_EQ(hero.spr_shadow->ActiveSelf(), c.shadow);
    }
    root.SetHeroPosition(8); // beyond the table: nothing changes
    EXPECT_EQ(hero.Owner().Parent(), root.pos_hero_main.Get());
}

TEST_F(LobbyHeroTest, DecisionTextsFollowTheInputStep) {
    Enter();
    auto& input = *Pop().popInput;
    // The shipped decision under the input; the input's Ok shows it (the hero creation tests tap
    // that), here it is shown for each step's texts and its Yes is tapped.
    auto& decision = *screen.Find("Popups/PopInput/PopDecision")->GetComponent<PopDecision>();
    auto& object = decision.Owner();
    ASSERT_EQ(decision.cPopInput.Get(), &input);
    input.Owner().SetActive(true);
    // The step and the sex are set before the decision is activated, because its texts are chosen
    // when it is shown. Here "f" becomes "여자" in the description.
    input.EStep = PopInput::E_Step::NO_NATION;
    input.strSex = "f";
    object.SetActive(true);
    EXPECT_EQ(decision.lb_title->text, "진영확인");
    EXPECT_EQ(decision.lb_description->text,
              "진영 [14EBFF]그리폰 왕국[-], 성별 [14EBFF]여자[-]로 하시겠습니까?");
    ASSERT_TRUE(screen.Click("Popups/PopInput/PopDecision/Yes"));
    EXPECT_TRUE(GX::gd->IsConnecting()) << "the kingdom request is on its way";
    EXPECT_FALSE(object.ActiveSelf());

    input.EStep = PopInput::E_Step::NO_NAME;
    input.strHeroName = "용사";
    // The tap on Yes hid the decision, so this is a real activation again and the texts are
    // rebuilt for the name step.
    object.SetActive(true);
    EXPECT_EQ(decision.lb_title->text, "명부작성");
    EXPECT_EQ(decision.lb_description->text, "[14EBFF]용사[-]님이\n맞으신가요?");
}

TEST_F(LobbyHeroTest, AskConfirmMovesTheTitleWhenFreeAndEndsThePauseWhenHidden) {
    auto& stageObject = engine.CreateObject("GameManager");
    auto& stage = stageObject.AddComponent<GameManager>();
    // The stage's confirm (the stage scene carries it) on a stage built here, beside the lobby.
    auto& object = engine.CreateObject("PopAskConfirm");
    // Hidden before the component is attached, so the popup first shows through OpenUI, after the
    // handles below are filled.
    object.SetActive(false);
    auto& ask = object.AddComponent<PopAskConfirm>();
    ask.gm = &stage;
    ask.lb_title = &object.AddChild("Title").AddComponent<engine::Label>();
    ask.lb_money = &object.AddChild("Money").AddComponent<engine::Label>();
    ask.obj_money = &object.AddChild("MoneyRow");
    stage.SetPause(true);
    // Set after SetPause, and neither 0 nor 1, so the checks can tell whether opening the popup
    // touches the time scale.
    engine.GetTime().SetTimeScale(0.5f);

    int yes = 0;
    ask.OpenUI([&] { ++yes; }, "입장", "gold", 12000, false);
    EXPECT_TRUE(ask.obj_money->ActiveSelf());
    EXPECT_FLOAT_EQ(ask.lb_title->GetTransform().LocalPosition().y, 61);
    EXPECT_EQ(ask.lb_money->text, "12,000");
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.5f); // showing it does not pause
    ask.OnClickYes(); // no button on this built confirm
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(object.ActiveSelf());
    // Hiding sets normal speed instead of keeping the 0.5 from before, and clears the stage's
    // pause flag too.
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 1.0f);
    EXPECT_FALSE(stage.bPause);

    // The free form passes both a zero amount and true as the last argument. It reuses the same
    // popup, so the title must move from 61 down to 31 and the money row must be hidden again.
    ask.OpenUI([] {}, "입장", "gold", 0, true);
    EXPECT_FALSE(ask.obj_money->ActiveSelf());
    EXPECT_FLOAT_EQ(ask.lb_title->GetTransform().LocalPosition().y, 31);
    EXPECT_EQ(ask.lb_title->text, "입장");
}

} // namespace
