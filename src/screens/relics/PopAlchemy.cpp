/*
 * Draws and drives the alchemy screen and its kind cells. Opening hands a kind number to the
 * cells, which start on the sub slot stored as selected and redraw from the user's data and the
 * tables in GX. The arrows change a cell's own sub slot and send nothing; a locked slot can be
 * bought through a confirm popup, and an open one leads to the extraction popup. Closing compares
 * the browsed sub slots with the stored ones, sends the differences one at a time and closes after
 * the last reply. Replies have to be stored in GX::pd before a redraw, because the cells read from
 * there.
 */
#include "screens/relics/PopAlchemy.h"

#include "data/GameData.h"
#include "data/tables/AlchemyTables.h"
#include "data/tables/CollectionTables.h"
#include "data/tables/EquipTables.h"
#include "data/tables/ShopTables.h"
#include "engine/ComponentType.h"
#include "engine/ui/Layout.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "data/TextFormat.h"
#include "screens/relics/AlchemyOpenSlot.h"
#include "screens/relics/PopAlchemyExtraction.h"
#include "screens/relics/RelicLinks.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/OpenManager.h"
#include "state/PersistData.h"
#include "state/ProgressRecords.h"
#include "ui/PopAnimCtrl.h"

namespace {

// Sub ids run from 0 to 4; the circle row and the search for the next sub slot both stop at this
// bound.
constexpr int kSubSlots = 5;
constexpr int kKinds = 3;
constexpr int kAlchemyContent = 21;

} // namespace

RelicLinks& RelicLinks::Current() {
    // Built on the first call and shared by later callers, so a change made through the returned
    // reference is seen by them too.
    static RelicLinks links;
    return links;
}

// ---- kind cell --------------------------------------------------------------------------

void Alchemy_slot_alchemy::SetData(PopAlchemy* screen, std::int32_t alchemyId) {
    popAlchemy = screen;
    alchemy_id = alchemyId;
    // Browsing starts from the stored selection, so calling this again discards the sub slot the
    // player had moved to.
    alchemy_sub_id = GX::pd->GetAlchemySubId(alchemyId);
}

void Alchemy_slot_alchemy::LoadAlchemyInfo() {
    // Null here means the user has no entry for the sub slot, which IsLock reads as locked. The
    // table row is looked up separately, since a locked slot still needs its icon and price.
    alchemyData = GX::pd->GetAlchemyData(alchemy_id, alchemy_sub_id);
    alchemyDB = GX::gd->GetAlchemyDB(alchemy_id, alchemy_sub_id);
}

bool Alchemy_slot_alchemy::IsEmpty() const {
    // A locked slot is not empty by this test; the cell has separate looks for the two.
    // PopAlchemyExtraction::IsEmpty differs and counts missing data as empty.
    return alchemyData && alchemyData->option_type == -1;
}

bool Alchemy_slot_alchemy::IsMoneyRequired() const {
    return alchemyDB && alchemyDB->open_cost_type != "~";
}

bool Alchemy_slot_alchemy::IsEnoughVipRank() const {
    return alchemyDB && GX::gd->GetVipRank() >= alchemyDB->open_vip_rank;
}

