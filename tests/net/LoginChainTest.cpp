// The login and the account load against the local server: the order of the
// links, the keys of every request, the progress texts, the side requests, the
// slot take-over, failures that stop the run, and the account it fills.
#include "net/LoginChain.h"

#include "NetFixture.h"
#include "net/VHRecvManager.h"
#include "platform/SettingsStore.h"
#include "support/JsonText.h"
#include "data/CostumeTables.h"
#include "data/RelicTables.h"

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;

/// The requests of one whole run, in the order the server must receive them.
const std::vector<std::string> kLinks = {
    "VHServer/GetServerInformation",
    "VHServer/GetServerList",
    "VHServer/GetServerNotice",
    "VHAccount/Login",
    "VHItem/GetUserItemList",
    "VHAvatar/GetUserAvatarList",
    "VHFriend/GetUserFriendList",
    "VHRelic/GetUserRelicList",
    "VHUserOption/GetUserOption",
    "VHSpeech/GetUserSpeechList",
    "VHParty/GetUserPartyList",
    "VHCollection/GetUserCollectionList",
    "VHBox/GetUserBoxList",
    "VHJewel/GetUserJewelList",
    "VHAvatar/GetUserAvatarOptionList",
    "VHAlchemy/GetUserAlchemy",
    "VHAccount/GetPastRankingList",
    "VHVehicle/GetUserVehicleList",
    "VHAccount/InitLobbyData",
    "VHShop/GetMonthlyProductList",
    "VHHeroSkill/GetHeroSkillList",
    "VHZone/GetUserZoneList",
    "VHFriendAdventure/GetUserFriendAdventure",
    "VHAccount/OfflineReward",
};

/// The requests links send beside the next link's request. The server handles
/// requests side by side, so where one of these lands among the links it receives
/// depends on thread timing: checks of the server's order leave them out.
const std::vector<std::string> kSideRequests = {"VHUserOption/SetUserStat", "VHAvatar/Season3AvatarOptionExtract",
                                                "VHRelic/SetRelic"};

/// The progress texts of the links from the notice on, in order.
const std::vector<std::string> kTexts = {
    "공지사항정보를 받았습니다.",   "유저정보를 받았습니다.",    "장비정보를 받았습니다.",
    "아바타정보를 받았습니다.",     "동료정보를 받았습니다.",    "유물정보를 받았습니다.",
    "옵션정보를 받았습니다.",       "대사정보를 받았습니다.",    "동료파티정보를 받았습니다.",
    "장비도감정보를 받았습니다.",   "상자정보를 받았습니다.",    "보석정보를 받았습니다.",
    "아바타옵션정보를 받았습니다.", "연금술 정보를 받았습니다.", "던전랭킹정보를 받았습니다.",
    "탈것정보를 받았습니다.",       "로비 정보를 받았습니다.",   "월정액 정보를 받았습니다.",
    "영웅 스킬 정보를 받았습니다.", "모험 정보를 받았습니다.",   "동료 탐험 정보를 받았습니다.",
    "오프라인 정보를 받았습니다.",
};

class LoginChainTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        auto settings = platform::DeploymentSettings::Instance();
        settings.Set("server_info_url", server.BaseUrl());
        platform::DeploymentSettings::Override(settings);
        GX::pd->SetServerURL(""); // the server information brings the address
        VHLoginChain::ResetInstance();
        VHRecvManager::lb_logoscene_message = [this](const std::string& text) { label = text; };
        callbacks.onProgress = [this](const std::string& text) {
            if (!text.empty()) texts.push_back(text);
        };
        callbacks.onServerList = [] { VHLoginChain::Instance().ConnectServer(); };
        callbacks.onComplete = [this] { ++completed; };
        callbacks.onFailure = [this](const std::string& path) { failed.push_back(path); };
        platform::HttpClient::Instance().SetTransport(std::make_unique<SendOrder>(&sent));
    }
    void TearDown() override {
        VHRecvManager::lb_logoscene_message = nullptr;
        VHLoginChain::ResetInstance();
        NetFixture::TearDown();
    }

    /// The fixture account holds two rows of one costume, both with a magic option:
    /// the avatar link then asks for their options to be extracted beside the next link.
    static void AddCostumePair() {
        for (const char* id : {"AV_A_H02", "AV_A_W04"}) {
            AvatarDB costume;
            costume.avatar_id = id;
            costume.icon_id = id;
            GX::gd->dicAvatarDB.TryAdd(id, costume);
        }
    }

    /// The run ended once, at its end, with nothing left on the screen.
    void ExpectCompleted() const {
        EXPECT_EQ(VHLoginChain::Instance().GetState(), VHLoginChain::State::Done);
        EXPECT_EQ(completed, 1);
        EXPECT_TRUE(failed.empty());
        EXPECT_TRUE(GX::gd->bReceivedAllInfo);
        EXPECT_FALSE(popup->isOpen) << popup->strContent;
        EXPECT_FALSE(OverlayShown());
    }

    /// Starts a run and lets it go until nothing is in flight: every link sends the
    /// next request inside the reply's exchange, so the run has then ended or stopped.
    void Run() {
        VHLoginChain::Instance().Start(callbacks);
        Settle();
    }

    /// The paths the server received, the client log left out.
    /// Records the paths in the order the client posts them (the server may receive
    /// requests sent side by side in any order), then posts them over libcurl.
    class SendOrder final : public platform::HttpTransport {
    public:
        explicit SendOrder(std::vector<std::string>* paths)
            : paths_(paths), inner_(platform::MakeCurlTransport()) {}
        void Start(const platform::HttpRequestPtr& request) override {
            paths_->push_back(request->url.substr(request->url.find('/', request->url.find("://") + 3) + 1));
            inner_->Start(request);
        }
        void Poll() override { inner_->Poll(); }
        void Wait(int timeoutMs) override { inner_->Wait(timeoutMs); }
        [[nodiscard]] std::size_t Pending() const override { return inner_->Pending(); }

    private:
        std::vector<std::string>* paths_;
        std::unique_ptr<platform::HttpTransport> inner_;
    };
    std::vector<std::string> sent;

    [[nodiscard]] std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const auto& r : server.Received())
            if (r.path != "VHApi/InsertClientLog") out.push_back(r.path);
        return out;
    }
    [[nodiscard]] static std::vector<std::string> Without(std::vector<std::string> paths,
                                                          const std::vector<std::string>& side) {
        std::erase_if(paths,
                      [&](const auto& p) { return std::find(side.begin(), side.end(), p) != side.end(); });
        return paths;
    }

    VHLoginChain::Callbacks callbacks;
    std::vector<std::string> texts;
    std::vector<std::string> failed;
    std::string label;
    int completed = 0;
};

