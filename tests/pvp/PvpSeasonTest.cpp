// The PVP season screens: the season information built from the tier table (offline, on
// a table of the test's own), the rankings paged from the local server with a ranked
// player's detail, and the season reward collected once on entry.

#include "PvpFixtures.h"

#include "app/AppRuntime.h"
#include "data/GameData.h"
#include "data/tables/GoodsTables.h"
#include "data/tables/RankingTables.h"
#include "data/tables/RelicTables.h"
#include "engine/GameObject.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "pvp/match/PVPBattleUI_PvpResult.h"
#include "pvp/match/PVPPopSeasonInfo.h"
#include "pvp/match/PVPPopSeasonReward.h"
#include "pvp/match/PVPPopupBase.h"
#include "pvp/match/PVPMainUI.h"
#include "pvp/match/PVPPopupManager.h"
#include "pvp/match/PVPSlot_Ranking_Tier.h"
#include "pvp/match/PVPSlot_Ranking_User.h"
#include "pvp/match/PVPSlot_SeasonInfo.h"
#include "screens/social/PopRankResult.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "state/PersistData.h"
#include "support/EngineTest.h"
#include "ui/PopAnimCtrl.h"
#include "ui/UIReuseGrid.h"

#include <algorithm>

namespace {

using ViewType = PVPPopSeasonInfo::E_UI_Type_SeasonInfo;
using Json = nlohmann::ordered_json;

// Walks the grid's cell list in its own order and keeps the cells that are of the wanted class and
// whose object is active. The dynamic_cast turns another kind of cell into null, so it is skipped
// and not misread. The pointers are borrowed from the grid, and the result is empty when nothing
// matches.
template <class Cell>
std::vector<Cell*> CellsOf(const engine::Handle<UIReuseGrid>& grid) {
    std::vector<Cell*> cells;
    for (UIReuseScrollViewCell* cell : grid->CellListData())
        if (auto* c = dynamic_cast<Cell*>(cell); c && c->Owner().ActiveSelf()) cells.push_back(c);
    return cells;
}

// Searches only the active cells that CellsOf returns, so a grade whose cell is switched off
// counts as absent. The result is null when no cell has the grade, which is why tests that keep
// the pointer assert it before use.
template <class Cell>
Cell* GradeCell(const engine::Handle<UIReuseGrid>& grid, std::int32_t grade) {
    for (Cell* cell : CellsOf<Cell>(grid))
        if (cell->idx_tier_grade == grade) return cell;
    return nullptr;
}

// ---- the season information, offline ----------------------------------------------------------

class PvpSeasonInfoTest : public pvp_test::PvpOfflineTest {
protected:
    // Fills the goods and relic tables that the reward icons are looked up in. The two relic ids
    // match the two forms a portrait reward takes below: the number 7 in a tier reward and the
    // text "p_0002" in a season reward.
    PvpSeasonInfoTest() {
        MatInfoDB oracle;
        oracle.item_id = "oracle";
        oracle.icon_id = "icon_oracle";
        GX::gd->dicMatInfoDB.TryAdd(oracle.item_id, oracle);
        for (const char* id : {"7", "p_0002"}) {
            RelicDB relic;
            relic.relic_id = id;
            relic.icon_id = std::string("portrait_") + id;
            GX::gd->relicDBList.TryAdd(relic.relic_id, relic);
        }
    }
    // Adds one tier row whose name and minimum score derive from its id, so id 7 gives "T7" and
    // 700. Types and values are parallel lists: entry i of one belongs to entry i of the other.
    // Tier values are integers while season values are strings, and "~" stands for an empty place,
    // so a row without season arguments has four empty ones.
    static void AddTier(std::int32_t id, std::int32_t grade, std::vector<std::string> tierTypes,
                        std::vector<std::int32_t> tierValues, std::vector<std::string> seasonTypes = {"~", "~", "~", "~"},
                        std::vector<std::string> seasonValues = {"~", "~", "~", "~"}) {
        PvpTierDB row;
        row.tier_id = id;
        row.tier_grade = grade;
        row.tier_name = "T" + std::to_string(id);
        row.min_score = 100 * id;
        row.tier_reward_type = std::move(tierTypes);
        row.tier_reward_value = std::move(tierValues);
        row.season_reward_type = std::move(seasonTypes);
        row.season_reward_value = std::move(seasonValues);
        GX::gd->dicPvpTierDB.TryAdd(id, row);
    }