void Alchemy_slot_alchemy::RefreshUI() {
    // The lookups are repeated on each redraw, so a purchase, an extraction or a move to another
    // sub slot shows up without further bookkeeping. Everything optional is then hidden, and the
    // locked, empty or filled branch turns on what it needs.
    LoadAlchemyInfo();
    shop::SetShown(obj_empty, false);
    shop::SetShown(obj_info, false);
    shop::SetShown(obj_lock, false);
    shop::SetSprite(spr_icon, alchemyDB ? alchemyDB->icon_id : std::string());
    for (const auto& edge : obj_edges) shop::SetShown(edge, false);
    for (const auto& select : obj_selects) shop::SetShown(select, false);

    for (int s = 0; s < kSubSlots && s < static_cast<int>(spr_circles.size()); ++s) {
        const AlchemyDB* row = GX::gd->GetAlchemyDB(alchemy_id, s);
        // A sub slot without a table row, or with ui_show other than 1, gets no circle; the arrows
        // skip the same ones.
        shop::SetShownOf(spr_circles[s], row && row->ui_show == 1);
        shop::SetSprite(spr_circles[s], s == alchemy_sub_id ? "circle_1" : "circle_2");
    }
    // Runs after the circles are shown or hidden, so that the layout follows the new visibility.
    if (auto* grid = grid_circles.Get()) grid->Reposition();

    // Kinds count from 1 and frames from 0, so kind 2 uses frame 1. Kind 0 would wrap to a huge
    // index, hence the lower bound tested in showFrame.
    const std::size_t frame = static_cast<std::size_t>(alchemy_id - 1);
    const auto showFrame = [&](const std::vector<engine::Handle<engine::GameObject>>& frames) {
        if (alchemy_id >= 1 && frame < frames.size()) shop::SetShown(frames[frame], true);
    };
    // This branch has to come first and return: the code below dereferences alchemyData, which is
    // null for a locked slot.
    if (IsLock()) {
        shop::SetShown(obj_lock, true);
        shop::SetShown(obj_lock_cost, true);
        shop::SetShown(btn_extract, false);
        const NewShopDB* shopRow = alchemyDB ? GX::gd->GetNewShopDB(alchemyDB->newshop_index) : nullptr;
        if (shopRow) {
            const std::string* sprite = GX::gd->GetUIMoney_sprite_name(shopRow->cost_type);
            shop::SetSprite(spr_lock_money, sprite ? *sprite : std::string());
            GX::gd->SetUICost_color(lb_lock_cost.Get(), shopRow->cost_type, shopRow->cost_value);
        }
        return;
    }
    if (IsEmpty()) {
        shop::SetShown(obj_empty, true);
        shop::SetShown(btn_extract, true);
        showFrame(obj_edges);
        return;
    }
    shop::SetShown(obj_info, true);
    // If the collection is not in the table, the icon, grade and name keep what they showed
    // before. The grade label follows the set's grade, while the name colour follows the alchemy
    // row's grade.
    if (const CollectionDB* set = GX::gd->dicCollectionDB.Find(alchemyData->collection_id)) {
        const EquipDB* icon = GX::gd->GetEquipDB(set->icon_id);
        shop::SetSprite(spr_equip_icon, icon ? icon->icon_id : std::string());
        GX::gd->SetUIGrade(lb_grade.Get(), set->common_grade, false);
        shop::SetText(lb_name, set->data_name);
        if (alchemyDB) GameData::SetNameColorGrade(lb_name.Get(), alchemyDB->common_grade, false);
    }
    // A set_number of 4 gives "4세트 효과".
    shop::SetText(lb_set, text::Format("{0}세트 효과", alchemyData->set_number));
    shop::SetText(lb_desc, GX::gd->GetUIStatOption(alchemyData->option_type, alchemyData->option_value) + "\n" +
                               GameData::GetPossibleImpossibleDesc(alchemyData->option_type));
    showFrame(obj_selects);
    shop::SetShown(btn_extract, true);
    showFrame(obj_edges);
}

std::int32_t Alchemy_slot_alchemy::Get_alchemy_prev_sub_id(std::int32_t subId) const {
    // Walks down past hidden or missing rows. From sub slot 3 with 2 hidden it returns 1; from 0
    // the loop does not run and the result is -1.
    for (std::int32_t s = subId - 1; s >= 0; --s)
        if (const AlchemyDB* row = GX::gd->GetAlchemyDB(alchemy_id, s); row && row->ui_show == 1) return s;
    return -1;
}

std::int32_t Alchemy_slot_alchemy::Get_alchemy_next_sub_id(std::int32_t subId) const {
    for (std::int32_t s = subId + 1; s < kSubSlots; ++s)
        if (const AlchemyDB* row = GX::gd->GetAlchemyDB(alchemy_id, s); row && row->ui_show == 1) return s;
    return -1;
}

void Alchemy_slot_alchemy::Show(std::int32_t subId) {
    // The searches return -1 when there is nothing further in that direction, so an arrow at the
    // end leaves the cell as it is.
    if (subId < 0) return;
    alchemy_sub_id = subId;
    RefreshUI();
}

void Alchemy_slot_alchemy::OnClickLeft() {
    Show(Get_alchemy_prev_sub_id(alchemy_sub_id));
}

void Alchemy_slot_alchemy::OnClickRight() {
    Show(Get_alchemy_next_sub_id(alchemy_sub_id));
}

