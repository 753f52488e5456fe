// A whole login: the replies of the login chain (a JSON fixture) applied in the
// chain's order fill the account.

#include "StateFixture.h"
#include "StateRows.h"
#include "platform/SourceDir.h"
#include "wire/AccountRecords.h"
#include "wire/Wire.h"
#include "wire/ShopRecords.h"
#include "wire/UserOptionRecords.h"
#include "support/JsonText.h"
#include "data/CostumeTables.h"
#include "data/JewelTables.h"

#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using ::testing::ElementsAre;

namespace {
// Replays a recorded login against an empty account and checks the result field by field. The
// fixture maps each request path to its reply; Read and List turn members of a reply into wire
// records, and ApplyChain hands them to the account's setters in the order of the chain. The order
// matters because later replies refer to earlier ones, and because the game data for costumes and
// jewels must be in place before the replies that look them up. One test checks the filled account
// and the requests sent on the way, the other applies the same chain twice.
nlohmann::json LoadChain() {
    std::ifstream in(std::string(platform::SourceDir()) + "/tests/state/fixtures/login_chain.json");
    return testing_support::ParseJson(in);
}

template <class T>
T Read(const nlohmann::json& reply, const char* member) {
    // The lookup throws when the member is absent, so a gap in the fixture fails the test at once
    // and does not pass as a default record. On a const json, operator[] would be undefined for an
    // absent key.
    return wire::Read<T>(reply.at(member));
}

template <class T>
std::vector<T> List(const nlohmann::json& reply, const char* member) {
    // Rows keep their order in the reply, which counts where two rows compete for one place, as
    // with two costumes of the same icon. An empty array gives an empty list.
    std::vector<T> rows;
    for (const auto& row : reply.at(member))
        rows.push_back(wire::Read<T>(row));
    return rows;
}
} // namespace

class LoginChainTest : public StateTest {
protected:
    void SetUp() override {
        // The base setup has to run first; the rows below are added to the state it prepares.
        StateTest::SetUp();
        // Icons I_A, I_B and I_C each have two costumes, one pair for each way a duplicate can
        // end, and I_D has a single one as the plain case.
        const std::pair<const char*, const char*> costumes[] = {
            {"AV_A1", "I_A"}, {"AV_A2", "I_A"}, {"AV_B1", "I_B"}, {"AV_B2", "I_B"},
            {"AV_C1", "I_C"}, {"AV_C2", "I_C"}, {"AV_D1", "I_D"}};
        for (const auto& [id, icon] : costumes) {
            AvatarDB row;
            row.avatar_id = id;
            row.icon_id = icon;
            gd().dicAvatarDB.TryAdd(id, row);
        }
        // Only keys in this table are accepted from the jewel text, and each of them gets an entry
        // in the account.
        for (const char* key : {"jw_red_1", "jw_blue_1", "jw_green_1"})
            gd().jewelDBDic.TryAdd(key, JewelDB{});
    }

