/*
 * Runs the PVP equipment and costume screen: it filters the player's owned items into view lists,
 * which the recycled grid cells read by index, and opens a details panel for the selected entry.
 * InitLink has to run first, since it finds the scene objects and installs the callbacks. OpenUI
 * then resets the view state; presses change that state, rebuild a view list where its filter or
 * order changed, and redraw through RefreshUI. The owned lists in GX::pd are shared, and sorting
 * reorders them in place. Closing goes through the owner's hook, which is handed CloseUI as its
 * last step.
 */
#include "pvp/loadout/PVPPopEquip.h"

#include "data/GameData.h"
#include "data/GameDataSetLink.h"
#include "data/TextFormat.h"
#include "data/tables/EquipTables.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/physics/Layers.h"
#include "pvp/loadout/PVPEquipSlots.h"
#include "pvp/loadout/PVPLoadoutSupport.h"
#include "pvp/loadout/PVPPopEquip_AvatarInfo.h"
#include "pvp/loadout/PVPPopEquip_EquipInfo.h"
#include "pvp/match/PVPUIManager.h"
#include "screens/equipment/EquipSetMarks.h"
#include "screens/equipment/PopEquip.h"
#include "screens/hero/HeroPlay.h"
#include "screens/hero/UI_SetCostume.h"
#include "screens/shop/ShopWidgets.h"
#include "state/AvatarData.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/UIReuseGrid.h"

#include <algorithm>

namespace {

using GameType::E_EquipType;

// The array index is the position number used for page lookups and unlock levels: "Bottom/WEAPON"
// is 0, "Left/RING" is 8 and "Right/RING" is 9. Reordering the paths would draw items in the wrong
// places.
constexpr std::array<const char*, 10> kPvpEquipSlotPaths{"Bottom/WEAPON", "Bottom/SUB",     "Bottom/HELM",
                                                         "Bottom/ARMOR",  "Left/BELT",      "Left/EARRING",
                                                         "Right/NECKLACE", "Right/SHOES",   "Left/RING",
                                                         "Right/RING"};
// Costume positions have gaps, so each path carries its own number. WING sits at 10, which means
// kPositions must be at least 11.
constexpr std::array<std::pair<int, const char*>, 5> kPvpAvatarSlotPaths{
    {{0, "WEAPON"}, {1, "SUB"}, {2, "HELM"}, {3, "ARMOR"}, {10, "WING"}}};

} // namespace

PVPPopEquip::PVPPopEquip() = default;
PVPPopEquip::PVPPopEquip(const PVPPopEquip&) = default;

void PVPPopEquip::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick_View_Tab", &PVPPopEquip::OnClick_View_Tab);
    m.Add("OnClick_Equip_PartTab", &PVPPopEquip::OnClick_Equip_PartTab);
    m.Add("OnClick_Avatar_PartTab", &PVPPopEquip::OnClick_Avatar_PartTab);
    m.Add("OnClick_Inven_Page", &PVPPopEquip::OnClick_Inven_Page);
    m.Add("OnClick_Sort", &PVPPopEquip::OnClick_Sort);
    m.Add("OnClick_EquipPoint", &PVPPopEquip::OnClick_EquipPoint);
    m.Add("OnClick_HeroStat", &PVPPopEquip::OnClick_HeroStat);
    m.Add("OnClick_Close", &PVPPopEquip::OnClick_Close);
}

// ---- linking ------------------------------------------------------------------------------------