    // Looks the popup up through the manager in the loaded scene, so it can only be called after
    // PVPScene has been loaded.
    PVPPopSeasonInfo& Popup() {
        return *engine.FindComponent<PVPUIManager>()->cPopupManager->cPopSeasonInfo.Get();
    }
};

// Needs the table rows and the highest tier in place before the scene loads, because the grade
// list is checked before the popup is opened. The ids are consecutive across grades on purpose:
// this shows that a slot is placed by its distance from the grade's first id.
TEST_F(PvpSeasonInfoTest, GradesComeFromTheTableAndEachTierShowsPortraitRewardsFirstAndTheMarkFromTheHighestTier) {
    // Grades in table order 3, 3, 3, 1, 2, 1.
    AddTier(7, 3, {"oracle", "portrate"}, {45, 7}, {"~", "oracle", "portrate", "~"}, {"~", "90", "p_0002", "~"});
    // Tiers 8 and 9 differ in how many rewards they hold, two against one, which is what the width
    // of the mark is measured on further down.
    AddTier(8, 3, {"oracle", "oracle"}, {10, 20});
    AddTier(9, 3, {"oracle", "~"}, {5, 0});
    AddTier(10, 1, {"oracle", "oracle"}, {1, 2});
    AddTier(11, 2, {"oracle", "oracle"}, {1, 2});
    // Grade 1 owns ids 10 and 12 with grade 2's id 11 between them, which leaves a gap in its
    // slots. Both reward places are empty here.
    AddTier(12, 1, {"~", "~"}, {0, 0});
    GX::pd->pvp_high_tier_id = 8;
    engine.GetScenes().Load("PVPScene");
    engine.Frames(2);
    PVPPopSeasonInfo& popup = Popup();
    // The six rows give 3, 3, 3, 1, 2, 1; the popup's list holds each grade once, in ascending
    // order.
    EXPECT_EQ(popup.list_pvp_tier_grade, (std::vector<std::int32_t>{1, 2, 3}));
    popup.OpenUI();
    Advance(0.3);
    EXPECT_TRUE(popup.obj_season_info->ActiveSelf());
    EXPECT_FALSE(popup.obj_ranking->ActiveSelf());

    PVPSlot_SeasonInfo* grade3 = GradeCell<PVPSlot_SeasonInfo>(popup.grid_season_info, 3);
    ASSERT_NE(grade3, nullptr);
    EXPECT_TRUE(grade3->trf_tier_grade_icon->FindChild("Tier_3")->ActiveSelf());
    EXPECT_FALSE(grade3->trf_tier_grade_icon->FindChild("Tier_1")->ActiveSelf());
    // Returns the slot at a child position whether or not it is active, so hidden rows can be
    // checked as well as visible ones.
    auto row = [&](std::size_t i) { return grade3->trf_tier_slot->Child(i)->GetComponent<PVPSlot_SeasonInfo_Tier>(); };
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(row(i)->Owner().ActiveSelf()) << i;
        EXPECT_EQ(row(i)->lb_tier_name->text, "T" + std::to_string(7 + i));
    }
    EXPECT_EQ(row(0)->lb_tier_min_score->text, "700");
    // The fourth slot would be id 7 + 3 = 10. That row exists in the table, so the slot is hidden
    // because of its grade and not because the id is missing.
    EXPECT_FALSE(row(3)->Owner().ActiveSelf()) << "id 10 is of another grade";

