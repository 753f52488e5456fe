/*
 * Drives the costume shop panel from two pieces of state, the selected row and the current tab.
 * Tab handlers go through ChangeTab and cell picks through Select; both store the new value and
 * call RefreshUI, which redraws the tabs, the selected row's details, the dressed hero figure, the
 * price and the cell list. Showing the panel moves the hero figure to the shop position and hiding
 * it moves the figure back and resets its costume. Buying checks the player's money and then hands
 * the row to the shop's dialog.
 */
#include "screens/shop/PopAvatarShop.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/AvatarTables.h"
#include "engine/ComponentType.h"
#include "screens/hero/HeroFigureLinks.h"
#include "screens/hero/HeroPlay.h"
#include "screens/hero/UI_SetCostume.h"
#include "screens/shop/AvatarShopWidgets.h"
#include "screens/shop/PopShop.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/TextSplit.h"
#include "ui/BackgroundManager.h"

namespace {

constexpr int kAvatarShopAnchor = 5; // E_HeroPosition::AVATAR_SHOP
constexpr int kAvatarShopLobbyAnchor = 0;

// Splits a row's costume list at '/', so "a/b/c" gives three ids. The pieces are copied into
// strings, so the result does not depend on the list's lifetime.
std::vector<std::string> AvatarShopIds(const std::string& list) {
    std::vector<std::string> ids;
    for (std::string_view id : state::Split(list, '/', false)) ids.emplace_back(id);
    return ids;
}

// Switches the parent object and not the widget itself, so whatever else sits under that parent
// appears and vanishes with it. A missing widget or parent is skipped.
template <class H>
void AvatarShopShowParent(const H& handle, bool shown) {
    if (auto* part = handle.Get())
        if (auto* parent = part->Owner().Parent()) parent->SetActive(shown);
}

} // namespace

void PopAvatarShop::OnShow() {
    HeroFigureLinks::SetHeroPosition(kAvatarShopAnchor);
    // The selection restarts at the first row of the tab that was current when the panel was last
    // hidden, since OnHide leaves avatarTabIndex alone.
    SetFirstItem();
    RefreshUI();
}

void PopAvatarShop::OnHide() {
    HeroFigureLinks::SetHeroPosition(kAvatarShopLobbyAnchor);
    if (UI_SetCostume* rig = HeroFigureLinks::Rig()) {
        // Takes off the costumes that SetAvatarShopCostume put on the figure for the preview.
        rig->ResetCostume(false);
        if (auto* play = rig->cHeroPlay.Get()) play->Play();
    }
}

bool PopAvatarShop::IsMatchedTabType(const AvatarShopDB& row) const {
    // The enum values double as the table's sale_type values, so they must stay in step: a row
    // with sale_type 10 is listed under WING and ALL. ALL matches whatever the row holds.
    return avatarTabIndex == E_AvatarShopTab::ALL || row.sale_type == static_cast<int>(avatarTabIndex);
}

// Returns pointers to the table's own rows, not copies, so they hold only as long as the table
// keeps its rows in place.
std::vector<const AvatarShopDB*> PopAvatarShop::Listed() const {
    std::vector<const AvatarShopDB*> rows;
    for (const auto& row : GX::gd->avatarShopDBList)
        if (row.ui_show != 0 && IsMatchedTabType(row)) rows.push_back(&row);
    return rows;
}

void PopAvatarShop::SetFirstItem() {
    const auto rows = Listed();
    // A tab without rows keeps the previous selection, which may be null.
    if (!rows.empty()) avatarShopDB = rows.front();
}

// Maps a tab to its place in spr_tabList, which is ordered unlike the enum: PACKAGE 0, ALL 1,
// WEAPON to ARMOR 2 to 5 (HELM is 2 + 2 = 4), WING 6, VIP 7.
int PopAvatarShop::GetUISpriteIndex(E_AvatarShopTab tab) {
    switch (tab) {
    case E_AvatarShopTab::WEAPON:
    case E_AvatarShopTab::SUB:
    case E_AvatarShopTab::HELM:
    case E_AvatarShopTab::ARMOR: return static_cast<int>(tab) + 2;
    case E_AvatarShopTab::PACKAGE: return 0;
    case E_AvatarShopTab::ALL: return 1;
    case E_AvatarShopTab::VIP: return 7;
    case E_AvatarShopTab::WING: return 6;
    }
    return 0;
}

