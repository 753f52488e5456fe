// The three loadout screens as the PVP scene ships them, on the veteran's account by taps: from
// the lobby an opponent is chosen, each screen opens from the ready screen's buttons, a ring, a
// companion and a skill change,
// and each close reloads the own record once before the screen goes; the ready screen's
// player panel and camp then show the server's copy, and the server's page 99 holds the
// changes. No widget the screens link is missing from the template.
#include "PvpLoadoutFixture.h"

#include "battle/FriendUnit.h"
#include "data/GameData.h"
#include "engine/ui/Widget.h"
#include "platform/Log.h"
#include "screens/equipment/EquipIcon.h"
#include "pvp/loadout/PVPFriendSlots.h"
#include "pvp/loadout/PVPPopEquip.h"
#include "pvp/loadout/PVPPopEquip_AvatarInfo.h"
#include "pvp/loadout/PVPPopEquip_EquipInfo.h"
#include "pvp/match/PVPPopReadyBattle.h"
#include "pvp/match/PVPPopupManager.h"
#include "pvp/loadout/PVPPopFriend.h"
#include "pvp/loadout/PVPPopSkill.h"
#include "pvp/loadout/PVPSlot_FriendIcon.h"
#include "pvp/match/PVPCamp.h"
#include "pvp/match/PVPSlot_ReadyBattle_UserInfo.h"
#include "screens/hero/HeroPlay.h"
#include "screens/hero/SlotHeroSkill.h"
#include "state/AvatarData.h"
#include "state/EquipData.h"
#include "state/FriendData.h"
#include "state/OtherUserInfo.h"
#include "support/ScreenHarness.h"
#include "wire/FriendRecords.h"
#include "wire/AccountRecords.h"

#include <algorithm>
#include <string>

namespace {

// The veteran's second ring (its PVP page wears the first at position 8, so the next goes to
// 9) and its rider, in none of its PVP positions.
constexpr std::int64_t kPvpRing = 50000000112; // A_RG_2
constexpr std::int64_t kPvpRider = 70000000104; // F_004

class PvpShippedLoadoutTest : public PvpLoadoutTest {
protected:
    void SetUp() override {
        PvpLoadoutTest::SetUp();
        EnterPvp(nullptr, stageplay::Veteran());
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(GX::pd->dicHeroSkills.contains("HS_N_ACTIVE")) << "the account has learnt the active skill";
        PickOpponent();
        ASSERT_FALSE(HasFailure());
        ready.SetRoot(Ready().Owner());
    }

    PVPPopReadyBattle& Ready() { return *Ui().cPopupManager->cPopReadyBattle.Get(); }
    [[nodiscard]] std::size_t Reloads() const { return Received("VHAccount/OtherUserInfo").size(); }
    /// Closes a loadout screen and waits until the reload let it go.
    void CloseThroughReload(engine::GameObject& screen) {
        Settle();
        testing_support::ScreenHarness closer(engine, &screen);
        const std::size_t before = Reloads();
        ASSERT_TRUE(closer.Click("BtnClose"));
        ASSERT_TRUE(Until([&] { return !screen.ActiveSelf(); }));
        EXPECT_EQ(Reloads(), before + 1) << screen.Name() << " reloads the own record once";
        EXPECT_TRUE(Ready().Owner().Find("Button")->ActiveSelf()) << "the ready screen shows again";
    }

