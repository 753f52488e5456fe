// Relic records in step with the local server: the account load against the shipped
// relic table gives every enabled base relic a record and uploads what the account
// reached; the server keeps the rows it is sent, so the next login keeps a higher level
// without a new upload; paid levels are charged on the server.

#include "net/LoginChain.h"

#include "NetFixture.h"
#include "platform/SourceDir.h"
#include "state/AccountSync.h"
#include "state/RelicManager.h"
#include "support/TempDir.h"
#include "support/JsonText.h"

#include <fstream>

namespace {

using Json = nlohmann::ordered_json;

class RelicSyncTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        testing_support::PointClientAt(server, /*serverInfo=*/true);
        ASSERT_TRUE(GX::gd->LoadDB()) << GX::gd->lastLoadError;
        RelicManager::ResetInstance();
        // Relic uploads go out beside the lobby's requests; which session each carries
        // depends on reply order, which is not what these tests are about.
        server.SetRotateSession(false);
    }
    void TearDown() override {
        VHLoginChain::ResetInstance();
        RelicManager::ResetInstance();
        NetFixture::TearDown();
    }

    /// One whole login and account load from a fresh player state, until nothing is in flight.
    void LogInAndLoad() {
        PersistData::ResetInstance();
        GX::pd->SetServerURL("");
        GX::gd->bReceivedAllInfo = false;
        VHLoginChain::ResetInstance();
        server.ClearReceived();
        VHLoginChain::Callbacks callbacks;
        callbacks.onServerList = [] { VHLoginChain::Instance().ConnectServer(); };
        VHLoginChain::Instance().Start(callbacks);
        Settle();
        ASSERT_EQ(VHLoginChain::Instance().GetState(), VHLoginChain::State::Done);
    }
    /// The relic uploads the server took, as "id level".
    [[nodiscard]] std::vector<std::string> Uploads() const {
        std::vector<std::string> out;
        for (const auto& r : Received("VHRelic/SetRelic")) {
            const auto body = testing_support::ParseOrderedJson(r.json);
            out.push_back(body["relic_id"].get<std::string>() + " " + std::to_string(body["relic_level"].get<int>()));
        }
        return out;
    }
    static int Level(const std::string& rid) { return GX::pd->relicDic.at(rid)->level; }
};

TEST_F(RelicSyncTest, LoginGivesEveryBaseRelicARecordAndASecondLoginKeepsTheServersHigherLevel) {
    LogInAndLoad();
    const auto& relics = RelicManager::Instance();
    ASSERT_FALSE(relics.relicBaseRidList.empty());
    // The hero (level 15) reaches the level-10 relic; the level-20 portrait and every other
    // relic, which the server holds no row of, stay closed.
    EXPECT_EQ(Uploads(), std::vector<std::string>{"R_1001 1"});
    for (const auto& rid : relics.relicBaseRidList) {
        ASSERT_EQ(GX::pd->relicDic.count(rid), 1u) << rid;
        EXPECT_EQ(Level(rid), rid == "R_1001" ? 1 : -1) << rid;
    }
    EXPECT_EQ(Level("R_9901"), 2) << "the server's row of a relic the base list leaves out";
    EXPECT_FALSE(popup->isOpen) << popup->strContent;

    // The server keeps what it was sent: raised to level 3, the next login reads 3 and
    // uploads nothing for it.
    VHSendManager::Instance().VHRelicSetRelic("R_1001", 3, 0, 0, 0);
    Settle();
    LogInAndLoad();
    EXPECT_EQ(Level("R_1001"), 3);
    EXPECT_TRUE(Uploads().empty());
    EXPECT_EQ(GX::pd->GetRelicTotalLevel(), 5);
}

