// The VIP page's one-time gifts as a player leafs through them, from boot on against the local
// server: equipment with its level and grade frame, a companion, a costume and jewels.
#include "../ScriptFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "screens/shop/PopVip.h"

#include <string>

namespace {

using VipGiftScriptTest = ScriptTest;

/// The shown icon of a gift cell and its count.
struct GiftLook {
    std::string icon, count;
};

TEST_F(VipGiftScriptTest, TheRankPagesShowTheirEquipmentCompanionCostumeAndJewelGifts) {
    PlayFromTheLobby("click MainScene/UI/Menu/Vip\nshown MainScene/Popups/PopVip/Gifts\n");
    if (HasFatalFailure()) return;
    const auto look = [&](int gift) {
        const engine::GameObject* cell = engine.FindObject("MainScene/Popups/PopVip/Gifts/Gift" + std::to_string(gift));
        if (!cell || !cell->ActiveInHierarchy()) return GiftLook{"hidden", ""};
        const auto& slot = *cell->GetComponent<BenefitVipSlot>();
        GiftLook out{"none", slot.lb_count ? slot.lb_count->text : "?"};
        for (const auto* sprite : {slot.spr_equip.Get(), slot.spr_friend.Get(), slot.spr_avatar.Get(), slot.spr_money.Get(),
                                   slot.spr_jewel.Get(), slot.spr_box.Get()})
            if (sprite && sprite->Owner().ActiveSelf()) out.icon = sprite->spriteName;
        return out;
    };
    const struct {
        int rank, gift;
        GiftLook want;
    } cases[] = {
        {3, 2, {"icon_W_0_101", "LV.3"}}, // the brave's sword at level 3
        {3, 4, {"F_003", "1"}},
        {4, 4, {"AV_A_W01", "1"}},
        {5, 4, {"JW_A_02", "3"}},
    };
    int rank = 1; // a new player's page opens on its own rank
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        for (; rank < c.rank; ++rank) Play("click MainScene/Popups/PopVip/Right\n");
        const GiftLook got = look(c.gift);
        EXPECT_EQ(got.icon, c.want.icon);
        EXPECT_EQ(got.count, c.want.count);
        if (c.gift == 2) {
            const auto& slot = *engine.FindObject("MainScene/Popups/PopVip/Gifts/Gift2")->GetComponent<BenefitVipSlot>();
            ASSERT_TRUE(slot.spr_equip_grade);
            EXPECT_EQ(slot.spr_equip_grade->spriteName, "GRADE_5");
        }
    }
}

} // namespace
