// The companion detail against the local server: lock, sale, rank-up, rebirth and reforge
// with its choice, each with the account on both sides before and after, the refusals and
// the double taps that must send one request.
#include "screens/companions/FriendDetailedStatView.h"
#include "screens/companions/FriendItem.h"
#include "screens/companions/FriendSkillSlot.h"
#include "screens/companions/PopFriend.h"
#include "screens/companions/PopFriendInfoDetail.h"
#include "screens/companions/PopFriendInfo.h"
#include "engine/render/Renderers.h"
#include "engine/anim/FrameAnimator.h"
#include "app/wiring/ShopLinksInstall.h"
#include "screens/companions/PopFriendRankUp.h"
#include "screens/companions/PopFriendSell.h"
#include "screens/companions/PopRebirthFriend.h"
#include "screens/companions/PopReforgeFriend.h"
#include "screens/companions/RebirthSlots.h"
#include "screens/companions/ReforgeFriendView.h"

#include "../social/SocialFixture.h"
#include "FriendCellTap.h"
#include "app/wiring/CompanionLinksInstall.h"
#include "app/PopupManager.h"
#include "data/TextFormat.h"
#include "data/tables/SkillTables.h"
#include "engine/ui/Controls.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "state/FriendData.h"
#include "ui/GenericItemSlot.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopConfirmFunc.h"
#include "ui/PopHighGrade.h"
#include "ui/PopStack.h"
#include "wire/FriendRecords.h"
#include "support/JsonText.h"

#include <nlohmann/json.hpp>
#include <set>
#include <utility>

namespace {

/// One owned companion as the server keeps it.
struct Mate {
    // Tests fill this struct by position, so the order of the fields is part of its use. For
    // example {12, "F_002", 1, 1, 0, true} means rank 1, level 1, rebirth 0 and locked. A new
    // field belongs at the end, or the existing lists change their meaning.
    std::int64_t uid;
    std::string unitId;
    int rank = 1;
    int level = 1;
    int rebirth = 0;
    bool locked = false;
    int reforges = 0;
    // A reforge result that waits for the player's choice, as four numbers joined by colons. The
    // value "~" means that none waits, and the server puts it back once a choice is confirmed.
    std::string pending = "~";
};

// The account on the local server and the client's GX::pd are two separate copies of the same
// state. The helpers write both to the same start, the tests act through taps, and the checks then
// read each side on its own, since a reply could change one and not the other.
class FriendUpgradeTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        auto& gd = *GX::gd;
        gd.SetUnitFriendData(gd.GetJsonData("UnitFriendData.json"));
        gd.SetFriendRankUpData(gd.GetJsonData("FriendRankUpData.json"));
        gd.SetFriendRebirthDB(gd.GetJsonData("FriendRebirthDB.json"));
        gd.SetFriendReforgeCostDB(gd.GetJsonData("FriendReforgeCostDB.json"));
        gd.SetGlobal_Kor(gd.GetJsonData("Global_Kor.json"));
    }

    // Follows the popup links without a null check, so it is for use after Seed or Give, which
    // enter the lobby first.
    PopFriend& Screen() { return *Pop().cPopFriend; }
    PopFriendInfo& Info() { return *Screen().cPopFriendInfo; }

    /// The companions on both sides, no party on either, none new; the lobby entered and the
    /// companion screen shown.
    void Give(const std::vector<Mate>& mates) {
        Seed(mates);
        ASSERT_TRUE(screen.Click("UI/Menu/Friend"));
        engine.Frame();
        engine.AdvanceSeconds(0.5); // the opening tween
    }
    /// The companions on both sides, no party on either, none new; the lobby entered.
    void Seed(const std::vector<Mate>& mates) {
        // The lobby is entered before either side is written, so whatever the entry loads is
        // replaced by the given companions and not the other way round.
        Lobby();
        auto list = nlohmann::ordered_json::array();
        std::vector<T_WEB_USER_FRIEND> rows;
        for (const auto& m : mates) {
            T_WEB_USER_FRIEND row;
            row.user_index = 1001;
            row.unit_uid = m.uid;
            row.unit_id = m.unitId;
            row.unit_level = m.level;
            row.unit_rank = m.rank;
            row.unit_is_lock = m.locked ? 1 : 0;
            row.unit_rebirth_level = m.rebirth;
            row.unit_attack = row.unit_defense = row.unit_health = row.unit_attack_delay = 5000;
            row.unit_reforge_count = m.reforges;
            row.unit_wait_reforge_value = m.pending;
            rows.push_back(row);
            // The same companion in the server's own form. Each value set here has its twin in the
            // row above, so a field added to one has to be added to the other, or the two sides
            // start out different.
            auto mate = testing_support::ParseOrderedJson(R"({"user_index": 1001, "unit_uid": 0, "unit_id": "",
                "unit_level": 0, "unit_rank": 0, "unit_is_lock": 0, "unit_rebirth_level": 0, "unit_attack": 5000,
                "unit_attack_delay": 5000, "unit_defense": 5000, "unit_health": 5000, "unit_reforge_count": 0,
                "unit_wait_reforge_value": ""})");
            mate["unit_uid"] = m.uid;
            mate["unit_id"] = m.unitId;
            mate["unit_level"] = m.level;
            mate["unit_rank"] = m.rank;
            mate["unit_is_lock"] = row.unit_is_lock;
            mate["unit_rebirth_level"] = m.rebirth;
            mate["unit_reforge_count"] = m.reforges;
            mate["unit_wait_reforge_value"] = m.pending;
            list.push_back(std::move(mate));
        }
        server.EditAccount([&](nlohmann::ordered_json& a) {
            a["tbl_user_friend_list"] = list;
            // The party lists are emptied here and the client's arrays further down. A uid left
            // over on either side would count as placed, which hides the sale button and keeps the
            // companion out of sales and rank-up material.
            for (int page = 1; page <= 5; ++page) a["tbl_user_option"]["equip_friend_list_" + std::to_string(page)] = "";
            a["tbl_user_option"]["pvp_friend_list"] = "";
        });
        auto& pd = *GX::pd;
        pd.friendItemList.clear();
        pd.SetUserFriendList(&rows);
        for (auto& page : pd.equipped_slot_friend) page.fill(nullptr);
        pd.equipped_pvp_friend.fill(nullptr);
        pd.openFriendInvenNum = 300;
        GX::gd->newFriendItemList.clear();
        // Travelling writes through this pointer, so it has to be set by now. The new object also
        // drops the expeditions a former board held.
        GX::gd->AdvatureData = std::make_shared<T_WEB_USER_FRIEND_ADVENTURE>();
    }
    // Sets one balance on both sides. Nothing ties the account field to the client variable, so
    // the caller has to pass a matching pair, such as "user_gold" with pd.gold. Setting one side
    // alone would let the client and the server disagree about what can be paid.
    void SetMoney(const std::string& field, std::int64_t amount, std::int64_t& client) {
        server.EditAccount([&](nlohmann::ordered_json& a) { a["tbl_user"][field] = amount; });
        client = amount;
    }
    /// The server's record of a companion; null when the account no longer holds it.
    [[nodiscard]] std::optional<nlohmann::ordered_json> ServerMate(std::int64_t uid) const {
        // The local keeps the rows alive while the loop walks them. The row found is returned as a
        // copy, so it shows the account at the time of the call, and a check after a further
        // request has to ask again.
        const auto account = server.Account();
        for (const auto& row : account["tbl_user_friend_list"])
            if (row.value("unit_uid", std::int64_t{0}) == uid) return row;
        return std::nullopt;
    }
    [[nodiscard]] std::int64_t ServerUser(const char* field) const {
        return server.Account()["tbl_user"].value(field, std::int64_t{0});
    }
    // Gives the body of the newest request to the path, or a null value when there was none.
    // Reading a key straight from the returned value then yields null and the comparison fails. A
    // body kept in a const local needs the count checked first, as the rank-up test does, because
    // a const null value has no keys to read.
    [[nodiscard]] nlohmann::json LastBody(const std::string& path) const {
        const auto sent = Received(path);
        return sent.empty() ? nlohmann::json() : testing_support::ParseJson(sent.back().json);
    }
    /// The detail of a companion opened by a tap on its inventory cell.
    PopFriendInfo& OpenDetail(std::int64_t uid) {
        EXPECT_TRUE(Screen().cPopFriendInfo.Get()) << "the template holds the detail";
        // This finds just a cell the grid shows now, so a companion under another grade tab needs
        // GradeTab called first.
        TapCell(uid);
        EXPECT_TRUE(Info().Owner().ActiveSelf());
        return Info();
    }
    /// Taps the button at `path` below a popup's object, as a player would; a missing, hidden
    /// or disabled button fails.
    static void Tap(engine::Component& popup, const std::string& path) {
        engine::GameObject* object = popup.Owner().Find(path);
        ASSERT_NE(object, nullptr) << path;
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        EXPECT_TRUE(button->Tap()) << path << " is hidden or disabled";
    }
    void TapCell(std::int64_t uid) { companion_test::TapFriendCell(Screen(), uid); }
    // Tab 1 shows grade 4 and tab 2 grade 5, while the tests reach grades 2 and 3 without changing
    // the tab. The tab also limits what the sale's grade toggles can pick.
    void GradeTab(int index) { Tap(Screen(), "GradeTabs/Tab" + std::to_string(index)); }
    /// A marked companion on an expedition under way, on the client's board.
    static void Travelling(std::int64_t uid) {
        T_WEB_USER_FRIEND_ADVENTURE_SLOT slot;
        // State 1 together with the uid makes the companion count as away. The call has to come
        // after Seed or Give, which replace the board, and the server is told nothing of it.
        slot.adventure_state = 1;
        slot.equip_friend_uid_1 = uid;
        GX::gd->AdvatureData->slot_data.push_back(slot);
    }
};

