// The hero profile on the lobby against the local server: owned portraits and edges, the
// close that sends the changed ones one request at a time (resuming after a refusal), the
// nation choice and the title list with its wear request.
#include "lobby/LobbyFixture.h"

#include "app/wiring/HeroLinksInstall.h"
#include "app/NoticeManager.h"
#include "app/PopupManager.h"
#include "ui/GoodsSlots.h"
#include "data/tables/AchievementTables.h"
#include "engine/ui/Layout.h"
#include "platform/SettingsStore.h"
#include "screens/hero/HeroLinks.h"
#include "screens/hero/PopHeroInfo.h"
#include "screens/hero/PopNation.h"
#include "screens/hero/PopSkill.h"
#include "screens/hero/TitleSlotItem.h"
#include "state/RelicManager.h"
#include "state/UnitData.h"
#include "support/RelicRows.h"
#include "ui/LineMsg.h"
#include "support/JsonText.h"

#include <nlohmann/json.hpp>

namespace {

// Paths in this fixture start below the lobby's main scene object, so the same string serves the
// screen helper and a Find from `Lobby().Owner()`.
constexpr const char* kProfile = "Popups/PopHeroInfo";

std::string ProfilePath(const std::string& path) { return std::string(kProfile) + "/" + path; }

// Fixture for the profile popup. SetUp supplies the relic table rows, Own decides what the account
// holds on both sides, and Open brings up the lobby and taps the info button. Tests then click
// through the screen helper and compare three views of the result: the popup's widgets, the client
// state behind GX, and the local server's account with its received requests. Own has to come
// before Open when a test needs relics, because the popup takes its worn portrait and its lists
// from that state as it opens.
class ProfileScreenTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        app::InstallHeroLinks();
        // Three portraits (kind 8) and two edges (kind 9); each test owns some of them.
        for (const auto& [rid, flag] : std::initializer_list<std::pair<const char*, int>>{
                 {"R_8101", 8}, {"R_8102", 8}, {"R_8103", 8}, {"R_9101", 9}, {"R_9102", 9}}) {
            // The rows exist in the table for all tests, but a row alone gives the account
            // nothing; Own does that.
            RelicDB& row = testing_support::PutRelicRow(rid);
            row.active_flag = flag;
            row.icon_id = std::string("icon_") + rid;
            row.data_name = std::string(rid) + " name";
        }
        // Built after the rows above are in the table, so that the base order can include them.
        // The cell numbers used in the tests depend on that order.
        RelicManager::Instance().SetRelicBaseRidList();
        GX::gd->SetGlobal_Kor(GX::gd->GetJsonData("Global_Kor.json"));
    }
    // The links installed in SetUp are reset before the base fixture takes the lobby and its state
    // down.
    void TearDown() override {
        HeroLinks::Reset();
        LobbyTest::TearDown();
    }
    /// Owns the relics, on the client and on the server; the worn ones are marked.
    void Own(const std::vector<std::pair<std::string, int>>& relics) {
        std::vector<T_WEB_USER_RELIC> rows;
        // One loop fills two forms of the same data: `rows` for the client and `list` for the
        // server's account. They must agree, or the popup would compute its changes from a state
        // the server does not have.
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& [rid, worn] : relics) {
            testing_support::PutRelicRecord(rid, 1);
            T_WEB_USER_RELIC row;
            row.relic_id = rid;
            row.relic_level = 1;
            row.is_equip = worn;
            rows.push_back(row);
            list.push_back({{"relic_id", rid}, {"relic_level", 1}, {"condition_count", 0}, {"remain_count", 0},
                            {"is_equip", worn}});
        }
        GX::pd->SetUserRelicListToRelicData(rows);
        // The whole relic list is replaced, not merged. A test can therefore call Own again to put
        // the server back to a known start after earlier closes have changed what is worn.
        server.EditAccount([&](nlohmann::ordered_json& account) { account["tbl_user_relic_list"] = list; });
    }
    // Enters the lobby on the first call and reuses it afterwards, so a test may open the profile
    // repeatedly in one lobby. Hero data is created when there is none, which lets tests set the
    // hero's level straight after this returns. The checks are EXPECT, as ASSERT cannot be used in
    // a function that returns a value. The reference belongs to the lobby and must not outlive it.
    PopHeroInfo& Open() {
        if (!GX::gd->GetMainSceneComponent()) {
            Enter();
            Settle();
        }
        if (!GX::pd->heroData) GX::pd->heroData = std::make_shared<UnitData>();
        auto& profile = *Lobby().cPopHeroInfo;
        EXPECT_TRUE(screen.Click("UI/Menu/Info"));
        engine.Frame();
        EXPECT_TRUE(profile.Owner().ActiveSelf());
        return profile;
    }
    // Dereferences the main scene component unchecked, so the lobby must have been entered first.
    MainScene& Lobby() { return *GX::gd->GetMainSceneComponent(); }
    /// The relic requests the server received: id and equip flag of each, in order.
    [[nodiscard]] std::vector<std::pair<std::string, int>> RelicRequests() const {
        // Covers what the server has recorded since the last ClearReceived, which is why tests
        // clear the record just before the close they measure.
        std::vector<std::pair<std::string, int>> out;
        for (const auto& r : Received("VHRelic/SetRelic")) {
            const auto body = testing_support::ParseJson(r.json);
            const auto& flag = body["is_equip"];
            // The flag is accepted as a JSON string or as a number, so "1" and 1 both give 1.
            out.emplace_back(body.value("relic_id", ""), flag.is_string() ? std::stoi(flag.get<std::string>()) : flag.get<int>());
        }
        return out;
    }
    // Gives the server's equip flag, or -1 when the account has no row for the relic, so a relic
    // that is not held is told apart from one held but not worn (0).
    [[nodiscard]] int ServerWorn(const std::string& rid) const {
        const auto account = server.Account();
        for (const auto& row : account["tbl_user_relic_list"])
            if (row.value("relic_id", "") == rid) return row.value("is_equip", -1);
        return -1;
    }
    [[nodiscard]] std::string Toast() { return Lobby().cLineMsg->lastMsg; }
};

