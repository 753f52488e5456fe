/*
 * Declares the popup and the socket cell it fills. The owner sets the callbacks and calls OpenUI;
 * from then on SetData is what swaps the item, and RefreshUI redraws from the stored fields.
 * InitLink binds the widgets by path, while the item and jewel icons come from the layout through
 * Fields. The popup shares ownership of the item with its cells but merely points at the table
 * row.
 */
#pragma once
// The item detail of the PVP equipment screen: one owned item's name, set, main stat, extra
// options, slot type, pair type and destroyed mark, its set and jewel panels, and the equip
// or unequip button that changes the PVP loadout (page 99) through the server.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "pvp/match/PVPPopupBase.h"
#include "screens/equipment/EquipIconWidgets.h"
#include "ui/RadioButton.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class EquipData;
class EquipIcon;
class JewelIcon;
struct EquipDB;
struct T_WEB_ITEM_EQUIP_USER_ITEM;
namespace engine {
class ScrollView;
}

/// One socket cell of the jewel panel: the socket's jewel icon.
class PVPSlot_EquipInfo_Jewel : public engine::Component {
public:
    // Given by the layout through Fields; SetData does nothing to the icon when this is empty.
    engine::Handle<JewelIcon> cJewelIcon;
    // Shared with the popup, so the item lives on as long as the cell still refers to it.
    std::shared_ptr<EquipData> cEquipData;
    // Position in the item's JewelSlot list, which is also the index of the cell in the jewel
    // grid.
    std::int32_t idx_socket = 0;

    void SetData(std::shared_ptr<EquipData> item, std::int32_t socket);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cJewelIcon", &PVPSlot_EquipInfo_Jewel::cJewelIcon);
    }
};

class PVPPopEquip_EquipInfo : public PVPPopupBase {
public:
    PVPPopEquip_EquipInfo();
    PVPPopEquip_EquipInfo(const PVPPopEquip_EquipInfo&);

    // SET and JEWEL double as indices into button_option, so their values must match the order in
    // which the tabs are bound. NONE means that the item has nothing for either panel; ENUMMAX
    // makes the refresh hide both panels.
    enum class E_UI_Tab_EquipInfo : std::int32_t { SET = 0, JEWEL = 1, ENUMMAX = 2, NONE = 3 };
    using Item = std::shared_ptr<EquipData>;
    // Sent with equip and unequip requests alike, so both act on the same loadout page.
    static constexpr int kPvpPage = 99;

    engine::Handle<EquipIcon> cEquipIcon;
    engine::Handle<engine::GameObject> obj_grade_common, obj_grade_sdivine, obj_grade_hell;
    engine::Handle<engine::Label> lb_name, lb_set, lb_stat_type, lb_init_value, lb_init_scale, lb_stat_value;
    engine::Handle<engine::Sprite> spr_equip_type;
    PairTypeIcon cPairTypeIcon;
    engine::Handle<engine::GameObject> trf_stat_option;
    engine::Handle<engine::GameObject> obj_bottom_option;
    engine::Handle<engine::GameObject> grid_bottom_button;
    // Indexed by tab value. An entry stays empty until InitLink binds it, so test it before use.
    std::array<std::optional<RadioButton>, 2> button_option;
    engine::Handle<engine::GameObject> obj_option_set, obj_option_jewel;
    engine::Handle<engine::ScrollView> scrollView_set_stat;
    engine::Handle<engine::GameObject> trf_set_stat;
    engine::Handle<engine::GameObject> trf_jewel_hall;
    engine::Handle<engine::Label> lb_jewel_hall_stat;
    engine::Handle<engine::GameObject> obj_btn_equip, obj_btn_unEquip;
    engine::Handle<engine::GameObject> obj_option_lock;
    // SetData works this out afresh for the new item; OnClick_Option changes it afterwards.
    E_UI_Tab_EquipInfo e_ui_tab_equipinfo = E_UI_Tab_EquipInfo::NONE;
    // May be null: RefreshUI and the request methods return early in that case.
    Item cEquipData;
    // Table row of cEquipData, not owned here. It can be null while the item is set, so the two
    // need separate tests.
    const EquipDB* cEquipDB = nullptr;
    // Asked by OnClick_Equip before it sends; returning false stops the request.
    std::function<bool(const Item&)> func_isPossible_equip;
    // Runs on the close button and also after a server reply, since the reply closes the popup
    // through OnClick_Close.
    std::function<void()> action_onClick_Close;
    // Runs once the reply's user options have been stored and before the popup closes.
    std::function<void()> action_calcStatOption;

