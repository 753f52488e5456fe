/*
 * Runs the equipment screen: opening it sorts the owned items, resets the view modes and draws the
 * first inventory page. Two values steer it: e_ui_equip_stat_tab picks what RefreshUI draws, and
 * eEquipState decides which panels are up and what a click on an item does. A change of part, page
 * or order goes through Make, which rebuilds the list of visible items and then redraws; the grid
 * cells ask back for their item by index. Changes to the loadout go to the server first, and the
 * reply updates GX::pd before the screen is drawn again.
 */
#include "screens/equipment/PopEquip.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/EquipTables.h"
#include "data/tables/VipTables.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/ui/Layout.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/equipment/EquipItem.h"
#include "screens/equipment/EquipSetMarks.h"
#include "screens/equipment/EquipLinks.h"
#include "screens/equipment/EquippedSlot_equip.h"
#include "screens/equipment/PopAvatarInfo.h"
#include "screens/equipment/PopDisassemble.h"
#include "screens/equipment/PopEnhance.h"
#include "screens/equipment/PopEquipInfo.h"
#include "screens/equipment/PopJewelInfo.h"
#include "screens/equipment/PopOdinJewel.h"
#include "screens/equipment/PopOdinPower.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopExtentInven.h"
#include "ui/UIReuseGrid.h"
#include "wire/ItemRecords.h"
#include "wire/UserOptionRecords.h"

#include <algorithm>

namespace {

using GameType::E_EquipState;
using GameType::E_EquipType;
using GameType::E_UI_Tab_Equip;

constexpr std::uint32_t kTabOnTop = 0x7FBECEFF, kTabOnBottom = 0x3FB0E8FF;
constexpr std::uint32_t kTabOffTop = 0xB2937CFF, kTabOffBottom = 0x92725CFF;
constexpr std::uint32_t kPvpBg = 0x000000FF, kNormalBg = 0x7C809EFF;
constexpr std::uint32_t kEquippedHere = 0x00F4FFFF, kEquippedElsewhere = 0xFF004FFF;

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
// Asks about the whole chain of parents, so a view that is switched on below a hidden parent does
// not count as shown.
bool Shown(const engine::Component* c) {
    return c && c->Owner().ActiveInHierarchy();
}
void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->text = text;
}
/// Tab buttons from the children of a parent; `reverse` stores child i at index count-1-i.
std::vector<RadioButton> BuildTabs(engine::GameObject* parent, engine::Component* target, const char* method,
                                   bool reverse) {
    // With three children and `reverse` set, entries 0, 1 and 2 are children 2, 1 and 0. The click
    // passes the entry's index, not the child's, so handlers can use it directly as a tab or page
    // number.
    std::vector<RadioButton> tabs;
    if (!parent) return tabs;
    const int count = static_cast<int>(parent->ChildCount());
    tabs.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        const int child = reverse ? count - 1 - index : index;
        RadioButton& button = tabs.emplace_back(&parent->Child(static_cast<std::size_t>(child))->GetTransform());
        button.AddOnClickEvent(target, method, index);
    }
    return tabs;
}
// The entries added here are blanks. They only fix how many cells exist; what a cell shows is
// fetched later by its index.
void FillGrid(UIReuseGrid* grid, int entries) {
    if (!grid) return;
    grid->ClearItem(false);
    for (int i = 0; i < entries; ++i) grid->AddItem(std::make_shared<ReuseCellData>(), false);
    grid->UpdateAllCellData();
}

} // namespace

// ---- frame ---------------------------------------------------------------------------------

void PopEquip::Init() {
    // OnShow and InitEquip both call this and either may come first. The flag lets only the first
    // call create the cells and wire the callbacks.
    if (isInit) return;
    isInit = true;
    if (auto* grid = grid_equip_inven.Get()) {
        // The creator has to be in place before FillGrid adds entries that need cells.
        grid->InitData([this]() { return Func_CreateSlot_EquipItem(); });
        // The grid holds one page of cells for good. Turning a page changes the items behind the
        // cells, not their number.
        FillGrid(grid, kInvenPage);
    }
    InitAvatar();
    for (auto& handle : cEquippedSlot_equip) {
        auto* slot = handle.Get();
        if (!slot) continue;
        slot->SetAction_OnClick([this](const Item& item, int position) { OnClickSlot_EquippedEquipItem(item, position); });
        slot->SetFunc_SlotOpened([](int position) { return IsSlotOpened_EquippedPosition(position); });
    }
    button_equip_part_tab = BuildTabs(trf_equip_part_tab.Get(), this, "OnClick_EquipPartTab", false);
    // Reversed, so the last child becomes page 0 and the index of a click is the page
    // OnClick_EquipInvenTab expects.
    button_equip_inven_tab = BuildTabs(trf_equip_inven_tab.Get(), this, "OnClick_EquipInvenTab", true);
    button_avatar_part_tab = BuildTabs(trf_avatar_part_tab.Get(), this, "OnClick_AvatarPartTab", false);
    button_equip_stat_tab = BuildTabs(trf_pop_stat_tab.Get(), this, "OnClick_PopStatTab", false);
    if (auto* info = cPopEquipInfo.Get()) {
        info->cParent = this;
        // The info view asks the screen to check and to equip, because only the screen knows
        // whether the PvP loadout or a normal page is being viewed.
        info->func_isPossible_equip = [this](const EquipData* item) { return IsPossibleEquip_Equip(item); };
        info->action_equip_equip = [this](const Item& item, const EquipDB* row) { SetEquip(item, row); };
    }
    if (auto* dis = cPopDisassemble.Get()) {
        dis->func_getInventoryView_GeadeList = [this](GameType::E_GRADE g) { return GetInventoryView_GradeList(g); };
        dis->action_SetEquipStat = [this](E_EquipState state) { SetEquipStat(state); };
        dis->action_parent_refreshUI = [this] { RefreshUI(); };
    }
    // Closed height and zero alpha match isViewStat being false, so the first opening grows from
    // the closed position.
    if (auto* bg = spr_status_bg.Get()) bg->height = kPanelClosed;
    if (auto* label = widget_status_label.Get()) label->SetAlpha(0);
}

