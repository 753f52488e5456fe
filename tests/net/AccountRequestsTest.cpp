// The account requests against the local server.
#include "RequestAreaTest.h"
#include "net/VHRecvManager.h"

namespace {

class AccountRequestsTest : public RequestAreaTest {
protected:
    void SetUp() override {
        RequestAreaTest::SetUp();
        server.SetProfileState(false); // the wire alone: the fixed replies, not the profile rules
    }
    VHRecvManager::Dispatch Reply(int pid, const std::string& json) {
        return VHRecvManager::Instance().RecvDataProcess(pid, std::string_view(json));
    }
};

TEST_F(AccountRequestsTest, EverySenderPostsItsBodyAndEveryReplyReachesItsSlot) {
    const RequestAreaTest::Case cases[] = {
        // Any kingdom argument goes out as "griffon".
        {"VHAccount/CreateHeroName", [](auto& s) { s.VHAccountCreateHeroName("용사", "north", "F"); },
         R"("hero_name":"용사","user_kingdom":"griffon","user_sex":"F")"},
        {"VHAccount/Rebirth", [](auto& s) { s.VHAccountRebirth(12); }, R"("client_clear_stage":12)"},
        {"VHAccount/HeroNameChange", [](auto& s) { s.VHAccountHeroNameChange("new"); },
         R"("hero_name":"new")"},
        {"VHAccount/OtherUserInfo", [](auto& s) { s.VHAccountOtherUserInfo(9000000000LL, "rival"); },
         R"("other_user_index":9000000000,"other_hero_name":"rival")"},
        {"VHAccount/ChangeCountry", [](auto& s) { s.VHAccountChangeCountry("JP"); }, R"("country":"JP")"},
        {"VHAccount/EquipUserTitle", [](auto& s) { s.VHAccountEquipUserTitle(31); },
         R"("spec_title_id":"31")"},
        {"VHAccount/RefreshLobby", [](auto& s) { s.VHAccountRefreshLobby(); }, ""},
        {"VHAccount/SelectKingdom", [](auto& s) { s.VHAccountSelectKingdom("hero", "", "M"); },
         R"("hero_name":"hero","user_kingdom":"griffon","user_sex":"M")"},
        {"VHAccount/TotalRankingReward", [](auto& s) { s.VHAccountTotalRankingReward(); }, ""},
        {"VHAccount/SetMacroUser", [](auto& s) { s.VHAccountSetMacroUser(1); }, R"("macro_flag":"1")"},
        {"VHAccount/MyRefundList", [](auto& s) { s.VHAccountMyRefundList(); }, ""},
    };
    // One rename ticket, which the rename spends.
    server.EditAccount([](nlohmann::ordered_json& account) { account["tbl_user"]["user_namechange"] = 1; });
    ExpectGoldenBodies(VHRequests::Account, cases);
}

TEST_F(AccountRequestsTest, TheAccountRowIsAppliedWithOrWithoutAWaitingScreen) {
    LogIn();
    auto& recv = VHRecvManager::Instance();
    auto& sender = VHSendManager::Instance();

    // No screen waits on the nation change: the row still reaches the player state.
    sender.VHAccountChangeCountry("KR");
    Settle();
    EXPECT_EQ(GX::pd->user_nation, "KR");
    EXPECT_EQ(GX::pd->stage_otp, "otp-0001");
    EXPECT_EQ(GX::pd->gold, 9000000000LL);

    // The lobby refresh shows no overlay; its screen sees the row already applied.
    GX::pd->heroName.clear();
    std::string seen;
    int mails = 0;
    recv.callback_account_refresh_lobby.Set([&](const T_WEB_ACCOUNT_REFRESH_LOBBY& r) {
        seen = GX::pd->heroName;
        mails = r.new_mail_count;
    });
    sender.VHAccountRefreshLobby();
    EXPECT_FALSE(OverlayShown());
    Settle();
    EXPECT_EQ(seen, "용사김철수");
    EXPECT_EQ(mails, 9); // the mails the server keeps for the account

    // Another player's profile and a rebirth arrive with their nested records.
    std::optional<T_WEB_ACCOUNT_OTHER_USER_INFO> other;
    recv.callback_account_other_user_info.Set([&](const auto& r) { other = r; });
    std::optional<T_WEB_ACCOUNT_REBIRTH> rebirth;
    recv.callback_account_rebirth.Set([&](const auto& r) { rebirth = r; });
    sender.VHAccountOtherUserInfo(5, "rival");
    Settle();
    sender.VHAccountRebirth(7); // a stage the account has cleared
    Settle();
    ASSERT_TRUE(other && other->tbl_user_other_info && other->tbl_global_user_other_info);
    EXPECT_EQ(other->tbl_user_other_info->hero_name, "rival");
    EXPECT_EQ(other->tbl_global_user_other_info->portrait_edge, "R_9001");
    ASSERT_TRUE(rebirth && rebirth->pre_rebirth_data);
    EXPECT_EQ(rebirth->rebirth_stage, 7);
    EXPECT_EQ(rebirth->pre_rebirth_data->rebirth_gold, 840) << "700 and its 20 %";

    // The pre-rebirth sender posts nothing; a reply of its id is read and dropped.
    sender.VHAccountPreRebirth();
    EXPECT_TRUE(sender.ListWWW().empty());
    EXPECT_EQ(Reply(1015, R"({"RDATA":{"pre_rebirth_data":{"rebirth_stage":3}}})"),
              VHRecvManager::Dispatch::Handled);
}

} // namespace
