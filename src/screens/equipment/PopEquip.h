/*
 * Declares a popup class that keeps its view state in plain public members and reads its widgets
 * through handles listed by name in `Fields`. Clicks arrive as tab numbers, positions or shared
 * pointers to items and costumes, change the selection or view members, and the `RefreshUI`
 * methods bring the widgets in line with them. Equip, jewel, option and inventory changes have
 * matching `Callback` methods that take a typed reply. The item, costume and jewel parts share the
 * same object, so a change to a common member such as `eEquipState` or `isTypePvp` concerns all of
 * them. Panel movement runs separately, through three small timed records at the end of the class.
 */
#pragma once
// The equipment screen: four stat tabs (transfer, jewels, costumes, equipment), the loadout
// of the viewed page or the PVP loadout, the paged inventory with its part tabs and sort,
// the hero stat panel and the embedded sub-views it shows and hides. One instance lives in
// the lobby for the whole visit; the lobby also calls it while hidden.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "data/GameType.h"
#include "screens/equipment/EquipTypes.h"
#include "ui/PopBase.h"
#include "ui/RadioButton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Declarations are enough here because the header uses these types only through pointers,
// references, handles and `shared_ptr`. A source file that reads a member of one of them has to
// include its full definition. Holding one by value in this class would force that include on
// everything that includes this header.
class AvatarAddingOption;
class AvatarData;
class AvatarItem;
class AvatarOptionItem;
struct CustomMotionDB;
class EquipData;
struct EquipDB;
class EquippedSlot_avatar;
class EquipItem;
class EquippedSlot_equip;
class PopAnimCtrl;
class PopAvatarInfo;
class PopDisassemble;
class PopEnhance;
class PopEnhanceMoveResult;
class PopEquipInfo;
class PopExtentInven;
class PopJewelInfo;
class PopOdinJewel;
class PopOdinPower;
class UIReuseGrid;
class UIReuseScrollView;
namespace engine {
class ScrollView;
} // namespace engine
struct T_WEB_ITEM_EQUIP_JEWEL;
struct T_WEB_AVATAR_EQUIP_USER_AVATAR;
struct T_WEB_ITEM_EQUIP_USER_ITEM;
struct T_WEB_ITEM_UNEQUIP_JEWEL;
struct T_WEB_USER_OPTION_ADD_EQUIP_INVEN;
struct T_WEB_USER_OPTION_SET_USER_OPTION;

class PopEquip : public PopBase {
public:
    // `ENUMMAX` is the number of tabs, not a tab. That holds only while the values run from 0
    // without gaps, so a new tab goes before it and moves it up by one.
    enum class E_UI_PopEquip_Stat_Tab { POWER = 0, JEWEL = 1, AVATAR = 2, EQUIP = 3, ENUMMAX = 4 };
    using E_EquipState = GameType::E_EquipState;
    using E_UI_Tab_Equip = GameType::E_UI_Tab_Equip;
    using Item = std::shared_ptr<EquipData>;
    using Avatar = std::shared_ptr<AvatarData>;
    using AvatarOption = std::shared_ptr<AvatarAddingOption>;

    static constexpr int kInvenPage = 100;
    // The two ends lie 340 apart, so a linear move between them in `kPanelSeconds` covers 1360
    // units per second. Changing one end without the time changes the speed as well.
    static constexpr float kPanelClosed = 180;
    static constexpr float kPanelOpen = 520;
    static constexpr float kPanelSeconds = 0.25f;
    static constexpr float kPvpColorSeconds = 0.5f;