using Sends = std::vector<std::pair<std::string, int>>;

TEST_F(ProfileScreenTest, TheLobbysInfoButtonOpensTheProfileWithTheHerosLevelKillsAndPlayTime) {
    Enter();
    Settle();
    GX::pd->MonsterKilledCount = 321;
    // 3725 seconds is 3600 + 120 + 5, hence 01:02:05 with each part padded to two digits.
    GX::pd->playTime = 3725;
    engine.AdvanceSeconds(1.5); // the lobby's opening tweens end
    ASSERT_TRUE(screen.Click("UI/Menu/Info"));
    engine.Frame();
    ASSERT_TRUE(screen.Active(kProfile));
    EXPECT_EQ(screen.Text(ProfilePath("HeroInfo/Level")), std::to_string(GX::pd->GetHeroLevel()));
    EXPECT_EQ(screen.Text(ProfilePath("HeroInfo/KillNum")), "321");
    EXPECT_EQ(screen.Text(ProfilePath("HeroInfo/PlayTime")), "01:02:05");
}

// The level panel's help: a tap shows the max-level description, which hides by itself after
// two real seconds (a second tap does not restart it, and a paused game does not hold it); a
// pressed level-rate label shows its tooltip beside it until released.
TEST_F(ProfileScreenTest, TheLevelPanelShowsItsMaxLevelHelpForTwoSecondsAndTheRateTooltipsWhilePressed) {
    Enter();
    Settle();
    engine.AdvanceSeconds(1.5); // the lobby's opening tweens end
    ASSERT_TRUE(screen.Click("UI/Menu/Info"));
    engine.Frame();
    const std::string desc = ProfilePath("HeroInfo/MaxLevel/Desc");
    EXPECT_FALSE(screen.Active(desc));
    ASSERT_TRUE(screen.Click(ProfilePath("HeroInfo/MaxLevel/Show")));
    EXPECT_TRUE(screen.Active(desc));
    // With game time stopped, the description can still hide only if its timer runs on real time.
    engine.GetTime().SetTimeScale(0.0f);
    engine.AdvanceSeconds(1.5);
    ASSERT_TRUE(screen.Click(ProfilePath("HeroInfo/MaxLevel/Show")));
    EXPECT_TRUE(screen.Active(desc));
    // This makes 2.1 seconds since the first tap but 0.6 since the second. Had the second tap
    // restarted the timer, the description would still be showing.
    engine.AdvanceSeconds(0.6);
    EXPECT_FALSE(screen.Active(desc)) << "hidden two seconds after the first tap";
    engine.GetTime().SetTimeScale(1.0f);

    // The shared tooltip moves under the widget it opens beside, so it is read through the lobby.
    GenericToolTip* tooltip = Lobby().pop->cToolTip.Get();
    ASSERT_NE(tooltip, nullptr);
    ASSERT_TRUE(screen.Press(ProfilePath("HeroInfo/LevelRate/Attack"), true));
    engine.Frame();
    // Checked through the hierarchy, since the tooltip is visible only if the parents it was moved
    // under are active too. After the release it is the tooltip's own flag that must be off.
    EXPECT_TRUE(tooltip->Owner().ActiveInHierarchy());
    EXPECT_EQ(tooltip->lb_Title->text, "공격력 보너스");
    ASSERT_TRUE(screen.Press(ProfilePath("HeroInfo/LevelRate/Attack"), false));
    engine.Frame();
    EXPECT_FALSE(tooltip->Owner().ActiveSelf());
}

