/*
 * Lets the player choose an equipment set, fill its parts with owned items and turn them into an
 * effect on one alchemy sub slot, then plays the result. PopAlchemyExtraction holds the whole
 * selection; the cells write into it and call its RefreshUI, which fills the cell pools again. An
 * empty equip_id_selected shows the list of sets, a filled one the items that fit the chosen part.
 * When the server replies, the consumed items are looked up first, then the goods are updated, the
 * selection is reset and the screens are redrawn.
 */
#include "screens/relics/PopAlchemyExtraction.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/AlchemyTables.h"
#include "data/tables/CollectionTables.h"
#include "data/tables/EquipTables.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/relics/PopAlchemy.h"
#include "screens/relics/RelicLinks.h"
#include "screens/shop/ShopWidgets.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/ProgressRecords.h"

namespace {

// Every grade other than 6 and 7 takes the default name, grade 5 among them.
std::string SetName(std::int32_t grade) {
    switch (grade) {
    case 6:
        return "초신성세트";
    case 7:
        return "지옥세트";
    default:
        return "신성세트";
    }
}

bool IsFree(const EquipData& item) {
    // The own count, the item list and the extraction badge all use this one test, so they agree
    // on which items may be consumed.
    return !GX::pd->IsEquipment_equipped_locked_jeweled(&item);
}

/// Whether every part that names an equipment has at least one free item.
bool IsSetExtractable(const CollectionDB& row) {
    // A part of "~" or an empty string needs no item. A set naming two different parts and three
    // "~" passes once one free item exists for each of the two.
    for (const auto& part : row.equip_id)
        if (part != "~" && !part.empty() && PopAlchemyExtraction::GetOwnCount_equipment(part) < 1) return false;
    return true;
}

std::string EquipIcon(const std::string& equipId) {
    const EquipDB* row = GX::gd->GetEquipDB(equipId);
    // An unknown id gives an empty sprite name instead of a null access.
    return row ? row->icon_id : std::string();
}

template <class Cell>
std::vector<Cell*> CellsOf(const engine::Handle<engine::GameObject>& holder) {
    // Looks at direct children only and keeps their order. Children without the component are left
    // out, so positions in the result need not match child positions.
    std::vector<Cell*> cells;
    if (auto* h = holder.Get())
        for (std::size_t i = 0; i < h->ChildCount(); ++i)
            if (auto* cell = h->Child(i)->GetComponent<Cell>()) cells.push_back(cell);
    return cells;
}

/// Lays the shown cells of a holder out again.
void RepositionGrid(const engine::Handle<engine::GameObject>& holder) {
    if (auto* h = holder.Get())
        if (auto* grid = h->GetComponent<engine::Grid>()) grid->Reposition();
}

} // namespace

// ---- cells ------------------------------------------------------------------------------

void AlchemySlot_set::SetData(PopAlchemyExtraction* owner, const CollectionDB* row) {
    screen = owner;
    collectionDB = row;
}

bool AlchemySlot_set::IsActive() const {
    // Says whether the user owns enough free items for the set, not whether the parts are filled
    // in on the screen.
    return collectionDB && IsSetExtractable(*collectionDB);
}

void AlchemySlot_set::RefreshUI() {
    if (!collectionDB) return;
    shop::SetSprite(spr_icon, EquipIcon(collectionDB->icon_id));
    GX::gd->SetUIGrade(lb_grade.Get(), collectionDB->common_grade, false);
    shop::SetText(lb_name, collectionDB->data_name);
    const auto* owner = screen.Get();
    // Comparing addresses works because both pointers lead to rows in GX::gd->dicCollectionDB.
    shop::SetShown(obj_select, owner && owner->collectionDB == collectionDB);
    shop::SetShown(obj_active, IsActive());
}

void AlchemySlot_set::OnClickSelect() {
    auto* owner = screen.Get();
    if (!owner || !collectionDB) return;
    // The assigned items belong to the parts of the set chosen before, so they are dropped along
    // with the part selection whenever a set is clicked, even the same one again.
    owner->collectionDB = collectionDB;
    owner->equipData = {};
    owner->equip_slot_index_selected = -1;
    owner->equip_id_selected.clear();
    owner->equip_uid_selected = -1;
    owner->RefreshUI();
}

