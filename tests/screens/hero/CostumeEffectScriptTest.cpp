// A costume's effect as a player meets it from boot against the local server: the veteran, a
// swordsman, buys the knight's greatsword in the costume shop and wears it from the equipment
// screen's costume tab; its glow hangs on the lobby hero's weapon bone, and the hero carries
// it into the battle.
#include "../ScriptFixture.h"

#include "app/MainScene.h"
#include "app/PopupManager.h"
#include "battle/HeroUnit.h"
#include "client/StageReport.h"
#include "client/StageScene.h"
#include "data/GameData.h"
#include "screens/equipment/PopEquip.h"
#include "screens/shop/AvatarShopWidgets.h"
#include "data/tables/AvatarTables.h"
#include "screens/hero/HeroPlay.h"
#include "screens/hero/UI_SetCostume.h"
#include "state/AvatarData.h"
#include "state/GX.h"
#include "ui/UIReuseGrid.h"

#include <functional>
#include <memory>
#include <string>

namespace {

constexpr const char* kCostume = "AV_A_W01";     ///< the knight's greatsword, a sword costume
constexpr const char* kGlow = "fx_sword_glow"; ///< its effect

/// Whether an object named `name` hangs anywhere below `root`.
bool Holds(const engine::GameObject& root, const std::string& name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        const engine::GameObject* child = root.Child(i);
        if (child->Name() == name || Holds(*child, name)) return true;
    }
    return false;
}

class CostumeEffectScriptTest : public VeteranScriptTest {
protected:
    void SetUp() override {
        VeteranScriptTest::SetUp();
        client::InstallStage(engine); // the stage scene the zone button loads, as the client's main has it
        report = std::make_unique<client::StageReport>(engine);
    }
    void TearDown() override {
        report.reset();
        VeteranScriptTest::TearDown();
    }
    std::unique_ptr<client::StageReport> report;
};

TEST_F(CostumeEffectScriptTest, AWornCostumesGlowHangsOnTheLobbyHeroAndGoesIntoBattle) {
    PlayFromTheLobby(R"(click MainScene/Popups/PopOfflineMode/Close
click MainScene/Popups/PopRankResult/Close
click MainScene/UI/Menu/Shop
click MainScene/Popups/PopShop/Tabs/Avatar
click MainScene/Popups/PopShop/AvatarShop/Tabs/Weapon
shown MainScene/Popups/PopShop/AvatarShop/List/Cells/Cell0
)");
    if (HasFatalFailure()) return;
    std::string sale; // the costume shop's cell that sells the knight's greatsword
    const engine::GameObject* cells = engine.FindObject("MainScene/Popups/PopShop/AvatarShop/List/Cells");
    ASSERT_NE(cells, nullptr);
    for (std::size_t i = 0; i < cells->ChildCount(); ++i)
        if (const auto* item = cells->Child(i)->GetComponent<AvatarShopItem>();
            item && cells->Child(i)->ActiveInHierarchy() && item->avatarShopDB && item->avatarShopDB->avatar_id_list == kCostume)
            sale = cells->Child(i)->Name();
    ASSERT_FALSE(sale.empty()) << "the weapon tab sells " << kCostume;
    Play("click MainScene/Popups/PopShop/AvatarShop/List/Cells/" + sale +
         "\nclick MainScene/Popups/PopShop/AvatarShop/Info/Buy\nclick MainScene/Popups/PopShop/BuyAvatar/Yes\nsettle\n"
         "click MainScene/Popups/PopShop/Close\nwait 1\nclick MainScene/UI/Menu/Equip\n"
         "click MainScene/Popups/PopEquip/StatTabs/Avatar\nwait 1\n");
    if (HasFatalFailure()) return;
    ASSERT_NE(GX::pd->GetAvatarData(kCostume), nullptr) << "bought";
    MainScene& lobby = *GX::gd->GetMainSceneComponent();
    const HeroPlay* figure = lobby.ui_setCostume->cHeroPlay.Get();
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(!figure->bone_eff_weapon || figure->bone_eff_weapon->Name() != kGlow) << "not worn yet";
    const std::string cell = CostumeCellPath(kCostume);
    ASSERT_FALSE(cell.empty()) << "the bought costume is listed on the first page";
    Play("click \"" + cell + "\"\n" +
         "click MainScene/Popups/PopEquip/PopAvatarInfo/BtnEquip\nsettle\nwait 1\n");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(figure->bone_eff_weapon) << "the glow hangs on the weapon bone";
    EXPECT_EQ(figure->bone_eff_weapon->Name(), kGlow);

    Play(R"(click MainScene/Popups/PopEquip/Close
wait 1
click MainScene/UI/Menu/Zone
click MainScene/Popups/PopZone/Join
scene GameScene
said wave 1,
)");
    if (HasFatalFailure()) return;
    const HeroUnit* hero = engine.FindComponent<HeroUnit>();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(Holds(hero->Owner(), kGlow)) << "the battle hero wears the glow";
}

} // namespace