// ---- detail ---------------------------------------------------------------------------

TEST_F(FriendUpgradeTest, TheDetailShowsTheButtonsThatFitAndTheLockTogglesOnBothSidesOnce) {
    Give({{11, "F_002"}, {12, "F_002", 1, 1, 0, true}});
    auto& pd = *GX::pd;
    pd.equipped_slot_friend[1][0] = pd.GetFriendData(11); // another PvE page only
    auto& info = OpenDetail(11);
    EXPECT_TRUE(info.btnParty->ActiveSelf()) << "on another page: put-in, not take-out";
    EXPECT_FALSE(info.btnUnParty->ActiveSelf());
    EXPECT_FALSE(info.btnSell->ActiveSelf()) << "in a party: not for sale";
    EXPECT_EQ(info.spr_bg_grade->gradientTop, engine::Color::FromBytes(57, 78, 118));
    Tap(info, "Close");
    EXPECT_EQ(Screen().friend_uid_selected, -1);

    auto& locked = OpenDetail(12);
    EXPECT_TRUE(locked.objBtnLockOn->ActiveSelf());
    EXPECT_FALSE(locked.btnSell->ActiveSelf());
    server.ClearReceived();
    Tap(locked, "Buttons/Lock");
    Tap(locked, "Buttons/Lock"); // the same frame: one request
    Wait();
    Tap(locked, "Buttons/Lock"); // after the reply: locks again
    Wait();
    // Three taps make two requests. Companion 12 starts locked, so the first carries 0, the second
    // tap falls in the same frame and is dropped, and the tap after the reply carries 1. The
    // companion therefore ends locked, as it began.
    const auto sent = Received("VHFriend/SetLock");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(testing_support::ParseJson(sent[0].json)["lock_flag"], 0);
    EXPECT_EQ(testing_support::ParseJson(sent[1].json)["lock_flag"], 1);
    EXPECT_EQ(ServerMate(12)->value("unit_is_lock", 0), 1);
    EXPECT_TRUE(pd.GetFriendData(12)->IsLock);
    EXPECT_TRUE(locked.objBtnLockOn->ActiveSelf());
}