void PVPPopEquip::InitLink() {
    // cUIManager must be set before this runs, because both details panels receive it below. The
    // grids and cell templates are linked ahead of InitData, as the creation callbacks copy those
    // templates.
    auto& gd = *GX::gd;
    engine::GameObject* self = &Owner();
    const auto object = [self](std::string_view path) {
        return engine::Handle<engine::GameObject>(GameData::GetUI_Transform(self, path));
    };
    obj_view_equip = object("Equip");
    gd.Set_Link(self, "Equip/ScrollView", scrollView_equip);
    gd.Set_Link(self, "Equip/ScrollView/Grid", grid_equip);
    obj_slot_equipItem = object("Equip/ScrollView/Grid/PVPSlot_EquipItem");
    obj_view_avatar = object("Avatar");
    gd.Set_Link(self, "Avatar/ScrollView", scrollView_avatar);
    gd.Set_Link(self, "Avatar/ScrollView/Grid", grid_avatar);
    obj_slot_avatarItem = object("Avatar/ScrollView/Grid/PVPSlot_AvatarItem");
    gd.Set_Link(self, "Inventory/lb_inven_count", lb_inven_count);
    trf_stat_base = object("Info/Status/attr_base");
    trf_stat_pluse = object("Info/Status/attr");
    gd.Set_Link(self, "Info/Btn_EquipPoint/lb_point", lb_hero_point);
    obj_heroStat = object("Info/Status");
    obj_btn_heroStat_on = object("Info/Btn_HeroStat/On");
    obj_btn_equipPoint_on = object("Info/Btn_EquipPoint/On");
    trf_hero_pos = object("Info/PosHero");

    cSlot_equipped_equip.clear();
    // Without the page object the list stays empty and the later loops draw nothing. With it, a
    // position that has no path keeps an empty handle, which those loops skip.
    if (engine::GameObject* page = self->Find("Equip/EquippedSlot/Equipiped")) {
        cSlot_equipped_equip.resize(kPositions);
        for (std::size_t p = 0; p < kPvpEquipSlotPaths.size(); ++p) gd.Set_Link(page, kPvpEquipSlotPaths[p], cSlot_equipped_equip[p]);
    }
    cSlot_equipped_avatar.clear();
    if (engine::GameObject* page = self->Find("Avatar/EquippedSlot/Equipped")) {
        cSlot_equipped_avatar.resize(kPositions);
        for (const auto& [p, path] : kPvpAvatarSlotPaths) gd.Set_Link(page, path, cSlot_equipped_avatar[static_cast<std::size_t>(p)]);
    }
    // A tab sends its place in this list and the handler casts that number to the tab enum, so the
    // names must stay in the enum's order. The same holds for the costume tabs and the view tabs.
    button_equip_tab = pvp_loadout::BindTabs(this, self->Find("Equip/EquipPartTab"),
                                             {"WEAPON", "SUB", "HELM", "ARMOR", "RING", "SHOES", "ALL"},
                                             "OnClick_Equip_PartTab");
    button_avatar_tab = pvp_loadout::BindTabs(this, self->Find("Avatar/AvatarPartTab"),
                                              {"WEAPON", "SUB", "HELM", "ARMOR", "WING", "ALL"}, "OnClick_Avatar_PartTab");
    button_inven_tab = pvp_loadout::BindPageTabs(this, self->Find("Equip/InvenTab"), kPages, "OnClick_Inven_Page");
    button_view_tab = pvp_loadout::BindTabs(this, self->Find("BottomMenu"), {"EQUIP", "AVATAR"}, "OnClick_View_Tab");
    GameData::Set_OnClickEvent(this, "BtnClose", "OnClick_Close");
    GameData::Set_OnClickEvent(this, "BtnSort", "OnClick_Sort");
    GameData::Set_OnClickEvent(this, "Info/Btn_EquipPoint", "OnClick_EquipPoint");
    GameData::Set_OnClickEvent(this, "Info/Btn_HeroStat", "OnClick_HeroStat");

    gd.Set_Link(self, "SubPop/PopEquipInfo", cPopEquipInfo);
    gd.Set_Link(self, "SubPop/PopAvatarInfo", cPopAvatarInfo);
    if (PVPPopEquip_EquipInfo* info = cPopEquipInfo.Get()) info->Init(cUIManager.Get());
    if (PVPPopEquip_AvatarInfo* info = cPopAvatarInfo.Get()) info->Init(cUIManager.Get());

    if (UIReuseGrid* grid = grid_equip.Get()) {
        grid->InitData([this] { return Func_CreateSlot_EquipItem(); });
        grid->ClearItem(false);
        // The added entries carry no content; a cell uses the entry's index, and the view list
        // decides what appears there. The count can therefore stay at one full page, with blank
        // cells when the page holds less.
        for (std::int32_t i = 0; i < kPageSize; ++i) grid->AddItem(std::make_shared<ReuseCellData>(), false);
        grid->UpdateAllCellData();
    }
    if (UIReuseGrid* grid = grid_avatar.Get()) {
        grid->InitData([this] { return Func_CreateSlot_AvatarItem(); });
        grid->ClearItem(false);
        // Sized once from the costumes owned at link time. Filtering later changes what the
        // entries show, not how many there are.
        const std::int32_t entries = AvatarGridEntries(static_cast<std::int32_t>(GX::pd->avatarItemList.size()));
        for (std::int32_t i = 0; i < entries; ++i) grid->AddItem(std::make_shared<ReuseCellData>(), false);
        grid->UpdateAllCellData();
    }
    for (auto& handle : cSlot_equipped_equip)
        if (PVPSlot_Equipped_Equip* slot = handle.Get()) {
            slot->SetAction_OnClick([this](const Item& item, std::int32_t p) { OnClick_EquippedEquipSlot(item, p); });
            slot->SetFunc_SlotOpened([](std::int32_t p) { return IsSlotOpened_EquipPosition(p); });
            slot->SetFunc_IsViewEquipPoint([this] { return IsViewEquipPoint(); });
        }
    for (auto& handle : cSlot_equipped_avatar)
        if (PVPSlot_Equipped_Avatar* slot = handle.Get())
            slot->SetAction_OnClick([this](const Avatar& avatar) { OpenAvatarInfo(avatar); });
    if (PVPPopEquip_EquipInfo* info = cPopEquipInfo.Get()) {
        info->SetFunc_IsPossible_Equip([this](const Item& item) { return IsPossible_Equip(item); });
        info->SetAction_OnClick_Close([this] { OnClick_Close_EquipInfo(); });
        info->SetAction_CalcStatOption([this] { CalcPvpStatOption(); });
    }
    if (PVPPopEquip_AvatarInfo* info = cPopAvatarInfo.Get()) {
        info->SetFunc_GetSelect_ShapeAvatar([this] { return GetSelect_ShapeAvatar(); });
        info->SetAction_SetShapeMode([this](bool on) { SetAvatarShapeMode(on); });
        info->SetAction_CalcStatOption([this] { CalcPvpStatOption(); });
        info->SetAction_OnClick_Close([this](bool wasShape) { OnClick_Close_AvatarInfo(wasShape); });
    }
}

