/*
 * Shows one vehicle row and carries out its purchase and equipping through server requests. A buy
 * runs from OnClickBuy through the confirm popup to CallbackBuyYes, which registers a reply
 * handler and sends the request; the reply is stored in the player data before anything is
 * redrawn. Redraws after a reply go through the parent screen when there is one, because its
 * RefreshUI updates the list and then calls SetData here. Requests are dropped while another
 * connection is running.
 */
#include "screens/hero/PopVehicleInfo.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/VehicleTables.h"
#include "engine/ComponentType.h"
#include "engine/template/TemplateLibrary.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/hero/HeroFigureLinks.h"
#include "screens/hero/PopVehicle.h"
#include "screens/hero/UI_SetCostume.h"
#include "screens/hero/VehicleCells.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"
#include "state/UnitData.h"
#include "ui/PopConfirmFunc.h"
#include "wire/AvatarRecords.h"

namespace {

bool VehicleOwned(const VehicleDB& row) {
    return GX::pd->IsOwnVehicle(row.vehicle_id);
}

} // namespace

// A null row is stored too, but RefreshUI then returns at once and the widgets keep their last
// content.
void PopVehicleInfo::SetData(const VehicleDB* row) {
    vehicleDB = row;
    RefreshUI();
}

bool PopVehicleInfo::RefeshBuyNoti(const VehicleDB& row) {
    if (VehicleOwned(row)) return false;
    // A balance equal to the price is enough: with a cost of 500, owning 500 lights the dot and
    // 499 does not. OnClickBuy refuses on the exact opposite test, so dot and button agree.
    const bool on = HeroFigureLinks::NotiOn() && GX::pd->GetOwnMoney(row.cost_type) >= row.cost;
    shop::SetShown(BuyNoti, on);
    return on;
}

// Redraws the whole panel from vehicleDB and the player data, so it can be run again after any
// change to either.
void PopVehicleInfo::RefreshUI() {
    const VehicleDB* row = vehicleDB;
    if (!row) return;
    shop::SetText(txt_name, row->vehicle_name);
    if (!row->res_id.empty()) {
        // Every refresh makes a new model, even for the same row, so the old one has to go first
        // or the two would stand in the same place.
        invisiblestate();
        if (auto* pos = vehiclePos.Get()) {
            auto* model = engine::TemplateLibrary::Of(GetEngine()).Instantiate(path + row->res_id, pos);
            if (model) currVehicleObj = model;
        }
        resId = row->res_id;
    }
    RefeshBuyNoti(*row);
    shop::SetText(txt_desc, row->vehicle_desc);

    // Type 1 gets its own relic icon with the edge, type 0 the other icon without it.
    if (row->vehicle_type == 1) {
        shop::SetSprite(spr_relic, "Relic_49");
        shop::SetShown(obj_relicEdge, true);
    } else if (row->vehicle_type == 0) {
        shop::SetSprite(spr_relic, "Relic_50");
        shop::SetShown(obj_relicEdge, false);
    }
    // The level is the count for this row's type, not for all vehicles: a count of 3 reads "+LV3".
    shop::SetText(lb_relic, text::Format("+LV{0}", GX::gd->GetTotalCount_vehicle(row->vehicle_type)));

    const bool owned = VehicleOwned(*row);
    // Equipped requires owned, so exactly one of the three buttons shows: buy if not owned, equip
    // if owned but not in the slot, unequip if in the slot.
    const bool equipped = owned && GX::pd->VehicleEquipSlot == row->vehicle_id;
    shop::SetShown(btn_buy, !owned);
    shop::SetShown(btn_equip, owned && !equipped);
    shop::SetShown(btn_unEquip, equipped);

    shop::SetSprite(spr_buy_cost_type, shop::MoneySprite(row->cost_type));
    GX::gd->SetUICost_color(lb_buy_cost_value.Get(), row->cost_type, row->cost);

    if (auto* skills = t_skill.Get()) {
        // All skill cells are hidden before the first is filled, since "~" stands for no passive
        // skill and must leave the row empty.
        for (std::size_t i = 0; i < skills->ChildCount(); ++i) skills->Child(i)->SetActive(false);
        if (row->passive_skill_id != "~" && skills->ChildCount() > 0)
            if (auto* cell = skills->Child(0)->GetComponent<VehicleSkillSlot>()) {
                cell->SetData(0, row, false);
                cell->Owner().SetActive(true);
            }
    }
    if (auto* active = slotActiveSkill.Get()) active->SetActiveSkillData(row);
}

// Checks the balance before asking, so the confirm popup opens only for a price the player can
// pay. Nothing is sent until the popup's yes.
void PopVehicleInfo::OnClickBuy() {
    const VehicleDB* row = vehicleDB;
    if (!row || GX::gd->IsConnecting()) return;
    if (GX::pd->GetOwnMoney(row->cost_type) < row->cost) {
        // Without a display name for the currency, the message falls back to its raw type id.
        const std::string* name = GX::gd->GetConvertName_name(row->cost_type);
        HeroFigureLinks::Toast(text::Format("{0}이(가) 부족하여 구매할 수 없습니다.", name ? *name : row->cost_type));
        return;
    }
    PopConfirmFunc* confirm = HeroFigureLinks::Confirm();
    if (!confirm) return;
    confirm->Open();
    confirm->SetTitle("구입확인");
    confirm->SetDesc("탈것을 구입하시겠습니까?");
    confirm->SetIcon(row->icon_id);
    confirm->SetCost(static_cast<std::int64_t>(row->cost), row->cost_type);
    // The popup keeps this callback and may outlast the panel, so it holds a handle and looks the
    // panel up when yes is pressed.
    const engine::Handle<PopVehicleInfo> self(this);
    confirm->callback_void_yes = [self] {
        if (PopVehicleInfo* info = self.Get()) info->CallbackBuyYes();
    };
}