void AlchemySlot_set::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickSelect", &AlchemySlot_set::OnClickSelect);
}

void AlchemySlot_source::SetData(PopAlchemyExtraction* owner, std::int32_t part, std::shared_ptr<EquipData> item,
                                 const EquipDB* row) {
    screen = owner;
    // Zero-based part number, used later as the index into the screen's equipData.
    index = part;
    equipData = std::move(item);
    equipDB = row;
}

std::int32_t AlchemySlot_source::GetOwnCount() const {
    return equipDB ? PopAlchemyExtraction::GetOwnCount_equipment(equipDB->equip_id) : 0;
}

void AlchemySlot_source::RefreshUI() {
    // Cells are reused, so the arrow and count of an earlier state are cleared first. An assigned
    // item then shows just its icon, a part still waiting for one shows icon, arrow and free
    // count, and a part that needs nothing shows no icon.
    shop::SetShown(obj_arrow, false);
    shop::SetText(lb_count, std::string());
    shop::SetShownOf(lb_count, false);
    if (equipData) {
        shop::SetShownOf(spr_icon, true);
        shop::SetSprite(spr_icon, EquipIcon(equipData->EquipId));
    } else if (equipDB) {
        shop::SetShownOf(spr_icon, true);
        shop::SetSprite(spr_icon, equipDB->icon_id);
        shop::SetShown(obj_arrow, true);
        shop::SetShownOf(lb_count, true);
        shop::SetText(lb_count, std::to_string(GetOwnCount()));
    } else {
        shop::SetShownOf(spr_icon, false);
    }
}

void AlchemySlot_source::OnClickSlot() {
    auto* owner = screen.Get();
    if (!owner || (!equipData && !equipDB)) return;
    // Marks the assigned item as selected in the list about to open. A part without an item leaves
    // the earlier uid in place.
    if (equipData) owner->equip_uid_selected = equipData->equip_uid;
    owner->equip_slot_index_selected = index;
    // A filled equip_id_selected is what makes RefreshUI swap the set list for the items of this
    // part. The item's own id is used when there is no table row; the check above ensures that one
    // of the two exists.
    owner->equip_id_selected = equipDB ? equipDB->equip_id : equipData->EquipId;
    owner->RefreshUI();
}

void AlchemySlot_source::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickSlot", &AlchemySlot_source::OnClickSlot);
}

void AlchemySlot_equip::SetData(PopAlchemyExtraction* owner, std::shared_ptr<EquipData> item) {
    screen = owner;
    equipData = std::move(item);
}

void AlchemySlot_equip::RefreshUI() {
    // Pool cells that got no item have nothing to draw.
    if (!equipData) return;
    shop::SetSprite(spr_icon, EquipIcon(equipData->EquipId));
    const auto* owner = screen.Get();
    shop::SetShown(obj_select, owner && owner->equip_uid_selected == equipData->equip_uid);
}

void AlchemySlot_equip::OnClickSlot() {
    auto* owner = screen.Get();
    if (!owner || !equipData) return;
    owner->equip_uid_selected = equipData->equip_uid;
    // The part comes from the source cell clicked before. At -1 no part is selected, and the click
    // then just moves the highlight.
    const auto part = owner->equip_slot_index_selected;
    if (part >= 0 && part < PopAlchemyExtraction::kParts) {
        // One item fills one part only.
        for (auto& assigned : owner->equipData)
            if (assigned == equipData) assigned = nullptr;
        // Written after the clearing loop, which would otherwise remove it again. An item that sat
        // in part 0 and is picked for part 2 leaves part 0 empty and fills part 2.
        owner->equipData[static_cast<std::size_t>(part)] = equipData;
    }
    owner->RefreshUI();
}

void AlchemySlot_equip::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickSlot", &AlchemySlot_equip::OnClickSlot);
}