void PopEquip::OnShow() {
    PopBase::OnShow();
    Init();
    RefreshNoti();
    selectedJewelSlotIndex = -1;
    SetPopState(E_EquipState::MAIN);
    auto& gd = *GX::gd;
    auto& pd = *GX::pd;
    // This reorders the owned list itself, which Refresh_EquipInvenItem later reads from front to
    // back. The sort is stable, so items that compare equal keep their earlier order.
    std::stable_sort(pd.equipItemList.begin(), pd.equipItemList.end(),
                     [&](const Item& a, const Item& b) { return a && b && gd.ComparisonEquipByNew(*a, *b) < 0; });
    std::stable_sort(pd.avatarItemList.begin(), pd.avatarItemList.end(), [&](const auto& a, const auto& b) {
        return a && b && gd.ComparisonAvatarByNew(*a, *b) < 0;
    });
    CheckAvatarGrid();
    if (const auto& move = equipment::Links().setHeroPosition) move(1);
    if (gd.bVipRank_equipmentInven) {
        // Cleared before the message, so the news of an unlocked inventory appears on one opening
        // only.
        gd.bVipRank_equipmentInven = false;
        equipment::Toast("새로운 인벤토리가 열렸습니다.");
    }
    // The lobby backdrop hides once the opening tween ends; without one, at once.
    const auto hideBackdrop = [] {
        if (const auto& show = equipment::Links().showBackdrop) show(false);
    };
    if (auto* a = anim.Get()) {
        a->Open();
        // A callback that is already set is left in place, so the backdrop step is attached once
        // and does not replace another owner's.
        if (!a->callBackOpeningDone) a->callBackOpeningDone = hideBackdrop;
    } else {
        hideBackdrop();
    }
    closeCallBack = [this] { CloseCallBack(); };
    SetCustomMotion();
    // The order counts: UIStatAnimation reads the isViewStat that ResetType has just cleared, and
    // Make reads the part filter and page it has put back to everything and page 0.
    ResetType();
    UIStatAnimation();
    Make();
}

// Resets how things are viewed but leaves eEquipState alone; SetPopState has already set that by
// the time OnShow gets here.
void PopEquip::ResetType() {
    isViewStat = false;
    isTypePvp = false;
    isViewEquipPoint = false;
    e_ui_equip_stat_tab = E_UI_PopEquip_Stat_Tab::EQUIP;
    eUITab_equip = E_UI_Tab_Equip::ALL;
    eUITab_avatar = GameType::E_UI_Tab_Avatar::ALL;
    idx_sort_type = 0;
    curInvenIdx = 0;
}

void PopEquip::OnHide() {
    // If the view is being destroyed, none of the steps below may run, as they reach into other
    // views and the hero.
    if (bDestroyed) return;
    if (const auto& dress = equipment::Links().resetCostume) dress(false);
    PopStack::Init();
    if (const auto& wait = equipment::Links().preLoaderNone) wait();
    // The views are switched off directly instead of through their close methods, so no closing
    // step of theirs is run from here.
    for (engine::Component* view : std::initializer_list<engine::Component*>{
             cPopEquipInfo.Get(), cPopEnhance.Get(), cPopDisassemble.Get(), cPopAvatarInfo.Get(), cOdinPower.Get(),
             cJewelInfo.Get(), cPopOdinJewel.Get()})
        if (view) view->Owner().SetActive(false);
    InitCustomMotion();
    if (const auto& page = equipment::Links().setPage) page();
    if (const auto& idle = equipment::Links().playHeroIdle) idle();
}

void PopEquip::SetPopState(E_EquipState state) {
    eEquipState = state;
    // None of these has a starting value, so a case that goes on to the panel code below must
    // assign all eight.
    bool slotInfo, motion, equip, avatar, jewel, sort, statGrid, jewelBack;
    switch (state) {
    case E_EquipState::MAIN: slotInfo = true, motion = false, equip = true, avatar = false, jewel = false, sort = true,
                             statGrid = true, jewelBack = false; break;
    case E_EquipState::AVATAR: slotInfo = false, motion = true, equip = false, avatar = true, jewel = false,
                               sort = true, statGrid = true, jewelBack = false; break;
    case E_EquipState::JEWEL: slotInfo = true, motion = false, equip = false, avatar = false, jewel = true,
                              sort = false, statGrid = true, jewelBack = false; break;
    case E_EquipState::JEWEL_WITH_HOLE: slotInfo = true, motion = false, equip = false, avatar = false, jewel = true,
                                        sort = false, statGrid = false, jewelBack = true; break;
    // For a state without a panel set, such as POWER, the new state is already stored but the
    // panels stay as they were. Callers that want other panels have to switch them themselves.
    default: return;
    }
    Show(obj_equipSlotInfo, slotInfo);
    Show(obj_customMotion, motion);
    Show(obj_equip, equip);
    Show(obj_avatar, avatar);
    Show(obj_jewel, jewel);
    Show(obj_avatarOption, false);
    if (state == E_EquipState::MAIN)
        if (auto* j = cJewelInfo.Get()) j->Owner().SetActive(false);
    Show(obj_btnSort, sort);
    if (auto* l = lb_inven_count.Get()) l->Owner().SetActive(sort);
    Show(obj_grid_pop_stat, statGrid);
    Show(jewelInfoBackBtn, jewelBack);
    if (state == E_EquipState::MAIN)
        if (auto* s = scrollview_equip_inven.Get()) s->ResetPosition();
    if (state == E_EquipState::JEWEL)
        if (auto* s = jewelScrollview.Get()) s->ResetPosition();
}

// Unlike SetPopState this touches no panel. It still rebuilds through Make, since the state can
// change which items are listed and what a click does.
void PopEquip::SetEquipStat(E_EquipState state) {
    if (state == eEquipState) return;
    eEquipState = state;
    Make();
}

// With `keepEquipViews` true only the avatar info and the Odin jewel view are closed. Testing
// Shown first keeps the closing steps of a view that is not open from running.
void PopEquip::CloseSubPops(bool keepEquipViews) {
    if (auto* a = cPopAvatarInfo.Get(); Shown(a)) a->Close();
    if (auto* j = cPopOdinJewel.Get(); Shown(j)) j->Close();
    if (keepEquipViews) return;
    if (auto* i = cPopEquipInfo.Get(); Shown(i)) i->OnClickClose();
    if (auto* e = cPopEnhance.Get(); Shown(e)) e->OnClickClose();
    if (auto* d = cPopDisassemble.Get(); Shown(d)) d->Close();
}

// RefreshUI draws the list but does not rebuild it, so a change to the part filter, the page or
// the item order has to come through here or the cells would go on showing the old selection.
void PopEquip::Make() {
    if (auto* s = scrollview_equip_inven.Get()) s->ResetPosition();
    Refresh_EquipInvenItem();
    // The power panel keeps its own tab and page, so both are handed over before it redraws.
    if (eEquipState == E_EquipState::POWER)
        if (auto* power = cOdinPower.Get()) {
            power->SetTabType(static_cast<int>(eUITab_equip));
            power->SetInvenIdx(curInvenIdx);
            power->RefreshUI();
        }
    RefreshUI();
}

