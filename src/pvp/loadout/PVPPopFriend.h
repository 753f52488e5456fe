/*
 * Declares a popup that browses one filtered list of companions and edits a six-position party
 * through server requests. Tab, page and sort selections sit beside the list being viewed, and a
 * two-valued mode tells browsing from party editing. Edits leave through the equip, unequip and
 * unparty methods and come back through the Callback methods, which take the server's reply
 * records. The detail popup it holds speaks back through callbacks whose signatures match the
 * FriendInfo handlers here. The inline code settles the mode test, the page lock and the child
 * paths.
 */
#pragma once
// The PVP loadout screen of the companion party: the owned companions in pages of 100 by
// grade tab, sortable, beside the six positions of the PVP party. Placing, taking out and
// clearing are requests for loadout page 99; a screen that changed the party closes only
// after its owner has reloaded the player's PVP record.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/ui/Widget.h"
#include "pvp/loadout/PVPLoadoutHooks.h"
#include "pvp/match/PVPPopupBase.h"
#include "ui/RadioButton.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Forward declarations are enough because this header uses these types only through handles,
// shared pointers and references.
class FriendData;
class PVPPopFriend_FriendInfo;
class PVPSlot_Equipped_Friend;
class PVPSlot_FriendItem;
class UIReuseGrid;
class UIReuseScrollView;
struct T_WEB_FRIEND_SET_EQUIP;
struct T_WEB_FRIEND_UNPARTY_ALL;

class PVPPopFriend : public PVPPopupBase, public PVPLoadoutHooks {
public:
    PVPPopFriend();
    PVPPopFriend(const PVPPopFriend&);

    // The values are tab indexes, not table grades: six tabs stand against grades 1 to 8, so
    // compare the two through IsSame_UIType_FriendType and not by number. ENUMMAX equals the
    // number of tabs.
    enum class E_UI_Tab_FriendGrade : std::int32_t { LEGEND = 0, ANCIENT, DIVINE, SDIVINE, HELL, IMMOTAL, ENUMMAX };
    enum class E_PopFriend_Stat : std::int32_t { MAIN = 0, PARTY = 1 };
    using Friend = std::shared_ptr<FriendData>;
    static constexpr std::int32_t kPageSize = 100;
    // Five pages of 100 give room for 500 companions.
    static constexpr std::int32_t kPages = 5;
    static constexpr std::int32_t kPositions = 6;
    static constexpr int kPvpPage = 99;

    // An element may be empty, so test it before use; its index is still the tab number.
    std::vector<std::optional<RadioButton>> button_inven_tab;
    std::vector<std::optional<RadioButton>> button_grade_tab;
    std::array<engine::Handle<PVPSlot_Equipped_Friend>, kPositions> cSlot_equipped_freind;
    engine::Handle<UIReuseScrollView> scrollview_inven;
    engine::Handle<UIReuseGrid> grid_inven;
    engine::Handle<engine::GameObject> obj_friendItem;
    engine::Handle<engine::Label> lb_inven_count;
    std::vector<Friend> list_current_view_friend;
    engine::Handle<engine::GameObject> obj_btn_setParty;
    engine::Handle<engine::GameObject> obj_btn_ok;
    engine::Handle<PVPPopFriend_FriendInfo> cPopFriendInfo;
    /// Played when an inventory cell is pressed; empty is silent.
    std::string snd_slot_click;
    E_PopFriend_Stat e_popFriend_stat = E_PopFriend_Stat::MAIN;
    E_UI_Tab_FriendGrade e_ui_tab_friendGrade = E_UI_Tab_FriendGrade::LEGEND;
    std::int32_t idx_sort_type = 0;
    std::int32_t idx_inven_page = 0;
    // Shared ownership keeps the selected companion alive even if the view list is rebuilt without
    // it.
    Friend cFriendData_Select;
    bool is_change_equipped_pvp_friend = false;

    void InitLink() override;
    void RefreshUI() override;
    void OnClick_Close() override;
    void OpenUI();
    void CloseUI();
    void RefreshUI_Grid();
    void RefreshUI_PageTab();
    void RefreshUI_GradeTab();
    void RefreshUI_PartyButton();
    void RefreshUI_EquippedFriend();
    void Refresh_FriendViewList();