TEST_F(ProfileScreenTest, TheCloseSendsTheChangedPortraitThenEdgeOneRequestAtATime) {
    struct Case {
        const char* name;
        bool portrait, edge;
        Sends sends;
    };
    // In the expected sends 0 is a take-off and 1 a wear. The old relic comes off before the new
    // one goes on, and the portrait pair precedes the edge pair, so changing both gives four
    // requests.
    for (const Case& c : {Case{"both", true, true, {{"R_8101", 0}, {"R_8102", 1}, {"R_9101", 0}, {"R_9102", 1}}},
                          Case{"edge only", false, true, {{"R_9101", 0}, {"R_9102", 1}}},
                          Case{"portrait only", true, false, {{"R_8101", 0}, {"R_8102", 1}}},
                          Case{"nothing", false, false, {}}}) {
        SCOPED_TRACE(c.name);
        // Restores the same start for every case: the first portrait and first edge worn, the
        // second ones held. Without it a case would begin with what the previous close left worn.
        Own({{"R_8101", 1}, {"R_8102", 0}, {"R_9101", 1}, {"R_9102", 0}});
        PopHeroInfo& profile = Open();
        EXPECT_EQ(profile.server_portrait_id, "R_8101");
        EXPECT_EQ(screen.Text(ProfilePath("PortraitName")), "R_8101 name");
        // Cell1 is R_8102, the second portrait held in base order.
        if (c.portrait) screen.Click(ProfilePath("Scroll/Portraits/Cell1"));
        screen.Click(ProfilePath("Tabs/Edge"));
        EXPECT_TRUE(screen.Active(ProfilePath("Scroll/Edges/Cell0/Selected")));
        EXPECT_FALSE(screen.Active(ProfilePath("Scroll/Edges/Cell1/Selected")));
        if (c.edge) screen.Click(ProfilePath("Scroll/Edges/Cell1"));
        server.ClearReceived();
        screen.Click(ProfilePath("Close"));
        Settle();
        EXPECT_EQ(RelicRequests(), c.sends);
        EXPECT_FALSE(profile.Owner().ActiveSelf());
        // The popup must also have left the back stack, not merely be hidden.
        EXPECT_TRUE(PopStack::IsEmpty());
        EXPECT_EQ(ServerWorn("R_8102"), c.portrait ? 1 : 0);
        EXPECT_EQ(ServerWorn("R_8101"), c.portrait ? 0 : 1);
        EXPECT_EQ(ServerWorn("R_9102"), c.edge ? 1 : 0);
        const std::string* worn = RelicManager::Instance().GetEquipped_portrait_id();
        ASSERT_NE(worn, nullptr);
        EXPECT_EQ(*worn, c.portrait ? "R_8102" : "R_8101");
        // Skipped when nothing was sent: the last case follows one that wore R_8102, and resetting
        // the data through Own does not itself redraw the lobby.
        if (!c.sends.empty()) { // the chain's end redraws the lobby portrait
            EXPECT_EQ(screen.SpriteName("UI/Identity/Portrait"), c.portrait ? "icon_R_8102" : "icon_R_8101");
        }
        // The popup object is shared by all the cases and each leaves it on the edge tab. Going
        // back to the portrait tab lets the next case find the portrait cells on screen.
        profile.eTabPort = PopHeroInfo::E_TabPort::PORTRAIT;
    }
}

