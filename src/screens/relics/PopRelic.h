/*
 * Cells and list rows are filled from a relic's table row, while the screen holds what the detail
 * panel needs: the selected id, its level and the rows found for it. Cells and the confirmation
 * dialog keep a handle back to the screen; a list row receives the screen only as an argument of
 * SetData. A purchase starts at the screen's buy button, passes through the dialog's yes, and its
 * reply comes back to CallbackBuyRelic. Each class pairs members with template names in Fields, so
 * state absent from that table has to be set by code.
 */
#pragma once
// The relic screen: a grid of the ordinary relics, the list of the active ones, and a
// detail panel with the relic's level, effects, how it is obtained and its activation
// or level-up purchase; plus the switch of the two passive relics.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopBase.h"
#include "ui/PopSubBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Forward declarations are enough because this header uses these types only through pointers,
// references and handles. Code that reads a relic row's columns or the reply's contents must
// include the full definitions. PopRelic is named early because the dialog and the cell hold
// handles to it before it is defined.
struct RelicDB;
struct T_WEB_RELIC_SET_RELIC;
class PopAnimCtrl;
class PopRelic;

/// The purchase confirmation: icon, currency and price; yes buys.
class PopBuyRelic : public PopSubBase {
public:
    engine::Handle<PopRelic> popRelic;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Sprite> spr_money;
    engine::Handle<engine::Label> lb_price;

    // The price is 64-bit, matching GetPrice, so a large amount arrives without narrowing. No
    // relic id is passed, so which relic is bought has to come from the screen behind popRelic.
    void Open(const std::string& iconSprite, const std::string& moneySprite, std::int64_t price);
    void OnClickYes();
    void OnClickNo() { Close(); }

    static void DeclareMethods(engine::MethodTable& m);
    // The string keys are separate from the C++ names: renaming a member leaves its key as it was,
    // and a changed key must be changed in the templates too.
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("popRelic", &PopBuyRelic::popRelic)
            .Add("spr_icon", &PopBuyRelic::spr_icon)
            .Add("spr_money", &PopBuyRelic::spr_money)
            .Add("lb_price", &PopBuyRelic::lb_price);
    }
};

/// A small panel with a fixed description.
class PopRelicVehicleRuneInfo : public PopSubBase {
public:
    engine::Handle<engine::Label> lb_desc;
    void OpenUI();
    void OnClickClose() { Close(); }
    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_desc", &PopRelicVehicleRuneInfo::lb_desc);
    }
};

/// A grid cell.
class RelicItem : public engine::Component {
public:
    engine::Handle<PopRelic> popRelic;
    // Not owned: the row must outlive the cell's use of it. It starts null and is absent from
    // Fields, so it needs code to set it.
    const RelicDB* baseRelicDB = nullptr;
    engine::Handle<engine::GameObject> obj_empty;
    engine::Handle<engine::GameObject> obj_info;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::GameObject> obj_level;
    engine::Handle<engine::Label> lb_level;
    engine::Handle<engine::GameObject> obj_new;
    engine::Handle<engine::GameObject> obj_select;
    engine::Handle<engine::GameObject> obj_noti;
    std::string snd_slot; ///< played at the effect volume when the cell is tapped

    void SetData(PopRelic* screen, const RelicDB* row);
    void RefreshUI();
    void RefreshNoti();
    [[nodiscard]] bool IsNotiOn() const;
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_empty", &RelicItem::obj_empty)
            .Add("obj_info", &RelicItem::obj_info)
            .Add("spr_icon", &RelicItem::spr_icon)
            .Add("obj_level", &RelicItem::obj_level)
            .Add("lb_level", &RelicItem::lb_level)
            .Add("obj_new", &RelicItem::obj_new)
            .Add("obj_select", &RelicItem::obj_select)
            .Add("obj_noti", &RelicItem::obj_noti)
            .Add("snd_slot", &RelicItem::snd_slot);
    }
};

/// A row of the active-relic list.
class RelicInfoSlot : public engine::Component {
public:
    const RelicDB* baseRelicDB = nullptr;
    engine::Handle<engine::Label> lb_level;
    engine::Handle<engine::Label> lb_name;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> lb_desc;

    // The screen is passed in, but the slot has no member to keep it and declares no click
    // handlers of its own.
    void SetData(PopRelic* screen, const RelicDB* row);
    void RefreshUI();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_level", &RelicInfoSlot::lb_level)
            .Add("lb_name", &RelicInfoSlot::lb_name)
            .Add("spr_icon", &RelicInfoSlot::spr_icon)
            .Add("lb_desc", &RelicInfoSlot::lb_desc);
    }
};

class PopRelic : public PopBase {
public:
    std::string snd_touch;      ///< the buy button opened the confirmation
    std::string snd_not_enough; ///< the buy button found too little of the price
    // No value means nothing is selected. Test it before reading, since dereferencing an empty
    // optional is undefined.
    std::optional<std::string> relic_id_selected;
    // Has to stay within six characters to work with RelicManager::GetRelicDB, which logs an error
    // and returns null for a longer id: "R_3501" passes, "R_3501_002" has ten characters and is
    // refused. GetBaseRid cuts a level id down to this form.
    std::string baseRid;
    bool isOpened = false;
    bool isLevelOneOrMore = false;
    std::int32_t currentLevel = 0;
    const RelicDB* baseRelicDB = nullptr;
    // By RelicManager's row rule, level 1 uses the base id's own row and higher levels add a
    // three-digit suffix. For base "R_3501" at level 1 the current row is "R_3501", the same as
    // the base row, and the next is "R_3501_002". These pointers start null, so check them before
    // use.
    const RelicDB* currentRelicDB = nullptr;
    const RelicDB* nextRelicDB = nullptr;
    bool isMaxLevel = false;
    std::vector<engine::Handle<engine::GameObject>> objIconArray;
    int UI_IconIndex = 0;

