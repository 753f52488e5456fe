#pragma once
// The companion screen: the party pages above and the owned companions below, in pages of
// 100 by grade tab, with page tabs, a sort button and the four modes of IPopFriendState.

#include "screens/companions/PopFriendState.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "ui/PopBase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class FriendData;
class FriendItem;
class FriendPartySlot;
class FriendToolTip;
class PopAnimCtrl;
class PopExtentInven;
class PopFriendInfo;
class PopFriendSell;
class UIReuseGrid;
struct FriendDB;
struct T_WEB_USER_OPTION;

class PopFriend : public PopBase {
public:
    static constexpr std::int32_t kPageSize = 100;

    engine::Handle<PopAnimCtrl> anim;
    engine::Handle<UIReuseGrid> grid_inventory_slots;
    engine::Handle<engine::GameObject> obj_cell_template;
    std::vector<std::shared_ptr<FriendData>> listInventoryFriendData;
    std::vector<engine::Handle<FriendPartySlot>> cPartySlotList;
    engine::Handle<engine::GameObject> tr_inven_tab;
    engine::Handle<engine::GameObject> tr_grade_tab;
    engine::Handle<engine::GameObject> tr_party_circle_tab;
    engine::Handle<engine::Label> txt_total;
    engine::Handle<engine::GameObject> btnSetParty;
    engine::Handle<engine::GameObject> btnOk;
    engine::Handle<PopExtentInven> cPopExtentInven;
    engine::Handle<PopFriendInfo> cPopFriendInfo;
    engine::Handle<PopFriendSell> cPopFriendSell;
    /// Sound of a tap on an inventory cell.
    std::string snd_slot;
    /// The stat card shown while a party slot is pressed.
    engine::Handle<FriendToolTip> toolTip;
    /// The reforge popup of the companion detail; the lobby's back key waits while it shows.
    engine::Handle<engine::GameObject> popReforgeFriend;

    /// The current mode; the mode objects are made when the screen first shows.
    IPopFriendState* iPopFriendState = nullptr;
    std::shared_ptr<MainPopFriendState> cMainPopFriendState;
    std::shared_ptr<PartyPositionPopFriendState> cPartyPositionPopFriendState;
    std::shared_ptr<SellPopFriendState> cSellPopFriendState;
    std::shared_ptr<RankUpMatPopFriendState> cRankUpMatPopFriendState;

    std::int64_t friend_uid_selected = -1;
    std::int64_t friend_uid_rank_up_selected = -1;
    std::int32_t current_inven_tab_index = 0;
    std::int32_t current_grade_tab_index = 0;
    std::int32_t sortType = 0;
    std::vector<engine::Handle<engine::GameObject>> noti_contents;
    bool init = false;
    std::string needUnitType;
    std::shared_ptr<FriendData> targetFriend;
    const FriendDB* friendDB_equipped = nullptr;
    engine::Handle<engine::TextInput> inputField_partyName;
    std::array<std::string, 6> friendsNames;

    PopFriend();

    void RefreshUI();
    void RefreshUI_inventory();
    void RefreshUI_InvenTab();
    void RefreshUI_GradeTab();
    void RefreshUI_PartyButtons();
    void RefreshUI_PartyCircleTab();
    void RefreshUI_PartySlots();
    void RefreshNoti();
    void OpenFriendInfo(const std::shared_ptr<FriendData>& unit);
    /// Resets the lobby's network wait indicator; filled by the client's start-up.
    static inline std::function<void()> resetWaitIndicator;
    /// The sound of a tap on a companion cell, at the player's effect volume.
    void PlaySlotSound();
    void MakeFriendRankUp(std::shared_ptr<FriendData> target, std::string rule);
    void SetMainPopFriendState();
    void SetPartyPositionPopFriendState();
    void SetSellPopFriendState();
    void SetRankUpMatPopFriendState();
    [[nodiscard]] static bool IsNotiOn_Main();
    void OnClickClose() override;

    void OnClickSort();
    void OnClickInvenTab(std::int32_t index);
    void OnClickGradeTab(std::int32_t index);
    void OnClickInventorySlot(std::int64_t uid);
    void SwitchGradeTab(std::int32_t index);
    void SetSortTypeAndSort();
    [[nodiscard]] std::int32_t GetOpenedInvenTabIndex() const;
    [[nodiscard]] bool IsLockedInvenTab(std::int32_t index) const { return index > GetOpenedInvenTabIndex(); }
    [[nodiscard]] bool IsSelectedInvenTab(std::int32_t index) const { return index == current_inven_tab_index; }
    [[nodiscard]] bool IsSelectedGradeTab(std::int32_t index) const { return index == current_grade_tab_index; }
    void ChangeOrShowExpandInvenTab();
    void ExcuteExpandInvenTab();

    // Party pages and editing.
    void OnClickPartySlot(const std::shared_ptr<FriendData>& unit, std::int32_t position);
    [[nodiscard]] bool IsSlotOpened(std::int32_t position) const;
    [[nodiscard]] static std::int32_t GetHeroLevelToUnlock(std::int32_t position);
    void OnClickToPartyPositioning();
    void SetToPartyPositioning();
    void OnClickExitPartyPositioning();
    void OnClickUnPartyAll();
    void OnClickSetPrev();
    void OnClickSetNext();
    void SubmitFriendsName();
    [[nodiscard]] bool IsMaxParty(std::int64_t uid) const;
    [[nodiscard]] std::int32_t GetCountOf(const std::string& unitId) const;
    void SaveFriendsName(std::int32_t page, const std::string& text);
    void LoadAllFriendsName();
    void ShowCurFriendsName();
    /// Sends the take-out of a placed companion (the server wants position 0 and flag 0).
    void SendUnequip(const FriendData& unit);
    /// Sends the placement of the picked companion at the position.
    void SendEquip(std::int32_t position);
    [[nodiscard]] static std::string MaxPartyMessage(const FriendDB& row);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("anim", &PopFriend::anim)
            .Add("grid_inventory_slots", &PopFriend::grid_inventory_slots)
            .Add("obj_cell_template", &PopFriend::obj_cell_template)
            .Add("cPartySlotList", &PopFriend::cPartySlotList)
            .Add("tr_inven_tab", &PopFriend::tr_inven_tab)
            .Add("tr_grade_tab", &PopFriend::tr_grade_tab)
            .Add("tr_party_circle_tab", &PopFriend::tr_party_circle_tab)
            .Add("txt_total", &PopFriend::txt_total)
            .Add("btnSetParty", &PopFriend::btnSetParty)
            .Add("btnOk", &PopFriend::btnOk)
            .Add("cPopExtentInven", &PopFriend::cPopExtentInven)
            .Add("cPopFriendInfo", &PopFriend::cPopFriendInfo)
            .Add("cPopFriendSell", &PopFriend::cPopFriendSell)
            .Add("snd_slot", &PopFriend::snd_slot)
            .Add("toolTip", &PopFriend::toolTip)
            .Add("noti_contents", &PopFriend::noti_contents,
                 engine::Optional("the tabs' red dots may be fewer than the tabs or hold empty entries"))
            .Add("inputField_partyName", &PopFriend::inputField_partyName)
            .Add("popReforgeFriend", &PopFriend::popReforgeFriend);
    }

protected:
    void OnShow() override;

private:
    void Init();
    void ApplyOption(const T_WEB_USER_OPTION* option);
};
