/*
 * Declares the collection screen and the small tab components that feed its filters. The screen
 * keeps a separate set of filter fields, a row list and a cell callback for equipment, costumes
 * and companions, and one field for the chosen bottom tab. A tab component holds a single filter
 * value and a std::function; its OnClick passes that value to whatever SetAction installed, and
 * the screen's click handlers take the same argument types. Object references are registered by
 * name in Fields, while the current filters and row lists are plain members left out of that
 * table.
 */
#pragma once
// The collection book: equipment sets, costumes and companions, each with its filter
// tabs, a 100-entry recycling list and a detail card. Only equipment sets carry reward
// steps (claimed from their list cells); the screen also keeps the collection red dots
// that the lobby badge reads.

#include "data/GameType.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopBase.h"

#include <cstdint>
#include <vector>

// These types appear below only as pointers, references or handle and vector arguments, so
// declaring their names is enough here. Code that looks inside one of them needs its full header.
struct AvatarDB;
struct CollectionDB;
struct EquipDB;
struct FriendDB;
class CollectFriendItem;
class CollectionAvatarItem;
class EquipSetItem;
class PopCollectEquipView;
class PopCollectionAvatarInfo;
class PopCollectionEquipInfo;
class PopCollectionFriendInfo;
class PopUnlockRecipe;
class PopAnimCtrl;
class UIReuseGrid;
class UI_SetCostume;

/// Part tabs of the equipment list.
enum class E_UI_Tab_Equip { WEAPON = 0, SUB = 1, HELM = 2, ARMOR = 3, RING = 4, SHOES = 5, ALL = 6 };
/// Part tabs of the costume list.
enum class E_UI_Tab_Avatar { WEAPON = 0, SUB = 1, HELM = 2, ARMOR = 3, WING = 4, ALL = 5 };

class PopCollection : public PopBase {
public:
    // Nested in the class, so outside code has to write PopCollection::E_UI_Tab_bottom.
    // OnClickEquipTap, OnClickAvatarTap and OnClickFriendTap each pass one of the three values.
    enum class E_UI_Tab_bottom { EQUIP = 0, AVATAR = 1, FRIEND = 2 };
    static constexpr std::int32_t kListEntries = 100;

    E_UI_Tab_bottom eUITab_bottom = E_UI_Tab_bottom::EQUIP;
    // The list starts on IMMORTAL with every part. This is the grade chosen on the screen; the
    // eGrade of a PopCollectionEquipGradeSlot is the grade that one tab stands for.
    GameType::E_GRADE eUITab_equip_grade = GameType::E_GRADE::IMMORTAL;
    E_UI_Tab_Equip eUITab_equip_part = E_UI_Tab_Equip::ALL;
    // A borrowed pointer that SetCollectionDB may also set to null. The screen does not own the
    // row, so the row has to outlive its use here; the same holds for the pointers in the row
    // vectors below.
    const CollectionDB* collectionDB = nullptr;
    std::vector<const CollectionDB*> listCollectionDB;
    std::vector<const EquipDB*> listEquipDB;
    std::int32_t nUIAvararRank = 5;
    E_UI_Tab_Avatar eUITab_avatar_part = E_UI_Tab_Avatar::ALL;
    std::vector<const AvatarDB*> listAvatarDB;
    // A vector of bool packs its elements into bits, so no bool& or bool* to an element can be
    // taken; read and write the elements by value.
    std::vector<bool> listAvatarGetOwn;
    std::int32_t nUIFriendGrade = 5;
    // Takes 0 or 1 from the tab handlers: OnClickFriendNonUniqueTab passes 0 and
    // OnClickFriendUniqueTab passes 1. The start value 0 therefore matches the non-unique tab.
    std::int32_t nUIFriendUnique = 0;
    std::vector<const FriendDB*> listFriendDB;
    bool bInit = false;
    bool isInitAnim = false;