    void SetFunc_IsPossible_Equip(std::function<bool(const Item&)> f) { func_isPossible_equip = std::move(f); }
    void SetAction_OnClick_Close(std::function<void()> a) { action_onClick_Close = std::move(a); }
    void SetAction_CalcStatOption(std::function<void()> a) { action_calcStatOption = std::move(a); }

    void InitLink() override;
    void RefreshUI() override;
    void OnClick_Close() override;
    void OpenUI(const Item& item);
    // Can be called on a popup that is already open to swap the item; it resets the tab choice.
    void SetData(const Item& item);
    // Takes the tab as its enum value; choosing the current tab again does nothing.
    void OnClick_Option(std::int32_t tab);
    void OnClick_Equip();
    // Sends without asking func_isPossible_equip, so a caller that goes past OnClick_Equip has to
    // decide for itself whether equipping is allowed.
    void Equip();
    void OnClick_UnEquip();
    void CallbackItemEquipUserItem(const T_WEB_ITEM_EQUIP_USER_ITEM& reply);
    /// Fills one stat-option row: its star sprite and its description.
    static void SetUI_StatOption(engine::GameObject* row, std::int32_t optionType, float optionValue,
                                 const std::string& starSprite);
    /// The slot-type sprite of an item type.
    [[nodiscard]] static std::string EquipTypeSprite(std::int32_t itemType);
    /// Where an equip of the item goes: its type; a ring to 8, or 9 while 8 is taken.
    [[nodiscard]] static std::int32_t EquipPosition(const EquipDB& row);

    static void DeclareMethods(engine::MethodTable& m);
    /// The children the screen links by path.
    static void Lookups(engine::ChildLookups& l) {
        // These paths mirror the children that InitLink and SetUI_StatOption look up, with the
        // starred entries covering the rows of the stat grid. A child renamed in the layout has to
        // be changed in both places.
        l.Below("BackGround/Common")
            .Below("BackGround/SDivine")
            .Below("BackGround/Hell")
            .Below("BaseOption/lb_name")
            .Below("BaseOption/lb_set")
            .Below("BaseOption/lb_stat_type")
            .Below("BaseOption/lb_init_value")
            .Below("BaseOption/lb_init_scale")
            .Below("BaseOption/lb_stat_value")
            .Below("BaseOption/spr_equip_type")
            .Below("BaseOption/PairType/lb_pair_type")
            .Below("BaseOption/PairType/spr_sword")
            .Below("BaseOption/PairType/spr_ranger")
            .Below("BaseOption/PairType/spr_wizard")
            .Below("StatOption/Grid/*/spr_star")
            .Below("StatOption/Grid/*/lb_desc")
            .Below("Bottom/Button/SET")
            .Below("Bottom/Button/JEWEL")
            .Below("Bottom/Option/Set/ScrollView/Table")
            .Below("Bottom/Option/Jewel/Grid")
            .Below("Bottom/Option/Jewel/lb_jewel_stat")
            .Below("OptionLock")
            .Below("Button/BtnEquip")
            .Below("Button/BtnUnEquip")
            .Below("BtnClose");
    }
    /// The layout gives the item icon.
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cEquipIcon", &PVPPopEquip_EquipInfo::cEquipIcon);
    }

private:
    // Changes the tab and the visibility of the buttons, so it belongs to SetData and not to
    // RefreshUI, where it would undo the player's choice of tab.
    void Check_Bottom_Option();
    void RefreshUI_Grade();
    void RefreshUI_StatOption();
    void RefreshUI_EquipType();
    void RefreshUI_Bottom_Option();
    void RefreshUI_Bottom_Option_Set();
    void RefreshUI_Bottom_Option_Jewel();
    void RefreshUI_Button();
    // Expects cEquipData to be set. The position is a slot number, or -1 to take the item off.
    void Send(std::int32_t position);
};