void PopAvatarShop::SetUITabSprites() {
    // All tabs are greyed first, so the previously current one needs no separate reset.
    for (auto& handle : spr_tabList)
        if (auto* s = handle.Get()) {
            s->gradientTop = engine::Color::FromBytes(158, 158, 158);
            s->gradientBottom = engine::Color::FromBytes(129, 129, 129);
        }
    const auto at = static_cast<std::size_t>(GetUISpriteIndex(avatarTabIndex));
    if (at < spr_tabList.size())
        if (auto* s = spr_tabList[at].Get()) {
            s->gradientTop = engine::Color::FromBytes(127, 190, 206);
            s->gradientBottom = engine::Color::FromBytes(63, 176, 232);
        }
}

// Redraws everything from avatarShopDB and avatarTabIndex. The details belong to the selected row
// even when the current tab does not list it, because a tab change leaves the selection as it was.
void PopAvatarShop::RefreshUI() {
    SetUITabSprites();
    SetUISelectedSlotInfo();
    SetAvatarShopCostume();
    SetUICost();
    std::vector<AvatarShopItem*> cells;
    if (auto* list = contents.Get())
        for (std::size_t i = 0; i < list->ChildCount(); ++i) {
            // Hiding every cell first clears those left over from a tab with more rows, as the
            // loop below turns on just the cells it fills.
            list->Child(i)->SetActive(false);
            if (auto* cell = list->Child(i)->GetComponent<AvatarShopItem>()) cells.push_back(cell);
        }
    std::size_t next = 0;
    for (const AvatarShopDB* row : Listed()) {
        // The cells are a fixed pool: rows beyond its size are not shown. With 40 cells and 45
        // rows, the last five are left out.
        if (next >= cells.size()) break;
        cells[next]->SetData(*row);
        cells[next++]->Owner().SetActive(true);
    }
    shop::SetText(lb_gold, text::Format("{0:n0}", GX::pd->gold));
    shop::SetText(lb_quest_point, text::Format("{0:n0}", GX::pd->user_quest_point));
    // Runs after the cells are switched on and off, so the layout follows the new set.
    if (auto* grid = grid_contents.Get()) grid->Reposition();
}

// Fills one slot across the parallel icon, rank and name lists. Each list is bounds-checked by
// itself, so a shorter one loses its part of the slot without stopping the rest.
void PopAvatarShop::ShowCostume(std::size_t slot, const std::string& avatarId) {
    if (slot < spr_iconList.size())
        if (auto* icon = spr_iconList[slot].Get()) {
            icon->spriteName = avatarId;
            if (auto* parent = icon->Owner().Parent()) parent->SetActive(true);
        }
    if (slot < tf_rank.size())
        if (auto* rank = tf_rank[slot].Get()) {
            rank->SetActive(true);
            GX::gd->SetUIAvatarEdge(rank, avatarId);
        }
    if (slot < lb_fixedName.size()) AvatarShopShowParent(lb_fixedName[slot], true);
    SetUIFixed(slot, avatarId);
}

