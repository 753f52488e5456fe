/*
 * Runs the popup that sends an expedition and the one that shows its result, both filled through
 * Setdata. In the send popup the buttons change count, the extra percent bought on top of
 * SucPercent, and ShowCount redraws rate, gauge and price from the two. OnClickGoGo checks the
 * companions chosen in the parent PopQuestSlot and the player's money, then sends the request. The
 * reply stores goods and board, redraws the board and empties the slot's choices.
 */
#include "screens/companions/PopQuestClear.h"

#include "data/GameData.h"
#include "data/tables/FriendTables.h"
#include "data/tables/RewardTables.h"
#include "engine/ComponentType.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/companions/ExpeditionRules.h"
#include "screens/companions/PopQuest.h"
#include "screens/companions/PopQuestSlot.h"
#include "screens/shop/ShopWidgets.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/FriendRecords.h"

#include <algorithm>
#include <string>

// The id is looked up among the rewards first and among the currencies second, which lets one
// sprite serve both popups. An id found in neither leaves the sprite as it was.
void PopQuestClear::ShowCostIcon(const std::string& kind) {
    if (const NewRewardDB* reward = GX::gd->dicNewRewardDB.Find(kind))
        shop::SetSprite(spr_CostType, reward->box_icon);
    else if (const std::string* sprite = GX::gd->GetUIMoney_sprite_name(kind))
        shop::SetSprite(spr_CostType, *sprite);
}

void PopQuestClear::Setdata(const FriendAdventureDB& row, const FriendAdventureGradeDB& grade,
                            PopQuestSlot& slot, std::int32_t type, std::int32_t percent) {
    Init = true;
    Owner().SetActive(true);
    count = 0;
    cParent = &slot;
    // Only the address is kept, so the grade row must outlive the popup's use of it.
    avGradeDB = &grade;
    // The parts that differ between the types are hidden first, and each branch then shows its
    // own. This clears what an earlier call with another type left on.
    shop::SetShown(obj_Grade, false);
    shop::SetShown(Advanture_btn, false);
    shop::SetShown(Reward_btn, false);
    shop::SetShownOf(lb_CostValue, false);
    shop::SetShownOf(obj_Gagebar, false);
    shop::SetShown(obj_Success, false);
    shop::SetShown(obj_Fail, false);
    if (type == 0) {
        shop::SetText(lb_Title, "탐험 보내기");
        shop::SetShown(Advanture_btn, true);
        shop::SetShownOf(obj_Gagebar, true);
        shop::SetShownOf(lb_Desc2, true);
        ShowCostIcon(grade.add_cost_type);
        shop::SetShownOf(lb_CostValue, true);
        // SucPercent must be set before ShowCount, which adds it to count for the label and the
        // gauge.
        SucPercent = percent;
        ShowCount();
    } else if (type == 1 || type == 2) {
        shop::SetShown(type == 1 ? obj_Success : obj_Fail, true);
        ShowCostIcon(type == 1 ? row.success_reward_id : row.fail_reward_id);
        shop::SetShown(Reward_btn, true);
    }
}

std::int64_t PopQuestClear::ExtraCost() const {
    return avGradeDB ? ExpeditionRules::ExtraRateCost(*avGradeDB, count) : 0;
}

void PopQuestClear::ShowCount() {
    // With a base of 35 and 10 bought, the label reads 45% and the gauge stands at 0.45; the price
    // covers only the 10 bought.
    const std::int32_t rate = count + SucPercent;
    shop::SetText(lb_Desc, "성공확률 " + std::to_string(rate) + "%");
    if (auto* gauge = obj_Gagebar.Get()) gauge->barSize = static_cast<float>(rate) / 100.0f;
    shop::SetText(lb_CostValue, std::to_string(ExtraCost()));
}