TEST_F(FriendUpgradeTest, TheDetailsButtonsPutTheCompanionInThePartyAndTakeItOut) {
    Give({{11, "F_002"}});
    auto& pd = *GX::pd;
    pd.current_ui_slot_page_friend = 0;
    auto& info = OpenDetail(11);
    Tap(info, "Buttons/Party");
    EXPECT_FALSE(info.Owner().ActiveSelf());
    EXPECT_TRUE(Screen().Owner().Find("Party/Ok")->ActiveSelf()) << "the party slots wait for the pick";
    server.ClearReceived();
    // The detail's party button sends nothing by itself; it closes the detail and lets the slots
    // wait. The request goes out with the tap on a slot. Slot names count from 0, so Slot1 fills
    // index 1 of page 0, the page set above.
    Tap(Screen(), "Party/Slot1");
    Wait();
    auto sent = Received("VHFriend/SetEquip");
    ASSERT_EQ(sent.size(), 1u);
    auto body = testing_support::ParseJson(sent[0].json);
    EXPECT_EQ(body["equip_unit_uid"], 11);
    EXPECT_EQ(body["equip_flag"], 1);
    ASSERT_NE(pd.equipped_slot_friend[0][1], nullptr);
    EXPECT_EQ(pd.equipped_slot_friend[0][1]->unit_uid, 11);
    Tap(Screen(), "Party/Ok"); // done placing

    // Putting the companion in closed the detail, so it is opened afresh, now for a placed
    // companion. Taking out needs no slot tap: the button sends equip_flag 0, empties the slot and
    // closes the detail.
    auto& placed = OpenDetail(11);
    server.ClearReceived();
    Tap(placed, "Buttons/UnParty");
    Wait();
    sent = Received("VHFriend/SetEquip");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(testing_support::ParseJson(sent[0].json)["equip_flag"], 0);
    EXPECT_EQ(pd.equipped_slot_friend[0][1], nullptr);
    EXPECT_FALSE(placed.Owner().ActiveSelf());
}

// Every companion kind the table keeps, opened from the lobby's menu, its grade tab and its
// inventory cell by taps, shows its own animated preview under the detail's model anchor, and the
// close button takes it away.
TEST_F(FriendUpgradeTest, ADetailOpenedByTapsShowsThePreviewOfEveryCompanionKind) {
    std::vector<Mate> mates;
    // One companion for each table row, with uids 1, 2, 3 and so on, since the size is read before
    // the new entry is added. The count asserted next keeps a table that failed to load from
    // passing the loops below with nothing to check.
    for (const auto& [id, row] : GX::gd->dicUnitFriendDB) mates.push_back({static_cast<std::int64_t>(mates.size()) + 1, id});
    ASSERT_GE(mates.size(), 7u);
    // Seed is used and not Give, because opening the screen from the menu is part of what this
    // test checks. The log is captured from here on, so a message about a preview from any later
    // step reaches the check at the end.
    Seed(mates);
    platform::LogCapture log;
    ASSERT_TRUE(screen.Click("UI/Menu/Friend"));
    Wait();
    ASSERT_TRUE(Screen().Owner().ActiveInHierarchy()) << "the menu opens the companion screen";
    std::set<std::string> previewed;
    for (std::size_t tab = 0; tab < Screen().tr_grade_tab->ChildCount(); ++tab) {
        ASSERT_TRUE(screen.Click("Popups/PopFriend/GradeTabs/Tab" + std::to_string(tab)));
        // The cells are gathered before the first tap, because opening and closing the detail may
        // redraw the grid under a running loop. Handles are kept in place of pointers so that a
        // destroyed cell shows up as a failed ASSERT. The companion's id is read when the cell's
        // turn comes, as a cell can be given another companion.
        std::vector<engine::Handle<engine::GameObject>> cells;
        for (auto* c : Screen().grid_inventory_slots->CellListData())
            if (auto* item = dynamic_cast<FriendItem*>(c); item && item->friendData) cells.emplace_back(&item->Owner());
        for (const auto& cell : cells) {
            ASSERT_TRUE(cell);
            const std::string id = cell->GetComponent<FriendItem>()->friendData->UnitId;
            SCOPED_TRACE(id);
            auto* button = cell->GetComponent<engine::Button>();
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->Tap()) << "the cell is shown";
            ASSERT_TRUE(Info().Owner().ActiveInHierarchy());
            engine::GameObject* preview = Info().curUnit.Get();
            ASSERT_NE(preview, nullptr);
            EXPECT_EQ(preview->Name(), id);
            EXPECT_EQ(preview->Parent(), Info().t_unit.Get());
            auto* animator = preview->GetComponentInChildren<engine::FrameAnimator>(true);
            ASSERT_NE(animator, nullptr);
            EXPECT_TRUE(animator->IsPlaying("idle"));
            EXPECT_NE(preview->GetComponentInChildren<engine::SpriteRenderer>(true), nullptr);
            // The handle turns false when its object is gone, which a plain pointer cannot tell.
            // After Close the pointer must not be used any more, and a frame is run before the
            // handle is checked.
            engine::Handle<engine::GameObject> shown(preview);
            Tap(Info(), "Close");
            engine.Frame();
            EXPECT_FALSE(Info().Owner().ActiveSelf());
            EXPECT_FALSE(shown) << "closing destroys the preview";
            previewed.insert(id);
        }
    }
    // The set counts ids, not taps, so a kind shown under two tabs counts once and a kind under no
    // tab leaves the set short.
    EXPECT_EQ(previewed.size(), mates.size()) << "every kind sits under one grade tab";
    EXPECT_FALSE(log.Contains("preview")) << "every kind has its preview template";
}

TEST_F(FriendUpgradeTest, TheDetailSortsItsPreviewAndRedrawsItsStatsAfterALevelChange) {
    Give({{11, "F_002"}});
    auto& info = OpenDetail(11);
    if (engine::GameObject* shown = info.curUnit.Get()) shown->Destroy();
    engine.Frame();
    ASSERT_EQ(info.curUnit.Get(), nullptr);
    info.SetUnitOrder(42);
    ASSERT_NE(info.curUnit.Get(), nullptr) << "made when there was none";
    EXPECT_EQ(info.curUnit->GetComponentInChildren<engine::SpriteRenderer>(true)->sortingOrder, 42);

    // The top bar follows the balance the level-up spent.
    app::InstallShopLinks();
    GX::pd->gold = 4321;
    info.RefreshUISendLevelUp();
    EXPECT_EQ(screen.Text("UI/TopBar/Gold"), "4,321");
}

