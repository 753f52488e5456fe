// The vehicle screen by taps against the local server. The vehicles open at level 20, so the
// new player (level 15) meets only the lock on the menu button; the veteran's 1,000 coins buy
// the silver wolf, second on the all tab, through the confirm popup, and the wolf is ridden by
// the lobby hero once equipped and left again. The red dots of the tabs and the lobby's
// vehicle badge follow what the veteran and the champion can pay, the stat page tells the
// passive of the horse every account starts with in the options' own words, and a companion's
// detail counts the horse's speed and the party healer's defence among its bonuses.
#include "../ScriptFixture.h"
#include "app/MainScene.h"
#include "app/PopupManager.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "screens/hero/PopVehicle.h"
#include "screens/hero/PopVehicleStat.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "support/AccountScripts.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

/// A script fixture that reads the vehicle screen's tab dots.
template <class Fixture>
class VehicleDots : public Fixture {
protected:
    /// Which tab dots are lit, in tab order: the tab's digit when lit, '-' when not.
    [[nodiscard]] std::string LitTabs() const {
        std::string lit;
        for (char tab = '0'; tab < '4'; ++tab)
            lit += this->Shown(std::string("MainScene/Popups/PopVehicle/Tabs/Tab") + tab + "/Noti") ? tab : '-';
        return lit;
    }
};

using VehicleScriptTest = ScriptTest;
using VeteranVehicleScriptTest = VehicleDots<VeteranScriptTest>;
using ChampionVehicleScriptTest = VehicleDots<ChampionScriptTest>;

constexpr const char* kBadge = "MainScene/UI/Menu/Vehicle/Noti";

using testing_support::BuyVehicleOnTheAllTabScript;

TEST_F(VehicleScriptTest, TheNewPlayerMeetsTheLockWhichTellsTheLevelAndNoBadge) {
    // The lock lies over the menu button, so a tap lands on it.
    PlayFromTheLobby(R"(shown MainScene/UI/Menu/Vehicle/Lock
click MainScene/UI/Menu/Vehicle/Lock
text MainScene/UI/LineMsg/Text 레벨 20 달성 시 개방
)");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Shown("MainScene/Popups/PopVehicle"));
    EXPECT_FALSE(Shown(kBadge)) << "the wolf the coins would pay is behind the lock";
}

TEST_F(VeteranVehicleScriptTest, TheCoinsBuyTheSilverWolfWhichTheLobbyHeroThenRides) {
    ASSERT_EQ(server.Account()["tbl_user"].value("user_immortal_coin", std::int64_t{0}), 1000);
    PlayFromTheLobbyPastItsPopups(R"(click MainScene/UI/Menu/Vehicle
click MainScene/Popups/PopVehicle/Tabs/Tab2
click MainScene/Popups/PopVehicle/List/Cells/Cell1
text MainScene/Popups/PopVehicle/Info/Name 은빛 늑대
click MainScene/Popups/PopVehicle/Info/Buy
click MainScene/Popups/PopConfirm/Yes
text MainScene/UI/LineMsg/Text 은빛 늑대을(를) 구입하였습니다.
settle
shown MainScene/Popups/PopVehicle/Info/Equip
click MainScene/Popups/PopVehicle/Info/Equip
settle
shown MainScene/Popups/PopVehicle/Info/UnEquip
)");
    if (HasFatalFailure()) return;
    const auto account = server.Account();
    EXPECT_EQ(account["tbl_user"].value("user_immortal_coin", std::int64_t{-1}), 0);
    bool owned = false;
    for (const auto& vehicle : account["tbl_user_vehicle_list"])
        owned = owned || vehicle.value("vehicle_id", "") == "V_002";
    EXPECT_TRUE(owned);
    EXPECT_EQ(account["tbl_user_option"].value("equip_vehicle", ""), "V_002");
    EXPECT_EQ(GX::pd->VehicleEquipSlot, "V_002");
    MainScene& lobby = *GX::gd->GetMainSceneComponent();
    EXPECT_TRUE(lobby.pos_vehicle->ActiveSelf()) << "the lobby hero rides it";

    Play("click MainScene/Popups/PopVehicle/Info/UnEquip\nsettle\nshown "
         "MainScene/Popups/PopVehicle/Info/Equip\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(server.Account()["tbl_user_option"].value("equip_vehicle", "x"), "");
    EXPECT_FALSE(lobby.pos_vehicle->ActiveSelf());
}

TEST_F(VeteranVehicleScriptTest, HoldingTheHorsesSkillCellsShowsItsPassivesCardUntilReleased) {
    // The screen opens on the special tab's first row, the horse, with a passive and an active
    // skill cell; a press on either shows the card of the row's passive skill.
    PlayFromTheLobbyPastItsPopups("click MainScene/UI/Menu/Vehicle\ntext MainScene/Popups/PopVehicle/Info/Name 갈색 말\n");
    if (HasFatalFailure()) return;
    const std::string card = "MainScene/Popups/PopVehicle/Info/SkillInfo";
    std::vector<std::string> namesShown; // the card's name each time it comes up
    bool up = false;
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const bool now = Shown(card);
        if (now && !up)
            if (const engine::GameObject* name = engine.FindObject(card + "/Name"))
                namesShown.push_back(name->GetComponent<engine::Label>()->PlainText());
        up = now;
    });
    for (const char* cell : {"Skills/Passive", "ActiveSkill"}) {
        Play(std::string("hold MainScene/Popups/PopVehicle/Info/") + cell + " 1\nwait 0.2\n");
        if (HasFatalFailure()) return;
        EXPECT_FALSE(Shown(card)) << cell << ": the release hides the card";
    }
    EXPECT_EQ(namesShown, (std::vector<std::string>{"질주", "질주"}));
}

