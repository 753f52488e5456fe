/*
 * Runs the box storage: it lists the player's boxes, opens them singly or all at once, breaks down
 * the equipment found in them and buys more slots. Make copies the boxes from GX::pd into
 * listBoxData, and the reuse grid asks OnUpdateSlot to draw each index from that list. The server
 * actions share one pattern: check locally, register the reply callback, send the request, then
 * let the callback store the goods in GX::pd and redraw. Between request and reply, selectedSlot
 * remembers the tapped cell and deckList the boxes to break down.
 */
#include "screens/shop/PopBox.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/BoxTables.h"
#include "data/tables/VipTables.h"
#include "engine/ComponentType.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "net/VHBaseProtocol.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "screens/dungeon/DungeonLinks.h"
#include "screens/equipment/PopEquipView.h"
#include "screens/shop/ShopViewers.h"
#include "screens/shop/ShopWidgets.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/InventoryRecords.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"
#include "ui/PopExtentInven.h"
#include "ui/GoodsSlots.h"
#include "ui/PopHighGrade.h"
#include "ui/UIReuseGrid.h"

#include <algorithm>
#include <string>

namespace {

// The extra slots of the player's current VIP rank, 0 when the rank has no row.
std::int32_t VipBoxBonus() {
    const VipRankDB* row = GX::gd->GetVipRankDB_current();
    return row ? row->nAddBoxInven : 0;
}

/// Stores an opened box's goods string in the box and sets its reward kind; an item the
/// player does not own leaves `Data` empty.
void ApplyOpenedGoods(BoxData& box, const std::string& goods) {
    const auto parsed = shop::ParseGoods(goods);
    box.openedGoodsType = parsed ? parsed->kind : std::string();
    box.openedGoodsMiddleId = parsed ? parsed->middle : std::string();
    box.openedGoodsValue = parsed ? parsed->value : std::string();
    // Drops any earlier item, so the kinds that carry none cannot keep a stale one.
    box.Data.reset();
    using GameType::E_RewardType;
    // Goods that do not parse leave the three text fields empty and the kind at MONEY, yet the box
    // still counts as opened.
    if (!parsed) {
        box.RewardType = E_RewardType::MONEY;
    } else if (parsed->kind == "user_item") {
        const auto uid = shop::GoodsUid(*parsed);
        // Looks the item up among the player's equipment, so callers must first store the reply's
        // goods with SetUserGoodsData.
        box.Data = uid ? GX::pd->GetEquipData(*uid) : nullptr;
        box.RewardType = E_RewardType::EQUIP;
    } else if (parsed->kind == "friend") {
        box.RewardType = E_RewardType::FRIEND;
    } else if (parsed->kind == "avatar") {
        box.RewardType = E_RewardType::AVATAR;
    } else {
        box.RewardType = E_RewardType::MONEY;
    }
    box.isOpened = true;
}

} // namespace

// ---- set-up and drawing --------------------------------------------------------------------

void PopBox::Init() {
    ++initCount;
    auto* list = grid.Get();
    if (!list) return;
    // Gives the grid a factory for its cells. Returning null, when the template or its SlotBoxItem
    // is missing, yields no cell.
    list->InitData([this, list]() -> engine::GameObject* {
        auto* tmpl = obj_slot.Get();
        if (!tmpl) return nullptr;
        auto* cell = engine::Engine::Current().Instantiate(*tmpl, &list->Owner()).GetComponent<SlotBoxItem>();
        if (!cell) return nullptr;
        // The cell is held by handle, so an update arriving after it is gone does nothing.
        cell->OnUpdateData([this, handle = engine::Handle<SlotBoxItem>(cell)](std::int32_t i) {
            if (auto* c = handle.Get()) OnUpdateSlot(*c, i);
        });
        cell->OnClickSlot([this](SlotBoxItem& c) { OnClickSlot(c); });
        slots.emplace_back(cell);
        return &cell->Owner();
    });
    box_space = GX::pd->GetBoxMaxSpace();
    // The locked cells come after the usable ones: with 30 spaces, indexes 0 to 29 are usable and
    // the next kLockedCells are drawn locked.
    box_space_locked = box_space + kLockedCells;
    list->ClearItem(false);
    for (std::int32_t i = 0; i < box_space_locked; ++i)
        list->AddItem(std::make_shared<ReuseCellData>(), false);
    list->UpdateAllCellData();
}

