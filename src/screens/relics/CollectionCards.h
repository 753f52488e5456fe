/*
 * Holds the widget handles and the current table rows behind the cards and list cells of the
 * collection book. Each class registers its widgets by name in Fields, while callbacks and row
 * pointers stay out of that table and are filled at run time. A part icon reports a click through
 * a stored callback, whereas the costume and companion classes keep a handle to the PopCollection
 * screen. The two list cells pair an update callback, which takes the cell and an index, with a
 * SetData that takes the row to show. Rows are held as raw pointers, so nothing here owns or frees
 * them.
 */
#pragma once
// The detail cards of the collection book and its costume and companion cells: the
// equipment-set card with its five part icons, the read-only item card of one part,
// the costume card that dresses the lobby hero, and the companion card.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "state/EquipData.h"
#include "state/FriendData.h"
#include "ui/PopSubBase.h"
#include "ui/UIReuseGrid.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Forward declarations are enough because this header uses these types just through pointers,
// references and handles. EquipData and FriendData need their full headers: one is held by value,
// the other is built by make_shared in a member initialiser.
struct AvatarDB;
struct CollectionDB;
struct EquipDB;
struct FriendDB;
class PopCollection;

/// One part icon of the equipment-set card, with the part's collected count.
class PopCollectionEquipLeftSlot : public engine::Component {
public:
    // Value handed to action_click on a click. It is registered in Fields, so several slots can
    // share one handler and still be told apart.
    std::int32_t i_index = 0;
    engine::Handle<engine::Sprite> spr_Icon;
    engine::Handle<engine::Sprite> spr_Icon_Grade;
    engine::Handle<engine::Label> lb_desc;
    // Not registered in Fields, so it stays empty until SetAction is called.
    std::function<void(std::int32_t)> action_click;

    // Replaces any earlier handler. The argument is taken by value and moved, so a temporary
    // lambda is not copied.
    void SetAction(std::function<void(std::int32_t)> action) { action_click = std::move(action); }
    /// Without a collection the slot hides.
    void SetIcon(const EquipDB* equip, std::int32_t part, const CollectionDB* row);
    // The test matters because calling an empty std::function throws std::bad_function_call. A
    // slot without a handler therefore ignores clicks.
    void OnClick() {
        if (action_click) action_click(i_index);
    }
    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // The chain works because Add returns something that Add can be called on again. A new
        // widget handle needs its own entry here, with the name and the member pointer kept in
        // step.
        f.Add("i_index", &PopCollectionEquipLeftSlot::i_index)
            .Add("spr_Icon", &PopCollectionEquipLeftSlot::spr_Icon)
            .Add("spr_Icon_Grade", &PopCollectionEquipLeftSlot::spr_Icon_Grade)
            .Add("lb_desc", &PopCollectionEquipLeftSlot::lb_desc);
    }
};

/// The card of the selected equipment collection.
class PopCollectionEquipInfo : public engine::Component {
public:
    // Row on display, null before a collection has been given. OnClickTab_set_story reads it back,
    // so it has to match what the card shows.
    const CollectionDB* collectionDB = nullptr;
    // Tab number, starting at 1 and not at 0.
    std::int32_t nTab_set_story = 1;
    // Run-time flag, false on a new card and left out of Fields like the row and the tab number.
    bool Init = false;
    engine::Handle<engine::Label> txt_name;
    engine::Handle<engine::Label> txt_set;
    engine::Handle<engine::Label> lb_uniq_desc;
    engine::Handle<engine::Label> lb_story;
    // The tab widgets are kept as separate lists: sprites here, then button objects, then the
    // content objects. They are registered one by one and nothing in the types ties their lengths
    // together, so check the size before indexing one list with a position from another.
    std::vector<engine::Handle<engine::Sprite>> spr_tab_set_story;
    std::vector<engine::Handle<engine::GameObject>> obj_tab_set_story_button;
    engine::Handle<engine::GameObject> grid_tab_set_story_button;
    std::vector<engine::Handle<engine::GameObject>> obj_tab_set_story;
    engine::Handle<engine::GameObject> trf_set_stat;
    engine::Handle<engine::ScrollView> sview_set_stat;
    engine::Handle<engine::GameObject> tr_set_icon_slot;