    // ---- state ---------------------------------------------------------------------------
    E_EquipState eEquipState = E_EquipState::MAIN;
    // The list shares ownership of its entries, so an item shown here stays alive even after
    // another owner lets go of it. It can therefore hold items that have already left the player's
    // data until it is filled again.
    std::vector<Item> list_inventory_view_equip_data;
    // Null until an item is selected, so test it before use. Like the view list it keeps its item
    // alive, which means a non-null selection does not prove that the item is still owned by the
    // player.
    Item cSelect_EquipData;
    // "~" is the state without a chosen shape, and `ResetAvatarShapeId` writes the same literal
    // back. The two places have to change together, along with any code that compares against it.
    std::string strSelect_AvatarShapeId = "~";
    E_UI_PopEquip_Stat_Tab e_ui_equip_stat_tab = E_UI_PopEquip_Stat_Tab::POWER;
    // The equipment and costume lists each have their own part tab with its own enum, so switching
    // one list's tab leaves the other's as it was.
    E_UI_Tab_Equip eUITab_equip = E_UI_Tab_Equip::WEAPON;
    GameType::E_UI_Tab_Avatar eUITab_avatar = GameType::E_UI_Tab_Avatar::WEAPON;
    int idx_sort_type = 0;
    int curInvenIdx = 0;
    bool isInit = false;
    bool isViewStat = false;
    // Decides which loadout `ViewedSlot` and `ViewedAvatar` read. The same position can give a
    // different item right after this flag changes, so a result fetched before the change must not
    // be reused after it.
    bool isTypePvp = false;
    bool isViewEquipPoint = false;
    // Has to be set before the hide it is meant to affect; setting it afterwards comes too late,
    // because the clean-up has then already run.
    bool bDestroyed = false;
    // Both jewel positions start at -1, which no zero-based cell uses. 0 cannot serve as the empty
    // value, since it is a real cell and also what the key lookups return for an unknown jewel.
    int selectedJewelSlotIndex = -1;
    int selectedJewelInvenIndex = -1;
    /// Entries of the costume and extracted-option grids (their tabs fill the cells).
    int avatarGridEntries = 0;
    int optionGridEntries = 0;
    int initCount = 0;
    /// The jewel type in view, 0 to 3.
    int jewelTapIndex = 0;
    // Costume tab.
    std::vector<Avatar> list_inventory_view_avatar_data;
    std::vector<AvatarOption> list_inventory_view_avatarOption;
    Avatar cSelect_AvatarData;
    AvatarOption cSelect_AvataOption;
    // Custom motions offered for the worn weapon costume; -1 is the default motion.
    std::vector<const CustomMotionDB*> listIdleMotion, listMoveMotion;
    // Both are positions in the lists above. With two custom motions the valid values are -1, 0
    // and 1, so n entries give n + 1 choices. Handle -1 before indexing: converted to the vector's
    // unsigned index type it becomes a huge number. Refilling a list can leave its index past the
    // end, so the two must be updated together. The lists hold plain pointers and do not keep
    // their rows alive.
    int index_idleMotion = -1;
    int index_moveMotion = -1;

    // ---- widgets (editor-set) ------------------------------------------------------------
    engine::Handle<PopAnimCtrl> anim;
    // The handles in this section each have an entry of the same name in `Fields`. A handle added
    // here without one cannot be reached by name through the field table.
    engine::Handle<engine::GameObject> obj_equipSlotInfo, obj_equip, obj_avatar, obj_avatarOption, obj_jewel,
        obj_customMotion, obj_btnSort, obj_grid_pop_stat, jewelInfoBackBtn, obj_hide_when_trans;
    engine::Handle<engine::Label> lb_inven_count;
    engine::Handle<engine::GameObject> trf_pop_stat_tab, trf_equip_part_tab, trf_equip_inven_tab, trf_avatar_part_tab;
    engine::Handle<engine::GameObject> obj_hero_stat, trf_base_attr, attr;
    engine::Handle<engine::Sprite> spr_status_bg;
    engine::Handle<engine::Widget> widget_status_label;
    engine::Handle<engine::GameObject> obj_btn_stat_on, obj_btn_pvp_on, obj_btn_equipPoint_on;
    engine::Handle<engine::Sprite> spr_bg;
    engine::Handle<engine::Label> lb_hero_point, txt_slotNum;
    engine::Handle<engine::GameObject> obj_equip_slot_page, trf_equipped_slot;
    engine::Handle<engine::GameObject> noti_equip, noti_avatar;
    engine::Handle<engine::AudioSource> snd_slot;
    engine::Handle<UIReuseScrollView> scrollview_equip_inven;
    engine::Handle<UIReuseGrid> grid_equip_inven, grid_avatar_inven, grid_avatar_option;
    engine::Handle<engine::GameObject> obj_slot_equipItem;
    std::vector<engine::Handle<EquippedSlot_equip>> cEquippedSlot_equip;
    std::vector<engine::Handle<engine::Texture>> equipSlotSetEffList;
    std::vector<engine::Handle<engine::GameObject>> equipedAvatarIconList;
    engine::Handle<UIReuseScrollView> scrollview_avatar_inven, scrollview_avatarAddingOption_inven;
    engine::Handle<engine::GameObject> obj_slot_avatarItem, obj_slot_avatarAddingOption;
    /// Root of the three option lines of the selected extracted option.
    engine::Handle<engine::GameObject> avatarOptionAttr;
    std::vector<engine::Handle<EquippedSlot_avatar>> cEquippedSlot_avatar;
    engine::Handle<PopEquipInfo> cPopEquipInfo;
    engine::Handle<PopEnhance> cPopEnhance;
    engine::Handle<PopDisassemble> cPopDisassemble;
    engine::Handle<PopAvatarInfo> cPopAvatarInfo;
    engine::Handle<PopOdinPower> cOdinPower;
    /// The transfer's result popup; the transfer panel opens it.
    engine::Handle<PopEnhanceMoveResult> cPopEnhanceMoveResult;
    engine::Handle<PopJewelInfo> cJewelInfo;
    engine::Handle<PopOdinJewel> cPopOdinJewel;
    engine::Handle<PopExtentInven> cPopExtentInven;
    /// The reforge popup of the screen's item detail; the lobby's back key waits while it shows.
    engine::Handle<engine::GameObject> popReforge;
    /// The jewel tab: its scroll view, the cells (child i shows level index i) and the type
    /// tab buttons' base and icon sprites, in type order.
    engine::Handle<engine::ScrollView> jewelScrollview;
    engine::Handle<engine::GameObject> jewelContents;
    // Type order is the numbering used by the four jewel tab handlers: 0 weapon, 1 sub, 2 helm, 3
    // armor. Both lists need their entries in that order, or a click on one type would light up
    // the sprites of another.
    std::vector<engine::Handle<engine::Sprite>> spr_jewelTabTypeBg, spr_jewelTabTypeIcon;