void PopBox::OnShow() {
    PopBase::OnShow();
    // Rebuilt on each showing, so boxes gained or removed while the screen was hidden are taken
    // in.
    Make();
    if (auto* list = grid.Get()) list->SetPostion(0);
    auto& gd = *GX::gd;
    if (gd.bVipRank_boxInven) {
        // Cleared as it is read, so the notice of the larger storage appears once.
        gd.bVipRank_boxInven = false;
        shop::Toast(text::Format("+{0}슬롯으로 확장되었습니다.", VipBoxBonus()));
    }
    closeCallBack = [this] { CloseCallBack(); };
    if (SmoothMoveGrid* tabs = gridTab.Get()) tabs->Play(gridToValue);
    // Registered while the screen is shown and cleared in OnHide, so the error does not reach a
    // hidden screen.
    VHRecvManager::Instance().callback_error_duplicated_open_box.Set(
        Owner(), [this](const VHProtocolError&) { CallbackErrorOnDuplicateBox(); });
}

void PopBox::OnHide() {
    if (SmoothMoveGrid* tabs = gridTab.Get()) tabs->Rewind(gridFromValue);
    VHRecvManager::Instance().callback_error_duplicated_open_box.Clear();
}

void PopBox::CloseCallBack() {
    // Unset before the popup is closed, so it is no longer registered while the close runs.
    closeCallBack = nullptr;
    PopStack::CloseAt(*this);
}

// Reloads the list from GX::pd. The open callbacks do not call it, which lets opened boxes keep
// their places and show what they held until the next reload.
void PopBox::Make() {
    listBoxData.clear();
    for (const auto& [uid, box] : GX::pd->dicServerBoxList)
        listBoxData.push_back(box);
    UpdateCellData();
    SetUIBoxTotalCount();
}

void PopBox::UpdateCellData() {
    auto* list = grid.Get();
    if (!list) return;
    // The placeholders are rebuilt only if the space changed, for instance from 30 to 36;
    // otherwise redrawing the cells is enough.
    if (GX::pd->GetBoxMaxSpace() != box_space) {
        box_space = GX::pd->GetBoxMaxSpace();
        box_space_locked = box_space + kLockedCells;
        list->ClearItem(false);
        for (std::int32_t i = 0; i < box_space_locked; ++i)
            list->AddItem(std::make_shared<ReuseCellData>(), false);
    }
    list->UpdateAllCellData();
}

void PopBox::OnUpdateSlot(SlotBoxItem& slot, std::int32_t index) {
    if (index < box_space) {
        const auto at = static_cast<std::size_t>(index);
        // A usable cell beyond the last box gets null and is drawn empty: with 12 boxes and 30
        // spaces, those are cells 12 to 29.
        slot.SetSlot(at < listBoxData.size() ? listBoxData[at] : nullptr);
    } else if (index < box_space_locked) {
        // Cells are reused while scrolling, so the box drawn before is cleared before the lock
        // goes on.
        slot.ResetSlot();
        slot.LockSlot();
    } else {
        slot.ResetSlot();
    }
}

void PopBox::SetUIBoxTotalCount() {
    // With 12 boxes, 36 spaces and a bonus of 6 this reads "12/36" followed by "(6)" in the green
    // colour tag.
    shop::SetText(txt_total, text::Format("{0}/{1}[00FF00]({2})[-]", GX::pd->GetBoxListCount(),
                                          GX::pd->GetBoxMaxSpace(), VipBoxBonus()));
}

void PopBox::Play(const engine::Handle<engine::AudioSource>& sound) {
    if (auto* s = sound.Get()) {
        // Taken at each play, so a changed effect volume applies from the next sound on.
        s->volume = GX::pd->sfxVolume;
        s->Play();
    }
}

// ---- opening -------------------------------------------------------------------------------

