/*
 * Shows ranking season results one after another from a queue. The two setters only append an
 * entry, and Make must follow to show the first; each close drops the front entry and opens the
 * next until none is left.
 */
#include "screens/social/PopRankResult.h"

#include "screens/social/SocialUi.h"
#include "ui/PopStack.h"

void PopRankResult::SetChallengeTowerReward(std::vector<std::string> goods, std::int64_t rank) {
    stacklist.push_back(
        {"도전의탑 시즌 종료", "달성 랭킹", "획득 보상", "chellenge_icon1", std::to_string(rank), "", std::move(goods)});
}

void PopRankResult::SetDungeonReward(std::vector<std::string> goods, std::int64_t rank) {
    // The rank is stored as bare text; OpenUI adds the suffix.
    stacklist.push_back(
        {"던전 랭킹 시즌 종료", "달성 랭킹", "획득 보상", "battle_icon", std::to_string(rank), "", std::move(goods)});
}

void PopRankResult::Make() {
    // If the check refuses, the queue and the close callback stay as they were.
    if (!CheckOpenUI()) return;
    closeCallBack = [this] { CloseCallBack(); };
    OpenUI();
}

void PopRankResult::OpenUI() {
    Owner().SetActive(true);
    if (stacklist.empty()) return;
    const RewardData& shown = stacklist.front();
    social::SetText(lb_top_title, shown.TopTitle);
    social::SetText(lb_left_title, shown.LeftTitle);
    social::SetText(lb_right_title, shown.RightTitle);
    if (auto* icon = spr_left_icon.Get()) icon->spriteName = shown.LeftIconName;
    social::SetText(lb_rank, shown.LeftRanking + "위");
    // All slots are hidden first, so a result with fewer rewards doesn't show those of the one
    // before. Rewards beyond the slots are not drawn: 5 rewards in 4 slots show 4.
    for (const auto& slot : reward_slots)
        social::Show(slot, false);
    for (std::size_t i = 0; i < shown.rewards.size() && i < reward_slots.size(); ++i)
        if (auto* slot = reward_slots[i].Get()) {
            // A goods text the slot cannot show still leaves the slot shown.
            (void)slot->SetSlotByAddGoods(shown.rewards[i]);
            slot->Owner().SetActive(true);
        }
    if (auto* grid = grid_reward.Get()) grid->Reposition();
}

// With two results queued, the first close removes one, sets the callback again and redraws; the
// second empties the queue, leaves the popup stack and hides the object.
void PopRankResult::CloseCallBack() {
    closeCallBack = nullptr;
    if (!stacklist.empty()) stacklist.pop_front();
    if (stacklist.empty()) {
        PopStack::CloseAt(*this);
        stacklist.clear();
        Owner().SetActive(false);
        return;
    }
    closeCallBack = [this] { CloseCallBack(); };
    OpenUI();
}

void PopRankResult::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickClose", &PopRankResult::OnClickClose);
}
