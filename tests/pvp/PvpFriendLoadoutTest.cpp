// The shipped PVP companion party screen against the local server: grade tabs and pages, placing,
// taking out and clearing the PVP party (page 99) with their refusals, the companion detail,
// and the close that waits for the owner's reload only after a change.
#include "pvp/match/PVPPopReadyBattle.h"
#include "pvp/match/PVPPopupManager.h"
#include "pvp/loadout/PVPFriendSlots.h"
#include "ui/UIReuseGrid.h"
#include "engine/ui/Controls.h"
#include "PvpLoadoutFixture.h"

#include "data/GameData.h"
#include "pvp/loadout/PVPFriendSlots.h"
#include "pvp/loadout/PVPPopFriend.h"
#include "pvp/loadout/PVPPopFriend_FriendInfo.h"
#include "state/FriendData.h"
#include "wire/FriendRecords.h"

namespace {

using Grade = PVPPopFriend::E_UI_Tab_FriendGrade;
using Mode = PVPPopFriend::E_PopFriend_Stat;

constexpr std::int64_t kApprentice = 70000000001; // F_001, grade 1, no limit
constexpr std::int64_t kRider = 70000000002;      // F_004, grade 4, one per party
constexpr std::int64_t kRider2 = 70000000003;     // F_004 again
constexpr std::int64_t kDwarf = 70000000004;      // F_003, grade 3
constexpr std::int64_t kArcher = 70000000005;     // F_002, on an expedition

class PvpFriendLoadoutTest : public PvpLoadoutTest {
protected:
    // The loadout as it ships is played on the veteran by taps in PvpShippedLoadoutTest. These
    // cases need what no shipped account holds: a companion out on an expedition (no account
    // starts one, so the board is set here), two copies of a one-per-party companion beside
    // companions of three more grades on one page, a level that opens exactly five positions and,
    // for the grade pages, 150 companions of one grade; so the fixture adds them to the new
    // player's account.
    void SetUp() override {
        PvpLoadoutTest::SetUp();
        EnterPvp([](nlohmann::ordered_json& a) {
            auto& list = a["tbl_user_friend_list"];
            const nlohmann::ordered_json first = list[0];
            for (const auto& [uid, id] : std::vector<std::pair<std::int64_t, const char*>>{
                     {kRider, "F_004"}, {kRider2, "F_004"}, {kDwarf, "F_003"}, {kArcher, "F_002"}}) {
                auto row = first;
                row["unit_uid"] = uid;
                row["unit_id"] = id;
                list.push_back(row);
            }
            a["tbl_user"]["user_level"] = 20;
        });
        ASSERT_FALSE(HasFailure());
        auto& gd = *GX::gd;
        gd.SetLockSlotDB(gd.GetJsonData("LockSlotDB.json"));
        GX::pd->heroData->Level = 20; // positions 0 to 4 open (Friend4 at 18), 5 at 25
        auto board = std::make_shared<T_WEB_USER_FRIEND_ADVENTURE>();
        T_WEB_USER_FRIEND_ADVENTURE_SLOT slot;
        slot.adventure_state = 1;
        slot.equip_friend_uid_1 = kArcher;
        board->slot_data.push_back(slot);
        gd.AdvatureData = board;
    }
    /// The shipped screen, opened by the ready screen's companion button.
    PVPPopFriend& Open() { return OpenFromReady("Button/Grid/FRIEND", &PVPPopReadyBattle::cPopFriend); }
    [[nodiscard]] std::size_t Reloads() const { return Received("VHAccount/OtherUserInfo").size(); }
    /// Taps the inventory cell showing the companion.
    static void TapCell(PVPPopFriend& screen, std::int64_t uid) {
        PvpLoadoutTest::TapCell<PVPSlot_FriendItem>(
            *screen.grid_inven, [uid](const PVPSlot_FriendItem& c) { return c.cFriendData && c.cFriendData->unit_uid == uid; },
            std::to_string(uid));
    }
    static std::string Slot(int position) {
        return "PartySlot/Equipped/Slot_Equipped_Friend_" + std::to_string(position + 1);
    }
    static std::shared_ptr<FriendData> Unit(std::int64_t uid) {
        for (const auto& f : GX::pd->friendItemList)
            if (f && f->unit_uid == uid) return f;
        ADD_FAILURE() << "no companion " << uid;
        return nullptr;
    }
    static std::string Party() {
        std::string text;
        for (int p = 0; p < 6; ++p) {
            const auto f = GX::pd->GetEquippedFriend_pvp_page(p);
            text += (f ? std::to_string(f->unit_uid) : "~") + "/";
        }
        return text;
    }
    PVPSlot_Equipped_Friend& Position(PVPPopFriend& screen, int p) {
        return *screen.cSlot_equipped_freind[static_cast<std::size_t>(p)].Get();
    }
    static std::vector<std::int64_t> Listed(const PVPPopFriend& screen) {
        std::vector<std::int64_t> uids;
        for (const auto& f : screen.list_current_view_friend) uids.push_back(f->unit_uid);
        return uids;
    }
};

TEST_F(PvpFriendLoadoutTest, GradeTabsPagesAndTheirLocks) {
    // LEGEND holds grades 1 to 3, every other tab exactly grade tab + 3.
    for (int grade = 0; grade <= 9; ++grade)
        for (int tab = 0; tab < 6; ++tab)
            EXPECT_EQ(PVPPopFriend::IsSame_UIType_FriendType(static_cast<Grade>(tab), grade),
                      tab == 0 ? grade >= 1 && grade <= 3 : grade == tab + 3)
                << tab << " " << grade;
    // 150 matching companions: 100 on page 0, the rest on page 1.
    for (int i = 0; i < 145; ++i) {
        auto unit = std::make_shared<FriendData>(*Unit(kApprentice));
        unit->unit_uid = 80000000000 + i;
        GX::pd->friendItemList.push_back(unit);
    }
    GX::pd->openFriendInvenNum = 300;
    PVPPopFriend& screen = Open();
    const std::size_t legend = 150 - 2; // two riders are grade 4
    EXPECT_EQ(screen.list_current_view_friend.size(), 100u);
    EXPECT_EQ(harness.Text("Inventory/lb_inven_count"), "100/100");
    const std::int64_t hundredFirst = [] {
        int matched = 0;
        for (const auto& f : GX::pd->friendItemList)
            if (f->Grade <= 3 && ++matched == 101) return f->unit_uid;
        return std::int64_t{0};
    }();
    ASSERT_TRUE(harness.Click("Inventory/InvenTab/Tab2"));
    EXPECT_EQ(screen.list_current_view_friend.size(), legend - 100);
    EXPECT_EQ(screen.list_current_view_friend.front()->unit_uid, hundredFirst);
    EXPECT_EQ(Bg(screen.Owner(), "Inventory/InvenTab/Tab2"), "book3");
    // Size 300 opens pages 0 to 2; the fourth tab is locked and ignores its press.
    EXPECT_TRUE(harness.Active("Inventory/InvenTab/Tab4/Lock"));
    EXPECT_FALSE(harness.Active("Inventory/InvenTab/Tab3/Lock"));
    ASSERT_TRUE(harness.Click("Inventory/InvenTab/Tab4"));
    EXPECT_EQ(screen.idx_inven_page, 1);
    ASSERT_TRUE(harness.Click("Inventory/InvenTab/Tab3"));
    EXPECT_TRUE(screen.list_current_view_friend.empty());
    EXPECT_EQ(harness.Text("Inventory/lb_inven_count"), "0/100");
    ASSERT_TRUE(harness.Click("Inventory/InvenTab/Tab1"));
    ASSERT_TRUE(harness.Click("Inventory/GradeTab/ANCIENT"));
    EXPECT_EQ(Listed(screen), (std::vector<std::int64_t>{kRider, kRider2}));
    // The sort cycles rank, name, grade with their toasts.
    std::vector<std::string> toasts;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(harness.Click("BtnSort"));
        toasts.push_back(ToastText());
    }
    EXPECT_EQ(toasts, (std::vector<std::string>{"랭크순으로 정렬했습니다.", "이름순으로 정렬했습니다.", "등급순으로 정렬했습니다."}));
    EXPECT_EQ(screen.idx_sort_type, 0);
}

