/*
 * Declares the item detail popup: handles to its widgets and neighbours, the item it shows, and
 * the handlers of its buttons. SetData is the way in, since it keeps equipData, equipDB and
 * nBottomTab in step before it redraws; RefreshUI only draws what they hold. The equip rule and
 * the equip action are supplied from outside as functions. Each request has a matching reply
 * method here, CallbackSetLock for the lock and Setreforgeuseritem for the reforge start.
 */
#pragma once
// The item detail of the equipment screen: the item's icon, name, pair type, grade, main
// stat, option lines, set effects, sockets and lock, with its actions (equip, unequip,
// enhance, reforge, dismantle, lock). It sends only the lock request and the reforge start.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class EquipData;
class EquipIcon;
struct EquipDB;
struct EquipReforgeCostDB;
class PopConfirmFunc;
class PopEquip;
class PopReforge;
struct T_WEB_ITEM_LOCK_ITEM;
struct T_WEB_ITEM_SET_REFORGE_USER_ITEM;
namespace engine {
class Grid;
class ScrollView;
} // namespace engine

// Holds no copy of the item's values: the item is shared, so a change made through another pointer
// to it shows at the next redraw.
class PopEquipInfo : public PopSubBase {
public:
    using Item = std::shared_ptr<EquipData>;

    // The equipment screen. Its eEquipState and isTypePvp decide which buttons are shown; without
    // it the popup falls back to the non-PVP rules.
    engine::Handle<PopEquip> cParent;
    engine::Handle<engine::GameObject> gradeCommon, gradeSdivine, gradeHell;
    engine::Handle<EquipIcon> equipIcon;
    engine::Handle<engine::Label> txt_name, txt_set, txt_pairType;
    engine::Handle<engine::GameObject> pairTypeObj;
    // Three positions are used: 0 for pair type 1, 1 for pair type 2 and 2 for any other.
    std::vector<engine::Handle<engine::GameObject>> pairTypeIcons;
    engine::Handle<engine::Label> lb_stat_type, lb_init_value, lb_plus_value, lb_init_scale, lb_stat_value;
    engine::Handle<engine::GameObject> obj_bottom_bg;
    // The vectors of details, tab sprites and buttons are drawn together with nBottomTab as the
    // selected index, so their order has to agree with the tab numbers 0 to 2.
    std::vector<engine::Handle<engine::GameObject>> obj_bottom_detail;
    std::vector<engine::Handle<engine::Sprite>> spr_bottom_button;
    engine::Handle<engine::Grid> grid_bottom_button;
    std::vector<engine::Handle<engine::GameObject>> obj_bottom_button;
    engine::Handle<engine::ScrollView> sview_set_stat;
    engine::Handle<engine::GameObject> trf_set_stat, trf_jewelHall, trf_statOption;
    engine::Handle<engine::Label> lb_jewelHall_stat;
    engine::Handle<engine::Grid> grid_buttons;
    engine::Handle<engine::GameObject> obj_btnEquip, obj_btnUnEquip, obj_btnDisassemble, obj_btnEnhance,
        obj_btnReforge;
    // Opposite faces of one lock; SetUILock switches both on each call.
    engine::Handle<engine::Sprite> spr_lock_on, spr_lock_off;
    engine::Handle<engine::GameObject> obj_lock_pvp;
    engine::Handle<engine::AudioSource> snd_lock, aclip_success, aclip_failure;
    // Shown over the options while the item is destroyed.
    engine::Handle<engine::GameObject> obj_option_lock;
    engine::Handle<engine::Sprite> Equip_Type;
    // The enhancement red dot. Without it RefreshNoti_Enhance returns before working out the cost.
    engine::Handle<engine::GameObject> noti_enhance;
    // The trailing underscore keeps the member apart from the class PopReforge; it is registered
    // as "PopReforge", without it.
    engine::Handle<PopReforge> PopReforge_;
    // The yes/no popup that stands between OnClickReforge and OpenReforge.
    engine::Handle<PopConfirmFunc> PopCheck;