TEST_F(LoginChainTest, TheWholeChainRunsInOrderWithTheSessionSecondAndEndsWithTheFlag) {
    AddCostumePair();
    Run();

    ExpectCompleted();
    EXPECT_TRUE(VHSendManager::Instance().ListWWW().empty());

    EXPECT_EQ(Without(Paths(), kSideRequests), kLinks);
    EXPECT_EQ(texts, kTexts);
    EXPECT_EQ(label, kTexts.back());

    // Every request is sound as the server checks it: the three server requests carry
    // "version" alone, the login no session, every later one the session issued last.
    for (const auto& r : server.Received()) {
        SCOPED_TRACE(r.path);
        EXPECT_EQ(r.violation, "");
    }
    const auto login = Received("VHAccount/Login");
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0].keys,
              (std::vector<std::string>{"login_type", "os_version", "os_type", "platform", "login_id",
                                        "device_id", "country", "version", "fcm_token"}));
    const auto body = testing_support::ParseOrderedJson(login[0].json);
    EXPECT_EQ(body["country"], "KR");
    EXPECT_EQ(body["version"], "1.0.0");
    EXPECT_EQ(body["os_type"], body["platform"]);
    const auto offline = Received("VHAccount/OfflineReward");
    ASSERT_EQ(offline.size(), 1u);
    EXPECT_EQ(testing_support::ParseOrderedJson(offline[0].json)["client_offline_sec"], 0); // a number
    for (const auto& path :
         {"VHServer/GetServerInformation", "VHServer/GetServerList", "VHServer/GetServerNotice"})
        EXPECT_EQ(Received(path)[0].keys, std::vector<std::string>{"version"}) << path;

    // Side requests go out with the link that causes them, beside the next link's request.
    std::vector<std::string> all = sent;
    std::erase(all, "VHApi/InsertClientLog");
    auto at = [&](const std::string& p, std::size_t from = 0) {
        return static_cast<std::size_t>(std::find(all.begin() + from, all.end(), p) - all.begin());
    };
    const auto extract = at("VHAvatar/Season3AvatarOptionExtract");
    EXPECT_GT(extract, at("VHAvatar/GetUserAvatarList"));
    EXPECT_LT(extract, at("VHRelic/GetUserRelicList"));
    const auto firstStat = at("VHUserOption/SetUserStat");
    EXPECT_GT(firstStat, at("VHUserOption/GetUserOption"));
    EXPECT_LT(firstStat, at("VHParty/GetUserPartyList"));
    ASSERT_EQ(Received("VHAvatar/Season3AvatarOptionExtract").size(), 1u);
    const auto pair = testing_support::ParseOrderedJson(Received("VHAvatar/Season3AvatarOptionExtract")[0].json);
    EXPECT_EQ(pair["avatar_1"], "AV_A_H02");
    EXPECT_EQ(pair["avatar_2"], "AV_A_H02");
    EXPECT_EQ(Received("VHUserOption/SetUserStat").size(), 2u);

    // The PVP stat text is posted again once the whole account is in, after the flag:
    // the server receives it after the last link.
    const auto paths = Paths();
    const auto lastLink = std::find(paths.begin(), paths.end(), "VHAccount/OfflineReward");
    EXPECT_NE(std::find(lastLink, paths.end(), "VHUserOption/SetUserStat"), paths.end());
    const auto stat = Received("VHUserOption/SetUserStat").back();
    EXPECT_EQ(stat.keys,
              (std::vector<std::string>{"version", "session_id", "pvp_total_stat", "pvp_hero_point"}));
    EXPECT_TRUE(testing_support::ParseOrderedJson(stat.json)["pvp_hero_point"].is_string());

    // The reply records reached the player state.
    ASSERT_EQ(GX::pd->tServerList.size(), 4u);
    EXPECT_EQ(GX::pd->tServerList[0]->server_name, "개발 서버");
    EXPECT_EQ(GX::pd->tServerList[3]->server_stats, "close");
    ASSERT_TRUE(GX::pd->m_tServerNotice);
    EXPECT_EQ(GX::pd->m_tServerNotice->notice_desc, "개발 서버입니다.");
    EXPECT_EQ(GX::pd->SERVER_URL(), server.BaseUrl());
    EXPECT_EQ(HeldSession(), server.Session());
    ASSERT_TRUE(VHRecvManager::Instance().tbl_dungeon_ranking);
    EXPECT_EQ(VHRecvManager::Instance().tbl_dungeon_ranking->at(0).clear_score, 1200);
    ASSERT_TRUE(GX::gd->AdvatureData);
    EXPECT_EQ(GX::gd->AdvatureData->refresh_count, 2);
    const auto& pd = *GX::pd;
    EXPECT_EQ(pd.user_index, 1001);
    EXPECT_EQ(pd.heroName, "용사김철수");
    EXPECT_EQ(pd.stage_otp, "otp-0001");
    EXPECT_EQ(pd.dicServerEquipList.count(50000000001), 1u);
    EXPECT_EQ(pd.dicServerFriendList.count(70000000001), 1u);
    ASSERT_EQ(pd.relicDic.count("R_9901"), 1u);
    EXPECT_EQ(pd.relicDic.at("R_9901")->conditionCount, 40);
    EXPECT_EQ(pd.dicServerBoxList.count(80000000001), 1u);
    EXPECT_EQ(pd.dicAlchemy.size(), 1u);
    EXPECT_TRUE(pd.IsOwnVehicle("V_001"));
    EXPECT_EQ(pd.dicHeroZones.count("ZN_001"), 1u);
    ASSERT_EQ(pd.dicMonth.count("freeticket_month"), 1u);
    // The free-entry pass ends at 00:00 UTC 16 days after the served day: 15 whole days and a part.
    EXPECT_EQ(pd.dicMonth.at("freeticket_month")->nRemainDays, 16) << "the days to its end date";
    EXPECT_TRUE(pd.IsOfflineModeReward());
}