// Draws from the lists as they stand. The JEWEL tab has no case of its own, so only the tab
// buttons and the two marks below are updated for it.
void PopEquip::RefreshUI() {
    RefreshUI_PopStatTab();
    switch (e_ui_equip_stat_tab) {
    case E_UI_PopEquip_Stat_Tab::EQUIP:
        RefreshUI_EquipPartTab();
        RefreshUI_EquipInvenTab();
        RefreshUI_EquippedSlot_Equip();
        RefreshUI_EquippedSlot_Circle();
        RefreshUI_EquipInfo_Stat();
        RefreshUI_EquipInventory();
        SetUIEquipSlotEffect();
        break;
    case E_UI_PopEquip_Stat_Tab::AVATAR:
        RefreshUI_EquippedSlot_Avatar();
        RefreshUI_EquippedSlot_Circle();
        RefreshUI_EquipInfo_Stat();
        RefreshUI_AvatarPartTab();
        RefreshUI_AvatarInventory();
        break;
    case E_UI_PopEquip_Stat_Tab::POWER:
        RefreshUI_EquipInvenTab();
        RefreshUI_EquipInventory();
        RefreshUI_EquipPartTab();
        break;
    default: break;
    }
    const bool equipTab = e_ui_equip_stat_tab == E_UI_PopEquip_Stat_Tab::EQUIP;
    for (const auto& mark : {obj_btn_stat_on.Get(), obj_btn_equipPoint_on.Get()})
        if (mark && mark->Parent()) mark->Parent()->SetActive(equipTab);
}

void PopEquip::RefreshUI_PopStatTab() {
    for (std::size_t i = 0; i < button_equip_stat_tab.size(); ++i) {
        // Compares a button's position with the enum value, so the children of trf_pop_stat_tab
        // must be in the order of E_UI_PopEquip_Stat_Tab. OnClick_PopStatTab casts the same index
        // back.
        const bool on = static_cast<int>(i) == static_cast<int>(e_ui_equip_stat_tab);
        button_equip_stat_tab[i].SetBg_GradintColor(on ? kTabOnTop : kTabOffTop, on ? kTabOnBottom : kTabOffBottom);
    }
}

void PopEquip::RefreshUI_EquippedSlot_Circle() {
    Show(obj_btn_stat_on, isViewStat);
    Show(obj_btn_pvp_on, isTypePvp);
    Show(obj_btn_equipPoint_on, isViewEquipPoint);
    // The PvP loadout is a single one, so the page dots are hidden while it is viewed.
    Show(obj_equip_slot_page, !isTypePvp);
    auto* dots = trf_equipped_slot.Get();
    if (!dots) return;
    const auto page = static_cast<std::size_t>(GX::pd->current_ui_slot_page_equip);
    for (std::size_t i = 0; i < dots->ChildCount(); ++i)
        if (auto* dot = dots->Child(i)->GetComponent<engine::Sprite>()) dot->spriteName = i == page ? "circle_1" : "circle_2";
}

void PopEquip::RefreshUI_EquipInfo_Stat() {
    const auto& pd = *GX::pd;
    SetText(lb_hero_point, std::to_string(isTypePvp ? pd.pvp_hero_point : pd.hero_point));
    // Pages count from 0 inside and from 1 for the player: page 0 is shown as "1".
    SetText(txt_slotNum, isTypePvp ? std::string("PVP") : std::to_string(pd.current_ui_slot_page_equip + 1));
}

void PopEquip::OnClick_PopStatTab(int tab) {
    const auto next = static_cast<E_UI_PopEquip_Stat_Tab>(tab);
    if (next == e_ui_equip_stat_tab) return;
    // The old tab is wound up first, while e_ui_equip_stat_tab and eEquipState still describe it.
    // LeaveState depends on that, so the new tab is stored only after it.
    if (e_ui_equip_stat_tab == E_UI_PopEquip_Stat_Tab::EQUIP) {
        cSelect_EquipData.reset();
        RefreshUI();
        // Going through the toggle also runs the closing glide and clears isViewStat; hiding the
        // panel alone would leave the flag set.
        if (isViewStat) OnClick_Stat();
    } else if (e_ui_equip_stat_tab == E_UI_PopEquip_Stat_Tab::AVATAR) {
        DeSelectAvatarItem();
    }
    LeaveState(false);
    e_ui_equip_stat_tab = next;
    switch (next) {
    case E_UI_PopEquip_Stat_Tab::POWER:
        isViewEquipPoint = false;
        CloseSubPops(false);
        // SetPopState has no panels for POWER, so they are switched by hand; the power tab shares
        // the inventory panel with the equipment tab.
        Show(obj_jewel, false);
        Show(obj_avatar, false);
        Show(obj_equip, true);
        if (auto* power = cOdinPower.Get()) power->Owner().SetActive(true);
        RefreshUI();
        break;
    case E_UI_PopEquip_Stat_Tab::JEWEL:
        isViewEquipPoint = false;
        CloseSubPops(false);
        SetPopState(E_EquipState::JEWEL);
        OpenUIJewel(std::nullopt, -1);
        RefreshUI();
        break;
    case E_UI_PopEquip_Stat_Tab::AVATAR:
        isViewEquipPoint = false;
        CloseSubPops(false);
        SetPopState(E_EquipState::AVATAR);
        eUITab_avatar = GameType::E_UI_Tab_Avatar::ALL;
        idx_sort_type = 0;
        // The costume list is rebuilt with the filter and order just reset, before RefreshUI draws
        // it.
        Refresh_AvatarInvenItem();
        RefreshUI();
        break;
    case E_UI_PopEquip_Stat_Tab::EQUIP:
        CloseSubPops(false);
        // RefreshUI hides the parents of these marks on the other tabs. This branch does not
        // always redraw, so they are brought back here.
        for (const auto& mark : {obj_btn_stat_on.Get(), obj_btn_equipPoint_on.Get()})
            if (mark && mark->Parent()) mark->Parent()->SetActive(true);
        if (eEquipState != E_EquipState::MAIN) {
            SetPopState(E_EquipState::MAIN);
            Make();
        }
        break;
    default: break;
    }
}

// Cleans up after the state being left without changing eEquipState; the caller moves on to the
// next one. `rebuild` only matters for POWER: false resets filter and page quietly because the
// caller goes on to draw, true redraws at once.
void PopEquip::LeaveState(bool rebuild) {
    if (eEquipState == E_EquipState::JEWEL || eEquipState == E_EquipState::JEWEL_WITH_HOLE ||
        eEquipState == E_EquipState::JEWEL_ODIN) {
        selectedJewelSlotIndex = -1;
        if (auto* j = cJewelInfo.Get()) j->Owner().SetActive(false);
    } else if (eEquipState == E_EquipState::AVATAR) {
        if (const auto& idle = equipment::Links().playHeroIdle) idle();
    } else if (eEquipState == E_EquipState::POWER) {
        cSelect_EquipData.reset();
        RefreshUI();
        if (auto* s = scrollview_equip_inven.Get()) s->ResetPosition();
        if (!rebuild) {
            eUITab_equip = E_UI_Tab_Equip::ALL;
            curInvenIdx = 0;
        } else {
            // Take a helmet filter on page 2: Make draws page 2 of all items, then the call below
            // moves to page 0 and draws again. If the page is 0 already, that second call returns
            // at once, which is why Make is needed here.
            if (eUITab_equip != E_UI_Tab_Equip::ALL) {
                eUITab_equip = E_UI_Tab_Equip::ALL;
                Make();
            }
            OnClick_EquipInvenTab(0);
        }
        if (auto* power = cOdinPower.Get()) power->Owner().SetActive(false);
    }
}

