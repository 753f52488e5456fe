/*
 * Drives a cell of the equipment collection list and the popup that pages through rewards just
 * claimed from it. A click either selects the collection or, when a reward is waiting, checks box
 * space and money limits and sends a claim. The reply handler turns the granted goods into popup
 * pages, applies them to the shared player data in GX::pd, and then redraws the cell from that
 * data. The number of rewards already received links the two classes: it picks the next reward for
 * the cell and numbers the popup's pages.
 */
#include "screens/relics/EquipSetItem.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/CollectionTables.h"
#include "data/tables/EquipTables.h"
#include "engine/ComponentType.h"
#include "engine/ui/WidgetTweens.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/InventoryRecords.h"
#include "state/MoneyTogether.h"
#include "state/PersistData.h"

#include <algorithm>

namespace {

// Tint for a part that is not collected yet; a collected one is drawn white.
const engine::Color kSetGrey = engine::Color::FromBytes(128, 128, 128);

// A missing record and a null record both count as 0. The result doubles as the zero-based index
// of the next reward: after 2 received, index 2 is the third.
std::int32_t ReceivedSteps(const CollectionDB& row) {
    const auto it = GX::pd->collectEquipDataList.find(row.collection_id);
    return it == GX::pd->collectEquipDataList.end() || !it->second ? 0 : it->second->received_reward_count;
}

} // namespace

// ---- reward popup ---------------------------------------------------------------------

void PopUnlockRecipe::OnShow() {
    // The back key does nothing: only the popup's own button pages and closes it.
    closeCallBack = [] {};
    // Runs after the assignment above, so the base code already finds the empty handler.
    PopSubBase::OnShow();
}

// receivedRewardCount is the count before this claim, so with 2 received the first page is
// numbered 3. The list must hold at least one reward, because DrawPage and OnClickClose both
// return at once on an empty one.
void PopUnlockRecipe::OpenUI(std::vector<Reward> rewards, std::int32_t receivedRewardCount) {
    currRewardCount = receivedRewardCount + 1;
    Owner().SetActive(true);
    listReward = std::move(rewards);
    DrawPage();
    ReplayTweens();
}

void PopUnlockRecipe::DrawPage() {
    // front() on an empty vector is undefined behaviour.
    if (listReward.empty()) return;
    const Reward& reward = listReward.front();
    shop::SetText(lb_name, text::Format("{0} 회차 도감 보상", currRewardCount));
    // The widgets are reused from page to page, so all three icons are hidden before the one for
    // this reward is shown.
    shop::SetShownOf(spr_box, false);
    shop::SetShownOf(spr_money, false);
    shop::SetShownOf(spr_jewel, false);
    if (reward.Type == "box") {
        shop::SetShownOf(spr_box, true);
        shop::SetSprite(spr_box, GX::gd->GetSpriteNameOfBoxInRewardList(reward.MiddleID));
        // A box is named by type and id together, as in "box:" plus MiddleID, and is announced as
        // one piece.
        shop::SetText(lb_info, text::Format("{0} {1}개를 획득했습니다.",
                                            GX::gd->GetUIMoney_name(reward.Type + ":" + reward.MiddleID), 1));
        return;
    }
    if (GX::gd->IsType_jewel(reward.Type)) {
        shop::SetShownOf(spr_jewel, true);
        shop::SetSprite(spr_jewel, reward.Type);
    } else {
        shop::SetShownOf(spr_money, true);
        // The lookup can return null; an empty name is then used instead of dereferencing it.
        const std::string* sprite = GX::gd->GetUIMoney_sprite_name(reward.Type);
        shop::SetSprite(spr_money, sprite ? *sprite : std::string());
    }
    shop::SetText(lb_info, text::Format("{0} {1}개를 획득했습니다.", GX::gd->GetUIMoney_name(reward.Type), reward.Value));
}