TEST_F(LoginChainTest, SideRepliesBeforeOrAfterTheNextLinksRepliesLeaveTheRunTheSame) {
    // A held reply forces one order of the two replies of requests sent side by side:
    // the side reply after the rest of the run, or the link reply after the side reply.
    AddCostumePair();
    const std::string extract = "VHAvatar/Season3AvatarOptionExtract";
    const std::string stat = "VHUserOption/SetUserStat";
    auto sideEnded = [this](const std::string& side) {
        const auto& list = VHSendManager::Instance().ListWWW();
        return std::count(sent.begin(), sent.end(), side) > 0 &&
               std::none_of(list.begin(), list.end(), [&](const auto& c) { return c->GetPath() == side; });
    };
    auto runEnded = [] { return VHLoginChain::Instance().GetState() == VHLoginChain::State::Done; };
    struct Row {
        std::string held;
        std::function<bool()> releaseWhen;
    };
    const Row rows[] = {
        {extract, runEnded},
        {stat, runEnded},
        {"VHFriend/GetUserFriendList", [&] { return sideEnded(extract); }},
        {"VHSpeech/GetUserSpeechList", [&] { return sideEnded(stat); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.held);
        server.ClearReceived();
        sent.clear();
        texts.clear();
        completed = 0;
        GX::gd->bReceivedAllInfo = false;
        devserver::Fault hold;
        hold.hold = true;
        server.SetFault(row.held, hold);

        VHLoginChain::Instance().Start(callbacks);
        ASSERT_TRUE(Frames(row.releaseWhen));
        server.ReleaseHeld();
        Settle();
        server.ClearFaults();

        ExpectCompleted();
        EXPECT_EQ(Without(Paths(), {stat, extract}), kLinks);
        EXPECT_EQ(texts, kTexts);
        for (const auto& r : server.Received())
            EXPECT_EQ(r.violation, "") << r.path;
        EXPECT_EQ(Received(extract).size(), 1u);
        EXPECT_EQ(Received(stat).size(), 2u);
        // Each side request went out right after the reply of the link that causes it.
        std::vector<std::string> order = sent;
        std::erase(order, "VHApi/InsertClientLog");
        auto next = [&](const std::string& p) {
            const auto at = std::find(order.begin(), order.end(), p);
            return at == order.end() || at + 1 == order.end() ? std::string() : *(at + 1);
        };
        EXPECT_EQ(next("VHAvatar/GetUserAvatarList"), extract);
        EXPECT_EQ(next("VHUserOption/GetUserOption"), stat);

        // The session the client holds afterwards is still good on the server.
        server.ClearReceived();
        VHSendManager::Instance().VHAccountSetMacroUser(0);
        Settle();
        const auto after = Received("VHAccount/SetMacroUser");
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(after[0].violation, "");
    }
}

TEST_F(LoginChainTest, AFailedLinkStopsTheRunThereAndANewVisitRunsItAgain) {
    struct Row {
        const char* name;
        const char* path;
        std::function<void(devserver::Fault&)> fault;
        bool popup;
    };
    const Row rows[] = {
        {"server error at the login", "VHAccount/Login", [](auto& f) { f.rcode = 5, f.error_level = 2; },
         true},
        {"http 500 on the item list", "VHItem/GetUserItemList", [](auto& f) { f.http_status = 500; }, true},
        {"no RDATA on the option row", "VHUserOption/GetUserOption", [](auto& f) { f.no_rdata = true; },
         true},
        {"reply not read on a slot link", "VHHeroSkill/GetHeroSkillList", [](auto& f) { f.bad_json = true; },
         true},
        {"dropped connection at the end", "VHAccount/OfflineReward",
         [](auto& f) { f.drop_connection = true; }, true},
        {"unknown reply id on the lobby data", "VHAccount/InitLobbyData", [](auto& f) { f.pid = 1104; },
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        server.ClearFaults();
        server.ClearReceived();
        failed.clear();
        popup->isOpen = false;
        GX::gd->bReceivedAllInfo = false;
        VHSendManager::Instance().isWebError = false;
        devserver::Fault fault;
        row.fault(fault);
        server.SetFault(row.path, fault);

        Run();

        EXPECT_EQ(VHLoginChain::Instance().GetState(), VHLoginChain::State::Failed);
        EXPECT_EQ(failed, std::vector<std::string>{row.path});
        EXPECT_FALSE(GX::gd->bReceivedAllInfo);
        EXPECT_EQ(popup->isOpen, row.popup);
        // Nothing is sent after the failed link.
        const auto at = std::find(kLinks.begin(), kLinks.end(), row.path);
        const std::vector<std::string> upTo(kLinks.begin(), at + 1);
        EXPECT_EQ(Without(Paths(), kSideRequests), upTo);
    }

    // Back at the title scene the whole chain runs again to its end.
    server.ClearFaults();
    server.ClearReceived();
    failed.clear();
    Run();
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(GX::gd->bReceivedAllInfo);
    EXPECT_EQ(Without(Paths(), kSideRequests), kLinks);
}

TEST_F(LoginChainTest, ServerInformationThatRefusesTheClientStopsBeforeTheList) {
    struct Row {
        int state;
        const char* text;
        int level; // VHDEFINE::EWebErrorLevel
    };
    for (const Row row : {Row{2, "마켓에서 업데이트 해주세요.", 6}, Row{1, "점검 중입니다.", 4}}) {
        SCOPED_TRACE(row.state);
        server.ClearReceived();
        failed.clear();
        popup->isOpen = false;
        devserver::Fault refusing;
        refusing.rdata = Json{{"tbl_server_information",
                               {{"state", row.state}, {"notice_kr", row.text}, {"server_url", "{base}"}}}};
        server.SetFault("VHServer/GetServerInformation", refusing);
        Run();
        EXPECT_EQ(VHLoginChain::Instance().GetState(), VHLoginChain::State::Failed);
        EXPECT_EQ(failed, std::vector<std::string>{"VHServer/GetServerInformation"});
        EXPECT_EQ(Paths(), std::vector<std::string>{"VHServer/GetServerInformation"});
        EXPECT_TRUE(popup->isOpen);
        EXPECT_EQ(popup->strContent, row.text);
        EXPECT_EQ(static_cast<int>(popup->eLevel), row.level);
    }
}

TEST_F(LoginChainTest, AfterTheFlagTheFirstOwnedPortraitIsEquippedThroughTheServer) {
    // The shipped account owns no portrait: here its relic row (level 2, not equipped) is of
    // R_0101, a portrait of this test's own.
    server.EditAccount([](Json& account) { account["tbl_user_relic_list"][0]["relic_id"] = "R_0101"; });
    RelicDB portrait;
    portrait.relic_id = "R_0101";
    portrait.active_flag = 8;
    portrait.enable_flag = 1;
    GX::gd->relicDBList.TryAdd("R_0101", portrait);
    devserver::Fault echo; // the reply carries the equip flag the request asked for
    Json row = Json::object();
    for (const char* key : {"relic_id", "relic_level", "is_equip", "condition_count", "remain_count"})
        row[key] = std::string("$request.") + key;
    echo.rdata = Json::object({{"tbl_user_relic_list", Json::array({row})}});
    server.SetFault("VHRelic/SetRelic", echo);
    // The relic reply leads to further relic requests beside the stat text's; which
    // session each carries depends on reply order, which is not what this test is about.
    server.SetRotateSession(false);

    Run();

    ASSERT_EQ(completed, 1);
    const auto paths = Paths();
    const auto offline = std::find(paths.begin(), paths.end(), "VHAccount/OfflineReward");
    ASSERT_NE(std::find(offline, paths.end(), "VHRelic/SetRelic"), paths.end()); // after the flag
    const auto sent = Received("VHRelic/SetRelic");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].violation, "");
    EXPECT_EQ(testing_support::ParseOrderedJson(sent[0].json)["relic_id"], "R_0101");
    EXPECT_EQ(testing_support::ParseOrderedJson(sent[0].json)["relic_level"], 2);
    EXPECT_EQ(testing_support::ParseOrderedJson(sent[0].json)["is_equip"], 1);
    EXPECT_EQ(testing_support::ParseOrderedJson(sent[0].json)["condition_count"], 40);
    EXPECT_FALSE(popup->isOpen) << popup->strContent;
    // The reply, not the request, equips the portrait in the player state.
    ASSERT_EQ(GX::pd->relicDic.count("R_0101"), 1u);
    EXPECT_EQ(GX::pd->relicDic.at("R_0101")->equiped, 1);
}

