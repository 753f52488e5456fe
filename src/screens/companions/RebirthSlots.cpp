#include "screens/companions/RebirthSlots.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "screens/companions/FriendIcon.h"
#include "screens/companions/PopRebirthFriend.h"
#include "screens/shop/ShopWidgets.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"

void RebirthFriendSlot::SetData(std::shared_ptr<FriendData> unit) {
    FriendData_ = std::move(unit);
    RefreshUI();
}

void RebirthFriendSlot::RefreshUI() {
    if (auto* icon = FriendIcon_.Get()) icon->SetData(FriendData_);
}

void RebirthFriendSlot::OnClick() {
    auto* panel = cParent.Get();
    if (!FriendData_ || !panel) return;
    panel->setfriendMat(FriendData_);
    panel->PlaySlotSound();
    shop::SetShown(gSelect, true);
}

void RebirthFriendSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &RebirthFriendSlot::OnClick);
}

void RebirthMatSlot::SetFriendData(std::shared_ptr<FriendData> unit) {
    auto* icon = slot_Friend.Get();
    if (!icon) return;
    Owner().SetActive(true);
    icon->SetData(std::move(unit));
}

void RebirthMatSlot::AllClose() {
    shop::SetShownOf(spr_Mat, false);
    shop::SetShownOf(lb_Cost, false);
    if (auto* icon = slot_Friend.Get()) icon->SetData(nullptr);
}

void RebirthMatSlot::SetMatData(const std::string& name, const std::string& kind) {
    Owner().SetActive(true);
    shop::SetShownOf(spr_Mat, true);
    if (kind == "mat") {
        const std::string* sprite = GX::gd->GetUIMoney_sprite_name(name);
        shop::SetSprite(spr_Mat, sprite ? *sprite : name);
        return;
    }
    shop::SetSprite(spr_Mat, name);
}

void RebirthMatSlot::SetCostData(const std::string& kind, std::int64_t amount) {
    Owner().SetActive(true);
    shop::SetShownOf(lb_Cost, true);
    const std::string text = std::to_string(amount);
    if (auto* label = lb_Cost.Get())
        label->text = GX::pd->GetOwnMoney(kind) < amount ? "[ff0000ff]" + text + "[-]" : text;
}
