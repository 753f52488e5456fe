// The lobby's services on the virtual clock against the local game server: content
// unlocks with their marks and announcements, the badges, the lobby refresh and the
// guild chat poll.
#include "LobbyFixture.h"
#include "app/NoticeManager.h"
#include "app/PopReboot.h"
#include "platform/SettingsStore.h"
#include "state/MgrTime.h"
#include "state/OpenObserver.h"
#include "ui/OpenNoticeGame.h"
#include "app/PopUnlock.h"
#include "wire/AccountRecords.h"
#include "wire/GuildRecords.h"
#include "support/JsonText.h"
#include "data/UnlockTables.h"

namespace {

using Json = nlohmann::ordered_json;

// Fixture for tests that arrange the account on the local server or the player data directly, let
// virtual time pass, and then read the lobby's badges, marks and sent requests. Time moves only
// when a test advances the engine or settles, so timings such as the 30-second poll can be checked
// to a fraction of a second.
class LobbyServicesTest : public LobbyTest {
protected:
    // The base set-up must run first, because the lines after it use the server and the player
    // data. Level 5 decides which unlock rows count as met, so the expected lists of locked
    // contents in the tests depend on it.
    void SetUp() override {
        LobbyTest::SetUp();
        // The refresh and poll are read here from what the account's lobby keys arrange.
        server.SetGuildState(false);
        GX::pd->heroData = std::make_shared<UnitData>();
        GX::pd->heroData->Level = 5;
        LoadUnlockRows();
    }