// ---- extraction screen ------------------------------------------------------------------

void PopAlchemyExtraction::OpenUI(std::int32_t alchemyId, std::int32_t subId, engine::Handle<MainScene> lobby) {
    Owner().SetActive(true);
    main = std::move(lobby);
    // The old selection must go before SetData, which redraws at once and would otherwise show the
    // set from the last visit.
    ResetData();
    SetData(alchemyId, subId);
}

void PopAlchemyExtraction::OnShow() {
    PopSubBase::OnShow();
    closeCallBack = [this] { OnClickClose(); };
}

void PopAlchemyExtraction::ResetData() {
    collectionDB = nullptr;
    // Empties all the part pointers at once.
    equipData = {};
    equip_slot_index_selected = -1;
    equip_id_selected.clear();
    equip_uid_selected = -1;
}

void PopAlchemyExtraction::SetData(std::int32_t alchemyId, std::int32_t subId) {
    alchemy_id = alchemyId;
    alchemy_sub_id = subId;
    // The row gives price, grade and icon; the data is the user's effect in this slot and may be
    // null.
    alchemyDB = GX::gd->GetAlchemyDB(alchemyId, subId);
    alchemyData = GX::pd->GetAlchemyData(alchemyId, subId);
    RefreshUI();
    // Done here and not in RefreshUI, so the list keeps its scroll position while the player
    // clicks through sets and parts.
    if (auto* view = scroll_sets.Get()) view->ResetPosition();
}

bool PopAlchemyExtraction::IsEmpty() const {
    // Missing data counts as empty, so later code may use alchemyData freely once this returns
    // false.
    return !alchemyData || alchemyData->option_type == -1;
}

void PopAlchemyExtraction::RefreshUI() {
    // The whole screen is redrawn from the selection after each click, so a cell needs to change
    // the selection and nothing else. The check at the end may also bring up the message about
    // missing money.
    RefreshUI_alchemy();
    RefreshUI_contents_set();
    RefreshUI_contents_source();
    RefreshUI_contents_equip();
    ExtractNotiCheck();
}

void PopAlchemyExtraction::RefreshUI_alchemy() {
    if (!alchemyDB) return;
    shop::SetText(lb_name, alchemyDB->data_name);
    shop::SetText(lb_set_name, SetName(alchemyDB->common_grade));
    shop::SetSprite(spr_icon, alchemyDB->icon_id);
    if (IsEmpty()) {
        shop::SetText(lb_set, std::string());
        shop::SetText(lb_desc, "아직 추출한 효과가 없습니다.");
    } else {
        shop::SetText(lb_set, text::Format("{0}세트 효과", alchemyData->set_number));
        shop::SetText(lb_desc, GX::gd->GetUIStatOption(alchemyData->option_type, alchemyData->option_value) + "\n" +
                                   GameData::GetPossibleImpossibleDesc(alchemyData->option_type));
    }
    // With no set chosen, "~" is passed as the set id.
    GX::gd->SetUISetStat(collectionDB ? collectionDB->equip_setid : std::string("~"), obj_set_stat.Get(), nullptr,
                         true, true, false);
    const std::string* sprite = GX::gd->GetUIMoney_sprite_name(alchemyDB->cost_type);
    shop::SetSprite(spr_money, sprite ? *sprite : std::string());
    GX::gd->SetUICost_color(lb_cost.Get(), alchemyDB->cost_type, alchemyDB->cost_value);
}