TEST_F(FriendUpgradeTest, RankSixToastsAndTheBreakdownOpensThroughTheLobbysRegistry) {
    Give({{11, "F_004", 6}});
    app::InstallCompanionLinks();
    GradeTab(1);
    auto& info = OpenDetail(11);
    Tap(info, "Buttons/RankUp");
    EXPECT_EQ(Toast(), "이미 최대 랭크입니다.");
    EXPECT_FALSE(info.popFriendRankUp->Owner().ActiveSelf());
    auto& detail = *Pop().cPopFriendInfoDetail;
    // The step is moved away from SKILL beforehand, so the check below shows that opening the
    // breakdown sets it, and not that it happened to be there.
    detail.eStep = PopFriendInfoDetail::E_Step::INFO;
    Tap(info, "Buttons/Detail");
    ASSERT_TRUE(detail.Owner().ActiveSelf());
    EXPECT_EQ(detail.eStep, PopFriendInfoDetail::E_Step::SKILL);
    EXPECT_EQ(detail.friendData->unit_uid, 11);
    EXPECT_TRUE(detail.bApplySkillIconLock);
    EXPECT_TRUE(detail.bApplyOtherFriendStat);
    // The opener is a static member and would outlive this test's lobby, so it is cleared for the
    // tests that follow.
    PopFriendInfo::openInfoDetail = nullptr;
}

TEST_F(FriendUpgradeTest, TheBreakdownPopupListsSkillsGreyAtLevelZeroAndItsInfoTabSplitsTheStats) {
    auto& gd = *GX::gd;
    // The fixture's SetUp does not load these two tables. They come before Give, so that the skill
    // rows and the converted names are there when the detail and the breakdown look them up.
    gd.SetNewSkillDB(gd.GetJsonData("NewSkillDB.json"));
    gd.SetConvertNameDB(gd.GetJsonData("ConvertNameDB.json"));
    Give({{11, "F_004", 2, 0}}); // skills FS_ATK_01, FS_HEAL_01 and FS_VENOM_01, then "~"; neuter, air
    app::InstallCompanionLinks();
    GradeTab(1);
    auto& info = OpenDetail(11);
    auto* panel = info.detailedStatView->GetComponent<FriendDetailedStatView>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(info.detailedStatView->ActiveSelf());
    EXPECT_EQ(panel->lb_att->text, text::Format("{0:n0}", info.unitFinalData.AttackPoint))
        << "filled while hidden";
    EXPECT_EQ(panel->lb_pierce->text, text::Format("{0:f1}%", info.unitFinalData.PiercePoint));

    // Holding a skill icon shows its tooltip there; the release hides it.
    auto* icon = info.t_skillIcon->Child(1)->GetComponent<engine::Button>();
    // Children count from 0, so this is the second of the rider's skills, FS_HEAL_01. The press is
    // made in two halves because the tooltip has to be looked at while the icon is held.
    icon->Press(true);
    ASSERT_TRUE(info.tr_skillToolTip->ActiveSelf());
    EXPECT_EQ(info.lb_skillTitle->text, gd.GetNewSkillDB("FS_HEAL_01")->skill_name);
    EXPECT_EQ(info.lb_skillDesc->text, gd.GetNewSkillDB("FS_HEAL_01")->desc);
    icon->Press(false);
    EXPECT_FALSE(info.tr_skillToolTip->ActiveSelf());

    Tap(info, "Buttons/Detail");
    auto& detail = *Pop().cPopFriendInfoDetail;
    ASSERT_TRUE(detail.Owner().ActiveSelf());
    EXPECT_EQ(PopStack::Peek(), &detail);
    const engine::Color green = engine::Color::FromBytes(114, 255, 79, 255);
    auto* lines = detail.trf_skillRoot.Get();
    ASSERT_EQ(lines->ChildCount(), 5u);
    // One line for each of the rider's three skills.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(lines->Child(i)->ActiveSelf()) << i;
    for (std::size_t i = 3; i < 5; ++i) EXPECT_FALSE(lines->Child(i)->ActiveSelf()) << i;
    auto* first = lines->Child(0)->GetComponent<FriendSkillSlot>();
    EXPECT_EQ(first->txt_name->text, gd.GetNewSkillDB("FS_ATK_01")->skill_name);
    EXPECT_FALSE(first->txt_name->color == green) << "level 0 with the lock: grey";
    EXPECT_EQ(detail.lb_sexName->text, "중성");
    EXPECT_EQ(detail.lb_groundTypeName->text, "공중");
    EXPECT_TRUE(detail.obj_step[0]->ActiveSelf());
    EXPECT_FALSE(detail.obj_step[1]->ActiveSelf());
    // "book3" marks the tab in front and "book2" the one behind. Once TabInfo is pressed the
    // second entry has to turn to "book3", together with the change of the shown step.
    EXPECT_EQ(detail.spr_tabSide[0]->spriteName, "book3");
    EXPECT_EQ(detail.spr_tabSide[1]->spriteName, "book2");

    auto press = [&](const char* path) { detail.Owner().Find(path)->GetComponent<engine::Button>()->Click(); };
    press("Tabs/TabInfo");
    EXPECT_FALSE(detail.obj_step[0]->ActiveSelf());
    EXPECT_TRUE(detail.obj_step[1]->ActiveSelf());
    EXPECT_EQ(detail.spr_tabSide[1]->spriteName, "book3");
    const FriendData& unit = *detail.friendData;
    auto* att = detail.trf_mainStat->FindChild("Att");
    // The rider has a healing skill, FS_HEAL_01, and still gets the attack row: a skill that heals
    // does not turn the main row into Heal.
    EXPECT_TRUE(att->ActiveSelf());
    EXPECT_FALSE(detail.trf_mainStat->FindChild("Heal")->ActiveSelf());
    EXPECT_EQ(att->FindChild("txt_num2")->GetComponent<engine::Label>()->text,
              text::Format("[8EF5FFFF]{0:F2}%[-]", unit.AttackPoint));
    auto* pierce = detail.trf_subStat->FindChild("PiercePoint");
    EXPECT_EQ(pierce->FindChild("txt_num2")->GetComponent<engine::Label>()->text,
              text::Format("[8EF5FFFF]{0:F2}%[-]", unit.PiercePoint));

    // The collection book's use: no lock, so the same companion is never grey.
    Pop().OpenPopFriendInfoDetail(GX::pd->GetFriendData(11), false, false);
    // The popup is opened again while its info tab is in front, so this shows that each opening
    // goes back to the skill tab. The line objects are reused, which is why the pointer to the
    // first line still serves below.
    EXPECT_EQ(detail.eStep, PopFriendInfoDetail::E_Step::SKILL);
    EXPECT_TRUE(detail.obj_step[0]->ActiveSelf());
    EXPECT_TRUE(first->txt_name->color == green);
    press("Tabs/TabInfo");
    press("Tabs/TabSkill");
    EXPECT_TRUE(detail.obj_step[0]->ActiveSelf());
    press("Close");
    EXPECT_FALSE(detail.Owner().ActiveSelf());
    PopFriendInfo::openInfoDetail = nullptr;
}