TEST_F(ProfileScreenTest, ListsOwnedRelicsInBaseOrderWithRedDotsAndAFirstPortraitIsOneWear) {
    Own({{"R_8102", 0}, {"R_9101", 0}});
    // This list of newly gained relics drives the red dots, so the entry is added before the
    // profile opens.
    GX::gd->newEdgeorPortraitList.push_back(GX::gd->relicDBList.Find("R_8102"));
    PopHeroInfo& profile = Open();
    EXPECT_EQ(screen.SpriteName(ProfilePath("Portrait")), "p_0001") << "no portrait worn";
    // Relics that are not held leave no gap: R_8102 is second in the base order but lands in
    // Cell0.
    EXPECT_EQ(screen.SpriteName(ProfilePath("Scroll/Portraits/Cell0/Icon")), "icon_R_8102");
    EXPECT_TRUE(screen.Active(ProfilePath("Scroll/Portraits/Cell0/Noti")));
    EXPECT_FALSE(screen.Active(ProfilePath("Scroll/Portraits/Cell1/Icon"))) << "R_8101 and R_8103 are not owned";
    EXPECT_FALSE(screen.Active(ProfilePath("Scroll/Edges"))) << "the portrait tab shows";
    // A cell without a relic picks nothing.
    screen.Click(ProfilePath("Scroll/Portraits/Cell1"));
    EXPECT_EQ(profile.portrait_id, "");
    screen.Click(ProfilePath("Scroll/Portraits/Cell0"));
    EXPECT_TRUE(screen.Active(ProfilePath("Scroll/Portraits/Cell0/Selected")));
    EXPECT_EQ(screen.SpriteName(ProfilePath("Portrait")), "icon_R_8102");
    EXPECT_TRUE(screen.Active(ProfilePath("Scroll/Portraits/Cell0/Noti"))) << "the dot stays until the close";
    server.ClearReceived();
    screen.Click(ProfilePath("Close"));
    // Checked before Settle, because the close itself empties the list without waiting for the
    // server's answer.
    EXPECT_TRUE(GX::gd->newEdgeorPortraitList.empty());
    Settle();
    // Nothing was worn at the start, so there is no take-off to send, just the wear.
    EXPECT_EQ(RelicRequests(), (Sends{{"R_8102", 1}}));
    EXPECT_EQ(ServerWorn("R_8102"), 1);
}

TEST_F(ProfileScreenTest, AfterARefusedWearTheNextCloseSendsOnlyThatWear) {
    Own({{"R_8101", 1}, {"R_8102", 0}});
    PopHeroInfo& profile = Open();
    screen.Click(ProfilePath("Scroll/Portraits/Cell1"));
    server.ClearReceived();
    // The take-off is answered; the wear after it is refused as a message.
    devserver::Fault hold;
    // Holding the first request opens a gap between the two sends, in which the fault can be
    // swapped. A refusal set from the start would hit the take-off instead of the wear.
    hold.hold = true;
    server.SetFault("VHRelic/SetRelic", hold);
    screen.Click(ProfilePath("Close"));
    ASSERT_TRUE(Frames([&] { return server.Received().size() == 1; }));
    devserver::Fault refuse;
    refuse.rcode = -1;
    refuse.error_level = 0;
    // Applies to the wear that follows. The held take-off is still carried out once released, as
    // the server's 0 for R_8101 shows below.
    server.SetFault("VHRelic/SetRelic", refuse);
    server.ReleaseHeld();
    Settle();
    EXPECT_EQ(RelicRequests(), (Sends{{"R_8101", 0}, {"R_8102", 1}}));
    EXPECT_TRUE(profile.Owner().ActiveSelf()) << "the chain stopped; the popup stays";
    EXPECT_EQ(ServerWorn("R_8101"), 0);
    EXPECT_EQ(ServerWorn("R_8102"), 0) << "the refusal changed nothing";

    server.ClearFaults();
    server.ClearReceived();
    // A refusal message may be lying over the profile; it is put away so that the close button can
    // be tapped again.
    if (popup) popup->Owner().SetActive(false);
    ASSERT_TRUE(screen.Click("Popups/PopHeroInfo/Close"));
    Settle();
    // The popup has kept note that the take-off was answered, so the second close resumes at the
    // wear and does not repeat `R_8101 0`.
    EXPECT_EQ(RelicRequests(), (Sends{{"R_8102", 1}}));
    EXPECT_EQ(ServerWorn("R_8102"), 1);
    EXPECT_FALSE(profile.Owner().ActiveSelf());
}

