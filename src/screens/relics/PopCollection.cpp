/*
 * Drives a collection screen with an equipment, a costume and a companion tab. A tab or filter
 * click stores the new choice and runs that tab's refresh, which walks the data tables, rebuilds
 * the pointer lists, updates overlays, info card and total, and then has the grid refill its
 * cells. The cells pull their content back by index through the OnUpdateInventory methods, so a
 * list has to be complete before its grid is refreshed. Init wires the tabs and creates the grid
 * entries once, on the first show, and has to run before the first refresh. The selected set,
 * collectionDB, is shared by the equipment list, its info card and the part view.
 */
#include "screens/relics/PopCollection.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/CollectionTables.h"
#include "data/tables/EquipTables.h"
#include "data/tables/UnitTables.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "rules/display/GameDataDisplay.h"
#include "screens/hero/UI_SetCostume.h"
#include "screens/relics/CollectionCards.h"
#include "screens/relics/EquipSetItem.h"
#include "screens/relics/RelicLinks.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"
#include "ui/PopAnimCtrl.h"
#include "ui/UIReuseGrid.h"

#include <string>

namespace {

using GameType::E_GRADE;

// Positions handed to RelicLinks::SetHeroPosition: the equipment and costume refreshes move the
// hero to theirs, and CloseCallBack moves it back to the main one.
constexpr int kHeroMain = 0;
constexpr int kHeroCollectionEquip = 3;
constexpr int kHeroCollectionAvatar = 4;

void ShowAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool shown) {
    for (const auto& object : objects) shop::SetShown(object, shown);
}

/// The object at `index` of a scene array; null past its end.
engine::GameObject* At(const std::vector<engine::Handle<engine::GameObject>>& objects, std::int32_t index) {
    // The sign test comes first because a negative index cast to size_t would turn into a huge
    // number. Callers rely on the null result, for example when a rank of 0 gives index -1.
    if (index < 0 || static_cast<std::size_t>(index) >= objects.size()) return nullptr;
    return objects[static_cast<std::size_t>(index)].Get();
}

// Sprites are matched by position, so the scene array has to follow the order of the tab enum
// whose value is passed as `selected`.
void SetTabSprites(const std::vector<engine::Handle<engine::Sprite>>& sprites, std::int32_t selected) {
    for (std::size_t i = 0; i < sprites.size(); ++i)
        shop::SetSprite(sprites[i], static_cast<std::int32_t>(i) == selected ? "book3" : "book2");
}

/// Fills a grid with exactly the screen's number of entries, once.
template <class Cell, class Fill>
void MakeList(PopCollection& screen, UIReuseGrid* list, engine::GameObject* tmpl, Fill fill) {
    if (!list) return;
    // The lambda is kept by the grid and run when it needs a cell object. It holds the screen by
    // reference and the list and template as raw pointers, so these must live as long as the grid
    // can still create cells. Without a template, or without a Cell component on the copy, it
    // yields null.
    list->InitData([&screen, list, tmpl, fill]() -> engine::GameObject* {
        if (!tmpl) return nullptr;
        auto& copy = engine::Engine::Current().Instantiate(*tmpl, &list->Owner());
        copy.SetActive(true);
        auto* cell = copy.GetComponent<Cell>();
        if (!cell) return nullptr;
        // The cell keeps this action and runs it with its current entry index, which is how a
        // recycled cell gets the content of the row it now stands for.
        cell->SetActionOnUpdate([&screen, fill](Cell& c, std::int32_t i) { (screen.*fill)(c, i); });
        return &copy;
    });
    list->ClearItem(false);
    // The entries carry no content of their own; they only give the grid a fixed number of
    // indexes. Changing a filter therefore never adds or removes entries, and indexes past the end
    // of the current list are filled with null data.
    for (std::int32_t i = 0; i < PopCollection::kListEntries; ++i)
        list->AddItem(std::make_shared<ReuseCellData>(), false);
    list->UpdateAllCellData();
}

// Runs the fill method again for the grid's cells, so the lists behind them must already hold
// their new content.
void RefreshCells(const engine::Handle<UIReuseGrid>& grid) {
    if (auto* list = grid.Get()) list->UpdateAllCellData();
}

void ResetScroll(const engine::Handle<UIReuseGrid>& grid) {
    if (auto* list = grid.Get())
        if (auto* view = list->ScrollView()) view->ResetPosition();
}

