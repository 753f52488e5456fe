/*
 * Keeps a list of item uids picked for dismantling and drives the dismantle request from it. Item
 * taps and grade toggles edit the list; UpdateGridEquipData then refreshes the count and the
 * parent screen, while RefreshUI redraws the cells, which find their item by position in the list.
 * The dismantle button sends the list, after a warning when a higher grade is in it. The reply
 * updates the relics, then the stored goods, then closes the view. The list is emptied on show, on
 * hide and after a reply.
 */
#include "screens/equipment/PopDisassemble.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/dungeon/DungeonLinks.h"
#include "screens/equipment/DisassembleEquipItem.h"
#include "screens/shop/ShopWidgets.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"
#include "state/TextSplit.h"
#include "ui/PopHighGrade.h"
#include "ui/PopStack.h"
#include "ui/UIReuseGrid.h"
#include "wire/ItemRecords.h"
#include "wire/RelicRecords.h"

#include <algorithm>

void PopDisassemble::OnShow() {
    if (!isInit) Init();
    PopSubBase::OnShow();
    gradeSelected.fill(false);
    if (auto* view = scrollview_disassemble.Get()) view->ResetPosition();
    list_disassemble_equip_uid.clear();
    if (action_SetEquipStat) action_SetEquipStat(GameType::E_EquipState::DISASSEMBLE);
    UpdateGridEquipData();
}

void PopDisassemble::OnHide() {
    list_disassemble_equip_uid.clear();
    if (action_SetEquipStat) action_SetEquipStat(GameType::E_EquipState::MAIN);
}

// Runs once per view: isInit keeps a second show from adding another 100 cells. The cells are
// created empty and their number stays fixed; later redraws change just what they display.
void PopDisassemble::Init() {
    isInit = true;
    auto* grid = grid_disassemble.Get();
    if (!grid) return;
    grid->InitData([this] { return Func_CreateSlot_DisassembleEquipItem(); });
    grid->ClearItem(false);
    for (std::size_t i = 0; i < kMaxPicks; ++i) grid->AddItem(std::make_shared<ReuseCellData>(), false);
    grid->UpdateAllCellData();
}

engine::GameObject* PopDisassemble::Func_CreateSlot_DisassembleEquipItem() {
    auto* tmpl = obj_slot_disassemble.Get();
    auto* grid = grid_disassemble.Get();
    if (!tmpl || !grid) return nullptr;
    auto& copy = engine::Engine::Current().Instantiate(*tmpl, &grid->Owner());
    copy.SetActive(true);
    // The leading :: picks the global cell class, because inside PopDisassemble the plain name
    // means the member function that sends the request.
    if (auto* cell = copy.GetComponent<::DisassembleEquipItem>()) {
        cell->SetAction_OnUpdate([this](::DisassembleEquipItem& c, std::int32_t i) { OnUpdateDisassembleEquipItemSlot(c, i); });
        cell->SetAction_OnClick([this](const std::shared_ptr<EquipData>& item) { OnClickSlot_DisassembleItem(item); });
    }
    return &copy;
}

void PopDisassemble::OnUpdateDisassembleEquipItemSlot(::DisassembleEquipItem& cell, std::int32_t index) {
    // With 3 picks, cells 0 to 2 show their items and cells 3 to 99 get null, which is how a
    // removed pick disappears from the grid and the later ones move up.
    const bool picked = index >= 0 && static_cast<std::size_t>(index) < list_disassemble_equip_uid.size();
    cell.SetData(picked ? GX::pd->GetEquipData(list_disassemble_equip_uid[static_cast<std::size_t>(index)]) : nullptr);
}

// A null item removes nothing and just causes a redraw.
void PopDisassemble::OnClickSlot_DisassembleItem(const std::shared_ptr<EquipData>& item) {
    if (item) RemoveEquipDataUid(item->equip_uid);
    UpdateGridEquipData();
    RefreshUI();
}

void PopDisassemble::SetDisassembleEquipDataUid(std::int64_t uid) {
    if (IsDisassembleListItem(uid)) RemoveEquipDataUid(uid);
    else AddEquipDataUid(uid);
    UpdateGridEquipData();
    RefreshUI();
}

bool PopDisassemble::IsDisassembleListItem(std::int64_t uid) const {
    return std::find(list_disassemble_equip_uid.begin(), list_disassemble_equip_uid.end(), uid) !=
           list_disassemble_equip_uid.end();
}

void PopDisassemble::AddEquipDataUid(std::int64_t uid) {
    // This check holds the two rules of the list: at most kMaxPicks entries and no uid twice.
    // Anything beyond that is dropped silently.
    if (list_disassemble_equip_uid.size() < kMaxPicks && !IsDisassembleListItem(uid))
        list_disassemble_equip_uid.push_back(uid);
}

void PopDisassemble::RemoveEquipDataUid(std::int64_t uid) {
    std::erase(list_disassemble_equip_uid, uid);
}

// Adds in the order the inventory view returns the uids. With 95 picks and 8 new uids, the first 5
// go in and the last 3 are ignored by AddEquipDataUid.
void PopDisassemble::AddGrade(GameType::E_GRADE grade) {
    if (!func_getInventoryView_GeadeList) return;
    for (const auto uid : func_getInventoryView_GeadeList(grade)) AddEquipDataUid(uid);
    UpdateGridEquipData();
    RefreshUI();
}

