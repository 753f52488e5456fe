/*
 * Draws one socket of an item and, when it belongs to the item detail, opens the jewel panel for
 * that socket on a click. The path to the screen runs from the cell to its PopEquipInfo and on to
 * that popup's cParent; if either link is missing, the cell still draws but ignores clicks. The
 * selected socket is kept on the screen, so all cells of an item compare their index with the same
 * value.
 */
#include "screens/equipment/JewelHallItem.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/ui/WidgetTweens.h"
#include "screens/equipment/EquipLinks.h"
#include "screens/equipment/PopEquip.h"
#include "screens/equipment/PopEquipInfo.h"
#include "screens/equipment/PopJewelInfo.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "ui/PopStack.h"

#include <algorithm>

namespace {

using GameType::E_JewelStatus;

void JewelHallShow(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

} // namespace

void JewelHallItem::SetData(PopEquipInfo* popup, std::shared_ptr<EquipData> item, int socket) {
    cPopEquipInfo = popup;
    eData = std::move(item);
    index = socket;
    RefreshUI();
}

void JewelHallItem::HideAllStatus() {
    JewelHallShow(obj_lock, false);
    JewelHallShow(obj_hammer, false);
    if (auto* icon = spr_icon.Get()) icon->Owner().SetActive(false);
}

void JewelHallItem::RefreshUI() {
    // Marks from the previous item or status are cleared first, because the code below only
    // switches marks on.
    HideAllStatus();
    if (eData) {
        const E_JewelStatus status = GameData::GetJewelStatus(*eData, index);
        if (status == E_JewelStatus::HALL_POSSIBLE) JewelHallShow(obj_hammer, true);
        if (status == E_JewelStatus::JEWELED)
            if (auto* icon = spr_icon.Get()) {
                icon->Owner().SetActive(true);
                icon->spriteName = GameData::GetJewelKey(*eData, index);
            }
    }
    if (auto* label = lb_hole.Get()) label->text = text::Format("홈({0})", index + 1);
    const auto* popup = cPopEquipInfo.Get();
    const auto* screen = popup ? popup->cParent.Get() : nullptr;
    JewelHallShow(obj_selected, screen && index == screen->selectedJewelSlotIndex);
}

void JewelHallItem::OnClick() {
    auto* popup = cPopEquipInfo.Get();
    auto* screen = popup ? popup->cParent.Get() : nullptr;
    if (!screen || !eData) return;
    if (screen->eEquipState == GameType::E_EquipState::DISASSEMBLE) {
        equipment::Toast(GX::gd->GetTxt("TXT_CANT_HALL_ON_DISSABLE"));
        return;
    }
    const E_JewelStatus status = GameData::GetJewelStatus(*eData, index);
    // Only a socket that can take or already holds a jewel goes on to the jewel panel.
    if (status == E_JewelStatus::LOCK || status == E_JewelStatus::HALL_POSSIBLE) return;
    // Set before any redraw, because both the socket cells and the inventory cells' equipped mark
    // read it.
    screen->selectedJewelSlotIndex = index;
    popup->SetUIJewelHall();
    screen->SetPopState(GameType::E_EquipState::JEWEL_WITH_HOLE);
    if (auto* info = screen->cJewelInfo.Get()) {
        // A second socket picked while the panel stands on the stack keeps the one entry.
        const auto& list = PopStack::popList;
        // Picking socket 0 and then socket 2 with the panel open finds the panel in the list the
        // second time and pushes nothing, so one close removes it.
        if (std::none_of(list.begin(), list.end(), [&](const auto& h) { return h.Get() == info; }))
            PopStack::Push(*info);
        // The callback is stored in the panel it points to, so the captured pointer refers to the
        // callback's own holder.
        info->closeCallBack = [info] { info->CloseCallBack(); };
    }
    const int tab = GX::gd->GetEquipJewelType(static_cast<std::int32_t>(eData->Type));
    PopEquip::JewelKey key;
    // For a socket without a jewel the key keeps its default value, and the panel opens on the
    // item's jewel type alone.
    if (status == E_JewelStatus::JEWELED) key = GameData::GetJewelKey(*eData, index);
    screen->OpenUIJewel(key, tab);
}

void JewelHallItem::ShowEffect() {
    auto* tween = tw_alpha.Get();
    if (!tween) return;
    // The parent is switched on first so that the effect can be seen; this method does not hide it
    // again.
    if (auto* parent = tween->Owner().Parent()) parent->SetActive(true);
    tween->SetEnabled(true);
    // Rewinding makes a repeated call replay the effect from its start rather than continue from
    // where it stopped.
    tween->ResetToBeginning();
    tween->PlayForward();
}

void JewelHallItem::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &JewelHallItem::OnClick);
}