void PopEquip::OnToggleEquip() {
    LeaveState(true);
    CloseSubPops(true);
    if (eEquipState != E_EquipState::MAIN) {
        SetPopState(E_EquipState::MAIN);
        Make();
    }
}

// The calculation must come before the two display calls, which are given only the objects to
// fill. The mode picks which loadout is calculated.
void PopEquip::FillStatPanel() {
    auto& pd = *GX::pd;
    if (isTypePvp) pd.CalcPvpStatOption();
    else pd.CalcStatOption();
    GX::gd->SetUIFightPower(trf_base_attr.Get());
    GX::gd->SetUITotalStat(attr.Get());
}

// The numbers are filled in only on opening. While the panel closes it keeps the old ones, so they
// do not change during the fade.
void PopEquip::OnClick_Stat() {
    isViewStat = !isViewStat;
    if (isViewStat) FillStatPanel();
    UIStatAnimation();
    RefreshUI();
}

void PopEquip::StartGlide(Glide& glide, float from, float to, float seconds, std::function<void(float)> apply,
                          std::function<void()> done) {
    // Replaces the whole glide. One that was still running on it is dropped where it stands, and
    // its `done` is never called.
    glide = Glide{from, to, 0, seconds, true, std::move(apply), std::move(done)};
}

void PopEquip::StepGlide(Glide& glide, float dt) {
    if (!glide.running) return;
    glide.elapsed += dt;
    // With 0.4 seconds and 0.1 elapsed, k is 0.25, so a glide from 100 to 300 applies 150. The cap
    // at 1 stops a long frame from overshooting, and a length of zero finishes on the first step.
    const float k = glide.seconds > 0 ? std::min(1.0f, glide.elapsed / glide.seconds) : 1.0f;
    if (glide.apply) glide.apply(glide.from + (glide.to - glide.from) * k);
    if (k < 1.0f) return;
    // The glide is marked finished and `done` is moved out before the call, because `done` may
    // start a new glide, even on this same object, and would otherwise overwrite the function
    // while it runs.
    glide.running = false;
    if (auto done = std::move(glide.done)) done();
}

void PopEquip::OnUpdate() {
    const float dt = engine::Engine::Current().GetTime().DeltaTime();
    // Height is stepped before alpha, so when the panel reaches full height and its `done` starts
    // the fade, the fade takes its first step in the same frame.
    StepGlide(heightGlide_, dt);
    StepGlide(alphaGlide_, dt);
    StepGlide(colorGlide_, dt);
}

// Both directions start from the height and alpha of this moment, so a press in the middle of a
// glide turns it round without a jump. Opening grows first and then fades the text in; closing
// does both together.
void PopEquip::UIStatAnimation() {
    auto* bg = spr_status_bg.Get();
    auto* label = widget_status_label.Get();
    const float height = bg ? bg->height : kPanelClosed;
    const float alpha = label ? label->color.a : 0;
    auto setHeight = [this](float h) {
        if (auto* b = spr_status_bg.Get()) b->height = h;
    };
    auto setAlpha = [this](float a) {
        if (auto* l = widget_status_label.Get()) l->SetAlpha(a);
    };
    if (isViewStat) {
        Show(obj_hero_stat, true);
        // Stops a fade-out left over from closing, which would otherwise go on dimming the text
        // while the panel grows.
        alphaGlide_.running = false;
        StartGlide(heightGlide_, height, kPanelOpen, kPanelSeconds, setHeight, [this, setAlpha] {
            if (!isViewStat) return;
            // The alpha is read again when the growth ends, because the value taken at the press
            // may be out of date by then.
            const auto* l = widget_status_label.Get();
            StartGlide(alphaGlide_, l ? l->color.a : 0, 1, kPanelSeconds, setAlpha, {});
        });
    } else {
        StartGlide(alphaGlide_, alpha, 0, kPanelSeconds, setAlpha, {});
        StartGlide(heightGlide_, height, kPanelClosed, kPanelSeconds, setHeight, [this] {
            // The panel is hidden only once it has shrunk, and only if it was not asked to open
            // again in between.
            if (!isViewStat) Show(obj_hero_stat, false);
        });
    }
}

void PopEquip::OnClick_Pvp() {
    isTypePvp = !isTypePvp;
    // The flag has already flipped, so an open panel is recalculated for the loadout now in view.
    if (isViewStat) FillStatPanel();
    if (auto* bg = spr_bg.Get()) {
        const engine::Color from = bg->gradientTop;
        const engine::Color to = GX::gd->ToColor(isTypePvp ? kPvpBg : kNormalBg);
        // The glide itself runs from 0 to 1 and is used as a blend for all four channels: at 0.25,
        // a red going from 0.4 to 0 stands at 0.3. Starting from the present colour keeps a quick
        // second press smooth.
        StartGlide(colorGlide_, 0, 1, kPvpColorSeconds,
                   [this, from, to](float k) {
                       if (auto* b = spr_bg.Get())
                           b->gradientTop = engine::Color{from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k,
                                                          from.b + (to.b - from.b) * k, from.a + (to.a - from.a) * k};
                   },
                   {});
    }
    RefreshUI_equipped_slot();
}

void PopEquip::OnClick_EquipPoint() {
    isViewEquipPoint = !isViewEquipPoint;
    RefreshUI();
}

void PopEquip::OnClickClose() {
    // Closes whatever lies on top of this screen, one at a time, until the screen is the top
    // entry. If the stack runs empty first, the screen was not in it and there is nothing to
    // close.
    while (PopStack::Peek() != this) {
        if (!PopStack::Peek()) return;
        PopStack::Close();
    }
    PopBase::OnClickClose();
}

void PopEquip::CloseCallBack() {
    auto& gd = *GX::gd;
    // Closing the screen counts as having seen the new items, so the notice marks are gone the
    // next time RefreshNoti or IsNotiOn_Main looks.
    gd.newEquipItemList.clear();
    gd.newAvatarItemList.clear();
    // PvP is left through its own toggle, which also restores the costume and the redraw. That
    // toggle recalculates only while the stat panel is open, so the normal stats are worked out
    // again here in any case.
    if (isTypePvp) {
        OnClick_Pvp();
        GX::pd->CalcStatOption();
    }
    if (isViewStat) OnClick_Stat();
    if (const auto& move = equipment::Links().setHeroPosition) move(0);
    if (const auto& show = equipment::Links().showBackdrop) show(true);
    // Emptied before the closing below, so that it cannot lead back into this method.
    closeCallBack = nullptr;
    if (auto* a = anim.Get()) a->Close();
    else PopStack::CloseAt(*this);
}