TEST_F(ProfileScreenTest, ANationChangeReachesTheAccountAndTheSettingAndTheSameNationSendsNothing) {
    GX::gd->SetNationDB(GX::gd->GetJsonData("NationDB.json"));
    // Cleared before opening, as it is the opening that replaces an empty nation with KR.
    GX::pd->user_nation = "";
    Open();
    EXPECT_EQ(GX::pd->user_nation, "KR") << "none becomes KR";
    EXPECT_EQ(screen.SpriteName(ProfilePath("Nation")), "kr");
    screen.Click(ProfilePath("Nation"));
    const std::string flags = ProfilePath("PopNation/Flags/");
    EXPECT_EQ(screen.SpriteName(flags + "Flag0"), "kr");
    // The chosen nation's flag is drawn in plain white and the others in another colour.
    EXPECT_EQ(engine::FindIn<engine::Sprite>(Lobby().Owner(), flags + "Flag0")->color, engine::Color::White());
    EXPECT_NE(engine::FindIn<engine::Sprite>(Lobby().Owner(), flags + "Flag1")->color, engine::Color::White());

    server.ClearReceived();
    // KR is still selected, so Ok just closes the picker and no request goes out.
    screen.Click(ProfilePath("PopNation/Ok"));
    EXPECT_FALSE(screen.Active(ProfilePath("PopNation")));
    EXPECT_TRUE(Received("VHAccount/ChangeCountry").empty());

    screen.Click(ProfilePath("Nation"));
    screen.Click(flags + "Flag1");
    const std::string chosen = Lobby().cPopHeroInfo->cPopNation->nation_id_selected;
    EXPECT_EQ(chosen, "US");
    screen.PressBack(); // the back key confirms
    Settle();
    // One confirmed change has to arrive in several places: the server's account, the client
    // state, the stored setting and the flag on the profile. The back key closes the picker alone,
    // and the profile under it stays open.
    ASSERT_EQ(Received("VHAccount/ChangeCountry").size(), 1u);
    EXPECT_EQ(server.Account()["tbl_user"]["country"], "US");
    EXPECT_EQ(GX::pd->user_nation, "US");
    EXPECT_EQ(platform::SettingsStore::Current().GetString("user_nation", ""), "US");
    EXPECT_EQ(screen.SpriteName(ProfilePath("Nation")), "us");
    EXPECT_FALSE(screen.Active(ProfilePath("PopNation")));
    EXPECT_TRUE(screen.Active(kProfile));
}

// Adds the title and option tables to the profile fixture and makes the hero a griffon, so that
// kingdom titles can be told apart.
class TitleListTest : public ProfileScreenTest {
protected:
    void SetUp() override {
        ProfileScreenTest::SetUp();
        GX::gd->SetTitleData(GX::gd->GetJsonData("TitleData.json"));
        GX::gd->SetOptionDescDB(GX::gd->GetJsonData("OptionDescDB.json"));
        // A title of another kingdom is never listed.
        TitleDB other = *GX::gd->dicTitleDB.Find(1101);
        // The row is a copy of 1101 under a new id, so it differs from a listed title in nothing
        // but id and kingdom. If it is missing from the list, the kingdom is the reason.
        other.title_id = 1901;
        other.kingdom = "north";
        GX::gd->dicTitleDB.TryAdd(other.title_id, other);
        GX::pd->herokingdom = "griffon";
    }
    // Title cells are found by object name, `title_` followed by the title's id.
    std::string Cell(const std::string& res) { return ProfilePath("Titles/Grid/" + res); }
};

