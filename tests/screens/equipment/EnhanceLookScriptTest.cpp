// The enhancement popup's +20 look as a player meets it, from boot on against the local server:
// the champion's immortal ring at +20 opens the dial in its red ring and decoration.
#include "../ScriptFixture.h"
#include "screens/equipment/PopEnhance.h"
#include "support/LocalServer.h"

#include "engine/GameObject.h"
#include "engine/ui/Widget.h"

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

} // namespace