void PopAvatarShop::SetUISelectedSlotInfo() {
    const AvatarShopDB* row = avatarShopDB;
    // Without a selection both blocks are hidden and the old texts stay untouched beneath.
    if (!row) {
        shop::SetShown(obj_bonusRoot, false);
        shop::SetShown(obj_info, false);
        return;
    }
    shop::SetShown(obj_info, true);
    const std::vector<std::string> ids = AvatarShopIds(row->avatar_id_list);
    // Name and star come from the first costume, also for a package of several.
    const std::string first = ids.empty() ? std::string() : ids.front();
    GX::gd->GetUIAvatarName(lb_name.Get(), first, row->data_name);
    GX::gd->SetUIAvatarStar(spr_star.Get(), first);
    // Slots used by the previous row are hidden first; ShowCostume turns on those this row needs.
    for (auto& icon : spr_iconList) AvatarShopShowParent(icon, false);
    for (auto& label : lb_fixedName) AvatarShopShowParent(label, false);
    // Slots past the bonus slot stay hidden: the panel has six.
    for (std::size_t j = 0; j < ids.size() && j < kBonusSlot; ++j) ShowCostume(j, ids[j]);
    // "~" marks an absent value in these rows. A bonus costume takes slot 5 even when fewer
    // costumes precede it, so two costumes and a bonus fill slots 0, 1 and 5.
    if (row->bonus_avatar != "~") ShowCostume(kBonusSlot, row->bonus_avatar);
    if (auto* grid = grid_fixedEff.Get()) grid->Reposition();
    if (auto* grid = grid_iconList.Get()) grid->Reposition();

    if (!IsAvatarShopBonusMoney(*row)) {
        shop::SetShown(obj_bonusRoot, false);
        return;
    }
    shop::SetShown(obj_bonusRoot, true);
    // Bounded by both the row's bonus list and the icons, and the value below by its own two
    // lists, so lengths may differ.
    for (std::size_t i = 0; i < row->bonus_type.size() && i < spr_bonus_type.size(); ++i) {
        auto* icon = spr_bonus_type[i].Get();
        const bool shown = row->bonus_type[i] != "~";
        if (icon) {
            icon->Owner().SetActive(shown);
            if (shown) icon->spriteName = shop::MoneySprite(row->bonus_type[i]);
        }
        if (shown && i < lb_bonus_value.size() && i < row->bonus_value.size())
            if (auto* value = lb_bonus_value[i].Get()) {
                value->Owner().SetActive(true);
                value->text = text::Format("{0:n0}", row->bonus_value[i]);
            }
    }
    if (auto* grid = grid_bonus.Get()) grid->Reposition();
}

void PopAvatarShop::SetUIFixed(std::size_t slot, const std::string& avatarId) {
    if (slot >= lb_fixedName.size()) return;
    const AvatarDB* row = GX::gd->GetAvatarDB(avatarId);
    std::string text;
    // A costume that is unknown or has an effect_power below 1 gets an empty text, which also
    // wipes what the previous row left in the label.
    if (row && row->effect_power >= 1)
        text = GX::gd->GetUIStatOption(row->fixed_effect, std::to_string(row->effect_power));
    shop::SetText(lb_fixedName[slot], std::move(text));
}

void PopAvatarShop::SetAvatarShopCostume() {
    UI_SetCostume* rig = HeroFigureLinks::Rig();
    if (!rig) return;
    const AvatarShopDB* row = avatarShopDB;
    // The base look is set before any costume goes on; the other way round it would undo them. A
    // package starts from SetCostume_fake, other rows from the reset figure.
    if (row && GameData::IsAvatarShopPackage(row)) rig->SetCostume_fake();
    else rig->ResetCostume(false);
    if (!row) return;
    // Costumes go on in list order, and an id without a table row is skipped. The bonus costume is
    // not part of this list.
    for (const auto& id : AvatarShopIds(row->avatar_id_list))
        if (const AvatarDB* costume = GX::gd->GetAvatarDB(id))
            rig->SetCostume_avatar(id, costume->item_type == 0, false);
}

void PopAvatarShop::SetUICost() {
    // Both are hidden up front, so with no selection neither the button nor the owned mark shows.
    // With a row exactly one of them comes back.
    shop::SetShown(obj_btnBuy, false);
    shop::SetShown(obj_owned, false);
    const AvatarShopDB* row = avatarShopDB;
    if (!row) return;
    if (auto* icon = spr_cost_type.Get()) {
        icon->Owner().SetActive(true);
        icon->spriteName = shop::MoneySprite(row->cost_type);
    }
    GX::gd->SetUICost_color(lb_cost_value.Get(), row->cost_type, row->cost_value);
    const bool owned = IsOwnAvatarShopRow(*row);
    shop::SetShown(obj_btnBuy, !owned);
    shop::SetShown(obj_owned, owned);
}

void PopAvatarShop::Select(const AvatarShopDB& row) {
    if (PopShop* shopScreen = cParent.Get()) shopScreen->PlaySound();
    // Keeps the address, so the argument must be a table row and not a temporary.
    avatarShopDB = &row;
    RefreshUI();
}

void PopAvatarShop::ChangeTab(E_AvatarShopTab tab) {
    avatarTabIndex = tab;
    RefreshUI();
    // After RefreshUI, so that the scroll starts over on the new tab's cells.
    if (auto* scroll = scrollview_contents.Get()) scroll->ResetPosition();
}

