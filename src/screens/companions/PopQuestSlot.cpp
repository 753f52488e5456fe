/*
 * Draws one expedition of the board and takes it through its states: 0 waiting for companions, 1
 * under way, 2 finished. SetData stores the server's slot record with its table rows, and
 * RefreshUI draws from them. While waiting, the companion list fills AdvantureFriendList through
 * SetAdvantureSlot, and OpenGOGO hands the full set to the send popup. While under way, Time
 * updates countdown, gauge and instant-finish price. Both ways of finishing go through SendFinish,
 * whose reply opens the result popup and redraws the board.
 */
#include "screens/companions/PopQuestSlot.h"

#include "data/GameData.h"
#include "data/tables/FriendTables.h"
#include "data/tables/RewardTables.h"
#include "engine/ComponentType.h"
#include "engine/ui/Layout.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/companions/ExpeditionRules.h"
#include "screens/companions/FriendItem.h"
#include "screens/companions/PopQuest.h"
#include "screens/companions/PopQuestClear.h"
#include "screens/companions/PopQuestFirendTypeSlot.h"
#include "screens/companions/PopQuestFriendChoice.h"
#include "screens/shop/ShopWidgets.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/MgrTime.h"
#include "state/PersistData.h"
#include "ui/GenericItemSlot.h"
#include "ui/PopConfirmFunc.h"
#include "ui/PopStack.h"

#include <algorithm>
#include <string>

namespace {
void QuestSlotRelayout(const engine::Handle<engine::GameObject>& root) {
    if (auto* o = root.Get())
        if (auto* grid = o->GetComponent<engine::Grid>()) grid->Reposition();
}
} // namespace

engine::GameObject* PopQuestSlot::FriendChild(std::int32_t index) const {
    auto* list = FriendList.Get();
    // The negative test must come before the cast, which would turn -1 into a huge index. Callers
    // get null for a missing child and skip it.
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->ChildCount()) return nullptr;
    return list->Child(static_cast<std::size_t>(index));
}

void PopQuestSlot::SetData(const T_WEB_USER_FRIEND_ADVENTURE_SLOT& record, PopQuest& board,
                           std::int32_t index) {
    // Done once per slot: the list gets one default entry for each requirement, so its size is
    // right before any companion is chosen.
    if (!Init) {
        Init = true;
        cParent = &board;
        AdvantureFriendList.clear();
        for (std::int32_t i = 0; i < kRequirements; ++i)
            AdvantureFriendList.push_back(std::make_shared<FriendData>());
    }
    const FriendAdventureDB* row = GX::gd->GetFriendAdventureDB(record.adventure_id);
    // An adventure id without a row leaves the slot showing its former expedition, because nothing
    // has been stored yet.
    if (!row) return;
    cData = record;
    avDB = row;
    GradeDB = GX::gd->GetFriendAdventureGradeDB(row->adventure_grade);
    i_SlotIndex = index;
    RefreshUI();
}