void PopAlchemyExtraction::RefreshUI_contents_set() {
    // The set list and the item list take turns: this one hides as soon as a part is selected, and
    // RefreshUI_contents_equip does the reverse.
    if (!equip_id_selected.empty()) {
        shop::SetShown(obj_sets, false);
        return;
    }
    shop::SetShown(obj_sets, true);
    const auto cells = CellsOf<AlchemySlot_set>(obj_sets);
    // The pool has a fixed size. All its cells are switched off and only those that receive a set
    // come back on, so a shorter list leaves no old entries behind.
    for (auto* cell : cells) cell->Owner().SetActive(false);
    if (!alchemyDB) return;
    std::size_t next = 0;
    for (const auto& [key, row] : GX::gd->dicCollectionDB) {
        // Sets beyond the number of cells are not shown; with 8 cells and 10 matching sets the
        // last two are left out.
        if (next >= cells.size()) break;
        if (row.alchemy_active != 1 || row.common_grade != alchemyDB->common_grade) continue;
        AlchemySlot_set* cell = cells[next++];
        cell->Owner().SetActive(true);
        // The row is bound by reference, so this address is that of the table entry itself and
        // stays usable after the loop.
        cell->SetData(this, &row);
        cell->RefreshUI();
    }
    RepositionGrid(obj_sets);
}

void PopAlchemyExtraction::RefreshUI_contents_source() {
    const auto cells = CellsOf<AlchemySlot_source>(obj_sources);
    for (std::size_t i = 0; i < cells.size() && i < static_cast<std::size_t>(kParts); ++i) {
        std::shared_ptr<EquipData> item;
        const EquipDB* row = nullptr;
        // Until a set is chosen, both pointers stay null and the cells are drawn blank.
        if (collectionDB) {
            item = equipData[i];
            const std::string& part = collectionDB->equip_id[i];
            // A part of "~" without an item gets no row, which leaves its cell blank and its click
            // without effect.
            if (item || part != "~") row = GX::gd->GetEquipDB(part);
        }
        cells[i]->SetData(this, static_cast<std::int32_t>(i), item, row);
        cells[i]->RefreshUI();
    }
}

void PopAlchemyExtraction::RefreshUI_contents_equip() {
    if (equip_id_selected.empty()) {
        shop::SetShown(obj_equips, false);
        return;
    }
    shop::SetShown(obj_equips, true);
    const auto cells = CellsOf<AlchemySlot_equip>(obj_equips);
    for (auto* cell : cells) {
        // Clearing the item first lets a hidden cell release its shared pointer, so it does not
        // keep a consumed item alive.
        cell->SetData(this, nullptr);
        cell->Owner().SetActive(false);
    }
    std::size_t next = 0;
    for (const auto& item : GX::pd->equipItemList) {
        if (next >= cells.size()) break;
        // Items already assigned to another part are still listed; picking one moves it, as
        // AlchemySlot_equip::OnClickSlot shows.
        if (!item || item->EquipId != equip_id_selected || !IsFree(*item)) continue;
        AlchemySlot_equip* cell = cells[next++];
        cell->Owner().SetActive(true);
        cell->SetData(this, item);
        cell->RefreshUI();
    }
    RepositionGrid(obj_equips);
}

bool PopAlchemyExtraction::IsComplete() const {
    if (!collectionDB) return false;
    // Parts marked "~" are passed over: a set with three named parts is complete with three items.
    for (int i = 0; i < kParts; ++i)
        if (collectionDB->equip_id[static_cast<std::size_t>(i)] != "~" && !equipData[static_cast<std::size_t>(i)])
            return false;
    return true;
}

void PopAlchemyExtraction::ExtractNotiCheck() {
    // Off by default; it comes on only when the parts are filled and the price can be paid. A
    // complete set with too little money brings up the message instead.
    shop::SetShown(Obj_Noti, false);
    if (!IsComplete() || !alchemyDB) return;
    if (GX::pd->GetOwnMoney(alchemyDB->cost_type) < alchemyDB->cost_value)
        GX::gd->ShowMessage_not_enough_money(alchemyDB->cost_type, shop::Lobby());
    else
        shop::SetShown(Obj_Noti, true);
}