// The common last step after a change of worn items or of mode: redraw, dress the hero for the
// viewed loadout, then take the class type from the current weapon pair.
void PopEquip::RefreshUI_equipped_slot() {
    RefreshUI();
    if (const auto& dress = equipment::Links().resetCostume) dress(isTypePvp);
    SetCustomMotion();
    GX::pd->selectClassType = GX::pd->GetCurWeaponPairType();
}

void PopEquip::InitEquip() {
    ++initCount;
    Init();
    auto& pd = *GX::pd;
    GX::gd->SetStatOption(false);
    // Stats and hero points are brought up to date before the redraw, because
    // RefreshUI_EquipInfo_Stat prints the stored points without calculating them.
    if (pd.heroData) pd.CalcEquipStat(*pd.heroData, false, false);
    pd.CalcHeroPoint();
    RefreshUI_equipped_slot();
}

void PopEquip::RefreshNoti() {
    const auto& gd = *GX::gd;
    Show(noti_equip, !gd.newEquipItemList.empty());
    Show(noti_avatar, !gd.newAvatarItemList.empty());
}

bool PopEquip::IsNotiOn_Main() {
    // Reads the game data rather than a view, so it can be asked while this screen is closed.
    const auto& gd = *GX::gd;
    return !gd.newEquipItemList.empty() || !gd.newAvatarItemList.empty();
}

void PopEquip::PlaySlotSound() {
    if (auto* s = snd_slot.Get()) {
        // Set on each play, so a volume changed in the meantime applies to the next click.
        s->volume = GX::pd->sfxVolume;
        s->Play();
    }
}

// ---- inventory -----------------------------------------------------------------------------

engine::GameObject* PopEquip::Func_CreateSlot_EquipItem() {
    auto* tmpl = obj_slot_equipItem.Get();
    auto* grid = grid_equip_inven.Get();
    // Without a template or a grid there is no cell to make. An object that lacks an EquipItem
    // component is still returned, only without the callbacks below.
    if (!tmpl || !grid) return nullptr;
    auto& made = engine::Engine::Current().Instantiate(*tmpl, &grid->Owner());
    auto* cell = made.GetComponent<EquipItem>();
    if (!cell) return &made;
    // The callbacks make each cell ask the screen whenever it draws, so selection, class colour
    // and marks are kept in one place and a cell can be reused for another item.
    cell->SetAction_OnUpdate([this](EquipItem& c, std::int32_t index) { OnUpdateEquipItemSlot(c, index); });
    cell->SetAction_OnClick([this](const Item& item) { OnClickSlot_EquipItem(item); });
    cell->SetFunc_Selected([this](const EquipData* item) { return IsSelected_EquipItem(item); });
    cell->SetFunc_CheckClass([this](const EquipData* item) { return GetColor_CheckClass_EquipItem(item); });
    cell->SetFunc_CheckDisassembleList([this](const EquipData* item) { return IsDisassembleList_EquipItem(item); });
    cell->SetFunc_EquippedEquip_CurrentPage(
        [this](const EquipData* item) { return IsEquippedEquip_CurrentPage_EquipItem(item); });
    cell->SetFunc_ViewEquipPoint([this] { return IsShowEquipPoint(); });
    return &made;
}

void PopEquip::OnUpdateEquipItemSlot(EquipItem& cell, std::int32_t index) {
    const auto at = static_cast<std::size_t>(index);
    // An index outside the list gives the cell no item. With 37 items on the page, cells 0 to 36
    // are filled and the rest are set to null, which also clears what they showed before.
    cell.SetData(index >= 0 && at < list_inventory_view_equip_data.size() ? list_inventory_view_equip_data[at] : nullptr);
}

bool PopEquip::IsSameTab_EquipItem(E_UI_Tab_Equip tab, E_EquipType type) {
    switch (tab) {
    case E_UI_Tab_Equip::WEAPON: return type == E_EquipType::WEAPON;
    case E_UI_Tab_Equip::SUB: return type == E_EquipType::SUB;
    case E_UI_Tab_Equip::HELM: return type == E_EquipType::HELM;
    case E_UI_Tab_Equip::ARMOR: return type == E_EquipType::ARMOR;
    // Two tabs cover several types: RING takes earrings, necklaces and rings, and SHOES takes
    // belts and shoes. A type without a case here appears only under ALL.
    case E_UI_Tab_Equip::RING:
        return type == E_EquipType::EARRING || type == E_EquipType::NECKLACE || type == E_EquipType::RING;
    case E_UI_Tab_Equip::SHOES: return type == E_EquipType::BELT || type == E_EquipType::SHOES;
    case E_UI_Tab_Equip::ALL: return true;
    default: return false;
    }
}

void PopEquip::Refresh_EquipInvenItem() {
    list_inventory_view_equip_data.clear();
    // If a page held 100 items, page 2 would skip 200, so the 201st match is the first one listed.
    // Only items that pass the filters are counted, so pages divide the filtered list and not the
    // whole inventory.
    const int skip = curInvenIdx * kInvenPage;
    const PopOdinPower* power = cOdinPower.Get();
    // Without a chosen source item the grade passed to the power panel's condition is 0.
    const std::int32_t grade = power && power->sourceEquipData ? power->sourceEquipData->Grade : 0;
    int n = 0;
    for (const auto& item : GX::pd->equipItemList) {
        if (!item || !IsSameTab_EquipItem(eUITab_equip, item->Type)) continue;
        if (eEquipState == E_EquipState::POWER && !(power && power->IsEnoughCondition(*item, grade))) continue;
        if (++n > skip) list_inventory_view_equip_data.push_back(item);
        if (static_cast<int>(list_inventory_view_equip_data.size()) >= kInvenPage) break;
    }
    // Shows how many items are on this page, not how many the player owns.
    SetText(lb_inven_count, text::Format("{0}/{1}", list_inventory_view_equip_data.size(), kInvenPage));
}

void PopEquip::OnClick_EquipPartTab(int tab) {
    const auto next = static_cast<E_UI_Tab_Equip>(tab);
    if (next == eUITab_equip) return;
    eUITab_equip = next;
    Make();
}

std::int32_t PopEquip::OpenInvenPages() {
    // Whole-number division, so a page counts only when all of it is unlocked: 250 places with
    // pages of 100 give 2.
    return GX::pd->GetEquipmentMaxSpace() / kInvenPage;
}