void PopQuestSlot::RefreshUI() {
    if (!avDB) return;
    const FriendAdventureDB& row = *avDB;
    shop::SetText(lb_Questname, row.adventure_name);
    shop::SetSprite(spr_QuestIcon, "icon_" + row.icon);
    shop::SetShown(Info, true);
    shop::SetShown(FriendList, true);
    // The state-dependent parts are switched off here, and the switch below or Time turns on those
    // that apply. That way nothing stays visible from the former state.
    shop::SetShown(obj_CheckQuest, false);
    shop::SetShown(obj_ClearQuest, false);
    shop::SetShown(obj_FestClearQuest, false);
    shop::SetShownOf(lb_Clear, false);
    shop::SetText(lb_ClearQuesttime, "소요시간 " + std::to_string(row.adventure_time) + "m");

    const NewRewardDB* reward = GX::gd->dicNewRewardDB.Find(row.success_reward_id);
    if (reward) shop::SetSprite(spr_Reward, reward->box_icon);
    for (std::size_t i = 0; i < reward_slots.size(); ++i) {
        auto* slot = reward_slots[i].Get();
        if (!slot) continue;
        // A reward entry of "~" stands for no item. Its slot is hidden, as are the slots past the
        // end of the reward's list and all of them when the reward row is missing.
        const bool shown = reward && i < reward->reward.size() && reward->reward[i] != "~";
        slot->Owner().SetActive(shown);
        if (!shown) continue;
        slot->ResetSlot();
        slot->SetSlot(reward->reward[i], 0, ':');
    }
    // The layout runs after the slots are switched on or off, so that it works with the final set.
    QuestSlotRelayout(tr_RewardView);

    switch (cData.adventure_state) {
    case 2:
        shop::SetShown(FriendList, false);
        shop::SetShown(Info, false);
        shop::SetShownOf(lb_Clear, true);
        NotiSlotOff();
        break;
    case 1: {
        shop::SetText(lb_QuestState, "모험중");
        // Called here as well as from OnUpdate, so the countdown and the finish buttons are right
        // at once after a redraw.
        Time();
        // The record keeps its companions in separate fields; the array lets the loop match them
        // to the cells by index. It has four entries, so kRequirements must not exceed 4.
        const std::int64_t uids[] = {cData.equip_friend_uid_1, cData.equip_friend_uid_2,
                                     cData.equip_friend_uid_3, cData.equip_friend_uid_4};
        for (std::int32_t i = 0; i < kRequirements; ++i)
            if (auto* child = FriendChild(i))
                if (auto* cell = child->GetComponent<FriendItem>())
                    cell->SetFriendData(GX::pd->GetFriendData(uids[i]));
        NotiSlotOff();
        break;
    }
    case 0:
        shop::SetShown(obj_CheckQuest, true);
        shop::SetText(lb_QuestState, "대기중");
        shop::SetText(lb_Questtime, "");
        for (std::int32_t i = 0; i < kRequirements; ++i)
            if (auto* child = FriendChild(i)) {
                if (auto* cell = child->GetComponent<FriendItem>()) cell->SetFriendData(nullptr);
                if (auto* need = child->GetComponent<PopQuestFirendTypeSlot>()) need->SetData(row, i, *this);
            }
        // Must follow the loop, because the SetData call on each requirement cell clears its dot.
        NotiSlotOn();
        break;
    default:
        break;
    }

    if (auto* stars = Tr_QuestLevel.Get()) {
        // A grade of 3 with five stars lights children 0, 1 and 2 and turns off the other two.
        for (std::size_t i = 0; i < stars->ChildCount(); ++i)
            stars->Child(i)->SetActive(static_cast<std::int32_t>(i) < row.adventure_grade);
        QuestSlotRelayout(Tr_QuestLevel);
    }
}

void PopQuestSlot::Time() {
    const std::int64_t d = cData.end_datetime - MgrTime::Instance().GetCurrentTime();
    auto* gauge = sl_slidergage.Get();
    // At d = 0 the expedition still counts as under way; the normal finish button replaces the
    // instant one only once the end time is past.
    if (d < 0) {
        shop::SetText(lb_Questtime, "");
        shop::SetShown(obj_ClearQuest, true);
        shop::SetShown(obj_FestClearQuest, false);
        if (gauge) gauge->value = 0;
        return;
    }
    // A record whose end is not after its start has no length to measure: the gauge is empty.
    const std::int64_t length = cData.end_datetime - cData.start_datetime;
    // The gauge shows the share of time left and runs down. With start 1000, end 4600 and a clock
    // of 1900, d is 2700 of 3600 and the value is 0.75.
    if (gauge) gauge->value = length > 0 ? static_cast<float>(d) / static_cast<float>(length) : 0.0f;
    shop::SetText(lb_Questtime, ExpeditionRules::RemainText(d));
    shop::SetShown(obj_ClearQuest, false);
    if (GradeDB) {
        // The price follows the remaining time, so it is worked out again on each call. FestClear
        // records whether the player can pay it, and the confirm's yes handler reads that flag.
        strClearCostValue = ExpeditionRules::InstantFinishCost(*GradeDB, d);
        shop::SetText(lb_ClearCost, std::to_string(strClearCostValue));
        FestClear = GX::pd->GetOwnMoney(GradeDB->complete_cost_type) >= strClearCostValue;
        if (const std::string* sprite = GX::gd->GetUIMoney_sprite_name(GradeDB->complete_cost_type))
            shop::SetSprite(spr_ClearType, *sprite);
    }
    shop::SetShown(obj_FestClearQuest, true);
}