    engine::Handle<PopAnimCtrl> anim; ///< the open and close tween
    engine::Handle<PopBuyRelic> popBuyRelic;
    engine::Handle<engine::GameObject> obj_items;  ///< grid cells
    engine::Handle<engine::GameObject> obj_infos;  ///< info rows
    engine::Handle<engine::GameObject> obj_detail; ///< detail panel
    engine::Handle<engine::GameObject> btn_detail_close;
    engine::Handle<engine::GameObject> obj_icons; ///< icon objects named after the pictures
    engine::Handle<engine::Label> lb_name;
    engine::Handle<engine::GameObject> obj_level_caption;
    engine::Handle<engine::Label> lb_level;
    engine::Handle<engine::GameObject> obj_level_opened;
    engine::Handle<engine::GameObject> obj_level_not_opened;
    engine::Handle<engine::GameObject> obj_desc_active;
    engine::Handle<engine::GameObject> obj_desc_opened;
    engine::Handle<engine::GameObject> obj_desc_not_opened;
    engine::Handle<engine::Label> lb_desc_current;
    engine::Handle<engine::Label> lb_desc_next;
    std::vector<engine::Handle<engine::Label>> lb_get_desc; ///< opening-condition lines 0 and 1
    engine::Handle<engine::Label> lb_counter;
    engine::Handle<engine::Label> lb_buy_caption;
    engine::Handle<engine::GameObject> obj_price;
    engine::Handle<engine::Sprite> spr_money;
    engine::Handle<engine::Label> lb_price;
    engine::Handle<engine::GameObject> obj_noti_cost;
    engine::Handle<engine::GameObject> obj_passive;
    engine::Handle<engine::GameObject> obj_passive_on;
    engine::Handle<engine::GameObject> obj_passive_off;

    [[nodiscard]] static bool IsCounting(std::string_view rid);
    [[nodiscard]] static bool IsNextLevelCounting(std::string_view rid);
    // This test and the passive one below compare the whole id, so pass a base id: "R_3701" counts
    // as a passive relic, but the level id "R_3701_002" does not.
    [[nodiscard]] static bool IsEgoOfHero(std::string_view rid) { return rid == "R_5701"; }
    [[nodiscard]] static bool IsPassiveOnOffRelic(std::string_view rid) { return rid == "R_3501" || rid == "R_3701"; }
    /// The level a cell, row or panel shows for the relic.
    [[nodiscard]] static std::int32_t ShownLevel(const RelicDB& base);

    void RefreshUI();
    void SetInformation();
    /// The new-relic list has entries.
    [[nodiscard]] static bool IsNotiOn_Main();
    [[nodiscard]] bool IsNotiOn_Cost(const RelicDB* base) const;
    void RefreshNoti_Cost(const RelicDB* base);
    // Takes a reference, so the caller must already have a row; nextRelicDB, for one, has to be
    // checked for null first. Static, like ShownLevel, so it can be asked without a screen object.
    [[nodiscard]] static std::int64_t GetPrice(const RelicDB& row);
    void Select(const std::string& rid);

    void OnClickBuy();
    void OnClickBuyRelic();
    void OnClickPassiveAuto();
    void OnClickDetailClose();
    void OnClickTabMagic();
    void CallbackBuyRelic(const T_WEB_RELIC_SET_RELIC& reply);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // The class does not declare main itself; the pointer reaches an inherited member, so this
        // line depends on the base class keeping it accessible.
        f.Add("main", &PopRelic::main)
            .Add("snd_touch", &PopRelic::snd_touch)
            .Add("snd_not_enough", &PopRelic::snd_not_enough)
            .Add("anim", &PopRelic::anim)
            .Add("popBuyRelic", &PopRelic::popBuyRelic)
            .Add("obj_items", &PopRelic::obj_items)
            .Add("obj_infos", &PopRelic::obj_infos)
            .Add("obj_detail", &PopRelic::obj_detail)
            .Add("btn_detail_close", &PopRelic::btn_detail_close)
            .Add("obj_icons", &PopRelic::obj_icons)
            .Add("lb_name", &PopRelic::lb_name)
            .Add("obj_level_caption", &PopRelic::obj_level_caption)
            .Add("lb_level", &PopRelic::lb_level)
            .Add("obj_level_opened", &PopRelic::obj_level_opened)
            .Add("obj_level_not_opened", &PopRelic::obj_level_not_opened)
            .Add("obj_desc_active", &PopRelic::obj_desc_active)
            .Add("obj_desc_opened", &PopRelic::obj_desc_opened)
            .Add("obj_desc_not_opened", &PopRelic::obj_desc_not_opened)
            .Add("lb_desc_current", &PopRelic::lb_desc_current)
            .Add("lb_desc_next", &PopRelic::lb_desc_next)
            .Add("lb_get_desc", &PopRelic::lb_get_desc)
            .Add("lb_counter", &PopRelic::lb_counter)
            .Add("lb_buy_caption", &PopRelic::lb_buy_caption)
            .Add("obj_price", &PopRelic::obj_price)
            .Add("spr_money", &PopRelic::spr_money)
            .Add("lb_price", &PopRelic::lb_price)
            .Add("obj_noti_cost", &PopRelic::obj_noti_cost)
            .Add("obj_passive", &PopRelic::obj_passive)
            .Add("obj_passive_on", &PopRelic::obj_passive_on)
            .Add("obj_passive_off", &PopRelic::obj_passive_off);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    bool firstShown_ = false;
};