std::int32_t PopEquip::GetCostAddEquipInven() {
    return GX::gd->GetGlobalInt(26);
}

void PopEquip::OnClick_EquipInvenTab(int page) {
    if (page == curInvenIdx) return;
    // Pages count from 0: with three open, 0 to 2 are switched to, while 3 and above lead on to
    // the message or the offer below.
    if (page < OpenInvenPages()) {
        curInvenIdx = page;
        Make();
        return;
    }
    auto& gd = *GX::gd;
    // From 300 on no more can be bought here, and the message names the VIP rank for the next
    // step. With a current bonus of 100 it looks for the rank that gives 200; without a rank row
    // it looks for 100.
    if (GX::pd->openEquipInvenNum > 299) {
        const VipRankDB* vip = gd.GetVipRankDB_current();
        const std::int32_t target = (vip ? vip->nAddEquipInven : 0) + 100;
        equipment::Toast(text::Format("VIP {0}에 다음 인벤토리가 확장됩니다.", gd.GetVipRank_target_equipment_inven(target)));
        return;
    }
    if (auto* confirm = cPopExtentInven.Get())
        confirm->Open([this] { OnExtendInvenOk(); }, GetCostAddEquipInven(), "인벤슬롯 100칸을 추가합니다.");
}

void PopEquip::OnExtendInvenOk() {
    // The balance is compared when OK is pressed, not when the offer opens, and a short one ends
    // here without a request.
    if (GX::pd->oracle < GetCostAddEquipInven()) {
        GX::gd->ShowMessage_not_enough_money("oracle", GX::gd->GetMainSceneComponent());
        return;
    }
    // The handler is set before the request goes out, so the reply finds it, and it is registered
    // with this view's owner. The other requests in this class keep the same order.
    VHRecvManager::Instance().callback_user_option_add_equip_inven.Set(
        Owner(), [this](const T_WEB_USER_OPTION_ADD_EQUIP_INVEN& reply) { CallbackUserOptionAddEquipInven(reply); });
    VHSendManager::Instance().VHUserOptionAddEquipInven();
}

void PopEquip::CallbackUserOptionAddEquipInven(const T_WEB_USER_OPTION_ADD_EQUIP_INVEN& reply) {
    // The new balances are stored first, because the tabs and the top bar drawn below read their
    // values from the player data.
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    RefreshUI_EquipInvenTab();
    if (const auto& top = equipment::Links().setTopData) top();
    equipment::Toast(GX::gd->GetTxt("TXT_OPEN_INVEN"));
}

void PopEquip::OnClick_Sort() {
    if (eEquipState == E_EquipState::DISASSEMBLE) return;
    if (auto* a = cPopAvatarInfo.Get(); a && a->eMode == PopAvatarInfo::E_Mode::Shape) return;
    // Moves on before sorting, and opening the screen sets 0, so the first press on equipment
    // sorts by level, the second by set and the third by grade.
    idx_sort_type = (idx_sort_type + 1) % 3;
    auto& gd = *GX::gd;
    auto& pd = *GX::pd;
    if (eEquipState == E_EquipState::AVATAR) {
        static constexpr const char* kKeys[] = {"TXT_SORTED_RANK", "TXT_SORTED_OPTION", "TXT_SORTED_TYPE"};
        std::stable_sort(pd.avatarItemList.begin(), pd.avatarItemList.end(), [&](const auto& a, const auto& b) {
            if (!a || !b) return false;
            const int c = idx_sort_type == 0   ? gd.ComparisonAvatarByRank(*a, *b)
                          : idx_sort_type == 1 ? gd.ComparisonAvatarByMagic(*a, *b)
                                               : gd.ComparisonAvatarByType(*a, *b);
            return c < 0;
        });
        equipment::Toast(gd.GetTxt(kKeys[idx_sort_type]));
        MakeAvatar();
        return;
    }
    static constexpr const char* kKeys[] = {"TXT_SORTED_GRADE", "TXT_SORTED_LEVEL", "TXT_SORTED_SET"};
    // The sort is stable and works on the owned list, so earlier orders survive inside equal
    // groups: grade pressed after set leaves items of one grade ordered by set.
    std::stable_sort(pd.equipItemList.begin(), pd.equipItemList.end(), [&](const Item& a, const Item& b) {
        if (!a || !b) return false;
        const int c = idx_sort_type == 0   ? gd.ComparisonEquipByGrade(*a, *b)
                      : idx_sort_type == 1 ? gd.ComparisonEquipByLevel(*a, *b)
                                           : gd.ComparisonEquipBySet(*a, *b);
        return c < 0;
    });
    equipment::Toast(gd.GetTxt(kKeys[idx_sort_type]));
    Make();
}

// Inventory cells and worn slots both end up here, and eEquipState decides what the click means: a
// pick for the power panel, an entry for disassembly, or the info view.
void PopEquip::OnClickSlot_EquipItem(const Item& item) {
    if (!item) return;
    PlaySlotSound();
    if (eEquipState == E_EquipState::POWER) {
        if (auto* power = cOdinPower.Get()) power->SelectedOne(item);
        return;
    }
    if (eEquipState == E_EquipState::DISASSEMBLE) {
        // Worn, locked and jewelled items are refused with a message. GetInventoryView_GradeList
        // leaves out the same three groups, so picking by hand and picking by grade follow one
        // rule; change both together.
        if (GX::pd->IsEquippedEquip(item.get()) || item->IsLock || GameData::IsJewelEquipped(*item)) {
            equipment::Toast(GX::gd->GetTxt("TXT_DONT_DISSAMBLE"));
            return;
        }
        AddDisassembleEquipData(item->equip_uid);
        return;
    }
    if (eEquipState == E_EquipState::ENHANCE)
        if (auto* e = cPopEnhance.Get()) e->Close();
    SelectEquipItem(item);
    OpenEquipInfo(item);
}

void PopEquip::AddDisassembleEquipData(std::int64_t uid) {
    auto* dis = cPopDisassemble.Get();
    if (!dis) return;
    if (!dis->Owner().ActiveSelf()) dis->Owner().SetActive(true);
    isViewEquipPoint = false;
    dis->SetDisassembleEquipDataUid(uid);
    // The selection is dropped so that an item picked for disassembly is not also marked as the
    // selected one.
    cSelect_EquipData.reset();
    RefreshUI();
}

void PopEquip::SelectEquipItem(const Item& item) {
    cSelect_EquipData = item;
    RefreshUI();
}

void PopEquip::DeSelectEquipItem() {
    cSelect_EquipData.reset();
    RefreshUI();
}

void PopEquip::OpenEquipInfo(const Item& item) {
    // The stat panel gives way to the info view, again through its toggle so that the flag and the
    // glide agree.
    if (isViewStat) OnClick_Stat();
    if (auto* info = cPopEquipInfo.Get()) {
        info->Owner().SetActive(true);
        info->SetData(item);
    }
}