std::int32_t PVPPopEquip::AvatarGridEntries(std::int32_t owned) {
    // Up to 25 costumes take 25 entries. Above that the count goes to the next multiple of 5
    // greater than the number owned: 26 gives 26 + 5 - 1 = 30, while an exact 30 gives 35 and so
    // leaves five blank entries.
    return owned < 26 ? 25 : owned + 5 - owned % 5;
}

// Copies the template under the grid and ties the copy to this screen. The update callback matters
// most: without it a cell would have no way to turn its index into an item. Null is returned when
// the template or the grid is not linked.
engine::GameObject* PVPPopEquip::Func_CreateSlot_EquipItem() {
    engine::GameObject* tmpl = obj_slot_equipItem.Get();
    UIReuseGrid* grid = grid_equip.Get();
    if (!tmpl || !grid) return nullptr;
    engine::GameObject& copy = GetEngine().Instantiate(*tmpl, &grid->Owner());
    copy.SetActive(true);
    if (auto* cell = copy.GetComponent<PVPSlot_EquipItem>()) {
        cell->SetAction_OnUpdata([this](PVPSlot_EquipItem& c, std::int32_t i) { OnUpdateEquipItemSlot(c, i); });
        cell->SetAction_OnClick([this](const Item& item) { OnClick_EquipItem(item); });
        cell->SetFunc_Selected([this](const Item& item) { return IsSelectedEquipItem(item); });
        cell->SetFunc_IsViewEquipPoint([this] { return IsViewEquipPoint(); });
    }
    return &copy;
}

engine::GameObject* PVPPopEquip::Func_CreateSlot_AvatarItem() {
    engine::GameObject* tmpl = obj_slot_avatarItem.Get();
    UIReuseGrid* grid = grid_avatar.Get();
    if (!tmpl || !grid) return nullptr;
    engine::GameObject& copy = GetEngine().Instantiate(*tmpl, &grid->Owner());
    copy.SetActive(true);
    if (auto* cell = copy.GetComponent<PVPSlot_AvatarItem>()) {
        cell->SetAction_OnUpdate([this](PVPSlot_AvatarItem& c, std::int32_t i) { OnUpdateAvatarItemSlot(c, i); });
        cell->SetAction_OnClick([this](const Avatar& avatar) { OnClick_AvatarItem(avatar); });
        cell->SetFunc_IsShapeMode([this] { return IsAvatarInfoShapeMode(); });
        cell->SetFunc_Selected([this](const Avatar& avatar) { return IsSelectedAvatarItem(avatar); });
    }
    return &copy;
}

// The grid can hold more entries than the list, so an index past the end clears the cell. With 7
// items in the list, indexes 0 to 6 get an item and 7 gets null, which replaces whatever the
// recycled cell held before.
void PVPPopEquip::OnUpdateEquipItemSlot(PVPSlot_EquipItem& cell, std::int32_t index) {
    cell.SetData(index >= 0 && static_cast<std::size_t>(index) < list_current_view_equip.size()
                     ? list_current_view_equip[static_cast<std::size_t>(index)]
                     : nullptr);
}

void PVPPopEquip::OnUpdateAvatarItemSlot(PVPSlot_AvatarItem& cell, std::int32_t index) {
    cell.SetData(index >= 0 && static_cast<std::size_t>(index) < list_current_view_avatar.size()
                     ? list_current_view_avatar[static_cast<std::size_t>(index)]
                     : nullptr);
}

// ---- opening and closing ------------------------------------------------------------------------

void PVPPopEquip::OpenUI() {
    // The state is reset before the lists are built because Refresh_EquipViewList reads the tab
    // and the page. Only the equipment list is built, as that is the starting view; the costume
    // list follows when its tab is pressed. RefreshUI comes last so that it draws the finished
    // state.
    if (action_parent_hide) action_parent_hide(true);
    Open(nullptr);
    SetHeroPosition();
    ResetData();
    idx_current_inven_page = 0;
    SortEquipList(0);
    SortAvatarList(0);
    Refresh_EquipViewList();
    ResetCostume();
    CalcPvpStatOption();
    RefreshUI();
}

void PVPPopEquip::ResetData() {
    // Zero matches the order OpenUI applies to both lists, so the first press of the sort button
    // moves on to 1.
    idx_sort_type = 0;
    isViewHeroStat = false;
    isViewEquipPoint = false;
    e_UI_Tab_EquipView = E_UI_Tab_EquipView::EQUIP;
    e_UI_Tab_Equip = E_UI_Tab_Equip::ALL;
    e_UI_Tab_Avatar = E_UI_Tab_Avatar::ALL;
    cEquipData_Select = nullptr;
    cAvatarData_Select = nullptr;
    cAvatarData_ShapeSelect = nullptr;
}