    /// Applies every reply in the chain's order, each completely before the next.
    void ApplyChain(const nlohmann::json& chain) {
        auto& p = pd();
        const auto& login = chain.at("VHAccount/Login");
        // The user record opens the chain and brings the hero, the currencies and the tickets.
        p.SetUser(Read<T_WEB_USER>(login, "tbl_user"));
        // The clock is set from the same reply as the user record, so it already shows server time
        // when the later replies are applied.
        SetServerNow(login.at("server_tick").get<std::int64_t>());
        // The lists are kept in named variables because the setters take a pointer, and the
        // address of a temporary cannot be taken.
        const auto items = List<T_WEB_USER_ITEM>(chain.at("VHItem/GetUserItemList"), "tbl_user_item_list");
        p.SetUserItemList_at_first(&items);
        const auto avatars =
            List<T_WEB_USER_AVATAR>(chain.at("VHAvatar/GetUserAvatarList"), "tbl_user_avatar_list");
        p.SetUserAvatarList_at_first(&avatars);
        const auto units =
            List<T_WEB_USER_FRIEND>(chain.at("VHFriend/GetUserFriendList"), "tbl_user_friend_list");
        p.SetUserFriendList_at_first(&units);
        // This reply carries two things, the relics and a goods record, so it is held once and
        // read twice.
        const auto& relicReply = chain.at("VHRelic/GetUserRelicList");
        const auto relics = List<T_WEB_USER_RELIC>(relicReply, "tbl_user_relic_list");
        p.SetUserRelicList_at_first(&relics);
        p.SetUserGoodsData(Read<T_WEB_GOODS_DATA>(relicReply, "goods_data"));
        p.SetUserOption(Read<T_WEB_USER_OPTION>(chain.at("VHUserOption/GetUserOption"), "tbl_user_option"));
        const auto speeches =
            List<T_WEB_USER_SPEECH>(chain.at("VHSpeech/GetUserSpeechList"), "tbl_user_speech_list");
        p.SetUserSpeechList_at_first(&speeches);
        const auto party =
            List<T_WEB_USER_PARTY>(chain.at("VHParty/GetUserPartyList"), "tbl_user_party_list");
        p.SetUserPartyList(&party);
        const auto collections = List<T_WEB_USER_COLLECTION>(chain.at("VHCollection/GetUserCollectionList"),
                                                             "tbl_user_collection_list");
        p.SetUserCollectionList_at_first(&collections);
        const auto boxes = List<T_WEB_USER_BOX>(chain.at("VHBox/GetUserBoxList"), "tbl_user_box_list");
        p.SetUserBoxList_at_first(&boxes);
        const auto jewel = Read<T_WEB_USER_JEWEL>(chain.at("VHJewel/GetUserJewelList"), "tbl_user_jewel");
        p.SetUserJewelList(&jewel);
        const auto options = List<T_WEB_USER_AVATAR_OPTION>(chain.at("VHAvatar/GetUserAvatarOptionList"),
                                                            "tbl_user_avatar_option_list");
        p.SetUserAvatarOptionList_at_first(&options);
        const auto alchemy =
            List<T_WEB_USER_ALCHEMY>(chain.at("VHAlchemy/GetUserAlchemy"), "tbl_user_alchemy_list");
        p.SetUserAlchemyList_at_first(&alchemy);
        const auto vehicles =
            List<T_WEB_USER_VEHICLE>(chain.at("VHVehicle/GetUserVehicleList"), "tbl_user_vehicle_list");
        p.SetUserVehicleList_at_first(&vehicles);
        // Here the whole reply is the record, so it is read directly and not through a member
        // name.
        p.SetLobbyDataFirst(wire::Read<T_WEB_ACCOUNT_INIT_LOBBY>(chain.at("VHAccount/InitLobbyData")));
        const auto monthly = List<T_WEB_SERVER_USER_MONTHLY_PRODUCT>(chain.at("VHShop/GetMonthlyProductList"),
                                                                     "tbl_user_monthly_product_list");
        p.SetShopMonthlyList_entire(&monthly);
        p.InitHeroSkill(List<T_WEB_USER_HERO_SKILL>(chain.at("VHHeroSkill/GetHeroSkillList"),
                                                    "tbl_user_hero_skill_list"));
        const auto zones = List<T_WEB_USER_ZONE>(chain.at("VHZone/GetUserZoneList"), "tbl_user_zone_list");
        p.InitHeroZone(&zones);
        // Copied before the offline reward and the final initialization, so that requests sent by
        // those two steps stay out of the comparison with the login's own requests.
        sentBeforeTheEnd = SentPaths();
        const auto& offline = chain.at("VHAccount/OfflineReward");
        const auto goods = Read<T_WEB_GOODS_DATA>(offline, "goods_data");
        // The goods bring the box that the offline reward refers to. The same box list is passed
        // on below, where it is remembered as the boxes gained offline.
        p.SetUserGoodsData(goods);
        p.SetOfflineReward(Read<T_WEB_OFFLINE_DATA>(offline, "offline_data"),
                           state::ListOf(goods.tbl_user_box_list));
        // Must come last: it marks all the information as received, which is true only once every
        // reply has been applied.
        gd().SetReceivedAllInfoAndInitialize();
    }

    // Paths of the requests sent up to the end of the zone list; each ApplyChain overwrites it.
    std::vector<std::string> sentBeforeTheEnd;
};

