/*
 * Declares the state and handlers of a two-view screen, one view for equipment and one for
 * costumes. The selected view, part tab, page and sort number are kept as plain fields. The
 * entries to show are held in two vectors of shared pointers, which the grid callbacks address by
 * index. Two sub-popups show the details of a selected entry, and the selection fields remember
 * which one that is. Costumes have a second selection, used while one costume is being given the
 * look of another. Lookups names the child objects by path, so those strings have to agree with
 * the screen's object tree.
 */
#pragma once
// The PVP loadout screen of the equipment and costumes: the owned items in pages of 100 by
// part tab beside the ten equipped positions of the PVP loadout, and the owned costumes by
// part tab beside its five costume positions, with the item and costume details that send
// the changes (loadout page 99), set marks, the PVP stat preview and the dressed UI hero.
// It closes only after its owner has reloaded the player's PVP record.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/ui/Widget.h"
#include "pvp/loadout/PVPLoadoutHooks.h"
#include "pvp/match/PVPPopupBase.h"
#include "screens/equipment/EquipTypes.h"
#include "ui/RadioButton.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AvatarData;
class EquipData;
class PVPPopEquip_AvatarInfo;
class PVPPopEquip_EquipInfo;
class PVPSlot_AvatarItem;
class PVPSlot_EquipItem;
class PVPSlot_Equipped_Avatar;
class PVPSlot_Equipped_Equip;
class UIReuseGrid;
class UIReuseScrollView;
namespace GameType {
// The fixed underlying type is what lets this header pass the enum by value without its
// enumerators. It has to stay the same as in the full definition, or the two declarations
// conflict.
enum class E_EquipType : std::int32_t;
}

class PVPPopEquip : public PVPPopupBase, public PVPLoadoutHooks {
public:
    PVPPopEquip();
    PVPPopEquip(const PVPPopEquip&);

    // ENUMMAX is the number of views and not a view itself, so valid view numbers are 0 and 1.
    enum class E_UI_Tab_EquipView : std::int32_t { EQUIP = 0, AVATAR = 1, ENUMMAX = 2 };
    using E_UI_Tab_Equip = GameType::E_UI_Tab_Equip;
    using E_UI_Tab_Avatar = GameType::E_UI_Tab_Avatar;
    using Item = std::shared_ptr<EquipData>;
    using Avatar = std::shared_ptr<AvatarData>;
    // With pages counted from 0, page 2 starts at entry 200 and ends at entry 299.
    static constexpr std::int32_t kPageSize = 100;
    /// Both lists scroll only when they hold more entries than this.
    static constexpr std::int32_t kScrollEntries = 20;
    // Together with kPageSize this gives room for 500 entries, and the valid page numbers are 0 to
    // 4.
    static constexpr std::int32_t kPages = 5;
    // Lookups lists ten equipment containers, one fewer than this value, so the two numbers are
    // not interchangeable.
    static constexpr std::int32_t kPositions = 11;

    // The handles in this class refer to objects without keeping them in place. Get() can give
    // null for a child that was not linked, so test the result before using it.
    engine::Handle<engine::GameObject> obj_view_equip;
    engine::Handle<UIReuseScrollView> scrollView_equip;
    engine::Handle<UIReuseGrid> grid_equip;
    engine::Handle<engine::GameObject> obj_slot_equipItem;
    engine::Handle<engine::GameObject> obj_view_avatar;
    engine::Handle<UIReuseScrollView> scrollView_avatar;
    engine::Handle<UIReuseGrid> grid_avatar;
    engine::Handle<engine::GameObject> obj_slot_avatarItem;
    engine::Handle<engine::Label> lb_inven_count;
    // An element can be empty, which lets a tab without a button keep its index. Test the element
    // before calling the button.
    std::vector<std::optional<RadioButton>> button_equip_tab;
    std::vector<std::optional<RadioButton>> button_inven_tab;
    std::vector<std::optional<RadioButton>> button_view_tab;
    std::vector<std::optional<RadioButton>> button_avatar_tab;
    E_UI_Tab_EquipView e_UI_Tab_EquipView = E_UI_Tab_EquipView::EQUIP;
    // ALL is the starting tab in both views, so no part is singled out until a tab is chosen.
    E_UI_Tab_Equip e_UI_Tab_Equip = E_UI_Tab_Equip::ALL;
    E_UI_Tab_Avatar e_UI_Tab_Avatar = E_UI_Tab_Avatar::ALL;
    std::int32_t idx_current_inven_page = 0;
    /// Linked positions only; empty when the page's container is missing.
    std::vector<engine::Handle<PVPSlot_Equipped_Equip>> cSlot_equipped_equip;
    std::vector<engine::Handle<PVPSlot_Equipped_Avatar>> cSlot_equipped_avatar;
    engine::Handle<engine::GameObject> trf_stat_base;
    engine::Handle<engine::GameObject> trf_stat_pluse;
    engine::Handle<engine::Label> lb_hero_point;
    engine::Handle<engine::GameObject> obj_heroStat;
    engine::Handle<engine::GameObject> obj_btn_heroStat_on;
    engine::Handle<engine::GameObject> obj_btn_equipPoint_on;
    // The vector shares ownership of its records, so clearing or refilling it does not destroy an
    // item that cEquipData_Select still holds.
    std::vector<Item> list_current_view_equip;
    std::vector<Avatar> list_current_view_avatar;
    engine::Handle<engine::GameObject> trf_hero_pos;
    std::int32_t idx_sort_type = 0;
    bool isViewHeroStat = false;
    bool isViewEquipPoint = false;
    engine::Handle<PVPPopEquip_EquipInfo> cPopEquipInfo;
    engine::Handle<PVPPopEquip_AvatarInfo> cPopAvatarInfo;
    Item cEquipData_Select;
    Avatar cAvatarData_Select;
    // Kept apart from cAvatarData_Select because shape mode involves two costumes at once: the one
    // being changed and the one whose look it takes.
    Avatar cAvatarData_ShapeSelect;