    /// Tab buttons, built by `Init` from the children of their parents.
    std::vector<RadioButton> button_equip_stat_tab, button_equip_part_tab, button_equip_inven_tab,
        button_avatar_part_tab;

    // ---- frame ---------------------------------------------------------------------------
    void Init();
    void SetPopState(E_EquipState state);
    void SetEquipStat(E_EquipState state);
    void CloseSubPops(bool keepEquipViews);
    void Make() override;
    void RefreshUI();
    void RefreshUI_PopStatTab();
    void RefreshUI_EquippedSlot_Circle();
    void RefreshUI_EquipInfo_Stat();
    // Takes a plain int, which the language does not check against `E_UI_PopEquip_Stat_Tab`. Tabs
    // are 0 to 3; a 4 would convert without complaint to `ENUMMAX`, which names no tab.
    void OnClick_PopStatTab(int tab);
    void OnToggleEquip();
    void OnClick_Stat();
    void OnClick_Pvp();
    void OnClick_EquipPoint();
    [[nodiscard]] bool IsShowEquipPoint() const { return isViewEquipPoint; }
    void OnClickClose() override;
    void CloseCallBack();
    void RefreshUI_equipped_slot();
    /// Rebuilds the screen's loadout and inventory from the player state.
    void InitEquip();
    void RefreshNoti();
    /// The lobby badge of the equipment button: new items or costumes wait.
    [[nodiscard]] static bool IsNotiOn_Main();
    void ResetType();
    /// Marks the application's quit: the hide clean-up is then skipped.
    void SetDestroyed() { bDestroyed = true; }