    // Shared ownership keeps the item alive while the popup shows it. It may be null, and the
    // click handlers that read it test for that.
    Item equipData;
    // The table row of equipData, null if there is none. It is not owned, and it must change
    // together with equipData, which SetData takes care of.
    const EquipDB* equipDB = nullptr;
    // Selected bottom tab: 0 set, 1 jewel, 2 trans, as the three tab handlers pass it.
    int nBottomTab = 0;
    // Optional; an empty function means equipping is allowed.
    std::function<bool(const EquipData*)> func_isPossible_equip;
    // Optional; when it is empty, OnClickEquip still closes the popup but equips nothing.
    std::function<void(const Item&, const EquipDB*)> action_equip_equip;

    void SetData(Item item);
    // Does nothing while equipData is null. It does not look the row up again, so a different item
    // has to come in through SetData.
    void RefreshUI();
    // Takes the item as an argument, so the lock reply can pass the one it has just looked up by
    // uid.
    void SetButtonState(const EquipData* item);
    /// The lock faces follow the item's lock; the PVP mark shows while it is worn there.
    void SetUILock();
    void SetUIJewelHall();
    /// Plays the effect of socket cell `index`.
    void ShowEffectHall(int index);
    // Replaces any earlier test; passing an empty function removes the restriction.
    void SetFunc_IsPossible_Equip(std::function<bool(const EquipData*)> f) {
        func_isPossible_equip = std::move(f);
    }
    void SetAction_Equip_Equip(std::function<void(const Item&, const EquipDB*)> f) {
        action_equip_equip = std::move(f);
    }
    void PlaySoundSuccess();
    void PlaySoundFailure();
    // False for a null item, and also when there is no next enhancement row or that row lists no
    // cost.
    [[nodiscard]] static bool IsEnoughCost_Enhance(const EquipData* item);
    // Needs the red dots switched on, an item that is not destroyed, a level below the maximum and
    // enough of every cost.
    [[nodiscard]] static bool IsNotiOn_Enhance(const EquipData* item);
    [[nodiscard]] static bool IsNotiOn_Equip(const EquipData* item);
    void RefreshNoti();
    void RefreshNoti_Enhance(const EquipData* item);
    /// The slot picture of an item type: "ava_icon_" and the type's number.
    [[nodiscard]] static std::string EquipTypeSprite(int itemType);
    /// The largest reforge count of a grade's cost rows; 0 without one.
    [[nodiscard]] static int GetMaximumReforgeCount(int grade);

    /// Equips the item when the screen allows it, then closes.
    void OnClickEquip();
    /// Takes the item off, then closes.
    void OnClickUnEquip();
    // Opens the enhancement view for the item; no request is sent from here.
    void OnClickEnhance();
    // Only asks for confirmation and fills in the cost; OpenReforge runs on yes.
    void OnClickReforge();
    // Goes straight to the choice if a result is waiting, otherwise checks the money and sends the
    // request whose reply opens the choice.
    void OpenReforge();
    void OnClickDisassemble();
    /// Asks the server to lock an unlocked item or unlock a locked one; nothing changes
    /// before the reply.
    void OnClickLock();
    // Ignored during the tutorial, which also holds for the methods that finish by calling it.
    void OnClickClose();
    void OnClick_tab_bottom_set() { SelectBottomTab(0); }
    void OnClick_tab_bottom_jewel() { SelectBottomTab(1); }
    void OnClick_tab_bottom_trans() { SelectBottomTab(2); }
    // Updates the player state from the reply, then redraws the lock, the buttons and the parent
    // screen.
    void CallbackSetLock(const T_WEB_ITEM_LOCK_ITEM& reply);
    // Takes the money and the first item row from the reply, then opens the choice of result.
    void Setreforgeuseritem(const T_WEB_ITEM_SET_REFORGE_USER_ITEM& reply);

