/*
 * Steps through a transfer with selectedState: NONE, PREV_READY with a source shown, PREV_SELECTED
 * once it is confirmed, and AFTER_SELECT with a target as well. The click handlers change the
 * state and the held items first and then call RefreshUI, which draws from them. OnClickOk
 * validates the pair and opens the warning, and ExcuteMove sends the request. The reply then runs
 * through CallbackExcute, the flight and CallBackExcuteChain, which clears the selection and opens
 * the result. sResult and the previous_ fields carry the outcome past that clearing.
 */
#include "screens/equipment/PopOdinPower.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/VehicleTables.h"
#include "engine/ComponentType.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "net/ItemRequests.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/equipment/EquipItem.h"
#include "screens/equipment/EquipLinks.h"
#include "screens/equipment/PopEnhanceMoveResult.h"
#include "screens/equipment/PopEquip.h"
#include "screens/equipment/PopOdinWarning.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopAnimCtrl.h"
#include "wire/AccountRecords.h"
#include "wire/ItemRecords.h"

namespace {

void OdinPowerShow(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

} // namespace

// ---- showing and picking ------------------------------------------------------------------

void PopOdinPower::OnShow() {
    // Picks from an earlier showing are dropped, and the state is POWER, before the screen's Make
    // runs.
    ResetSelection();
    if (auto* screen = cParent.Get()) {
        screen->eEquipState = GameType::E_EquipState::POWER;
        screen->Make();
    }
}

// Changes state without drawing; the click and reply paths call RefreshUI afterwards.
void PopOdinPower::ResetSelection() {
    sourceEquipData.reset();
    targetEquipData.reset();
    selectedState = E_Select::NONE;
    equip_uid_selected_inventory = -1;
}

bool PopOdinPower::IsEnoughCondition(const EquipData& item, std::int32_t grade) const {
    if (GX::pd->IsEquippedEquip(&item)) return false;
    // Both states ask for a source, because it can still be swapped until it is confirmed. It
    // needs a level to give away and a transfer row for its grade and rebirth level.
    if (selectedState == E_Select::NONE || selectedState == E_Select::PREV_READY)
        return item.Level != 0 && !item.IsDestoryed() &&
               GX::gd->GetOdinPowerDB(item.Grade, item.item_rebirth_level) != nullptr;
    // A target must match the source's grade and type. The source itself is ruled out by address,
    // not by uid. Levels are not compared here; OnClickOk does that.
    return sourceEquipData && item.Grade == grade && &item != sourceEquipData.get() &&
           item.Type == sourceEquipData->Type;
}

// Until the source is confirmed a further click replaces it; after that, clicks set or replace the
// target. IsEnoughCondition is not run here, so the item must already have passed it.
void PopOdinPower::SelectedOne(const Item& item) {
    if (!item || GX::gd->IsConnecting()) return;
    if (selectedState == E_Select::NONE || selectedState == E_Select::PREV_READY) {
        sourceEquipData = item;
        selectedState = E_Select::PREV_READY;
    } else {
        targetEquipData = item;
        selectedState = E_Select::AFTER_SELECT;
    }
    equip_uid_selected_inventory = item->equip_uid;
    RefreshUI();
}

void PopOdinPower::OnClickSelected1() {
    if (GX::gd->IsConnecting() || selectedState != E_Select::PREV_READY) return;
    selectedState = E_Select::PREV_SELECTED;
    // The highlight is cleared because the next inventory click picks the target.
    equip_uid_selected_inventory = -1;
    RefreshUI();
}

// Giving up the source drops the target too, since a target was only valid for that source's grade
// and type.
void PopOdinPower::OnClickEquip1() {
    if (GX::gd->IsConnecting() || selectedState == E_Select::NONE) return;
    ResetSelection();
    RefreshUI();
}

// Takes back the target alone; the source stays confirmed and the panel waits for another target.
void PopOdinPower::OnClickEquip2() {
    if (GX::gd->IsConnecting() || selectedState != E_Select::AFTER_SELECT) return;
    targetEquipData.reset();
    selectedState = E_Select::PREV_SELECTED;
    equip_uid_selected_inventory = -1;
    RefreshUI();
}

// ---- drawing ------------------------------------------------------------------------------

const OdinPowerDB* PopOdinPower::SourceRow() const {
    // The row depends on the grade and the rebirth level, not on the enhancement level.
    return sourceEquipData
               ? GX::gd->GetOdinPowerDB(sourceEquipData->Grade, sourceEquipData->item_rebirth_level)
               : nullptr;
}

// The three values are weights and need not add up to 100: 30, 10 and 20 give 3000 / 60 = 50
// percent. The test for 0 avoids a division by zero.
double PopOdinPower::SuccessPercent(const OdinPowerDB& row) {
    const double sum = static_cast<double>(row.success_rate) + row.success_down_rate + row.fail_rate;
    return sum == 0 ? 0.0 : static_cast<double>(row.success_rate) * 100.0 / sum;
}

void PopOdinPower::RefreshUI() {
    RefreshUIInfo();
    RefreshUICost();
    RefreshUISuccessRate();
    RefreshUISourceTargetSlots();
    RefreshUIInventory();
}

void PopOdinPower::RefreshUIInfo() {
    auto* label = txt_info.Get();
    if (!label) return;
    if (selectedState == E_Select::NONE || selectedState == E_Select::PREV_READY) {
        label->SetText("강화 이전할 장비를 선택해 주세요.");
        label->color = engine::Color::FromBytes(98, 229, 255);
    } else {
        label->SetText("강화를 이전받을 장비를 선택해 주세요.");
        label->color = engine::Color::FromBytes(120, 255, 127);
    }
}

void PopOdinPower::RefreshUICost() {
    auto& gd = *GX::gd;
    // A kind without a sprite name leaves the current picture in place.
    const auto setSprite = [this, &gd](std::string_view kind) {
        if (auto* sprite = spr_cost.Get())
            if (const std::string* name = gd.GetUIMoney_sprite_name(kind)) sprite->spriteName = *name;
    };
    if (!sourceEquipData) {
        setSprite("gold");
        if (auto* label = txt_cost.Get()) {
            label->SetText("0");
            // White is set explicitly, because the label may still have the colour that
            // SetUICost_color gave it for an earlier source.
            label->color = engine::Color::White();
        }
        return;
    }
    const OdinPowerDB* row = SourceRow();
    if (!row) return;
    setSprite(row->cost_type);
    gd.SetUICost_color(txt_cost.Get(), row->cost_type, row->cost_value);
}

void PopOdinPower::RefreshUISuccessRate() {
    auto* label = lb_successRate.Get();
    if (!label) return;
    if (!sourceEquipData) {
        label->SetText("0%");
        return;
    }
    // Shown with two decimals: weights of 1, 1 and 1 read "33.33%".
    if (const OdinPowerDB* row = SourceRow()) label->SetText(text::Format("{0:f2}%", SuccessPercent(*row)));
}

// Looks on the slot object first and then among its children; null when the slot is unset or no
// cell is found.
EquipItem* PopOdinPower::CellOf(const engine::Handle<engine::GameObject>& slot) {
    auto* object = slot.Get();
    if (!object) return nullptr;
    if (auto* cell = object->GetComponent<EquipItem>()) return cell;
    return object->GetComponentInChildren<EquipItem>(true);
}

void PopOdinPower::RefreshUISourceTargetSlots() {
    // Everything is hidden first, so each case below names just what it shows and nothing lingers
    // from the previous state.
    for (const auto* object :
         {&obj_question2, &obj_select1, &obj_select2, &t_iconSlot1, &t_iconSlot2, &active_effect})
        OdinPowerShow(*object, false);
    switch (selectedState) {
    case E_Select::NONE:
        OdinPowerShow(obj_question2, true);
        OdinPowerShow(obj_select1, true);
        break;
    case E_Select::PREV_READY:
        OdinPowerShow(obj_question2, true);
        OdinPowerShow(t_iconSlot1, true);
        if (auto* cell = CellOf(t_iconSlot1)) cell->SetData(sourceEquipData);
        break;
    // The clicks reach this state after PREV_READY has filled the source cell, so the cell is
    // shown again without new data.
    case E_Select::PREV_SELECTED:
        OdinPowerShow(obj_select2, true);
        OdinPowerShow(t_iconSlot1, true);
        break;
    case E_Select::AFTER_SELECT:
        OdinPowerShow(t_iconSlot1, true);
        OdinPowerShow(t_iconSlot2, true);
        OdinPowerShow(active_effect, true);
        if (auto* cell = CellOf(t_iconSlot2)) cell->SetData(targetEquipData);
        break;
    }
}

void PopOdinPower::RefreshUIInventory() {
    auto* screen = cParent.Get();
    if (!screen) return;
    screen->Refresh_EquipInvenItem();
    screen->RefreshUI();
}

// ---- the transfer -------------------------------------------------------------------------

bool PopOdinPower::IsEnoughCost() const {
    // False without a source or its row, so a transfer without a known price cannot go on.
    const OdinPowerDB* row = SourceRow();
    return row && GX::pd->IsEnoughMoney(row->cost_type, static_cast<std::int64_t>(row->cost_value));
}

void PopOdinPower::OnClickOk() {
    if (GX::gd->IsConnecting()) return;
    if (selectedState != E_Select::AFTER_SELECT || !sourceEquipData || !targetEquipData) {
        equipment::Toast("장비를 선택해 주세요!");
        return;
    }
    // The target must be strictly lower: against a source at level 10, a target at 10 is refused
    // and one at 9 passes.
    if (targetEquipData->Level >= sourceEquipData->Level) {
        equipment::Toast("대상의 레벨이 같거나, 높아서 이전할 수 없습니다.");
        return;
    }
    // Equal rebirth levels are allowed here: with a source at 2, a target at 2 passes and one at 3
    // is refused.
    if (sourceEquipData->item_rebirth_level < targetEquipData->item_rebirth_level) {
        equipment::Toast("대상의 환생 레벨이 높아서 이전할 수 없습니다.");
        return;
    }
    if (!IsEnoughCost()) {
        equipment::Toast("비용이 부족합니다.");
        return;
    }
    if (auto* warning = cPopOdinWarning.Get()) warning->SetData(PopOdinWarning::E_Type::POWER);
}

void PopOdinPower::ExcuteMove() {
    if (!sourceEquipData || !targetEquipData) return;
    // Copied now because the reply updates the item data and the selection is cleared before the
    // result popup needs these values.
    previous_equip_id = sourceEquipData->EquipId;
    previous_equip_level = sourceEquipData->Level;
    VHRecvManager::Instance().callback_odin_power.Set(
        Owner(), [this](const T_WEB_ODIN_POWER& reply) { CallbackExcute(reply); });
    VHSendManager::Instance().VHOdinPower(sourceEquipData->equip_uid, targetEquipData->equip_uid);
}

void PopOdinPower::CallbackExcute(const T_WEB_ODIN_POWER& reply) {
    auto& pd = *GX::pd;
    // The item list goes in before GetEquipData below, so the lookup by target_uid sees the data
    // from the reply.
    if (reply.tbl_user_item_list) pd.SetUserItemListToEquipData(&*reply.tbl_user_item_list);
    if (reply.goods_data) pd.SetUserGoodsData(*reply.goods_data);
    sResult = reply.result;
    CallBackExcuteAnimChain(pd.GetEquipData(reply.target_uid));
}

void PopOdinPower::CallBackExcuteAnimChain(const Item& item) {
    auto* from = t_iconSlot1.Get();
    auto* to = t_iconSlot2.Get();
    // With no slot to fly from or to, the flight is skipped and the finish runs at once.
    if (!from || !to) {
        CallBackExcuteChain(item);
        return;
    }
    PopAnimCtrl::isAnimLock = true;
    // The flight outlasts this call, so the callback holds a handle and checks it in case the
    // panel is gone by then. The item is captured by value, which keeps it alive until the end.
    const engine::Handle<PopOdinPower> self(this);
    auto tween = engine::Tweens::Move(from->GetTransform(), to->GetTransform().Position(), kFlySeconds);
    tween->OnComplete([self, item] {
        if (auto* panel = self.Get()) panel->CallBackExcuteChain(item);
    });
}

void PopOdinPower::CallBackExcuteChain(const Item& item) {
    // Releases the lock taken for the flight; when the flight was skipped, this just sets it to
    // false.
    PopAnimCtrl::isAnimLock = false;
    if (const auto& top = equipment::Links().setTopData) top();
    ResetSelection();
    RefreshUI();
    if (auto* slot = t_iconSlot1.Get()) {
        // The flight left the source slot at the target's position; without this the next source
        // would be drawn there.
        slot->GetTransform().SetLocalPosition({0, 0, 0});
        slot->GetTransform().SetLocalScale({1, 1, 1});
    }
    if (auto* screen = cParent.Get())
        if (auto* result = screen->cPopEnhanceMoveResult.Get())
            result->OpenUI(item, sResult, previous_equip_id, previous_equip_level);
}

void PopOdinPower::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickEquip1", &PopOdinPower::OnClickEquip1);
    m.Add("OnClickEquip2", &PopOdinPower::OnClickEquip2);
    m.Add("OnClickSelected1", &PopOdinPower::OnClickSelected1);
    m.Add("OnClickOk", &PopOdinPower::OnClickOk);
}