void PopQuestSlot::OnUpdate() {
    if (Init && avDB && cData.adventure_state == 1) Time();
}

void PopQuestSlot::OnHide() {
    // Choices not yet sent are dropped when the slot is hidden. The entries become null but stay
    // in the list, so its size still matches the number of requirements.
    if (cData.adventure_state == 0)
        for (auto& unit : AdvantureFriendList)
            unit.reset();
}

void PopQuestSlot::SetAdvantureSlot(std::shared_ptr<FriendData> unit, std::int32_t index) {
    if (index < 0 || index >= kRequirements || !avDB) return;
    // Guarantees that the indexed write below stays inside the list.
    if (AdvantureFriendList.size() < static_cast<std::size_t>(kRequirements))
        AdvantureFriendList.resize(kRequirements);
    auto* child = FriendChild(index);
    FriendItem* cell = child ? child->GetComponent<FriendItem>() : nullptr;
    PopQuestFirendTypeSlot* need = child ? child->GetComponent<PopQuestFirendTypeSlot>() : nullptr;
    // The cell is first put back to its empty look with the requirement shown. A null unit, which
    // takes the companion out, then only needs the dot.
    if (cell) cell->SetFriendData(nullptr);
    if (need) need->SetData(*avDB, index, *this);
    AdvantureFriendList[static_cast<std::size_t>(index)] = unit;
    if (!unit) {
        if (need) need->SetNoti(true);
        return;
    }
    if (cell) cell->SetFriendData(unit);
    // Choosing the companion that completes the set closes the list; until then it stays open for
    // further choices.
    const bool full = std::all_of(AdvantureFriendList.begin(), AdvantureFriendList.end(),
                                  [](const auto& u) { return ExpeditionRules::Holds(u.get()); });
    // The list is taken off the stack itself, at once, whatever stands above it.
    if (full)
        if (auto* choice = FriendChoice.Get(); choice && choice->Owner().ActiveSelf())
            PopStack::CloseAt(*choice);
}

void PopQuestSlot::NotiSlotOn() {
    // A requirement's dot follows its qualifying companions, whatever the lobby badge option.
    if (!avDB) return;
    // This only turns dots on and never off, so it relies on the cells having been cleared before.
    for (std::int32_t i = 0; i < kRequirements; ++i) {
        auto* child = FriendChild(i);
        auto* need = child ? child->GetComponent<PopQuestFirendTypeSlot>() : nullptr;
        if (!need) continue;
        const auto& owned = GX::pd->friendItemList;
        if (std::any_of(owned.begin(), owned.end(),
                        [&](const auto& u) { return u && ExpeditionRules::Qualifies(*u, *avDB, i); }))
            need->SetNoti(true);
    }
}

void PopQuestSlot::NotiSlotOff() {
    for (std::int32_t i = 0; i < kRequirements; ++i)
        if (auto* child = FriendChild(i))
            if (auto* need = child->GetComponent<PopQuestFirendTypeSlot>()) need->SetNoti(false);
}

std::int32_t PopQuestSlot::BaseSuccessPercent() const {
    if (!GradeDB) return 0;
    std::int64_t ranks = 0;
    // Empty entries add nothing to the sum: ranks 3, 4 and 2 with one empty place pass 9 to the
    // rules.
    for (const auto& unit : AdvantureFriendList)
        if (unit) ranks += unit->Rank;
    return ExpeditionRules::BaseSuccessPercent(*GradeDB, ranks);
}

void PopQuestSlot::OpenGOGO() {
    if (i_SlotIndex == -1) return;
    // The size is tested first because all_of is true for an empty list, which would otherwise
    // pass as complete.
    const bool full = AdvantureFriendList.size() == static_cast<std::size_t>(kRequirements) &&
                      std::all_of(AdvantureFriendList.begin(), AdvantureFriendList.end(),
                                  [](const auto& u) { return ExpeditionRules::Holds(u.get()); });
    if (!full) {
        shop::Toast("모험 요건을 충족하지 못했습니다.");
        return;
    }
    if (auto* send = PopAdvanture.Get(); send && avDB && GradeDB)
        send->Setdata(*avDB, *GradeDB, *this, 0, BaseSuccessPercent());
}