void PopBox::OnClickSlot(SlotBoxItem& slot) {
    // Nothing starts while a request is running. selectedSlot holds a single cell, so a second
    // open before the reply would overwrite it.
    if (GX::gd->IsConnecting()) return;
    if (slot.bIsLocked) {
        OpenExtendSlot();
        return;
    }
    const auto box = slot.boxData;
    if (!box) return;
    if (!box->isOpened) {
        // Kept for CallbackOpenBox, which uses this cell to find the box to fill.
        selectedSlot = &slot;
        // One free place whatever the box holds: its content is known only once opened.
        if (!GX::pd->IsEnoughEquipmentSpace(1)) {
            shop::Toast(GX::gd->GetTxt("TXT_LACK_EQUIP_INVEN"));
            return;
        }
        VHRecvManager::Instance().callback_box_box_reward.Set(
            Owner(), [this](const T_WEB_BOX_BOX_REWARD& reply) { CallbackOpenBox(reply); });
        VHSendManager::Instance().VHBoxBoxReward(box->box_uid);
        return;
    }
    // An opened box reacts only if it holds equipment that was found among the player's items;
    // other rewards have no view here.
    if (box->RewardType == GameType::E_RewardType::EQUIP && box->Data) {
        Play(snd_slot_equip);
        if (auto* view = cPopEquipView.Get()) {
            view->SetData(box->Data, PopEquipView::E_EquipViewStyle::VIEW);
            view->Owner().SetActive(true);
        }
    }
}

void PopBox::CallbackOpenBox(const T_WEB_BOX_BOX_REWARD& reply) {
    // Stored first, because ApplyOpenedGoods looks the new item up in GX::pd.
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    // Taken and cleared at once, so the next reply cannot use it again. It is null when the cell
    // no longer exists; the counts and the top bar are refreshed all the same.
    SlotBoxItem* slot = selectedSlot.Get();
    selectedSlot.Reset();
    const std::vector<std::string>* added = nullptr;
    // Points into the reply, so it is valid only during this call. Both optional levels are
    // checked before the list is read.
    if (reply.goods_data && reply.goods_data->client_goods_data && reply.goods_data->client_goods_data->add_goods)
        added = &*reply.goods_data->client_goods_data->add_goods;
    std::shared_ptr<BoxData> box = slot ? slot->boxData : nullptr;
    if (box) {
        // A reply that names nothing opens the box empty.
        if (!added || added->empty()) platform::Log::Warning("box opened without goods");
        // A box gives one reward here: the first added goods string describes it and further ones
        // are not drawn in the box.
        ApplyOpenedGoods(*box, added && !added->empty() ? added->front() : std::string());
        slot->SetSlot(box);
    }
    SetUIBoxTotalCount();
    shop::RefreshTopBar();
    Play(snd_open);
    if (slot && box) OpenEffect(*slot, *box);
}

void PopBox::OpenEffect(SlotBoxItem& slot, const BoxData& box) {
    using GameType::E_BoxType;
    // Two box types have their own effect; any other type gets eff_legend.
    const auto& tmplHandle = box.BoxType == E_BoxType::BOX_1   ? eff_normal
                             : box.BoxType == E_BoxType::BOX_2 ? eff_rare
                                                               : eff_legend;
    auto* tmpl = tmplHandle.Get();
    if (!tmpl) return;
    auto& copy = engine::Engine::Current().Instantiate(*tmpl, &slot.Owner());
    copy.SetActive(true);
    copy.GetTransform().SetLocalPosition({55, -55, 0});
    copy.GetTransform().SetLocalScale({1, 1, 1});
    // Each frame animation of the effect plays once and hides its object when its clip ends.
    for (std::size_t i = 0; i < copy.ChildCount(); ++i) {
        auto* frames = copy.Child(i)->GetComponent<engine::FrameAnimator>();
        if (!frames) continue;
        // Set before the clip starts, so the end of even a very short clip is caught.
        frames->onCompleted = [](engine::FrameAnimator& done, const engine::AnimationClip&) {
            done.Owner().SetActive(false);
        };
        frames->PlayDefault();
    }
    // The whole copy is removed after two seconds, whether or not its animations have ended.
    engine::Engine::Current().Destroy(&copy, 2.0f);
}

void PopBox::OnClickOnce() {
    if (GX::gd->IsConnecting()) return;
    Play(snd_open);
    const std::int32_t boxes = GX::pd->GetBoxListCount();
    if (boxes == 0) return;
    // Requires one free equipment place per box, as if each held an item: 8 boxes need 8 places,
    // although some may turn out to hold money.
    if (!GX::pd->IsEnoughEquipmentSpace(boxes)) {
        shop::Toast(GX::gd->GetTxt("TXT_LACK_EQUIP_INVEN_LESS_THAN_BOX"));
        return;
    }
    VHRecvManager::Instance().callback_box_all_box_reward.Set(
        Owner(), [this](const T_WEB_BOX_ALL_BOX_REWARD& reply) { CallbackOpenBoxAll(reply); });
    VHSendManager::Instance().VHBoxAllBoxReward();
}