    static void DeclareMethods(engine::MethodTable& m);
    /// Each option line's mark and text.
    static void Lookups(engine::ChildLookups& l) {
        // The paths are relative to trf_statOption, and "*" stands for each option line, so
        // renaming these children means changing the paths too.
        l.GivenBelow("trf_statOption", "*/spr_star")
            .GivenBelow("trf_statOption", "*/lb_desc");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // The names are strings independent of the members, so renaming a member does not rename
        // its entry. The three sounds are marked optional, and PlayClip skips one that is not set.
        f.Add("cParent", &PopEquipInfo::cParent)
            .Add("gradeCommon", &PopEquipInfo::gradeCommon)
            .Add("gradeSdivine", &PopEquipInfo::gradeSdivine)
            .Add("gradeHell", &PopEquipInfo::gradeHell)
            .Add("equipIcon", &PopEquipInfo::equipIcon)
            .Add("txt_name", &PopEquipInfo::txt_name)
            .Add("txt_set", &PopEquipInfo::txt_set)
            .Add("txt_pairType", &PopEquipInfo::txt_pairType)
            .Add("pairTypeObj", &PopEquipInfo::pairTypeObj)
            .Add("pairTypeIcons", &PopEquipInfo::pairTypeIcons)
            .Add("lb_stat_type", &PopEquipInfo::lb_stat_type)
            .Add("lb_init_value", &PopEquipInfo::lb_init_value)
            .Add("lb_plus_value", &PopEquipInfo::lb_plus_value)
            .Add("lb_init_scale", &PopEquipInfo::lb_init_scale)
            .Add("lb_stat_value", &PopEquipInfo::lb_stat_value)
            .Add("obj_bottom_bg", &PopEquipInfo::obj_bottom_bg)
            .Add("obj_bottom_detail", &PopEquipInfo::obj_bottom_detail)
            .Add("spr_bottom_button", &PopEquipInfo::spr_bottom_button)
            .Add("grid_bottom_button", &PopEquipInfo::grid_bottom_button)
            .Add("obj_bottom_button", &PopEquipInfo::obj_bottom_button)
            .Add("sview_set_stat", &PopEquipInfo::sview_set_stat)
            .Add("trf_set_stat", &PopEquipInfo::trf_set_stat)
            .Add("trf_jewelHall", &PopEquipInfo::trf_jewelHall)
            .Add("lb_jewelHall_stat", &PopEquipInfo::lb_jewelHall_stat)
            .Add("trf_statOption", &PopEquipInfo::trf_statOption)
            .Add("grid_buttons", &PopEquipInfo::grid_buttons)
            .Add("obj_btnEquip", &PopEquipInfo::obj_btnEquip)
            .Add("obj_btnUnEquip", &PopEquipInfo::obj_btnUnEquip)
            .Add("obj_btnDisassemble", &PopEquipInfo::obj_btnDisassemble)
            .Add("obj_btnEnhance", &PopEquipInfo::obj_btnEnhance)
            .Add("obj_btnReforge", &PopEquipInfo::obj_btnReforge)
            .Add("spr_lock_on", &PopEquipInfo::spr_lock_on)
            .Add("spr_lock_off", &PopEquipInfo::spr_lock_off)
            .Add("obj_lock_pvp", &PopEquipInfo::obj_lock_pvp)
            .Add("snd_lock", &PopEquipInfo::snd_lock, engine::Optional("plays only when set"))
            .Add("aclip_success", &PopEquipInfo::aclip_success, engine::Optional("plays only when set"))
            .Add("aclip_failure", &PopEquipInfo::aclip_failure, engine::Optional("plays only when set"))
            .Add("obj_option_lock", &PopEquipInfo::obj_option_lock)
            .Add("Equip_Type", &PopEquipInfo::Equip_Type)
            .Add("noti_enhance", &PopEquipInfo::noti_enhance)
            .Add("PopReforge", &PopEquipInfo::PopReforge_)
            .Add("PopCheck", &PopEquipInfo::PopCheck);
    }

protected:
    // Lets go of the parent's selection however the popup came to be hidden.
    void OnHide() override;

private:
    void SelectBottomTab(int tab);
    void RefreshUI_bottom_tab();
    void SetUIStat_equip();
    void SetUIStatOption();
    void SetPairTypeIcon();
    void SetUIGrade();
    void SetEquipType();
    void PlayClip(const engine::Handle<engine::AudioSource>& clip) const;
    /// The cost row of the item's next reforge (its count capped at the grade's last row).
    [[nodiscard]] const EquipReforgeCostDB* ReforgeCostRow() const;
    // True only if the parent and its jewel panel exist and the panel is visible.
    [[nodiscard]] bool JewelInfoShown() const;
};