void PopVehicleInfo::CallbackBuyYes() {
    // One paid request at a time: a second yes while the first is in flight is dropped.
    const VehicleDB* row = vehicleDB;
    if (!row || GX::gd->IsConnecting()) return;
    // The handler is set before the request goes out, so it is in place when the reply comes.
    VHRecvManager::Instance().callback_vehicle_buy.Set(
        Owner(), [this](const T_WEB_VEHICLE_VEHICLE_BUY& reply) { CallbackWebBuy(reply, true); });
    VHSendManager::Instance().VHVehicleVehicleBuy(row->vehicle_id);
    HeroFigureLinks::Toast(row->vehicle_name + "을(를) 구입하였습니다.");
}

// Sends the same buy request as CallbackBuyYes, but shows no toast and skips the relic check on
// the reply.
void PopVehicleInfo::CallbackRankupYes() {
    const VehicleDB* row = vehicleDB;
    if (!row || GX::gd->IsConnecting()) return;
    VHRecvManager::Instance().callback_vehicle_buy.Set(
        Owner(), [this](const T_WEB_VEHICLE_VEHICLE_BUY& reply) { CallbackWebBuy(reply, false); });
    VHSendManager::Instance().VHVehicleVehicleBuy(row->vehicle_id);
}

// Shared end of both buy paths. Goods and vehicles from the reply are stored first, then the
// vehicle effects, stat options and hero stats are brought up to date in that order, and the
// screen is drawn last so that it shows the new state.
void PopVehicleInfo::CallbackWebBuy(const T_WEB_VEHICLE_VEHICLE_BUY& reply, bool checkRelics) {
    PersistData& pd = *GX::pd;
    if (reply.goods_data) pd.SetUserGoodsData(*reply.goods_data);
    pd.SetUserVehicle(reply.tbl_user_vehicle_list ? &*reply.tbl_user_vehicle_list : nullptr);
    GX::gd->SetVehicle_StatSkillEffect();
    GX::gd->SetStatOption(false);
    if (pd.heroData) pd.CalcEquipStat(*pd.heroData, false, false);
    if (checkRelics) RelicManager::Instance().CheckRelicTargetClass_vehicle();
    if (PopVehicle* screen = cParent.Get()) {
        // Looks the row up again by id, so the parent shows the vehicle just bought even if its
        // own selection differed.
        if (vehicleDB) screen->SelectById(vehicleDB->vehicle_id);
        screen->RefreshUI();
    } else {
        RefreshUI();
    }
    HeroFigureLinks::SetTopData();
}

// Flag 1 equips the row shown, 0 takes it off; both share one request and one reply handler.
void PopVehicleInfo::SendEquip(int flag) {
    const VehicleDB* row = vehicleDB;
    if (!row || GX::gd->IsConnecting()) return;
    VHRecvManager::Instance().callback_vehicle_equip.Set(
        Owner(), [this](const T_WEB_VEHICLE_VEHICLE_EQUIP& reply) { CallbackEquip(reply); });
    VHSendManager::Instance().VHVehicleVehicleEquip(row->vehicle_id, flag);
}

// The equipped slot is part of the user option record, so that is stored before the hero figure,
// its costume and the buttons are refreshed from it.
void PopVehicleInfo::CallbackEquip(const T_WEB_VEHICLE_VEHICLE_EQUIP& reply) {
    if (reply.tbl_user_option) GX::pd->SetUserOption(*reply.tbl_user_option);
    HeroFigureLinks::SetMainHero();
    if (UI_SetCostume* rig = HeroFigureLinks::Rig()) rig->ResetCostume(false);
    if (PopVehicle* screen = cParent.Get()) screen->RefreshUI();
    else RefreshUI();
}

void PopVehicleInfo::CallbackShapeTrans(const T_WEB_SHAPE_TRANS_VEHICLE& reply) {
    GX::pd->SetUserVehicle(reply.tbl_user_vehicle_list ? &*reply.tbl_user_vehicle_list : nullptr);
    HeroFigureLinks::SetMainHero();
    if (PopVehicle* screen = cParent.Get()) screen->RefreshUI();
}

// Destroys the preview model and empties the handle. With no model it does nothing, so it can be
// called repeatedly, as RefreshUI and OnHide do.
void PopVehicleInfo::invisiblestate() {
    if (auto* model = currVehicleObj.Get()) model->Destroy();
    currVehicleObj = {};
}

// Names that can be bound from outside the code. CallbackBuyYes is absent because the confirm
// popup reaches it through a lambda.
void PopVehicleInfo::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickBuy", &PopVehicleInfo::OnClickBuy);
    m.Add("OnClickEquip", &PopVehicleInfo::OnClickEquip);
    m.Add("OnClickUnEquip", &PopVehicleInfo::OnClickUnEquip);
    m.Add("CallbackRankupYes", &PopVehicleInfo::CallbackRankupYes);
}