void PopUnlockRecipe::ReplayTweens() {
    // Rewinding first lets the animation run again for every page, even when it has already
    // finished.
    for (auto* tween : Owner().GetComponentsInChildren<engine::WidgetTween>(true)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// Drops the page on show and moves to the next. With 2 rewards received before and 2 granted, the
// pages read 3 and 4, and the second click closes.
void PopUnlockRecipe::OnClickClose() {
    if (listReward.empty()) return;
    listReward.erase(listReward.begin());
    if (listReward.empty()) {
        // Removes the empty handler before closing; OnShow installs it again next time.
        closeCallBack = nullptr;
        Close();
        return;
    }
    ++currRewardCount;
    DrawPage();
    ReplayTweens();
}

void PopUnlockRecipe::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickClose", &PopUnlockRecipe::OnClickClose);
}

// ---- collection cell ------------------------------------------------------------------

void EquipSetItem::UpdateData(const ReuseCellPtr& CellData) {
    // A null cell record becomes index -1, and the callback still runs with it.
    const std::int32_t entryIndex = CellData ? CellData->Index() : -1;
    // Stored before the callback, so Index() is already right inside it.
    index = entryIndex;
    if (action_on_update) action_on_update(*this, entryIndex);
}

// Keeps both pointers without copying, so the rows must outlive the cell's use of them.
void EquipSetItem::SetData(const CollectionDB* row, const EquipDB* equip) {
    collectionDB = row;
    equip_present = equip;
    RefreshUI();
}

void EquipSetItem::RefreshUI() {
    if (!collectionDB) {
        shop::SetShown(obj_unknown, true);
        shop::SetShown(obj_info, false);
        return;
    }
    shop::SetShown(obj_unknown, false);
    shop::SetShown(obj_info, true);
    if (equip_present) {
        shop::SetSprite(spr_icon, equip_present->icon_id);
        GameData::SetUIIconGrade(spr_icon_grade.Get(), equip_present->common_grade, false);
    }
    shop::SetText(txt_num, std::string());
    auto& pd = *GX::pd;
    // The badge needs both a collected part and a reward still to take; OnClick tests the same
    // pair, so change them together.
    if (pd.IsCollectedOverOne(*collectionDB) && pd.IsExistReward(*collectionDB)) {
        shop::SetShown(obj_reward, true);
        shop::SetShownOf(spr_box, false);
        shop::SetShownOf(spr_money, false);
        shop::SetShownOf(spr_jewel, false);
        const std::int32_t step = ReceivedSteps(*collectionDB);
        // The range check keeps the array access valid once the count reaches kSteps; "~" then
        // takes the place of a reward type.
        const std::string kind =
            step >= 0 && step < CollectionDB::kSteps ? collectionDB->reward_type[static_cast<std::size_t>(step)] : "~";
        if (GameData::IsType_box(kind)) {
            shop::SetShownOf(spr_box, true);
            // Takes the text after the colon: "box:12" gives "12". Without a colon, npos + 1 wraps
            // to 0 and the whole string is passed.
            shop::SetSprite(spr_box, GX::gd->GetSpriteNameOfBoxInRewardList(kind.substr(kind.find(':') + 1)));
        } else if (GX::gd->IsType_jewel(kind)) {
            shop::SetShownOf(spr_jewel, true);
            shop::SetSprite(spr_jewel, kind);
        } else {
            shop::SetShownOf(spr_money, true);
            const std::string* sprite = GX::gd->GetUIMoney_sprite_name(kind);
            shop::SetSprite(spr_money, sprite ? *sprite : std::string());
        }
        shop::SetText(lb_number, text::Format("{0}회 보상", step + 1));
    } else {
        shop::SetShown(obj_reward, false);
    }
    // Asks about the one part shown on the cell, not the whole set, and is false without a part.
    const bool got = equip_present && pd.IsCollectedGetOne(*collectionDB, equip_present->equip_id);
    const engine::Color tint = got ? engine::Color::White() : kSetGrey;
    if (auto* s = spr_icon.Get()) s->color = tint;
    if (auto* s = spr_icon_grade.Get()) s->color = tint;
    if (auto* l = txt_num.Get()) l->color = tint;
}

void EquipSetItem::OnClick() {
    if (GX::gd->IsConnecting() || !collectionDB) return;
    if (onClicked) onClicked();
    auto& pd = *GX::pd;
    // With nothing to claim, the click is a plain selection.
    if (!pd.IsCollectedOverOne(*collectionDB) || !pd.IsExistReward(*collectionDB)) {
        if (onSelect) onSelect(*collectionDB);
        return;
    }
    // Space and money limits are checked before sending, so a refused claim never reaches the
    // server.
    if (!pd.IsEnoughBoxSpace(pd.GetReceiveBoxCount(*collectionDB))) {
        shop::Toast(GX::gd->GetTxt("TXT_LACK_BOX_INVEN"));
        return;
    }
    if (const auto bundle = pd.GetReceiveMoneyTogether(*collectionDB); bundle && pd.IsExceededMoney(*bundle, shop::Lobby()))
        return;
    // The reply comes later, when the cell may be gone, so the lambda holds a handle and not this.
    engine::Handle<EquipSetItem> self(this);
    // Installed before the request goes out, so it is in place when the reply arrives.
    VHRecvManager::Instance().callback_item_reward_collection.Set([self](const T_WEB_COLLECTION_REWARD_COLLECTION& r) {
        if (auto* cell = self.Get()) cell->CallbackRewardCollection(r);
    });
    VHSendManager::Instance().VHCollectionRewardCollection(collectionDB->collection_id, 1);
}

void EquipSetItem::CallbackRewardCollection(const T_WEB_COLLECTION_REWARD_COLLECTION& reply) {
    std::vector<PopUnlockRecipe::Reward> rewards;
    // Every level of the reply can be absent and is tested before the next one is read.
    if (reply.goods_data && reply.goods_data->client_goods_data && reply.goods_data->client_goods_data->add_goods)
        for (const auto& goods : *reply.goods_data->client_goods_data->add_goods) {
            PopUnlockRecipe::Reward reward;
            reward.Type = PersistData::GetGoodsType(goods);
            reward.MiddleID = PersistData::GetGoodsMiddleID(goods);
            // strtoll yields 0 for text without leading digits.
            reward.Value = std::strtoll(PersistData::GetGoodsValue(goods).c_str(), nullptr, 10);
            rewards.push_back(std::move(reward));
        }
    // Read before SetUserGoodsData applies the reply, since the popup numbers its pages from the
    // old count.
    const std::int32_t before = collectionDB ? ReceivedSteps(*collectionDB) : 0;
    // A reply without granted goods opens no popup; its bundle still applies.
    if (!rewards.empty())
        if (auto* popup = cPopUnlockRecipe.Get()) popup->OpenUI(std::move(rewards), before);
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    if (collectionDB && onClaimed) onClaimed(*collectionDB);
    // Comes after the data is applied, so the badge and tint show the new state.
    RefreshUI();
    shop::RefreshTopBar();
}

void EquipSetItem::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &EquipSetItem::OnClick);
}