void PopBox::CallbackOpenBoxAll(const T_WEB_BOX_ALL_BOX_REWARD& reply) {
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    // Fills the boxes in place from entries of the form "uid;goods". A box without a matching
    // entry stays as it was.
    for (const auto& box : listBoxData) {
        const std::string uid = std::to_string(box->box_uid);
        for (const auto& entry : reply.delete_box_data_array) {
            const auto cut = entry.find(';');
            if (cut == std::string::npos) continue; // not "uid;goods": skipped
            // Compares the whole part before ';', so uid 10 does not match an entry that starts
            // with "1024;".
            if (entry.compare(0, cut, uid) != 0) continue;
            ApplyOpenedGoods(*box, entry.substr(cut + 1));
            break;
        }
    }
    if (auto* list = grid.Get()) list->UpdateAllCellData();
    SetUIBoxTotalCount();
    shop::RefreshTopBar();
    shop::Toast(GX::gd->GetTxt("TXT_OPEN_BOX_ALL"));
}

// ---- break-down ----------------------------------------------------------------------------

void PopBox::ShowMsgOrWarning(int grade) {
    if (GX::gd->IsConnecting()) return;
    // Collects what Disassemble will send once the player confirms; starting from an empty list
    // drops the picks of a dialog that was cancelled.
    deckList.clear();
    for (const auto& box : listBoxData)
        if (box->isOpened && box->Data && box->Data->Grade == grade + 1) deckList.push_back(box);
    if (deckList.empty()) {
        shop::Toast(GX::gd->GetTxt("TXT_NOTHING_GRADE_EQUIP"));
        return;
    }
    if (auto* warning = cPopHighGrade.Get()) warning->Open([this] { Disassemble(); }, false);
}

void PopBox::Disassemble() {
    std::vector<std::int64_t> uids;
    // deckList is left filled here; CallbackDisassembleItem clears it when the reply arrives.
    for (const auto& box : deckList)
        if (box->Data) uids.push_back(box->Data->equip_uid);
    VHRecvManager::Instance().callback_item_disassemble_item.Set(
        Owner(), [this](const T_WEB_ITEM_DISASSEMBLE_ITEM& reply) { CallbackDisassembleItem(reply); });
    VHSendManager::Instance().VHItemDisassembleItem(std::move(uids));
}

void PopBox::CallbackDisassembleItem(const T_WEB_ITEM_DISASSEMBLE_ITEM& reply) {
    auto& relics = RelicManager::Instance();
    // Emptied so that the test after the loop sees only relics touched by this break-down.
    relics.listChanged_disassemble_equip.clear();
    // Before the bundle removes the items: the relic check needs their equipment ids.
    const auto* client = reply.goods_data && reply.goods_data->client_goods_data ? &*reply.goods_data->client_goods_data
                                                                                 : nullptr;
    if (client && client->del_goods) {
        for (const auto& text : *client->del_goods) {
            const auto goods = shop::ParseGoods(text);
            const auto uid = goods ? shop::GoodsUid(*goods) : std::nullopt;
            const auto item = uid ? GX::pd->GetEquipData(*uid) : nullptr;
            if (!item) continue;
            relics.CheckRelicTargetClassDisassemble_Equip(item->EquipId, true);
            const auto it = std::find_if(listBoxData.begin(), listBoxData.end(),
                                         [&](const auto& box) { return box->Data && box->Data->equip_uid == *uid; });
            // The box goes from the screen's list together with its item. The search stops at the
            // first match and the iterator is not used after the erase.
            if (it != listBoxData.end()) listBoxData.erase(it);
        }
    }
    if (auto* list = grid.Get()) list->UpdateAllCellData();
    VHRecvManager::Instance().callback_relic_set_relic.Set(
        [](const T_WEB_RELIC_SET_RELIC& r) { RelicManager::Instance().CallbackRelicOptained(r); });
    if (!relics.listChanged_disassemble_equip.empty()) {
        // One relic is reported per break-down, the first in the list; its reply goes to
        // RelicManager and not to this screen.
        const std::string rid = relics.listChanged_disassemble_equip.front();
        VHSendManager::Instance().VHRelicSetRelic(rid);
    }
    deckList.clear();

    // The removal and the gains take effect here, after the loop has read the items it needed.
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    if (client && client->add_goods)
        if (const auto& open = DungeonLinks::Current().openRewardType) open(*client->add_goods);
    shop::RefreshTopBar();
    auto& fresh = GX::gd->newEquipItemList;
    // Removes the broken-down items from the list of new equipment by uid. Null entries are kept.
    std::erase_if(fresh, [&](const auto& item) {
        return item && std::find(reply.del_item_uid.begin(), reply.del_item_uid.end(), item->equip_uid) !=
                           reply.del_item_uid.end();
    });
}

