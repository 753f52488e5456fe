#pragma once
// The random-box shop: five tabs of box products (equipment, companions, costumes, event
// boxes paid with event coins, and the time sale the server lists), each product a cell
// with its price, the one or ten-plus-one choice and, for three boxes, a daily free draw.
// It swaps with the lobby while the lobby's fade covers the screen.

#include "data/tables/BoxTables.h"
#include "data/tables/GoodsTables.h"
#include "engine/GameObject.h"
#include "screens/shop/PopBuyRandomBox.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "ui/PopBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Panel;
}
class PopBuyRandomBox;
class PopOpenRandomBox;
class SlotRandomBoxItem;
struct MatInfoDB;
struct T_WEB_RANDOM_BOX_GET_EVENT_RANDOMBOX_LIST;

class PopRandomBox : public PopBase {
public:
    enum class RandomBoxType { e_Boxequip = 0, e_Boxfriend = 1, e_Boxavatar = 2, e_Boxevent = 3, e_Timesale = 4 };
    static constexpr int kTabs = 5;

    /// The box-opening popup; the lobby's back key waits while it shows.
    engine::Handle<engine::GameObject> cPopOpenRandomBox;
    engine::Handle<PopBuyRandomBox> cPopBuyRandomBox;

    RandomBoxType BoxType = RandomBoxType::e_Boxequip;
    /// The `tab_type` whose rows fill the current tab ("time" for the time sale).
    std::string typename_;
    int i_timesale_page = 1;
    int i_timesale_Maxpage = 1;
    std::int64_t l_Timesale_endTime = 0;
    std::optional<RandomBoxDB> cTimesaleDB;
    bool bOpen = false;
    bool init = false;

    // Tabs: button sprite, label, toggle and content panel at the same index.
    std::vector<engine::Handle<engine::Sprite>> tabSprites;
    std::vector<engine::Handle<engine::Label>> tabLabels;
    std::vector<engine::Handle<engine::Toggle>> toggles;
    std::vector<engine::Handle<engine::GameObject>> panels;
    /// piece_equip, soul_stone, oracle, user_quest_point, immortal_coin.
    std::vector<engine::Handle<engine::Label>> lb_Money;
    engine::Handle<engine::GameObject> tr_eventcoin; ///< the coin cells are its children
    engine::Handle<engine::GameObject> tr_eventslot; ///< the event cells are its children
    engine::Handle<engine::GameObject> obj_timesale;
    engine::Handle<engine::Label> lb_Name;
    engine::Handle<engine::Label> lb_Time;
    engine::Handle<engine::Label> lb_TimesalePage;
    engine::Handle<SlotRandomBoxItem> TimeSlot;
    engine::Handle<engine::GameObject> obj_mainPop;
    engine::Handle<engine::GameObject> obj_Pos; ///< the model anchor of a companion or costume sale
    engine::Handle<engine::GameObject> tr_item; ///< the equipment preview grid; its children carry EquipView
    /// The companion model of a companion time sale; the screen destroys it when it changes or closes.
    engine::Handle<engine::GameObject> curUnit;
    engine::Handle<engine::GameObject> trEventMoneyList; ///< the coin strip that slides in on the event tab

    /// Seconds of the tab entry animation.
    float itemAnimTime = 0.3f;
    /// The entry-animation widgets (the panels of the first three tabs' cells and of the time-sale
    /// cell), collected at the first showing.
    std::vector<engine::Handle<engine::Panel>> widgets_equip, widgets_friend, widgets_avatar;
    engine::Handle<engine::Panel> widget_timeSale;

    static constexpr const char* kFriendModelFolder = "Prefabs/UI/Friend/";
    static constexpr float kFriendModelScale = 1.2f;

    void SetTopData();
    void RefreshUI();
    void SetTimeSale(const RandomBoxDB& row);
    void RefreshEvent(const std::string* costtype);
    void SetEventSlot(const std::string& costtype);
    void RefreshSlot(int unused = 0);
    [[nodiscard]] PopOpenRandomBox* OpenView() const;

    void OnclickSetEquip();
    void OnclickSetFriend();
    void OnclickSetAvatar();
    void OnclickSetEvent();
    void OnclickSetTimeSale();
    void OnclickTimeNextPage();
    void OnclickTimePrevPage();
    void CallbackGetEventList(const T_WEB_RANDOM_BOX_GET_EVENT_RANDOMBOX_LIST& reply);
    void CloseCallback();
    void OnFadeAnimationTrigger();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cPopOpenRandomBox", &PopRandomBox::cPopOpenRandomBox)
            .Add("cPopBuyRandomBox", &PopRandomBox::cPopBuyRandomBox)
            .Add("tabSprites", &PopRandomBox::tabSprites)
            .Add("tabLabels", &PopRandomBox::tabLabels)
            .Add("toggles", &PopRandomBox::toggles)
            .Add("panels", &PopRandomBox::panels)
            .Add("lb_Money", &PopRandomBox::lb_Money)
            .Add("tr_eventcoin", &PopRandomBox::tr_eventcoin)
            .Add("tr_eventslot", &PopRandomBox::tr_eventslot)
            .Add("obj_timesale", &PopRandomBox::obj_timesale)
            .Add("lb_Name", &PopRandomBox::lb_Name)
            .Add("lb_Time", &PopRandomBox::lb_Time)
            .Add("lb_TimesalePage", &PopRandomBox::lb_TimesalePage)
            .Add("TimeSlot", &PopRandomBox::TimeSlot)
            .Add("obj_mainPop", &PopRandomBox::obj_mainPop)
            .Add("obj_Pos", &PopRandomBox::obj_Pos)
            .Add("tr_item", &PopRandomBox::tr_item)
            .Add("trEventMoneyList", &PopRandomBox::trEventMoneyList);
    }