void PopDisassemble::RemoveGrade(GameType::E_GRADE grade) {
    // Picks no longer owned stay: only their grade could tell them apart.
    std::erase_if(list_disassemble_equip_uid, [grade](std::int64_t uid) {
        const auto item = GX::pd->GetEquipData(uid);
        return item && GameData::GetGrade(item->Grade) == grade;
    });
    UpdateGridEquipData();
    RefreshUI();
}

// Single taps do not touch the toggles, so a toggle can be on while some items of its grade have
// been unpicked; the next press then removes the rest instead of adding them back. The grade is
// used as an index and must lie within the six entries.
void PopDisassemble::ToggleGrade(GameType::E_GRADE grade) {
    bool& on = gradeSelected[static_cast<std::size_t>(grade)];
    on = !on;
    if (on) AddGrade(grade);
    else RemoveGrade(grade);
}

// Does not redraw the cells, despite its name; callers that change the list call RefreshUI as
// well.
void PopDisassemble::UpdateGridEquipData() {
    shop::SetText(lb_disassemble_count,
                  std::to_string(list_disassemble_equip_uid.size()) + "/" + std::to_string(kMaxPicks));
    if (action_parent_refreshUI) action_parent_refreshUI();
}

void PopDisassemble::RefreshUI() {
    if (auto* grid = grid_disassemble.Get()) grid->UpdateAllCellData();
}

bool PopDisassemble::IsHaveHightGrade() const {
    return std::any_of(list_disassemble_equip_uid.begin(), list_disassemble_equip_uid.end(), [](std::int64_t uid) {
        const auto item = GX::pd->GetEquipData(uid);
        return item && GameData::GetGrade(item->Grade) > GameType::E_GRADE::RARE;
    });
}

void PopDisassemble::OnClick_Disassemble() {
    if (GX::gd->IsConnecting() || list_disassemble_equip_uid.empty()) return;
    if (IsHaveHightGrade()) {
        // Nothing is sent yet: the request goes out when the warning runs this callback.
        if (auto* warning = cPopHighGrade.Get()) warning->Open([this] { DisassembleEquipItem(); }, false);
        return;
    }
    DisassembleEquipItem();
}

void PopDisassemble::DisassembleEquipItem() {
    // The reply handler is registered before the request is sent, so that it is in place when the
    // answer comes.
    VHRecvManager::Instance().callback_item_disassemble_item.Set(
        Owner(), [this](const T_WEB_ITEM_DISASSEMBLE_ITEM& reply) { CallbackItemDisassembleItem(reply); });
    VHSendManager::Instance().VHItemDisassembleItem(list_disassemble_equip_uid);
}

void PopDisassemble::CallbackItemDisassembleItem(const T_WEB_ITEM_DISASSEMBLE_ITEM& reply) {
    // Both levels of the reply are optional; client stays null when either is absent, and the
    // deleted and added goods are then treated as none.
    const auto* client = reply.goods_data && reply.goods_data->client_goods_data
                             ? &*reply.goods_data->client_goods_data
                             : nullptr;
    // Before the bundle deletes the items: the relic check needs their equipment ids.
    RemoveDeckItem(client && client->del_goods ? *client->del_goods : std::vector<std::string>{});
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    if (client && client->add_goods)
        if (const auto& open = DungeonLinks::Current().openRewardType) open(*client->add_goods);
    list_disassemble_equip_uid.clear();
    PopStack::CloseAt(*this);
    if (auto* sound = snd_dissamble.Get()) {
        sound->volume = GX::pd->sfxVolume;
        sound->Play();
    }
    shop::RefreshTopBar();
}

// Must run while the deleted items can still be looked up by uid. It also empties the pick list,
// even when delGoods is empty.
void PopDisassemble::RemoveDeckItem(const std::vector<std::string>& delGoods) {
    auto& relics = RelicManager::Instance();
    relics.listChanged_disassemble_equip.clear();
    for (const auto& goods : delGoods) {
        const auto uid = state::ParseInt64(PersistData::GetGoodsValue(goods));
        // An entry whose value is not a number, or whose uid is not among the stored items, is
        // skipped.
        if (const auto item = uid ? GX::pd->GetEquipData(*uid) : nullptr)
            relics.CheckRelicTargetClassDisassemble_Equip(item->EquipId, true);
    }
    // This handler captures nothing of the view, which the caller closes right after this method.
    VHRecvManager::Instance().callback_relic_set_relic.Set(
        [](const T_WEB_RELIC_SET_RELIC& r) { RelicManager::Instance().CallbackRelicOptained(r); });
    // Only the first changed relic is sent; the others stay changed on this device.
    if (!relics.listChanged_disassemble_equip.empty())
        VHSendManager::Instance().VHRelicSetRelic(relics.listChanged_disassemble_equip.front());
    list_disassemble_equip_uid.clear();
}

void PopDisassemble::OnClickClose() {
    Close();
}

void PopDisassemble::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickNormalAll", &PopDisassemble::OnClickNormalAll);
    m.Add("OnClickRareAll", &PopDisassemble::OnClickRareAll);
    m.Add("OnClickLegendAll", &PopDisassemble::OnClickLegendAll);
    m.Add("OnClickAncientAll", &PopDisassemble::OnClickAncientAll);
    m.Add("OnClickDivineAll", &PopDisassemble::OnClickDivineAll);
    m.Add("OnClickSDivineAll", &PopDisassemble::OnClickSDivineAll);
    m.Add("OnClick_Disassemble", &PopDisassemble::OnClick_Disassemble);
    m.Add("OnClickClose", &PopDisassemble::OnClickClose);
}