    // ---- jewel tab (PopEquipJewel.cpp) ---------------------------------------------------
    using JewelKey = std::optional<std::string>;
    /// Opens the tab on a jewel; a tab of -1 finds the tab from the key and shows all four.
    void OpenUIJewel(const JewelKey& jewelKey, int tabIndex);
    void ShowAllJewelTab();
    void ShowOnlyOneJewelTab(int tabIndex);
    /// The grid position of a jewel id (type, level index); 0 when no cell holds it.
    [[nodiscard]] static int GetUITabIndex(const JewelKey& jewelKey);
    // 0 is also the position of a real first cell, so the result alone does not tell a jewel found
    // there from an unknown one. A caller that needs the difference has to look at the key itself.
    [[nodiscard]] static int GetUIInvenIndex(const JewelKey& jewelKey);
    void SetUIJewelTap();
    void SetUIJewelInven();
    void RefreshUI_jewel_slots();
    void RefreshUI_ByTypeTab();
    // An empty optional is how a missing jewel is expressed, kept apart from any string value.
    // Check it before reading the string, since dereferencing an empty optional is undefined.
    [[nodiscard]] JewelKey GetJewelKeySelected() const;
    // These four take no arguments and pass a fixed type number on; `OnClickJewelTabHelm`, for
    // example, calls `OnClickJewelTab(2)`. The numbers have to agree with `jewelTapIndex` and with
    // the order of the tab sprite lists, so reordering the types means changing all of these
    // together.
    void OnClickJewelTabWeapon() { OnClickJewelTab(0); }
    void OnClickJewelTabSub() { OnClickJewelTab(1); }
    void OnClickJewelTabHelm() { OnClickJewelTab(2); }
    void OnClickJewelTabArmor() { OnClickJewelTab(3); }
    void OnClickJewelTab(int type);
    // Neither this nor `SetUnEquipJewel` takes an argument, so the caller cannot name the jewel or
    // the slot. The selection has to be in place before the call.
    void SetEquipJewel();
    void SetUnEquipJewel();
    // The reply is only borrowed for the call. Copy whatever is needed later instead of keeping a
    // pointer or reference into it; the same goes for the other reply callbacks of this class.
    void CallbackEquipJewel(const T_WEB_ITEM_EQUIP_JEWEL& reply);
    void CallbackUnEquipJewel(const T_WEB_ITEM_UNEQUIP_JEWEL& reply);
    static void DeclareJewelMethods(engine::MethodTable& m);

    // ---- inventory -----------------------------------------------------------------------
    engine::GameObject* Func_CreateSlot_EquipItem();
    // Cells are created without an index and receive one only here, so a cell is not bound to one
    // entry. Set everything the cell shows on each update, including the parts that are switched
    // off, or content from an earlier index can remain. The index is signed and must lie within
    // the view list, because `operator[]` on a vector does not check it.
    void OnUpdateEquipItemSlot(EquipItem& cell, std::int32_t index);
    void Refresh_EquipInvenItem();
    void OnClick_EquipPartTab(int tab);
    void OnClick_EquipInvenTab(int page);
    void OnClick_AvatarPartTab(int tab);
    void OnClick_Sort();
    void OnClickSlot_EquipItem(const Item& item);
    void AddDisassembleEquipData(std::int64_t uid);
    // The parameter is a reference to a shared pointer, not a copy. If a caller passes
    // `cSelect_EquipData` itself, resetting that member inside the call also empties `item`;
    // likewise, refilling the view list invalidates a reference to one of its elements. Take a
    // local copy first when the method changes either of them.
    void SelectEquipItem(const Item& item);
    void DeSelectEquipItem();
    void OpenEquipInfo(const Item& item);
    // Returned by value, so the ids stay usable while the view list is rebuilt or items are
    // removed during the loop over them.
    [[nodiscard]] std::vector<std::int64_t> GetInventoryView_GradeList(GameType::E_GRADE grade) const;
    // Static, like `OpenInvenPages`: neither has direct access to the screen's members, so the
    // tab, sort or selection in view is not an input to the result.
    [[nodiscard]] static std::int32_t GetCostAddEquipInven();
    [[nodiscard]] static std::int32_t OpenInvenPages();
    void OnExtendInvenOk();
    void CallbackUserOptionAddEquipInven(const T_WEB_USER_OPTION_ADD_EQUIP_INVEN& reply);
    // The tests used on items take a plain pointer because they only look at the item for the
    // length of the call. They do not share ownership, so the pointer must not be stored.
    [[nodiscard]] bool IsSelected_EquipItem(const EquipData* item) const;
    [[nodiscard]] engine::Color GetColor_CheckClass_EquipItem(const EquipData* item) const;
    [[nodiscard]] bool IsDisassembleList_EquipItem(const EquipData* item) const;
    // Despite the question in its name this returns a colour to apply, not a yes or no.
    // `IsEquipped_CurrentPage_AvatarItem` does the same for costumes.
    [[nodiscard]] engine::Color IsEquippedEquip_CurrentPage_EquipItem(const EquipData* item) const;
    // Tab and item type are two different enums, so belonging to a tab is a mapping between them
    // and not a comparison of numbers. A new equipment type or tab has to be considered here, and
    // in `IsSameTab_AvatarItem` for costumes.
    [[nodiscard]] static bool IsSameTab_EquipItem(E_UI_Tab_Equip tab, GameType::E_EquipType type);
    void RefreshUI_EquipPartTab();
    void RefreshUI_EquipInvenTab();
    void RefreshUI_EquipInventory();