/// The costume kind a costume part tab lists (head pieces on ALL).
std::int32_t AvatarKindOf(E_UI_Tab_Avatar tab) {
    switch (tab) {
    case E_UI_Tab_Avatar::WEAPON: return 0;
    case E_UI_Tab_Avatar::SUB: return 1;
    case E_UI_Tab_Avatar::HELM: return 2;
    case E_UI_Tab_Avatar::ARMOR: return 3;
    case E_UI_Tab_Avatar::WING: return 10;
    case E_UI_Tab_Avatar::ALL: return 2;
    }
    // Reached only by a value outside the enum, which is treated like ALL.
    return 2;
}

// Decides which companions count towards the total: a row with grade -1 or with delete_flag 1 is
// left out.
bool IsListedFriend(const FriendDB& row) {
    return row.unit_grade != -1 && row.delete_flag != 1;
}

} // namespace

// ---- showing and closing ----------------------------------------------------------------

UI_SetCostume* PopCollection::HeroRig() {
    return RelicLinks::HeroRig();
}

// The tab fields are set directly, since the click handlers return early when the tab is already
// the chosen one. Bottom tab and part filters start over on each show, while equipment grade,
// costume rank and companion grade keep their last choice.
void PopCollection::OnShow() {
    PopBase::OnShow();
    eUITab_bottom = E_UI_Tab_bottom::EQUIP;
    DrawBottomTabs();
    ShowOnlyPanel();
    eUITab_equip_part = E_UI_Tab_Equip::ALL;
    eUITab_avatar_part = E_UI_Tab_Avatar::ALL;
    // The grids get their entries in Init, so this must come before RefreshUI_equip. The guard
    // keeps later shows from binding the tabs and building the lists a second time.
    if (!bInit) {
        bInit = true;
        Init();
    }
    // The refresh passes collectionDB to the info card, so the selection has to be settled first.
    SetFirstCollectionItem();
    RefreshUI_equip();
    ResetScroll(grid_equip_slots);
    if (!isInitAnim) {
        isInitAnim = true;
        if (auto* tween = anim.Get()) {
            // The first show waits for the lists to settle before the tween starts.
            PopAnimCtrl::isAnimLock = true;
            tween->SetStartTransform();
            // InitAnim is called by name here, so it has to stay registered in DeclareMethods.
            // Later shows, and a screen without a tween, call it directly.
            CallLater("InitAnim", 0.3f);
        } else {
            InitAnim();
        }
    } else {
        InitAnim();
    }
    RelicManager& relics = RelicManager::Instance();
    relics.CheckRelicTargetClass_collection();
    relics.CheckRelicTargetClass_avatar_collection();
    relics.CheckRelicTargetClass_friend_unique_collection();
}

void PopCollection::OnHide() {
    if (auto* view = cPopCollectEquipView.Get()) view->Owner().SetActive(false);
}

// Installs the close callback on each show, because CloseCallBack clears it when the screen
// closes.
void PopCollection::InitAnim() {
    closeCallBack = [this] { CloseCallBack(); };
    if (auto* tween = anim.Get()) tween->Open();
}

// Puts the hero's costume and position back before the screen goes. With a tween the closing is
// left to its animation; without one the screen is taken off the popup stack directly.
void PopCollection::CloseCallBack() {
    if (auto* rig = HeroRig()) rig->ResetCostume(false);
    RelicLinks::SetHeroPosition(kHeroMain);
    closeCallBack = nullptr;
    if (auto* tween = anim.Get())
        tween->Close();
    else
        PopStack::CloseAt(*this);
}