std::int32_t PopAlchemyExtraction::CheckNoti(PopAlchemyExtraction* screen, std::int32_t grade) {
    // Only as many sets count as the screen has set cells.
    const std::size_t cells = screen ? CellsOf<AlchemySlot_set>(screen->obj_sets).size() : 0;
    std::size_t next = 0;
    for (const auto& [key, row] : GX::gd->dicCollectionDB) {
        // Without a screen there is no limit and the whole table is searched.
        if (screen && next >= cells) break;
        if (row.alchemy_active != 1 || row.common_grade != grade) continue;
        // Counts matching sets whether or not they can be extracted, just as the set list fills
        // its cells. With 3 cells, a fourth matching set does not raise the badge even if its
        // items are owned.
        ++next;
        // The grade doubles as the yes answer; callers compare the result with 0.
        if (IsSetExtractable(row)) return grade;
    }
    return 0;
}

std::int32_t PopAlchemyExtraction::GetOwnCount_equipment(const std::string& equipId) {
    std::int32_t count = 0;
    // Null entries are skipped, and equipped, locked or jeweled items do not count.
    for (const auto& item : GX::pd->equipItemList)
        if (item && item->EquipId == equipId && IsFree(*item)) ++count;
    return count;
}

std::vector<std::shared_ptr<EquipData>> PopAlchemyExtraction::GetEquipList(const std::vector<std::string>& goods) {
    std::vector<std::shared_ptr<EquipData>> items;
    for (const auto& text : goods) {
        const auto parsed = shop::ParseGoods(text);
        // Goods that do not parse or carry no uid are passed over, as are uids the user does not
        // own. The result may therefore be shorter than the input, but keeps its order.
        if (!parsed) continue;
        const auto uid = shop::GoodsUid(*parsed);
        if (!uid) continue;
        for (const auto& item : GX::pd->equipItemList)
            if (item && item->equip_uid == *uid) {
                items.push_back(item);
                break;
            }
    }
    return items;
}

void PopAlchemyExtraction::OnClickReturnSet() {
    // Unlike ResetData this keeps collectionDB, so the list of sets returns with the same set
    // still chosen and its parts empty.
    equipData = {};
    equip_slot_index_selected = -1;
    equip_id_selected.clear();
    equip_uid_selected = -1;
    RefreshUI();
}

void PopAlchemyExtraction::OnClickExtract() {
    if (GX::gd->IsConnecting() || !collectionDB || !alchemyDB) return;
    // Completeness is tested before money, so an unfinished set gets the toast whatever the player
    // can pay.
    if (!IsComplete()) {
        shop::Toast("모든 세트장비가 등록되어야 추출 가능합니다.");
        return;
    }
    if (GX::pd->GetOwnMoney(alchemyDB->cost_type) < alchemyDB->cost_value) {
        GX::gd->ShowMessage_not_enough_money(alchemyDB->cost_type, shop::Lobby());
        return;
    }
    // Without a confirm object in the scene the extraction starts at once.
    if (auto* confirm = obj_confirm.Get())
        confirm->SetActive(true);
    else
        Extract();
}

void PopAlchemyExtraction::Extract() {
    shop::SetShown(obj_confirm, false);
    // Tested again because time may have passed while the confirm was open.
    if (GX::gd->IsConnecting() || !collectionDB) return;
    engine::Handle<PopAlchemyExtraction> self(this);
    // Set before the request is sent; the handle makes a late reply harmless once the screen is
    // gone.
    VHRecvManager::Instance().callback_alchemy_create_option.Set([self](const T_WEB_ALCHEMY_CREATE_OPTION& reply) {
        if (auto* screen = self.Get()) screen->Callback_alchemy_create_option(reply);
    });
    // Parts without an item are sent as -1, so a set with "~" in part 3 has -1 as its fourth uid.
    const auto uid = [&](std::size_t i) -> std::int64_t { return equipData[i] ? equipData[i]->equip_uid : -1; };
    VHSendManager::Instance().VHAlchemyCreateOption(alchemy_id, alchemy_sub_id, collectionDB->equip_setid, uid(0),
                                                    uid(1), uid(2), uid(3), uid(4));
}