// ---- sale -----------------------------------------------------------------------------

TEST_F(FriendUpgradeTest, ASaleFromTheDetailSellsThePicksInOrderAndThePaymentReachesBothSides) {
    Give({{1001, "F_002"}, {1002, "F_003"}, {1005, "F_002"}, {1006, "F_003", 1, 1, 0, true}});
    auto& pd = *GX::pd;
    // Starting from 0 makes the balance after the sale the payment itself: 7000 for two F_002 and
    // one F_003, to be found on both sides.
    SetMoney("user_gold", 0, pd.gold);
    Tap(OpenDetail(1001), "Buttons/Sell");
    auto& sale = *Screen().cPopFriendSell;
    ASSERT_TRUE(sale.Owner().ActiveSelf());
    EXPECT_EQ(sale.txt_num->text, "1/100");
    EXPECT_EQ(Screen().friend_uid_selected, -1);
    // While the sale is open a tap on a cell adds a pick and does not open the detail. The
    // companion the sale was opened from is already the first pick, so the list reads 1001, 1002,
    // 1005, and the locked 1006 brings up the toast alone.
    TapCell(1002);
    TapCell(1006); // locked
    EXPECT_EQ(Toast(), "장착 중이거나 잠긴 대상은 분해할 수 없습니다.");
    TapCell(1005);
    EXPECT_EQ(sale.JoinedList(), "1001;1002;1005");
    server.ClearReceived();
    Tap(sale, "Sell");
    Tap(sale, "Sell"); // a double tap sends one request
    EXPECT_FALSE(Pop().cPopHighGrade->Owner().ActiveSelf()) << "grades 2 and 3 need no warning";
    Wait();
    ASSERT_EQ(Received("VHFriend/Disassemble").size(), 1u);
    EXPECT_EQ(LastBody("VHFriend/Disassemble")["friend_list"], "1001;1002;1005");
    for (std::int64_t uid : {1001, 1002, 1005}) {
        EXPECT_FALSE(ServerMate(uid)) << uid;
        EXPECT_FALSE(pd.GetFriendData(uid)) << uid;
    }
    EXPECT_TRUE(ServerMate(1006));
    EXPECT_EQ(ServerUser("user_gold"), 7000);
    EXPECT_EQ(pd.gold, 7000);
    EXPECT_FALSE(sale.Owner().ActiveSelf());
    // The screen goes back to its main state after the sale, in which a tap on a cell opens the
    // detail again. Left in the sale state, it would go on treating taps as picks.
    EXPECT_EQ(Screen().iPopFriendState, Screen().cMainPopFriendState.get());
}

TEST_F(FriendUpgradeTest, GradeTogglesStopAtAHundredAndSkipLockedPlacedAndTravellingCompanions) {
    std::vector<Mate> mates;
    // The 95 of grade 2 leave five places below the limit of 100, so the grade 3 toggle has to
    // stop halfway through its ten candidates, after 304. The locked, placed and travelling ones
    // are moved to the front of the list, where a filter that let one through would pick it before
    // 300.
    for (int i = 0; i < 95; ++i) mates.push_back({100 + i, "F_002"});
    for (int i = 0; i < 10; ++i) mates.push_back({300 + i, "F_003"});
    mates.push_back({400, "F_003", 1, 1, 0, true});
    mates.push_back({401, "F_003"});
    mates.push_back({402, "F_003"});
    // The expedition and the party come before the others in list order.
    std::rotate(mates.begin(), mates.end() - 3, mates.end());
    Give(mates);
    auto& pd = *GX::pd;
    pd.equipped_pvp_friend[0] = pd.GetFriendData(401);
    Travelling(402);
    auto& sale = *Screen().cPopFriendSell;
    Screen().SetSellPopFriendState();
    // With -1 the sale opens without a first pick, so the 95 after the first toggle all come from
    // the toggle. The sale state is set by hand because no sell button of a detail is tapped here.
    sale.OpenUI(-1);
    Tap(sale, "Grades/Toggle1"); // grade 2
    EXPECT_EQ(sale.listFriendUid.size(), 95u);
    Tap(sale, "Grades/Toggle2"); // grade 3: five more, never the locked, placed or travelling ones
    EXPECT_EQ(sale.txt_num->text, "100/100");
    EXPECT_EQ(std::vector<std::int64_t>(sale.listFriendUid.end() - 5, sale.listFriendUid.end()),
              (std::vector<std::int64_t>{300, 301, 302, 303, 304}));
    Tap(sale, "Grades/Toggle1"); // off: every grade-2 pick goes
    EXPECT_EQ(sale.listFriendUid.size(), 5u);
    // With grade tab 1 shown (grade 4) the grade-2 toggle adds nothing.
    GradeTab(1);
    Tap(sale, "Grades/Toggle1");
    EXPECT_EQ(sale.listFriendUid.size(), 5u);
}

TEST_F(FriendUpgradeTest, AGradeFourPickAsksFirstAndTheServerRefusesWhatTheClientMissedWithNoChange) {
    Give({{21, "F_004"}, {22, "F_002"}});
    auto& pd = *GX::pd;
    SetMoney("user_gold", 0, pd.gold);
    Screen().SetSellPopFriendState();
    auto& sale = *Screen().cPopFriendSell;
    sale.OpenUI(21);
    server.ClearReceived();
    Tap(sale, "Sell");
    auto& warning = *Pop().cPopHighGrade;
    // A pick of grade 4 puts this warning between the tap and the request. Nothing may have been
    // sent until Yes is tapped.
    ASSERT_TRUE(warning.Owner().ActiveSelf());
    EXPECT_TRUE(Received("VHFriend/Disassemble").empty());
    // The server holds 21 locked: the sale is refused and nothing changes anywhere.
    server.EditAccount([](nlohmann::ordered_json& a) { a["tbl_user_friend_list"][0]["unit_is_lock"] = 1; });
    // The client still holds 21 as unlocked, since the account alone was edited, so the request
    // goes out and the refusal has to come from the server. Index 0 is companion 21 because Seed
    // writes the list in the order given.
    Tap(warning, "Yes");
    Wait();
    ASSERT_EQ(Received("VHFriend/Disassemble").size(), 1u);
    EXPECT_TRUE(ServerMate(21));
    EXPECT_TRUE(pd.GetFriendData(21));
    EXPECT_EQ(ServerUser("user_gold"), 0);
    EXPECT_EQ(sale.listFriendUid, std::vector<std::int64_t>{21}) << "the popup keeps its picks";
}