TEST_F(PvpFriendLoadoutTest, ThePartyIsPlacedAndTakenOutOnPageNinetyNineAndTheCloseWaitsForTheReload) {
    PVPPopFriend& screen = Open();
    const std::size_t reloadsBefore = Reloads();
    const std::string normalPage = Option("equip_friend_list_1");
    // In MAIN mode an empty position does nothing.
    ASSERT_TRUE(harness.Click("PartySlot/Equipped/Slot_Equipped_Friend_1"));
    EXPECT_FALSE(Position(screen, 0).obj_party->ActiveSelf()) << "the place mark shows in PARTY mode only";
    ASSERT_TRUE(harness.Click("PartySlot/Button/BtnSetParty"));
    EXPECT_EQ(screen.e_popFriend_stat, Mode::PARTY);
    EXPECT_TRUE(Position(screen, 0).obj_party->ActiveSelf());
    EXPECT_TRUE(Position(screen, 5).obj_slot_lock->ActiveSelf()) << "Friend5 asks for level 25";
    TapCell(screen, kApprentice);
    ASSERT_TRUE(harness.Click("PartySlot/Equipped/Slot_Equipped_Friend_2"));
    ASSERT_TRUE(harness.Click("PartySlot/Equipped/Slot_Equipped_Friend_2")); // a double tap
    Settle();
    const auto placed = Received("VHFriend/SetEquip");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(Field(placed[0], "equip_slot_index"), "99");
    EXPECT_EQ(Field(placed[0], "equip_position_index"), "1");
    EXPECT_EQ(Field(placed[0], "equip_flag"), "1");
    EXPECT_EQ(Option("pvp_friend_list"), "~/70000000001/~/~/~/~/");
    EXPECT_EQ(Option("equip_friend_list_1"), normalPage) << "the normal page stays";
    EXPECT_EQ(Party(), "~/70000000001/~/~/~/~/");
    EXPECT_TRUE(Position(screen, 1).obj_unParty->ActiveSelf());
    EXPECT_TRUE(screen.is_change_equipped_pvp_friend);
    EXPECT_EQ(screen.cFriendData_Select->unit_uid, kApprentice) << "the selection stays";

    // A locked position answers with its level.
    ASSERT_TRUE(harness.Click(Slot(5)));
    EXPECT_EQ(ToastText(), "슬롯은 영웅 레벨 25에 개방됩니다.");

    // The change makes the close wait for the owner's reload; the camp then fights with it.
    ASSERT_TRUE(harness.Click("BtnClose"));
    EXPECT_TRUE(screen.Owner().ActiveSelf());
    ASSERT_TRUE(Until([&] { return !screen.Owner().ActiveSelf(); }));
    EXPECT_EQ(Reloads(), reloadsBefore + 1);
    const auto& stored = GX::pd->pvp_user_info_player->option_info.pvp_user_friends;
    EXPECT_EQ(std::count_if(stored.begin(), stored.end(), [](const auto& f) { return f != nullptr; }), 1)
        << "the reloaded record holds the party";
    EXPECT_EQ(Manager()->cPlayerCamp->list_friend_unit.size(), 1u) << "the rebuilt camp has the companion";
    EXPECT_TRUE(Ready().Owner().Find("Button")->ActiveSelf()) << "the ready screen shows again";

    // Taking it out and clearing go to page 99 too; no change closes at once.
    Open();
    EXPECT_FALSE(screen.is_change_equipped_pvp_friend);
    ASSERT_TRUE(harness.Click("PartySlot/Button/BtnSetParty"));
    ASSERT_TRUE(harness.Click(Slot(1)));
    Settle();
    EXPECT_EQ(Field(Received("VHFriend/SetEquip").back(), "equip_flag"), "0");
    EXPECT_EQ(Option("pvp_friend_list"), "~/~/~/~/~/~/");
    TapCell(screen, kDwarf);
    ASSERT_TRUE(harness.Click(Slot(0)));
    Settle();
    ASSERT_TRUE(harness.Click("PartySlot/Button/BtnUnPartyAll"));
    Settle();
    EXPECT_EQ(Field(Received("VHFriend/UnpartyAll").back(), "equip_slot_index"), "99");
    EXPECT_EQ(Option("pvp_friend_list"), "~/~/~/~/~/~/");
    EXPECT_EQ(Party(), "~/~/~/~/~/~/");
    screen.is_change_equipped_pvp_friend = false;
    ASSERT_TRUE(harness.Click("BtnClose"));
    EXPECT_FALSE(screen.Owner().ActiveSelf()) << "no change: closed at once";
    EXPECT_EQ(Reloads(), reloadsBefore + 1);
}