void PVPPopEquip::OnClick_Close() {
    if (GX::gd->IsConnecting()) return;
    // The hook runs the closing step after a reload, by which time this component may be gone. The
    // step therefore holds a handle and looks the screen up again instead of capturing this. With
    // no hook set, the press does nothing.
    engine::Handle<PVPPopEquip> self(this);
    if (action_change_equipped)
        action_change_equipped([self] {
            if (auto* screen = self.Get()) screen->CloseUI();
        });
}

void PVPPopEquip::CloseUI() {
    if (action_parent_hide) action_parent_hide(false);
    // The panels close before the hero is released: the costume panel's close callback moves the
    // hero back to this screen's spot, which would undo the SetHeroPosition(nullptr, 0) below if
    // it came later.
    if (IsEquipInfoShown()) cPopEquipInfo->OnClick_Close();
    if (IsAvatarInfoShown()) cPopAvatarInfo->OnClick_Close();
    if (PVPUIManager* ui = cUIManager.Get()) ui->SetHeroPosition(nullptr, 0);
    Close();
}

bool PVPPopEquip::IsEquipInfoShown() const {
    // True means that the panel exists and is active, so callers can go through the handle without
    // another null check.
    const PVPPopEquip_EquipInfo* info = cPopEquipInfo.Get();
    return info && info->Owner().ActiveSelf();
}

bool PVPPopEquip::IsAvatarInfoShown() const {
    const PVPPopEquip_AvatarInfo* info = cPopAvatarInfo.Get();
    return info && info->Owner().ActiveSelf();
}

// ---- lists and sorting --------------------------------------------------------------------------

bool PVPPopEquip::IsSame_UIType_EquipType(E_UI_Tab_Equip tab, E_EquipType type) {
    // Borrows the tab rule of PopEquip, so both screens sort item types under the same tabs.
    return PopEquip::IsSameTab_EquipItem(tab, type);
}

bool PVPPopEquip::IsSame_UIType_AvatarType(E_UI_Tab_Avatar tab, E_EquipType type) {
    return PopEquip::IsSameTab_AvatarItem(tab, type);
}

void PVPPopEquip::RefreshGridScroll(UIReuseGrid* grid) {
    if (!grid) return;
    // Runs after each rebuild of a view list, since the old scroll offset could lie past the end
    // of a shorter list.
    grid->SetPostion(0);
    grid->CheckScrollViewEnable(kScrollEntries);
}

void PVPPopEquip::Refresh_EquipViewList() {
    list_current_view_equip.clear();
    // Pages count matching items, not places in the whole list. On page 1 the first kPageSize
    // matches are passed over, and collecting stops once the next kPageSize have been taken.
    const std::int32_t skip = idx_current_inven_page * kPageSize;
    std::int32_t count = 0;
    for (const Item& item : GX::pd->equipItemList) {
        if (!item || !IsSame_UIType_EquipType(e_UI_Tab_Equip, item->Type)) continue;
        if (++count <= skip) continue;
        list_current_view_equip.push_back(item);
        if (static_cast<std::int32_t>(list_current_view_equip.size()) >= kPageSize) break;
    }
    // Sets the items on this page against the page size. The costume view writes the same label
    // with its filtered count against all costumes owned.
    shop::SetText(lb_inven_count, text::Format("{0}/{1}", list_current_view_equip.size(), kPageSize));
    RefreshGridScroll(grid_equip.Get());
}

void PVPPopEquip::Refresh_AvatarViewList() {
    list_current_view_avatar.clear();
    // While a shape is being picked, a costume has to pass both the tab and the type of the
    // selected costume. SetAvatarShapeMode moves the tab to that type, because a tab for another
    // type would leave the list empty.
    const bool shape = IsAvatarInfoShapeMode() && cAvatarData_Select;
    for (const Avatar& avatar : GX::pd->avatarItemList) {
        if (!avatar || !IsSame_UIType_AvatarType(e_UI_Tab_Avatar, avatar->Type)) continue;
        if (shape && avatar->Type != cAvatarData_Select->Type) continue;
        list_current_view_avatar.push_back(avatar);
    }
    shop::SetText(lb_inven_count,
                  text::Format("{0}/{1}", list_current_view_avatar.size(), GX::pd->avatarItemList.size()));
    RefreshGridScroll(grid_avatar.Get());
}

void PVPPopEquip::SortEquipList(std::int32_t sort) {
    auto& gd = *GX::gd;
    auto& list = GX::pd->equipItemList;
    // The stable sort keeps the previous order among equals, so sorting by level after grade
    // leaves items of one level in grade order. A negative comparison puts a first, and a sort
    // value other than 0 or 1 means by set.
    std::stable_sort(list.begin(), list.end(), [&gd, sort](const Item& a, const Item& b) {
        if (!a || !b) return false;
        return (sort == 0 ? gd.ComparisonEquipByGrade(*a, *b)
                : sort == 1 ? gd.ComparisonEquipByLevel(*a, *b)
                            : gd.ComparisonEquipBySet(*a, *b)) < 0;
    });
}

void PVPPopEquip::SortAvatarList(std::int32_t sort) {
    auto& gd = *GX::gd;
    auto& list = GX::pd->avatarItemList;
    std::stable_sort(list.begin(), list.end(), [&gd, sort](const Avatar& a, const Avatar& b) {
        if (!a || !b) return false;
        // Here 0 orders by rank, 1 by magic and other values by type.
        return (sort == 0 ? gd.ComparisonAvatarByRank(*a, *b)
                : sort == 1 ? gd.ComparisonAvatarByMagic(*a, *b)
                            : gd.ComparisonAvatarByType(*a, *b)) < 0;
    });
}

