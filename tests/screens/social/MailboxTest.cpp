// The mailbox against the local server and its shipped mails: the list order, claiming one
// mail and every mail into the account, the space checks, a refused claim, the lobby refresh on
// closing, and what a row shows for each kind of reward.
#include "engine/ui/Controls.h"
#include "screens/social/PopPost.h"

#include "SocialFixture.h"
#include "screens/social/MailSlot.h"
#include "state/AccountRecords.h"
#include "data/EquipTables.h"
#include "data/GoodsTables.h"
#include "data/JewelTables.h"
#include "data/tables/AvatarTables.h"

namespace {

class MailboxTest : public SocialTest {
protected:
    PopPost& Opened() {
        Lobby();
        EXPECT_TRUE(screen.Click("UI/Menu/Post"));
        Wait();
        WaitTween();
        return *screen.Find("Popups/PopPost")->GetComponent<PopPost>();
    }
    static std::vector<std::int64_t> Order() {
        std::vector<std::int64_t> uids;
        for (const auto& [uid, mail] : GX::pd->dicServerMailList)
            uids.push_back(uid);
        return uids;
    }
    std::int64_t ServerUser(const char* key) { return server.Account()["tbl_user"].value(key, std::int64_t{0}); }
    std::size_t ServerMails() { return server.Account()["tbl_user_mail_list"].size(); }
    /// The row cell showing a mail.
    MailSlot* Row(std::int64_t uid) {
        for (auto* cell : screen.Find("Popups/PopPost/List/Grid")->GetComponentsInChildren<MailSlot>())
            if (cell->mail && cell->mail->mail_uid == uid) return cell;
        return nullptr;
    }
    /// Taps the row showing a mail.
    void TapRow(std::int64_t uid) {
        MailSlot* row = Row(uid);
        ASSERT_NE(row, nullptr) << "no row shows " << uid;
        auto* button = row->Owner().GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(row->Owner().ActiveInHierarchy() && button->Tap()) << "the row of " << uid;
    }
};

TEST_F(MailboxTest, ListsLatestExpiryFirstAndClaimsOneMailIntoTheAccount) {
    Opened();
    // 12-31 first, the two 12-30 mails in reply order, the mails that never expire last, in
    // reply order too.
    EXPECT_EQ(Order(), (std::vector<std::int64_t>{9000000001, 9000000000, 9000000002, 9000000003, 9000000004,
                                                  9000000005, 9000000006, 9000000007, 9000000008}));
    EXPECT_EQ(screen.Text("Popups/PopPost/Count"), "읽지 않은 우편 9통");
    EXPECT_FALSE(screen.Active("Popups/PopPost/Empty"));
    ASSERT_NE(Row(9000000003), nullptr);
    EXPECT_EQ(Row(9000000003)->lb_date->text, "무제한");

    const std::int64_t oracleBefore = ServerUser("user_oracle");
    TapRow(9000000001);
    Wait();
    EXPECT_EQ(ServerUser("user_oracle"), oracleBefore + 300);
    EXPECT_EQ(GX::pd->oracle, oracleBefore + 300);
    EXPECT_EQ(Order().size(), 8u);
    EXPECT_EQ(Order().front(), 9000000000);
    EXPECT_EQ(GX::pd->nNewMailCount, 8);
    EXPECT_EQ(ServerMails(), 8u);
    EXPECT_EQ(screen.Text("Popups/PopPost/Count"), "읽지 않은 우편 8통");
    EXPECT_EQ(Toast(), "보상을 받았습니다.");
}

TEST_F(MailboxTest, ClaimAllTakesEveryAttachmentAndEmptiesTheList) {
    Opened();
    const std::int64_t gold = ServerUser("user_gold");
    const std::int64_t oracle = ServerUser("user_oracle");
    const std::size_t boxes = server.Account()["tbl_user_box_list"].size();
    EXPECT_TRUE(screen.Click("Popups/PopPost/ReceiveAll"));
    Wait();
    EXPECT_TRUE(GX::pd->dicServerMailList.empty());
    EXPECT_EQ(GX::pd->nNewMailCount, 0);
    EXPECT_EQ(ServerMails(), 0u);
    // The gold and oracle mails, and the bundle's gold and oracle.
    EXPECT_EQ(GX::pd->gold, gold + 5000 + 20000);
    EXPECT_EQ(GX::pd->oracle, oracle + 300 + 100);
    // The equipment mail's item at the level its amount carries, and the box.
    ASSERT_EQ(GX::pd->equipItemList.size(), 1u);
    EXPECT_EQ(GX::pd->equipItemList[0]->EquipId, "W_2_0");
    EXPECT_EQ(GX::pd->equipItemList[0]->Level, 7);
    EXPECT_EQ(server.Account()["tbl_user_box_list"].size(), boxes + 1);
    EXPECT_EQ(server.Account()["tbl_user_box_list"].back()["reward_id"], "RW_BOX_N01");
    EXPECT_TRUE(screen.Active("Popups/PopPost/Empty"));
    EXPECT_EQ(screen.Text("Popups/PopPost/Count"), "읽지 않은 우편 0통");
    EXPECT_EQ(Toast(), "모든 보상을 받았습니다.");
    // Nothing is left to claim: a second tap sends nothing.
    server.ClearReceived();
    EXPECT_TRUE(screen.Click("Popups/PopPost/ReceiveAll"));
    EXPECT_TRUE(Received("VHMail/RewardMailAll").empty());
}

TEST_F(MailboxTest, CompanionCostumeJewelAndAdvertMailsReachTheAccountAndThePlayer) {
    // The lobby fixture loads no costume or jewel table: the shipped ones, which the client's
    // table load brings.
    GX::gd->SetAvatarDB(GX::gd->GetJsonData("AvatarDB.json"));
    GX::gd->SetJewelData(GX::gd->GetJsonData("JewelData.json"));
    // No shipped mail carries an advert kind, which a mail may give as well.
    server.EditAccount([](nlohmann::ordered_json& account) {
        account["tbl_user_mail_list"].push_back({{"mail_uid", 1},
                                                 {"message_title", "ADVM"},
                                                 {"message_content", ""},
                                                 {"reward_item", "ADVM"},
                                                 {"reward_item_amount", 2},
                                                 {"mail_expired_datetime", "-1"},
                                                 {"mail_type", 0}});
    });
    Opened();
    const auto friendsBefore = server.Account()["tbl_user_friend_list"].size();
    const auto heldBefore = GX::pd->friendItemList.size();
    ASSERT_EQ(GX::pd->GetAvatarData("AV_A_W03"), nullptr);
    // The four mails of the list's first rows go first, which brings the gift mails into view.
    for (const std::int64_t uid : {9000000001, 9000000000, 9000000002, 9000000003}) {
        TapRow(uid);
        Wait();
    }

    // The companion mail: the companion at the mail's level, on the server and in the player state.
    ASSERT_NE(Row(9000000004), nullptr);
    TapRow(9000000004);
    Wait();
    auto account = server.Account();
    ASSERT_EQ(account["tbl_user_friend_list"].size(), friendsBefore + 1);
    EXPECT_EQ(account["tbl_user_friend_list"].back()["unit_id"], "F_006");
    const auto uid = account["tbl_user_friend_list"].back()["unit_uid"].get<std::int64_t>();
    ASSERT_NE(GX::pd->GetFriendData(uid), nullptr);
    EXPECT_EQ(GX::pd->GetFriendData(uid)->UnitId, "F_006");
    EXPECT_EQ(GX::pd->GetFriendData(uid)->Level, 7);
    EXPECT_EQ(Toast(), "보상을 받았습니다.");

    // The costume mail.
    TapRow(9000000005);
    Wait();
    EXPECT_EQ(server.Account()["tbl_user_avatar_list"].back()["avatar_id"], "AV_A_W03");
    EXPECT_NE(GX::pd->GetAvatarData("AV_A_W03"), nullptr);
    EXPECT_EQ(Order().front(), 9000000006);

    // Claim-all with a jewel, an advert kind, a bundle and an alchemy slot among the mails
    // grants them all.
    const std::int64_t gold = GX::pd->gold;
    EXPECT_TRUE(screen.Click("Popups/PopPost/ReceiveAll"));
    Wait();
    account = server.Account();
    EXPECT_TRUE(account["tbl_user_mail_list"].empty());
    EXPECT_TRUE(GX::pd->dicServerMailList.empty());
    EXPECT_NE(account["tbl_user_jewel"]["jewel_string"].get<std::string>().find("JW_A_02=3/"), std::string::npos);
    EXPECT_EQ(GX::pd->jewelDic.Find("JW_A_02") ? *GX::pd->jewelDic.Find("JW_A_02") : 0, 3);
    EXPECT_EQ(account["$goods"]["ADVM"], 2);
    EXPECT_EQ(GX::pd->friendItemList.size(), heldBefore + 1);
    EXPECT_EQ(GX::pd->gold, gold + 20000);
    bool slot = false;
    for (const auto& row : account["tbl_user_alchemy_list"])
        slot |= row.value("alchemy_id", 0) == 2 && row.value("alchemy_index", -1) == 1;
    EXPECT_TRUE(slot);
    EXPECT_EQ(Toast(), "모든 보상을 받았습니다.");
}

TEST_F(MailboxTest, ShortSpaceToastsEquipmentBeforeBoxesAndSendsNothing) {
    Opened();
    // Storages with no room left: no shipped account meets its mails with a full equipment
    // storage, so the rooms are taken away here.
    GX::pd->openEquipInvenNum = 0;
    GX::pd->openBoxInvenNum = 0;
    server.ClearReceived();
    EXPECT_TRUE(screen.Click("Popups/PopPost/ReceiveAll"));
    EXPECT_EQ(Toast(), "장비 보관함이 가득 찼습니다.");
    GX::pd->openEquipInvenNum = 40;
    EXPECT_TRUE(screen.Click("Popups/PopPost/ReceiveAll"));
    EXPECT_EQ(Toast(), "상자 보관함이 가득 찼습니다.");
    TapRow(9000000003); // the box mail alone
    Wait();
    EXPECT_TRUE(Received("VHMail/RewardMailAll").empty());
    EXPECT_TRUE(Received("VHMail/RewardMail").empty());
    EXPECT_EQ(GX::pd->dicServerMailList.size(), 9u);
}

TEST_F(MailboxTest, ARefusedClaimLeavesListAndAccountAsTheyWere) {
    Opened();
    // The mail was taken elsewhere after the list arrived: the server refuses it.
    server.EditAccount([](nlohmann::ordered_json& account) { account["tbl_user_mail_list"].erase(0); });
    const auto before = server.Account();
    const std::int64_t gold = GX::pd->gold;
    TapRow(9000000000);
    Wait();
    EXPECT_EQ(Received("VHMail/RewardMail").size(), 1u);
    EXPECT_EQ(GX::pd->dicServerMailList.size(), 9u);
    EXPECT_EQ(GX::pd->gold, gold);
    EXPECT_EQ(server.Account()["tbl_user"], before["tbl_user"]);
    EXPECT_EQ(server.Account()["tbl_user_mail_list"], before["tbl_user_mail_list"]);
}

TEST_F(MailboxTest, ClosingAsksForTheLobbyRefreshWhichBringsTheMailCount) {
    Opened();
    TapRow(9000000001);
    Wait();
    GX::pd->nNewMailCount = 99;
    server.ClearReceived();
    EXPECT_TRUE(screen.Click("Popups/PopPost/Close"));
    WaitTween();
    Wait();
    EXPECT_EQ(Received("VHAccount/RefreshLobby").size(), 1u);
    EXPECT_EQ(GX::pd->nNewMailCount, 8);
    EXPECT_FALSE(screen.Active("Popups/PopPost"));
}

// ---- what a row shows ---------------------------------------------------------------------

class MailSlotTest : public testing_support::EngineTest {
protected:
    void SetUp() override { GameData::ResetInstance(); }
    void TearDown() override { GameData::ResetInstance(); }
};

TEST_F(MailSlotTest, DateAmountAndIconFollowTheRewardKind) {
    auto& gd = *GX::gd;
    EquipDB sword;
    sword.equip_id = "W_1";
    sword.icon_id = "icon_w1";
    sword.common_grade = 4;
    gd.dicEquipDB.TryAdd("W_1", sword);
    ConvertNameDB gold;
    gold.name = "골드";
    gold.sprite_name = "icon_gold";
    gd.dicConvertNameDB.TryAdd("gold", gold);

    auto& root = engine.CreateObject("Mail");
    auto& slot = root.AddComponent<MailSlot>();
    auto sprite = [&](const char* name) {
        auto& s = root.AddChild(name).AddComponent<engine::Sprite>();
        s.Owner().SetActive(false);
        return engine::Handle<engine::Sprite>(&s);
    };
    auto label = [&](const char* name) { return engine::Handle<engine::Label>(&root.AddChild(name).AddComponent<engine::Label>()); };
    slot.lb_title = label("Title");
    slot.lb_date = label("Date");
    slot.lb_amount = label("Amount");
    slot.spr_equip = sprite("Equip");
    slot.spr_equip_grade = sprite("EquipGrade");
    slot.spr_money = sprite("Money");
    slot.spr_box = sprite("Box");
    slot.spr_friend = sprite("Friend");
    slot.spr_jewel = sprite("Jewel");
    for (int i = 0; i < 3; ++i) {
        auto& star = root.AddChild("Star" + std::to_string(i));
        star.SetActive(false);
        slot.stars.emplace_back(&star);
    }

    struct Case {
        const char* itemType;
        std::int64_t amount;
        const char* amountText;
        const char* shown; ///< the sprite shown
        const char* sprite;
        int stars;
    };
    const Case cases[] = {
        {"equip:W_1", 3003, "LV.3", "Equip", "icon_w1", 0},
        {"equip:W_1", 2000, "", "Equip", "icon_w1", 0},
        {"gold", 1000000, "1,000,000", "Money", "icon_gold", 0},
        {"gold", 0, "", "Money", "icon_gold", 0},
        {"friend:F_7", 12, "LV.12", "Friend", "F_7", 0},
        {"alchemy:1", 2003, "SLOT 3", "Money", "GiftBox_2", 0},
        {"gold/oracle", 5, "5", "Money", "GiftBox_2", 0},
        {"ERand:3:5", 1, "1", "Box", "icon_box_legend", 3},
        {"ERand:2:1", 1, "1", "Box", "icon_box_rare", 1},
        {"vip", 30, "30", "Money", "VIP", 0},
        {"month:M_1", 1, "1", "Money", "VIP", 0},
        {"jewel:JW_RED", 2, "2", "Jewel", "JW_RED", 0},
        {"box:RW_NONE", 1, "1", "Box", "", 0}, // a reward id the table lacks: no box sprite
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.itemType) + " " + std::to_string(c.amount));
        auto mail = std::make_shared<MailData>();
        mail->itemType = c.itemType;
        mail->amount = c.amount;
        mail->date = "2026-03-04 15:07:00";
        slot.SetData(mail);
        EXPECT_EQ(slot.lb_amount->text, c.amountText);
        int shown = 0;
        for (const char* name : {"Equip", "Money", "Box", "Friend", "Jewel"})
            if (root.FindChild(name)->ActiveSelf()) {
                ++shown;
                EXPECT_EQ(std::string(name), c.shown);
            }
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(root.FindChild(c.shown)->GetComponent<engine::Sprite>()->spriteName, c.sprite);
        int stars = 0;
        for (auto& star : slot.stars)
            stars += star->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(stars, c.stars);
    }
    EXPECT_EQ(root.FindChild("EquipGrade")->GetComponent<engine::Sprite>()->spriteName, "GRADE_2");

    // The Part's pattern: a 24-hour hour after 오전 or 오후.
    EXPECT_EQ(MailSlot::DateText("2026-03-04 15:07:00"), "2026년 03월 04일 오후 15시 07분");
    EXPECT_EQ(MailSlot::DateText("2026-03-04 09:30:00"), "2026년 03월 04일 오전 09시 30분");
    // A type lacking the id a rule reads leaves the sprite's name as it was.
    auto bare = std::make_shared<MailData>();
    bare->itemType = "equip";
    slot.SetData(bare);
    EXPECT_TRUE(root.FindChild("Equip")->ActiveSelf());
    EXPECT_EQ(root.FindChild("Equip")->GetComponent<engine::Sprite>()->spriteName, "icon_w1");
}

} // namespace