    // Picks a reward place by position in either grid, again including places that are switched
    // off.
    auto reward = [](engine::GameObject& grid, std::size_t i) { return grid.Child(i)->GetComponent<PVPSlot_Reward>(); };
    engine::GameObject& tierReward = *row(0)->trf_tier_reward.Get();
    // The row lists oracle first and the portrait second, so the display order differs from the
    // table order. The portrait's integer value 7 becomes the relic id "7", whose icon is
    // "portrait_7".
    EXPECT_EQ(reward(tierReward, 0)->spr_icon->spriteName, "portrait_7") << "the portrait first";
    EXPECT_EQ(reward(tierReward, 1)->spr_icon->spriteName, "icon_oracle");
    EXPECT_EQ(reward(tierReward, 1)->lb_value->text, "45");
    engine::GameObject& seasonReward = *row(0)->trf_season_reward.Get();
    // The season row is empty, oracle 90, portrait, empty. The portrait moves to place 0 and
    // oracle to place 1, so an empty entry leaves no gap before the filled ones.
    EXPECT_EQ(reward(seasonReward, 0)->spr_icon->spriteName, "portrait_p_0002");
    EXPECT_EQ(reward(seasonReward, 1)->lb_value->text, "90");
    EXPECT_FALSE(reward(seasonReward, 2)->Owner().ActiveSelf()) << "\"~\" is not shown";
    EXPECT_FALSE(reward(seasonReward, 3)->Owner().ActiveSelf());

    // The mark over the tiers from the highest one (8) on, 0.4 wide per reward placed.
    EXPECT_FALSE(row(0)->obj_get_tier_reward->ActiveSelf());
    EXPECT_TRUE(row(1)->obj_get_tier_reward->ActiveSelf());
    // Tier 8 has two rewards, so the width is 2 × 0.4 = 0.8.
    EXPECT_FLOAT_EQ(row(1)->spr_get_tier_reward->GetTransform().LocalScale().x, 0.8f);
    EXPECT_TRUE(row(2)->obj_get_tier_reward->ActiveSelf());
    // Tier 9 has one real reward and one "~". The empty one is not counted, so the width stays at
    // 0.4.
    EXPECT_FLOAT_EQ(row(2)->spr_get_tier_reward->GetTransform().LocalScale().x, 0.4f);
    PVPSlot_SeasonInfo* grade1 = GradeCell<PVPSlot_SeasonInfo>(popup.grid_season_info, 1);
    ASSERT_NE(grade1, nullptr);
    // Slots 0, 1 and 2 stand for ids 10, 11 and 12. The middle one is switched off but keeps its
    // place, so id 12 is not moved up into it.
    EXPECT_TRUE(grade1->trf_tier_slot->Child(0)->ActiveSelf());
    EXPECT_FALSE(grade1->trf_tier_slot->Child(1)->ActiveSelf()) << "id 11 is of grade 2";
    EXPECT_TRUE(grade1->trf_tier_slot->Child(2)->ActiveSelf()) << "id 12, two on from the grade's first";

    // No highest tier yet: no mark anywhere.
    GX::pd->pvp_high_tier_id = 0;
    // Redraws the open popup from the changed player state without reopening it. The row lookups
    // below still go through the grade 3 cell found earlier.
    popup.RefreshUI();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(row(i)->obj_get_tier_reward->ActiveSelf()) << i;

    pvp_test::Tap(popup, "BtnClose");
    Advance(0.3);
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    EXPECT_FALSE(PVPPopStack::IsNotEmpty());
}

// PageCount is static and works on the total alone, so this needs neither a scene nor a fixture.
TEST(PvpSeasonInfoPagesTest, PagesAreTheTotalByTenRoundedUp) {
    // The cases sit on the edges of the rounding: nobody gives no page at all, 10 fills exactly
    // one page, and 11 starts a second.
    const struct {
        std::int32_t total, pages;
    } totals[] = {{0, 0}, {10, 1}, {11, 2}, {25, 3}};
    for (const auto& c : totals) EXPECT_EQ(PVPPopSeasonInfo::PageCount(c.total), c.pages) << c.total;
}

// ---- the rankings and the season reward, on the local server -----------------------------------