    // Takes a pointer, so the row can be null, for example when a tab is clicked before a
    // collection was chosen.
    void RefreshUI(const CollectionDB* row, std::int32_t tab);
    // Switching tabs goes through the same full refresh as choosing a collection, with the stored
    // row passed back in. If collectionDB is 2 steps behind the selection, the tab would redraw
    // the old collection, so keep the field current.
    void OnClickTab_set_story(std::int32_t tab) { RefreshUI(collectionDB, tab); }

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("txt_name", &PopCollectionEquipInfo::txt_name)
            .Add("txt_set", &PopCollectionEquipInfo::txt_set)
            .Add("lb_uniq_desc", &PopCollectionEquipInfo::lb_uniq_desc)
            .Add("lb_story", &PopCollectionEquipInfo::lb_story)
            .Add("spr_tab_set_story", &PopCollectionEquipInfo::spr_tab_set_story)
            .Add("obj_tab_set_story_button", &PopCollectionEquipInfo::obj_tab_set_story_button)
            .Add("grid_tab_set_story_button", &PopCollectionEquipInfo::grid_tab_set_story_button)
            .Add("obj_tab_set_story", &PopCollectionEquipInfo::obj_tab_set_story)
            .Add("trf_set_stat", &PopCollectionEquipInfo::trf_set_stat)
            .Add("sview_set_stat", &PopCollectionEquipInfo::sview_set_stat)
            .Add("tr_set_icon_slot", &PopCollectionEquipInfo::tr_set_icon_slot);
    }
};

/// The read-only item card of one collection part, at its maximum values.
class PopCollectEquipView : public PopSubBase {
public:
    // Held by value, so the card has its own record and does not depend on the lifetime of the
    // reference given to OpenUI. It is not in Fields because it is data and not a widget.
    EquipData equipData;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Sprite> spr_icon_grade;
    engine::Handle<engine::Label> txt_name;
    engine::Handle<engine::Label> txt_set;
    engine::Handle<engine::Label> txt_grade;
    engine::Handle<engine::Label> txt_pairType;
    engine::Handle<engine::Label> lb_stat_type;
    engine::Handle<engine::Label> lb_init_value;
    engine::Handle<engine::Label> lb_init_scale;
    engine::Handle<engine::Label> lb_stat_value;
    engine::Handle<engine::GameObject> gradeCommon;
    engine::Handle<engine::GameObject> gradeSdivine;
    engine::Handle<engine::GameObject> gradeHell;
    engine::Handle<engine::GameObject> obj_relic;
    // Lists of labels, because one relic block can show several lines. Type and status labels are
    // registered as two independent lists.
    std::vector<engine::Handle<engine::Label>> relicType;
    std::vector<engine::Handle<engine::Label>> relicStatus;
    engine::Handle<engine::Sprite> relicIcon;
    engine::Handle<engine::Label> relicName;
    engine::Handle<engine::GameObject> obj_lock;
    engine::Handle<engine::Sprite> Equip_Type;

    // The lock state comes in as a separate argument, so the caller decides it and the item record
    // need not carry it.
    void OpenUI(const EquipData& item, bool lock);
    // Gives the close button a method of this class to call; the closing itself is left to the
    // inherited popup code.
    void OnClickClose() { Close(); }
    /// The number after "ava_icon_" of an equipment kind's icon.
    [[nodiscard]] static std::int32_t KindIconNumber(std::int32_t itemType);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &PopCollectEquipView::spr_icon)
            .Add("spr_icon_grade", &PopCollectEquipView::spr_icon_grade)
            .Add("txt_name", &PopCollectEquipView::txt_name)
            .Add("txt_set", &PopCollectEquipView::txt_set)
            .Add("txt_grade", &PopCollectEquipView::txt_grade)
            .Add("txt_pairType", &PopCollectEquipView::txt_pairType)
            .Add("lb_stat_type", &PopCollectEquipView::lb_stat_type)
            .Add("lb_init_value", &PopCollectEquipView::lb_init_value)
            .Add("lb_init_scale", &PopCollectEquipView::lb_init_scale)
            .Add("lb_stat_value", &PopCollectEquipView::lb_stat_value)
            .Add("gradeCommon", &PopCollectEquipView::gradeCommon)
            .Add("gradeSdivine", &PopCollectEquipView::gradeSdivine)
            .Add("gradeHell", &PopCollectEquipView::gradeHell)
            .Add("obj_relic", &PopCollectEquipView::obj_relic)
            .Add("relicType", &PopCollectEquipView::relicType)
            .Add("relicStatus", &PopCollectEquipView::relicStatus)
            .Add("relicIcon", &PopCollectEquipView::relicIcon)
            .Add("relicName", &PopCollectEquipView::relicName)
            .Add("obj_lock", &PopCollectEquipView::obj_lock)
            .Add("Equip_Type", &PopCollectEquipView::Equip_Type);
    }
};

