// The local server's world as a player meets it from boot, with the shipped accounts as they
// stand: the mailbox's every kind of reward, among them a staff costume the new magician wears
// from the equipment screen, the join requests of a guild the veteran founds,
// and the champion's two hot-time badges, which count down to the events' end.
#include "../ScriptFixture.h"
#include "app/MainScene.h"
#include "client/ClientScript.h"
#include "client/StageScene.h"
#include "engine/ui/Layout.h"
#include "screens/social/EventView.h"
#include "state/GX.h"
#include "state/MgrTime.h"
#include "state/PersistData.h"

#include <memory>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// The helpers read the server's account, not the client's copy, so a check through them proves
// that the server stored the change.
class SocialWorldScriptTest : public ScriptTest {
protected:
    std::int64_t User(const char* key) { return server.Account()["tbl_user"].value(key, std::int64_t{0}); }
    bool Owns(const char* list, const char* field, const std::string& id) {
        const Json account = server.Account();
        // A row without the field yields a null Json, which equals no string, so it is passed
        // over.
        for (const auto& row : account[list])
            if (row.value(field, Json()) == id) return true;
        return false;
    }
};

TEST_F(SocialWorldScriptTest, ClaimingAllMailTakesACompanionCostumeJewelBundleAndAlchemySlot) {
    // Read before the script runs: the rewards are checked as differences, whatever the shipped
    // account starts with.
    const std::int64_t gold = User("user_gold"), oracle = User("user_oracle");
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Post
shown MainScene/Popups/PopPost
text MainScene/Popups/PopPost/Count 읽지 않은 우편 9통
click MainScene/Popups/PopPost/ReceiveAll
text MainScene/Popups/PopPost/Count 읽지 않은 우편 0통
)");
    // A fatal failure inside a helper only leaves the helper, so the test has to stop itself here.
    // Otherwise the checks below would run on a half-played script.
    if (HasFatalFailure()) return;
    const Json account = server.Account();
    EXPECT_TRUE(account["tbl_user_mail_list"].empty());
    EXPECT_TRUE(Owns("tbl_user_friend_list", "unit_id", "F_006"));
    EXPECT_TRUE(Owns("tbl_user_avatar_list", "avatar_id", "AV_A_W03"));
    // All jewels share one string, so the check looks for the entry's text, the id with its 3,
    // wherever it stands in it.
    EXPECT_NE(account["tbl_user_jewel"]["jewel_string"].get<std::string>().find("JW_A_02=3/"), std::string::npos);
    bool slot = false;
    // Both fields must match in the same row; the defaults 0 and -1 keep a row that lacks one of
    // them from counting.
    for (const auto& row : account["tbl_user_alchemy_list"])
        slot |= row.value("alchemy_id", 0) == 2 && row.value("alchemy_index", -1) == 1;
    EXPECT_TRUE(slot) << "the alchemy mail opens slot 1 of alchemy 2";
    // The gold mail and the bundle's gold; the oracle mail and the bundle's oracle.
    EXPECT_EQ(User("user_gold"), gold + 5000 + 20000);
    EXPECT_EQ(User("user_oracle"), oracle + 300 + 100);
    // The server gained 300 + 100 oracle; the client's own total must have followed to the same
    // amount.
    EXPECT_EQ(GX::pd->oracle, oracle + 400);
    EXPECT_NE(GX::pd->GetAvatarData("AV_A_W03"), nullptr);
}

TEST_F(SocialWorldScriptTest, TheMailedStaffCostumeIsWornByTheNewMagician) {
    constexpr const char* kStaff = "AV_A_W03";
    // All mail is claimed first because the costume comes from it. The popup is closed and given a
    // second before the equipment screen opens.
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Post
click MainScene/Popups/PopPost/ReceiveAll
text MainScene/Popups/PopPost/Count 읽지 않은 우편 0통
click MainScene/Popups/PopPost/Close
wait 1
click MainScene/UI/Menu/Equip
click MainScene/Popups/PopEquip/StatTabs/Avatar
wait 1
)");
    if (HasFatalFailure()) return;
    ASSERT_EQ(GX::pd->selectClassType, 3) << "the new hero's wand makes a magician";
    // The cell's path is looked up while the list is open, since its place is not fixed in the
    // script. An empty path stops the test before a click on nothing.
    const std::string cell = CostumeCellPath(kStaff);
    ASSERT_FALSE(cell.empty());
    // The path is quoted so that spaces in it do not split the command. The settle lets the
    // exchange end before the account is read.
    Play("click \"" + cell + "\"\n" +
         "click MainScene/Popups/PopEquip/PopAvatarInfo/BtnEquip\nsettle\nwait 1\n");
    if (HasFatalFailure()) return;
    const Json account = server.Account();
    const std::string worn = account["tbl_user_option"].value("equip_avatar_list_1", std::string());
    // rfind from position 0 tests for a prefix: the costume must be the first entry of the list.
    // The slash keeps a longer id with the same beginning from matching.
    EXPECT_EQ(worn.rfind(std::string(kStaff) + "/", 0), 0u) << "worn in the weapon place: " << worn;
}