void PopQuestClear::OnclickPlus() {
    // The total stops at 100: from a base of 95 five taps are accepted, and the sixth would make
    // 101 and is ignored.
    if (count + 1 + SucPercent > 100) return;
    ++count;
    ShowCount();
}

void PopQuestClear::OnclickMinus() {
    if (count - 1 < 0) return;
    --count;
    ShowCount();
}

void PopQuestClear::OnclickCountZero() {
    count = 0;
    ShowCount();
}

void PopQuestClear::OnclickCountFull() {
    // Buys all that is left to 100, so a base of 70 gives 30. The max keeps count from going
    // negative when the base is already above 100.
    count = std::max(0, 100 - SucPercent);
    ShowCount();
}

void PopQuestClear::OnClickGoGo() {
    PopQuestSlot* slot = cParent.Get();
    if (GX::gd->IsConnecting() || !slot || !avGradeDB) return;
    const auto& chosen = slot->AdvantureFriendList;
    // The send below reads chosen[0] to chosen[3], so the list must have its full size before
    // anything is indexed.
    if (chosen.size() != static_cast<std::size_t>(PopQuestSlot::kRequirements)) return;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        // This test comes before the uid comparison and the send, which both dereference the
        // entry.
        if (!ExpeditionRules::Holds(chosen[i].get())) return;
        // Companions are compared by unit_uid, the id that is sent, not by pointer: two objects
        // with the same uid count as the same companion.
        for (std::size_t j = 0; j < chosen.size(); ++j)
            if (j != i && chosen[j] && chosen[j]->unit_uid == chosen[i]->unit_uid) {
                shop::Toast("같은유닛이 들어가있습니다.");
                return;
            }
        if (GX::pd->IsEquippedFriend(chosen[i].get())) {
            shop::Toast("장착중인 동료가 포함되어있습니다.");
            return;
        }
    }
    // The price is in the currency the popup shows, the grade's add-cost kind.
    if (GX::pd->GetOwnMoney(avGradeDB->add_cost_type) < ExtraCost()) {
        shop::Toast("재화가 부족합니다.");
        return;
    }
    // The reply arrives later, so the handler keeps a handle and resolves it then. Goods and board
    // are stored before that check, so they are kept even if the slot is gone.
    engine::Handle<PopQuestSlot> sender = slot;
    VHRecvManager::Instance().callback_enter_friend_adventure_data.Set(
        slot->Owner(), [sender](const T_WEB_FRIEND_ADVENTURE_ENTER_FIREND_ADVENTURE& reply) {
            if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
            if (reply.tbl_user_friend_adventure)
                GX::gd->AdvatureData =
                    std::make_shared<T_WEB_USER_FRIEND_ADVENTURE>(*reply.tbl_user_friend_adventure);
            PopQuestSlot* s = sender.Get();
            if (!s) return;
            if (auto* board = s->cParent.Get()) board->RefreshUI();
            for (auto& unit : s->AdvantureFriendList)
                unit.reset();
        });
    // Slots are counted from 0 here and from 1 in the request: the first slot is sent as 1.
    VHSendManager::Instance().VHFriendAdventureEnterFriendAdventure(
        slot->i_SlotIndex + 1, chosen[0]->unit_uid, chosen[1]->unit_uid, chosen[2]->unit_uid,
        chosen[3]->unit_uid, count);
    slot->RefreshUI();
    Owner().SetActive(false);
}

void PopQuestClear::OnclickNo() {
    Owner().SetActive(false);
}

void PopQuestClear::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickGoGo", &PopQuestClear::OnClickGoGo);
    m.Add("OnclickPlus", &PopQuestClear::OnclickPlus);
    m.Add("OnclickMinus", &PopQuestClear::OnclickMinus);
    m.Add("OnclickCountZero", &PopQuestClear::OnclickCountZero);
    m.Add("OnclickCountFull", &PopQuestClear::OnclickCountFull);
    m.Add("OnclickNo", &PopQuestClear::OnclickNo);
}