    // From here on the members are references to engine objects, and each of them has an entry in
    // Fields. A new reference needs its own entry there as well, or it stays out of the table.
    engine::Handle<engine::GameObject> equipInfo;
    engine::Handle<engine::GameObject> objAvatarInfo;
    engine::Handle<engine::GameObject> friendInfo;
    std::vector<engine::Handle<engine::Sprite>> spr_bottomTab;
    engine::Handle<UIReuseGrid> grid_equip_slots;
    engine::Handle<engine::GameObject> obj_equip_slot;
    engine::Handle<UIReuseGrid> contentsAvatar;
    engine::Handle<engine::GameObject> obj_Avatar_slot;
    engine::Handle<UIReuseGrid> contentsFriend;
    engine::Handle<engine::GameObject> obj_Friend_slot;
    engine::Handle<engine::GameObject> tr_equip_grade;
    engine::Handle<engine::GameObject> tr_equip_part;
    engine::Handle<engine::GameObject> tr_equip_leftslot;
    engine::Handle<engine::GameObject> tr_avatar_grade_tap;
    engine::Handle<engine::GameObject> tr_avatar_type_tap;
    engine::Handle<engine::GameObject> tr_FriendGradeBtn;
    std::vector<engine::Handle<engine::Sprite>> spr_tab_equip_part;
    std::vector<engine::Handle<engine::Sprite>> spr_tab_avatar_type;
    std::vector<engine::Handle<engine::GameObject>> obj_unactiveAvatarRankTab;
    std::vector<engine::Handle<engine::GameObject>> spr_friendGradeTabDisableList;
    std::vector<engine::Handle<engine::GameObject>> spr_friendUniqueTabDisableList;
    engine::Handle<engine::GameObject> obj_unique;
    std::vector<engine::Handle<engine::GameObject>> equip_GradeNoti;
    std::vector<engine::Handle<engine::GameObject>> Avatar_GradeNoti;
    std::vector<engine::Handle<engine::GameObject>> Friend_GradeNoti;
    engine::Handle<engine::GameObject> Equip_tab_Noti;
    engine::Handle<engine::GameObject> Avatar_tab_Noti;
    engine::Handle<engine::GameObject> Friend_tab_Noti;
    engine::Handle<engine::Label> txt_total_num;
    engine::Handle<engine::AudioSource> snd_slot;
    engine::Handle<engine::AudioSource> snd_buy;
    engine::Handle<PopCollectionEquipInfo> cPopCollectionEquipInfo;
    engine::Handle<PopCollectEquipView> cPopCollectEquipView;
    engine::Handle<PopCollectionAvatarInfo> cPopCollectionAvatarInfo;
    engine::Handle<PopCollectionFriendInfo> cPopCollectionFriendInfo;
    engine::Handle<PopUnlockRecipe> cPopUnlockRecipe;
    /// The open and close tween; without one the screen shows and closes at once.
    engine::Handle<PopAnimCtrl> anim;

    /// Redraws the red dots; true when some equipment collection has a reward ready.
    bool RefreshNoti();
    // Stores the pointer and nothing more. No redraw follows from this call, so a caller that
    // wants the change on screen has to ask for the refresh itself.
    void SetCollectionDB(const CollectionDB* row) { collectionDB = row; }
    void RefreshUI_equip();
    void RefreshUI_avatar();
    void MakeFriend();
    void SetFirstCollectionItem();

    // The three wrappers take no argument and fix the tab themselves, so every bottom button ends
    // in the private OnClickBottomTab and tab changes have one path.
    void OnClickEquipTap() { OnClickBottomTab(E_UI_Tab_bottom::EQUIP); }
    void OnClickAvatarTap() { OnClickBottomTab(E_UI_Tab_bottom::AVATAR); }
    void OnClickFriendTap() { OnClickBottomTab(E_UI_Tab_bottom::FRIEND); }
    // The same pattern for the companion filter: the button's meaning is turned into the 0 or 1
    // that OnClickFriendUnique expects.
    void OnClickFriendNonUniqueTab() { OnClickFriendUnique(0); }
    void OnClickFriendUniqueTab() { OnClickFriendUnique(1); }
    // This and the next four handlers take the chosen filter value as their argument. The types
    // fit the std::function of the tab components below, so a grade tab holding IMMORTAL can hand
    // exactly that value over.
    void OnClickEquipGradeTab(GameType::E_GRADE grade);
    void OnClickEquipPartTab(E_UI_Tab_Equip part);
    void OnClickAvatarRank(std::int32_t rank);
    void OnClickAvatarType(E_UI_Tab_Avatar type);
    void OnClickFriendGradeTab(std::int32_t grade);
    void OpenCollectInfo(std::int32_t part);
    /// Starts the open tween; from then on a close plays the close tween.
    void InitAnim();