// ---- extension -----------------------------------------------------------------------------

std::optional<std::int32_t> PopBox::GetCostExtendSlot() {
    // The price depends on how many slots are already open. No row means no offer, which is kept
    // apart from a price of 0.
    const BoxLockDB* row = GX::gd->GetBoxLockDB(GX::pd->openBoxInvenNum);
    if (!row) return std::nullopt;
    return row->Cost;
}

void PopBox::OpenExtendSlot() {
    if (GX::pd->openBoxInvenNum >= kMaxOpenSlots) {
        // At the limit the text depends on the VIP bonus: from 120 slots on nothing more can be
        // gained, below that the player is told that a higher rank adds slots.
        shop::Toast(VipBoxBonus() >= 120 ? GX::gd->GetTxt("TXT_DONT_EXTEND_SLOT")
                                         : std::string("VIP 랭크상승으로 확장할 수 있습니다."));
        return;
    }
    const auto cost = GetCostExtendSlot();
    if (!cost) {
        // Fewer than six open slots have no price row: nothing can be offered.
        platform::Log::Warning("no box storage extension row for the open slots");
        return;
    }
    if (auto* confirm = cPopExtentInven.Get())
        confirm->Open([this, c = *cost] { OnExtendInvenOk(c); }, *cost, "창고슬롯 6칸을 추가합니다.");
}

void PopBox::OnExtendInvenOk(std::int32_t cost) {
    Play(snd_extend);
    // Money is checked after the confirmation, so a player who is short still sees the offer and
    // its price first.
    if (!GX::pd->IsEnoughMoney("oracle", cost)) {
        GX::gd->ShowMessage_not_enough_money("oracle", shop::Lobby());
        return;
    }
    VHRecvManager::Instance().callback_user_option_add_box_inven.Set(
        Owner(), [this](const T_WEB_USER_OPTION_ADD_BOX_INVEN& reply) { CallbackAddBoxInven(reply); });
    VHSendManager::Instance().VHUserOptionAddBoxdInven();
}

void PopBox::CallbackAddBoxInven(const T_WEB_USER_OPTION_ADD_BOX_INVEN& reply) {
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    shop::RefreshTopBar();
    // Make reaches UpdateCellData, which compares the new maximum with box_space and rebuilds the
    // cells if it grew, so the goods must be stored before it.
    Make();
}

void PopBox::CallbackErrorOnDuplicateBox() {
    shop::Toast(GX::gd->GetTxt("TXT_DUPLICATED_BOX"));
    // Reloads from GX::pd, so the list shows the boxes currently stored there.
    Make();
}

void PopBox::DeclareMethods(engine::MethodTable& m) {
    // Adds the base popup's methods as well; without this call they would be missing from this
    // class's table.
    PopBase::DeclareMethods(m);
    m.Add("OnClickOnce", &PopBox::OnClickOnce);
    m.Add("OnClickDelEquipNormal", &PopBox::OnClickDelEquipNormal);
    m.Add("OnClickDelEquipRare", &PopBox::OnClickDelEquipRare);
    m.Add("OnClickDelEquipLegend", &PopBox::OnClickDelEquipLegend);
    m.Add("OnClickDelEquipAncient", &PopBox::OnClickDelEquipAncient);
    m.Add("OnClickDelEquipDivine", &PopBox::OnClickDelEquipDivine);
    m.Add("OnClickDelEquipSDivine", &PopBox::OnClickDelEquipSDivine);
}

// ---- fold-out panel ------------------------------------------------------------------------

void BoxExtension::OnClickExt() {
    bExt = !bExt;
    // Switches between the two heights, max when unfolded and min when folded.
    const float height = bExt ? max : min;
    float width = 0;
    if (auto* bg = spr_bg.Get()) {
        bg->height = height;
        width = bg->width;
    }
    // The touch area follows the background, so the unfolded part reacts too and the folded one
    // does not cover what lies below. Without a background the width is 0.
    if (auto* col = col2D.Get()) col->size = {width, height};
    shop::SetShown(attr, bExt);
}

void BoxExtension::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickExt", &BoxExtension::OnClickExt);
}