class PvpSeasonTest : public pvp_test::PvpLobbyTest {
protected:
    PVPPopSeasonInfo& SeasonInfo() { return *Ui().cPopupManager->cPopSeasonInfo.Get(); }
    PVPPopSeasonReward& SeasonReward() { return *Ui().cPopupManager->cPopSeasonReward.Get(); }
    // Waits until no request is in flight and returns false if that does not happen in time. Tests
    // assert the result before reading anything a reply fills in.
    bool Idle() {
        return Until([] { return !GX::gd->IsConnecting(); });
    }
    /// Opens the season information and waits for its first ranking page.
    void OpenRankings() {
        // A failed assertion in this helper only returns from the helper, so a caller has to check
        // HasFailure before it goes on.
        pvp_test::Tap(*Ui().cMainUI, "PlayerPvpInfo/BtnSeasonInfo");
        engine.AdvanceSeconds(0.3);
        ASSERT_TRUE(SeasonInfo().Owner().Find("Button/RANKING")->GetComponent<engine::Button>()->Click());
        ASSERT_TRUE(Idle());
    }
    // Collects the text of the active page labels in list order and appends "*" to one drawn at
    // scale 1.5, the current page. On page 1 of 3 this gives "1*", "2", "3". The exact comparison
    // works because 1.5 has an exact float value.
    std::vector<std::string> PageLabels() {
        std::vector<std::string> shown;
        for (const auto& label : SeasonInfo().list_ranking_page_num)
            if (label->Owner().ActiveSelf())
                shown.push_back(label->text + (label->GetTransform().LocalScale().x == 1.5f ? "*" : ""));
        return shown;
    }

    /// `count` rankers of one score, from user index 3000.
    static void AddRankers(Json& account, int count, std::int64_t score) {
        Json& rankers = account["social_rankers"]["pvp"];
        for (int i = 0; i < count; ++i) {
            // The index continues from the current length of the list, so repeated calls do not
            // clash. After three rankers and one added by hand, the next call starts at 3004.
            const int index = 3000 + static_cast<int>(rankers.size());
            rankers.push_back({{"user_index", index}, {"score", score}, {"hero_name", "R" + std::to_string(index)}});
        }
    }
};

// Reads the tier table the game ships, so the names, scores and amounts expected here must change
// together with that data.
TEST_F(PvpSeasonTest, TheSeasonInformationButtonShowsTheShippedTiersWithTheirRewards) {
    EnterPvp();
    ASSERT_FALSE(HasFailure());
    pvp_test::Tap(*Ui().cMainUI, "PlayerPvpInfo/BtnSeasonInfo");
    engine.AdvanceSeconds(0.3);
    PVPPopSeasonInfo& popup = SeasonInfo();
    ASSERT_TRUE(popup.obj_season_info->ActiveSelf());
    EXPECT_EQ(popup.list_pvp_tier_grade, (std::vector<std::int32_t>{1, 2, 3}));
    PVPSlot_SeasonInfo* master = GradeCell<PVPSlot_SeasonInfo>(popup.grid_season_info, 1);
    ASSERT_NE(master, nullptr);
    auto row = [&](std::size_t i) { return master->trf_tier_slot->Child(i)->GetComponent<PVPSlot_SeasonInfo_Tier>(); };
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(row(i)->lb_tier_name->text, "마스터 " + std::to_string(i + 1)) << i;
    EXPECT_EQ(row(0)->lb_tier_min_score->text, "2700");
    // The first master tier: 45 and 100 oracle a tier reward; its portrait edge first among the
    // season's, then 90 oracle and 450 honour coins.
    const auto shown = [](engine::GameObject& grid) {
        // Writes each active reward as "icon:value" in display order, so one comparison covers
        // order, icon, amount and the absence of extras. A portrait has no amount, which leaves
        // its text ending in the colon.
        std::vector<std::string> out;
        for (std::size_t i = 0; i < grid.ChildCount(); ++i)
            if (auto* r = grid.Child(i)->GetComponent<PVPSlot_Reward>(); r && r->Owner().ActiveSelf())
                out.push_back(r->spr_icon->spriteName + ":" + r->lb_value->text);
        return out;
    };
    EXPECT_EQ(shown(*row(0)->trf_tier_reward), (std::vector<std::string>{"icon_oracle:45", "icon_oracle:100"}));
    EXPECT_EQ(shown(*row(0)->trf_season_reward),
              (std::vector<std::string>{"icon_R_9005:", "icon_oracle:90", "icon_honorcoin:450"}));
    EXPECT_FALSE(row(0)->obj_get_tier_reward->ActiveSelf()) << "the new player has reached no tier";
}