    testing_support::ScreenHarness ready{engine};
};

TEST_F(PvpShippedLoadoutTest, TheShippedScreensChangeTheLoadoutAndTheReadyScreenShowsTheServersCopy) {
    platform::LogCapture log;

    // The equipment screen: the hero model stands in it, dressed; a ring goes to position 9.
    ASSERT_TRUE(ready.Click("Button/Grid/EQUIP"));
    PVPPopEquip& equip = *Ready().cPopEquip.Get();
    ASSERT_TRUE(equip.Owner().ActiveSelf());
    EXPECT_FALSE(Ready().Owner().Find("Button")->ActiveSelf()) << "the ready screen hides behind it";
    HeroPlay* hero = Ui().UiHero();
    ASSERT_TRUE(hero) << "the scene's dresser has its rig";
    EXPECT_EQ(hero->Owner().Parent(), equip.trf_hero_pos.Get());
    EXPECT_TRUE(hero->Owner().ActiveInHierarchy());
    EXPECT_EQ(equip.cSlot_equipped_equip.size(), 11u);
    EXPECT_EQ(equip.button_inven_tab.size(), 5u);
    EXPECT_EQ(equip.lb_inven_count->text, std::to_string(equip.list_current_view_equip.size()) + "/100");
    const auto ring = GX::pd->GetEquipData(kPvpRing);
    ASSERT_TRUE(ring);
    TapCell<PVPSlot_EquipItem>(
        *equip.grid_equip, [](const PVPSlot_EquipItem& c) { return c.cEquipData && c.cEquipData->equip_uid == kPvpRing; },
        "the second ring");
    PVPPopEquip_EquipInfo& info = *equip.cPopEquipInfo.Get();
    ASSERT_TRUE(info.Owner().ActiveSelf());
    EXPECT_EQ(info.cEquipIcon->equipData, ring) << "the detail's icon comes with the layout";
    Settle(); // the detail's opening
    testing_support::ScreenHarness detail(engine, &info.Owner());
    ASSERT_TRUE(detail.Click("Button/BtnEquip"));
    Settle();
    EXPECT_FALSE(info.Owner().ActiveSelf());
    EXPECT_EQ(Cell(Option("pvp_item_list"), 9), std::to_string(kPvpRing));
    // The costume view draws its cells through their costume icons.
    ASSERT_TRUE(testing_support::ScreenHarness(engine, &equip.Owner()).Click("BottomMenu/AVATAR"));
    EXPECT_TRUE(equip.obj_view_avatar->ActiveSelf());
    CloseThroughReload(equip.Owner());
    EXPECT_FALSE(hero->Owner().ActiveSelf()) << "the hero model went back to its hidden home";
    EXPECT_EQ(hero->Owner().Parent(), Ui().trf_pos_hero.Get());
    const auto& items = GX::pd->pvp_user_info_player->option_info.pvp_user_items;
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const auto& i) { return i && i->item_uid == kPvpRing; }))
        << "the player's record is the server's copy";

    // The companion screen: the rider goes to the first position.
    ASSERT_TRUE(ready.Click("Button/Grid/FRIEND"));
    PVPPopFriend& party = *Ready().cPopFriend.Get();
    ASSERT_TRUE(party.Owner().ActiveSelf());
    testing_support::ScreenHarness friends(engine, &party.Owner());
    ASSERT_TRUE(friends.Click("PartySlot/Button/BtnSetParty"));
    ASSERT_TRUE(friends.Click("Inventory/GradeTab/ANCIENT")); // the rider's grade
    TapCell<PVPSlot_FriendItem>(
        *party.grid_inven, [](const PVPSlot_FriendItem& c) { return c.cFriendData && c.cFriendData->unit_uid == kPvpRider; },
        "the rider");
    Settle();
    ASSERT_TRUE(friends.Click("PartySlot/Equipped/Slot_Equipped_Friend_1"));
    Settle();
    EXPECT_EQ(Cell(Option("pvp_friend_list"), 0), std::to_string(kPvpRider));
    CloseThroughReload(party.Owner());
    PVPSlot_ReadyBattle_UserInfo& panel = *Ready().cSlot_userInfo_player.Get();
    auto* first = panel.Owner().Find("Friends/F0")->GetComponent<PVPSlot_FriendIcon>();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->obj_info->ActiveSelf()) << "the player's panel shows the placed companion";
    EXPECT_EQ(first->spr_friend_icon->spriteName, "F_004");
    const auto& camp = Manager()->cPlayerCamp->list_friend_unit;
    EXPECT_TRUE(std::any_of(camp.begin(), camp.end(), [](const auto& unit) { return unit.Get() != nullptr; }))
        << "the player's camp was rebuilt with the companion";

    // The skill screen: the learnt active skill is picked and saved on close.
    ASSERT_TRUE(ready.Click("Button/Grid/SKILL"));
    PVPPopSkill& skills = *Ready().cPopSkill.Get();
    ASSERT_TRUE(skills.Owner().ActiveSelf());
    EXPECT_EQ(skills.list_skill_slot.size(), 5u);
    testing_support::ScreenHarness skillScreen(engine, &skills.Owner());
    ASSERT_TRUE(skillScreen.Click("HeroSkillSlot/ACTIVE"));
    ASSERT_TRUE(skillScreen.Click("SkillList/Grid/Slot_0"));
    EXPECT_EQ(GX::pd->equipped_pvp_skill[0][1], "HS_N_ACTIVE");
    CloseThroughReload(skills.Owner());
    EXPECT_EQ(Received("VHUserOption/SetUserSkill").size(), 1u);
    EXPECT_EQ(Cell(Option("pvp_skill_list"), 1), "HS_N_ACTIVE") << "the server keeps the pick on page 99";
    EXPECT_EQ(GX::pd->pvp_user_info_player->option_info.pvp_user_skills[0][1], "HS_N_ACTIVE");

    for (const auto& line : log.Lines())
        EXPECT_NE(line.type, platform::LogType::Warning) << line.text;
}

TEST_F(PvpShippedLoadoutTest, TheOpponentDetailDressesTheSceneHeroAndSendsItHome) {
    ASSERT_TRUE(ready.Click("Button/BtnOpponentUserInfo"));
    HeroPlay* hero = Ui().UiHero();
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->Owner().ActiveInHierarchy()) << "the hero model stands in the detail";
    EXPECT_NE(hero->Owner().Parent(), Ui().trf_pos_hero.Get());
    PVPPopStack::Close(); // the back key closes the detail
    EXPECT_EQ(hero->Owner().Parent(), Ui().trf_pos_hero.Get());
    EXPECT_FALSE(hero->Owner().ActiveSelf());
}

} // namespace