// ---- rank-up --------------------------------------------------------------------------

TEST_F(FriendUpgradeTest, RankUpListsOnlyQualifyingMaterialTakesItsCostsAndUsesTheMaterialUp) {
    // Grade 4, rank 3 to 4: 80000 gold and any companion of grade 4 and rank 3.
    Give({{31, "F_004", 3}, {32, "F_004", 3}, {33, "F_004", 3, 1, 0, true}, {34, "F_004", 2}, {35, "F_004", 3},
          {36, "F_004", 3}});
    auto& pd = *GX::pd;
    pd.equipped_slot_friend[2][1] = pd.GetFriendData(35);
    Travelling(36);
    SetMoney("user_gold", 100000, pd.gold);
    GradeTab(1);
    auto& info = OpenDetail(31);
    Tap(info, "Buttons/RankUp");
    auto& rankUp = *info.popFriendRankUp;
    ASSERT_TRUE(rankUp.Owner().ActiveSelf());
    std::vector<std::int64_t> listed;
    for (const auto& unit : Screen().listInventoryFriendData) listed.push_back(unit->unit_uid);
    // One of the five others is left: 33 is locked, 34 has rank 2 where rank 3 is asked for, 35 is
    // in a party on another page and 36 is on an expedition. The target 31 must not be offered as
    // its own material either.
    EXPECT_EQ(listed, std::vector<std::int64_t>{32});
    const auto& target = *pd.GetFriendData(31);
    EXPECT_EQ(rankUp.lb_attPercent_after->text, text::Format("{0:f1}%  [00FF0CFF](+20%)[-]", target.attPercent + 20));
    EXPECT_TRUE(rankUp.obj_matFriend->ActiveSelf());

    server.ClearReceived();
    // The 100000 gold cover the cost of 80000, so the toast can come from the missing material
    // alone, although its text is the same as for short gold.
    Tap(rankUp, "RankUp");
    EXPECT_EQ(Toast(), "재화가 부족합니다.") << "no material picked";
    EXPECT_TRUE(Received("VHFriend/RankUp").empty());
    TapCell(32);
    EXPECT_EQ(rankUp.materialFriendData->unit_uid, 32);
    Tap(rankUp, "RankUp");
    Tap(rankUp, "RankUp");
    Wait();
    ASSERT_EQ(Received("VHFriend/RankUp").size(), 1u);
    const auto body = LastBody("VHFriend/RankUp");
    EXPECT_EQ(body["unit_uid"], 31);
    EXPECT_EQ(body["material_unit_uid"], "32");
    EXPECT_EQ(ServerMate(31)->value("unit_rank", 0), 4);
    EXPECT_FALSE(ServerMate(32));
    // 100000 - 80000 = 20000. The two taps before the reply must be paid once, and the client has
    // to arrive at the same balance as the account.
    EXPECT_EQ(ServerUser("user_gold"), 20000);
    EXPECT_EQ(pd.GetFriendData(31)->Rank, 4);
    EXPECT_FALSE(pd.GetFriendData(32));
    EXPECT_EQ(pd.gold, 20000);
    EXPECT_FALSE(rankUp.Owner().ActiveSelf());
    EXPECT_TRUE(info.popFriendRankUpResult->Owner().ActiveSelf());
    EXPECT_EQ(Screen().iPopFriendState, Screen().cMainPopFriendState.get());
}

TEST_F(FriendUpgradeTest, AStepWithoutMaterialSendsZeroAndShortGoldSendsNothing) {
    Give({{41, "F_004", 1}});
    auto& pd = *GX::pd;
    // This step costs 40000 gold, so 39999 is one short and brings up the toast. Exactly 40000 is
    // enough further down and leaves 0.
    SetMoney("user_gold", 39999, pd.gold);
    GradeTab(1);
    auto& info = OpenDetail(41);
    Tap(info, "Buttons/RankUp");
    auto& rankUp = *info.popFriendRankUp;
    EXPECT_FALSE(rankUp.obj_matFriend->ActiveSelf());
    EXPECT_TRUE(Screen().listInventoryFriendData.empty());
    server.ClearReceived();
    Tap(rankUp, "RankUp");
    // The wait comes although no request is expected: one sent by mistake gets the time to arrive
    // before the check that there is none.
    Wait();
    EXPECT_EQ(Toast(), "재화가 부족합니다.");
    EXPECT_TRUE(Received("VHFriend/RankUp").empty());
    SetMoney("user_gold", 40000, pd.gold);
    Tap(rankUp, "RankUp");
    Wait();
    // A step that takes no companion still fills the field, with "0" in place of a uid.
    EXPECT_EQ(LastBody("VHFriend/RankUp")["material_unit_uid"], "0");
    EXPECT_EQ(ServerMate(41)->value("unit_rank", 0), 2);
    EXPECT_EQ(pd.GetFriendData(41)->Rank, 2);
    EXPECT_EQ(pd.gold, 0);
}

TEST_F(FriendUpgradeTest, TheAfterLabelsAddTheRanksGainToEachShare) {
    // A companion row whose shares grow by 5 points a rank.
    auto rows = GX::gd->GetJsonData("UnitFriendData.json");
    // A copy of a grade 5 row under its own id, so the table's row stays as it is. The loop below
    // gives the six ranks 0, 5, 10, 15, 20 and 25, so a step up adds 5 from whichever rank it
    // starts. The table is set again before Give, because the companion is built from its row.
    auto row = rows[4];
    row["unit_id"] = "F_RT";
    const char* ranks[] = {"norank", "crank", "brank", "arank", "aarank", "srank"};
    for (int i = 0; i < 6; ++i) row[ranks[i]] = 5 * i;
    rows.push_back(row);
    GX::gd->SetUnitFriendData(rows);
    Give({{91, "F_RT", 2}});
    auto unit = GX::pd->GetFriendData(91);
    // The pointer leads to the client's own record, so the popup reads these shares: 12.5 + 5 =
    // 17.5, 8 + 5 = 13 and 20 + 5 = 25. Three different values show a label that takes its number
    // from the wrong share.
    unit->attPercent = 12.5f;
    unit->defPercent = 8;
    unit->hpPercent = 20;
    GradeTab(2);
    auto& info = OpenDetail(91);
    Tap(info, "Buttons/RankUp");
    auto& rankUp = *info.popFriendRankUp;
    // The row is found by the grade and the rank to be reached, not the present one: rank 2 going
    // to 3 uses 5_3.
    ASSERT_EQ(rankUp.rankUpDB, GX::gd->GetFriendRankUpDB(5, 3)) << "grade 5, rank 2: the row 5_3";
    EXPECT_EQ(rankUp.lb_attPercent_before->text, "12.5%");
    EXPECT_EQ(rankUp.lb_attPercent_after->text, "17.5%  [00FF0CFF](+5%)[-]");
    EXPECT_EQ(rankUp.lb_defPercent_after->text, "13.0%  [00FF0CFF](+5%)[-]");
    EXPECT_EQ(rankUp.lb_hpPercent_after->text, "25.0%  [00FF0CFF](+5%)[-]");
    EXPECT_FALSE(rankUp.matSlots[1]->Owner().ActiveSelf()) << "a cost of kind ~ hides its slot";
}