class VeteranSocialScriptTest : public VeteranScriptTest {};

TEST_F(VeteranSocialScriptTest, TheFounderApprovesOneApplicantAndRefusesTheOther) {
    const std::string g = "MainScene/Popups/PopGuild/";
    // The name is typed and the first shape picked on each of the Line, Front and Back tabs before
    // the guild is created. The requests are reached from the new guild's member page; the first
    // applicant is approved and the second rejected.
    PlayFromTheLobby("click MainScene/UI/Menu/Guild\nclick " + g + "NoneGuild/TabCreate\nshown " + g +
                     "Create\ntype " + g + "Create/CreateControls/NameInput 새벽길드\n" +
                     "click " + g + "Create/TabLine\nclick " + g + "Create/ShapeLayer/ShapeGrid/Row0\n" +
                     "click " + g + "Create/TabFront\nclick " + g + "Create/ShapeLayer/ShapeGrid/Row0\n" +
                     "click " + g + "Create/TabBack\nclick " + g + "Create/ShapeLayer/ShapeGrid/Row0\n" +
                     "click " + g + "Create/CreateControls/CreateButton\nshown " + g + "GuildView\n" +
                     "text " + g + "GuildView/MyGrade 길드장\nclick " + g + "GuildView/Tab2\nclick " + g +
                     "GuildView/MemberPage/SubRequest\nshown " + g + "GuildView/MemberPage/RequestList\n" +
                     "text " + g + "GuildView/MemberPage/RequestList/RequestGrid/Row0/Name 떠돌이\n" +
                     "text " + g + "GuildView/MemberPage/RequestList/RequestGrid/Row1/Name 방랑자\n" +
                     "click " + g + "GuildView/MemberPage/RequestList/RequestGrid/Row0/Agree\n" +
                     "text " + g + "GuildView/MemberPage/RequestList/RequestGrid/Row0/Outcome 가입 승인\n" +
                     "click " + g + "GuildView/MemberPage/RequestList/RequestGrid/Row1/Reject\n" +
                     "text " + g + "GuildView/MemberPage/RequestList/RequestGrid/Row1/Outcome 가입 거절\n");
    if (HasFatalFailure()) return;
    const Json world = server.GuildWorld();
    // The guild's id is given when it is founded, so it is found by name; 0 means no such guild.
    int founded = 0;
    for (const auto& guild : world["guilds"])
        if (guild["guild_name"] == "새벽길드") founded = guild["guild_uid"];
    ASSERT_NE(founded, 0);
    // Both start as null and are filled only if a member row exists, which is how the missing
    // request of the refused applicant is seen.
    Json admitted, refused;
    for (const auto& m : world["members"]) {
        if (m["user_index"] == 1013) admitted = m;
        if (m["user_index"] == 1014) refused = m;
    }
    // value() throws on a null Json, so an approved applicant without a member row fails the test
    // here instead of reading as 0.
    EXPECT_EQ(admitted.value("guild_uid", 0), founded);
    EXPECT_EQ(admitted.value("user_grade", 0), 1);
    EXPECT_TRUE(refused.is_null()) << "a refused applicant keeps no request";
}

TEST_F(VeteranSocialScriptTest, LastSeasonsDungeonRankingShowsOnceAndNotAgainBackFromThePvpScene) {
    // The scene must be installed before the script runs, since the script enters PVPScene and
    // comes back.
    client::InstallPvpScene(engine);
    PlayFromTheLobby(R"(click MainScene/Popups/PopOfflineMode/Close
text MainScene/Popups/PopRankResult/TopTitle 던전 랭킹 시즌 종료
click MainScene/Popups/PopRankResult/Close
wait 2
click MainScene/UI/Menu/Dungeon
click MainScene/Popups/PopDungeon/Main/Pvp
scene PVPScene
wait 3
click "PVPGameManager/UI Root/UIManager/PVPMainUI/Battle/BtnClose"
click "PVPGameManager/UI Root/UIManager/Popup/PVPPopExit/BtnYes"
scene MainScene
said lobby: the door is open
wait 2
)");
    if (HasFatalFailure()) return;
    // The log is never cleared, so it covers both lobby visits: one request means the first visit
    // asked and the return did not.
    std::size_t asked = 0;
    for (const auto& r : server.Received()) asked += r.path == "VHAccount/TotalRankingReward";
    EXPECT_EQ(asked, 1u);
    EXPECT_FALSE(Shown("MainScene/Popups/PopRankResult"));
}