void PopCollection::Init() {
    // Calls `bind` with each child and its position. A missing root is skipped, and the callers
    // also skip a child that lacks the expected component.
    auto each = [](const engine::Handle<engine::GameObject>& root, auto bind) {
        if (auto* r = root.Get())
            for (std::size_t i = 0; i < r->ChildCount(); ++i) bind(*r->Child(i), i);
    };
    each(tr_equip_grade, [this](engine::GameObject& child, std::size_t) {
        if (auto* tab = child.GetComponent<PopCollectionEquipGradeSlot>())
            tab->SetAction([this](E_GRADE g) { OnClickEquipGradeTab(g); });
    });
    each(tr_equip_part, [this](engine::GameObject& child, std::size_t) {
        if (auto* tab = child.GetComponent<PopCollectionEquipPartSlot>())
            tab->SetAction([this](E_UI_Tab_Equip p) { OnClickEquipPartTab(p); });
    });
    each(tr_equip_leftslot, [this](engine::GameObject& child, std::size_t) {
        if (auto* slot = child.GetComponent<PopCollectionEquipLeftSlot>())
            slot->SetAction([this](std::int32_t i) { OpenCollectInfo(i); });
    });
    each(tr_avatar_type_tap, [this](engine::GameObject& child, std::size_t) {
        if (auto* tab = child.GetComponent<PopCollectionAvatarTypeSlot>())
            tab->SetAction([this](E_UI_Tab_Avatar t) { OnClickAvatarType(t); });
    });
    each(tr_FriendGradeBtn, [this](engine::GameObject& child, std::size_t) {
        if (auto* tab = child.GetComponent<PopCollectionFriendGradeSlot>())
            tab->SetAction([this](std::int32_t g) { OnClickFriendGradeTab(g); });
    });
    // Child 0 of the rank tabs is rank 5.
    each(tr_avatar_grade_tap, [this](engine::GameObject& child, std::size_t k) {
        // The argument travels in a std::any, which is matched by exact type, so the cast to
        // int32_t must agree with the parameter of OnClickAvatarRank. Child 0 sends 5 and child 4
        // sends 1.
        GameData::Set_OnClickEvent(this, child.GetComponent<engine::Button>(), "OnClickAvatarRank",
                                   std::any(static_cast<std::int32_t>(5 - static_cast<std::int32_t>(k))));
    });
    // Each list pairs a cell type with the method that fills it. MakeList already updates the
    // cells once, when the row lists may still be empty; the fill methods then hand out null data.
    MakeList<EquipSetItem>(*this, grid_equip_slots.Get(), obj_equip_slot.Get(), &PopCollection::OnUpdateInventorySlot);
    MakeList<CollectionAvatarItem>(*this, contentsAvatar.Get(), obj_Avatar_slot.Get(),
                                   &PopCollection::OnUpdateInventoryAvatarSlot);
    MakeList<CollectFriendItem>(*this, contentsFriend.Get(), obj_Friend_slot.Get(),
                                &PopCollection::OnUpdateInventoryFriendSlot);
}

void PopCollection::PlaySlotSound() {
    if (auto* s = snd_slot.Get()) {
        s->volume = GX::pd->sfxVolume;
        s->Play();
    }
}

// ---- tab tests and the first collection --------------------------------------------------

bool PopCollection::IsSameGradeTab(E_GRADE tab, std::int32_t commonGrade) {
    const E_GRADE grade = GameData::GetGrade(commonGrade);
    // The LEGEND tab takes in every grade up to and including LEGEND, while the other tabs need an
    // exact match.
    if (tab == E_GRADE::LEGEND) return static_cast<int>(grade) <= static_cast<int>(E_GRADE::LEGEND);
    return grade == tab;
}

// Maps an item type to its part tab. RING gathers earrings, necklaces and rings, and SHOES gathers
// belts and shoes, so one set can match such a tab with several parts.
bool PopCollection::IsSameTab_equip(E_UI_Tab_Equip tab, std::int32_t itemType) {
    using K = GameType::E_EquipType;
    const auto kind = static_cast<K>(itemType);
    switch (tab) {
    case E_UI_Tab_Equip::WEAPON: return kind == K::WEAPON;
    case E_UI_Tab_Equip::SUB: return kind == K::SUB;
    case E_UI_Tab_Equip::HELM: return kind == K::HELM;
    case E_UI_Tab_Equip::ARMOR: return kind == K::ARMOR;
    case E_UI_Tab_Equip::RING: return kind == K::EARRING || kind == K::NECKLACE || kind == K::RING;
    case E_UI_Tab_Equip::SHOES: return kind == K::BELT || kind == K::SHOES;
    // ALL matches nothing here; callers test for ALL themselves and skip this check.
    case E_UI_Tab_Equip::ALL: return false;
    }
    return false;
}

// True as soon as one part of the set belongs to the chosen part tab. Parts marked "~" and ids
// without an equipment row are passed over.
bool PopCollection::HasMatchingPart(const CollectionDB& row) const {
    for (const std::string& part : row.equip_id) {
        if (part == "~") continue;
        const EquipDB* equip = GX::gd->GetEquipDB(part);
        if (equip && IsSameTab_equip(eUITab_equip_part, equip->item_type)) return true;
    }
    return false;
}