protected:
    void OnShow() override;
    void OnUpdate() override;

private:
    void SetRightBtn();
    /// The current tab's entry: its cells rise into place and fade in one after another, the coin
    /// strip slides in, or the time-sale cell rises.
    void ItemAnimation();
    void CollectAnimWidgets();
    void RiseIn(engine::Panel& widget, float delay);
    /// Puts the lobby hero back at its main place in its own look.
    static void RestoreLobbyHero();
    void DestroyCurUnit();
    void ShowSalePreview(const RandomBoxDB& row);
    void ChooseTab(RandomBoxType tab, const char* rows);
    [[nodiscard]] bool ToggleOn(RandomBoxType tab) const;
    std::uint64_t fadeListener_ = 0;
};

/// One product cell of the random-box shop.
class SlotRandomBoxItem : public engine::Component {
public:
    std::optional<RandomBoxDB> cRandomBoxDB;
    engine::Handle<PopRandomBox> cParent;
    engine::Handle<engine::GameObject> MianPop;
    bool CheckTen = false;
    bool bFreeBuy = false;
    bool init = false;

    engine::Handle<engine::Label> lb_FreeTime;
    engine::Handle<engine::GameObject> obj_FreeBtn;
    engine::Handle<engine::GameObject> obj_BuyBtn;
    engine::Handle<engine::GameObject> obj_CheckBox;
    engine::Handle<engine::GameObject> spr_Check;
    engine::Handle<engine::Sprite> spr_Icon;
    engine::Handle<engine::GameObject> obj_Icon;
    engine::Handle<engine::Label> lb_Name;
    engine::Handle<engine::Label> lb_Desc;
    engine::Handle<engine::Label> lb_Count;
    engine::Handle<engine::Sprite> spr_Grade;
    engine::Handle<engine::Sprite> spr_Cost_type;
    engine::Handle<engine::Label> lb_Cost_value;
    engine::Handle<engine::GameObject> obj_None_DB;
    /// The icon sheet the icon is drawn from (0 to 3).
    int atlas = 0;

    void SetData(const RandomBoxDB* row, PopRandomBox* parent);
    void RefreshRandomBoxUI();
    void OnclickCheck();
    void OnclickOpenBox();
    void OnclickEventitem();
    void BuyRandomboxopen(bool TenBox);
    void FreeTime(std::int64_t next);
    /// The next free time of a box with a daily free draw; none for the others.
    [[nodiscard]] static std::optional<std::int64_t> NextFreeTime(const RandomBoxDB& row);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("MianPop", &SlotRandomBoxItem::MianPop)
            .Add("lb_FreeTime", &SlotRandomBoxItem::lb_FreeTime)
            .Add("obj_FreeBtn", &SlotRandomBoxItem::obj_FreeBtn)
            .Add("obj_BuyBtn", &SlotRandomBoxItem::obj_BuyBtn)
            .Add("obj_CheckBox", &SlotRandomBoxItem::obj_CheckBox)
            .Add("spr_Check", &SlotRandomBoxItem::spr_Check)
            .Add("spr_Icon", &SlotRandomBoxItem::spr_Icon)
            .Add("obj_Icon", &SlotRandomBoxItem::obj_Icon)
            .Add("lb_Name", &SlotRandomBoxItem::lb_Name)
            .Add("lb_Desc", &SlotRandomBoxItem::lb_Desc)
            .Add("lb_Count", &SlotRandomBoxItem::lb_Count)
            .Add("spr_Grade", &SlotRandomBoxItem::spr_Grade)
            .Add("spr_Cost_type", &SlotRandomBoxItem::spr_Cost_type)
            .Add("lb_Cost_value", &SlotRandomBoxItem::lb_Cost_value)
            .Add("obj_None_DB", &SlotRandomBoxItem::obj_None_DB);
    }

protected:
    void OnUpdate() override;

private:
    void DrawChoice();
};

/// One event coin of the event tab: picks which event boxes are listed.
class SlotEventCoIn : public engine::Component {
public:
    std::optional<MatInfoDB> M_DATA;
    engine::Handle<PopRandomBox> cParent;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::GameObject> spr_check;
    engine::Handle<engine::Label> lb_count;

    void SetData(const MatInfoDB* row, PopRandomBox* parent);
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &SlotEventCoIn::spr_icon)
            .Add("spr_check", &SlotEventCoIn::spr_check)
            .Add("lb_count", &SlotEventCoIn::lb_count);
    }
};