TEST_F(PvpFriendLoadoutTest, TheLimitAndTheExpeditionAreRefusedWithAToastAndNoRequest) {
    PVPPopFriend& screen = Open();
    ASSERT_TRUE(harness.Click("PartySlot/Button/BtnSetParty"));
    ASSERT_TRUE(harness.Click("Inventory/GradeTab/ANCIENT")); // the riders' grade
    TapCell(screen, kRider);
    ASSERT_TRUE(harness.Click(Slot(0)));
    Settle();
    ASSERT_EQ(Received("VHFriend/SetEquip").size(), 1u) << "max_count 1, none placed yet";
    EXPECT_NE(ToastText().find("그리폰 기수"), std::string::npos) << "the limit toast after the reply";
    struct Case {
        const char* gradeTab;
        std::int64_t uid;
        int position;
        const char* toast;
        float seconds;
    };
    for (const Case c : {Case{"ANCIENT", kRider2, 1, "[ff0000ff]그리폰 기수[-]는 파티구성에 하나만 장착할 수 있습니다.", 2.0f},
                         Case{"LEGEND", kArcher, 1, "모험중인 동료 입니다.", 1.0f}}) {
        ASSERT_TRUE(harness.Click(std::string("Inventory/GradeTab/") + c.gradeTab));
        TapCell(screen, c.uid);
        ASSERT_TRUE(harness.Click(Slot(c.position)));
        Settle();
        EXPECT_EQ(ToastText(), c.toast);
        EXPECT_EQ(Ui().cLineMsg->lastSeconds, c.seconds);
    }
    EXPECT_EQ(Received("VHFriend/SetEquip").size(), 1u);
    TapCell(screen, kApprentice); // max_count 0: sent
    ASSERT_TRUE(harness.Click(Slot(1)));
    Settle();
    EXPECT_EQ(Received("VHFriend/SetEquip").size(), 2u);
    EXPECT_EQ(Option("pvp_friend_list"), "70000000002/70000000001/~/~/~/~/");
}