void PopCollection::SetFirstCollectionItem() {
    collectionDB = nullptr;
    const bool all = eUITab_equip_part == E_UI_Tab_Equip::ALL;
    // The first pass accepts only sets that pass IsCollectedOverOne, the second any set that fits
    // the filters. If only the third fitting set passes that test, it is chosen over the first
    // two; if none does, the first fitting one is. With no fitting set at all collectionDB stays
    // null.
    for (int pass = 1; pass <= 2 && !collectionDB; ++pass)
        for (const auto& [key, row] : GX::gd->dicCollectionDB) {
            if (!IsSameGradeTab(eUITab_equip_grade, row.common_grade)) continue;
            if (pass == 1 && !GX::pd->IsCollectedOverOne(row)) continue;
            if (!all && !HasMatchingPart(row)) continue;
            collectionDB = &row;
            break;
        }
}

// ---- equipment tab -------------------------------------------------------------------------

void PopCollection::RefreshUI_equip() {
    if (auto* root = tr_equip_grade.Get())
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            if (auto* tab = root->Child(i)->GetComponent<PopCollectionEquipGradeSlot>()) tab->RefreshUI(eUITab_equip_grade);
    SetTabSprites(spr_tab_equip_part, static_cast<std::int32_t>(eUITab_equip_part));
    RelicLinks::SetHeroPosition(kHeroCollectionEquip);

    // The two lists run in parallel: entry i of one belongs to entry i of the other, so every push
    // goes to both. They hold pointers into the game tables, not copies.
    listCollectionDB.clear();
    listEquipDB.clear();
    auto& gd = *GX::gd;
    for (const auto& [key, row] : gd.dicCollectionDB) {
        if (!IsSameGradeTab(eUITab_equip_grade, row.common_grade)) continue;
        // On ALL a set takes one entry, shown through the equipment of its icon_id.
        if (eUITab_equip_part == E_UI_Tab_Equip::ALL) {
            listCollectionDB.push_back(&row);
            listEquipDB.push_back(gd.GetEquipDB(row.icon_id));
            continue;
        }
        // On a part tab a set takes one entry per matching part. With RING chosen, a set holding a
        // necklace and a ring fills two neighbouring entries that share the set row but differ in
        // equipment.
        for (const std::string& part : row.equip_id) {
            if (part == "~") continue;
            const EquipDB* equip = gd.GetEquipDB(part);
            if (!equip || !IsSameTab_equip(eUITab_equip_part, equip->item_type)) continue;
            listCollectionDB.push_back(&row);
            listEquipDB.push_back(equip);
        }
    }
    RefreshCells(grid_equip_slots);
    RefreshNoti();
    // collectionDB is null here when no set fits the current grade and part filters.
    if (auto* card = cPopCollectionEquipInfo.Get()) card->RefreshUI(collectionDB, 1);
    if (auto* rig = HeroRig()) rig->SetCostume_fake();
    shop::SetText(txt_total_num, std::to_string(GX::pd->GetCollectedTotalCount_equip()) + "/" +
                                     std::to_string(GX::pd->GetCollectionMaxCount_equip()));
}

// Runs whenever the grid fills a cell. Cells are reused for other rows, so callbacks and data are
// set anew each time, and the callbacks take the row from their argument instead of capturing an
// index.
void PopCollection::OnUpdateInventorySlot(EquipSetItem& cell, std::int32_t index) {
    cell.cPopUnlockRecipe = cPopUnlockRecipe;
    cell.onClicked = [this] { PlaySlotSound(); };
    // The address of the row is kept as the selection, so the cell has to pass the table's own row
    // and not a temporary copy. The refresh then redraws list and card without
    // SetFirstCollectionItem, which would replace the player's pick.
    cell.onSelect = [this](const CollectionDB& row) {
        SetCollectionDB(&row);
        RefreshUI_equip();
    };
    cell.onClaimed = [this](const CollectionDB& row) {
        if (auto* s = snd_buy.Get()) {
            s->volume = GX::pd->sfxVolume;
            s->Play();
        }
        SetCollectionDB(&row);
        RefreshUI_equip();
    };
    // One check covers both lists because they always have the same length.
    if (index >= 0 && static_cast<std::size_t>(index) < listCollectionDB.size())
        cell.SetData(listCollectionDB[static_cast<std::size_t>(index)], listEquipDB[static_cast<std::size_t>(index)]);
    else
        cell.SetData(nullptr, nullptr);
}

