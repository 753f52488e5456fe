/*
 * Lets the player keep a companion as it is or take its pending reforge roll. OpenUI checks the
 * roll and fills both views, Select sends the choice, and the reply updates the companion list,
 * places the burst and starts the delayed close. bSelected ties the steps together: it is false
 * from opening until the reply, blocks a second choice afterwards, and lets CloseCallback finish
 * only once it is true.
 */
#include "screens/companions/PopReforgeFriend.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "screens/companions/ReforgeFriendView.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/ChoicePanels.h"
#include "ui/PopAnimCtrl.h"
#include "wire/FriendRecords.h"

namespace {

// Vertical positions of the two views: they slide in from 500 to rest at -25, and leave toward
// 1500.
constexpr float kReforgeOffY = 500;
constexpr float kReforgeRestY = -25;
constexpr float kReforgeGoneY = 1500;

} // namespace

void PopReforgeFriend::OnShow() {
    PopSubBase::OnShow();
    // Set on each show, because CloseCallback clears it when the popup leaves.
    closeCallBack = [this] { CloseCallback(); };
}

void PopReforgeFriend::OpenUI(std::shared_ptr<FriendData> unit) {
    if (!unit) return;
    // The parsed value is not kept; the call serves as a check, made before any state changes.
    if (!ReforgeFriendView::ParseRoll(unit->wait_reforge_value)) {
        platform::Log::Warning("the pending reforge roll of companion " + std::to_string(unit->unit_uid) +
                               " does not read: " + unit->wait_reforge_value);
        return;
    }
    currFData = std::move(unit);
    // A value left from the previous choice would make Select ignore both buttons.
    bSelected = false;
    Owner().SetActive(true);
    PlayOpen();
    if (auto* p = particles.Get()) p->Owner().SetActive(false);
    if (auto* v = view_before.Get()) v->SetBeforeData(currFData);
    if (auto* v = view_after.Get()) v->SetAfterData(currFData);
    ShowChoiceParts(true);
}

void PopReforgeFriend::PlayOpen() {
    auto* before = view_before.Get();
    auto* after = view_after.Get();
    if (before && after) choicepanels::SlideIn(&before->Owner(), &after->Owner(), kReforgeOffY, kReforgeRestY);
}

void PopReforgeFriend::ShowChoiceParts(bool shown) {
    for (auto& part : hide_on_select)
        if (auto* o = part.Get()) o->SetActive(shown);
}

void PopReforgeFriend::Select(int flag) {
    // A tap does nothing while a request is running, after a confirmed choice, without a companion
    // or during a locked animation.
    if (GX::gd->IsConnecting() || bSelected || !currFData || PopAnimCtrl::isAnimLock) return;
    VHRecvManager::Instance().callback_friend_confirm_reforge_user_friend.Set(
        Owner(), [this](const T_WEB_FRIEND_CONFIRM_REFORGE_USER_FRIEND& reply) { CallbackReforgeConfirm(reply); });
    // Flag 0 comes from the "before" button and 1 from the "after" button.
    VHSendManager::Instance().VHFriendConfirmReforgeUserFriend(currFData->unit_uid, flag);
    ShowChoiceParts(false);
}

void PopReforgeFriend::CallbackReforgeConfirm(const T_WEB_FRIEND_CONFIRM_REFORGE_USER_FRIEND& reply) {
    // A repeated reply stops here, so the list update, the burst and the close timer run once per
    // opening.
    if (bSelected) return;
    bSelected = true;
    GX::pd->SetUserFriendListToFriendData(reply.tbl_user_friend_list ? &*reply.tbl_user_friend_list : nullptr);
    // Any nonzero flag puts the burst at the right position, by default 300; zero puts it at the
    // left one, by default -308.
    choicepanels::PlayBurstAt(particles.Get(), reply.new_reforge_confirm_flag != 0 ? fParticleXRight : fParticleXLeft);
    CallLater("Close", 1.0f, [this] { Close(); });
}

void PopReforgeFriend::Close() {
    PopStack::Close();
}

void PopReforgeFriend::CloseCallback() {
    // Before a choice this returns with closeCallBack still set, so a later close can go through.
    if (!bSelected) return;
    if (action_info_update) action_info_update();
    PopStack::Pop();
    closeCallBack = nullptr;
    auto* before = view_before.Get();
    // The slide can end after this call has returned, so its callback holds a handle instead of
    // `this` and does nothing if the popup is gone by then.
    auto* after = view_after.Get();
    // Under a running animation the slide-out cannot take the lock: the popup hides at once.
    const engine::Handle<PopReforgeFriend> self(this);
    if (!before || !after || !choicepanels::SlideOut(&before->Owner(), &after->Owner(), kReforgeGoneY, [self] {
            if (auto* popup = self.Get()) popup->Owner().SetActive(false);
        }))
        Owner().SetActive(false);
}

void PopReforgeFriend::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickSelectBefore", &PopReforgeFriend::OnClickSelectBefore);
    m.Add("OnClickSelectAfter", &PopReforgeFriend::OnClickSelectAfter);
}