    void InitLink() override;
    void RefreshUI() override;
    void OnClick_Close() override;
    void OpenUI();
    void CloseUI();
    void ResetData();
    // The tab handlers take plain integers instead of the enums. Here 0 stands for EQUIP and 1 for
    // AVATAR.
    void OnClick_View_Tab(std::int32_t view);
    void OnClick_Equip_PartTab(std::int32_t tab);
    void OnClick_Avatar_PartTab(std::int32_t tab);
    void OnClick_Inven_Page(std::int32_t page);
    void OnClick_Sort();
    void OnClick_EquipPoint();
    void OnClick_HeroStat();
    engine::GameObject* Func_CreateSlot_EquipItem();
    engine::GameObject* Func_CreateSlot_AvatarItem();
    void OnUpdateEquipItemSlot(PVPSlot_EquipItem& cell, std::int32_t index);
    // The cell and the index arrive separately, so what a cell shows has to follow from the index
    // alone. The index can lie past the last costume: an owned count of 7 still gives 25 entries,
    // which leaves 7 to 24 without one.
    void OnUpdateAvatarItemSlot(PVPSlot_AvatarItem& cell, std::int32_t index);
    void OnClick_EquipItem(const Item& item);
    void OnClick_AvatarItem(const Avatar& avatar);
    void OnClick_EquippedEquipSlot(const Item& item, std::int32_t position);
    void OpenEquipInfo(const Item& item);
    void OpenAvatarInfo(const Avatar& avatar);
    void DeselectEquip();
    void DeselectAvatar();
    void SetAvatarShapeItem(const Avatar& avatar);
    [[nodiscard]] bool IsSelectedEquipItem(const Item& item) const;
    [[nodiscard]] bool IsSelectedAvatarItem(const Avatar& avatar) const;
    [[nodiscard]] bool IsViewEquipPoint() const { return isViewEquipPoint; }
    [[nodiscard]] bool IsAvatarInfoShapeMode() const;
    [[nodiscard]] static bool IsSlotOpened_EquipPosition(std::int32_t position);
    [[nodiscard]] static std::int32_t GetHeroLevelToUnlock(std::int32_t position);
    /// The locked-slot message of a position or item type: its name, then the unlock text.
    [[nodiscard]] static std::string LockedSlotMessage(std::int32_t k);
    [[nodiscard]] bool IsPossible_Equip(const Item& item);
    void OnClick_Close_EquipInfo();
    // Has to run after a change has been stored in the player data, otherwise the preview is
    // worked out from the previous options.
    void CalcPvpStatOption();
    // Returns a second owner of the record, or an empty pointer when no look is picked. The
    // costume details treat an empty pick as leaving shape mode without a request.
    [[nodiscard]] Avatar GetSelect_ShapeAvatar() const { return cAvatarData_ShapeSelect; }
    void SetAvatarShapeMode(bool on);
    // Takes the mode as it was before closing, because the details have already gone back to
    // normal mode when they report the close.
    void OnClick_Close_AvatarInfo(bool wasShapeMode);
    // Tabs and equipped positions do not pair up one to one. Ten positions face six part tabs and
    // ALL, with no tab named for belt, earring or necklace, so a tab number cannot simply be
    // compared with a type number.
    [[nodiscard]] static bool IsSame_UIType_EquipType(E_UI_Tab_Equip tab, GameType::E_EquipType type);
    [[nodiscard]] static bool IsSame_UIType_AvatarType(E_UI_Tab_Avatar tab, GameType::E_EquipType type);
    /// Entries of the costume grid for the owned count: 25, grown in steps of 5 from 26.
    [[nodiscard]] static std::int32_t AvatarGridEntries(std::int32_t owned);
    /// A page tab stays locked until the inventory size reaches it.
    [[nodiscard]] static bool IsLockedPage(std::int32_t page);
    void SetHeroPosition();
    void ResetCostume();
    // Grid cells are filled by index, so the list and the grid's entry count have to be brought up
    // to date together.
    void Refresh_EquipViewList();
    void Refresh_AvatarViewList();
    void RefreshUI_ViewType();
    void RefreshUI_Inventory();
    void RefreshUI_EquipView();
    void RefreshUI_AvatarView();
    void RefreshUI_InvenPage();
    void RefreshUI_EquipTypeTab();
    void RefreshUI_EquippedPage_Equip();
    void RefreshUI_AvatarTypeTab();
    void RefreshUI_EquippedPage_Avatar();
    void SetUI_EquippedSlot_EffectForSet(const std::string& setId, const std::string& textureName);