void PopAlchemyExtraction::Callback_alchemy_create_option(const T_WEB_ALCHEMY_CREATE_OPTION& reply) {
    // Comes first because the result popup and the redraws below read the new effect from GX::pd.
    GX::pd->SetUserAlchemyList_update(reply.tbl_user_alchemy_list ? &*reply.tbl_user_alchemy_list : nullptr);
    // The consumed items are read before the bundle deletes them.
    std::vector<std::shared_ptr<EquipData>> consumed;
    // Each level of the reply is optional and is tested before the next is opened.
    if (reply.goods_data && reply.goods_data->client_goods_data && reply.goods_data->client_goods_data->del_goods)
        consumed = GetEquipList(*reply.goods_data->client_goods_data->del_goods);
    // The popup takes shared pointers, so it can still draw the items after they have left the
    // user's list. If no consumed item was found, it is not opened.
    if (!consumed.empty())
        if (auto* result = cPopAlchemyExtractionResult.Get()) result->OpenUI(alchemy_id, alchemy_sub_id, consumed);
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    // The selection still points at the consumed items and has to be dropped before the redraw.
    // The ids of kind and sub slot survive the reset and are used to load the new effect.
    ResetData();
    SetData(alchemy_id, alchemy_sub_id);
    // The cells of the screen underneath show the same slot and would otherwise keep its old
    // effect.
    if (auto* lobbyScreen = Owner().GetComponentInParent<PopAlchemy>()) lobbyScreen->RefreshUI();
    RelicLinks::RebuildEquip();
    shop::RefreshTopBar();
}

void PopAlchemyExtraction::OnClickClose() {
    closeCallBack = nullptr;
    PopStack::CloseAt(*this);
    // Items and money may have changed here, so the badges on the alchemy screen are worked out
    // again.
    if (auto* alchemy = Owner().GetComponentInParent<PopAlchemy>()) alchemy->SetNoti();
}

void PopAlchemyExtraction::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickReturnSet", &PopAlchemyExtraction::OnClickReturnSet);
    m.Add("OnClickExtract", &PopAlchemyExtraction::OnClickExtract);
    // Extract is listed next to OnClickExtract so that it can be called by name without the checks
    // made there.
    m.Add("Extract", &PopAlchemyExtraction::Extract);
    m.Add("OnClickClose", &PopAlchemyExtraction::OnClickClose);
}

// ---- result -----------------------------------------------------------------------------

void AlchemyExtractionResult_slot_equip::SetData(const EquipData& item) {
    shop::SetSprite(spr_icon, EquipIcon(item.EquipId));
}

void PopAlchemyExtractionResult::OpenUI(std::int32_t alchemyId, std::int32_t subId,
                                        std::vector<std::shared_ptr<EquipData>> consumed) {
    Owner().SetActive(true);
    // The result part stays hidden until ShowButton, at the end of the animation.
    shop::SetShown(obj_result, false);
    alchemy_id = alchemyId;
    alchemy_sub_id = subId;
    items = std::move(consumed);
    SetData();
    // Blocks OnClickClose until ShowButton clears it.
    isAnimating = true;
    CallLater("StartAnimation", 0.5f);
    GX::pd->PlaySound(snd_open);
}

void PopAlchemyExtractionResult::SetData() {
    RefreshUI();
}

void PopAlchemyExtractionResult::RefreshUI() {
    const AlchemyDB* row = GX::gd->GetAlchemyDB(alchemy_id, alchemy_sub_id);
    shop::SetSprite(spr_icon, row ? row->icon_id : std::string());
    // The caller has already stored the new effect, so this reads the one just made. Without data
    // the labels keep their old text.
    if (auto slot = GX::pd->GetAlchemyData(alchemy_id, alchemy_sub_id)) {
        shop::SetText(lb_set, text::Format("{0}세트 효과", slot->set_number));
        shop::SetText(lb_desc, GX::gd->GetUIStatOption(slot->option_type, slot->option_value));
    }
    // Holds the cells of this run alone; StartAnimation and ShowButton go by this list and not by
    // the holder's children.
    movingCells.clear();
    auto* holder = obj_cells.Get();
    if (!holder) return;
    for (std::size_t i = 0; i < holder->ChildCount(); ++i) holder->Child(i)->SetActive(false);
    // Stops at the shorter of the two, so items beyond the number of cells are not shown.
    for (std::size_t i = 0; i < holder->ChildCount() && i < items.size(); ++i) {
        engine::GameObject* cell = holder->Child(i);
        cell->SetActive(true);
        // The last flight shrank the cell to 0.3, so its size is restored before it is used again.
        cell->GetTransform().SetLocalScale({1, 1, 1});
        if (auto* view = cell->GetComponent<AlchemyExtractionResult_slot_equip>()) view->SetData(*items[i]);
        movingCells.emplace_back(cell);
    }
    // Also undoes the movement of an earlier flight, by laying the shown cells out again.
    RepositionGrid(obj_cells);
}