void PopQuestSlot::SendFinish(int quickClearFlag) {
    // The rows are captured at the send, so the result popup describes the expedition that was
    // finished even if SetData gives the slot another one before the reply.
    const FriendAdventureDB* row = avDB;
    const FriendAdventureGradeDB* grade = GradeDB;
    VHRecvManager::Instance().callback_finish_friend_adventure_data.Set(
        Owner(), [this, row, grade](const T_WEB_FRIEND_ADVENTURE_FINISH_FIREND_ADVENTURE& reply) {
            if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
            if (reply.tbl_user_friend_adventure)
                GX::gd->AdvatureData =
                    std::make_shared<T_WEB_USER_FRIEND_ADVENTURE>(*reply.tbl_user_friend_adventure);
            // An is_clear of 1 opens the success view (type 1) and 0 the failure view (type 2).
            // With any other value no popup opens, but the board is still redrawn.
            if (auto* result = PopClear.Get();
                result && row && grade && (reply.is_clear == 1 || reply.is_clear == 0))
                result->Setdata(*row, *grade, *this, reply.is_clear == 1 ? 1 : 2, 0);
            shop::RefreshTopBar();
            // The board redraw reads GX::gd->AdvatureData, so it has to come after the new record
            // is stored.
            if (auto* board = cParent.Get()) board->RefreshUI();
        });
    VHSendManager::Instance().VHFriendAdventureFinishFriendAdventure(i_SlotIndex + 1, quickClearFlag);
    RefreshUI();
    // RefreshUI fills these cells again while the record still says under way, so they are emptied
    // after it.
    for (std::int32_t i = 0; i < kRequirements; ++i)
        if (auto* child = FriendChild(i))
            if (auto* cell = child->GetComponent<FriendItem>()) cell->SetFriendData(nullptr);
}

void PopQuestSlot::OnClickClear() {
    if (GX::gd->IsConnecting() || i_SlotIndex == -1) return;
    // The normal finish sends 2 and the instant one sends 1.
    SendFinish(2);
}

void PopQuestSlot::OnClickFestClear() {
    if (GX::gd->IsConnecting() || i_SlotIndex == -1) return;
    PopQuest* board = cParent.Get();
    PopConfirmFunc* confirm = board ? board->popConfirm.Get() : nullptr;
    // Without a confirm popup nothing is sent, so an instant finish cannot skip the question.
    if (!confirm) return;
    confirm->Open();
    confirm->SetTitle("확인");
    confirm->SetDesc("즉시완료 하시겠습니까?");
    confirm->SetIcon("buff_incrEvadeAll_III");
    if (GradeDB) confirm->SetCost(strClearCostValue, GradeDB->complete_cost_type);
    // The confirm may be answered much later, so its callback holds a handle and does nothing if
    // the slot no longer resolves.
    engine::Handle<PopQuestSlot> self = this;
    confirm->callback_void_yes = [self] {
        if (auto* slot = self.Get()) slot->CallbackFestClearYes();
    };
}

void PopQuestSlot::CallbackFestClearYes() {
    // Checked again because another request may have started while the confirm was open. FestClear
    // is also read only now, since Time keeps updating it in the meantime.
    if (GX::gd->IsConnecting()) return;
    if (!FestClear) {
        shop::Toast("오라클이 부족 합니다.");
        return;
    }
    SendFinish(1);
    if (auto* gauge = sl_slidergage.Get()) gauge->value = 1;
}

void PopQuestSlot::PressOn() {
    // The reward view is visible only during the press: this shows it and OnPressRelease hides it.
    shop::SetShown(obj_Rewardview, true);
}

void PopQuestSlot::OnPressRelease() {
    shop::SetShown(obj_Rewardview, false);
}

// Registers the handlers under their text names; a method renamed in code keeps its old name here
// until the string is changed too.
void PopQuestSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OpenGOGO", &PopQuestSlot::OpenGOGO);
    m.Add("OnClickClear", &PopQuestSlot::OnClickClear);
    m.Add("OnClickFestClear", &PopQuestSlot::OnClickFestClear);
    m.Add("CallbackFestClearYes", &PopQuestSlot::CallbackFestClearYes);
    m.Add("PressOn", &PopQuestSlot::PressOn);
    m.Add("OnPressRelease", &PopQuestSlot::OnPressRelease);
}
