// The player option, speech and hero-skill requests against the local server.
#include "RequestAreaTest.h"
#include "net/AccountSyncInstall.h"
#include "net/VHRecvManager.h"
#include "state/PersistData.h"

namespace {

// The fixture logs nobody in; a test that needs a session calls LogIn itself.
class UserOptionRequestsTest : public RequestAreaTest {
protected:
    // An override hides the base version, so the base SetUp has to be called by name. The switches
    // come after it, so nothing it does to the server can undo them.
    void SetUp() override {
        RequestAreaTest::SetUp();
        server.SetBoxState(false); // the wire alone: the fixed replies, not the box rules
        server.SetEquipState(false);
        server.SetFriendState(false);
    }
};

TEST_F(UserOptionRequestsTest, EverySenderPostsItsBodyAndEveryReplyReachesItsSlot) {
    // Each entry joins a request path, a call that sends it and the run of members expected in its
    // body, without the outer braces and in sending order. The lambdas only hold the calls;
    // nothing is sent while the table is built.
    const RequestAreaTest::Case cases[] = {
        // The hero skill screen sends an empty PVP list, not an absent key.
        {"VHUserOption/SetUserSkill", [](auto& s) { s.VHUserOptionSetUserSkill("1/2/", ""); },
         R"("hero_skill_list":"1/2/","pvp_skill_list":"")"},
        {"VHUserOption/AddBoxInven", [](auto& s) { s.VHUserOptionAddBoxdInven(); }, ""},
        {"VHUserOption/AddEquipInven", [](auto& s) { s.VHUserOptionAddEquipInven(); }, ""},
        {"VHUserOption/AddFriendInven", [](auto& s) { s.VHUserOptionAddFriendInven(); }, ""},
        {"VHUserOption/SetUserOption",
         [](auto& s) { s.VHUserOptionSetUserOption("current_equip_slot_index", "2"); },
         R"("option_name":"current_equip_slot_index","option_value":"2")"},
        {"VHUserOption/SetUserStat",
         [](auto& s) {
             // Three request descriptors share the path SetUserStat and differ in the members they
             // carry. DecimalText puts the number in quotes, so 1234 is expected as "1234".
             s.Send(VHRequests::UserOptionSetUserStatHero, {"a=1/", wire::DecimalText<int>{1234}});
         },
         R"("user_total_stat":"a=1/","hero_point":"1234")"},
        {"VHUserOption/SetUserStat",
         [](auto& s) {
             // The values belong to the member names by position: the text comes first, the points
             // second.
             s.Send(VHRequests::UserOptionSetUserStatPvp, {"p=2/", wire::DecimalText<int>{56}});
         },
         R"("pvp_total_stat":"p=2/","pvp_hero_point":"56")"},
        {"VHUserOption/SetUserStat", [](auto& s) { s.Send(VHRequests::UserOptionSetUserStatNone); }, ""},
        {"VHUserOption/GetAttendReward", [](auto& s) { s.VHUserOptionGetAttendReward(); }, ""},
        {"VHUserOption/GetAccumulateReward", [](auto& s) { s.VHUserOptionGetAccumulateReward(); }, ""},
        // Every value from the player state; the buff times from index 1.
        {"VHUserOption/UpdateClientOption",
         [](auto& s) {
             // The request takes no arguments, so the state is filled inside the lambda, just
             // before the call reads it.
             PersistData& pd = GX::pd;
             pd.mysterybox_bufftime = {};
             // Slot 0 gets a value on purpose: the expected text begins with 1=0, so a 99 anywhere
             // in it would mean the index had shifted. Slot 2 shows up as 2=40 and the cleared
             // slots as 0.
             pd.mysterybox_bufftime[0] = 99;
             pd.mysterybox_bufftime[2] = 40;
             pd.vehicleGameSpeedTime = 1.5f;
             pd.nAdsGamespeed_remain_time = 30;
             // Nine billion does not fit 32 bits, so the count has to stay 64 bits wide up to the
             // body. It is expected as a plain number, without quotes.
             pd.gamePlayInfo[static_cast<std::size_t>(GameType::E_GamePlayInfo::BOSS_KILLED)] = 9000000000LL;
             pd.gamePlayInfo[static_cast<std::size_t>(GameType::E_GamePlayInfo::COUNTER_ATTACK)] = 7;
             s.VHUserOptionUpdateClientOption();
         },
         R"("buff_time":"1=0/2=40/3=0/4=0/5=0/6=0/7=0/8=0/9=0/10=0/11=0/12=0/13=0/14=0/",)"
         R"("vehicle_gamespeed_time":1.5,"ad_gamespeed_time":30,"boss_kill_count":9000000000,"counter_count":7)"},
        {"VHSpeech/InsertUserSpeech", [](auto& s) { s.VHSpeechInsertUserSpeech("sp1"); },
         R"("key_string":"sp1")"},
        {"VHHeroSkill/GetHeroSkillList", [](auto& s) { s.VHHeroSkillGetHeroSkillList(); }, ""},
        // A skill of the table with an instant price the account can pay: the server sells it.
        {"VHHeroSkill/BuyHeroSkill", [](auto& s) { s.VHHeroSkillBuyHeroSkill("HS_N_SPECIAL", 1); },
         R"("skill_id":"HS_N_SPECIAL","instant_flag":"1")"},
    };
    // Today's reward and the first accumulated reward wait, so the server grants both.
    server.EditAccount([](nlohmann::ordered_json& account) {
        account["tbl_user_option"]["attend_reward"] = 1;
        account["tbl_user_option"]["attend_accumulate"] = 7;
    });
    // The calls in the table run from here on, so the account edit above is in place before the
    // first request.
    ExpectGoldenBodies(VHRequests::UserOption, cases);
}

TEST_F(UserOptionRequestsTest, StatTextsPostWithoutTheOverlayAndRepliesCarryTheirRecords) {
    LogIn();
    auto& sender = VHSendManager::Instance();
    sender.Send(VHRequests::UserOptionSetUserStatPvp, {"p", wire::DecimalText<int>{1}});
    // This has to be checked before Settle, because an overlay shown by the send could already be
    // gone once the reply has been handled.
    EXPECT_FALSE(OverlayShown());
    Settle();

    // Starts empty, so the ASSERT below can tell a reply that never came, or came without the
    // record, from one with unexpected lists.
    std::optional<T_WEB_USER_OPTION_SKILL> stored;
    VHRecvManager::Instance().callback_user_option_set_user_skill.Set(
        [&](const auto& r) { stored = r.tbl_user_option_skill; });
    // One list is empty and the other filled, which shows that the server treats them separately:
    // the first keeps its old text, the second becomes "4/5/".
    sender.VHUserOptionSetUserSkill("", "4/5/");
    Settle();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->hero_skill_list, "~/~/~/~/~/~/~/~/~/~/~/HS_W_ACTIVE/~/~/~/") << "an empty list keeps the account's";
    EXPECT_EQ(stored->pvp_skill_list, "4/5/");
}

