/*
 * Runs a companion's rank-up from material choice to result. Open shows the present and next rank
 * with the cost, and puts the companion screen into a state for picking material; SelectFriend
 * then takes the pick. OnClickRankUp checks material and money and sends the request.
 * CallbackFriendRankUp applies the reply to the player state, redraws the info screen, closes this
 * popup and opens the result. OnHide returns the companion screen to browsing.
 */
#include "screens/companions/PopFriendRankUp.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/FriendTables.h"
#include "data/tables/UnitTables.h"
#include "engine/ComponentType.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/companions/FriendIcon.h"
#include "screens/companions/PopFriend.h"
#include "screens/companions/PopFriendInfo.h"
#include "screens/companions/ViewFriendIcon.h"
#include "screens/shop/ShopWidgets.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/GenericItemSlot.h"
#include "wire/FriendRecords.h"

namespace {

const engine::Color kRankUpGrey = engine::Color::FromBytes(128, 128, 128);

// An empty kind or "~" means the cost entry is unused; it is neither drawn nor checked against the
// player's money.
bool RankUpHasCost(const std::string& kind) {
    return !kind.empty() && kind != "~";
}

} // namespace

void PopFriendRankUp::OnShow() {
    PopSubBase::OnShow();
    closeCallBack = [this] { OnClickClose(); };
}

void PopFriendRankUp::OnHide() {
    // Closed by any road: the companion screen goes back to browsing.
    if (auto* owner = cParent.Get()) {
        owner->SetMainPopFriendState();
        owner->RefreshUI_inventory();
        owner->RefreshUI_PartySlots();
    }
}

void PopFriendRankUp::Open(std::shared_ptr<FriendData> unit) {
    if (!unit) return;
    // The row belongs to the rank being reached: a rank 3 companion looks up rank 4. Without one,
    // this returns before anything is changed.
    const FriendRankUpDB* row = GX::gd->GetFriendRankUpDB(unit->Grade, unit->Rank + 1);
    if (!row) return;
    Owner().SetActive(true);
    targetFriendData = unit;
    // A material picked for an earlier companion must not be sent with this one.
    materialFriendData = nullptr;
    rankUpDB = row;
    if (auto* owner = cParent.Get()) {
        owner->SetRankUpMatPopFriendState();
        owner->MakeFriendRankUp(unit, row->need_unit_type);
    }
    if (auto* i = icon_before.Get()) i->SetData(unit);
    if (auto* i = icon_after.Get()) {
        i->SetData(unit);
        GameData::SetUIFriendRank(i->t_rank.Get(), unit->Rank + 1);
    }
    shop::SetText(lb_attPercent_before, text::Format("{0:F1}%", unit->attPercent));
    shop::SetText(lb_defPercent_before, text::Format("{0:F1}%", unit->defPercent));
    shop::SetText(lb_hpPercent_before, text::Format("{0:F1}%", unit->hpPercent));
    const FriendDB* friendRow = GX::gd->GetUnitFriendDB(unit->UnitId);
    // The gain is added as percentage points, not multiplied. With rates 10 now and 15 at the next
    // rank, a share of 12.5 reads 17.5% with (+5%) behind it. Without a table row the gain is 0.
    const std::int32_t gain = friendRow ? friendRow->GetRankRate(unit->Rank + 1) - friendRow->GetRankRate(unit->Rank) : 0;
    const auto after = [gain](float share) {
        return text::Format("{0:f1}%  [00FF0CFF](+{1}%)[-]", share + static_cast<float>(gain), gain);
    };
    shop::SetText(lb_attPercent_after, after(unit->attPercent));
    shop::SetText(lb_defPercent_after, after(unit->defPercent));
    shop::SetText(lb_hpPercent_after, after(unit->hpPercent));
    DrawCost(0, row->cost_type_1, row->cost_value_1);
    DrawCost(1, row->cost_type_2, row->cost_value_2);
    const bool needsMaterial = row->need_unit_cost >= 1 && (row->need_unit_type == "all" || row->need_unit_type == "same");
    shop::SetShown(obj_matFriend, needsMaterial);
    if (needsMaterial) {
        shop::SetShown(obj_friendSelect, true);
        if (auto* mat = matFriend.Get()) {
            // Until a material is picked, the cell stands for what is needed: a general icon for
            // "all", the companion's own picture in grey for "same".
            mat->SetData(unit);
            if (auto* picture = mat->spr_icon.Get()) {
                if (row->need_unit_type == "all") {
                    picture->spriteName = "F_Icon";
                    picture->color = engine::Color::White();
                } else {
                    picture->color = kRankUpGrey;
                }
            }
        }
    }
    if (auto* grid = grid_mat.Get()) grid->Reposition();
}