    // ---- costume tab (PopEquipAvatar.cpp) -------------------------------------------------
    /// Cell functions of the costume and extracted-option grids and the slot clicks.
    void InitAvatar();
    engine::GameObject* Func_CreateSlot_AvatarItem();
    void OnUpdateAvatarItemSlot(AvatarItem& cell, std::int32_t index);
    void Refresh_AvatarInvenItem();
    /// Grows the costume grid to hold every owned costume.
    void CheckAvatarGrid();
    void MakeAvatar();
    engine::GameObject* Func_CreateSlot_AvatarOptionItem();
    void OnUpdateAvatarOptionItemSlot(AvatarOptionItem& cell, std::int32_t index);
    void Refresh_AvatarOptionInvenItem();
    void RefreshFromSlot();
    [[nodiscard]] static bool IsSameTab_AvatarItem(GameType::E_UI_Tab_Avatar tab, GameType::E_EquipType type);
    void RefreshUI_AvatarPartTab();
    void RefreshUI_AvatarInventory();
    void RefreshUI_EquippedSlot_Avatar();
    void RefreshUI_AvatarAddingOption();
    void OnClickSlot_AvatarItem(const Avatar& avatar);
    void SelectAvatarItem(const Avatar& avatar);
    void OpenAvatarInfo(const Avatar& avatar);
    void OnClickSlot_AvatarOptionItem(const AvatarOption& option);
    void DeSelectAvatarItem();
    void DeSelectAllAvatarItem();
    void OnClickAvatarOption();
    [[nodiscard]] bool IsSelected_AvatarItem(const AvatarData* avatar) const;
    [[nodiscard]] engine::Color GetColor_Check_AvatarItem(const AvatarData* avatar) const;
    [[nodiscard]] engine::Color IsEquipped_CurrentPage_AvatarItem(const AvatarData* avatar) const;
    [[nodiscard]] bool IsSelected_AvatarOptionItem(const AvatarAddingOption* option) const;
    [[nodiscard]] bool IsPossibleEquip_Avatar(const AvatarData* avatar) const;
    void SetEquipAvatar(const Avatar& avatar);
    void SetUnEquipAvatar(const Avatar& avatar);
    void CallbackEquipUserAvatar(const T_WEB_AVATAR_EQUIP_USER_AVATAR& reply);
    // Hands out a further owner of the option, so the caller's copy stays valid if the selection
    // changes afterwards. It is null while nothing is selected.
    [[nodiscard]] AvatarOption GetSelected_AvatarAddingOption() const { return cSelect_AvataOption; }
    void SetAvatarShpaeMode_AvatarInfo(const Avatar& avatar);
    [[nodiscard]] std::string GetSelectAvatarShapeId() const;
    void ResetAvatarShapeId() { strSelect_AvatarShapeId = "~"; }
    void ShowAvatarOption();
    void ShowUIAvatarOptionScroll(bool shown);
    void ShowAvatarShapeButton(bool shown);
    /// The three option lines "Opt_0" to "Opt_2" under a root for a costume type.
    void SetUIAvatarOption(engine::GameObject* root, int avatarType, const std::int32_t* types, const float* values,
                           int count) const;
    [[nodiscard]] static bool IsLimitAvatarOption(int avatarType, int optionType);
    /// The viewed loadout's costume of a position.
    [[nodiscard]] Avatar ViewedAvatar(int position) const;

    // ---- custom motions (PopEquipMotion.cpp) ------------------------------------------------
    void SetCustomMotion();
    void InitCustomMotion();
    [[nodiscard]] std::string GetDefaultMoveClipName() const;
    void OnClickIdleMotion();
    void OnClickMoveMotion();

