// The champion's enhancement popup as a player meets it, from boot on against the local
// server: the immortal ring at +20 opens the dial in its red ring and decoration, and the hell
// sword, of the grade between the supernova and the immortal pieces, is enhanced by its grade's
// row, with no lookup of a missing row on the way.
#include "../ScriptFixture.h"
#include "screens/equipment/PopEnhance.h"
#include "support/LocalServer.h"

#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "platform/Log.h"

#include <cstdint>

namespace {

devserver::Options ChampionOptions() {
    devserver::Options options = testing_support::VeteranOptions();
    options.champion = true;
    return options;
}

class EnhanceLookScriptTest : public ScriptTest {
protected:
    EnhanceLookScriptTest() : ScriptTest(ChampionOptions()) {}
};

TEST_F(EnhanceLookScriptTest, AnItemAtPlusTwentyOpensTheDialInItsRedRing) {
    // The inventory lists the highest level first: the +20 ring.
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Equip
click "MainScene/Popups/PopEquip/Equip/Grid/CellTemplate: 0x0"
text MainScene/Popups/PopEquip/PopEquipInfo/Name 불멸의 반지
click MainScene/Popups/PopEquip/PopEquipInfo/Buttons/Enhance
text MainScene/Popups/PopEquip/PopEnhance/Info/Dial/Level +20
shown MainScene/Popups/PopEquip/PopEnhance/Info/Dial/Hell
shown MainScene/Popups/PopEquip/PopEnhance/Info/Dial/RedRing
wait 1.5
)");
    if (HasFatalFailure()) return;
    const engine::GameObject* popup = engine.FindObject("MainScene/Popups/PopEquip/PopEnhance");
    ASSERT_NE(popup, nullptr);
    const PopEnhance& enhance = *popup->GetComponent<PopEnhance>();
    ASSERT_TRUE(enhance.spr_redring);
    EXPECT_FLOAT_EQ(enhance.spr_redring->fillAmount, 1.0f) << "the ring fills in its second";
    ASSERT_TRUE(enhance.tex_circle);
    EXPECT_EQ(enhance.tex_circle->color, enhance.hellColor);
}

TEST_F(EnhanceLookScriptTest, TheHellSwordIsEnhancedAtTheRateAndCostOfItsGradesRow) {
    constexpr std::int64_t kHellSword = 50000000219; // W_0_201, grade 7, at +1
    platform::LogCapture log;
    PlayFromTheLobby("click MainScene/UI/Menu/Equip\nwait 1\n");
    if (HasFatalFailure()) return;
    // The server's rolls are played in EnhanceRollsScriptTest; this test reads the rate, the
    // cost and the grade-7 look after a success, so the one try is scripted to succeed.
    server.SetEnhanceOutcomes({"SUCCESS"});
    // The try from +1 to +2 of a grade-7 item: 88 against 12, 14,000 gold.
    Play("click " + EquipCellPath(kHellSword) + R"(
text MainScene/Popups/PopEquip/PopEquipInfo/Name 지옥의 검
click MainScene/Popups/PopEquip/PopEquipInfo/Buttons/Enhance
text MainScene/Popups/PopEquip/PopEnhance/Info/Dial/Level +1
text MainScene/Popups/PopEquip/PopEnhance/Info/Rate/Value 88.00%
text MainScene/Popups/PopEquip/PopEnhance/Info/Cost/Cost0/lb_value 14,000
click MainScene/Popups/PopEquip/PopEnhance/Info/BtnEnhance
click MainScene/Popups/PopEquip/PopEnhance/PopEquipEnhanceWarning/Ok
text MainScene/Popups/PopEquip/PopEnhance/Result/Line +2 강화에 성공하였습니다.
text MainScene/Popups/PopEquip/PopEnhance/Info/Rate/Value 82.00%
text MainScene/Popups/PopEquip/PopEnhance/Info/Cost/Cost0/lb_value 21,000
)");
    if (HasFatalFailure()) return;
    const auto account = server.Account();
    for (const auto& item : account["tbl_user_item_list"])
        if (item["item_uid"] == kHellSword) {
            EXPECT_EQ(item["item_level"], 2);
        }
    EXPECT_FALSE(log.Contains("null key")) << "every grade an item has is a grade of the enhancement table";
    for (const auto& r : server.Received())
        EXPECT_EQ(r.json.find("null key"), std::string::npos) << r.path << " carried " << r.json;
}

} // namespace