// Switches the dots off first and then lights those for sets that are collected from and still
// have a reward, so an outdated dot does not remain. The result tells whether such a set exists.
// Costume and companion dots are only switched off here.
bool PopCollection::RefreshNoti() {
    if (equip_GradeNoti.empty()) return false;
    ShowAll(equip_GradeNoti, false);
    shop::SetShown(Equip_tab_Noti, false);
    shop::SetShown(Avatar_tab_Noti, false);
    shop::SetShown(Friend_tab_Noti, false);
    bool any = false;
    auto& pd = *GX::pd;
    for (const auto& [key, row] : GX::gd->dicCollectionDB) {
        if (!pd.IsCollectedOverOne(row) || !pd.IsExistReward(row)) continue;
        // Index 0 is the LEGEND tab, which gathers every grade up to it; a dot the scene
        // does not have is skipped.
        const std::int32_t at = std::max(0, row.common_grade - 3);
        // Grades 3 and below give index 0, grade 5 gives index 2.
        if (auto* dot = At(equip_GradeNoti, at)) dot->SetActive(true);
        shop::SetShown(Equip_tab_Noti, true);
        any = true;
    }
    ShowAll(Friend_GradeNoti, false);
    ShowAll(Avatar_GradeNoti, false);
    return any;
}

// Opens the detail view for one part of the selected set. The player need not own the item, so one
// is put together from the equipment table at level 1, with the table's maximum option value.
void PopCollection::OpenCollectInfo(std::int32_t part) {
    // The range check protects the array access below, as the index comes from the left slot that
    // was clicked.
    if (!collectionDB || part < 0 || part >= CollectionDB::kParts) return;
    const std::string& id = collectionDB->equip_id[static_cast<std::size_t>(part)];
    if (id == "~") return;
    const EquipDB* equip = GX::gd->GetEquipDB(id);
    auto* view = cPopCollectEquipView.Get();
    if (!equip || !view) return;
    EquipData item;
    item.EquipId = equip->equip_id;
    item.Grade = equip->common_grade;
    item.Name = equip->data_name;
    item.PairType = equip->pair_type;
    item.EquipSetId = equip->equip_setid;
    item.Type = static_cast<GameType::E_EquipType>(equip->item_type);
    item.Level = 1;
    item.nInitValue_scaled = equip->option_value_max;
    item.nExpansionValue = equip->option_value_max;
    item.nMain_option_index = equip->option_index;
    // The second argument is true while this part of the set is not yet collected.
    view->OpenUI(item, !GX::pd->IsCollected_equip(collectionDB->collection_id, part, 1));
}

// ---- costume and companion tabs ------------------------------------------------------------

void PopCollection::RefreshUI_avatar() {
    // Costume rows and their owned flags are parallel lists, cleared and filled together.
    listAvatarDB.clear();
    listAvatarGetOwn.clear();
    ShowAll(obj_unactiveAvatarRankTab, true);
    // All rank overlays are shown first, then the chosen one is hidden. Ranks start at 1, so rank
    // 5 hides overlay 4; this order is the reverse of the rank buttons, where child 0 is rank 5.
    if (auto* overlay = At(obj_unactiveAvatarRankTab, nUIAvararRank - 1)) overlay->SetActive(false);
    SetTabSprites(spr_tab_avatar_type, static_cast<std::int32_t>(eUITab_avatar_part));
    RelicLinks::SetHeroPosition(kHeroCollectionAvatar);
    auto& gd = *GX::gd;
    auto& pd = *GX::pd;
    const std::int32_t kind = AvatarKindOf(eUITab_avatar_part);
    std::int32_t owned = 0;
    std::int32_t total = 0;
    for (const auto& [key, row] : gd.dicAvatarDB) {
        // Only rows whose avatar_id equals their icon_id are counted and listed.
        if (row.avatar_id != row.icon_id) continue;
        // Counted before the kind and rank filter, so the "owned/total" text covers the whole
        // costume collection and does not change with the filters.
        ++total;
        if (pd.avatarItemOwnDic.contains(row.avatar_id)) ++owned;
        if (row.item_type != kind || row.avatar_rank != nUIAvararRank) continue;
        listAvatarDB.push_back(&row);
        listAvatarGetOwn.push_back(pd.avatarItemOwnDic.contains(row.avatar_id));
    }
    // The info card follows the first listed costume. When the filters leave nothing, it keeps
    // what it showed before.
    if (!listAvatarDB.empty())
        if (auto* card = cPopCollectionAvatarInfo.Get()) card->SetData(*listAvatarDB.front());
    RefreshNoti();
    shop::SetText(txt_total_num, std::to_string(owned) + "/" + std::to_string(total));
    RefreshCells(contentsAvatar);
}