TEST_F(UserOptionRequestsTest, TheTutorialClearStoresTheStepOnTheServerAndTheReplySetsTheFlags) {
    LogIn();
    // Installed before the tutorial is cleared, so that it is in place both for the clear and for
    // the reply.
    net::InstallAccountSync();
    // The text holds one entry per step, so "1/0/" marks step 0 as done. With step 3 cleared next,
    // exactly those two are expected to be set.
    GX::gd->SetTutorFlag("1/0/");
    GX::gd->ClearTutorial(3, true);
    GX::gd->tutorFlags = 0; // from here on only the reply can set them
    Settle();
    const auto sent = Received("VHUserOption/SetUserOption");
    // The two calls above must lead to one request in total. The size is asserted first because
    // sent[0] is read next.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].json.find(R"("option_name":"tutorial_data","option_value":"True/False/False/True/False/False/False/False/False/False/False/False/")"),
              std::string::npos);
    EXPECT_EQ(server.Account()["tbl_user_option"]["tutorial_data"], "True/False/False/True/False/False/False/False/False/False/False/False/");
    EXPECT_EQ(GX::pd->tutorial_data, "True/False/False/True/False/False/False/False/False/False/False/False/");
    // Bit n stands for step n: True at positions 0 and 3 of the text gives 1 + 8 = 9.
    EXPECT_EQ(GX::gd->tutorFlags, 0b1001);
    EXPECT_EQ(GX::pd->openEquipInvenNum, 100) << "the whole option record came back";

    // A number the server keeps as one must be sent as a whole number.
    VHSendManager::Instance().VHUserOptionSetUserOption("open_equip_inven_index", "x");
    Settle();
    // The refused value shows up as a popup, and the number stored on the server stays at 100.
    EXPECT_TRUE(popup->isOpen);
    EXPECT_EQ(server.Account()["tbl_user_option"]["open_equip_inven_index"], 100);
}

} // namespace