TEST_F(TitleListTest, ListsByKingdomHidesUnusableGuildTitlesAndLocksByCondition) {
    Open();
    // Set after Open, which guarantees the hero data, and before the title tab is tapped. Level 35
    // lies between the two conditions tested, 30 for title 1102 and 50 for title 1201.
    GX::pd->heroData->Level = 35;
    screen.Click(ProfilePath("Tabs/Title"));
    ASSERT_TRUE(screen.Active(ProfilePath("Titles")));
    auto* grid = Lobby().Owner().Find(ProfilePath("Titles/Grid"));
    ASSERT_NE(grid, nullptr);
    // The count includes the guild title: its cell is created and then kept inactive, while the
    // other kingdom's title gets no cell at all.
    ASSERT_EQ(grid->ChildCount(), 4u) << "1101, 1102, the griffon 1201 and the guild 1301; not 1901";
    const auto* scroll = grid->GetComponent<engine::ScrollView>();
    ASSERT_NE(scroll, nullptr) << "the list scrolls";
    for (std::size_t i = 0; i < grid->ChildCount(); ++i) {
        const auto* forward = grid->Child(i)->GetComponent<engine::DragForwarder>();
        ASSERT_NE(forward, nullptr);
        EXPECT_EQ(forward->scrollView.Get(), scroll) << "a cell's drag moves the list";
    }
    EXPECT_FALSE(screen.Active(Cell("title_1101/Lock")));
    EXPECT_FALSE(screen.Active(Cell("title_1102/Lock"))) << "level 35 meets 30";
    EXPECT_TRUE(screen.Active(Cell("title_1201/Lock"))) << "level 35 is below 50";
    EXPECT_FALSE(screen.Active(Cell("title_1301"))) << "a guild title without a guild is hidden";

    screen.Click(Cell("title_1102"));
    EXPECT_TRUE(screen.Active(Cell("title_1102/Select")));
    EXPECT_EQ(screen.Text(ProfilePath("Titles/Desc")), "장착 조건\n영웅 레벨 30 달성");
    EXPECT_FALSE(screen.Text(ProfilePath("Titles/Info")).empty());
    EXPECT_EQ(screen.Text(ProfilePath("Titles/Info")).front(), ' ');
    // Selection is single, so picking another title must clear the mark on the previous one.
    screen.Click(Cell("title_1101"));
    EXPECT_FALSE(screen.Active(Cell("title_1102/Select")));
}

TEST_F(TitleListTest, WearingSetsTheAccountTitleAndTheLobbyBadgeAndRefusalsSendNothing) {
    Open();
    // Level 10 is below the 30 that title 1102 asks for, so it can be selected but not worn.
    GX::pd->heroData->Level = 10;
    screen.Click(ProfilePath("Tabs/Title"));
    server.ClearReceived();
    screen.Click(ProfilePath("Titles/Wear"));
    EXPECT_EQ(Toast(), "선택된 칭호가 없습니다.");
    screen.Click(Cell("title_1102"));
    screen.Click(ProfilePath("Titles/Wear"));
    EXPECT_EQ(Toast(), "장착할 수 없는 칭호 입니다.");
    // Gives a wrongly sent request time to reach the server before its absence is checked; the two
    // refusals above must be decided on the client.
    Settle();
    EXPECT_TRUE(Received("VHAccount/EquipUserTitle").empty());

    screen.Click(Cell("title_1101"));
    screen.Click(ProfilePath("Titles/Wear"));
    Settle();
    ASSERT_EQ(Received("VHAccount/EquipUserTitle").size(), 1u);
    EXPECT_EQ(server.Account()["tbl_user"]["user_title"], 1101);
    EXPECT_EQ(GX::pd->user_title, 1101);
    EXPECT_TRUE(screen.Active(Cell("title_1101/Equip")));
    EXPECT_FALSE(screen.Active(Cell("title_1101/Select"))) << "the redraw clears the selection";
    EXPECT_EQ(Toast(), "칭호를 장착했습니다.");
    auto* badge = Lobby().Owner().Find("UI/Identity/Title");
    ASSERT_NE(badge, nullptr);
    ASSERT_GE(badge->ChildCount(), 1u);
    // The badge is taken from the holder's last child, which is why at least one child is required
    // first.
    auto* slot = badge->Child(badge->ChildCount() - 1)->GetComponent<TitleSlotItem>();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->GetSpec()->title_id, 1101);
    EXPECT_TRUE(slot->m_bisView);
}

TEST_F(ProfileScreenTest, TheSkillScreensDescriptionResetRefreshesTheLobbyBadges) {
    Open();
    screen.Click(ProfilePath("Close"));
    Settle();
    // The close has emptied the list of new relics, so the dot starts off and its later appearance
    // can be put down to the entry added next.
    EXPECT_FALSE(screen.Active("UI/Menu/Info/Noti"));
    GX::gd->newEdgeorPortraitList.push_back(GX::gd->relicDBList.Find("R_8101"));
    // Adding to the list redraws nothing by itself; this call makes the lobby look at it again. No
    // relic is owned in this test, so the list entry alone is enough to light the dot.
    Lobby().pop->cPopSkill->DisableDesc();
    EXPECT_TRUE(screen.Active("UI/Menu/Info/Noti"));
}

} // namespace