// Follows one path through the rankings: the empty first grade, then the player's own grade, then
// a ranked player's detail. Each request has to finish before the next step, because the popup
// changes its view only on the reply.
TEST_F(PvpSeasonTest, TheRankingsListTenAGradeWithTheOwnRowLastAndOpenARankedPlayersDetailByName) {
    // The local server ships two ranked players, one page of one grade: a grade above the
    // player's, three pages of its own and the player's row below its page need rankers of the
    // test's own.
    EnterPvp([](Json& account) {
        // The shipped rankers are dropped first, so the totals and ranks below depend only on the
        // rows added here.
        Json& rankers = account["social_rankers"]["pvp"];
        rankers = Json::array();
        // These three take overall ranks 1 to 3, so ranks within grade 3 are the overall rank less
        // 3.
        AddRankers(account, 3, 1600); // grade 2, above the player's grade
        rankers.push_back({{"user_index", 2001}, {"score", 1190}, {"hero_name", "검성"}, {"guild_name", "새벽"}});
        AddRankers(account, 24, 1100); // grade 3 with the player (1000): 26 in all
    });
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(Received("VHPvp/SeasonReward").empty()) << "no season reward waits";
    EXPECT_FALSE(SeasonReward().Owner().ActiveSelf());
    // A copy of the standing taken before any paging, compared again at the end of the test.
    const Json before = server->Account()["pvp_standing"];
    PVPPopSeasonInfo& popup = SeasonInfo();

    pvp_test::Tap(*Ui().cMainUI, "PlayerPvpInfo/BtnSeasonInfo");
    engine.AdvanceSeconds(0.3);
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(popup.GetTransform().LocalPosition().y, 20.0f);
    EXPECT_FALSE(Ui().cMainUI->Owner().Child(0)->ActiveSelf()) << "the lobby view hidden";
    ASSERT_TRUE(popup.Owner().Find("Button/RANKING")->GetComponent<engine::Button>()->Click());
    EXPECT_TRUE(popup.obj_season_info->ActiveSelf()) << "the season information stays until the reply";
    ASSERT_TRUE(Idle());

    // Grade 1 has nobody: no pages, the empty notice.
    auto asked = Received("VHPvp/GetPvpRanking");
    // Opening the rankings sends one request by itself, for page 1 of the first grade, whose
    // smallest tier id is 1.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(stageplay::Whole(asked[0], "page_number"), 1);
    EXPECT_EQ(stageplay::Whole(asked[0], "pvp_tier_id"), 1);
    EXPECT_TRUE(popup.obj_ranking->ActiveSelf());
    EXPECT_FALSE(popup.obj_season_info->ActiveSelf());
    // A total of zero gives zero pages, so the page row and both arrows are hidden and the empty
    // notice is shown instead.
    EXPECT_EQ(popup.idx_current_tier_max_ranking_page, 0);
    EXPECT_TRUE(popup.obj_tier_ranking_empty->ActiveSelf());
    EXPECT_FALSE(popup.obj_tier_ranking_page->ActiveSelf());
    EXPECT_FALSE(popup.obj_btn_left_page->ActiveSelf());
    EXPECT_FALSE(popup.obj_btn_right_page->ActiveSelf());

    // The player's grade; a second grade tapped while the request is in flight is refused.
    PVPSlot_Ranking_Tier* grade3 = GradeCell<PVPSlot_Ranking_Tier>(popup.grid_ranking_tier, 3);
    ASSERT_NE(grade3, nullptr);
    ASSERT_TRUE(grade3->Owner().GetComponent<engine::Button>()->Click());
    // The tap itself is delivered and returns true. That it sent nothing shows in the request
    // count below, which is 2 and not 3.
    EXPECT_TRUE(GradeCell<PVPSlot_Ranking_Tier>(popup.grid_ranking_tier, 2)->Owner().GetComponent<engine::Button>()->Tap());
    ASSERT_TRUE(Idle());
    asked = Received("VHPvp/GetPvpRanking");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(stageplay::Whole(asked[1], "pvp_tier_id"), 7) << "the grade's smallest tier id";
    EXPECT_TRUE(grade3->obj_select->ActiveSelf());
    EXPECT_FALSE(GradeCell<PVPSlot_Ranking_Tier>(popup.grid_ranking_tier, 1)->obj_select->ActiveSelf());
    // One ranker by hand, 24 added and the player make 26, and 26 by ten rounded up is 3.
    EXPECT_EQ(popup.idx_current_tier_max_ranking_page, 3) << "26 players";
    EXPECT_EQ(PageLabels(), (std::vector<std::string>{"1*", "2", "3"}));
    EXPECT_TRUE(popup.obj_btn_right_page->ActiveSelf());
    EXPECT_FALSE(popup.obj_tier_ranking_empty->ActiveSelf());
    // Ten of the page, then the player (26th of the grade, not on it) last.
    ASSERT_EQ(popup.array_ranking.size(), 11u);
    EXPECT_EQ(popup.array_ranking.back().user_index, 1001);
    // The player is 29th overall behind the 3 of grade 2 and the 25 others of grade 3. Less the
    // base rank of 3 that gives 26, which belongs on the third page and not on this one.
    EXPECT_EQ(popup.array_ranking.back().pvp_ranking - popup.idx_other_tier_base_ranking, 26);
    std::vector<PVPSlot_Ranking_User*> cells = CellsOf<PVPSlot_Ranking_User>(popup.grid_ranking_user);
    ASSERT_FALSE(cells.empty());
    PVPSlot_Ranking_User& first = *cells.front();
    // The label shows the rank within the grade, so the overall rank has the base taken off before
    // it is written.
    EXPECT_EQ(first.lb_ranking->text, "1 위") << "rank 4 overall, first of the grade";
    EXPECT_EQ(first.lb_user_name->text, "검성");
    EXPECT_TRUE(first.lb_guild_name->Owner().ActiveSelf());
    EXPECT_EQ(first.lb_score->text, "1190");
    EXPECT_EQ(first.cRankingData->user_portrait, "p_0001") << "\"~\" kept as the first portrait";
    EXPECT_FALSE(cells[1]->lb_guild_name->Owner().ActiveSelf()) << "no guild, no guild label";

    // A ranked player's detail by hero name; the player state keeps no record of it.
    ASSERT_TRUE(first.Owner().GetComponent<engine::Button>()->Click());
    ASSERT_TRUE(Idle());
    const auto detail = Received("VHAccount/OtherUserInfo");
    ASSERT_FALSE(detail.empty());
    // The index is sent as 0 although this ranker has one, 2001, so the name alone identifies the
    // player in the request.
    EXPECT_EQ(stageplay::Whole(detail.back(), "other_user_index"), 0);
    EXPECT_EQ(detail.back().value("other_hero_name", ""), "검성");
    EXPECT_TRUE(Ui().GetPopupBase(GameType::E_PVP_POP::OTHERUSERINFO)->Owner().ActiveSelf());
    EXPECT_FALSE(GX::pd->pvp_user_info_opponent);

    // Paging reads; the standing is what it was.
    EXPECT_EQ(server->Account()["pvp_standing"], before);
}

