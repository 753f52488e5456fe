/*
 * Draws the expedition board kept in GX::gd->AdvatureData and asks the server for its changes.
 * Replies replace that shared record and then call RefreshUI, which hands a slot record to each
 * shown child's PopQuestSlot. OnUpdate keeps the free-refresh countdown current and requests a new
 * board when the reset time passes. Both refresh buttons check their own condition first and then
 * go through SendRefresh.
 */
#include "screens/companions/PopQuest.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/companions/ExpeditionRules.h"
#include "screens/companions/PopQuestSlot.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/MgrTime.h"
#include "state/PersistData.h"
#include "wire/FriendRecords.h"

#include <memory>
#include <string>

void PopQuest::OnShow() {
    PopBase::OnShow();
    OpenUI();
}

void PopQuest::OpenUI() {
    // The request goes out on the first opening of this object. RefreshUI below does not wait for
    // the reply: it draws the board already stored, or nothing while there is none.
    if (!bInit) {
        bInit = true;
        SendBoardRequest();
    }
    RefreshUI();
}

void PopQuest::SendBoardRequest() {
    // The handler is set before the send so that it is in place when the reply comes. A reply
    // without a table keeps the stored board and only redraws.
    VHRecvManager::Instance().callback_user_friend_adventure_data.Set(
        Owner(), [this](const T_WEB_FRIEND_ADVENTURE_GET_USER_FIREND_ADVENTURE& reply) {
            if (reply.tbl_user_friend_adventure)
                GX::gd->AdvatureData =
                    std::make_shared<T_WEB_USER_FRIEND_ADVENTURE>(*reply.tbl_user_friend_adventure);
            RefreshUI();
        });
    VHSendManager::Instance().VHFriendAdventureGetUserFriendAdventure();
}

void PopQuest::RefreshUI() {
    const auto board = GX::gd->AdvatureData;
    if (!board) return;
    auto* list = tr_QuestList.Get();
    if (list) {
        // All children are hidden first, so a board with fewer slots than the last one leaves no
        // old slot visible.
        for (std::size_t i = 0; i < list->ChildCount(); ++i)
            list->Child(i)->SetActive(false);
        // Slots past the board's children are not shown.
        for (std::size_t i = 0; i < board->slot_data.size() && i < list->ChildCount(); ++i) {
            auto* child = list->Child(i);
            child->SetActive(true);
            if (auto* slot = child->GetComponent<PopQuestSlot>())
                slot->SetData(board->slot_data[i], *this, static_cast<std::int32_t>(i));
        }
    }
    UpdateFreeTime();
    // The price the paid refresh checks and the server charges (global rows 110 and 111).
    shop::SetText(lb_CostValue, std::to_string(ExpeditionRules::PaidRefreshCost(board->refresh_count)));
}

void PopQuest::UpdateFreeTime() {
    const auto& board = GX::gd->AdvatureData;
    if (!board) return;
    const std::int64_t d = board->next_free_refresh_time - MgrTime::Instance().GetCurrentTime();
    // Free only once the time is strictly past: with a refresh time of 5000, a clock of 5000 gives
    // d = 0 and still shows the countdown, 5001 gives -1 and frees the button.
    FreeRefreshSlot = d < 0;
    shop::SetText(lb_FreeTime, FreeRefreshSlot ? std::string("무료 갱신") : ExpeditionRules::RemainText(d));
}

void PopQuest::OnUpdate() {
    const auto board = GX::gd->AdvatureData;
    if (!board) return;
    UpdateFreeTime();
    // A passed reset time asks for the new board once, and not while another request runs.
    const std::int64_t reset = board->next_reset_refresh_time;
    // resetAsked_ starts empty and so differs from any reset time. If the reply brings the same
    // reset time again, the comparison stops a request on every update; a new time arms it again.
    if (reset - MgrTime::Instance().GetCurrentTime() <= 0 && resetAsked_ != reset &&
        !GX::gd->IsConnecting()) {
        resetAsked_ = reset;
        SendBoardRequest();
    }
}

void PopQuest::SendRefresh(int isFree) {
    VHRecvManager::Instance().callback_refresh_friend_adventure_data.Set(
        Owner(), [this](const T_WEB_FRIEND_ADVENTURE_REFRESH_FIREND_ADVENTURE& reply) {
            if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
            if (reply.tbl_user_friend_adventure)
                GX::gd->AdvatureData =
                    std::make_shared<T_WEB_USER_FRIEND_ADVENTURE>(*reply.tbl_user_friend_adventure);
            shop::RefreshTopBar();
            RefreshUI();
        });
    VHSendManager::Instance().VHFriendAdventureRefreshFriendAdventure(isFree);
}

void PopQuest::OnclickAdventureSlotRefreshFree() {
    if (GX::gd->IsConnecting() || !FreeRefreshSlot) return;
    SendRefresh(1);
}

void PopQuest::OnclickAdventureSlotRefreshBuy() {
    const auto board = GX::gd->AdvatureData;
    if (GX::gd->IsConnecting() || !board) return;
    // A balance equal to the price is enough. The price depends on the board's refresh count, so
    // it is worked out from the stored board at each tap.
    if (GX::pd->GetOwnMoney("oracle") < ExpeditionRules::PaidRefreshCost(board->refresh_count)) {
        shop::Toast("오라클이 부족 합니다.");
        return;
    }
    SendRefresh(0);
    RefreshUI();
}

void PopQuest::OnClickClose() {
    SendBoardRequest();
    PopBase::OnClickClose();
}

void PopQuest::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
    m.Add("OnclickAdventureSlotRefreshFree", &PopQuest::OnclickAdventureSlotRefreshFree);
    m.Add("OnclickAdventureSlotRefreshBuy", &PopQuest::OnclickAdventureSlotRefreshBuy);
}