void PopAlchemyExtractionResult::StartAnimation() {
    // Each cell waits its turn, then flies into the slot; the last one shown ends with the flash.
    for (std::size_t i = 0; i < movingCells.size(); ++i) {
        // With an interval of 0.2 the first three cells leave at 0.2, 0.4 and 0.6 seconds. The
        // sound is scheduled with the same delay, so it plays as the cell sets off.
        const float start = static_cast<float>(i + 1) * fAni_interval;
        engine::Handle<engine::GameObject> cell = movingCells[i];
        const bool last = i + 1 == movingCells.size();
        CallLater("PlaySoundMove", start);
        engine::GameObject* c = cell.Get();
        if (!c) continue;
        auto flight = engine::Tweens::NewSequence(GetEngine());
        flight->AppendInterval(start);
        flight->Append(engine::Tweens::LocalMove(c->GetTransform(), {0, -210, 0}, fAni_move));
        // Join runs the shrinking alongside the move; Append would start it after the cell had
        // arrived.
        flight->Join(engine::Tweens::Scale(c->GetTransform(), engine::Vec3{0.3f, 0.3f, 0}, fAni_move));
        if (last) {
            // The last cell starts latest and all flights take equally long, so its end is the end
            // of the whole animation.
            const engine::Handle<PopAlchemyExtractionResult> self(this);
            flight->AppendCallback([self] {
                if (auto* result = self.Get()) result->ShowFlash();
            });
        }
        // Ties the sequence to the cell it moves.
        engine::Tweens::Link(*flight, *c);
    }
    // With nothing to fly there is no last cell to trigger the flash, so it is started directly;
    // otherwise the popup could not be closed.
    if (movingCells.empty()) ShowFlash();
}

void PopAlchemyExtractionResult::PlaySoundMove() {
    GX::pd->PlaySound(snd_move);
}

void PopAlchemyExtractionResult::ShowFlash() {
    if (auto* flash = obj_flash.Get()) {
        // Off and on again, so the effect starts anew if it was left active by an earlier run.
        flash->SetActive(false);
        flash->SetActive(true);
    }
    GX::pd->PlaySound(snd_flash);
    // The button follows half a second later. For three cells the popup can be closed after 0.5 s,
    // three intervals, one flight and another 0.5 s.
    CallLater("ShowButton", 0.5f);
}

void PopAlchemyExtractionResult::ShowButton() {
    isAnimating = false;
    // The cells have reached the slot by now and are hidden as the result part appears.
    for (const auto& cell : movingCells) shop::SetShown(cell, false);
    shop::SetShown(obj_result, true);
}

void PopAlchemyExtractionResult::OnClickClose() {
    if (isAnimating) return;
    Close();
}

void PopAlchemyExtractionResult::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    // The names passed to CallLater in this class are the ones entered here, so renaming one means
    // changing both places.
    m.Add("StartAnimation", &PopAlchemyExtractionResult::StartAnimation);
    m.Add("PlaySoundMove", &PopAlchemyExtractionResult::PlaySoundMove);
    m.Add("ShowFlash", &PopAlchemyExtractionResult::ShowFlash);
    m.Add("ShowButton", &PopAlchemyExtractionResult::ShowButton);
    m.Add("OnClickClose", &PopAlchemyExtractionResult::OnClickClose);
}