void Alchemy_slot_alchemy::OnClickExtract() {
    if (GX::gd->IsConnecting()) return;
    // Reloaded so that the lock test uses the user's present data and not that of the last redraw.
    LoadAlchemyInfo();
    if (IsLock()) {
        shop::Toast("슬롯이 잠겨있습니다.");
        return;
    }
    PopAlchemy* screen = popAlchemy.Get();
    if (!screen) return;
    if (auto* extraction = screen->cPopAlchemyExtraction.Get())
        extraction->OpenUI(alchemy_id, alchemy_sub_id, screen->main);
}

void Alchemy_slot_alchemy::OnClickOpenSlot() {
    if (GX::gd->IsConnecting()) return;
    LoadAlchemyInfo();
    const NewShopDB* shopRow = alchemyDB ? GX::gd->GetNewShopDB(alchemyDB->newshop_index) : nullptr;
    if (!shopRow) return;
    // The price is tested before the popup opens, so a player who cannot pay gets the message
    // instead of a confirm.
    if (!GX::pd->IsEnoughMoney(shopRow->cost_type, shopRow->cost_value)) {
        GX::gd->ShowMessage_not_enough_money(shopRow->cost_type, shop::Lobby());
        return;
    }
    PopAlchemy* screen = popAlchemy.Get();
    PopAlchemyOpenSlot* confirm = screen ? screen->cPopAlchemyOpenSlot.Get() : nullptr;
    if (!confirm) return;
    // The confirm runs its callback later, when the cell may be gone; the handle then yields null
    // and nothing is bought.
    engine::Handle<Alchemy_slot_alchemy> self(this);
    confirm->OpenUI(shopRow->cost_type, shopRow->cost_value, [self] {
        if (auto* cell = self.Get()) cell->OpenSlot();
    });
}

void Alchemy_slot_alchemy::OpenSlot() {
    LoadAlchemyInfo();
    if (!alchemyDB) return;
    engine::Handle<Alchemy_slot_alchemy> self(this);
    // The reply handler is set before the request goes out, so it is in place whenever the answer
    // arrives.
    VHRecvManager::Instance().callback_shop_buy_shop_item.Set([self](const T_WEB_SHOP_BUY_SHOP_ITEM& reply) {
        if (auto* cell = self.Get()) cell->CallbackBuyItem(reply);
    });
    VHSendManager::Instance().VHShopBuyShopItem(alchemyDB->newshop_index, 1);
}

void Alchemy_slot_alchemy::CallbackBuyItem(const T_WEB_SHOP_BUY_SHOP_ITEM& reply) {
    // Goods and shop limits are stored first because RefreshUI below reads the slot back from
    // GX::pd. A reply without a limit list passes null.
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    GX::pd->SetShopPackageList_update(reply.tbl_server_shop_limit_list ? &*reply.tbl_server_shop_limit_list
                                                                        : nullptr);
    if (auto* flash = obj_flash.Get()) {
        // Switching off first gives a fresh activation even if the flash is still on from an
        // earlier purchase.
        flash->SetActive(false);
        flash->SetActive(true);
    }
    RefreshUI();
    PopAlchemy* screen = popAlchemy.Get();
    if (auto* result = screen ? screen->cPopAlchemyOpenSlotResult.Get() : nullptr)
        result->OpenUI(alchemyDB ? alchemyDB->icon_id : std::string(), alchemy_sub_id);
    shop::RefreshTopBar();
}

void Alchemy_slot_alchemy::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickLeft", &Alchemy_slot_alchemy::OnClickLeft);
    m.Add("OnClickRight", &Alchemy_slot_alchemy::OnClickRight);
    m.Add("OnClickExtract", &Alchemy_slot_alchemy::OnClickExtract);
    m.Add("OnClickOpenSlot", &Alchemy_slot_alchemy::OnClickOpenSlot);
}

// ---- screen -----------------------------------------------------------------------------

void PopAlchemy::OnShow() {
    PopBase::OnShow();
    if (alchemy_id == 0) alchemy_id = 1;
    SetData();
    if (auto* tween = anim.Get()) tween->Open();
    // Closing through this callback takes the same route as the button, so changed selections are
    // sent there too.
    closeCallBack = [this] { OnClickClose(); };
    OpenManager::Instance().UpdateUI(kAlchemyContent, 0);
    SetNoti();
}