TEST_F(LoginChainTest, AScreenThatTakesOverASlotLinkEndsTheRunThere) {
    int screen = 0;
    callbacks.onProgress = [&](const std::string& text) {
        // The lobby link has stored its callback and sent the monthly request.
        if (text == "로비 정보를 받았습니다.")
            VHRecvManager::Instance().callback_shop_get_monthly_product_list.Set(
                [&](const auto&) { ++screen; });
    };
    Run();
    EXPECT_EQ(screen, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(GX::gd->bReceivedAllInfo);
    // The last link the server received is the one the screen took over.
    const auto links = Without(Paths(), kSideRequests);
    ASSERT_FALSE(links.empty());
    EXPECT_EQ(links.back(), "VHShop/GetMonthlyProductList");
    EXPECT_TRUE(Received("VHHeroSkill/GetHeroSkillList").empty());
}

TEST_F(LoginChainTest, AnOfflineRewardWithoutTheBundleStillEndsTheLoad) {
    devserver::Fault bare;
    bare.rdata = Json{{"offline_data", "$account.offline_data"}};
    server.SetFault("VHAccount/OfflineReward", bare);
    Run();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(GX::gd->bReceivedAllInfo);
}

TEST_F(LoginChainTest, TheOfflineCheckEndsTheLoadOrAsksForTheOfflineReward) {
    struct Case {
        int raisedStages;
        bool rewardAsked;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
        SCOPED_TRACE(c.raisedStages);
        GX::pd->SetServerURL(server.BaseUrl());
        LogIn();
        GX::gd->bReceivedAllInfo = false;
        server.ClearReceived();
        devserver::Fault raised;
        raised.rdata = Json{{"offline_data", {{"offline_raise_stage", c.raisedStages}}}};
        server.SetFault("VHAccount/OfflineCheck", raised);
        VHSendManager::Instance().VHAccountOfflineCheck(600);
        Settle();
        const auto sent = Received("VHAccount/OfflineCheck");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].violation, "");
        EXPECT_EQ(Received("VHAccount/OfflineReward").size(), c.rewardAsked ? 1u : 0u);
        EXPECT_TRUE(GX::gd->bReceivedAllInfo) << "either way the load ends with the flag";
        EXPECT_EQ(label, c.rewardAsked ? "오프라인 정보를 받았습니다." : "오프라인등반을 확인중입니다.");
    }
}

TEST_F(LoginChainTest, AccountSwitchingForgetsTheGuestAndGoesBackToTheTitle) {
    GX::pd->SetServerURL(server.BaseUrl());
    LogIn();
    auto& settings = platform::SettingsStore::Current();
    GX::pd->SaveGuestHeroName("손님");
    GX::pd->SaveGuestLoginID("guest-1");
    VHSendManager::Instance().VHServerAccountSwitching("target-7");
    Settle();
    const auto sent = Received("VHServer/AccountSwitching");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].violation, "");
    EXPECT_EQ(sent[0].keys, (std::vector<std::string>{"version", "session_id", "target_login_id"}));
    EXPECT_FALSE(settings.HasKey("guestHeroName"));
    EXPECT_FALSE(settings.HasKey("guestID"));
    EXPECT_TRUE(popup->isOpen);
    EXPECT_EQ(popup->strContent, "계정 동기화를 위해 타이틀 화면으로 돌아갑니다.");
    EXPECT_EQ(static_cast<int>(popup->eLevel), 2);
}

} // namespace