    // The lists recycle their cells, so one cell object stands for different indexes over time. A
    // handler has to set every visible part of the cell, or it keeps what the previous entry left
    // there.
    void OnUpdateInventorySlot(EquipSetItem& cell, std::int32_t index);
    void OnUpdateInventoryAvatarSlot(CollectionAvatarItem& cell, std::int32_t index);
    void OnUpdateInventoryFriendSlot(CollectFriendItem& cell, std::int32_t index);
    /// Plays the cell-click sound at the effect volume.
    void PlaySlotSound();

    /// Grade tab test of a collection's table grade.
    [[nodiscard]] static bool IsSameGradeTab(GameType::E_GRADE tab, std::int32_t commonGrade);
    /// Part tab test of an equipment kind; the ALL tab matches none.
    [[nodiscard]] static bool IsSameTab_equip(E_UI_Tab_Equip tab, std::int32_t itemType);
    /// The lobby hero rig; null outside the lobby.
    [[nodiscard]] static UI_SetCostume* HeroRig();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // The string is the name a member is registered under and is separate from the C++
        // identifier: renaming a member does not change it. The first entry, main, is a member
        // this class does not declare itself but inherits. Only the grade dots of costumes and
        // companions are marked optional, each with its reason; the equipment dots are not.
        f.Add("main", &PopCollection::main)
            .Add("equipInfo", &PopCollection::equipInfo)
            .Add("objAvatarInfo", &PopCollection::objAvatarInfo)
            .Add("friendInfo", &PopCollection::friendInfo)
            .Add("spr_bottomTab", &PopCollection::spr_bottomTab)
            .Add("grid_equip_slots", &PopCollection::grid_equip_slots)
            .Add("obj_equip_slot", &PopCollection::obj_equip_slot)
            .Add("contentsAvatar", &PopCollection::contentsAvatar)
            .Add("obj_Avatar_slot", &PopCollection::obj_Avatar_slot)
            .Add("contentsFriend", &PopCollection::contentsFriend)
            .Add("obj_Friend_slot", &PopCollection::obj_Friend_slot)
            .Add("tr_equip_grade", &PopCollection::tr_equip_grade)
            .Add("tr_equip_part", &PopCollection::tr_equip_part)
            .Add("tr_equip_leftslot", &PopCollection::tr_equip_leftslot)
            .Add("tr_avatar_grade_tap", &PopCollection::tr_avatar_grade_tap)
            .Add("tr_avatar_type_tap", &PopCollection::tr_avatar_type_tap)
            .Add("tr_FriendGradeBtn", &PopCollection::tr_FriendGradeBtn)
            .Add("spr_tab_equip_part", &PopCollection::spr_tab_equip_part)
            .Add("spr_tab_avatar_type", &PopCollection::spr_tab_avatar_type)
            .Add("obj_unactiveAvatarRankTab", &PopCollection::obj_unactiveAvatarRankTab)
            .Add("spr_friendGradeTabDisableList", &PopCollection::spr_friendGradeTabDisableList)
            .Add("spr_friendUniqueTabDisableList", &PopCollection::spr_friendUniqueTabDisableList)
            .Add("obj_unique", &PopCollection::obj_unique)
            .Add("equip_GradeNoti", &PopCollection::equip_GradeNoti)
            .Add("Avatar_GradeNoti", &PopCollection::Avatar_GradeNoti,
                 engine::Optional("a grade tab without a red dot shows none"))
            .Add("Friend_GradeNoti", &PopCollection::Friend_GradeNoti,
                 engine::Optional("a grade tab without a red dot shows none"))
            .Add("Equip_tab_Noti", &PopCollection::Equip_tab_Noti)
            .Add("Avatar_tab_Noti", &PopCollection::Avatar_tab_Noti)
            .Add("Friend_tab_Noti", &PopCollection::Friend_tab_Noti)
            .Add("txt_total_num", &PopCollection::txt_total_num)
            .Add("snd_slot", &PopCollection::snd_slot)
            .Add("snd_buy", &PopCollection::snd_buy)
            .Add("cPopCollectionEquipInfo", &PopCollection::cPopCollectionEquipInfo)
            .Add("cPopCollectEquipView", &PopCollection::cPopCollectEquipView)
            .Add("cPopCollectionAvatarInfo", &PopCollection::cPopCollectionAvatarInfo)
            .Add("cPopCollectionFriendInfo", &PopCollection::cPopCollectionFriendInfo)
            .Add("cPopUnlockRecipe", &PopCollection::cPopUnlockRecipe)
            .Add("anim", &PopCollection::anim);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void Init();
    // Private on purpose of the interface: outside code reaches it through the three parameterless
    // wrappers, which can pass only a valid tab.
    void OnClickBottomTab(E_UI_Tab_bottom tab);
    void OnClickFriendUnique(std::int32_t unique);
    void DrawBottomTabs();
    void ShowOnlyPanel();
    void CloseCallBack();
    [[nodiscard]] bool HasMatchingPart(const CollectionDB& row) const;
};