    /// Enters the lobby and lets the door open and the start replies arrive.
    MainScene& EnterOpened() {
        // The door stands 0.4 s and its clip runs 0.75 s, 1.15 s in all, so 1.3 s passes the
        // opening and the popups that follow it. Without resetting the poll's counter afterwards,
        // this time could count towards the first 30 seconds and a test's 29.8 s wait might
        // already poll.
        auto& root = Enter();
        engine.AdvanceSeconds(1.3);
        Settle();
        root.m_fGuildChattingCheck = 0.0f; // the poll counts from here
        return root;
    }
    bool Shown(const char* path) { return screen.Active(path); }
    // The path is absolute and starts at MainScene, while the paths given to Shown leave that part
    // out. The result of the lookup is used unchecked, so the button must exist under UI/Menu and
    // carry an OpenObserver.
    OpenObserver& Observer(const char* button) {
        return *engine.FindObject(std::string("MainScene/UI/Menu/") + button)->GetComponent<OpenObserver>();
    }
    /// Sends the refresh as a closing screen does and waits for its reply.
    void Refresh(MainScene& root) {
        root.SendRefreshLobby();
        Settle();
    }
    // Counts add up from the last ClearReceived, not from the last call. A test that expects an
    // exact number clears the list after entering the lobby, so that the start requests are not
    // mixed in.
    std::size_t Sent(const std::string& path) { return Received(path).size(); }
    // The innermost braces are key and value pairs, the next level makes them one object, and the
    // outer level is the array's element list. The result is a guild table with a single row.
    static Json Guild(int uid) {
        return Json::array({{{"guild_uid", uid}, {"guild_name", "늑대"}, {"master_hero_name", "대장"}}});
    }
};

// ---- unlocks ----------------------------------------------------------------------------------

// The shipped unlock rows at the hero level the fixture sets (5), with no zone cleared yet.
TEST_F(LobbyServicesTest, TheLockedListTheLevelEdgeAndTheNeverLockedRows) {
    auto& unlocks = OpenManager::Instance();
    unlocks.CheckStatus();
    // The skills open at level 5 exactly; the materials and the achievements are never locked.
    const std::vector<std::int32_t> locked{10, 13, 15, 18, 19, 20, 21};
    // The comparison includes the order, so the ids must come out ascending. Content 8, the
    // skills, is missing here because a level equal to the row's level already opens it.
    EXPECT_EQ(unlocks.listCloseData, locked);

    unlocks.CheckStatus_open();
    // At level 5 this check finds nothing newly met: an open content such as the skills never
    // entered the locked list, so it is not a change to announce.
    EXPECT_TRUE(unlocks.listOpenData.empty()) << "contents met at login are never announced";
    // Level 10 meets rows 13 and 18. The check at level 11 finds both still locked and still met,
    // so without a guard against duplicates the list would read 13, 18, 13, 18.
    GX::pd->heroData->Level = 10;
    unlocks.CheckStatus_open();
    GX::pd->heroData->Level = 11;
    unlocks.CheckStatus_open();
    EXPECT_EQ(unlocks.listOpenData, (std::vector<std::int32_t>{13, 18})) << "two level-ups append once";
    EXPECT_EQ(unlocks.listCloseData, locked) << "locked until announced";

    // At the lobby's start the observers show their lock state; the "~" row shows plain.
    EnterOpened();
    // The status and the visible parts are checked together: LOCKED shows the Lock object and
    // hides the Name, PLAIN does the reverse.
    EXPECT_EQ(Observer("Relic").status, OpenObserver::LOCKED);
    EXPECT_TRUE(Shown("UI/Menu/Relic/Lock"));
    EXPECT_FALSE(Shown("UI/Menu/Relic/Name"));
    EXPECT_EQ(Observer("Material").status, OpenObserver::PLAIN);
    EXPECT_TRUE(Shown("UI/Menu/Material/Name"));
    EXPECT_FALSE(Shown("UI/Menu/Material/Lock"));
}

// Follows two contents through the queue. The level check puts 13 and 18 in listOpenData, the
// popup shows the first after the door opens, and each Close removes the shown content from both
// lists, sets its mark to NEW and brings up the next, until the popup stack is empty.
TEST_F(LobbyServicesTest, TwoContentsOpenedInOneStageAreAnnouncedInTurnInTheLobby) {
    auto& unlocks = OpenManager::Instance();
    unlocks.CheckStatus();
    GX::pd->heroData->Level = 10; // the companions and the guild, met during a battle
    unlocks.CheckStatus_open();
    ASSERT_EQ(unlocks.listOpenData, (std::vector<std::int32_t>{13, 18}));

    auto& root = EnterOpened();
    root.noti_guild->SetActive(false);
    EXPECT_TRUE(Shown("Popups/PopUnlock"));
    EXPECT_EQ(screen.Text("Popups/PopUnlock/Title"), "메뉴가 활성화되었습니다.");
    EXPECT_EQ(screen.Text("Popups/PopUnlock/Name"), "동료");
    EXPECT_EQ(screen.Text("Popups/PopUnlock/Desc"), "동료 컨텐츠가 열렸습니다.");
    screen.Click("Popups/PopUnlock/Close");
    // Closing removes only the content just shown: 13 leaves both lists, while 18 stays queued and
    // locked.
    EXPECT_EQ(unlocks.listOpenData, std::vector<std::int32_t>{18});
    EXPECT_EQ(unlocks.listCloseData, (std::vector<std::int32_t>{10, 15, 18, 19, 20, 21}));
    EXPECT_EQ(Observer("Friend").status, OpenObserver::NEW);
    EXPECT_TRUE(Shown("UI/Menu/Friend/New"));
    EXPECT_TRUE(unlocks.OpenGuideUI(13));
    EXPECT_TRUE(Shown("Popups/PopUnlock")) << "the next one follows";
    EXPECT_EQ(screen.Text("Popups/PopUnlock/Name"), "길드");
    // The guild's own popup is on screen here, yet its button is still locked. The mark changes
    // when the popup is closed, not when it appears.
    EXPECT_EQ(Observer("Guild").status, OpenObserver::LOCKED);
    screen.Click("Popups/PopUnlock/Close");
    EXPECT_TRUE(unlocks.listOpenData.empty());
    EXPECT_EQ(unlocks.listCloseData, (std::vector<std::int32_t>{10, 15, 19, 20, 21}));
    EXPECT_EQ(Observer("Guild").status, OpenObserver::NEW);
    EXPECT_FALSE(Shown("Popups/PopUnlock"));
    EXPECT_TRUE(PopStack::IsEmpty());

    // The companion screen opens on its guide first, then the mark is plain.
    Pop().Open(GameType::E_PopupState::POP_FRIEND);
    EXPECT_TRUE(Shown("Popups/PopGuide"));
    EXPECT_EQ(Observer("Friend").status, OpenObserver::PLAIN);
}

// The level check runs before the lobby is entered because the observers take their lock state at
// its start. Tapping the lock then shows the message of the content's unlock row.
TEST_F(LobbyServicesTest, ALockedTapToastsHowTheContentOpens) {
    OpenManager::Instance().CheckStatus();
    auto& root = EnterOpened();
    ASSERT_TRUE(Shown("UI/Menu/Vehicle/Lock"));
    screen.Click("UI/Menu/Vehicle/Lock");
    EXPECT_TRUE(Shown("UI/LineMsg"));
    EXPECT_EQ(screen.Text("UI/LineMsg/Text"), "레벨 20 달성 시 개방");
    // The message line is hidden by hand so that the last check sees only the effect of the second
    // tap.
    root.cLineMsg->Owner().SetActive(false);
    // A "~" message shows nothing: the materials never lock, so their hidden lock mark's tap is
    // called here.
    Observer("Material").OnClickButton();
    EXPECT_FALSE(Shown("UI/LineMsg"));
}

TEST_F(LobbyServicesTest, TheBattleNoticeShowsTheContentsIconAndNoneForAnIconPastTheEnd) {
    // The notice is a stage widget (the stage scene carries it); the lobby fixture builds one with
    // two icons, so the companions' icon (1) shows and the skills' (6) is past the end.
    auto& holder = engine.CreateObject("Notice");
    auto& notice = holder.AddComponent<OpenNoticeGame>();
    // No scene fills in the notice's references here, so the label and the icons are created and
    // assigned by hand before OpenUI uses them.
    auto& desc = engine.CreateObject("Desc");
    notice.lb_desc = &desc.AddComponent<engine::Label>();
    for (int i = 0; i < 2; ++i)
        notice.obj_icon.emplace_back(&engine.CreateObject("Icon" + std::to_string(i)));
    notice.OpenUI(13);
    EXPECT_TRUE(holder.ActiveSelf());
    EXPECT_FALSE(notice.obj_icon[0]->ActiveSelf());
    EXPECT_TRUE(notice.obj_icon[1]->ActiveSelf());
    EXPECT_EQ(notice.lb_desc->text, "동료 컨텐츠가 열렸습니다.");
    // Icon index 6 does not fit a list of two, so the notice hides the icon left from the previous
    // call, logs once and still sets the text. A missing icon must not stop the message.
    notice.OpenUI(8);
    EXPECT_FALSE(notice.obj_icon[0]->ActiveSelf());
    EXPECT_FALSE(notice.obj_icon[1]->ActiveSelf());
    EXPECT_EQ(LogCount("has no icon 6"), 1);
    EXPECT_EQ(notice.lb_desc->text, "스킬 컨텐츠가 열렸습니다.");
    notice.OnClickClose();
    EXPECT_FALSE(holder.ActiveSelf());
}

// ---- badges ------------------------------------------------------------------------------------

TEST_F(LobbyServicesTest, ALockedContentKeepsItsBadgeOffAndTheGuildRuleKeepsItWithoutAGuild) {
    // At level 5 this puts content 18 in the locked list. The guild and the attendance reward set
    // up next would light the badge, so its staying off shows that the lock is decided before the
    // rule.
    OpenManager::Instance().CheckStatus(); // the guild opens at level 10

    T_WEB_GUILD_INFO guild;
    guild.guild_uid = 77;
    GX::pd->SetMyGuildInfoData(&guild);
    T_WEB_GUILD_MEMBER member;
    member.is_attend = 1;
    GX::pd->SetMyGuildMemberData(&member);
    auto& root = EnterOpened();
    auto& badges = NoticeManager::Instance();
    EXPECT_FALSE(root.noti_guild->ActiveSelf()) << "locked: off, whatever its rule";
    EXPECT_TRUE(NoticeManager::IsLockMainSceneIcon(18));
    // An id that the locked list does not hold counts as unlocked, and -1 is such an id.
    EXPECT_FALSE(NoticeManager::IsLockMainSceneIcon(-1));

    // Emptying the list unlocks the guild without going through the announcement, which leaves the
    // badge's own rule as the thing under test.
    OpenManager::Instance().listCloseData.clear();
    badges.RefreshNoti();
    EXPECT_TRUE(root.noti_guild->ActiveSelf()) << "the attendance reward waits";
    member.is_attend = 0;
    // The changed member is handed over again, so the test holds whether the call copies the data
    // or keeps the pointer.
    GX::pd->SetMyGuildMemberData(&member);
    badges.RefreshNoti();
    EXPECT_FALSE(root.noti_guild->ActiveSelf());
    // With attendance at 0, the chat badge is the one input changed here. The guild badge reads
    // whether that object is active, so the chat badge has to be set before the refresh.
    root.noti_chat->SetActive(true);
    badges.RefreshNoti();
    EXPECT_TRUE(root.noti_guild->ActiveSelf()) << "unseen guild chat lights it";

    // Without a guild the badge keeps whatever it shows.
    GX::pd->SetMyGuildInfoData(nullptr);
    // Both states are tried because a rule that always wrote the same value would pass with one of
    // them.
    for (bool state : {true, false}) {
        root.noti_guild->SetActive(state);
        badges.RefreshNoti();
        EXPECT_EQ(root.noti_guild->ActiveSelf(), state);
    }
}

// The due time must lie strictly before the current time. With the friend draw due at now, the
// first refresh compares equal values and shows nothing; one second later the clock reads now + 1
// and the badge lights.
TEST_F(LobbyServicesTest, AFreeDrawDueExactlyNowShowsNoBadgeOneSecondLaterItDoes) {
    auto& root = EnterOpened();
    auto& clock = MgrTime::Instance();
    clock.SetServerTime(1'800'000'000);
    const std::int64_t now = clock.GetCurrentTime();
    // The equipment and avatar draws stay 100 s ahead, still in the future after the one-second
    // step, so the friend draw alone decides the result.
    GX::pd->next_reset_free_equip_randombox = now + 100;
    GX::pd->next_reset_free_friend_randombox = now;
    GX::pd->next_reset_free_avatar_randombox = now + 100;
    NoticeManager::Instance().RefreshNoti();
    EXPECT_FALSE(root.IsFreeRandomBoxTiime());
    EXPECT_FALSE(root.noti_randombox->ActiveSelf());
    engine.AdvanceSeconds(1.0);
    NoticeManager::Instance().RefreshNoti();
    EXPECT_TRUE(root.IsFreeRandomBoxTiime());
    EXPECT_TRUE(root.noti_randombox->ActiveSelf());
}

TEST_F(LobbyServicesTest, TheNoticeOptionIsOnForOneOrAbsent) {
    auto& root = Enter();
    auto& badges = NoticeManager::Instance();
    struct Case {
        std::optional<int> stored;
        bool on;
    };
    // The value 2 shows that the option is compared with 1 and not merely tested for being
    // nonzero. The key is deleted before each case so that the absent one is really absent, and
    // SetMainScene is what reads the setting again.
    for (const Case c : {Case{std::nullopt, true}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        auto& store = platform::SettingsStore::Current();
        store.DeleteKey("notice_option");
        if (c.stored) store.SetInt("notice_option", *c.stored);
        badges.SetMainScene(&root);
        EXPECT_EQ(badges.isNotiOptionOn, c.on) << c.stored.value_or(-1);
    }
}

TEST_F(LobbyServicesTest, SwitchingABadgeHidesItFirstAndAbsentOnesAreSkipped) {
    auto& holder = engine.CreateObject("Badge");
    int shows = 0;
    // Counts appearances, which the active flag alone cannot show: a badge switched off and on
    // within one call ends up as active as it began.
    struct Counter : engine::Component {
        int* shows = nullptr;
        void OnShow() override { ++*shows; }
    };
    // The holder is inactive while the counter is added, so its pointer is set before OnShow can
    // use it. Activating the holder afterwards gives the first appearance, the count of 1 that the
    // test starts from.
    holder.SetActive(false);
    holder.AddComponent<Counter>().shows = &shows;
    holder.SetActive(true);
    ASSERT_EQ(shows, 1);
    NoticeManager::SetActiveNoti(&holder, true);
    EXPECT_EQ(shows, 2) << "switched on while shown, it appears anew";
    NoticeManager::OffNoti(&holder);
    EXPECT_FALSE(holder.ActiveSelf());
    NoticeManager::SetActiveNoti(nullptr, true);
    NoticeManager::OffNoti(nullptr);
    // Outside the lobby every refresh does nothing.
    NoticeManager::Instance().RefreshNoti();
}

// ---- refresh and poll ---------------------------------------------------------------------------

TEST_F(LobbyServicesTest, ThePollRunsEvery30SecondsAndANewerServerMessageSendsTheRefresh) {
    // A server that has sent no message yet (the shipped one holds one).
    server.UpdateAccount([](Json& account) { account["tbl_server_message"] = Json::array(); });
    auto& root = EnterOpened();
    server.ClearReceived();
    // 29.8 s stays just short of the interval, and the further 0.3 s brings the total to 30.1 s,
    // just past it. The pair brackets the 30 seconds from both sides.
    engine.AdvanceSeconds(29.8);
    Settle();
    EXPECT_EQ(Sent("VHGuild/GetGuildLastChattingIndex"), 0u);
    engine.AdvanceSeconds(0.3);
    Settle();
    auto polls = Received("VHGuild/GetGuildLastChattingIndex");
    ASSERT_EQ(polls.size(), 1u);
    EXPECT_NE(polls[0].json.find(R"("guild_uid":"-1")"), std::string::npos) << "no guild: -1";
    EXPECT_EQ(Sent("VHAccount/RefreshLobby"), 0u) << "no newer server message";
    EXPECT_FALSE(root.noti_chat->ActiveSelf());

    // A new server message: the next poll reports it and the refresh takes it.
    server.UpdateAccount([](Json& account) {
        account["tbl_server_message"] = Json::array(
            {{{"message_index", 7}, {"message_id", 1}, {"message_param", "a"}, {"regdate", "2026-01-01"}}});
    });
    // The poll reports index 7, newer than what the player has seen, and that sends the refresh.
    // The refresh stores 7 as the last seen index, so the following poll finds nothing newer and
    // sends no second refresh.
    engine.AdvanceSeconds(30.1);
    Settle();
    EXPECT_EQ(Sent("VHGuild/GetGuildLastChattingIndex"), 2u);
    EXPECT_EQ(Sent("VHAccount/RefreshLobby"), 1u);
    EXPECT_EQ(GX::pd->n64LastSMessageIndex, 7);
    // The expected text comes from the same formatter the label uses, with the last field left
    // empty, so the check also relies on that field not affecting the text.
    EXPECT_EQ(root.labelServerMessage->text, GX::pd->GetServerMessage(T_WEB_SERVER_MESSAGE{7, 1, "a", ""}));
    engine.AdvanceSeconds(30.1);
    Settle();
    EXPECT_EQ(Sent("VHGuild/GetGuildLastChattingIndex"), 3u);
    EXPECT_EQ(Sent("VHAccount/RefreshLobby"), 1u) << "seen already";
    for (auto& r : server.Received())
        EXPECT_EQ(r.violation, "") << r.path;
}

// Index 40 is taken over with the refresh and the server then moves to 41, so one poll raises the
// flag. While the flag is set the counter itself is frozen, and polling resumes once the flag is
// cleared.
TEST_F(LobbyServicesTest, InAGuildWithUnseenChatThePollStandsStill) {
    server.UpdateAccount([](Json& account) {
        account["tbl_global_guild_list"] = Guild(77);
        account["guild_last_chatting_index"] = 40;
    });
    auto& root = EnterOpened();
    Refresh(root); // the player's guild comes with the refresh
    ASSERT_TRUE(GX::pd->GetMyGuildInfoData());
    EXPECT_EQ(GX::pd->GetLastGuildChattingIndex(), 40);
    server.UpdateAccount([](Json& account) { account["guild_last_chatting_index"] = 41; });
    server.ClearReceived();
    engine.AdvanceSeconds(30.1);
    Settle();
    auto polls = Received("VHGuild/GetGuildLastChattingIndex");
    ASSERT_EQ(polls.size(), 1u);
    EXPECT_NE(polls[0].json.find(R"("guild_uid":"77")"), std::string::npos);
    EXPECT_TRUE(GX::pd->GetGuildNewChatting());
    EXPECT_TRUE(root.noti_chat->ActiveSelf());
    EXPECT_TRUE(root.noti_guild->ActiveSelf());
    EXPECT_EQ(GX::pd->GetLastGuildChattingIndex(), 40) << "the kept index is not changed by the poll";

    const float counted = root.m_fGuildChattingCheck;
    // 65 s would be enough for two more polls. Comparing the counter as well shows that time is
    // not being saved up, which would otherwise cause a poll the moment the flag is cleared.
    engine.AdvanceSeconds(65.0);
    Settle();
    EXPECT_EQ(Sent("VHGuild/GetGuildLastChattingIndex"), 1u);
    EXPECT_EQ(root.m_fGuildChattingCheck, counted);
    GX::pd->SetNewGuildChatting(false); // the chat popup has shown it
    engine.AdvanceSeconds(30.1);
    Settle();
    EXPECT_EQ(Sent("VHGuild/GetGuildLastChattingIndex"), 2u);
}

TEST_F(LobbyServicesTest, APollReplySetsTheChatFlagOnlyForANewerPositiveIndex) {
    auto& root = EnterOpened();
    struct Case {
        std::int64_t kept, reported;
        bool flagged;
    };
    // The flag needs a reported index that is both above the kept one and above zero: 0 against -1
    // is newer but not positive, 5 against 3 passes both tests, and 5 against 5 or 6 is not newer.
    for (const Case c : {Case{-1, 0, false}, Case{3, 5, true}, Case{5, 5, false}, Case{6, 5, false}}) {
        T_WEB_GUILD_INFO guild;
        GX::pd->SetMyGuildInfoData(&guild);
        GX::pd->SetLastGuildChattingIndex(c.kept);
        // The flag and the badge are reset for every case, since the case that raises them would
        // otherwise leak into the next.
        GX::pd->SetNewGuildChatting(false);
        root.noti_chat->SetActive(false);
        root.CallBackGuildLastChatting(T_WEB_GUILD_GET_LAST_CHATTING{c.reported, 0});
        EXPECT_EQ(GX::pd->GetGuildNewChatting(), c.flagged) << c.kept << " " << c.reported;
        EXPECT_EQ(root.noti_chat->ActiveSelf(), c.flagged);
    }
}

// Both ways close the screen, but only the button sends a request. The count stays at 1 after the
// back key, and the wait and settle before that check give a late request time to arrive.
TEST_F(LobbyServicesTest, AFullScreensCloseButtonSendsTheRefreshTheBackKeyDoesNot) {
    EnterOpened();
    server.ClearReceived();
    screen.Click("UI/Menu/Zone");
    ASSERT_TRUE(Shown("Popups/PopZone"));
    engine.AdvanceSeconds(1.0); // its opening animation
    screen.Click("Popups/PopZone/Close");
    Settle();
    EXPECT_EQ(Sent("VHAccount/RefreshLobby"), 1u);

    screen.Click("UI/Menu/Zone");
    engine.AdvanceSeconds(1.0);
    screen.PressBack();
    engine.AdvanceSeconds(1.0);
    Settle();
    EXPECT_FALSE(Shown("Popups/PopZone"));
    EXPECT_EQ(Sent("VHAccount/RefreshLobby"), 1u);
}

// The prompt appears when a stored version is lower than the server's, as with 2 against 3. An
// equal or absent version lets the reply through.
TEST_F(LobbyServicesTest, ARefreshReplyChecksThePatchVersionFirst) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        int server;
        bool popup;
    };
    // The rule's cases on one lobby: a patching build is assumed rather than booted, and the
    // prompt is put away between cases. A patching build's boot, the prompt and its button
    // are played by taps in PatchTest.
    GX::gd->isPatch = true;
    auto& root = EnterOpened();
    for (const Case c :
         {Case{"equal", 3, 3, false}, Case{"below", 2, 3, true}, Case{"absent", std::nullopt, 3, false}}) {
        SCOPED_TRACE(c.name);
        auto& store = platform::SettingsStore::Current();
        store.DeleteKey("ParchVersion");
        if (c.stored) store.SetInt("ParchVersion", *c.stored);
        server.SetPatchVersion(c.server);
        // The server's mail count of 4 against a local 0 tells whether the reply was applied: it
        // becomes 4 when the version passes and stays 0, with the badge off, when the prompt stops
        // it.
        server.UpdateAccount([](Json& account) { account["new_mail_count"] = 4; });
        GX::pd->nNewMailCount = 0;
        root.noti_post->SetActive(false);
        Refresh(root);
        EXPECT_EQ(popup->isOpen, c.popup);
        EXPECT_EQ(GX::pd->nNewMailCount, c.popup ? 0 : 4) << "nothing else applied under the popup";
        EXPECT_EQ(root.noti_post->ActiveSelf(), !c.popup);
        if (c.popup) {
            EXPECT_EQ(popup->eLevel, VHDEFINE::EWebErrorLevel::PATCH);
            // Hiding the object is not enough: the open flag and the popup stack are separate
            // state, and either would carry the prompt into the next case.
            popup->Owner().SetActive(false);
            popup->isOpen = false;
            PopStack::Init();
        }
    }
}

TEST_F(LobbyServicesTest, ARefreshReplyAppliesMailGuildTitleAndAttendance) {
    auto& root = EnterOpened();
    // Mail: 0 turns the badge off at the badge step.
    root.noti_post->SetActive(true);
    server.UpdateAccount([](Json& account) { account["new_mail_count"] = 0; });
    Refresh(root);
    EXPECT_EQ(GX::pd->nNewMailCount, 0);
    EXPECT_FALSE(root.noti_post->ActiveSelf());

    // The title: the same title keeps the badge, -1 shows 1101.
    auto& marker = engine.CreateObject("Marker");
    marker.SetParent(root.m_transTitleParent.Get(), false);
    // The handle turns false once its object is destroyed. The marker sits under the title's
    // parent, so its survival tells whether the refresh left the title badge alone or built it
    // again.
    engine::Handle<engine::GameObject> kept(&marker);
    Refresh(root);
    engine.Frame();
    EXPECT_TRUE(kept) << "same title: the badge is kept";
    server.UpdateAccount([](Json& account) { account["tbl_user"]["user_title"] = -1; });
    Refresh(root);
    engine.Frame();
    EXPECT_EQ(GX::pd->user_title, 1101);
    EXPECT_FALSE(kept) << "the badge was rebuilt";

    // The guild: rows make it the player's, none takes it away with both chat indexes.
    server.UpdateAccount([](Json& account) {
        account["tbl_global_guild_list"] = Guild(77);
        account["tbl_global_guild_member_list"] = Json::array({{{"guild_uid", 77}, {"is_attend", 1}}});
        account["guild_last_chatting_index"] = 12;
        account["guild_request_user_count"] = 2;
    });
    // Switched off first, so that finding it lit afterwards is the work of the refresh.
    root.noti_guild->SetActive(false);
    Refresh(root);
    ASSERT_TRUE(GX::pd->GetMyGuildInfoData());
    EXPECT_EQ(GX::pd->GetMyGuildInfoData()->guild_uid, 77);
    ASSERT_TRUE(GX::pd->GetMyGuildMemberData());
    EXPECT_EQ(GX::pd->GetLastGuildChattingIndex(), 12);
    EXPECT_TRUE(GX::pd->bguild_request_user);
    EXPECT_TRUE(root.noti_guild->ActiveSelf());

    // Only the guild list is emptied and the request count zeroed; the account still reports chat
    // index 12. Both indexes must nevertheless return to -1, so the missing guild row outweighs
    // the reported index.
    server.UpdateAccount([](Json& account) {
        account["tbl_global_guild_list"] = Json::array();
        account["guild_request_user_count"] = 0;
    });
    Refresh(root);
    EXPECT_FALSE(GX::pd->GetMyGuildInfoData());
    EXPECT_EQ(GX::pd->GetLastGuildChattingIndex(), -1);
    EXPECT_EQ(GX::pd->GetLastServerGuildChattingIndex(), -1);
    EXPECT_FALSE(GX::pd->bguild_request_user);
    server.ClearReceived();
    engine.AdvanceSeconds(30.1);
    Settle();
    auto polls = Received("VHGuild/GetGuildLastChattingIndex");
    ASSERT_EQ(polls.size(), 1u);
    EXPECT_NE(polls[0].json.find(R"("guild_uid":"-1")"), std::string::npos);

    // Attendance: the mark follows the flag as it was before the reply.
    GX::pd->isAttendReward = false;
    T_WEB_ACCOUNT_REFRESH_LOBBY reply;
    reply.attend_reward = 1;
    reply.attend_accumulate = 4;
    reply.challenge_tower_reward = 1;
    root.CallbackRefreshLobby(reply, GX::pd->user_title);
    EXPECT_FALSE(root.obj_attendanceNew->ActiveSelf());
    EXPECT_TRUE(GX::pd->isAttendReward);
    EXPECT_EQ(GX::pd->attendAccumulate, 4);
    EXPECT_TRUE(GX::pd->isChallengeTowerReward);
}

// One field has text where a number belongs and another a number where a list belongs. The reply
// must be rejected as a whole, so the mail count of 3 and its lit badge, both set beforehand, have
// to survive.
TEST_F(LobbyServicesTest, AMalformedRefreshReplyChangesNothing) {
    auto& root = EnterOpened();
    GX::pd->nNewMailCount = 3;
    root.noti_post->SetActive(true);
    devserver::Fault malformed;
    malformed.rdata =
        testing_support::ParseOrderedJson(R"({"new_mail_count": "many", "tbl_global_guild_list": 5})");
    server.SetFault("VHAccount/RefreshLobby", malformed);
    Refresh(root);
    EXPECT_EQ(GX::pd->nNewMailCount, 3);
    EXPECT_TRUE(root.noti_post->ActiveSelf());
}

} // namespace