// The arrows move one page at a time, and the labels depend on the way a page was reached as well
// as on its number. The stops are therefore walked in order within one session.
TEST_F(PvpSeasonTest, TheTenPageLabelsFollowThePageAndTheLastStep) {
    // The local server ships two ranked players, one page of one grade: the pages need rankers
    // of the test's own.
    EnterPvp([](Json& account) {
        account["social_rankers"]["pvp"] = Json::array();
        AddRankers(account, 299, 1100); // with the player 300 in grade 3: 30 pages
    });
    ASSERT_FALSE(HasFailure());
    OpenRankings();
    ASSERT_FALSE(HasFailure());
    PVPPopSeasonInfo& popup = SeasonInfo();
    ASSERT_TRUE(GradeCell<PVPSlot_Ranking_Tier>(popup.grid_ranking_tier, 3)->Owner().GetComponent<engine::Button>()->Tap());
    ASSERT_TRUE(Idle());
    ASSERT_EQ(popup.idx_current_tier_max_ranking_page, 30);
    // The arrows step a page at a time from the first: after each step the page asked for and
    // the ten labels, whose block moves only at its last step.
    std::int32_t page = 1;
    // Presses one arrow, waits for the reply and checks that the newest request asked for the
    // neighbouring page. Its assertions leave only this lambda, so the caller must look for a
    // fatal failure itself.
    const auto step = [&](bool right) {
        pvp_test::Tap(popup, right ? "Ranking/Ranking/Page/BtnRight" : "Ranking/Ranking/Page/BtnLeft");
        ASSERT_TRUE(Idle());
        page += right ? 1 : -1;
        ASSERT_EQ(stageplay::Whole(Received("VHPvp/GetPvpRanking").back(), "page_number"), page);
    };
    // Builds ten consecutive labels with the star on the current page. It captures the page by
    // reference, so it has to be called after the steps: on page 7 with first 2 it gives "2" to
    // "11" with "7*" among them.
    const auto labelsFrom = [&](std::int32_t first) {
        std::vector<std::string> expected;
        for (std::int32_t n = first; n < first + 10; ++n)
            expected.push_back(std::to_string(n) + (n == page ? "*" : ""));
        return expected;
    };
    // Going right, the block starts five below the page: 7 gives 2 and 10 gives 5. Stepping back
    // from 10 to 9 leaves it at 5, where five below would be 4. With 30 pages the last full block
    // is 21 to 30, so page 28 shows 21 and not 23, and page 30 shows the same block.
    const struct {
        std::int32_t to;
        std::int32_t first;
    } stops[] = {{7, 2}, {10, 5}, {9, 5}, {28, 21}, {30, 21}};
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.to);
        while (page != stop.to) {
            step(stop.to > page);
            // If a step fails while waiting for the reply, the page count has not moved and the
            // loop condition would stay true, so the test has to stop here.
            if (HasFatalFailure()) return;
        }
        EXPECT_EQ(PageLabels(), labelsFrom(stop.first));
    }
    // The last page: a step to the right is refused.
    const std::size_t sent = Received("VHPvp/GetPvpRanking").size();
    // The arrow may be hidden on the last page, so this form of tap is used and the test does not
    // depend on the button being there.
    pvp_test::TapIfShown(popup, "Ranking/Ranking/Page/BtnRight");
    // A few frames give a request the chance to reach the server before the count is compared.
    engine.Frames(3);
    EXPECT_EQ(Received("VHPvp/GetPvpRanking").size(), sent);
}

