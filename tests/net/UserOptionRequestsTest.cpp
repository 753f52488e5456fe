// The player option, speech and hero-skill requests against the local server.
#include "RequestAreaTest.h"

namespace {

class UserOptionRequestsTest : public RequestAreaTest {
protected:
    void SetUp() override {
        RequestAreaTest::SetUp();
        server.SetBoxState(false); // the wire alone: the fixed replies, not the box rules
    }
};

TEST_F(UserOptionRequestsTest, EverySenderPostsItsBodyAndEveryReplyReachesItsSlot) {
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
             s.Send(VHRequests::UserOptionSetUserStatHero, {"a=1/", wire::DecimalText<int>{1234}});
         },
         R"("user_total_stat":"a=1/","hero_point":"1234")"},
        {"VHUserOption/SetUserStat",
         [](auto& s) {
             s.Send(VHRequests::UserOptionSetUserStatPvp, {"p=2/", wire::DecimalText<int>{56}});
         },
         R"("pvp_total_stat":"p=2/","pvp_hero_point":"56")"},
        {"VHUserOption/SetUserStat", [](auto& s) { s.Send(VHRequests::UserOptionSetUserStatNone); }, ""},
        {"VHUserOption/GetAttendReward", [](auto& s) { s.VHUserOptionGetAttendReward(); }, ""},
        {"VHUserOption/GetAccumulateReward", [](auto& s) { s.VHUserOptionGetAccumulateReward(); }, ""},
        {"VHUserOption/UpdateClientOption",
         [](auto& s) {
             s.Send(VHRequests::UserOptionUpdateClientOption, {"", 1.5f, 30, 9000000000LL, 7});
         },
         R"("buff_time":"","vehicle_gamespeed_time":1.5,"ad_gamespeed_time":30,"boss_kill_count":9000000000,)"
         R"("counter_count":7)"},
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
    ExpectGoldenBodies(VHRequests::UserOption, cases);
}

TEST_F(UserOptionRequestsTest, StatTextsPostWithoutTheOverlayAndRepliesCarryTheirRecords) {
    LogIn();
    auto& sender = VHSendManager::Instance();
    sender.Send(VHRequests::UserOptionSetUserStatPvp, {"p", wire::DecimalText<int>{1}});
    EXPECT_FALSE(OverlayShown());
    Settle();

    std::optional<T_WEB_USER_OPTION_SKILL> stored;
    VHRecvManager::Instance().callback_user_option_set_user_skill.Set(
        [&](const auto& r) { stored = r.tbl_user_option_skill; });
    sender.VHUserOptionSetUserSkill("", "4/5/");
    Settle();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->hero_skill_list, "");
    EXPECT_EQ(stored->pvp_skill_list, "4/5/");
}

} // namespace