// An index past matSlots or an empty handle draws nothing. The box turns grey when the player
// cannot pay.
void PopFriendRankUp::DrawCost(std::size_t index, const std::string& kind, std::int32_t value) {
    auto* slot = index < matSlots.size() ? matSlots[index].Get() : nullptr;
    if (!slot) return;
    slot->Owner().SetActive(RankUpHasCost(kind));
    if (!RankUpHasCost(kind)) return;
    slot->SetSlot(kind, value, ':');
    if (auto* box = slot->spr_money_box.Get())
        box->color = GX::pd->IsEnoughMoney(kind, value) ? engine::Color::White() : kRankUpGrey;
}

// The target cannot be its own material. A second pick replaces the first, and the icon turns
// white because Open may have greyed it.
void PopFriendRankUp::SelectFriend(std::shared_ptr<FriendData> unit) {
    if (!targetFriendData || !unit || unit->unit_uid == targetFriendData->unit_uid) return;
    shop::SetShown(obj_friendSelect, false);
    if (auto* mat = matFriend.Get()) {
        mat->SetData(unit);
        if (auto* picture = mat->spr_icon.Get()) picture->color = engine::Color::White();
    }
    materialFriendData = std::move(unit);
}

void PopFriendRankUp::OnClickRankUp() {
    // One rank-up at a time: a double tap would pay twice.
    if (!rankUpDB || !targetFriendData || GX::gd->IsConnecting()) return;
    const auto& pd = *GX::pd;
    const bool needsMaterial = rankUpDB->need_unit_cost >= 1;
    // Also ensures materialFriendData is set before its unit_uid is read below. One message covers
    // missing material and missing money.
    if ((needsMaterial && !materialFriendData) ||
        (RankUpHasCost(rankUpDB->cost_type_1) && !pd.IsEnoughMoney(rankUpDB->cost_type_1, rankUpDB->cost_value_1)) ||
        (RankUpHasCost(rankUpDB->cost_type_2) && !pd.IsEnoughMoney(rankUpDB->cost_type_2, rankUpDB->cost_value_2))) {
        shop::Toast(GX::gd->GetTxt("TXT_LACK_MONEY"));
        return;
    }
    VHRecvManager::Instance().callback_user_friend_up.Set(
        Owner(), [this](const T_WEB_FRIEND_UP& reply) { CallbackFriendRankUp(reply); });
    VHSendManager::Instance().VHFriendRankUp(targetFriendData->unit_uid,
                                            needsMaterial ? materialFriendData->unit_uid : 0);
}

void PopFriendRankUp::CallbackFriendRankUp(const T_WEB_FRIEND_UP& reply) {
    auto& pd = *GX::pd;
    // The player state is updated first, so the top bar, the info screen and the lists refreshed
    // by OnHide are drawn with the new goods and removals in place.
    if (reply.goods_data) pd.SetUserGoodsData(*reply.goods_data);
    pd.SetUserFriendListToFriendData(reply.tbl_user_friend_list ? &*reply.tbl_user_friend_list : nullptr);
    pd.RemoveFriendList(reply.delete_friend_uid_array);
    shop::RefreshTopBar();
    std::shared_ptr<FriendData> shown = targetFriendData;
    if (auto* info = cParent.Get() ? cParent->cPopFriendInfo.Get() : nullptr) {
        if (info->unitData) shown = info->unitData;
        info->SetData(shown);
    }
    OnClickClose();
    // The result opens after this popup is closed; shown still holds the companion.
    if (auto* info = cParent.Get() ? cParent->cPopFriendInfo.Get() : nullptr)
        if (auto* result = info->popFriendRankUpResult.Get()) result->OpenUI(shown);
}

void PopFriendRankUp::OnClickClose() {
    // The callback set in OnShow calls this method, so it is cleared before the stack closes the
    // popup; if closing ran it, the call would come back here.
    closeCallBack = nullptr;
    PopStack::CloseAt(*this);
}

void PopFriendRankUp::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickRankUp", &PopFriendRankUp::OnClickRankUp);
    m.Add("OnClickClose", &PopFriendRankUp::OnClickClose);
}

void PopFriendRankUpResult::OpenUI(std::shared_ptr<FriendData> unit) {
    Owner().SetActive(true);
    // Without a companion the panel still opens and the icon is left as it was.
    if (auto* icon = cViewFriendIcon.Get(); icon && unit) icon->SetFriendData(*unit);
}

void PopFriendRankUpResult::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickNo", &PopFriendRankUpResult::OnClickNo);
}
