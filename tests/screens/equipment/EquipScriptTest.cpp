// The client's own script, from boot on against the local server: the player opens the
// equipment screen from the lobby, turns to the second loadout page, equips the weapon
// there from its detail and closes the screen, which refreshes the lobby; and the hero stat
// panel and the costume tab's page widgets, as a player opens them.
#include "../ScriptFixture.h"
#include "client/ClientScript.h"
#include "data/GameData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "engine/ui/Widget.h"
#include "platform/Log.h"
#include "state/UnitData.h"
#include "support/LocalServer.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using EquipScriptTest = ScriptTest;

TEST_F(EquipScriptTest, APlayerEquipsTheWeaponOnTheSecondPageAndClosesTheScreen) {
    const auto option = [&](const char* field) { return server.Account()["tbl_user_option"][field]; };
    const std::string first = option("equip_item_list_1");
    ASSERT_EQ(first.substr(0, first.find('/')), "50000000001");
    ASSERT_EQ(option("equip_item_list_2"), "");

    const std::string script = client::PlayerScript();
    engine.GetScenes().Load("LogoScene");
    client::ScriptRunner runner(engine, nullptr);
    ASSERT_TRUE(runner.Run(client::ParseScript(script.substr(0, script.find("click MainScene/UI/Menu/Zone")))))
        << runner.Failure();

    // Closing the screen refreshes the lobby; the script ends as the request leaves.
    const auto refreshed = [&] {
        for (const auto& r : server.Received())
            if (r.path == "VHAccount/RefreshLobby") return !GX::gd->IsConnecting();
        return false;
    };
    ASSERT_TRUE(testing_support::FramesUntil(engine, refreshed));

    EXPECT_EQ(option("current_equip_slot_index"), 2);
    const std::string second = option("equip_item_list_2");
    EXPECT_EQ(second.substr(0, second.find('/')), "50000000001") << second;
    EXPECT_EQ(option("equip_item_list_1"), first);
    const auto& pd = *GX::pd;
    EXPECT_EQ(pd.current_ui_slot_page_equip, 1);
    ASSERT_TRUE(pd.equipped_slot_equip[1][0]);
    EXPECT_EQ(pd.equipped_slot_equip[1][0]->equip_uid, 50000000001);

    std::vector<std::string> paths;
    for (const auto& r : server.Received()) paths.push_back(r.path);
    const auto equipped = std::find(paths.begin(), paths.end(), "VHItem/EquipUserItem");
    ASSERT_NE(equipped, paths.end());
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "VHItem/EquipUserItem"), 1);
    EXPECT_NE(std::find(equipped, paths.end(), "VHAccount/RefreshLobby"), paths.end())
        << "closing the screen refreshes the lobby";
}

// The stat button opens the hero's numbers; the costume tab shows its page label, arrows, hero
// point and count, and its arrow turns the page.
TEST_F(EquipScriptTest, TheStatPanelShowsTheHerosNumbersAndTheCostumeTabItsPageWidgets) {
    platform::LogCapture log;
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Equip
click MainScene/Popups/PopEquip/SlotInfo/BtnStat
shown MainScene/Popups/PopEquip/HeroStat/Base/Att/txt_num
wait 1
)");
    if (HasFatalFailure()) return;
    const UnitData& hero = *GX::pd->heroData;
    Play("text MainScene/Popups/PopEquip/HeroStat/Base/Att/txt_num " + std::to_string(hero.AttackPoint) +
         "\ntext MainScene/Popups/PopEquip/HeroStat/Base/Hp/txt_num " + std::to_string(hero.MaxHealthPoint) + "\n");
    EXPECT_FALSE(log.Contains("is null")) << "every label the panel writes is there";

    Play(R"(click MainScene/Popups/PopEquip/StatTabs/Avatar
text MainScene/Popups/PopEquip/SlotPage/SlotNum 1
shown MainScene/Popups/PopEquip/SlotPage/PageArrows/Dots
shown MainScene/Popups/PopEquip/SlotPage/HeroPoint
text MainScene/Popups/PopEquip/Count 2/2
click MainScene/Popups/PopEquip/SlotPage/PageArrows/Next
text MainScene/Popups/PopEquip/SlotPage/SlotNum 2
click MainScene/Popups/PopEquip/SlotPage/PageArrows/Prev
text MainScene/Popups/PopEquip/SlotPage/SlotNum 1
)");
    if (HasFatalFailure()) return;
    const engine::GameObject* point = engine.FindObject("MainScene/Popups/PopEquip/SlotPage/HeroPoint");
    ASSERT_NE(point, nullptr);
    EXPECT_NE(point->GetComponent<engine::Label>()->PlainText(), "") << "the costume page's hero point";
}

} // namespace