void PopAlchemy::SetData() {
    for (int kind = 1; kind <= kKinds && kind <= static_cast<int>(slots.size()); ++kind)
        if (auto* cell = slots[kind - 1].Get()) {
            // SetData puts the cell back on its stored sub slot, unlike PopAlchemy::RefreshUI,
            // which redraws whichever one is being browsed.
            cell->SetData(this, kind);
            cell->RefreshUI();
        }
}

void PopAlchemy::RefreshUI() {
    for (const auto& slot : slots)
        if (auto* cell = slot.Get()) cell->RefreshUI();
}

bool PopAlchemy::SetNoti() {
    bool any = false;
    for (std::size_t k = 0; k < Obj_Noti.size(); ++k) {
        shop::SetShown(Obj_Noti[k], false);
        // Skips to the next badge instead of returning, so that the remaining badges are still
        // switched off.
        if (!RelicLinks::NotiOn()) continue;
        // Badge 0 stands for kind 1 and grade 5, badge 2 for kind 3 and grade 7. The price is
        // taken from the kind's sub slot 0, whichever one is browsed.
        const auto grade = static_cast<std::int32_t>(k) + 5;
        const AlchemyDB* row = GX::gd->GetAlchemyDB(static_cast<std::int32_t>(k) + 1, 0);
        if (!row || GX::pd->GetOwnMoney(row->cost_type) < row->cost_value) continue;
        if (PopAlchemyExtraction::CheckNoti(cPopAlchemyExtraction.Get(), grade) == 0) continue;
        shop::SetShown(Obj_Noti[k], true);
        any = true;
    }
    return any;
}

void PopAlchemy::OnClickClose() {
    if (GX::gd->IsConnecting()) return;
    // Collected afresh on each click, so no entry from an earlier attempt is sent.
    dicAlchemySlotIndex_changed.clear();
    for (int kind = 1; kind <= kKinds && kind <= static_cast<int>(slots.size()); ++kind) {
        const auto* cell = slots[kind - 1].Get();
        if (!cell) continue;
        if (cell->alchemy_sub_id == GX::pd->GetAlchemySubId(kind)) continue;
        // A locked sub slot can be browsed but has no user data, so it is not sent and the stored
        // selection stays.
        if (!GX::pd->GetAlchemyData(kind, cell->alchemy_sub_id)) continue;
        dicAlchemySlotIndex_changed[kind] = cell->alchemy_sub_id;
        bAlchemySlotIndex_changed = true;
    }
    CheckAlchemySlotIndex();
}

void PopAlchemy::CheckAlchemySlotIndex() {
    if (!dicAlchemySlotIndex_changed.empty()) {
        // Copied out before the erase, which destroys the map entry. If kinds 1 and 3 changed, the
        // first call sends 1, its reply leads to a second call that sends 3, and the third call
        // finds the map empty and closes the screen.
        const auto [kind, sub] = *dicAlchemySlotIndex_changed.begin();
        dicAlchemySlotIndex_changed.erase(dicAlchemySlotIndex_changed.begin());
        engine::Handle<PopAlchemy> self(this);
        VHRecvManager::Instance().callback_alchemy_select_slot.Set([self](const T_WEB_ALCHEMY_SELECT_SLOT& reply) {
            if (auto* screen = self.Get()) screen->Callback_alchemy_select_slot(reply);
        });
        VHSendManager::Instance().VHAlchemyAlchemySelectSlot(kind, sub);
        return;
    }
    // Stats are worked out once, after the last selection is stored, and not at all when nothing
    // changed.
    if (bAlchemySlotIndex_changed) {
        bAlchemySlotIndex_changed = false;
        GX::gd->SetStatOption(false);
        if (GX::pd->heroData) GX::pd->CalcEquipStat(*GX::pd->heroData, false, false);
    }
    if (!main.Empty() && sendLobbyRefresh) sendLobbyRefresh(main);
    // OnShow installs the callback again the next time the screen is shown.
    closeCallBack = nullptr;
    CloseWith(anim);
}

void PopAlchemy::Callback_alchemy_select_slot(const T_WEB_ALCHEMY_SELECT_SLOT& reply) {
    // Stored before the next step, because the final stat calculation comes after the last of
    // these updates.
    GX::pd->SetUserAlchemyList_update(reply.tbl_user_alchemy_list ? &*reply.tbl_user_alchemy_list : nullptr);
    CheckAlchemySlotIndex();
}

void PopAlchemy::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
    m.Add("OnClickClose", &PopAlchemy::OnClickClose);
}