/// The card of the selected costume (or, on the ALL tab, its set); dresses the lobby hero.
class PopCollectionAvatarInfo : public engine::Component {
public:
    // Registered in Fields under the same name as in the other classes that point back to the
    // screen. A handle's Get can yield null, so test the result before using it.
    engine::Handle<PopCollection> cParent;
    engine::Handle<engine::Label> lb_itemName;
    engine::Handle<engine::Label> lb_rankName;
    engine::Handle<engine::Label> lb_setName;
    engine::Handle<engine::Sprite> spr_star;
    // A list, so the card can show more than one effect line for a costume.
    std::vector<engine::Handle<engine::Label>> lb_FixedEffectName;
    engine::Handle<engine::GameObject> trf_set;
    engine::Handle<engine::Grid> grid_set; ///< lays the shown set icons out

    // Takes a reference, so a row must exist; the cell's SetData below takes a pointer and can be
    // given none.
    void SetData(const AvatarDB& row);
    using CostumeId = std::optional<std::string>;
    // All five arguments share one type, so the compiler cannot catch a swapped pair: keep the
    // order weapon, sub, helm, armor, wing. Each is optional, which keeps "no id" (nullopt)
    // distinct from an id that is an empty string.
    void SetCostumeAvatar(const CostumeId& weapon, const CostumeId& sub, const CostumeId& helm,
                          const CostumeId& armor, const CostumeId& wing);

    /// The icon and frame of each piece of the set.
    static void Lookups(engine::ChildLookups& l) {
        // Both paths start at the object bound to the trf_set field, so the first string must stay
        // equal to the name registered in Fields. The pieces' child objects must likewise keep the
        // names spr_icon and trf_rank.
        l.GivenBelow("trf_set", "*/spr_icon")
            .GivenBelow("trf_set", "*/trf_rank");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cParent", &PopCollectionAvatarInfo::cParent)
            .Add("lb_itemName", &PopCollectionAvatarInfo::lb_itemName)
            .Add("lb_rankName", &PopCollectionAvatarInfo::lb_rankName)
            .Add("lb_setName", &PopCollectionAvatarInfo::lb_setName)
            .Add("spr_star", &PopCollectionAvatarInfo::spr_star)
            .Add("lb_FixedEffectName", &PopCollectionAvatarInfo::lb_FixedEffectName)
            .Add("trf_set", &PopCollectionAvatarInfo::trf_set)
            .Add("grid_set", &PopCollectionAvatarInfo::grid_set);
    }
};

/// A costume cell of the costume list.
class CollectionAvatarItem : public UIReuseScrollViewCell {
public:
    // Row shown by the cell, null until one is given. The cell does not own it, so the table row
    // must outlive its use here.
    const AvatarDB* aDB = nullptr;
    engine::Handle<PopCollection> cParent;
    // Called with the cell itself and an entry index, so one handler can serve many cells and fill
    // whichever one it receives.
    std::function<void(CollectionAvatarItem&, std::int32_t)> action_on_update;
    engine::Handle<engine::GameObject> obj_unknown;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::GameObject> trf_rank;
    // Starts at -1, which is no valid position, so a cell that has not been bound yet cannot be
    // mistaken for entry 0.
    std::int32_t index = -1;

    // Set this before the cell is updated, or the update finds no handler to fill it.
    void SetActionOnUpdate(std::function<void(CollectionAvatarItem&, std::int32_t)> action) {
        action_on_update = std::move(action);
    }
    void UpdateData(const ReuseCellPtr& CellData) override;
    [[nodiscard]] std::int32_t Index() const override { return index; }
    // Ownership is passed in apart from the row, so the same row can be drawn either way.
    void SetData(const AvatarDB* row, bool owned);
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // The row, the index and the callback are absent on purpose of lifetime: they belong to
        // the entry currently shown, not to the cell's layout.
        f.Add("cParent", &CollectionAvatarItem::cParent)
            .Add("obj_unknown", &CollectionAvatarItem::obj_unknown)
            .Add("spr_icon", &CollectionAvatarItem::spr_icon)
            .Add("trf_rank", &CollectionAvatarItem::trf_rank);
    }
};

