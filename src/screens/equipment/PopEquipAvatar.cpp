// The costume tab of the equipment screen: the costume inventory with its part tabs, the
// costume slots of the viewed loadout, the selection and the shape pick the costume detail
// works on, the equip and unequip requests, and the extracted magic options of magic mode
// with their option lines.

#include "screens/equipment/PopEquip.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/OptionTables.h"
#include "engine/Engine.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/equipment/EquipLinks.h"
#include "screens/equipment/EquippedSlot_avatar.h"
#include "screens/equipment/PopAvatarInfo.h"
#include "screens/hero/AvatarCells.h"
#include "state/AvatarAddingOption.h"
#include "state/AvatarData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/UIReuseGrid.h"
#include "wire/AvatarRecords.h"

namespace {

using GameType::E_EquipType;
using GameType::E_UI_Tab_Avatar;
using AvatarMode = PopAvatarInfo::E_Mode;

// IsEquipped_CurrentPage_AvatarItem returns the first colour for a costume worn in the viewed
// loadout and the second for one worn only in another loadout.
constexpr std::uint32_t kAvatarEquippedHere = 0x00F4FFFF, kAvatarEquippedElsewhere = 0xFF004FFF;
// Both minimums are multiples of five, so a grid that stays at its minimum still ends on a whole
// row.
constexpr int kAvatarGridMinimum = 25, kAvatarOptionGridMinimum = 20;

/// The equipment position a costume sits over: a wing belongs over the armour.
int AvatarItemPosition(const AvatarData& avatar) {
    // For the other types the numeric value of the type is used directly as the equipment
    // position.
    return avatar.Type == E_EquipType::WING ? static_cast<int>(E_EquipType::ARMOR) : static_cast<int>(avatar.Type);
}

/// Entries for an owned count: `minimum`, or whole rows of five past the count.
int AvatarGridEntries(int count, int minimum) {
    // With a minimum of 25, a count of 25 gives 25 and 26 gives 26 - 1 + 5 = 30. An exact multiple
    // above the minimum gains a spare empty row: 30 gives 35.
    return count <= minimum ? minimum : count - count % 5 + 5;
}

/// Sets a grid to its entry count, adding empty entries (a grid never shrinks).
void FillAvatarGrid(UIReuseGrid* grid, int entries) {
    // The entries added here are blank placeholders. What a cell shows is looked up by index in
    // the view lists when the grid updates it.
    if (!grid) return;
    while (grid->MaxCellData() < entries) grid->AddItem(std::make_shared<ReuseCellData>(), false);
    grid->UpdateAllCellData();
}

/// Grows the entry count when it holds fewer than the owned count.
void GrowAvatarGrid(UIReuseGrid* grid, int& entries, int count) {
    // `entries` belongs to the caller and is raised in place, so the next call compares against
    // the new size. 25 entries with 26 owned become 30; 25 entries with 25 owned stay as they are.
    if (entries >= count) return;
    entries = count - count % 5 + 5;
    FillAvatarGrid(grid, entries);
}

void ShowAvatarObject(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

} // namespace

// Reads the PvP page or the current page depending on isTypePvp, so callers need not know which
// loadout is on show.
PopEquip::Avatar PopEquip::ViewedAvatar(int position) const {
    const auto& pd = *GX::pd;
    return isTypePvp ? pd.GetEquippedAvatar_pvp_page(position) : pd.GetEquippedAvatar_current_page(position);
}

// Each grid gets its cell factory before it is filled, because the fill already adds and updates
// entries. The lambdas capture `this`, so the grids, slots and detail popup must not call them
// once this object is gone.
void PopEquip::InitAvatar() {
    const auto& pd = *GX::pd;
    if (auto* grid = grid_avatar_inven.Get()) {
        grid->InitData([this] { return Func_CreateSlot_AvatarItem(); });
        grid->ClearItem(false);
    }
    // The size comes from everything owned, not from the filtered view, so switching to a fuller
    // tab never needs more entries.
    avatarGridEntries = AvatarGridEntries(static_cast<int>(pd.avatarItemList.size()), kAvatarGridMinimum);
    FillAvatarGrid(grid_avatar_inven.Get(), avatarGridEntries);
    if (auto* grid = grid_avatar_option.Get()) {
        grid->InitData([this] { return Func_CreateSlot_AvatarOptionItem(); });
        grid->ClearItem(false);
    }
    optionGridEntries = AvatarGridEntries(static_cast<int>(pd.avatarOptionList.size()), kAvatarOptionGridMinimum);
    FillAvatarGrid(grid_avatar_option.Get(), optionGridEntries);
    // The equipped slots share the click handler of the inventory cells, so clicking a worn
    // costume selects it and opens its detail in the same way.
    for (auto& handle : cEquippedSlot_avatar)
        if (auto* slot = handle.Get()) slot->SetAction_OnClick([this](const Avatar& a) { OnClickSlot_AvatarItem(a); });
    // The detail popup reaches selection, equip checks and requests through these callbacks and
    // cParent.
    if (auto* info = cPopAvatarInfo.Get()) {
        info->cParent = this;
        info->SetFunc_IsPossibleEquip_Avatar([this](const AvatarData* a) { return IsPossibleEquip_Avatar(a); });
        info->SetAction_Equip_Avatar([this](const Avatar& a) { SetEquipAvatar(a); });
        info->SetFunc_GetSelected_AvatarAddingOption([this] { return GetSelected_AvatarAddingOption(); });
        info->SetAction_AvatarShapeMode([this](const Avatar& a) { SetAvatarShpaeMode_AvatarInfo(a); });
    }
}

// ---- lists ---------------------------------------------------------------------------------

engine::GameObject* PopEquip::Func_CreateSlot_AvatarItem() {
    auto* tmpl = obj_slot_avatarItem.Get();
    auto* grid = grid_avatar_inven.Get();
    if (!tmpl || !grid) return nullptr;
    auto& made = engine::Engine::Current().Instantiate(*tmpl, &grid->Owner());
    // A template without the AvatarItem component is still returned, but its cell gets no data and
    // no click handling.
    if (auto* cell = made.GetComponent<AvatarItem>()) {
        cell->SetAction_OnUpdate([this](AvatarItem& c, std::int32_t index) { OnUpdateAvatarItemSlot(c, index); });
        cell->SetAction_OnClick([this](const Avatar& a) { OnClickSlot_AvatarItem(a); });
        cell->SetFunc_Selected([this](const AvatarData* a) { return IsSelected_AvatarItem(a); });
        cell->SetFunc_Check([this](const AvatarData* a) { return GetColor_Check_AvatarItem(a); });
        cell->SetFunc_EquippedAvatar_CurrentPage([this](const AvatarData* a) { return IsEquipped_CurrentPage_AvatarItem(a); });
    }
    return &made;
}

void PopEquip::OnUpdateAvatarItemSlot(AvatarItem& cell, std::int32_t index) {
    // A negative index turns into a huge unsigned value here, which is why the signed index is
    // tested as well before the list is read.
    const auto at = static_cast<std::size_t>(index);
    const auto* info = cPopAvatarInfo.Get();
    const bool shape = info && info->eMode == AvatarMode::Shape;
    // The grid usually has more entries than the view list. With 25 entries and 7 costumes on the
    // tab, indexes 0 to 6 get a costume and 7 to 24 get null, which blanks the cell.
    cell.SetData(index >= 0 && at < list_inventory_view_avatar_data.size() ? list_inventory_view_avatar_data[at] : nullptr,
                 shape);
}

// An unlisted tab value matches nothing and so gives an empty inventory rather than a full one.
bool PopEquip::IsSameTab_AvatarItem(E_UI_Tab_Avatar tab, E_EquipType type) {
    switch (tab) {
    case E_UI_Tab_Avatar::WEAPON: return type == E_EquipType::WEAPON;
    case E_UI_Tab_Avatar::SUB: return type == E_EquipType::SUB;
    case E_UI_Tab_Avatar::HELM: return type == E_EquipType::HELM;
    case E_UI_Tab_Avatar::ARMOR: return type == E_EquipType::ARMOR;
    case E_UI_Tab_Avatar::WING: return type == E_EquipType::WING;
    case E_UI_Tab_Avatar::ALL: return true;
    default: return false;
    }
}

// Rebuilds only the view list and the count label. The cells keep their old content until the grid
// is updated, so callers follow this with RefreshUI.
void PopEquip::Refresh_AvatarInvenItem() {
    list_inventory_view_avatar_data.clear();
    const auto* info = cPopAvatarInfo.Get();
    // Shape mode narrows the list only while a costume is selected, since the type to match comes
    // from that costume.
    const bool shape = info && info->eMode == AvatarMode::Shape && cSelect_AvatarData;
    const auto& owned = GX::pd->avatarItemList;
    for (const auto& avatar : owned) {
        if (!avatar || !IsSameTab_AvatarItem(eUITab_avatar, avatar->Type)) continue;
        // This applies on top of the tab, so even the ALL tab offers only costumes of the selected
        // one's type.
        if (shape && avatar->Type != cSelect_AvatarData->Type) continue;
        list_inventory_view_avatar_data.push_back(avatar);
    }
    if (auto* label = lb_inven_count.Get())
        label->text = text::Format("{0}/{1}", list_inventory_view_avatar_data.size(), owned.size());
}

// Keeps the grid large enough after the owned list has grown. It does not rebuild the view list;
// MakeAvatar does that.
void PopEquip::CheckAvatarGrid() {
    GrowAvatarGrid(grid_avatar_inven.Get(), avatarGridEntries, static_cast<int>(GX::pd->avatarItemList.size()));
}

void PopEquip::MakeAvatar() {
    Refresh_AvatarInvenItem();
    RefreshUI();
}

engine::GameObject* PopEquip::Func_CreateSlot_AvatarOptionItem() {
    auto* tmpl = obj_slot_avatarAddingOption.Get();
    auto* grid = grid_avatar_option.Get();
    if (!tmpl || !grid) return nullptr;
    auto& made = engine::Engine::Current().Instantiate(*tmpl, &grid->Owner());
    if (auto* cell = made.GetComponent<AvatarOptionItem>()) {
        cell->SetAction_OnUpdate(
            [this](AvatarOptionItem& c, std::int32_t index) { OnUpdateAvatarOptionItemSlot(c, index); });
        cell->SetFunc_Selected([this](const AvatarAddingOption* o) { return IsSelected_AvatarOptionItem(o); });
        cell->SetAction_OnClick([this](const AvatarOption& o) { OnClickSlot_AvatarOptionItem(o); });
    }
    return &made;
}

// Works like the costume cells: indexes past the filtered option list get null and show as empty.
void PopEquip::OnUpdateAvatarOptionItemSlot(AvatarOptionItem& cell, std::int32_t index) {
    const auto at = static_cast<std::size_t>(index);
    cell.SetData(index >= 0 && at < list_inventory_view_avatarOption.size() ? list_inventory_view_avatarOption[at]
                                                                            : nullptr);
}

void PopEquip::Refresh_AvatarOptionInvenItem() {
    const auto& options = GX::pd->avatarOptionList;
    // Growing the grid updates its cells while the view list still holds the previous options, so
    // callers must run RefreshUI_AvatarAddingOption after this method.
    GrowAvatarGrid(grid_avatar_option.Get(), optionGridEntries, static_cast<int>(options.size()));
    list_inventory_view_avatarOption.clear();
    // Without a selected costume there is no type to filter by, and the option list stays empty.
    if (!cSelect_AvatarData) return;
    // Type 5 (ALL, sharing its value with EARRING) takes every option.
    const int type = static_cast<int>(cSelect_AvatarData->Type);
    for (const auto& option : options)
        if (option && (type == 5 || option->type == type)) list_inventory_view_avatarOption.push_back(option);
}

// The picked option is dropped first because it may not suit the costume now selected. The list is
// then rebuilt before the redraw that reads it.
void PopEquip::RefreshFromSlot() {
    cSelect_AvataOption.reset();
    Refresh_AvatarOptionInvenItem();
    RefreshUI_AvatarAddingOption();
}

// ---- tabs and redraws ----------------------------------------------------------------------

void PopEquip::OnClick_AvatarPartTab(int tab) {
    const auto next = static_cast<E_UI_Tab_Avatar>(tab);
    // Clicking the open tab again changes nothing, so the scroll position is kept.
    if (next == eUITab_avatar) return;
    eUITab_avatar = next;
    // The list must be rebuilt before RefreshUI, because the cells read it by index while they are
    // redrawn.
    Refresh_AvatarInvenItem();
    RefreshUI();
    if (auto* s = scrollview_avatar_inven.Get()) s->ResetPosition();
}

// Buttons are matched to tabs by position: the button at index i stands for the tab whose enum
// value is i, so the two orders must stay in step.
void PopEquip::RefreshUI_AvatarPartTab() {
    for (std::size_t i = 0; i < button_avatar_part_tab.size(); ++i)
        button_avatar_part_tab[i].SetBg_SpriteName(static_cast<int>(i) == static_cast<int>(eUITab_avatar) ? "book3"
                                                                                                           : "book2");
}

void PopEquip::RefreshUI_AvatarInventory() {
    if (auto* grid = grid_avatar_inven.Get()) grid->UpdateAllCellData();
}

void PopEquip::RefreshUI_EquippedSlot_Avatar() {
    // Each slot receives its array index as its equipment position, and at most positions 0 to 10
    // are filled.
    for (std::size_t p = 0; p < cEquippedSlot_avatar.size() && p < 11; ++p)
        if (auto* slot = cEquippedSlot_avatar[p].Get()) slot->SetData(static_cast<int>(p), isTypePvp);
}

void PopEquip::RefreshUI_AvatarAddingOption() {
    if (auto* grid = grid_avatar_option.Get()) grid->UpdateAllCellData();
    auto* root = avatarOptionAttr.Get();
    if (!root) return;
    // All lines are hidden first, so with no option picked the panel stays blank, and lines beyond
    // the picked option's count do not keep old text.
    for (std::size_t i = 0; i < root->ChildCount(); ++i) root->Child(i)->SetActive(false);
    // The count is taken from `index` alone, so `value` must hold at least as many entries, up to
    // the three lines that are drawn.
    if (const auto& o = cSelect_AvataOption)
        SetUIAvatarOption(root, o->type, o->index.data(), o->value.data(), static_cast<int>(o->index.size()));
}

// ---- clicks and selection ------------------------------------------------------------------

void PopEquip::OnClickSlot_AvatarItem(const Avatar& avatar) {
    if (!avatar) return;
    if (snd_slot.Get()) PlaySlotSound();
    // A costume that does not fit stays grey and does nothing.
    if (!GX::gd->IsMatchedPairType(*avatar, isTypePvp)) return;
    // The selection is stored before the redraw, because the cells ask IsSelected_AvatarItem while
    // they are updated.
    SelectAvatarItem(avatar);
    OpenAvatarInfo(avatar);
    RefreshUI();
}

// In Shape mode a click records only the id of the look; cSelect_AvatarData stays on the costume
// being changed. The costume must not be null, which OnClickSlot_AvatarItem has already checked.
void PopEquip::SelectAvatarItem(const Avatar& avatar) {
    const auto* info = cPopAvatarInfo.Get();
    if (info && info->eMode == AvatarMode::Shape) strSelect_AvatarShapeId = avatar->AvatarId;
    else cSelect_AvatarData = avatar;
}

void PopEquip::OpenAvatarInfo(const Avatar& avatar) {
    if (auto* info = cPopAvatarInfo.Get()) {
        info->Owner().SetActive(true);
        info->SetData(avatar);
    }
}

void PopEquip::OnClickSlot_AvatarOptionItem(const AvatarOption& option) {
    if (!option) return;
    if (GX::pd->sfxVolume > 0) PlaySlotSound();
    // Clicking the picked option a second time clears it. The comparison is by object, so two
    // options with equal values still count as different.
    if (cSelect_AvataOption == option) cSelect_AvataOption.reset();
    else cSelect_AvataOption = option;
    RefreshUI_AvatarAddingOption();
}

// In Shape mode this undoes only the shape pick and leaves the costume selected and its detail
// open.
void PopEquip::DeSelectAvatarItem() {
    auto* info = cPopAvatarInfo.Get();
    if (info && info->eMode == AvatarMode::Shape) {
        ResetAvatarShapeId();
        return;
    }
    if (!cSelect_AvatarData) return;
    cSelect_AvatarData.reset();
    if (info && info->Owner().ActiveInHierarchy()) info->Close();
}

// Unlike DeSelectAvatarItem, this ignores the mode: both the shape pick and the costume are
// cleared.
void PopEquip::DeSelectAllAvatarItem() {
    ResetAvatarShapeId();
    if (!cSelect_AvatarData) return;
    cSelect_AvatarData.reset();
    if (auto* info = cPopAvatarInfo.Get(); info && info->Owner().ActiveInHierarchy()) info->Close();
}

// The button toggles between Main and Magic, and is refused with a message in Shape mode.
void PopEquip::OnClickAvatarOption() {
    auto* info = cPopAvatarInfo.Get();
    if (!info) return;
    switch (info->eMode) {
    case AvatarMode::Shape: info->ShowCantMessage(); break;
    case AvatarMode::Main: ShowAvatarOption(); break;
    case AvatarMode::Magic:
        // Reverses what ShowAvatarOption sets up. The picked option is not cleared here;
        // ShowAvatarOption clears it the next time magic mode opens.
        info->ShowShapeButton(true);
        info->eMode = AvatarMode::Main;
        ShowUIAvatarOptionScroll(false);
        info->SetUIMagicInven();
        info->SetUIButton();
        break;
    }
}

// ---- cell tests ----------------------------------------------------------------------------

bool PopEquip::IsSelected_AvatarItem(const AvatarData* avatar) const {
    // Without this test an empty cell would count as selected whenever nothing is selected, since
    // both pointers would be null.
    if (!avatar) return false;
    const auto* info = cPopAvatarInfo.Get();
    // Shape mode compares ids in order of priority: the fresh pick, then the shape id the costume
    // already carries. If both are "~", the costume itself is marked, by object identity.
    if (info && info->eMode == AvatarMode::Shape) {
        if (strSelect_AvatarShapeId != "~") return avatar->AvatarId == strSelect_AvatarShapeId;
        if (cSelect_AvatarData && cSelect_AvatarData->S_AvatarId != "~")
            return avatar->AvatarId == cSelect_AvatarData->S_AvatarId;
    }
    return cSelect_AvatarData.get() == avatar;
}

// Uses the same fit test as the click handler, so the cells drawn grey are those whose click does
// nothing. Empty cells stay white.
engine::Color PopEquip::GetColor_Check_AvatarItem(const AvatarData* avatar) const {
    if (avatar && !GX::gd->IsMatchedPairType(*avatar, isTypePvp)) return engine::Color::FromBytes(128, 128, 128);
    return engine::Color::White();
}

engine::Color PopEquip::IsEquipped_CurrentPage_AvatarItem(const AvatarData* avatar) const {
    const engine::Color black = engine::Color::FromBytes(0, 0, 0);
    if (!avatar) return black;
    const auto& pd = *GX::pd;
    // The viewed loadout is tested first, so a costume worn both here and in another loadout gets
    // the colour for here.
    if (isTypePvp ? pd.IsEquippedAvatar_Pvp(avatar) : pd.IsEquippedAvatar_current_page(avatar))
        return GameData::ToColor(kAvatarEquippedHere);
    if (pd.IsEquippedAvatar(avatar)) return GameData::ToColor(kAvatarEquippedElsewhere);
    return black;
}

bool PopEquip::IsSelected_AvatarOptionItem(const AvatarAddingOption* option) const {
    // The null test keeps empty cells from matching when no option is picked.
    return option && cSelect_AvataOption.get() == option;
}

// ---- equip and unequip ---------------------------------------------------------------------

bool PopEquip::IsPossibleEquip_Avatar(const AvatarData* avatar) const {
    // A refusal can show a toast, so call this in answer to a user action, not as a silent test
    // during redraws.
    if (!avatar) return false;
    auto& gd = *GX::gd;
    // The position under the costume must hold an item in the viewed loadout. For a wing that
    // means the armour position.
    if (!ViewedSlot(AvatarItemPosition(*avatar))) {
        equipment::Toast(gd.GetTxt("TXT_EMPTY_DONT_EQUIP_AVATAR"));
        return false;
    }
    if (!gd.IsMatchedPairType(*avatar, isTypePvp)) {
        equipment::Toast(gd.GetTxt("TXT_SAME_KIND_EQUIP_AVATAR"));
        return false;
    }
    // While a request is running the answer is no, without a toast.
    return !gd.IsConnecting();
}

namespace {
/// The equip request of a costume to a position of the viewed page (-1 takes it off).
void SendEquipAvatar(PopEquip& equip, const AvatarData& avatar, int position) {
    // The handler is registered before the request goes out, so it is in place when the reply
    // arrives. It captures `equip` by reference, which must therefore still exist at that time.
    VHRecvManager::Instance().callback_equip_user_avatar.Set(
        equip.Owner(), [&equip](const T_WEB_AVATAR_EQUIP_USER_AVATAR& reply) { equip.CallbackEquipUserAvatar(reply); });
    // The PvP loadout is sent as page 99. Other pages count from zero locally and from one in the
    // request, so page index 0 is sent as 1.
    VHSendManager::Instance().VHAvatarEquipUserAvatar(
        avatar.AvatarId, equip.isTypePvp ? 99 : GX::pd->current_ui_slot_page_equip + 1, position);
}
} // namespace

void PopEquip::SetEquipAvatar(const Avatar& avatar) {
    if (!avatar) return;
    // The position comes from the costume's table row, and from its own type when there is no row.
    // No fit check happens here; the popup receives IsPossibleEquip_Avatar separately for that.
    const AvatarDB* row = GX::gd->GetAvatarDB(avatar->AvatarId);
    SendEquipAvatar(*this, *avatar, row ? row->item_type : static_cast<int>(avatar->Type));
}

void PopEquip::SetUnEquipAvatar(const Avatar& avatar) {
    if (avatar) SendEquipAvatar(*this, *avatar, -1);
}

// The user options are replaced only when the reply carries them, but the equipped slots are
// redrawn either way.
void PopEquip::CallbackEquipUserAvatar(const T_WEB_AVATAR_EQUIP_USER_AVATAR& reply) {
    if (reply.tbl_user_option) GX::pd->SetUserOption(*reply.tbl_user_option);
    RefreshUI_equipped_slot();
}

// ---- shape mode ----------------------------------------------------------------------------

void PopEquip::SetAvatarShpaeMode_AvatarInfo(const Avatar& avatar) {
    if (!avatar) return;
    // Types without a tab of their own leave the current tab open.
    E_UI_Tab_Avatar tab = eUITab_avatar;
    switch (avatar->Type) {
    case E_EquipType::WEAPON: tab = E_UI_Tab_Avatar::WEAPON; break;
    case E_EquipType::SUB: tab = E_UI_Tab_Avatar::SUB; break;
    case E_EquipType::HELM: tab = E_UI_Tab_Avatar::HELM; break;
    case E_EquipType::ARMOR: tab = E_UI_Tab_Avatar::ARMOR; break;
    case E_EquipType::WING: tab = E_UI_Tab_Avatar::WING; break;
    default: break;
    }
    // The tab is set directly because OnClick_AvatarPartTab returns early when the tab is
    // unchanged. The list must be rebuilt even then, as the shape filter may now apply.
    eUITab_avatar = tab;
    Refresh_AvatarInvenItem();
    RefreshUI();
    if (auto* s = scrollview_avatar_inven.Get()) s->ResetPosition();
}

// Resolves the shape in the same order as IsSelected_AvatarItem, ending with the costume's own id.
// "~" comes back only if nothing is picked or selected, or if that own id is itself "~".
std::string PopEquip::GetSelectAvatarShapeId() const {
    if (strSelect_AvatarShapeId != "~") return strSelect_AvatarShapeId;
    if (!cSelect_AvatarData) return "~";
    return cSelect_AvatarData->S_AvatarId != "~" ? cSelect_AvatarData->S_AvatarId : cSelect_AvatarData->AvatarId;
}

// ---- magic mode ----------------------------------------------------------------------------

void PopEquip::ShowUIAvatarOptionScroll(bool shown) {
    // The sort button, count label and costume list are shown together, and the option list takes
    // their place, so the two views are never switched on at once here.
    ShowAvatarObject(obj_btnSort, !shown);
    if (auto* l = lb_inven_count.Get()) l->Owner().SetActive(!shown);
    ShowAvatarObject(obj_avatar, !shown);
    ShowAvatarObject(obj_avatarOption, shown);
}

void PopEquip::ShowAvatarShapeButton(bool shown) {
    if (auto* info = cPopAvatarInfo.Get()) info->ShowShapeButton(shown);
}

void PopEquip::ShowAvatarOption() {
    auto* info = cPopAvatarInfo.Get();
    if (info) {
        info->ShowShapeButton(false);
        info->eMode = AvatarMode::Magic;
    }
    // The list view is switched even without a detail popup; only the mode change and the popup's
    // own redraw depend on it.
    ShowUIAvatarOptionScroll(true);
    if (info) {
        info->SetUIMagicInven();
        info->SetUIButton();
    }
    // Entering magic mode starts with no option picked. The list is then rebuilt for the selected
    // costume, redrawn and scrolled back to the start.
    cSelect_AvataOption.reset();
    Refresh_AvatarOptionInvenItem();
    RefreshUI_AvatarAddingOption();
    if (auto* s = scrollview_avatarAddingOption_inven.Get()) s->ResetPosition();
}

// Registers six paths, from "Opt_0/spr_star" to "Opt_2/txt_name". SetUIAvatarOption looks up the
// same names, so both must be changed together.
void PopEquip::AvatarOptionLookups(engine::ChildLookups& l, const std::string& optionsField) {
    for (const char* line : {"Opt_0", "Opt_1", "Opt_2"})
        for (const char* part : {"spr_star", "txt_name"}) l.GivenBelow(optionsField, std::string(line) + "/" + part);
}

void PopEquip::Lookups(engine::ChildLookups& l) {
    AvatarOptionLookups(l, "avatarOptionAttr");
    for (const std::string_view path : GameDataDisplay::kFightPowerLabels) l.GivenBelow("trf_base_attr", std::string(path));
    for (const std::string_view path : GameDataDisplay::kTotalStatLabels) l.GivenBelow("attr", std::string(path));
}

void PopEquip::SetUIAvatarOption(engine::GameObject* root, int avatarType, const std::int32_t* types,
                                 const float* values, int count) const {
    if (!root) return;
    // At most three lines are written, and `types` and `values` must each hold `count` entries up
    // to that limit. Lines past `count` are left untouched, so the caller hides them beforehand.
    for (int i = 0; i < 3 && i < count; ++i) {
        engine::GameObject* line = root->FindChild("Opt_" + std::to_string(i));
        if (!line) continue;
        // A value of zero or less marks an unused option, and its line is hidden.
        if (values[i] <= 0) {
            line->SetActive(false);
            continue;
        }
        line->SetActive(true);
        // The star appears only when the option type is in the limit list for this costume type.
        if (auto* star = line->FindChild("spr_star")) star->SetActive(IsLimitAvatarOption(avatarType, types[i]));
        if (auto* name = line->FindChild("txt_name"))
            if (auto* label = name->GetComponent<engine::Label>())
                label->text = GX::gd->GetUIStatOption(types[i], text::ToString(values[i]));
    }
}

bool PopEquip::IsLimitAvatarOption(int avatarType, int optionType) {
    int key = 901;
    // Types 0 to 3 use rows 901 to 904, so type 2 reads row 903. A wing reads 905, and any other
    // type falls back to 901.
    if (avatarType >= 0 && avatarType <= 3) key = 901 + avatarType;
    else if (avatarType == static_cast<int>(E_EquipType::WING)) key = 905;
    const OptionDB* row = GX::gd->GetOptionDB(key);
    // An option type of -1 is rejected before the search, so a -1 in the row's list can never
    // count as a match.
    if (!row || optionType == -1) return false;
    // Entries past the row's list are skipped.
    for (std::size_t i = 3; i <= 6 && i < row->option.size(); ++i)
        if (row->option[i] == optionType) return true;
    return false;
}