TEST_F(LoginChainTest, FixtureLoginFillsTheWholeAccount) {
    const auto chain = LoadChain();
    ApplyChain(chain);
    // Reading through a const reference keeps the checks from changing the account; it also means
    // the maps are read with at(), which throws on an absent key where operator[] would insert
    // one.
    const auto& p = pd();

    // User record.
    EXPECT_EQ(p.heroName, "Ragna");
    EXPECT_EQ(p.GetHeroLevel(), 15);
    EXPECT_EQ(p.heroData->Exp, 123'456'789'012);
    EXPECT_EQ(p.gold, 9'000'000'000);
    EXPECT_EQ(p.user_title, 1102);
    EXPECT_EQ(p.pvp_ticket, 2);
    EXPECT_EQ(p.pvp_ticket_time, MgrTime::Instance().GetDateToTime("2027-01-15 08:00:00"));
    // Guards the comparison above, which would also hold if both sides had failed to parse and
    // come out as 0.
    EXPECT_GT(p.pvp_ticket_time, 0);

    // Items over several pages, three rings.
    ASSERT_EQ(p.equipItemList.size(), 7U);
    // Rings use cells 8 and 9. Page 0 wears 105 and 106, page 1 has 107 in cell 8, and the PVP set
    // combines 105 with 107, so a mix-up between pages or cells would show.
    const auto ring1 = p.GetEquipData(105), ring2 = p.GetEquipData(106), ring3 = p.GetEquipData(107);
    EXPECT_EQ(p.equipped_slot_equip[0][8], ring1);
    EXPECT_EQ(p.equipped_slot_equip[0][9], ring2);
    EXPECT_EQ(p.equipped_slot_equip[1][8], ring3);
    EXPECT_EQ(p.equipped_slot_equip[0][0], p.GetEquipData(101));
    EXPECT_EQ(p.equipped_slot_equip[4][0], p.GetEquipData(101)) << "one item on two pages is one record";
    EXPECT_EQ(p.equipped_slot_equip[2][0], p.GetEquipData(108));
    // The selected page is 1, so the reader for cell 8 has to answer 107 and not the 105 of page
    // 0.
    EXPECT_EQ(p.current_ui_slot_page_equip, 1);
    EXPECT_EQ(p.GetEquippedEquip_current_page(8), ring3);
    EXPECT_EQ(p.equipped_pvp_equip[8], ring1);
    EXPECT_EQ(p.equipped_pvp_equip[9], ring3);
    EXPECT_TRUE(p.GetEquipData(103)->IsLock);

    // Costumes: the three ways a second costume of an owned icon ends.
    ASSERT_EQ(p.avatarItemList.size(), 4U);
    EXPECT_EQ(p.avatarItemOwnDic.at("I_A")->AvatarId, "AV_A2") << "only the second carried options";
    EXPECT_EQ(p.avatarItemOwnDic.at("I_B")->AvatarId, "AV_B1") << "both carried options";
    // The first costume stays but its option values are now 0; the extract request checked at the
    // end belongs to this icon.
    EXPECT_THAT(p.avatarItemOwnDic.at("I_B")->OptionValue, ElementsAre(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(p.avatarItemOwnDic.at("I_C")->AvatarId, "AV_C1") << "neither carried options";
    // The cells hold the very record kept for the icon, so a page that names the costume given up
    // still shows the one that was kept.
    EXPECT_EQ(p.equipped_slot_avatar[0][10], p.avatarItemOwnDic.at("I_A")) << "AV_A1 resolves to its icon";
    EXPECT_EQ(p.equipped_slot_avatar[1][10], p.avatarItemOwnDic.at("I_B"));
    EXPECT_EQ(p.equipped_pvp_avatar[10], p.avatarItemOwnDic.at("I_A"));

    // Companions, party and the collection book.
    ASSERT_EQ(p.friendItemList.size(), 2U);
    EXPECT_EQ(p.equipped_slot_friend[0][0], p.GetFriendData(201));
    EXPECT_EQ(p.equipped_slot_friend[4][0], p.GetFriendData(202));
    EXPECT_EQ(p.equipped_pvp_friend[0], p.GetFriendData(202));
    // The companion page is 0 while the equipment page is 1, which shows that the two numbers are
    // restored separately.
    EXPECT_EQ(p.current_ui_slot_page_friend, 0);
    EXPECT_EQ(p.collectFriendDataList.size(), 2U);
    EXPECT_TRUE(p.IsFriendCollected("F_9"));
    EXPECT_THAT(p.collectEquipDataList.at("C_1")->nCollected, ElementsAre(1, 0, 2, 0, 0));

    // Relics, the option record's counters, timers and skills.
    EXPECT_EQ(p.GetRelicLevel("R_0101"), 3);
    EXPECT_TRUE(p.IsRelicEquiped("R_0101"));
    EXPECT_FALSE(p.IsRelicOpened("R_0102"));
    EXPECT_EQ(p.gamePlayInfo[static_cast<std::size_t>(GameType::E_GamePlayInfo::MAX_STAGE)], 88);
    EXPECT_EQ(p.mysterybox_bufftime[14], 15);
    EXPECT_FLOAT_EQ(p.vehicleGameSpeedTime, 30.5f);
    // The sixth name of the list is the first of the second row, as each row takes five.
    EXPECT_EQ(p.equippedHeroSkills[1][0], "SK_6");
    EXPECT_EQ(p.equipped_pvp_skill[1][0], "SK_6");
    EXPECT_EQ(p.equippedHeroSkills[2][4], "~");
    EXPECT_TRUE(p.isAttendReward);
    EXPECT_EQ(p.VehicleEquipSlot, "V_01");

    // Boxes, jewels, extracted options, alchemy, vehicles.
    ASSERT_EQ(p.dicServerBoxList.size(), 3U) << "two from the box list, one from the offline reward";
    EXPECT_EQ(p.GetBoxData(301)->RewardId, "G_E_001");
    EXPECT_EQ(static_cast<int>(p.GetBoxData(302)->BoxType), 1);
    EXPECT_EQ(*p.jewelDic.Find("jw_red_1"), 4);
    EXPECT_EQ(*p.jewelDic.Find("jw_green_1"), 0);
    ASSERT_EQ(p.avatarOptionList.size(), 1U);
    // The list and the map share one record, so a change made through either is seen in both.
    EXPECT_EQ(p.dicServerAvatarOptionList.at(401), p.avatarOptionList[0]);
    EXPECT_EQ(p.GetAlchemyData(1, 1)->option_type, -1);
    EXPECT_EQ(p.GetAlchemyData(1, 2)->option_type, 5);
    EXPECT_EQ(p.GetAlchemySubId(1), 1);
    EXPECT_TRUE(p.IsOwnVehicle("V_02"));

    // Lobby data, passes, hero skills, zones.
    ASSERT_NE(p.m_tMyGuildInfoData, nullptr);
    EXPECT_EQ(p.m_tMyGuildInfoData->guild_name, "Dawn");
    ASSERT_NE(p.m_tMyGuildMemberData, nullptr);
    EXPECT_EQ(p.listGuildChat.size(), 2U);
    EXPECT_EQ(p.GetLastGuildChattingIndex(), 50);
    EXPECT_EQ(p.nNewMailCount, 3);
    EXPECT_TRUE(MgrTime::Instance().hotTimeEvents.contains("gold"));
    EXPECT_TRUE(p.dicMonth.contains("item_oracle_month"));
    EXPECT_TRUE(p.IsActivatedSkill("SK_1"));
    EXPECT_TRUE(p.dicHeroZones.contains("ZN_001"));

    // Offline reward, and the end of the chain.
    EXPECT_TRUE(p.IsOfflineModeReward());
    // The seconds are handed out as text, hence the comparison with a string.
    EXPECT_EQ(p.offline_seconds(), "7200");
    EXPECT_THAT(p.listOfflineBox, ElementsAre(303));
    EXPECT_TRUE(gd().bReceivedAllInfo);
    // The matcher wants exactly these two paths in this order, so a request sent twice, or an
    // extra one, fails as well.
    EXPECT_THAT(sentBeforeTheEnd,
                ElementsAre("VHAvatar/Season3AvatarOptionExtract", "VHUserOption/SetUserStat"))
        << "one extract for the icon whose two costumes both carried options, one PVP stat upload";
}

// Applies the chain to an account that is already full, as when a player logs in again without
// restarting.
TEST_F(LoginChainTest, ASecondLoginReplacesTheFirst) {
    const auto chain = LoadChain();
    ApplyChain(chain);
    // The item and the relic are planted between the two logins and appear in no reply, so they
    // can only vanish if the first-time setters clear their collections before filling them.
    pd().AddEquipItem(Item(999), false);
    pd().relicDic["R_9999"] = std::make_shared<RelicData>();
    ApplyChain(chain);
    EXPECT_EQ(pd().equipItemList.size(), 7U);
    EXPECT_EQ(pd().GetEquipData(999), nullptr);
    EXPECT_FALSE(pd().relicDic.contains("R_9999"));
    // Still four: the duplicates are settled afresh, and costumes of the first login do not pile
    // up with those of the second.
    EXPECT_EQ(pd().avatarItemList.size(), 4U);
    // The chat is the exception to the clearing, two lines from each login making four.
    EXPECT_EQ(pd().listGuildChat.size(), 4U) << "chat lines of the lobby data are appended";
}