void PVPPopEquip::OnClick_Sort() {
    // Both views share this counter, but only the visible view's list is sorted. After one press
    // in the equipment view has made it 1, the next press in the costume view makes it 2 and sorts
    // by type.
    idx_sort_type = (idx_sort_type + 1) % 3;
    // Entry n names the order the sort functions apply for n, so these tables and the sort
    // branches must change together.
    static constexpr const char* kEquipKeys[] = {"TXT_SORTED_GRADE", "TXT_SORTED_LEVEL", "TXT_SORTED_SET"};
    static constexpr const char* kAvatarKeys[] = {"TXT_SORTED_RANK", "TXT_SORTED_OPTION", "TXT_SORTED_TYPE"};
    const bool equipView = e_UI_Tab_EquipView == E_UI_Tab_EquipView::EQUIP;
    if (equipView) {
        SortEquipList(idx_sort_type);
        // The view list holds its own pointers in the old order, so sorting the owned list would
        // not show without this rebuild.
        Refresh_EquipViewList();
    } else {
        SortAvatarList(idx_sort_type);
        Refresh_AvatarViewList();
    }
    pvp_loadout::Toast(cUIManager.Get(), equipView ? kEquipKeys[idx_sort_type] : kAvatarKeys[idx_sort_type]);
    RefreshUI();
}

// ---- drawing ------------------------------------------------------------------------------------

void PVPPopEquip::RefreshUI() {
    // Draws from the view lists as they stand. A handler that changes a tab, page or order has to
    // rebuild the list before calling this.
    RefreshUI_ViewType();
    RefreshUI_Inventory();
    if (e_UI_Tab_EquipView == E_UI_Tab_EquipView::EQUIP) RefreshUI_EquipView();
    if (e_UI_Tab_EquipView == E_UI_Tab_EquipView::AVATAR) RefreshUI_AvatarView();
}

void PVPPopEquip::RefreshUI_ViewType() {
    const bool equipView = e_UI_Tab_EquipView == E_UI_Tab_EquipView::EQUIP;
    shop::SetShown(obj_view_equip, equipView);
    shop::SetShown(obj_view_avatar, !equipView);
    // Only the "On" looks are linked, so each button is reached as the parent of its look. Both
    // buttons are hidden in the costume view.
    for (const auto* on : {&obj_btn_heroStat_on, &obj_btn_equipPoint_on})
        if (engine::GameObject* look = on->Get())
            if (engine::GameObject* button = look->Parent()) button->SetActive(equipView);
    shop::SetShown(obj_heroStat, isViewHeroStat);
    shop::SetShown(obj_btn_heroStat_on, isViewHeroStat);
    shop::SetShown(obj_btn_equipPoint_on, isViewEquipPoint);
    using pvp_loadout::Rgba;
    for (std::size_t i = 0; i < button_view_tab.size(); ++i)
        if (button_view_tab[i]) {
            // The place in the tab row equals the enum value, so the order of the names given in
            // InitLink decides which tab is coloured as current.
            const bool current = static_cast<std::int32_t>(i) == static_cast<std::int32_t>(e_UI_Tab_EquipView);
            button_view_tab[i]->SetBg_GradintColor(current ? Rgba(127, 190, 206, 255) : Rgba(178, 147, 124, 255),
                                                   current ? Rgba(63, 176, 232, 255) : Rgba(146, 114, 92, 255));
        }
}

void PVPPopEquip::RefreshUI_Inventory() {
    UIReuseGrid* grid = e_UI_Tab_EquipView == E_UI_Tab_EquipView::EQUIP ? grid_equip.Get() : grid_avatar.Get();
    // The visible grid is redrawn even when its list is unchanged, since the cells also depend on
    // the selection and the point display.
    if (grid) grid->UpdateAllCellData();
}

void PVPPopEquip::RefreshUI_EquipView() {
    RefreshUI_InvenPage();
    RefreshUI_EquipTypeTab();
    RefreshUI_EquippedPage_Equip();
}

void PVPPopEquip::RefreshUI_AvatarView() {
    RefreshUI_AvatarTypeTab();
    RefreshUI_EquippedPage_Avatar();
}

// openEquipInvenNum counts opened places, and the integer division drops a partly opened page:
// with two and a half pages' worth, pages 0 and 1 are open and page 2 is locked.
bool PVPPopEquip::IsLockedPage(std::int32_t page) { return page >= GX::pd->openEquipInvenNum / kPageSize; }

void PVPPopEquip::RefreshUI_InvenPage() {
    pvp_loadout::MarkCurrentTab(button_inven_tab, idx_current_inven_page);
    for (std::size_t p = 0; p < button_inven_tab.size(); ++p)
        if (button_inven_tab[p]) button_inven_tab[p]->SetLock_Active(IsLockedPage(static_cast<std::int32_t>(p)), true);
}