std::vector<std::int64_t> PopEquip::GetInventoryView_GradeList(GameType::E_GRADE grade) const {
    std::vector<std::int64_t> uids;
    const auto& pd = *GX::pd;
    // Goes through everything the player owns, so the result also holds items that are not on the
    // visible page or part tab.
    for (const auto& item : pd.equipItemList) {
        if (!item || pd.IsEquippedEquip(item.get()) || item->IsLock || GameData::IsJewelEquipped(*item)) continue;
        if (GameData::GetGrade(item->Grade) == grade) uids.push_back(item->equip_uid);
    }
    return uids;
}

bool PopEquip::IsSelected_EquipItem(const EquipData* item) const {
    if (!item) return false;
    // In the POWER state the match is by uid. Elsewhere it is by object, so an item whose record
    // has been replaced by a new object no longer counts as selected, even with the same uid.
    if (eEquipState == E_EquipState::POWER) {
        const auto* power = cOdinPower.Get();
        return power && power->equip_uid_selected_inventory == item->equip_uid;
    }
    return cSelect_EquipData.get() == item;
}

engine::Color PopEquip::GetColor_CheckClass_EquipItem(const EquipData* item) const {
    const engine::Color white = engine::Color::White();
    if (!item || eEquipState == E_EquipState::POWER) return white;
    // Weapon and sub item sit in slots 0 and 1 and each is checked against the other. A weapon
    // turns grey when the sub item in slot 1 has a different PairType; with that slot empty it
    // stays white.
    int counterpart;
    if (item->Type == E_EquipType::WEAPON) counterpart = 1;
    else if (item->Type == E_EquipType::SUB) counterpart = 0;
    else return white;
    const Item other = ViewedSlot(counterpart);
    if (other && other->PairType != item->PairType) return engine::Color::FromBytes(128, 128, 128);
    return white;
}

bool PopEquip::IsDisassembleList_EquipItem(const EquipData* item) const {
    const auto* dis = cPopDisassemble.Get();
    return item && dis && dis->IsDisassembleListItem(item->equip_uid);
}

engine::Color PopEquip::IsEquippedEquip_CurrentPage_EquipItem(const EquipData* item) const {
    const engine::Color black = engine::Color::FromBytes(0, 0, 0);
    if (!item) return black;
    const auto& pd = *GX::pd;
    // The viewed loadout is tested before the wider question, so an item worn here gets the first
    // colour even if other pages wear it as well. Black stands for not worn.
    if (isTypePvp ? pd.IsEquippedEquip_Pvp(item) : pd.IsEquippedEquip_current_page(item))
        return GX::gd->ToColor(kEquippedHere);
    if (pd.IsEquippedEquip(item)) return GX::gd->ToColor(kEquippedElsewhere);
    return black;
}

void PopEquip::RefreshUI_EquipPartTab() {
    for (std::size_t i = 0; i < button_equip_part_tab.size(); ++i)
        button_equip_part_tab[i].SetBg_SpriteName(static_cast<int>(i) == static_cast<int>(eUITab_equip) ? "book3"
                                                                                                        : "book2");
}

void PopEquip::RefreshUI_EquipInvenTab() {
    const int open = OpenInvenPages();
    for (std::size_t i = 0; i < button_equip_inven_tab.size(); ++i) {
        button_equip_inven_tab[i].SetBg_SpriteName(static_cast<int>(i) == curInvenIdx ? "book3" : "book2");
        // Page i is locked once i reaches the number of open pages: with two open, pages 0 and 1
        // are free.
        button_equip_inven_tab[i].SetLock_Active(static_cast<int>(i) >= open, false);
    }
}

void PopEquip::RefreshUI_EquipInventory() {
    if (auto* grid = grid_equip_inven.Get()) grid->UpdateAllCellData();
}

// ---- loadout -------------------------------------------------------------------------------

int PopEquip::GetHeroLevelToUnlock(int position) {
    // Position 9 is the second ring slot and shares the row of position 8. A missing row gives
    // level 0, which leaves the slot open to every hero.
    const LockSlotDB* row = GX::gd->GetLockSlotDB("Equip", position == 9 ? 8 : position);
    return row ? row->HeroLevel : 0;
}

bool PopEquip::IsSlotOpened_EquippedPosition(int position) {
    return GX::pd->GetHeroLevel() >= GetHeroLevelToUnlock(position);
}

void PopEquip::ShowLockedSlotToast(int position) const {
    // Folded the same way as above, so the second ring slot is named by "itemtype_8" as well.
    const int p = position == 9 ? 8 : position;
    auto& gd = *GX::gd;
    const std::string* name = gd.GetConvertName_name(text::Format("itemtype_{0}", p));
    const std::string format = (name ? *name : std::string()) + gd.GetTxt("TXT_UNLOCK_SLOT");
    equipment::Toast(text::Format(format, GetHeroLevelToUnlock(p)));
}

void PopEquip::OnClickSlot_EquippedEquipItem(const Item& item, int position) {
    if (IsSlotOpened_EquippedPosition(position)) {
        // An open slot that is empty passes a null item, which the called method ignores.
        OnClickSlot_EquipItem(item);
        return;
    }
    ShowLockedSlotToast(position);
}

// Despite being a question, this shows a message when the slot is locked or the jewel view is
// open, so ask it once per press and not while drawing. While a request is under way it says no
// without a message.
bool PopEquip::IsPossibleEquip_Equip(const EquipData* item) const {
    if (!item) return false;
    const int position = static_cast<int>(item->Type);
    if (!IsSlotOpened_EquippedPosition(position)) {
        ShowLockedSlotToast(position);
        return false;
    }
    if (GX::gd->IsConnecting()) return false;
    if (Shown(cJewelInfo.Get())) {
        equipment::Toast(GX::gd->GetTxt("TXT_DONT_USE_ON_JEWEL"));
        return false;
    }
    return true;
}

// The one place that turns a position into the item of the viewed loadout, PvP or normal page.
PopEquip::Item PopEquip::ViewedSlot(int position) const {
    const auto& pd = *GX::pd;
    return isTypePvp ? pd.GetEquippedEquip_pvp_page(position) : pd.GetEquippedEquip_current_page(position);
}

void PopEquip::SetEquip(const Item& item, const EquipDB* row) {
    if (!item) return;
    int position = row ? row->item_type : static_cast<int>(item->Type);
    // A ring goes to position 9 once position 8 is taken. With both filled it is still sent to 9,
    // so the second ring is the one replaced.
    if (position == static_cast<int>(E_EquipType::RING) && ViewedSlot(8)) position = 9;
    VHRecvManager::Instance().callback_item_equip_user_item.Set(
        Owner(), [this](const T_WEB_ITEM_EQUIP_USER_ITEM& reply) { CallbackItemEquipUserItem(reply); });
    // Normal pages are sent counting from 1, so page 0 goes out as 1, and 99 stands for the PvP
    // loadout.
    VHSendManager::Instance().VHItemEquipUserItem(item->equip_uid,
                                                  isTypePvp ? 99 : GX::pd->current_ui_slot_page_equip + 1, position);
}