TEST_F(VeteranVehicleScriptTest, AGriffonTheCoinsCannotPayIsRefusedOnTheClientWithAToast) {
    // The griffon costs 3,000 coins; the veteran holds 1,000: no confirm, nothing sent.
    PlayFromTheLobbyPastItsPopups(R"(click MainScene/UI/Menu/Vehicle
click MainScene/Popups/PopVehicle/Tabs/Tab2
click MainScene/Popups/PopVehicle/List/Cells/Cell2
text MainScene/Popups/PopVehicle/Info/Name 그리폰
click MainScene/Popups/PopVehicle/Info/Buy
text MainScene/UI/LineMsg/Text 불멸 주화이(가) 부족하여 구매할 수 없습니다.
settle
)");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Shown("MainScene/Popups/PopConfirm"));
    for (const auto& r : server.Received()) EXPECT_NE(r.path, "VHVehicle/VehicleBuy");
    EXPECT_EQ(server.Account()["tbl_user"].value("user_immortal_coin", std::int64_t{-1}), 1000);
}

TEST_F(VeteranVehicleScriptTest, TheWolfTheCoinsPayLightsTheAllTabAndTheBadgeUntilBought) {
    PlayFromTheLobbyPastItsPopups("");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Shown(kBadge)) << "the silver wolf is payable";
    // The wolf is of type 2, listed on the all tab only; the griffons cost more than the coins.
    Play("click MainScene/UI/Menu/Vehicle\nshown MainScene/Popups/PopVehicle\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(LitTabs(), "--2-");
    EXPECT_FALSE(Shown("MainScene/Popups/PopVehicle/List/Cells/Cell0/Noti")) << "the owned horse";
    Play("click MainScene/Popups/PopVehicle/Tabs/Tab2\n");
    EXPECT_TRUE(Shown("MainScene/Popups/PopVehicle/List/Cells/Cell1/Noti")) << "the wolf's cell";
    EXPECT_FALSE(Shown("MainScene/Popups/PopVehicle/List/Cells/Cell2/Noti")) << "the griffon's cell";

    Play(BuyVehicleOnTheAllTabScript(1, "은빛 늑대"));
    if (HasFatalFailure()) return;
    EXPECT_EQ(LitTabs(), "----");
    Play("click MainScene/Popups/PopVehicle/Close\nwait 1\n");
    EXPECT_FALSE(Shown(kBadge)) << "nothing left to pay";
}

TEST_F(VeteranVehicleScriptTest, TheStatPageTellsTheHorsesPassiveInTheOptionsWords) {
    // The horse every account starts with speeds the whole party.
    PlayFromTheLobbyPastItsPopups(R"(click MainScene/UI/Menu/Vehicle
click MainScene/Popups/PopVehicle/StatButton
shown MainScene/Popups/PopVehicle/Stat
text MainScene/Popups/PopVehicle/Stat/PassiveStat 일행 이동 속도 +5.00
)");
    if (HasFatalFailure()) return;
    // The relic rows by vehicle type, each times the owned vehicles of its type: one horse, no
    // wolf, no griffon.
    EXPECT_EQ(GX::gd->GetMainSceneComponent()->pop->cPopVehicle->cPopVehicleStat->lb_relicStat->text,
              "생명력 +100.0\n방어력 +0.0\n공격력 +0.0\n치명타 확률 +0.0%");
}

TEST_F(VeteranVehicleScriptTest, APartyCompanionsDetailCountsTheHorsesSpeedAndTheHealersDefence) {
    // The skill column of the first companion's bonuses: the horse's 5 move speed for the whole
    // party, and the 3 % defence the healer F_006's command gives everyone.
    PlayFromTheLobbyPastItsPopups(R"(click MainScene/UI/Menu/Friend
click MainScene/Popups/PopFriend/Party/Slot0
click MainScene/Popups/PopFriend/PopFriendInfo/Buttons/Detail
click MainScene/Popups/PopFriendInfoDetail/Tabs/TabInfo
settle
text MainScene/Popups/PopFriendInfoDetail/Info/SubStat/MoveSpeed/txt_num5 5.00%
text MainScene/Popups/PopFriendInfoDetail/Info/MainStat/Def/txt_num5 3.00%
)");
}

TEST_F(ChampionVehicleScriptTest, TheGriffonsLightTheOtherTabAndTheBadgeUntilBothAreBought) {
    PlayFromTheLobby("");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Shown(kBadge));
    // Its coins pay the wolf or the griffon, its VIP points the golden griffon.
    Play("click MainScene/UI/Menu/Vehicle\nshown MainScene/Popups/PopVehicle\nclick MainScene/Popups/PopVehicle/Tabs/Tab3\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(LitTabs(), "--23");
    EXPECT_TRUE(Shown("MainScene/Popups/PopVehicle/List/Cells/Cell0/Noti")) << "the griffon";
    EXPECT_TRUE(Shown("MainScene/Popups/PopVehicle/List/Cells/Cell1/Noti")) << "the golden griffon";

    Play(BuyVehicleOnTheAllTabScript(2, "그리폰"));
    if (HasFatalFailure()) return;
    EXPECT_EQ(server.Account()["tbl_user"].value("user_immortal_coin", std::int64_t{-1}), 0);
    EXPECT_EQ(LitTabs(), "--23") << "the golden griffon is still payable";
    Play(BuyVehicleOnTheAllTabScript(3, "황금 그리폰"));
    if (HasFatalFailure()) return;
    EXPECT_EQ(LitTabs(), "----");
    Play("click MainScene/Popups/PopVehicle/Close\nwait 1\n");
    EXPECT_FALSE(Shown(kBadge));
}

} // namespace