// ---- rebirth --------------------------------------------------------------------------

TEST_F(FriendUpgradeTest, RebirthListsSameIdCopiesOfTheLevelAndSendsTheMaterialInItsEntry) {
    // Rebirth 0 to 1 of grade 5: 100000 gold, 20 soul stones and a copy at level 10 or above.
    Give({{51, "F_005", 6, 10}, {52, "F_005", 6, 10}, {53, "F_005", 6, 9}, {54, "F_005", 6, 12, 0, true},
          {55, "F_005", 6, 11}, {56, "F_005", 6, 11}});
    auto& pd = *GX::pd;
    Travelling(56);
    SetMoney("user_gold", 100000, pd.gold);
    server.EditAccount([](nlohmann::ordered_json& a) { a["tbl_user"]["user_soul_stone"] = 0; });
    pd.soul_stone = 0;
    auto* panel = Screen().Owner().Find("PopRebirthFriend")->GetComponent<PopRebirthFriend>();
    panel->OpenUI(pd.GetFriendData(51));
    ASSERT_TRUE(panel->Owner().ActiveSelf());
    std::vector<std::int64_t> listed;
    // A slot without a companion holds a null pointer and is skipped, so the result is the list of
    // candidates and not the number of slots.
    for (std::size_t i = 0; i < panel->parent_Slot->ChildCount(); ++i)
        if (auto unit = panel->parent_Slot->Child(i)->GetComponent<RebirthFriendSlot>()->FriendData_)
            listed.push_back(unit->unit_uid);
    // The target 51 is not its own material, 53 is one level short of 10, 54 is locked and 56 is
    // travelling. Level 10 itself qualifies, as 52 shows.
    EXPECT_EQ(listed, (std::vector<std::int64_t>{52, 55}));

    server.ClearReceived();
    Tap(*panel, "Rebirth");
    EXPECT_NE(Toast().find("부족하여"), std::string::npos) << Toast();
    EXPECT_TRUE(Received("VHFriend/RebirthUserFriend").empty());
    server.EditAccount([](nlohmann::ordered_json& a) { a["tbl_user"]["user_soul_stone"] = 20; });
    pd.soul_stone = 20;
    // Gold and soul stones are now enough, so the copy alone is missing and the toast names it.
    Tap(*panel, "Rebirth");
    EXPECT_EQ(Toast(), "필요 동료가 부족하여 구매할 수 없습니다.");
    // Candidates count from 0, so C1 is the second of the two listed, 55. Taking the second and
    // not the first shows that the tapped copy is used.
    Tap(*panel, "Candidates/C1");
    EXPECT_EQ(panel->MatFriend->unit_uid, 55);
    Tap(*panel, "Rebirth");
    Tap(*panel, "Rebirth");
    Wait();
    ASSERT_EQ(Received("VHFriend/RebirthUserFriend").size(), 1u);
    // The list has four entries, each closed by a semicolon, and an unused one is 0. The chosen
    // copy goes into the second entry, so its place in the text matters as much as the uid.
    EXPECT_EQ(LastBody("VHFriend/RebirthUserFriend")["uid_list"], "0;55;0;0;");
    EXPECT_EQ(ServerMate(51)->value("unit_rebirth_level", 0), 1);
    EXPECT_FALSE(ServerMate(55));
    EXPECT_EQ(pd.GetFriendData(51)->unit_rebirth_level, 1);
    EXPECT_FALSE(pd.GetFriendData(55));
    EXPECT_EQ(pd.gold, 0);
    EXPECT_EQ(pd.soul_stone, 0);
    EXPECT_FALSE(panel->Owner().ActiveSelf());
    // Past the last level the panel stays closed.
    pd.GetFriendData(52)->unit_rebirth_level = 5;
    panel->OpenUI(pd.GetFriendData(52));
    EXPECT_FALSE(panel->Owner().ActiveSelf());
}

// ---- reforge --------------------------------------------------------------------------