void PopCollection::OnUpdateInventoryAvatarSlot(CollectionAvatarItem& cell, std::int32_t index) {
    cell.cParent = engine::Handle<PopCollection>(this);
    if (index >= 0 && static_cast<std::size_t>(index) < listAvatarDB.size())
        cell.SetData(listAvatarDB[static_cast<std::size_t>(index)], listAvatarGetOwn[static_cast<std::size_t>(index)]);
    else
        cell.SetData(nullptr, false);
}

void PopCollection::MakeFriend() {
    listFriendDB.clear();
    // Same overlay scheme as for costume ranks, but the grade is used as the index without an
    // offset.
    ShowAll(spr_friendGradeTabDisableList, true);
    if (auto* overlay = At(spr_friendGradeTabDisableList, nUIFriendGrade)) overlay->SetActive(false);
    auto& gd = *GX::gd;
    auto& pd = *GX::pd;
    bool uniqueCollected = false;
    std::int32_t collected = 0;
    std::int32_t total = 0;
    for (const auto& [key, row] : gd.dicUnitFriendDB) {
        // The totals are taken before the grade and unique filters, so they stay the same on every
        // companion tab.
        if (IsListedFriend(row)) {
            ++total;
            if (pd.collectFriendDataList.contains(row.unit_id)) ++collected;
        }
        if (row.unit_grade == -1 || !GameData::IsSameFriendGradeTab(nUIFriendGrade, row.unit_grade)) continue;
        const bool have = pd.collectFriendDataList.contains(row.unit_id);
        // Tested before the unique filter below, so that obj_unique appears for a collected unique
        // companion of this grade even while the non-unique list is open.
        if (row.unique_flag == 1 && have) uniqueCollected = true;
        if (row.unique_flag != nUIFriendUnique) continue;
        // The empty list marks the first row that passes the filters, so the test must come before
        // the push. On the unique list the card is set only if that first row is collected.
        if (listFriendDB.empty() && (nUIFriendUnique == 0 || have))
            if (auto* card = cPopCollectionFriendInfo.Get()) card->SetUIFriendInfo(row.unit_id, this);
        listFriendDB.push_back(&row);
    }
    ShowAll(spr_friendUniqueTabDisableList, true);
    if (auto* overlay = At(spr_friendUniqueTabDisableList, nUIFriendUnique)) overlay->SetActive(false);
    shop::SetShown(obj_unique, uniqueCollected);
    RefreshNoti();
    shop::SetText(txt_total_num, std::to_string(collected) + "/" + std::to_string(total));
    RefreshCells(contentsFriend);
}

void PopCollection::OnUpdateInventoryFriendSlot(CollectFriendItem& cell, std::int32_t index) {
    cell.cParent = engine::Handle<PopCollection>(this);
    if (index >= 0 && static_cast<std::size_t>(index) < listFriendDB.size()) {
        const FriendDB* row = listFriendDB[static_cast<std::size_t>(index)];
        // The flag is true for a companion not yet collected, the opposite of the costume cells,
        // which are passed true when owned.
        cell.SetData(row, !GX::pd->collectFriendDataList.contains(row->unit_id));
    } else {
        cell.SetData(nullptr, false);
    }
}

// ---- tab clicks ------------------------------------------------------------------------------

void PopCollection::DrawBottomTabs() {
    // Tabs are matched by position, so the array has to follow the order of E_UI_Tab_bottom.
    for (std::size_t i = 0; i < spr_bottomTab.size(); ++i) {
        const bool selected = static_cast<std::int32_t>(i) == static_cast<std::int32_t>(eUITab_bottom);
        GameData::SetUISpriteGradient(spr_bottomTab[i].Get(), selected ? 0x7fbeceffu : 0xa9a9a9ffu,
                                      selected ? 0x3fb0e8ffu : 0x878787ffu);
    }
}

void PopCollection::ShowOnlyPanel() {
    shop::SetShown(equipInfo, eUITab_bottom == E_UI_Tab_bottom::EQUIP);
    shop::SetShown(objAvatarInfo, eUITab_bottom == E_UI_Tab_bottom::AVATAR);
    shop::SetShown(friendInfo, eUITab_bottom == E_UI_Tab_bottom::FRIEND);
}

