/*
 * Runs one reforge choice from opening to close. OpenUI stores the item, resets the state and
 * draws both panels; Select sends the choice, and ConfirmReforgeuseritem applies the reply, sets
 * bSelected and schedules the close. CloseCallback refuses to run until bSelected is set, then
 * starts the slide that ends in Closed. If the exchange fails instead, the subscription made in
 * OnShow brings the buttons back.
 */
#include "screens/equipment/PopReforge.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "net/ItemRequests.h"
#include "net/VHRecvManager.h"
#include "net/VHSendCommand.h"
#include "net/VHSendManager.h"
#include "screens/equipment/PopEquip.h"
#include "screens/equipment/PopEquipInfo.h"
#include "screens/equipment/ReforgeView.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/ChoicePanels.h"
#include "ui/PopStack.h"
#include "wire/ItemRecords.h"

void PopReforge::OnShow() {
    PopSubBase::OnShow();
    OpenAnimation();
    // Set again on each show because CloseCallback clears it when a close goes through.
    closeCallBack = [this] { CloseCallback(); };
    // The signal handler holds a handle instead of `this`, so a failure arriving after the popup
    // is gone finds null and does nothing.
    const engine::Handle<PopReforge> self(this);
    exchangeFailed_ = std::make_shared<engine::Connection>(
        VHSendManager::Instance().onExchangeFailed.Connect([self](const VHSendCommand& command) {
            auto* popup = self.Get();
            // The signal carries failures of other commands too, so the path must match; once a
            // reply is applied, a failure must not bring the buttons back.
            if (!popup || popup->bSelected || command.GetPath() != VHRequests::ItemConfirmReforgeUserItem.path)
                return;
            // The pending result stays on the item; the player may choose again.
            popup->ShowChoiceParts(true);
        }));
}

void PopReforge::OnHide() {
    exchangeFailed_.reset();
    PopStack::CloseAt(*this);
}

void PopReforge::OpenUI(std::shared_ptr<EquipData> item, PopEquipInfo* parent) {
    Owner().SetActive(true);
    equipData = std::move(item);
    cParent = parent;
    // The popup is reused: a flag left true would block Select and let the popup close without a
    // choice.
    bSelected = false;
    if (auto* p = particles.Get()) p->Owner().SetActive(false);
    ShowChoiceParts(true);
    RefreshUI();
}

ReforgeView* PopReforge::View(const engine::Handle<engine::GameObject>& panel) const {
    auto* o = panel.Get();
    // Null when the panel is gone or has no view; SetBefore and SetAfter then skip that side.
    return o ? o->GetComponent<ReforgeView>() : nullptr;
}

void PopReforge::RefreshUI() {
    if (!equipData) return;
    SetBefore(equipData);
    SetAfter(equipData, equipData->wait_reforge_value);
}

void PopReforge::SetBefore(const std::shared_ptr<EquipData>& item) {
    if (auto* view = View(Obj_Before)) view->SetData(item);
}

void PopReforge::SetAfter(const std::shared_ptr<EquipData>& item, const std::string& pending) {
    if (auto* view = View(Obj_After)) view->SetData(item, pending);
}

void PopReforge::OpenAnimation() {
    choicepanels::SlideIn(Obj_Before.Get(), Obj_After.Get(), kPanelOffY, kPanelRestY);
}

void PopReforge::ShowChoiceParts(bool shown) {
    for (auto& part : hide_on_selelect)
        if (auto* o = part.Get()) o->SetActive(shown);
}

void PopReforge::Select(int flag) {
    if (GX::gd->IsConnecting() || bSelected || !equipData) return;
    // The handler is registered before the request goes out, so the reply cannot arrive without
    // one.
    VHRecvManager::Instance().callback_item_confirm_reforge_user_item.Set(
        Owner(), [this](const T_WEB_ITEM_CONFIRM_REFORGE_USER_ITEM& reply) { ConfirmReforgeuseritem(reply); });
    VHSendManager::Instance().VHItemConfirmReforgeUserItem(equipData->equip_uid, flag);
    ShowChoiceParts(false);
}

void PopReforge::ConfirmReforgeuseritem(const T_WEB_ITEM_CONFIRM_REFORGE_USER_ITEM& reply) {
    // A repeated reply is ignored, so the goods, the effect and the delayed close are not applied
    // twice.
    if (bSelected) return;
    bSelected = true;
    GX::pd->SetUserItemList(reply.tbl_user_item_list ? &*reply.tbl_user_item_list : nullptr);
    // The side comes from the reply, not from the button pressed: with the default positions, flag
    // 0 plays at -300 and any other value at 300.
    choicepanels::PlayBurstAt(particles.Get(), reply.new_reforge_confirm_flag != 0 ? fParticleXRight : fParticleXLeft);
    CallLater("Close", 1.0f);
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
}

void PopReforge::CloseCallback() {
    if (!bSelected) return;
    PopStack::Pop();
    closeCallBack = nullptr;
    CloseAnimation();
}

void PopReforge::CloseAnimation() {
    // While another animation holds the lock the panels cannot slide: the popup closes at once.
    const engine::Handle<PopReforge> self(this);
    // The callback goes through a handle because the popup may be destroyed during the slide.
    if (!choicepanels::SlideOut(Obj_Before.Get(), Obj_After.Get(), kPanelGoneY, [self] {
            if (auto* popup = self.Get()) popup->Closed();
        }))
        Closed();
}

void PopReforge::Closed() {
    Owner().SetActive(false);
    auto* detail = cParent.Get();
    // The popup is already hidden here, so a missing detail only skips the redraw.
    if (!detail) return;
    detail->SetData(equipData);
    if (auto* screen = detail->cParent.Get()) screen->Make();
}

void PopReforge::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("CloseSelect0", &PopReforge::CloseSelect0);
    m.Add("CloseSelect1", &PopReforge::CloseSelect1);
}