/// A grade tab of the equipment list.
class PopCollectionEquipGradeSlot : public engine::Component {
public:
    // The grade this tab stands for. LEGEND is only the default; the field is registered in Fields
    // so that each tab object can carry its own value.
    GameType::E_GRADE eGrade = GameType::E_GRADE::LEGEND;
    engine::Handle<engine::GameObject> obj_disable;
    std::function<void(GameType::E_GRADE)> action_click;

    // Takes the callable by value and moves it in, which saves a second copy. There is room for
    // one action, so a later call replaces the earlier one.
    void SetAction(std::function<void(GameType::E_GRADE)> action) { action_click = std::move(action); }
    void RefreshUI(GameType::E_GRADE selected);
    void OnClick() {
        // The test is needed because calling an empty std::function throws std::bad_function_call.
        // A tab clicked before SetAction has run therefore does nothing.
        if (action_click) action_click(eGrade);
    }
    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // action_click has no entry here, so it must be set in code through SetAction. The same is
        // true of the other three tab components.
        f.Add("eGrade", &PopCollectionEquipGradeSlot::eGrade).Add("obj_disable", &PopCollectionEquipGradeSlot::obj_disable);
    }
};

/// A part tab of the equipment list.
class PopCollectionEquipPartSlot : public engine::Component {
public:
    // The numbers of the two part enums do not line up: 4 is RING here but WING for costumes, and
    // ALL is 6 here but 5 there. Never carry a raw value from one list to the other.
    E_UI_Tab_Equip eEquipPart = E_UI_Tab_Equip::ALL;
    std::function<void(E_UI_Tab_Equip)> action_click;

    void SetAction(std::function<void(E_UI_Tab_Equip)> action) { action_click = std::move(action); }
    void OnClick() {
        if (action_click) action_click(eEquipPart);
    }
    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("eEquipPart", &PopCollectionEquipPartSlot::eEquipPart);
    }
};

/// A part tab of the costume list.
class PopCollectionAvatarTypeSlot : public engine::Component {
public:
    // Kept as its own enum class type, so the compiler rejects an equipment part passed to a
    // costume handler.
    E_UI_Tab_Avatar eAvatarType = E_UI_Tab_Avatar::ALL;
    std::function<void(E_UI_Tab_Avatar)> action_click;

    void SetAction(std::function<void(E_UI_Tab_Avatar)> action) { action_click = std::move(action); }
    void OnClick() {
        if (action_click) action_click(eAvatarType);
    }
    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("eAvatarType", &PopCollectionAvatarTypeSlot::eAvatarType);
    }
};

/// A grade tab of the companion list.
class PopCollectionFriendGradeSlot : public engine::Component {
public:
    // This is the grade of the tab itself. The screen has a member of the same name that holds the
    // chosen grade and starts at 5, while this one defaults to 0.
    std::int32_t nUIFriendGrade = 0;
    std::function<void(std::int32_t)> action_click;

    void SetAction(std::function<void(std::int32_t)> action) { action_click = std::move(action); }
    void OnClick() {
        // Hands over a plain integer, unlike the enum-typed tabs, so the compiler cannot tell a
        // grade from a costume rank or a unique flag here.
        if (action_click) action_click(nUIFriendGrade);
    }
    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("nUIFriendGrade", &PopCollectionFriendGradeSlot::nUIFriendGrade);
    }
};