    void OnClick_InvenTab(std::int32_t page);
    void OnClick_GradeTab(std::int32_t tab);
    void OnClick_Sort();
    void OnClick_UnPartyAll();
    void OnClick_SetParty();
    void OnClick_Ok();
    void ChangePopStat(E_PopFriend_Stat stat);
    void SelectFriend(const Friend& friendData);
    void DeselectFriend();
    void OpenFriendInfo(const Friend& friendData);
    void EquipFriend(const Friend& friendData, std::int32_t position);
    void UnEquipFriend(std::int64_t uid);
    [[nodiscard]] bool IsMaxParty(const Friend& friendData) const;
    [[nodiscard]] static std::int32_t GetCountOf(const std::string& unitId);
    void CallbackFriendSetEquip(const T_WEB_FRIEND_SET_EQUIP& reply);
    // Shares its reply type with CallbackFriendSetEquip, so the record type does not say which
    // request was answered; the callback that was registered does.
    void CallbackFriendSetUnEquip(const T_WEB_FRIEND_SET_EQUIP& reply);
    void CallbackFriendUnpartyAll(const T_WEB_FRIEND_UNPARTY_ALL& reply);
    engine::GameObject* Func_CreateSlot();
    void OnUpdateFriendItemSlot(PVPSlot_FriendItem& cell, std::int32_t index);
    [[nodiscard]] Friend GetInventoryFriendData(std::int32_t index) const;
    void OnClick_FriendItem(const Friend& friendData);
    [[nodiscard]] bool IsSelected_FriendItem(const Friend& friendData) const;
    void OnClick_EquippedFriendItem(const Friend& friendData, std::int32_t position);
    [[nodiscard]] static bool IsOpenedFirendSlot(std::int32_t position);
    [[nodiscard]] static std::int32_t GetHeroLevelToUnlock(std::int32_t position);
    [[nodiscard]] bool IsViewType_Party() const { return e_popFriend_stat == E_PopFriend_Stat::PARTY; }
    void OnClick_Close_FriendInfo();
    void OnClick_Equip_FriendInfo(const Friend& friendData);
    void OnClick_UnEquip_FriendInfo(const Friend& friendData);

    /// Whether a companion of a table grade (1 to 8) belongs to a grade tab.
    [[nodiscard]] static bool IsSame_UIType_FriendType(E_UI_Tab_FriendGrade tab, std::int32_t grade);
    /// The page tabs open for a companion inventory size.
    [[nodiscard]] static bool IsLockedPage(std::int32_t page, std::int32_t inventorySize) {
        // Integer division, so just whole hundreds count. A size of 300 gives 3, which opens pages
        // 0 to 2 and locks pages 3 and 4.
        return page >= inventorySize / kPageSize;
    }

    static void DeclareMethods(engine::MethodTable& m);
    /// The children the screen links by path.
    static void Lookups(engine::ChildLookups& l) {
        // The paths are plain strings that have to match the child names in the screen's template.
        // The grade tab names follow the enumerators of E_UI_Tab_FriendGrade in order and
        // spelling, so respelling IMMOTAL here alone would break that link.
        l.Below("Inventory/InvenTab")
            .Below("Inventory/GradeTab/LEGEND")
            .Below("Inventory/GradeTab/ANCIENT")
            .Below("Inventory/GradeTab/DIVINE")
            .Below("Inventory/GradeTab/SDIVINE")
            .Below("Inventory/GradeTab/HELL")
            .Below("Inventory/GradeTab/IMMOTAL")
            .Below("PartySlot/Equipped")
            .Below("Inventory/lb_inven_count")
            .Below("Inventory/ScrollView/Grid/PVPSlot_FriendItem")
            .Below("PartySlot/Button/BtnSetParty")
            .Below("PartySlot/Button/BtnOk")
            .Below("PartySlot/Button/BtnUnPartyAll")
            .Below("BtnSort")
            .Below("BtnClose")
            .Below("SubPop/PopFriendInfo");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // The string is the name the field is known by outside the code; renaming the member does
        // not require changing it.
        f.Add("snd_slot_click", &PVPPopFriend::snd_slot_click);
    }

private:
    [[nodiscard]] bool IsDetailShown() const;
    void SendSetEquip(const FriendData& friendData, std::int32_t position, bool place);
    // The struct keyword in the parameter declares the record type on the spot, which is why it is
    // absent from the forward declarations above.
    void ApplyPartyReply(const struct T_WEB_USER_OPTION* option);
    void ToastMaxParty(const Friend& friendData);
};