void PVPPopEquip::RefreshUI_EquipTypeTab() {
    pvp_loadout::MarkCurrentTab(button_equip_tab, static_cast<std::int32_t>(e_UI_Tab_Equip));
}

void PVPPopEquip::RefreshUI_AvatarTypeTab() {
    pvp_loadout::MarkCurrentTab(button_avatar_tab, static_cast<std::int32_t>(e_UI_Tab_Avatar));
}

void PVPPopEquip::RefreshUI_EquippedPage_Equip() {
    auto& pd = *GX::pd;
    if (lb_hero_point) {
        // Recalculated before it is read, because equipment may have changed since the stored
        // total was last worked out.
        pd.CalcPvpHeroPoint();
        shop::SetText(lb_hero_point, std::to_string(pd.pvp_hero_point));
    }
    if (cSlot_equipped_equip.empty()) return;
    for (std::size_t p = 0; p < cSlot_equipped_equip.size(); ++p)
        if (PVPSlot_Equipped_Equip* slot = cSlot_equipped_equip[p].Get())
            slot->SetData(pd.GetEquippedEquip_pvp_page(static_cast<std::int32_t>(p)), static_cast<std::int32_t>(p));
    // The slots already hold their new items here, which matters because the set check is made
    // against the slot's item. The "~" pass removes the old pictures first; without it a set no
    // longer worn would keep its picture.
    SetUI_EquippedSlot_EffectForSet("~", std::string());
    for (const auto& mark : EquipSetMarks(true)) SetUI_EquippedSlot_EffectForSet(mark.setId, mark.textureName);
}

void PVPPopEquip::SetUI_EquippedSlot_EffectForSet(const std::string& setId, const std::string& textureName) {
    for (auto& handle : cSlot_equipped_equip)
        if (PVPSlot_Equipped_Equip* slot = handle.Get()) slot->SetUI_EquippedSlot_EffectForSet(setId, textureName);
}

void PVPPopEquip::RefreshUI_EquippedPage_Avatar() {
    // Positions 4 to 9 have no costume place, so their empty handles are passed over.
    for (std::size_t p = 0; p < cSlot_equipped_avatar.size(); ++p)
        if (PVPSlot_Equipped_Avatar* slot = cSlot_equipped_avatar[p].Get())
            slot->SetData(GX::pd->GetEquippedAvatar_pvp_page(static_cast<std::int32_t>(p)), static_cast<std::int32_t>(p));
}

// ---- positions ----------------------------------------------------------------------------------

std::int32_t PVPPopEquip::GetHeroLevelToUnlock(std::int32_t position) {
    // The second ring position opens with the first.
    const LockSlotDB* row = GX::gd->GetLockSlotDB("Equip", position == 9 ? 8 : position);
    // Without a row the required level is 0, so the table does not hold the position back.
    return row ? row->HeroLevel : 0;
}

// Reaching the level exactly is enough: a position that needs level 20 is closed at 19 and open at
// 20.
bool PVPPopEquip::IsSlotOpened_EquipPosition(std::int32_t position) {
    return GX::pd->GetHeroLevel() >= GetHeroLevelToUnlock(position);
}

std::string PVPPopEquip::LockedSlotMessage(std::int32_t k) {
    // The item name is put in front of the text before formatting, and the level is then filled in
    // as argument 0. A missing name leaves just the text. For k = 9 the name comes from
    // "itemtype_9" while the level is that of position 8.
    auto& gd = *GX::gd;
    const std::string* name = gd.GetConvertName_name(text::Format("itemtype_{0}", k));
    const std::string format = (name ? *name : std::string()) + gd.GetTxt("TXT_UNLOCK_SLOT");
    return text::Format(format, GetHeroLevelToUnlock(k));
}

void PVPPopEquip::OnClick_EquippedEquipSlot(const Item& item, std::int32_t position) {
    // The lock is tested before the item, so a closed position answers with the message even if it
    // is empty. An open, empty position ignores the press.
    if (!IsSlotOpened_EquipPosition(position)) {
        pvp_loadout::Toast(cUIManager.Get(), LockedSlotMessage(position));
        return;
    }
    if (item) OpenEquipInfo(item);
}

bool PVPPopEquip::IsPossible_Equip(const Item& item) {
    if (!item) return false;
    // The number of the item's type is used as a position number here. A closed position explains
    // the refusal with a toast, while an open one simply answers no as long as IsConnecting holds.
    const auto type = static_cast<std::int32_t>(item->Type);
    if (IsSlotOpened_EquipPosition(type)) return !GX::gd->IsConnecting();
    pvp_loadout::Toast(cUIManager.Get(), LockedSlotMessage(type));
    return false;
}

// ---- selection and details ----------------------------------------------------------------------

bool PVPPopEquip::IsSelectedEquipItem(const Item& item) const { return item && item == cEquipData_Select; }

bool PVPPopEquip::IsSelectedAvatarItem(const Avatar& avatar) const {
    if (!avatar) return false;
    // In shape mode the highlight follows the shape pick, so the costume being restyled is not
    // marked unless it is also the pick.
    return IsAvatarInfoShapeMode() ? avatar == cAvatarData_ShapeSelect : avatar == cAvatarData_Select;
}