    // ---- loadout -------------------------------------------------------------------------
    [[nodiscard]] static bool IsSlotOpened_EquippedPosition(int position);
    // Takes the same position number as `IsSlotOpened_EquippedPosition` and `ShowLockedSlotToast`.
    // The level reported here and the test for an open slot have to follow one rule, or a player
    // who has reached the announced level could still find the slot shut.
    [[nodiscard]] static int GetHeroLevelToUnlock(int position);
    void OnClickSlot_EquippedEquipItem(const Item& item, int position);
    [[nodiscard]] bool IsPossibleEquip_Equip(const EquipData* item) const;
    // `row` is a plain pointer and is not owned. If it is needed once the call has returned, for
    // instance while waiting for a reply, look the row up again or make sure it lives that long.
    void SetEquip(const Item& item, const EquipDB* row);
    void SetUnEquip(const Item& item);
    void CallbackItemEquipUserItem(const T_WEB_ITEM_EQUIP_USER_ITEM& reply);
    void OnClickEquipSetPrev();
    void OnClickEquipSetNext();
    void SetEquipSlotIndex();
    void CallbackUserOptionSetUserOption(const T_WEB_USER_OPTION_SET_USER_OPTION& reply);
    void RefreshUI_EquippedSlot_Equip();
    void SetUIEquipSlotEffect();
    void SetUIEquipSlotEffectForSet(const std::string& setId, const std::string& textureName);
    /// The viewed loadout: the PVP loadout in the PVP view, else the current page.
    [[nodiscard]] Item ViewedSlot(int position) const;