void PopEquip::SetUnEquip(const Item& item) {
    if (!item) return;
    VHRecvManager::Instance().callback_item_equip_user_item.Set(
        Owner(), [this](const T_WEB_ITEM_EQUIP_USER_ITEM& reply) { CallbackItemEquipUserItem(reply); });
    // The same request as for equipping, with position -1 for taking the item off.
    VHSendManager::Instance().VHItemEquipUserItem(item->equip_uid,
                                                  isTypePvp ? 99 : GX::pd->current_ui_slot_page_equip + 1, -1);
}

void PopEquip::CallbackItemEquipUserItem(const T_WEB_ITEM_EQUIP_USER_ITEM& reply) {
    // The loadout changes only here, from the reply. Nothing is altered when the request is sent,
    // so there is nothing to undo if none arrives.
    if (reply.tbl_user_option) GX::pd->SetUserOption(*reply.tbl_user_option);
    RefreshUI_equipped_slot();
}

void PopEquip::OnClickEquipSetPrev() {
    // The PvP loadout has no pages to step through, so both arrows do nothing while it is viewed.
    if (isTypePvp) return;
    if (const auto& prev = equipment::Links().equipSlotIndexPrev) prev();
    SetEquipSlotIndex();
}

void PopEquip::OnClickEquipSetNext() {
    if (isTypePvp) return;
    if (const auto& next = equipment::Links().equipSlotIndexNext) next();
    SetEquipSlotIndex();
}

void PopEquip::SetEquipSlotIndex() {
    VHRecvManager::Instance().callback_user_option_set_user_option.Set(
        Owner(), [this](const T_WEB_USER_OPTION_SET_USER_OPTION& reply) { CallbackUserOptionSetUserOption(reply); });
    // The arrows have moved the page before this runs, so the index sent is the new one, counted
    // from 1: page 1 is stored as "2".
    VHSendManager::Instance().VHUserOptionSetUserOption("current_equip_slot_index",
                                                        std::to_string(GX::pd->current_ui_slot_page_equip + 1));
}

void PopEquip::CallbackUserOptionSetUserOption(const T_WEB_USER_OPTION_SET_USER_OPTION& reply) {
    if (reply.tbl_user_option) GX::pd->SetUserOption(*reply.tbl_user_option);
    // Recalculates the stats and redraws for the new page, but does not rebuild the item lists;
    // the branches below do that for the state in view.
    InitEquip();
    if (eEquipState == E_EquipState::AVATAR) {
        Refresh_AvatarInvenItem(); // the costume list first, then the screen
        RefreshUI();
    } else {
        Make();
    }
    RefreshUI_EquippedSlot_Circle();
}

void PopEquip::RefreshUI_EquippedSlot_Equip() {
    for (auto& handle : cEquippedSlot_equip) {
        auto* slot = handle.Get();
        if (!slot) continue;
        slot->SetData(slot->idx_slot_position, isTypePvp);
        slot->ShowEquipPoint(isViewEquipPoint);
    }
    const auto& pd = *GX::pd;
    // Covers the first four costume positions at most, and fewer if the template lists fewer
    // icons.
    for (std::size_t i = 0; i < equipedAvatarIconList.size() && i < 4; ++i) {
        const int at = static_cast<int>(i);
        Show(equipedAvatarIconList[i], static_cast<bool>(isTypePvp ? pd.GetEquippedAvatar_pvp_page(at)
                                                                  : pd.GetEquippedAvatar_current_page(at)));
    }
}

void PopEquip::SetUIEquipSlotEffect() {
    // All frames go off first, because the loop below only switches frames on and would leave
    // those of a set no longer worn.
    for (auto& frame : equipSlotSetEffList)
        if (auto* f = frame.Get()) f->Owner().SetActive(false);
    for (const auto& mark : EquipSetMarks(isTypePvp)) SetUIEquipSlotEffectForSet(mark.setId, mark.textureName);
}

void PopEquip::SetUIEquipSlotEffectForSet(const std::string& setId, const std::string& textureName) {
    // Items that carry "~" as their set id would otherwise match one another and be framed like a
    // set.
    if (setId == "~") return;
    for (int p = 0; p < 11; ++p) {
        const Item item = ViewedSlot(p);
        if (!item || item->EquipSetId != setId) continue;
        // The loadout is checked over positions 0 to 10, while the list of frames may be shorter;
        // positions without a frame are passed over.
        if (static_cast<std::size_t>(p) >= equipSlotSetEffList.size()) continue;
        auto* frame = equipSlotSetEffList[static_cast<std::size_t>(p)].Get();
        if (!frame) continue;
        // The frame shows either way; it takes the picture only when the resource is one.
        if (const auto picture = GameData::LoadTexture(std::string(kEquipSetMarkFolder) + textureName))
            frame->texture = *picture;
        frame->Owner().SetActive(true);
    }
}

void PopEquip::DeclareMethods(engine::MethodTable& m) {
    // The base class adds its own methods first. The names below must match the strings given to
    // BuildTabs, as a click on a tab finds its handler by that text; a method renamed in one place
    // only still compiles.
    PopBase::DeclareMethods(m);
    m.Add("OnClick_PopStatTab", &PopEquip::OnClick_PopStatTab);
    m.Add("OnClick_EquipPartTab", &PopEquip::OnClick_EquipPartTab);
    m.Add("OnClick_EquipInvenTab", &PopEquip::OnClick_EquipInvenTab);
    m.Add("OnClick_AvatarPartTab", &PopEquip::OnClick_AvatarPartTab);
    m.Add("OnClick_Sort", &PopEquip::OnClick_Sort);
    m.Add("OnClick_Stat", &PopEquip::OnClick_Stat);
    m.Add("OnClick_Pvp", &PopEquip::OnClick_Pvp);
    m.Add("OnClick_EquipPoint", &PopEquip::OnClick_EquipPoint);
    m.Add("OnClickEquipSetPrev", &PopEquip::OnClickEquipSetPrev);
    m.Add("OnClickEquipSetNext", &PopEquip::OnClickEquipSetNext);
    m.Add("OnClickClose", &PopEquip::OnClickClose);
    DeclareJewelMethods(m);
    m.Add("OnClickAvatarOption", &PopEquip::OnClickAvatarOption);
    m.Add("OnClickIdleMotion", &PopEquip::OnClickIdleMotion);
    m.Add("OnClickMoveMotion", &PopEquip::OnClickMoveMotion);
}