/// The card of the selected companion.
class PopCollectionFriendInfo : public engine::Component {
public:
    // Table row of the companion, separate from the friendData record below. That record is
    // allocated with the card, so it is non-null from construction, while this pointer starts
    // null.
    const FriendDB* friendDB = nullptr;
    /// The companion shown, as a record of its table values at level and rank 1.
    std::shared_ptr<FriendData> friendData = std::make_shared<FriendData>();
    // Handle to the unit object on show. Unlike t_unit it is not registered in Fields, since it
    // changes with the selected companion.
    engine::Handle<engine::GameObject> curUnit;
    engine::Handle<PopCollection> cParent;
    engine::Handle<engine::GameObject> t_unit;
    engine::Handle<engine::Label> txt_friend_name;
    engine::Handle<engine::Label> txt_friend_grade;
    engine::Handle<engine::Label> txt_friend_desc;
    engine::Handle<engine::GameObject> t_friend_attr;
    engine::Handle<engine::GameObject> t_friend_skillIcon;
    engine::Handle<engine::GameObject> trf_sex;
    engine::Handle<engine::GameObject> trf_groundType;
    engine::Handle<engine::Sprite> sprite_race;
    engine::Handle<engine::Sprite> sprite_attackType;

    // The id is optional, so a caller can pass no companion at all, and the screen comes as a raw
    // pointer that may be null.
    void SetUIFriendInfo(const std::optional<std::string>& unitId, PopCollection* screen);
    // Public, so the screen can remove the unit by itself; placing one is private and goes through
    // this class.
    void DestroyFriendUnit();
    /// Opens the companion breakdown popup for the companion shown.
    void OnClickFriendSkill();

    static void DeclareMethods(engine::MethodTable& m);

    /// The stat lines of the attribute block, healers' and attackers'.
    static void Lookups(engine::ChildLookups& l) {
        // The four labels share the name txt_num1, so the parent part of the path is what tells
        // them apart. Keep the Heal, Att, Def and Hp groups directly under t_friend_attr.
        l.GivenBelow("t_friend_attr", "Heal/txt_num1")
            .GivenBelow("t_friend_attr", "Att/txt_num1")
            .GivenBelow("t_friend_attr", "Def/txt_num1")
            .GivenBelow("t_friend_attr", "Hp/txt_num1");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cParent", &PopCollectionFriendInfo::cParent)
            .Add("t_unit", &PopCollectionFriendInfo::t_unit)
            .Add("txt_friend_name", &PopCollectionFriendInfo::txt_friend_name)
            .Add("txt_friend_grade", &PopCollectionFriendInfo::txt_friend_grade)
            .Add("txt_friend_desc", &PopCollectionFriendInfo::txt_friend_desc)
            .Add("t_friend_attr", &PopCollectionFriendInfo::t_friend_attr)
            .Add("t_friend_skillIcon", &PopCollectionFriendInfo::t_friend_skillIcon)
            .Add("trf_sex", &PopCollectionFriendInfo::trf_sex)
            .Add("trf_groundType", &PopCollectionFriendInfo::trf_groundType)
            .Add("sprite_race", &PopCollectionFriendInfo::sprite_race)
            .Add("sprite_attackType", &PopCollectionFriendInfo::sprite_attackType);
    }

private:
    // Takes a plain string, so the optional id of SetUIFriendInfo has to be checked and unwrapped
    // before this call.
    void SetFriendUnit(const std::string& unitId);
};

/// A companion cell of the companion list.
class CollectFriendItem : public UIReuseScrollViewCell {
public:
    // Keeps the id and not the row pointer, unlike the costume cell. It is nullopt until an entry
    // is set.
    std::optional<std::string> collectId;
    engine::Handle<PopCollection> cParent;
    // Same contract as the costume cell's callback, but typed for this cell, so the two lists
    // cannot exchange handlers.
    std::function<void(CollectFriendItem&, std::int32_t)> action_on_update;
    engine::Handle<engine::Sprite> spr_bg;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Sprite> spr_icon_grade;
    engine::Handle<engine::GameObject> obj_unknown;
    engine::Handle<engine::GameObject> trf_kingdom;
    // -1 until the cell is bound to an entry; Index returns it unchanged.
    std::int32_t index = -1;

    void SetActionOnUpdate(std::function<void(CollectFriendItem&, std::int32_t)> action) {
        action_on_update = std::move(action);
    }
    void UpdateData(const ReuseCellPtr& CellData) override;
    [[nodiscard]] std::int32_t Index() const override { return index; }
    // The pointer allows a call without a row, and the grey look is decided by the caller.
    void SetData(const FriendDB* row, bool greyed);
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // collectId, the callback and the index are left out because they change with the entry
        // shown.
        f.Add("cParent", &CollectFriendItem::cParent)
            .Add("spr_bg", &CollectFriendItem::spr_bg)
            .Add("spr_icon", &CollectFriendItem::spr_icon)
            .Add("spr_icon_grade", &CollectFriendItem::spr_icon_grade)
            .Add("obj_unknown", &CollectFriendItem::obj_unknown)
            .Add("trf_kingdom", &CollectFriendItem::trf_kingdom);
    }
};