void PopCollection::OnClickBottomTab(E_UI_Tab_bottom tab) {
    // Clicking the open tab again does nothing, which keeps its selection and scroll position.
    if (tab == eUITab_bottom) return;
    // The companion card has a unit on display that must go when the companion tab is not the one
    // shown. This also runs on a switch between equipment and costumes.
    if (tab != E_UI_Tab_bottom::FRIEND)
        if (auto* card = cPopCollectionFriendInfo.Get()) card->DestroyFriendUnit();
    // DrawBottomTabs and ShowOnlyPanel read this field, so it is set before both.
    eUITab_bottom = tab;
    DrawBottomTabs();
    ShowOnlyPanel();
    switch (tab) {
    case E_UI_Tab_bottom::EQUIP:
        SetFirstCollectionItem();
        RefreshUI_equip();
        ResetScroll(grid_equip_slots);
        break;
    case E_UI_Tab_bottom::AVATAR:
        RefreshUI_avatar();
        ResetScroll(contentsAvatar);
        break;
    case E_UI_Tab_bottom::FRIEND:
        MakeFriend();
        ResetScroll(contentsFriend);
        break;
    }
}

// The old selection may not belong to the new grade, so a first set is picked again before the
// refresh hands it to the card. The part tab does the same.
void PopCollection::OnClickEquipGradeTab(E_GRADE grade) {
    if (grade == eUITab_equip_grade) return;
    eUITab_equip_grade = grade;
    SetFirstCollectionItem();
    RefreshUI_equip();
}

void PopCollection::OnClickEquipPartTab(E_UI_Tab_Equip part) {
    if (part == eUITab_equip_part) return;
    eUITab_equip_part = part;
    SetFirstCollectionItem();
    RefreshUI_equip();
}

void PopCollection::OnClickAvatarRank(std::int32_t rank) {
    if (rank == nUIAvararRank) return;
    nUIAvararRank = rank;
    RefreshUI_avatar();
}

void PopCollection::OnClickAvatarType(E_UI_Tab_Avatar type) {
    if (type == eUITab_avatar_part) return;
    eUITab_avatar_part = type;
    RefreshUI_avatar();
}

void PopCollection::OnClickFriendGradeTab(std::int32_t grade) {
    if (grade == nUIFriendGrade) return;
    nUIFriendGrade = grade;
    // A new grade always starts on its non-unique list, whatever was chosen before.
    nUIFriendUnique = 0;
    MakeFriend();
}

void PopCollection::OnClickFriendUnique(std::int32_t unique) {
    if (unique == nUIFriendUnique) return;
    nUIFriendUnique = unique;
    MakeFriend();
}

// These names are used as strings, both in this code, by CallLater and Set_OnClickEvent, and for
// clicks; renaming a method means changing its string in each place. The cells declare their own
// OnClick in the same way below.
void PopCollection::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
    m.Add("OnClickEquipTap", &PopCollection::OnClickEquipTap);
    m.Add("OnClickAvatarTap", &PopCollection::OnClickAvatarTap);
    m.Add("OnClickFriendTap", &PopCollection::OnClickFriendTap);
    m.Add("OnClickFriendNonUniqueTab", &PopCollection::OnClickFriendNonUniqueTab);
    m.Add("OnClickFriendUniqueTab", &PopCollection::OnClickFriendUniqueTab);
    m.Add("OnClickAvatarRank", &PopCollection::OnClickAvatarRank);
    m.Add("InitAnim", &PopCollection::InitAnim);
}

// ---- tab cells --------------------------------------------------------------------------------

void PopCollectionEquipGradeSlot::RefreshUI(E_GRADE selected) {
    // The overlay covers every grade tab except the selected one; RefreshUI_equip calls this for
    // each tab so that the previous one is covered again.
    shop::SetShown(obj_disable, eGrade != selected);
}

void PopCollectionEquipGradeSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &PopCollectionEquipGradeSlot::OnClick);
}
void PopCollectionEquipPartSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &PopCollectionEquipPartSlot::OnClick);
}
void PopCollectionAvatarTypeSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &PopCollectionAvatarTypeSlot::OnClick);
}
void PopCollectionFriendGradeSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &PopCollectionFriendGradeSlot::OnClick);
}