TEST_F(FriendUpgradeTest, AReforgePaysTheLastStepAgainAndTheChosenSideIsKeptOnBothSides) {
    // Grade 3 has two steps: a companion past them pays the second (2 tickets) again.
    Give({{61, "F_003", 1, 1, 0, false, 5}});
    auto& pd = *GX::pd;
    server.EditAccount([](nlohmann::ordered_json& a) {
        a["tbl_user"]["user_reforge_ticket"] = 3;
        // Fixes the server's next roll, so the result can be compared exactly. The order is
        // attack, delay, defense, health. Seed gave the companion 5000 for each of them, so this
        // roll is higher in all but defense.
        a["dev_friend_reforge_value"] = "9000:9000:4000:10000";
    });
    pd.reforge_ticket = 3;
    auto& info = OpenDetail(61);
    Tap(info, "Buttons/Reforge");
    auto& confirm = *info.popCheck;
    ASSERT_TRUE(confirm.Owner().ActiveSelf());
    EXPECT_EQ(confirm.txt_cost_num->text, "2");
    server.ClearReceived();
    Tap(confirm, "Yes");
    // The button is tapped directly here, because the Tap helper would count a refused tap as a
    // failure, and a refusal is what is expected.
    EXPECT_FALSE(confirm.Owner().Find("Yes")->GetComponent<engine::Button>()->Tap()) << "the second tap finds it closed";
    Wait();
    ASSERT_EQ(Received("VHFriend/SetReforgeUserFriend").size(), 1u);
    EXPECT_EQ(ServerUser("user_reforge_ticket"), 1);
    EXPECT_EQ(pd.reforge_ticket, 1);
    EXPECT_EQ(ServerMate(61)->value("unit_wait_reforge_value", std::string()), "9000:9000:4000:10000");
    auto& choice = *info.popReforgeFriend;
    ASSERT_TRUE(choice.Owner().ActiveSelf());
    // Attack and delay both went from 5000 to 9000, yet just the attack may take the colour of a
    // gain. The same change of number has to be judged differently for the two stats.
    EXPECT_EQ(choice.view_after->lb_attPercent->color, engine::Color::FromBytes(79, 255, 182)) << "a better attack";
    EXPECT_EQ(choice.view_after->lb_delayPercent->color, engine::Color::White()) << "a larger delay position is not better";

    // The back key waits for the choice.
    engine.AdvanceSeconds(1);
    PopStack::Close();
    EXPECT_TRUE(choice.Owner().ActiveSelf());
    server.ClearReceived();
    Tap(choice, "Before/Select");
    choice.Owner().Find("After/Select")->GetComponent<engine::Button>()->Tap(); // the other side as well: ignored
    Wait();
    ASSERT_EQ(Received("VHFriend/ConfirmReforgeUserFriend").size(), 1u);
    // Choosing the Before side sends flag 0. The server then drops the waiting roll, so the field
    // is "~" again, and the attack stays at 5000 on both sides and not at the rolled 9000. The
    // ticket is spent either way, as it was taken when the roll was made.
    EXPECT_EQ(LastBody("VHFriend/ConfirmReforgeUserFriend")["new_reforge_confirm_flag"], "0");
    EXPECT_EQ(choice.particles->Owner().GetTransform().LocalPosition().x, -308);
    EXPECT_EQ(ServerMate(61)->value("unit_attack", 0), 5000) << "the old values stay";
    EXPECT_EQ(ServerMate(61)->value("unit_wait_reforge_value", std::string()), "~");
    EXPECT_EQ(pd.GetFriendData(61)->init_unit_attack, 5000);
    // Another animation holds the lock when the choice closes: it hides at once all the same.
    PopAnimCtrl::isAnimLock = true;
    engine.AdvanceSeconds(1.1);
    engine.Frame();
    EXPECT_FALSE(choice.Owner().ActiveSelf());
    // The lock is a static shared by the popups, so it has to be released here. Left set, it would
    // still be held when the next popup animates.
    PopAnimCtrl::isAnimLock = false;
    EXPECT_TRUE(info.Owner().ActiveSelf()) << "the detail stays, redrawn";
}

TEST_F(FriendUpgradeTest, APendingRollIsOfferedFirstAndOneThatDoesNotReadOpensNoChoice) {
    Give({{71, "F_003", 1, 1, 0, false, 0, "100:200:300:400"}, {72, "F_003", 1, 1, 0, false, 0, "12:x"}});
    auto& info = OpenDetail(71);
    server.ClearReceived();
    Tap(info, "Buttons/Reforge");
    auto& confirm = *info.popCheck;
    EXPECT_EQ(confirm.txt_desc->text, "재련 결과를 확인해 주세요.");
    // With a roll waiting, Yes leads to the choice without a request, so no second roll is made
    // and no ticket is needed.
    Tap(confirm, "Yes");
    EXPECT_TRUE(Received("VHFriend/SetReforgeUserFriend").empty());
    auto& choice = *info.popReforgeFriend;
    ASSERT_TRUE(choice.Owner().ActiveSelf());
    // The tap itself succeeds, since the button is shown and enabled; it is the choice that
    // ignores it while sliding in. The check for a missing request shows the difference, and a
    // second later the same tap counts.
    Tap(choice, "After/Select"); // under the slide-in: ignored
    EXPECT_TRUE(Received("VHFriend/ConfirmReforgeUserFriend").empty());
    engine.AdvanceSeconds(1);
    Tap(choice, "After/Select");
    Wait();
    // The particles go to the chosen side: x is 300 for After and -308 for Before, so the two
    // places are not mirror images.
    EXPECT_EQ(choice.particles->Owner().GetTransform().LocalPosition().x, 300);
    // Taking the After side writes the roll "100:200:300:400" into the record by position: the
    // first number becomes the attack on the server and the fourth the health the client holds.
    EXPECT_EQ(ServerMate(71)->value("unit_attack", 0), 100);
    EXPECT_EQ(GX::pd->GetFriendData(71)->init_unit_health, 400);
    // Gone before the choice closes (sold elsewhere): the detail closes instead of redrawing it.
    GX::pd->RemoveFriendList({71});
    engine.AdvanceSeconds(2);
    engine.Frame();
    engine.AdvanceSeconds(1);
    EXPECT_FALSE(info.Owner().ActiveSelf());
    // The detail may still point to the removed companion. What counts is that its uid is no
    // longer found in the client's list.
    EXPECT_FALSE(info.unitData && GX::pd->GetFriendData(info.unitData->unit_uid));

    platform::LogCapture log;
    // The waiting text "12:x" is neither four parts nor all numbers. The choice is opened
    // directly, without the detail, and has to stay closed and write to the log.
    choice.OpenUI(GX::pd->GetFriendData(72));
    EXPECT_FALSE(choice.Owner().ActiveSelf());
    EXPECT_TRUE(log.Contains("does not read"));
}

TEST_F(FriendUpgradeTest, TheServerRefusesASecondReforgeWhileOneWaitsAndChargesNothing) {
    Give({{81, "F_003", 1, 1, 0, false, 0, "1:2:3:4"}});
    server.EditAccount([](nlohmann::ordered_json& a) { a["tbl_user"]["user_reforge_ticket"] = 5; });
    GX::pd->reforge_ticket = 5;
    // The request is sent past the popups, because the detail would offer the waiting roll and
    // send nothing. The server's own check is thus reached, and the five tickets on both sides and
    // the waiting text have to stay as they were.
    VHSendManager::Instance().VHFriendSetReforgeUserFriend(81);
    Wait();
    EXPECT_EQ(ServerUser("user_reforge_ticket"), 5);
    EXPECT_EQ(ServerMate(81)->value("unit_wait_reforge_value", std::string()), "1:2:3:4");
    EXPECT_EQ(GX::pd->reforge_ticket, 5);
}

} // namespace