void PopAvatarShop::OnClickTab(int tab) {
    // The numbers are those of E_AvatarShopTab; a new tab needs a case here and in
    // GetUISpriteIndex.
    switch (tab) {
    case 0: OnClickTabWeapon(); break;
    case 1: OnClickTabSub(); break;
    case 2: OnClickTabHelm(); break;
    case 3: OnClickTabArmor(); break;
    case 10: OnClickTabWing(); break;
    case 99: OnClickTabPackage(); break;
    case 100: OnClickTabAll(); break;
    case 101: OnClickTabVIP(); break;
    default: break;
    }
}

void PopAvatarShop::OpenBuyDialog(const AvatarShopDB& row) {
    PopShop* shopScreen = cParent.Get();
    PopBuyAvatar* dialog = shopScreen ? shopScreen->cPopBuyAvatar.Get() : nullptr;
    if (!dialog) return;
    // Filled before it is activated, so the dialog does not appear with the previous costume.
    dialog->SetData(row);
    dialog->Owner().SetActive(true);
}

void PopAvatarShop::OnClickBuyAvatar() {
    const AvatarShopDB* row = avatarShopDB;
    if (!row || GX::gd->IsConnecting()) return;
    // Having exactly the price is enough: 1000 against 1000 opens the dialog, 999 shows the
    // message. Nothing is spent here.
    if (GX::pd->GetOwnMoney(row->cost_type) < row->cost_value) {
        GX::gd->ShowMessage_not_enough_money(row->cost_type, shop::Lobby());
        return;
    }
    OpenBuyDialog(*row);
}

void PopAvatarShop::OnClickClose() {
    if (BackgroundManager* back = HeroFigureLinks::Background()) back->PlayFadeAnim();
    // Under the fade the shop goes back to its rows.
    if (PopShop* shopScreen = cParent.Get()) shopScreen->CloseAvatarShop();
}

void PopAvatarShop::SetScrollView(int index) {
    engine::ScrollView* scroll = scrollview_contents.Get();
    engine::Grid* grid = grid_contents.Get();
    if (!scroll || !grid) return;
    // The drag amount is a fraction of the hidden width. With contents 1800 wide, a view of 800
    // and cells of 200, room is 1000 and index 3 gives 600 / 1000 = 0.6.
    float amount = 0;
    if (index >= 1) {
        const float room = scroll->ContentBounds().Size().x - scroll->ViewBounds().Size().x;
        // When the contents fit in the view, room is 0 or less and the amount stays 0, which
        // avoids dividing by zero.
        if (room > 0) amount = static_cast<float>(index) * grid->cellWidth / room;
    }
    scroll->SetDragAmount(amount, 0);
}

void PopAvatarShop::OnClickItem(int index) {
    engine::GameObject* list = contents.Get();
    if (!list || index < 0) return;
    int seen = 0;
    for (std::size_t i = 0; i < list->ChildCount(); ++i) {
        engine::GameObject* child = list->Child(i);
        if (!child->ActiveSelf()) continue; // the grid lays out the shown cells only
        // The post-increment counts this shown cell whether or not it matches, so index 0 means
        // the first shown cell. An index past the last one selects nothing.
        if (seen++ != index) continue;
        if (auto* cell = child->GetComponent<AvatarShopItem>(); cell && cell->avatarShopDB) Select(*cell->avatarShopDB);
        return;
    }
}

void PopAvatarShop::DeclareMethods(engine::MethodTable& m) {
    // Binds handlers to string names. Helpers such as Select, OnClickTab and OnClickItem are not
    // bound; C++ code calls them directly.
    m.Add("OnClickTabPackage", &PopAvatarShop::OnClickTabPackage);
    m.Add("OnClickTabAll", &PopAvatarShop::OnClickTabAll);
    m.Add("OnClickTabWeapon", &PopAvatarShop::OnClickTabWeapon);
    m.Add("OnClickTabSub", &PopAvatarShop::OnClickTabSub);
    m.Add("OnClickTabHelm", &PopAvatarShop::OnClickTabHelm);
    m.Add("OnClickTabArmor", &PopAvatarShop::OnClickTabArmor);
    m.Add("OnClickTabWing", &PopAvatarShop::OnClickTabWing);
    m.Add("OnClickTabVIP", &PopAvatarShop::OnClickTabVIP);
    m.Add("OnClickBuyAvatar", &PopAvatarShop::OnClickBuyAvatar);
    m.Add("OnClickClose", &PopAvatarShop::OnClickClose);
}
