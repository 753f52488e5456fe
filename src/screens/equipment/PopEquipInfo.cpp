/*
 * Draws one equipment item and turns its buttons into server requests or calls on other screens.
 * SetData stores the item, finds its table row, settles the bottom tab and calls RefreshUI, which
 * redraws the parts from equipData and equipDB. Lock and reforge start each register a reply
 * callback, send a request and apply the answer when it arrives. Equipping goes through a supplied
 * callback, while unequipping, enhancing and dismantling go through the parent screen in cParent.
 */
#include "screens/equipment/PopEquipInfo.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/ui/Layout.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "screens/equipment/EquipCardDraw.h"
#include "screens/equipment/EquipLinks.h"
#include "screens/equipment/JewelHallItem.h"
#include "screens/equipment/PopEnhance.h"
#include "screens/equipment/PopEquip.h"
#include "screens/equipment/PopJewelInfo.h"
#include "screens/equipment/PopReforge.h"
#include "screens/relics/RelicLinks.h"
#include "screens/shop/ShopViewers.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopConfirmFunc.h"
#include "wire/ItemRecords.h"

#include <algorithm>

namespace {

using EquipInfoState = GameType::E_EquipState;

// Accepts null, so callers can pass a widget that was not assigned without testing it first.
void EquipInfoShow(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void EquipInfoShow(const engine::Handle<engine::GameObject>& object, bool shown) {
    EquipInfoShow(object.Get(), shown);
}
void EquipInfoSetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
// Needed after buttons are shown or hidden, so that the grid lays out the set that is now visible.
void EquipInfoRelayout(const engine::Handle<engine::Grid>& grid) {
    if (auto* g = grid.Get()) g->Reposition();
}
/// Hides the badge, then shows it when `on`, so a badge switched on appears anew.
void EquipInfoSetNoti(engine::GameObject* noti, bool on) {
    if (!noti) return;
    noti->SetActive(false);
    if (on) noti->SetActive(true);
}
/// A rolled reforge result waits for the player's choice ("~", or nothing at all, when none).
bool EquipInfoPendingReforge(const EquipData& item) {
    return !item.wait_reforge_value.empty() && item.wait_reforge_value != "~";
}

} // namespace

// ---- data and redraw ----------------------------------------------------------------------

void PopEquipInfo::SetData(Item item) {
    // The order matters: the row is found by the stored item's EquipId, and the bottom tab is
    // chosen from both the item and the row. A null item clears the row as well, and RefreshUI
    // then returns at once, leaving the previous drawing in place.
    equipData = std::move(item);
    equipDB = equipData ? GX::gd->GetEquipDB(equipData->EquipId) : nullptr;
    // The current tab is passed in and the result replaces it, so each new item gets a tab settled
    // for it before anything is drawn.
    nBottomTab = GameData::GetEquipBottomTab_first(equipData.get(), equipDB, nBottomTab);
    RefreshUI();
}

void PopEquipInfo::RefreshUI() {
    // The drawing helpers below dereference equipData without a test of their own; this check is
    // what allows that.
    if (!equipData) return;
    auto& gd = *GX::gd;
    if (auto* icon = equipIcon.Get()) icon->SetData(equipData);
    SetUILock();
    // equipDB is null when the item's id has no table row. The name is then blank, while the parts
    // that depend on the item alone are still drawn.
    EquipInfoSetText(txt_name, equipDB ? equipDB->data_name : std::string());
    EquipInfoSetText(txt_pairType, gd.GetUIPairTypeName(equipData->PairType));
    SetPairTypeIcon();
    SetUIGrade();
    SetUIStat_equip();
    SetUIStatOption();
    if (auto* l = txt_set.Get()) gd.SetUISetNameAndGrade(l, equipDB);
    RefreshUI_bottom_tab();
    const auto* screen = cParent.Get();
    // Without a table row "~" is passed as the set id. The last argument tells the set effects
    // whether the parent screen is in its PVP mode, and is false without a parent.
    gd.SetUISetStat(equipDB ? equipDB->equip_setid : std::string("~"), trf_set_stat.Get(),
                    sview_set_stat.Get(), false, false, screen && screen->isTypePvp);
    SetUIJewelHall();
    SetButtonState(equipData.get());
    EquipInfoShow(obj_option_lock, equipData->IsDestoryed());
    SetEquipType();
    RefreshNoti_Enhance(equipData.get());
}

void PopEquipInfo::SetUILock() {
    const bool locked = equipData && equipData->IsLock;
    // The two lock faces are opposites, so exactly one is meant to be on; with no item the open
    // one is chosen.
    if (auto* s = spr_lock_on.Get()) s->Owner().SetActive(locked);
    if (auto* s = spr_lock_off.Get()) s->Owner().SetActive(!locked);
    EquipInfoShow(obj_lock_pvp, equipData && GX::pd->IsEquippedEquip_Pvp(equipData.get()));
}

void PopEquipInfo::SetPairTypeIcon() {
    const auto type = equipData->Type;
    // Only weapons and sub weapons show a pair type; for other types the whole block is hidden and
    // the icons inside are left as they were.
    const bool weapon = type == GameType::E_EquipType::WEAPON || type == GameType::E_EquipType::SUB;
    EquipInfoShow(pairTypeObj, weapon);
    if (!weapon) return;
    // Pair type 1 lights icon 0, pair type 2 lights icon 1, and any other value lights icon 2. The
    // loop switches the rest off, so an icon from the previous item cannot remain.
    const std::size_t shown = equipData->PairType == 1 ? 0 : equipData->PairType == 2 ? 1 : 2;
    for (std::size_t i = 0; i < pairTypeIcons.size(); ++i)
        EquipInfoShow(pairTypeIcons[i], i == shown);
}

void PopEquipInfo::SetUIGrade() {
    equipcard::DrawGrade(txt_name.Get(), gradeCommon.Get(), gradeSdivine.Get(), gradeHell.Get(), equipData->Grade);
}

void PopEquipInfo::SetUIStat_equip() {
    const auto& item = *equipData;
    // The row may be null here; it is handed on as it is, and the drawing of the main stat is
    // shared with other users of equipcard.
    equipcard::DrawMainStat(item, equipDB, lb_stat_type.Get(), lb_init_value.Get(), lb_init_scale.Get(),
                            lb_stat_value.Get());
    if (auto* plus = lb_plus_value.Get()) {
        // The added value is shown only for an item with at least one rebirth level; otherwise the
        // label is hidden and its old text stays unseen.
        const bool reborn = item.item_rebirth_level > 0;
        plus->Owner().SetActive(reborn);
        if (reborn) {
            const int low = equipDB ? equipDB->option_value_min : 0;
            const int high = equipDB ? equipDB->option_value_max : 0;
            // The bonus is the scaled initial value minus the value recalculated from the row's
            // range. With a scaled value of 130 and a recalculated 100 the label reads " (+30)".
            // Without a row both ends of the range are 0.
            const std::int64_t base = GameData::GetRecaculatedPoint(item.InitValue, low, high);
            plus->SetText(text::Format(" (+{0})", item.nInitValue_scaled - base));
        }
    }
}

void PopEquipInfo::SetUIStatOption() {
    equipcard::DrawOptionLines(trf_statOption.Get(), *equipData);
}

void PopEquipInfo::RefreshUI_bottom_tab() {
    equipcard::DrawBottomTabs({spr_bottom_button, obj_bottom_detail, obj_bottom_button, grid_bottom_button.Get(),
                               obj_bottom_bg.Get()},
                              nBottomTab, *equipData, equipDB);
}

void PopEquipInfo::SetUIJewelHall() {
    // Passes this popup along with the cells, together with the shared item pointer rather than a
    // plain reference.
    equipcard::DrawJewelHalls(equipData, trf_jewelHall.Get(), lb_jewelHall_stat.Get(), this);
}

void PopEquipInfo::SetEquipType() {
    // Without a table row type 0 is used, which gives "ava_icon_2".
    if (auto* s = Equip_Type.Get()) s->spriteName = EquipTypeSprite(equipDB ? equipDB->item_type : 0);
}

std::string PopEquipInfo::EquipTypeSprite(int itemType) {
    // Types 4 to 8 take their number from this table and the others use type + 2. Type 3 gives 5,
    // type 4 gives 17 and type 8 gives 7. The range test must match the table's five entries, or
    // the index would run past its end.
    static constexpr int kNumbers[] = {17, 15, 16, 13, 7};
    const int number = itemType >= 4 && itemType <= 8 ? kNumbers[itemType - 4] : itemType + 2;
    return "ava_icon_" + std::to_string(number);
}

void PopEquipInfo::SelectBottomTab(int tab) {
    nBottomTab = tab;
    // Redraws everything rather than the tabs alone. The tab is kept as chosen, because only
    // SetData runs the first-tab rule.
    RefreshUI();
}

void PopEquipInfo::SetButtonState(const EquipData* item) {
    const auto* screen = cParent.Get();
    // While the screen is collecting items to dismantle, dismantling is the one action offered
    // among the buttons set here, whether or not the item is worn.
    if (screen && screen->eEquipState == EquipInfoState::DISASSEMBLE) {
        EquipInfoShow(obj_btnEquip, false);
        EquipInfoShow(obj_btnUnEquip, false);
        EquipInfoShow(obj_btnEnhance, false);
        EquipInfoShow(obj_btnDisassemble, true);
        EquipInfoRelayout(grid_buttons);
        return;
    }
    const auto& pd = *GX::pd;
    // Worn is judged against the PVP equipment when the parent is in PVP mode and against the
    // current page otherwise. An item worn on some other page therefore still offers Equip here.
    const bool worn =
        screen && screen->isTypePvp ? pd.IsEquippedEquip_Pvp(item) : pd.IsEquippedEquip_current_page(item);
    EquipInfoShow(obj_btnUnEquip, worn);
    EquipInfoShow(obj_btnEquip, !worn);
    // Dismantling is offered only if the item is not equipped, not locked and holds no jewel, as
    // the player state judges it.
    EquipInfoShow(obj_btnDisassemble, !pd.IsEquipment_equipped_locked_jeweled(item));
    const bool intact = item && !item->IsDestoryed();
    EquipInfoShow(obj_btnEnhance, intact);
    EquipInfoShow(obj_btnReforge, intact);
    // Runs last, once the visibility of the buttons above is final.
    EquipInfoRelayout(grid_buttons);
}

// ---- actions -----------------------------------------------------------------------------

bool PopEquipInfo::JewelInfoShown() const {
    const auto* screen = cParent.Get();
    const auto* jewel = screen ? screen->cJewelInfo.Get() : nullptr;
    // The jewel panel has to be active together with its parents. Unequip, enhance and dismantle
    // refuse with a toast while it is showing.
    return jewel && jewel->Owner().ActiveInHierarchy();
}

void PopEquipInfo::OnClickEquip() {
    if (!equipData) return;
    // With no test set, equipping is allowed. A test that returns false stops here without closing
    // the popup.
    if (func_isPossible_equip && !func_isPossible_equip(equipData.get())) return;
    // This popup does not change what is worn; the callback receives the item and a freshly looked
    // up row, and does the equipping.
    if (action_equip_equip) action_equip_equip(equipData, GX::gd->GetEquipDB(equipData->EquipId));
    // OnClickClose does nothing during the tutorial, so there the popup stays open after the item
    // is equipped.
    OnClickClose();
}

void PopEquipInfo::OnClickUnEquip() {
    // Ignores the press while a request is under way, so that two do not overlap.
    if (GX::gd->IsConnecting()) return;
    if (JewelInfoShown()) {
        equipment::Toast(GX::gd->GetTxt("TXT_DONT_USE_ON_JEWEL"));
        return;
    }
    if (auto* screen = cParent.Get()) {
        // Without an item there is nothing to take off, so the parent is only rebuilt before the
        // popup closes.
        if (equipData)
            screen->SetUnEquip(equipData);
        else
            screen->Make();
    }
    OnClickClose();
}

void PopEquipInfo::OnClickEnhance() {
    if (!equipData) return;
    if (JewelInfoShown()) {
        equipment::Toast(GX::gd->GetTxt("TXT_DONT_USE_ON_JEWEL"));
        return;
    }
    // Checked before the enhancement view opens, so an item at its top level gets a toast instead
    // of a view with no next step.
    if (GX::gd->IsEquipEnhanceMaxLevel(equipData.get(), equipData->Level)) {
        equipment::Toast(GX::gd->GetTxt("TXT_MAX_LEVEL"));
        return;
    }
    auto* screen = cParent.Get();
    if (!screen) return;
    if (auto* enhance = screen->cPopEnhance.Get()) enhance->OpenUI(equipData);
    // Hides the parent's object while the enhancement view is in front; this method does not show
    // it again.
    EquipInfoShow(screen->obj_hide_when_trans, false);
}

void PopEquipInfo::OnClickDisassemble() {
    if (GX::gd->isTutor) return;
    if (JewelInfoShown()) {
        equipment::Toast(GX::gd->GetTxt("TXT_DONT_USE_ON_JEWEL"));
        return;
    }
    auto* screen = cParent.Get();
    if (!screen) return;
    // The uid comes from the parent's selected item, not from equipData. With nothing selected no
    // item is added, but the popup still closes.
    if (const auto selected = screen->cSelect_EquipData) screen->AddDisassembleEquipData(selected->equip_uid);
    // Closes directly; the tutorial case that OnClickClose would filter has already returned
    // above.
    PopStack::CloseAt(*this);
}

void PopEquipInfo::OnClickLock() {
    if (!equipData) return;
    const auto* screen = cParent.Get();
    if (screen && screen->eEquipState == EquipInfoState::DISASSEMBLE) {
        equipment::Toast("분해중에는 사용할 수 없습니다.");
        return;
    }
    PlayClip(snd_lock);
    // The callback is registered before the request goes out, so it is in place whenever the reply
    // arrives.
    VHRecvManager::Instance().callback_item_lock_item.Set(
        Owner(), [this](const T_WEB_ITEM_LOCK_ITEM& reply) { CallbackSetLock(reply); });
    // The last argument is the wanted state, not the current one: a locked item sends 0 and an
    // unlocked one sends 1.
    VHSendManager::Instance().VHItemLockItem(equipData->equip_uid, equipData->IsLock ? 0 : 1);
}

void PopEquipInfo::CallbackSetLock(const T_WEB_ITEM_LOCK_ITEM& reply) {
    // Applied first, because the lookup on the next line and the redraws after it should see the
    // new lock state.
    if (reply.tbl_user_item_list) GX::pd->SetUserItemListToEquipData(&*reply.tbl_user_item_list);
    const auto item = GX::pd->GetEquipData(reply.item_uid);
    // An item that is no longer in the player state ends the handling before any redraw.
    if (!item) return;
    SetUILock();
    // The lock decides whether dismantling is offered, so the buttons have to follow it.
    SetButtonState(item.get());
    auto* screen = cParent.Get();
    if (!screen) return;
    screen->RefreshUI();
    // OnClickLock refuses in this mode, but the screen can enter it between the request and the
    // reply. The list is then rebuilt and the popup closed.
    if (screen->eEquipState == EquipInfoState::DISASSEMBLE) {
        screen->Make();
        OnClickClose();
    }
}

void PopEquipInfo::OnClickClose() {
    if (GX::gd->isTutor) return;
    PopStack::CloseAt(*this);
}

void PopEquipInfo::OnHide() {
    auto* screen = cParent.Get();
    // The selection is dropped only in the MAIN state; in the other states it outlasts this popup.
    if (screen && screen->eEquipState == EquipInfoState::MAIN) screen->DeSelectEquipItem();
}

// ---- reforge -----------------------------------------------------------------------------

int PopEquipInfo::GetMaximumReforgeCount(int grade) {
    int most = 0;
    // Walks the whole cost table and keeps the highest count for the grade. Rows for counts 1, 2
    // and 3 give 3, in whatever order they are stored.
    for (const auto& [key, row] : GX::gd->dicEquipReforgeCostDB)
        if (row.common_grade == grade) most = std::max(most, row.reforge_count);
    return most;
}

const EquipReforgeCostDB* PopEquipInfo::ReforgeCostRow() const {
    const int grade = equipData->Grade;
    // An item reforged twice, of a grade whose rows go up to 5, uses the row for count 3. One
    // reforged 5 times or more keeps using row 5. A grade without rows asks for count 0. The
    // callers make sure equipData is set.
    const int count = std::min(equipData->item_reforge_count + 1, GetMaximumReforgeCount(grade));
    return GX::gd->GetEquipReforgeCostDB(grade, count);
}

void PopEquipInfo::OnClickReforge() {
    if (!equipData) return;
    if (equipData->IsDestoryed()) {
        equipment::Toast("파괴된 아이템으로는 할수 없습니다.");
        return;
    }
    auto* check = PopCheck.Get();
    if (!check) return;
    check->Open();
    check->SetTitle("재련");
    // A result that is already rolled only leads back to the choice, so no cost is set for it;
    // OpenReforge sends no request in that case.
    if (EquipInfoPendingReforge(*equipData)) {
        check->SetDesc("재련정보가 남아있습니다. 선택창으로 넘어가시겠습니까?");
    } else {
        check->SetDesc("재련을 하시겠습니까?");
        const auto* cost = ReforgeCostRow();
        if (!cost) return;
        // Both lists need the entry, and "~" as the type means there is no such cost. The second
        // cost is tested separately in the same way.
        if (cost->cost_type.size() > 0 && cost->cost_value.size() > 0 && cost->cost_type[0] != "~")
            check->SetCost(cost->cost_value[0], cost->cost_type[0]);
        if (cost->cost_type.size() > 1 && cost->cost_value.size() > 1 && cost->cost_type[1] != "~")
            check->SetCost2(cost->cost_value[1], cost->cost_type[1]);
    }
    // Set after the texts; the work itself happens only when the player says yes.
    check->callback_void_yes = [this] { OpenReforge(); };
}

void PopEquipInfo::OpenReforge() {
    // The state is tested again here because it may have changed while the confirmation was open.
    if (GX::gd->IsConnecting() || !equipData) return;
    if (EquipInfoPendingReforge(*equipData)) {
        if (auto* reforge = PopReforge_.Get()) reforge->OpenUI(equipData, this);
        return;
    }
    const auto* cost = ReforgeCostRow();
    if (!cost) return;
    const auto& pd = *GX::pd;
    // A cost missing from the lists counts as type "~" with amount 0. Only entries 0 and 1 are
    // checked, the same two the confirmation can show.
    auto enough = [&](std::size_t i) {
        const std::string type = i < cost->cost_type.size() ? cost->cost_type[i] : std::string("~");
        const std::int64_t amount = i < cost->cost_value.size() ? cost->cost_value[i] : 0;
        return pd.GetOwnMoney(type) >= amount;
    };
    if (!enough(0) || !enough(1)) {
        equipment::Toast("필요한 재화가 부족 합니다.");
        return;
    }
    VHRecvManager::Instance().callback_item_set_reforge_user_item.Set(
        Owner(), [this](const T_WEB_ITEM_SET_REFORGE_USER_ITEM& reply) { Setreforgeuseritem(reply); });
    VHSendManager::Instance().VHItemSetReforgeUserItem(equipData->equip_uid);
}

void PopEquipInfo::Setreforgeuseritem(const T_WEB_ITEM_SET_REFORGE_USER_ITEM& reply) {
    // Money is updated before the item row is tested, so the spent cost shows even when the reply
    // brings no result.
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    if (const auto& top = equipment::Links().setTopData) top();
    // A reply without an item row keeps the goods but has no result to choose from.
    if (!reply.tbl_user_item_list || reply.tbl_user_item_list->empty()) {
        platform::Log::Error("reforge start reply without an item row");
        return;
    }
    // Stored before the choice opens, so the item passed to it already carries the new result.
    // From then on OnClickReforge treats the item as having a result waiting.
    if (equipData) equipData->wait_reforge_value = reply.tbl_user_item_list->front().item_wait_reforge_value;
    if (auto* reforge = PopReforge_.Get()) reforge->OpenUI(equipData, this);
}

// ---- sounds, effects and red dots --------------------------------------------------------

void PopEquipInfo::PlayClip(const engine::Handle<engine::AudioSource>& clip) const {
    if (auto* s = clip.Get()) {
        // The volume is read at each play, so a change in the settings applies from the next sound
        // on.
        s->volume = GX::pd->sfxVolume;
        s->Play();
    }
}

void PopEquipInfo::PlaySoundSuccess() {
    PlayClip(aclip_success);
}

void PopEquipInfo::PlaySoundFailure() {
    PlayClip(aclip_failure);
}

void PopEquipInfo::ShowEffectHall(int index) {
    auto* cells = trf_jewelHall.Get();
    // A negative index is stopped before the conversion to an unsigned type, where -1 would become
    // a huge position.
    auto* cell = cells && index >= 0 ? cells->Child(static_cast<std::size_t>(index)) : nullptr;
    if (auto* hall = cell ? cell->GetComponent<JewelHallItem>() : nullptr) hall->ShowEffect();
}

bool PopEquipInfo::IsEnoughCost_Enhance(const EquipData* item) {
    if (!item) return false;
    const auto* next = GX::gd->GetNewEquipEnhanceDB_next(*item);
    if (!next || next->cost_type_list.empty() || next->cost_list.empty()) return false;
    // Compares only as many costs as both lists hold: three types with two amounts check two
    // costs. Every one of these must be covered, and owning exactly the amount is enough.
    const std::size_t n = std::min(next->cost_type_list.size(), next->cost_list.size());
    for (std::size_t i = 0; i < n; ++i)
        if (GX::pd->GetOwnMoney(next->cost_type_list[i]) < next->cost_list[i]) return false;
    return true;
}

bool PopEquipInfo::IsNotiOn_Enhance(const EquipData* item) {
    if (!item || !RelicLinks::NotiOn() || item->IsDestoryed()) return false;
    // An item at its top level has nothing to enhance, so it shows no red dot however much the
    // player owns.
    if (GX::gd->IsEquipEnhanceMaxLevel(item, item->Level)) return false;
    return IsEnoughCost_Enhance(item);
}

bool PopEquipInfo::IsNotiOn_Equip(const EquipData* item) {
    if (!item || !RelicLinks::NotiOn()) return false;
    // The red dot for an item as a whole is currently the enhancement one; a further reason to
    // show it would be added here.
    return IsNotiOn_Enhance(item);
}

void PopEquipInfo::RefreshNoti() {
    // Recomputes the red dot alone, without redrawing the item.
    RefreshNoti_Enhance(equipData.get());
}

void PopEquipInfo::RefreshNoti_Enhance(const EquipData* item) {
    auto* noti = noti_enhance.Get();
    if (!noti) return;
    EquipInfoSetNoti(noti, item && IsNotiOn_Enhance(item));
}

void PopEquipInfo::DeclareMethods(engine::MethodTable& m) {
    // The base class adds its own methods first. The strings are separate from the C++ names, so
    // renaming a method does not change the name it is registered under.
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickClose", &PopEquipInfo::OnClickClose);
    m.Add("OnClickEquip", &PopEquipInfo::OnClickEquip);
    m.Add("OnClickUnEquip", &PopEquipInfo::OnClickUnEquip);
    m.Add("OnClickEnhance", &PopEquipInfo::OnClickEnhance);
    m.Add("OnClickReforge", &PopEquipInfo::OnClickReforge);
    m.Add("OnClickDisassemble", &PopEquipInfo::OnClickDisassemble);
    m.Add("OnClickLock", &PopEquipInfo::OnClickLock);
    m.Add("OnClick_tab_bottom_set", &PopEquipInfo::OnClick_tab_bottom_set);
    m.Add("OnClick_tab_bottom_jewel", &PopEquipInfo::OnClick_tab_bottom_jewel);
    m.Add("OnClick_tab_bottom_trans", &PopEquipInfo::OnClick_tab_bottom_trans);
    m.Add("PlaySoundSuccess", &PopEquipInfo::PlaySoundSuccess);
    m.Add("PlaySoundFailure", &PopEquipInfo::PlaySoundFailure);
}