bool PVPPopEquip::IsAvatarInfoShapeMode() const {
    // The mode is kept by the panel alone; with no panel linked the answer is no.
    const PVPPopEquip_AvatarInfo* info = cPopAvatarInfo.Get();
    return info && info->IsShapeMode();
}

void PVPPopEquip::OnClick_EquipItem(const Item& item) {
    if (!item) return;
    // A second press on the selected item takes the selection back and closes its details.
    if (IsSelectedEquipItem(item)) {
        DeselectEquip();
        return;
    }
    OpenEquipInfo(item);
}

void PVPPopEquip::OpenEquipInfo(const Item& item) {
    PVPPopEquip_EquipInfo* info = cPopEquipInfo.Get();
    if (!item || !info) return;
    isViewHeroStat = false;
    cEquipData_Select = item;
    // A panel that is already open just takes the new item; only a hidden one goes through OpenUI.
    if (IsEquipInfoShown())
        info->SetData(item);
    else
        info->OpenUI(item);
    RefreshUI();
}

void PVPPopEquip::DeselectEquip() {
    // The panel's close callback leads back here through OnClick_Close_EquipInfo. The shown check
    // ends that circle once the panel's object is inactive, so it must not be dropped.
    // DeselectAvatar works the same way.
    cEquipData_Select = nullptr;
    ResetCostume();
    if (IsEquipInfoShown()) cPopEquipInfo->OnClick_Close();
}

void PVPPopEquip::OnClick_Close_EquipInfo() {
    DeselectEquip();
    RefreshUI();
}

void PVPPopEquip::OnClick_AvatarItem(const Avatar& avatar) {
    if (!avatar || !GX::gd->IsMatchedPairType(*avatar, true)) return;
    // Shape mode has to be tested first: there IsSelectedAvatarItem compares with the shape pick,
    // so a second press on the pick would otherwise deselect the costume and close the panel.
    if (IsAvatarInfoShapeMode()) {
        SetAvatarShapeItem(avatar);
        return;
    }
    if (IsSelectedAvatarItem(avatar)) {
        DeselectAvatar();
        return;
    }
    OpenAvatarInfo(avatar);
}

void PVPPopEquip::OpenAvatarInfo(const Avatar& avatar) {
    PVPPopEquip_AvatarInfo* info = cPopAvatarInfo.Get();
    if (!avatar || !info) return;
    cAvatarData_Select = avatar;
    // The hero goes back to the normal costume before this one is tried on, so previews of
    // different parts do not pile up.
    ResetCostume();
    if (UI_SetCostume* rig = cUIManager.Get() ? cUIManager.Get()->UiCostume() : nullptr) {
        // A costume can wear the look of another. If costume A has shape B, the hero is shown with
        // B; with an empty shape id it is shown with A.
        const std::string shape = GX::pd->GetAvatarShapeId(avatar->AvatarId);
        rig->SetCostume_avatar(shape.empty() ? avatar->AvatarId : shape, false, false);
    }
    if (IsAvatarInfoShown())
        info->SetData(avatar);
    else
        info->OpenUI(avatar);
    RefreshUI();
}

void PVPPopEquip::DeselectAvatar() {
    cAvatarData_Select = nullptr;
    ResetCostume();
    if (IsAvatarInfoShown()) cPopAvatarInfo->OnClick_Close();
}

void PVPPopEquip::OnClick_Close_AvatarInfo(bool wasShapeMode) {
    // The selection is dropped before the list is rebuilt, because the type filter of shape mode
    // needs a selected costume. With none, the list shows the whole tab again. The panel passes
    // its former mode in, so this does not depend on what it reports after closing.
    SetHeroPosition();
    DeselectAvatar();
    if (wasShapeMode) {
        cAvatarData_ShapeSelect = nullptr;
        Refresh_AvatarViewList();
    }
    RefreshUI();
}

void PVPPopEquip::SetAvatarShapeMode(bool on) {
    if (e_UI_Tab_EquipView != E_UI_Tab_EquipView::AVATAR) return;
    // Details can be opened from an equipped position while the list stands on another tab, so
    // entering shape mode moves the tab to the costume's type. Leaving the mode keeps that tab.
    if (on && cAvatarData_Select) {
        static constexpr std::array<std::pair<E_EquipType, E_UI_Tab_Avatar>, 5> kTabOf{
            {{E_EquipType::WEAPON, E_UI_Tab_Avatar::WEAPON},
             {E_EquipType::SUB, E_UI_Tab_Avatar::SUB},
             {E_EquipType::HELM, E_UI_Tab_Avatar::HELM},
             {E_EquipType::ARMOR, E_UI_Tab_Avatar::ARMOR},
             {E_EquipType::WING, E_UI_Tab_Avatar::WING}}};
        for (const auto& [type, tab] : kTabOf)
            if (type == cAvatarData_Select->Type) e_UI_Tab_Avatar = tab;
    }
    if (!on) cAvatarData_ShapeSelect = nullptr;
    // The rebuild asks the panel whether shape mode is on, so the panel has to switch its own
    // state before it calls this.
    Refresh_AvatarViewList();
    RefreshUI();
}

