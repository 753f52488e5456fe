/*
 * Draws one reusable box cell. UpdateData passes the entry index to the owner's onUpdate, which
 * can answer with SetSlot or LockSlot. Both start from ResetSlot, so no part of the previous entry
 * stays visible.
 */
#include "screens/shop/SlotBoxItem.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "screens/shop/ShopWidgets.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/InventoryRecords.h"

#include <string>

void SlotBoxItem::UpdateData(std::int32_t entryIndex) {
    UIReuseScrollViewCell::UpdateData(entryIndex);
    if (onUpdate) onUpdate(*this, entryIndex);
}

void SlotBoxItem::ResetSlot() {
    boxData.reset();
    bIsLocked = false;
    shop::SetShown(obj_lock, false);
    shop::SetShown(obj_closed, false);
    shop::SetShown(obj_goods, false);
    shop::SetText(lb_goods, {});
    shop::SetSprite(spr_goods, {});
}

// The box comes in by value, so it survives ResetSlot dropping boxData even when a caller passes
// this cell's own box.
void SlotBoxItem::SetSlot(std::shared_ptr<BoxData> box) {
    ResetSlot();
    boxData = std::move(box);
    if (!boxData) return;
    if (!boxData->isOpened) {
        shop::SetShown(obj_closed, true);
        shop::SetSprite(spr_closed, "box_" + std::to_string(boxData->reward_type));
        return;
    }
    // An opened box shows the goods string it gave; an empty one shows nothing.
    if (boxData->openedGoodsType.empty()) return;
    shop::SetShown(obj_goods, true);
    shop::SetText(lb_goods,
                  boxData->openedGoodsType + ":" + boxData->openedGoodsMiddleId + ":" + boxData->openedGoodsValue);
    // Equipment data decides the picture first, then a money sprite for the type; failing both, an
    // avatar uses its value and other goods their middle id.
    std::string icon;
    if (boxData->Data) {
        if (const EquipDB* row = GX::gd->GetEquipDB(boxData->Data->EquipId)) icon = row->icon_id;
    } else if (const std::string* money = GX::gd->GetUIMoney_sprite_name(boxData->openedGoodsType)) {
        icon = *money;
    } else {
        icon = boxData->openedGoodsType == "avatar" ? boxData->openedGoodsValue : boxData->openedGoodsMiddleId;
    }
    shop::SetSprite(spr_goods, icon);
}

void SlotBoxItem::LockSlot() {
    ResetSlot();
    bIsLocked = true;
    shop::SetShown(obj_lock, true);
}

// Locked and empty cells report taps too, so the callback has to look at bIsLocked and boxData.
void SlotBoxItem::OnClick() {
    if (onClick_) onClick_(*this);
}

void SlotBoxItem::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &SlotBoxItem::OnClick);
}