// Covers the whole life of the reward: claimed on entry, shown, dismissed with a reload, and
// refused when claimed again. The balances start from fixed values so that a second payment would
// show.
TEST_F(PvpSeasonTest, AWaitingSeasonRewardIsCollectedOnceOnEntryAndItsOkReloadsOnce) {
    EnterPvp([](Json& account) {
        Json& standing = account["pvp_standing"];
        // The raised flag is what makes the entry claim the reward. Tier 5 decides both the text
        // and the goods, while the starting balances of 20 and 0 make the later totals plain sums.
        standing["season_reward_flag"] = 1;
        standing["pvp_ranking"] = 12;
        standing["pvp_score"] = 1530;
        standing["pvp_tier_id"] = 5;
        account["tbl_user"]["user_oracle"] = 20;
        account["tbl_user"]["guild_honor_coin"] = 0;
    });
    ASSERT_FALSE(HasFailure());
    // The claim goes out during entry, so its reply must have arrived before the popup's texts and
    // goods are read.
    ASSERT_TRUE(Idle());
    PVPPopSeasonReward& popup = SeasonReward();
    EXPECT_EQ(popup.GetComponent<PopRankResult>(), nullptr) << "the lobby popup's component removed";
    EXPECT_EQ(Received("VHPvp/SeasonReward").size(), 1u);
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    EXPECT_EQ(popup.lb_title_name->text, "PVP 시즌 종료");
    EXPECT_EQ(popup.lb_endTier_title->text, "달성 티어");
    EXPECT_EQ(popup.lb_ranking->text, "12 위");
    EXPECT_EQ(popup.lb_tier_name_and_score->text, "다이아 2  1530 점");
    // The icon is chosen by grade and not by tier id: tier 5 lies in grade 2, so "Tier_2" is the
    // one switched on.
    EXPECT_TRUE(popup.trf_tier_icon->FindChild("Tier_2")->ActiveSelf());
    EXPECT_FALSE(popup.trf_tier_icon->FindChild("Tier_1")->ActiveSelf());
    EXPECT_FALSE(popup.obj_main_scene_user_tier->ActiveSelf());
    EXPECT_TRUE(popup.particle_reward->Owner().ActiveSelf());
    EXPECT_EQ(popup.particle_reward->PlayCount(), 1);
    // The final tier's season reward: 50 oracle and 250 honour coins, two places of five.
    ASSERT_TRUE(popup.add_goods);
    EXPECT_EQ(*popup.add_goods, (std::vector<std::string>{"oracle:~:50", "honorcoin:~:250"}));
    std::vector<bool> shown;
    // Collects the state of all the reward places, so the comparison also shows that the three
    // unused ones are off.
    for (std::size_t i = 0; i < popup.trf_reward->ChildCount(); ++i) shown.push_back(popup.trf_reward->Child(i)->ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false}));
    const Json user = server->Account()["tbl_user"];
    // 20 oracle to start with and 50 from the reward make 70, and the honour coins go from 0 to
    // 250.
    EXPECT_EQ(user.value("user_oracle", 0), 70);
    EXPECT_EQ(user.value("guild_honor_coin", 0), 250);
    EXPECT_EQ(GX::pd->oracle, 70) << "the reply's bundle applied";
    // The server lowers its flag when it pays, which is what lets it refuse a later claim.
    EXPECT_EQ(ServerStanding("season_reward_flag"), 0);

    // OK twice while the reload is in flight: one reload, then the popup closes.
    const std::size_t reloads = Received("VHPvp/GetPvpData").size();
    pvp_test::Tap(popup, "Btn_OK");
    // The second press comes before the reply to the first. It must not send another reload, which
    // the count of exactly one more confirms.
    pvp_test::TapIfShown(popup, "Btn_OK");
    EXPECT_TRUE(popup.Owner().ActiveSelf()) << "open until the reply";
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Received("VHPvp/GetPvpData").size(), reloads + 1);
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    EXPECT_FALSE(popup.particle_reward->Owner().ActiveSelf());
    EXPECT_EQ(GX::pd->pvp_season_reward_flag, 0);
    EXPECT_FALSE(PVPPopStack::IsNotEmpty());
    // Opening reads the flag in the player state. It is now 0, so the call returns with the popup
    // still closed.
    popup.OpenUI();
    EXPECT_FALSE(popup.Owner().ActiveSelf()) << "the flag the reload brought keeps it shut";

    // A claim sent anyway is refused and pays nothing more.
    VHSendManager::Instance().VHPvpSeasonReward();
    // Waits for the second claim to reach the server. The frames after it leave time for the reply
    // to be handled before the balances are compared.
    ASSERT_TRUE(Until([&] { return Received("VHPvp/SeasonReward").size() == 2u; }));
    engine.Frames(5);
    EXPECT_EQ(server->Account()["tbl_user"].value("user_oracle", 0), 70);
    EXPECT_EQ(server->Account()["tbl_user"].value("guild_honor_coin", 0), 250);
}

} // namespace