    static void DeclareMethods(engine::MethodTable& m);
    /// The children the screen links by path.
    static void Lookups(engine::ChildLookups& l) {
        // The left and right RING containers are separate positions, although a single RING part
        // tab serves the list.
        l.Below("Equip/EquippedSlot/Equipiped/Bottom/WEAPON")
            .Below("Equip/EquippedSlot/Equipiped/Bottom/SUB")
            .Below("Equip/EquippedSlot/Equipiped/Bottom/HELM")
            .Below("Equip/EquippedSlot/Equipiped/Bottom/ARMOR")
            .Below("Equip/EquippedSlot/Equipiped/Left/BELT")
            .Below("Equip/EquippedSlot/Equipiped/Left/EARRING")
            .Below("Equip/EquippedSlot/Equipiped/Right/NECKLACE")
            .Below("Equip/EquippedSlot/Equipiped/Right/SHOES")
            .Below("Equip/EquippedSlot/Equipiped/Left/RING")
            .Below("Equip/EquippedSlot/Equipiped/Right/RING")
            .Below("Avatar/EquippedSlot/Equipped/WEAPON")
            .Below("Avatar/EquippedSlot/Equipped/SUB")
            .Below("Avatar/EquippedSlot/Equipped/HELM")
            .Below("Avatar/EquippedSlot/Equipped/ARMOR")
            .Below("Avatar/EquippedSlot/Equipped/WING")
            .Below("Equip/EquipPartTab/WEAPON")
            .Below("Equip/EquipPartTab/SUB")
            .Below("Equip/EquipPartTab/HELM")
            .Below("Equip/EquipPartTab/ARMOR")
            .Below("Equip/EquipPartTab/RING")
            .Below("Equip/EquipPartTab/SHOES")
            .Below("Equip/EquipPartTab/ALL")
            .Below("Avatar/AvatarPartTab/WEAPON")
            .Below("Avatar/AvatarPartTab/SUB")
            .Below("Avatar/AvatarPartTab/HELM")
            .Below("Avatar/AvatarPartTab/ARMOR")
            .Below("Avatar/AvatarPartTab/WING")
            .Below("Avatar/AvatarPartTab/ALL")
            .Below("Equip/InvenTab")
            .Below("BottomMenu/EQUIP")
            .Below("BottomMenu/AVATAR")
            .Below("Equip/ScrollView/Grid/PVPSlot_EquipItem")
            .Below("Avatar/ScrollView/Grid/PVPSlot_AvatarItem")
            .Below("Inventory/lb_inven_count")
            .Below("Info/Status/attr_base")
            .Below("Info/Status/attr")
            .Below("Info/Btn_EquipPoint/lb_point")
            .Below("Info/Btn_EquipPoint/On")
            .Below("Info/Btn_HeroStat/On")
            .Below("Info/PosHero")
            .Below("BtnClose")
            .Below("BtnSort")
            .Below("SubPop/PopEquipInfo")
            .Below("SubPop/PopAvatarInfo");
    }

private:
    [[nodiscard]] bool IsEquipInfoShown() const;
    [[nodiscard]] bool IsAvatarInfoShown() const;
    // Being static and given only the sort number, this has no screen to work on. It cannot reach
    // list_current_view_equip, so a view list already built does not change order through it.
    static void SortEquipList(std::int32_t sort);
    static void SortAvatarList(std::int32_t sort);
    // One helper serves both grids. A list of 20 entries stays still and one of 21 scrolls.
    void RefreshGridScroll(UIReuseGrid* grid);
};