    static void DeclareMethods(engine::MethodTable& m);
    /// The costume option lines SetUIAvatarOption fills, below the given field.
    static void AvatarOptionLookups(engine::ChildLookups& l, const std::string& optionsField);
    /// The costume option lines and the stat panel's labels.
    static void Lookups(engine::ChildLookups& l);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // `main` is not declared in this class; it comes from `PopBase` and is listed here with
        // the screen's own fields. The strings are the lookup names, so a C++ member can be
        // renamed freely as long as its string stays, odd spellings such as
        // "equipedAvatarIconList" included. View state and the tab button lists have no entry,
        // since they are set while the program runs.
        f.Add("main", &PopEquip::main)
            .Add("anim", &PopEquip::anim)
            .Add("obj_equipSlotInfo", &PopEquip::obj_equipSlotInfo)
            .Add("obj_equip", &PopEquip::obj_equip)
            .Add("obj_avatar", &PopEquip::obj_avatar)
            .Add("obj_avatarOption", &PopEquip::obj_avatarOption)
            .Add("obj_jewel", &PopEquip::obj_jewel)
            .Add("obj_customMotion", &PopEquip::obj_customMotion)
            .Add("obj_btnSort", &PopEquip::obj_btnSort)
            .Add("obj_grid_pop_stat", &PopEquip::obj_grid_pop_stat)
            .Add("jewelInfoBackBtn", &PopEquip::jewelInfoBackBtn)
            .Add("obj_hide_when_trans", &PopEquip::obj_hide_when_trans)
            .Add("lb_inven_count", &PopEquip::lb_inven_count)
            .Add("trf_pop_stat_tab", &PopEquip::trf_pop_stat_tab)
            .Add("trf_equip_part_tab", &PopEquip::trf_equip_part_tab)
            .Add("trf_equip_inven_tab", &PopEquip::trf_equip_inven_tab)
            .Add("trf_avatar_part_tab", &PopEquip::trf_avatar_part_tab)
            .Add("obj_hero_stat", &PopEquip::obj_hero_stat)
            .Add("trf_base_attr", &PopEquip::trf_base_attr)
            .Add("attr", &PopEquip::attr)
            .Add("spr_status_bg", &PopEquip::spr_status_bg)
            .Add("widget_status_label", &PopEquip::widget_status_label)
            .Add("obj_btn_stat_on", &PopEquip::obj_btn_stat_on)
            .Add("obj_btn_pvp_on", &PopEquip::obj_btn_pvp_on)
            .Add("obj_btn_equipPoint_on", &PopEquip::obj_btn_equipPoint_on)
            .Add("spr_bg", &PopEquip::spr_bg)
            .Add("lb_hero_point", &PopEquip::lb_hero_point)
            .Add("txt_slotNum", &PopEquip::txt_slotNum)
            .Add("obj_equip_slot_page", &PopEquip::obj_equip_slot_page)
            .Add("trf_equipped_slot", &PopEquip::trf_equipped_slot)
            .Add("noti_equip", &PopEquip::noti_equip)
            .Add("noti_avatar", &PopEquip::noti_avatar)
            .Add("snd_slot", &PopEquip::snd_slot)
            .Add("scrollview_equip_inven", &PopEquip::scrollview_equip_inven)
            .Add("grid_equip_inven", &PopEquip::grid_equip_inven)
            .Add("grid_avatar_inven", &PopEquip::grid_avatar_inven)
            .Add("grid_avatar_option", &PopEquip::grid_avatar_option)
            .Add("obj_slot_equipItem", &PopEquip::obj_slot_equipItem)
            .Add("cEquippedSlot_equip", &PopEquip::cEquippedSlot_equip)
            .Add("equipSlotSetEffList", &PopEquip::equipSlotSetEffList)
            .Add("equipedAvatarIconList", &PopEquip::equipedAvatarIconList)
            .Add("cPopEquipInfo", &PopEquip::cPopEquipInfo)
            .Add("cPopEnhance", &PopEquip::cPopEnhance)
            .Add("cPopDisassemble", &PopEquip::cPopDisassemble)
            .Add("cPopAvatarInfo", &PopEquip::cPopAvatarInfo)
            .Add("cOdinPower", &PopEquip::cOdinPower)
            .Add("cPopEnhanceMoveResult", &PopEquip::cPopEnhanceMoveResult)
            .Add("cJewelInfo", &PopEquip::cJewelInfo)
            .Add("cPopOdinJewel", &PopEquip::cPopOdinJewel)
            .Add("cPopExtentInven", &PopEquip::cPopExtentInven)
            .Add("popReforge", &PopEquip::popReforge)
            .Add("jewelScrollview", &PopEquip::jewelScrollview)
            .Add("jewelContents", &PopEquip::jewelContents)
            .Add("spr_jewelTabTypeBg", &PopEquip::spr_jewelTabTypeBg)
            .Add("spr_jewelTabTypeIcon", &PopEquip::spr_jewelTabTypeIcon)
            .Add("scrollview_avatar_inven", &PopEquip::scrollview_avatar_inven)
            .Add("obj_slot_avatarItem", &PopEquip::obj_slot_avatarItem)
            .Add("scrollview_avatarAddingOption_inven", &PopEquip::scrollview_avatarAddingOption_inven)
            .Add("obj_slot_avatarAddingOption", &PopEquip::obj_slot_avatarAddingOption)
            .Add("avatarOptionAttr", &PopEquip::avatarOptionAttr)
            .Add("cEquippedSlot_avatar", &PopEquip::cEquippedSlot_avatar);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    /// One property moving linearly over a time; `done` runs once at its end.
    struct Glide {
        // A linear run is at from + (to - from) * elapsed / seconds: from 180 to 520 over 0.25 s
        // it stands at 316 after 0.1 s. With `seconds` at its default 0 that fraction has no
        // value, so a glide that was never started must keep `running` false.
        float from = 0, to = 0, elapsed = 0, seconds = 0;
        bool running = false;
        // Calling an empty `std::function` throws, so both callbacks have to be tested or always
        // supplied.
        std::function<void(float)> apply;
        std::function<void()> done;
    };
    void OnUpdate() override;
    /// Leaves the current state; `rebuild` goes back to the first page through the tabs.
    void LeaveState(bool rebuild);
    void UIStatAnimation();
    void FillStatPanel();
    // A glide has room for a single run with a single `done`. Starting the same one again replaces
    // the earlier run, so do not put work into `done` that must happen even when the movement is
    // cut short.
    void StartGlide(Glide& glide, float from, float to, float seconds, std::function<void(float)> apply,
                    std::function<void()> done);
    // Static, and given its time step from outside, so a step touches only the glide passed in and
    // whatever its callbacks capture.
    static void StepGlide(Glide& glide, float dt);
    void PlaySlotSound();
    void ShowLockedSlotToast(int position) const;

    // Separate records let height, alpha and colour overlap, each with its own length, such as
    // 0.25 s for the panel and 0.5 s for the PVP colour. They are members, so their callbacks are
    // destroyed with the screen and may capture `this`; other captured objects need their own
    // guarantee that they live long enough.
    Glide heightGlide_, alphaGlide_, colorGlide_;
};