TEST_F(RelicSyncTest, EachReplyKindReachesItsHandlerOfTheSharedRelicSlot) {
    LogIn();
    auto& record = GX::pd->relicDic["R_1001"];
    record = std::make_shared<RelicData>();
    struct Case {
        state::RelicReply reply;
        int levelAfter;
        std::size_t notices;
    };
    // The server answers with the row as sent; only a handler writes it into the record.
    for (const Case c : {Case{state::RelicReply::Ignored, 1, 0}, Case{state::RelicReply::RelicLevelUpdate, 4, 0},
                         Case{state::RelicReply::RelicBookkeeping, 4, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.reply));
        record->level = 1;
        GX::gd->relicObtainedList.clear();
        state::Sync().setRelic("R_1001", 4, 0, 7, 0, c.reply);
        Settle();
        EXPECT_EQ(record->level, c.levelAfter);
        EXPECT_EQ(GX::gd->relicObtainedList.size(), c.notices);
    }
    EXPECT_FALSE(popup->isOpen) << popup->strContent;
}

/// The local server alone, on a copy of the fixture account with coins to spend.
class RelicServerChargeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string from = std::string(platform::SourceDir()) + "/tools/devserver/fixtures/";
        std::ifstream routes(from + "routes.json");
        dir.Write("routes.json", std::string(std::istreambuf_iterator<char>(routes), {}));
        std::ifstream in(from + "account.json");
        Json account = testing_support::ParseOrderedJson(in);
        account["tbl_user"]["user_immortal_coin"] = 150;
        dir.Write("account.json", testing_support::DumpJson(account));
        devserver::Options options;
        options.fixtures = dir.Path().string();
        server = std::make_unique<devserver::DevServer>(options);
        server->SetRotateSession(false);
        session = server->IssueSession();
    }
    /// Posts one relic upload; the reply's envelope.
    Json Upload(const std::string& rid, int level) {
        const Json body = {{"version", "1.0.0"}, {"session_id", session},   {"relic_id", rid},
                           {"relic_level", level}, {"is_equip", 0},         {"condition_count", 5},
                           {"remain_count", 0}};
        const auto reply = server->Handle("VHRelic/SetRelic", server->Encipher(testing_support::DumpJson(body)));
        return testing_support::ParseOrderedJson(server->Decipher(reply.body).value_or("{}"));
    }
    testing_support::TempDir dir;
    std::unique_ptr<devserver::DevServer> server;
    std::string session;
};

TEST_F(RelicServerChargeTest, PaidLevelsAreChargedFromTheirRowsAndAShortAccountChangesNothing) {
    // Opening a paid relic costs nothing; its first level costs the base row's 100 coins.
    EXPECT_EQ(Upload("R_5001", 0)["RCODE"], 0);
    const Json bought = Upload("R_5001", 1);
    ASSERT_EQ(bought["RCODE"], 0);
    EXPECT_EQ(bought["RDATA"]["goods_data"]["tbl_user"]["user_immortal_coin"], 50);
    EXPECT_EQ(bought["RDATA"]["tbl_user_relic_list"][0]["relic_level"], 1);
    EXPECT_EQ(bought["RDATA"]["tbl_user_relic_list"][0]["condition_count"], 5);

    // Back at 0 and bought again with 50 coins: refused, the stored row stays at 0.
    EXPECT_EQ(Upload("R_5001", 0)["RCODE"], 0);
    const Json refused = Upload("R_5001", 1);
    EXPECT_NE(refused["RCODE"], 0);
    EXPECT_FALSE(refused.contains("RDATA"));
    // A free relic's level is stored as sent; the login's relic list returns both rows.
    EXPECT_EQ(Upload("R_1001", 4)["RCODE"], 0);
    const Json body = {{"version", "1.0.0"}, {"session_id", session}};
    const auto list = testing_support::ParseOrderedJson(
        server->Decipher(server->Handle("VHRelic/GetUserRelicList", server->Encipher(testing_support::DumpJson(body))).body).value());
    std::map<std::string, int> levels;
    for (const auto& row : list["RDATA"]["tbl_user_relic_list"])
        levels[row["relic_id"].get<std::string>()] = row["relic_level"].get<int>();
    EXPECT_EQ(levels, (std::map<std::string, int>{{"R_1001", 4}, {"R_5001", 0}, {"R_9901", 2}}));
    EXPECT_EQ(list["RDATA"]["goods_data"]["tbl_user"]["user_immortal_coin"], 50);
}

} // namespace
