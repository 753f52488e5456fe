/*
 * Holds the panel's widget handles together with the selected row and the current tab, from which
 * the whole display is redrawn. The tab handlers funnel into ChangeTab and cell picks into Select,
 * and both end in RefreshUI. BannerSlider drives the same paths from outside through OnClickTab,
 * SetScrollView and OnClickItem, in that order. Code that changes the selection or the tab by
 * another way has to call RefreshUI itself, as OnShow does after SetFirstItem.
 */
#pragma once
// The costume shop panel inside the shop screen: the costume shop rows under eight tabs,
// the selected row's costumes, fixed effects, bonuses and price, the lobby hero figure
// dressed in it, and its purchase through the shop screen.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

#include <vector>

class PopShop;
struct AvatarShopDB;

class PopAvatarShop : public engine::Component {
public:
    // The values are compared with AvatarShopDB::sale_type and arrive as plain integers from the
    // banners, so they must not be renumbered. ALL is a filter of its own: it lists rows of any
    // sale_type.
    enum class E_AvatarShopTab { WEAPON = 0, SUB = 1, HELM = 2, ARMOR = 3, WING = 10, PACKAGE = 99, ALL = 100, VIP = 101 };
    /// The icon slot of the bonus costume.
    static constexpr std::size_t kBonusSlot = 5;

    engine::Handle<PopShop> cParent;
    // Parent of the ready-made cells. RefreshUI reuses its children and creates none, so their
    // number caps the list.
    engine::Handle<engine::GameObject> contents;
    engine::Handle<engine::ScrollView> scrollview_contents;
    engine::Handle<engine::Grid> grid_contents;
    engine::Handle<engine::GameObject> obj_info;
    // Indexed by slot together with tf_rank and lb_fixedName: 0 to 4 for the row's costumes,
    // kBonusSlot for the bonus one.
    std::vector<engine::Handle<engine::Sprite>> spr_iconList;
    engine::Handle<engine::Grid> grid_iconList;
    std::vector<engine::Handle<engine::GameObject>> tf_rank;
    engine::Handle<engine::Label> lb_name;
    engine::Handle<engine::Sprite> spr_star;
    std::vector<engine::Handle<engine::Label>> lb_fixedName;
    engine::Handle<engine::Grid> grid_fixedEff;
    engine::Handle<engine::GameObject> obj_bonusRoot;
    engine::Handle<engine::Grid> grid_bonus;
    // Runs parallel to lb_bonus_value: entry i of both shows bonus i of the row.
    std::vector<engine::Handle<engine::Sprite>> spr_bonus_type;
    std::vector<engine::Handle<engine::Label>> lb_bonus_value;
    engine::Handle<engine::GameObject> obj_btnBuy;
    engine::Handle<engine::Label> lb_cost_value;
    engine::Handle<engine::Sprite> spr_cost_type;
    engine::Handle<engine::GameObject> obj_owned;
    // Ordered as GetUISpriteIndex returns it, not by enum value.
    std::vector<engine::Handle<engine::Sprite>> spr_tabList;
    engine::Handle<engine::Label> lb_gold;
    engine::Handle<engine::Label> lb_quest_point;
    // Points into the shop table and is not owned. It stays null until SetFirstItem finds a row or
    // Select is called, so its readers test it first.
    const AvatarShopDB* avatarShopDB = nullptr;
    // Survives hiding the panel, so a reopened panel shows the tab last used.
    E_AvatarShopTab avatarTabIndex = E_AvatarShopTab::ALL;