void PVPPopEquip::SetAvatarShapeItem(const Avatar& avatar) {
    // A shape can come only from the same part: with a helm selected, pressing a weapon costume
    // changes nothing.
    if (!avatar || !cAvatarData_Select || avatar->Type != cAvatarData_Select->Type) return;
    // Stored before the redraw and before the panel's SetData, since the cells and the panel read
    // the pick back through their callbacks.
    cAvatarData_ShapeSelect = avatar;
    if (UI_SetCostume* rig = cUIManager.Get() ? cUIManager.Get()->UiCostume() : nullptr) rig->SetCostume_avatar(avatar->AvatarId, false, false);
    RefreshUI();
    if (PVPPopEquip_AvatarInfo* info = cPopAvatarInfo.Get()) info->SetData(avatar);
}

// ---- tabs and toggles ---------------------------------------------------------------------------

void PVPPopEquip::OnClick_View_Tab(std::int32_t view) {
    // A press on the current view is ignored, so it neither clears the selection nor resets the
    // part tab.
    if (view < 0 || view >= static_cast<std::int32_t>(E_UI_Tab_EquipView::ENUMMAX) ||
        view == static_cast<std::int32_t>(e_UI_Tab_EquipView))
        return;
    e_UI_Tab_EquipView = static_cast<E_UI_Tab_EquipView>(view);
    if (e_UI_Tab_EquipView == E_UI_Tab_EquipView::AVATAR) {
        e_UI_Tab_Avatar = E_UI_Tab_Avatar::ALL;
        // The buttons for both switches are hidden in the costume view. Left on, the stat display
        // would stay up with no button to turn it off.
        isViewHeroStat = false;
        isViewEquipPoint = false;
        DeselectEquip();
        Refresh_AvatarViewList();
    } else {
        e_UI_Tab_Equip = E_UI_Tab_Equip::ALL;
        DeselectAvatar();
        // Both views write their count into the same label, so coming back needs a rebuild even if
        // no item has changed.
        Refresh_EquipViewList();
    }
    RefreshUI();
}

void PVPPopEquip::OnClick_Equip_PartTab(std::int32_t tab) {
    if (tab < 0 || tab >= static_cast<std::int32_t>(E_UI_Tab_Equip::ENUMMAX) ||
        tab == static_cast<std::int32_t>(e_UI_Tab_Equip))
        return;
    e_UI_Tab_Equip = static_cast<E_UI_Tab_Equip>(tab);
    Refresh_EquipViewList();
    RefreshUI();
}

void PVPPopEquip::OnClick_Avatar_PartTab(std::int32_t tab) {
    // ALL is itself the highest tab accepted here, hence the inclusive upper bound.
    if (tab < 0 || tab > static_cast<std::int32_t>(E_UI_Tab_Avatar::ALL) ||
        tab == static_cast<std::int32_t>(e_UI_Tab_Avatar))
        return;
    e_UI_Tab_Avatar = static_cast<E_UI_Tab_Avatar>(tab);
    // Deselecting comes before the rebuild, so a tab change during shape picking is not narrowed
    // to the type of the old costume.
    DeselectAvatar();
    Refresh_AvatarViewList();
    RefreshUI();
}

void PVPPopEquip::OnClick_Inven_Page(std::int32_t page) {
    // Lock is tested last, once the page number is known to be in range. A locked page leaves the
    // current page and its list untouched.
    if (page < 0 || page >= kPages || page == idx_current_inven_page || IsLockedPage(page)) return;
    idx_current_inven_page = page;
    Refresh_EquipViewList();
    RefreshUI();
}

void PVPPopEquip::OnClick_EquipPoint() {
    // The cells read this switch through IsViewEquipPoint, so the change appears only with the
    // redraw.
    isViewEquipPoint = !isViewEquipPoint;
    RefreshUI();
}

void PVPPopEquip::OnClick_HeroStat() {
    isViewHeroStat = !isViewHeroStat;
    RefreshUI();
}

// ---- the preview and the hero -------------------------------------------------------------------

void PVPPopEquip::CalcPvpStatOption() {
    // The totals are worked out before the two stat blocks are filled. Both details panels hold
    // this method as a callback, so they can bring the figures up to date after a change.
    GX::pd->CalcPvpStatOption();
    if (engine::GameObject* base = trf_stat_base.Get()) GX::gd->SetUIFightPower(base);
    if (engine::GameObject* more = trf_stat_pluse.Get()) GX::gd->SetUITotalStat(more);
}

void PVPPopEquip::SetHeroPosition() {
    if (PVPUIManager* ui = cUIManager.Get()) ui->SetHeroPosition(trf_hero_pos.Get(), 4);
}

void PVPPopEquip::ResetCostume() {
    const PVPUIManager* ui = cUIManager.Get();
    UI_SetCostume* rig = ui ? ui->UiCostume() : nullptr;
    HeroPlay* play = ui ? ui->UiHero() : nullptr;
    // Hero and costume rig are handled separately, so a missing one does not stop the other. The
    // effect layer is set last, after the costume has been restored, so that it applies to the
    // hero's final look.
    if (play) play->Play();
    if (rig) rig->ResetCostume(true);
    if (play) play->SetEffectLayer(engine::Layers::NameToLayer("UI"));
}