TEST_F(VeteranSocialScriptTest, LastSeasonsDungeonRankingPaysTheRankingRewardOfItsStanding) {
    const auto User = [&](const char* key) { return server.Account()["tbl_user"].value(key, std::int64_t{0}); };
    // A snapshot from before the script, while User() reads the account anew on each call; the
    // payout is the difference between them.
    const Json before = server.Account()["tbl_user"];
    // Third overall: the ranking reward row of ranks 2 to 3, 300 oracle and 700 honour coins.
    PlayFromTheLobby(R"(click MainScene/Popups/PopOfflineMode/Close
text MainScene/Popups/PopRankResult/TopTitle 던전 랭킹 시즌 종료
text MainScene/Popups/PopRankResult/Rank 3위
shown MainScene/Popups/PopRankResult/Rewards/Slot0
text MainScene/Popups/PopRankResult/Rewards/Slot0/Count 300
shown MainScene/Popups/PopRankResult/Rewards/Slot1
text MainScene/Popups/PopRankResult/Rewards/Slot1/Count 700
)");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Shown("MainScene/Popups/PopRankResult/Rewards/Slot2")) << "two goods, two places";
    // The amounts are compared only after the popup is closed and a second has passed.
    Play("click MainScene/Popups/PopRankResult/Close\nwait 1\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(User("user_oracle"), before.value("user_oracle", std::int64_t{0}) + 300);
    EXPECT_EQ(User("guild_honor_coin"), before.value("guild_honor_coin", std::int64_t{0}) + 700);
    EXPECT_EQ(GX::pd->GetOwnMoney("oracle"), User("user_oracle")) << "the client holds it at once";
}

using ChampionSocialScriptTest = ChampionScriptTest;

// The rate shown is one plus the bonus: 100 % reads X2.0 and 50 % reads X1.5. Opening and closing
// the mailbox leads to the lobby refresh, after which both badges must still be there.
TEST_F(ChampionSocialScriptTest, BothHotTimeBadgesShowAndOutlastTheLobbyRefresh) {
    // The champion's server runs an experience bonus of 100 % and a gold bonus of 50 %.
    PlayFromTheLobby(R"(shown MainScene/UI/EventView/Exp
shown MainScene/UI/EventView/Gold
text MainScene/UI/EventView/Exp/Rate X2.0배
text MainScene/UI/EventView/Gold/Rate X1.5배
click MainScene/UI/Menu/Post
shown MainScene/Popups/PopPost
click MainScene/Popups/PopPost/Close
said lobby: refreshed
wait 1
shown MainScene/UI/EventView/Exp
shown MainScene/UI/EventView/Gold
)");
}

TEST_F(ChampionSocialScriptTest, TheBadgesCountDownToTheEventsEndAndLayOutOnlyWhenOneComesOrGoes) {
    PlayFromTheLobby("shown MainScene/UI/EventView/Exp\nshown MainScene/UI/EventView/Gold\n");
    if (HasFatalFailure()) return;
    auto* view = engine.FindComponent<EventView>();
    ASSERT_TRUE(view && view->grid);
    // The baseline is taken once both badges stand, so their own arrival does not count as a later
    // layout.
    const int shown = view->grid->RepositionCount();
    Play("wait 1\n");
    EXPECT_EQ(view->grid->RepositionCount(), shown) << "no badge changed";

    // The server clock moved on to 1 h 2 min 5 s before the events' end, then past it: the
    // real seconds the clock counts are skipped rather than run frame by frame.
    const Json account = server.Account();
    // The first event's end serves for both badges; the labels below read the same time on each.
    const std::int64_t end = account["tbl_server_event_add_goods_list"][0]["end_datetime"];
    auto& clock = MgrTime::Instance();
    const double started = clock.realSeconds();
    // 3725 seconds are 3600 + 2 * 60 + 5, the 01:02:05 expected below. The value is shared with
    // the clock's function so that it can be raised later without replacing the function.
    auto skipped = std::make_shared<double>(static_cast<double>(end - clock.GetCurrentTime() - 3725));
    // The clock now stands still at the skipped time, so frames run by the script cannot shift the
    // label by a second.
    clock.realSeconds = [started, skipped] { return started + *skipped; };
    Play("text MainScene/UI/EventView/Gold/Time 01:02:05\ntext MainScene/UI/EventView/Exp/Time 01:02:05\n");
    EXPECT_EQ(view->grid->RepositionCount(), shown);
    *skipped += 3726;
    // Adding 3726 to a clock that had 3725 seconds left puts it one second past the end; a short
    // wait lets the view take the badges down.
    Play("wait 0.1\n");
    EXPECT_FALSE(Shown("MainScene/UI/EventView/Gold"));
    EXPECT_FALSE(Shown("MainScene/UI/EventView/Exp"));
    // Only a rise is required, not a number: the badges may leave in one layout or in two.
    EXPECT_GT(view->grid->RepositionCount(), shown);
}

} // namespace