    void OnClickTabPackage() { ChangeTab(E_AvatarShopTab::PACKAGE); }
    void OnClickTabAll() { ChangeTab(E_AvatarShopTab::ALL); }
    void OnClickTabWeapon() { ChangeTab(E_AvatarShopTab::WEAPON); }
    void OnClickTabSub() { ChangeTab(E_AvatarShopTab::SUB); }
    void OnClickTabHelm() { ChangeTab(E_AvatarShopTab::HELM); }
    void OnClickTabArmor() { ChangeTab(E_AvatarShopTab::ARMOR); }
    void OnClickTabWing() { ChangeTab(E_AvatarShopTab::WING); }
    void OnClickTabVIP() { ChangeTab(E_AvatarShopTab::VIP); }
    /// Runs the handler of a tab value; a value that is no tab runs none.
    void OnClickTab(int tab);
    void OnClickBuyAvatar();
    void OnClickClose();
    void RefreshUI();
    void SetFirstItem();
    // Scrolls so that the cell at the index comes into view; an index below 1 goes to the start.
    // It needs the tab's cells already laid out.
    void SetScrollView(int index);
    // Takes a position among the shown cells, which for a filled list equals the position in
    // Listed().
    void OnClickItem(int index);
    /// Selects a row (the cell tap).
    void Select(const AvatarShopDB& row);
    /// Fills and shows the shop's buy dialog.
    void OpenBuyDialog(const AvatarShopDB& row);
    // Tests the tab alone; the row's ui_show flag is checked in Listed.
    [[nodiscard]] bool IsMatchedTabType(const AvatarShopDB& row) const;
    [[nodiscard]] static int GetUISpriteIndex(E_AvatarShopTab tab);
    /// The rows the current tab lists, in table order.
    [[nodiscard]] std::vector<const AvatarShopDB*> Listed() const;

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // Lists the widget handles. avatarShopDB and avatarTabIndex have no entry, as they are set
        // while the panel runs.
        f.Add("cParent", &PopAvatarShop::cParent)
            .Add("contents", &PopAvatarShop::contents)
            .Add("scrollview_contents", &PopAvatarShop::scrollview_contents)
            .Add("grid_contents", &PopAvatarShop::grid_contents)
            .Add("obj_info", &PopAvatarShop::obj_info)
            .Add("spr_iconList", &PopAvatarShop::spr_iconList)
            .Add("grid_iconList", &PopAvatarShop::grid_iconList)
            .Add("tf_rank", &PopAvatarShop::tf_rank)
            .Add("lb_name", &PopAvatarShop::lb_name)
            .Add("spr_star", &PopAvatarShop::spr_star)
            .Add("lb_fixedName", &PopAvatarShop::lb_fixedName)
            .Add("grid_fixedEff", &PopAvatarShop::grid_fixedEff)
            .Add("obj_bonusRoot", &PopAvatarShop::obj_bonusRoot)
            .Add("grid_bonus", &PopAvatarShop::grid_bonus)
            .Add("spr_bonus_type", &PopAvatarShop::spr_bonus_type)
            .Add("lb_bonus_value", &PopAvatarShop::lb_bonus_value)
            .Add("obj_btnBuy", &PopAvatarShop::obj_btnBuy)
            .Add("lb_cost_value", &PopAvatarShop::lb_cost_value)
            .Add("spr_cost_type", &PopAvatarShop::spr_cost_type)
            .Add("obj_owned", &PopAvatarShop::obj_owned)
            .Add("spr_tabList", &PopAvatarShop::spr_tabList)
            .Add("lb_gold", &PopAvatarShop::lb_gold)
            .Add("lb_quest_point", &PopAvatarShop::lb_quest_point);
    }

private:
    void OnShow() override;
    void OnHide() override;
    void ChangeTab(E_AvatarShopTab tab);
    void SetUITabSprites();
    void SetUISelectedSlotInfo();
    // Writes the effect text of one slot, or an empty one when the costume has no effect to show.
    void SetUIFixed(std::size_t slot, const std::string& avatarId);
    void SetAvatarShopCostume();
    void SetUICost();
    // Turns a slot on but never off; SetUISelectedSlotInfo hides all slots before calling it.
    void ShowCostume(std::size_t slot, const std::string& avatarId);
};
