// The stat text of the jewels set in an item.
#include "DisplayFixture.h"
#include "rules/display/JewelStatText.h"
#include "state/EquipData.h"

namespace display_test {
namespace {

class JewelStatTextTest : public DisplayTest {};

TEST_F(JewelStatTextTest, OneLinePerSetJewelAtTheItemsPartAndNoneForAJewelWithoutARow) {
    OptionDescDB attack;
    attack.option_id = 0;
    attack.ui_format = "공격력 +{0}";
    gd.dicOptionDescDB.TryAdd(0, attack);
    OptionDescDB health;
    health.option_id = 7;
    health.ui_format = "체력 +{0}";
    gd.dicOptionDescDB.TryAdd(7, health);
    JewelDB ruby;
    ruby.JewelID = "J_RUBY";
    // The option arrays are indexed by equipment part: the helm reads index 2, the weapon index 0.
    ruby.option_type[2] = 7; // in a helm
    ruby.option_value[2] = 150;
    ruby.option_type[0] = 0;
    ruby.option_value[0] = 30;
    gd.jewelDBDic.TryAdd("J_RUBY", ruby);

    EquipData helm;
    helm.Type = GameType::E_EquipType::HELM;
    // Only the two J_RUBY entries yield lines; "~", "h" and the rowless J_LOST leave no blank
    // line, and no newline follows the last one.
    helm.JewelSlot = {"~", "h", "J_RUBY", "J_LOST", "J_RUBY"};
    EXPECT_EQ(display::GetUIJewelStatText(gd, helm), "체력 +150\n체력 +150");
    // The jewels stay the same, so the change from 150 to 30 comes from the item's type alone.
    helm.Type = GameType::E_EquipType::WEAPON;
    EXPECT_EQ(display::GetUIJewelStatText(gd, helm), "공격력 +30\n공격력 +30");
    helm.JewelSlot = {"h", "J_LOST", "~", "~", "~"};
    EXPECT_EQ(display::GetUIJewelStatText(gd, helm), "") << "no set jewel with a row: no text";
}

} // namespace
} // namespace display_test