TEST_F(PvpFriendLoadoutTest, TheDetailTintsByGradeEquipsIntoPartyModeAndCloseOnTheUnequipReply) {
    PVPPopFriend& screen = Open();
    PVPPopFriend_FriendInfo& info = *screen.cPopFriendInfo.Get();
    TapCell(screen, kDwarf); // MAIN: the detail
    ASSERT_TRUE(info.Owner().ActiveSelf());
    EXPECT_EQ(info.spr_bg_grade->gradientTop, GameData::ToColor(0x765B39FF));
    EXPECT_FALSE(info.lb_attack->text.empty());
    EXPECT_TRUE(info.obj_btn_equip->ActiveSelf());
    EXPECT_FALSE(info.obj_btn_unEquip->ActiveSelf());
    for (const auto& [grade, tint] : std::vector<std::pair<int, std::uint32_t>>{{1, 0x676767FF}, {8, 0x5A5AA7FF}, {9, 0}, {0, 0}})
        EXPECT_EQ(PVPPopFriend_FriendInfo::GradeTint(grade), tint) << grade;

    pvp_test::Tap(info, "Button/BtnEquip");
    EXPECT_FALSE(info.Owner().ActiveSelf());
    EXPECT_EQ(screen.e_popFriend_stat, Mode::PARTY);
    ASSERT_TRUE(screen.cFriendData_Select);
    EXPECT_EQ(screen.cFriendData_Select->unit_uid, kDwarf);
    ASSERT_TRUE(harness.Click(Slot(0)));
    Settle();
    ASSERT_EQ(Party(), "70000000004/~/~/~/~/~/");

    ASSERT_TRUE(harness.Click("PartySlot/Button/BtnOk"));
    ASSERT_TRUE(harness.Click(Slot(0))); // MAIN: the placed one's detail
    ASSERT_TRUE(info.Owner().ActiveSelf());
    EXPECT_FALSE(info.obj_btn_equip->ActiveSelf());
    EXPECT_TRUE(info.obj_btn_unEquip->ActiveSelf());
    pvp_test::Tap(info, "Button/BtnUnEquip");
    EXPECT_TRUE(info.Owner().ActiveSelf()) << "open until the reply";
    Settle();
    EXPECT_FALSE(info.Owner().ActiveSelf());
    EXPECT_EQ(Option("pvp_friend_list"), "~/~/~/~/~/~/");
}

} // namespace
