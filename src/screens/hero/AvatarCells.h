/*
 * Declares two reusable list cells that each keep a bound item, the widgets that show it and a set
 * of callbacks. A screen installs the callbacks through the setters, and a later call replaces the
 * earlier callback. The reuse grid then drives a cell through `UpdateData` and reads its place
 * through `Index`, while taps enter at `OnClick`. `Fields` ties the widget members to names in the
 * template; the callbacks are not among them, so they have to come from code.
 */
#pragma once
// The cells of the costume tab's two lists: `AvatarItem` draws one owned costume of the
// costume inventory, `AvatarOptionItem` one extracted magic option. Every rule they draw by
// (what sits in the cell, what is selected, the colours, what a tap does) is a callback the
// owning screen installs when it makes the cell.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "screens/hero/AvatarIcon.h"
#include "ui/UIReuseGrid.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Forward declarations are enough here, as the cells hold these types only through pointers; code
// that reads their members needs the full headers.
class AvatarAddingOption;
class AvatarData;
struct AvatarDB;

class AvatarItem : public UIReuseScrollViewCell {
public:
    using Avatar = std::shared_ptr<AvatarData>;

    // Held by value, so it lives and dies with the cell; its own `Fields` lists the widgets inside
    // it.
    AvatarIcon cAvatarIcon;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Sprite> spr_sel;
    engine::Handle<engine::Label> lb_equipped;
    engine::Handle<engine::GameObject> noti;
    Avatar avatarData;
    // Not owned: a plain pointer to a table row, null at first.
    const AvatarDB* cAvatarDB = nullptr;

    void SetAction_OnUpdate(std::function<void(AvatarItem&, std::int32_t)> f) { action_on_update = std::move(f); }
    void SetAction_OnClick(std::function<void(const Avatar&)> f) { action_onClick = std::move(f); }
    void SetFunc_Selected(std::function<bool(const AvatarData*)> f) { func_selected = std::move(f); }
    void SetFunc_Check(std::function<engine::Color(const AvatarData*)> f) { func_check = std::move(f); }
    // The callback gives back a colour, not a yes or no as the one for `SetFunc_Selected` does.
    void SetFunc_EquippedAvatar_CurrentPage(std::function<engine::Color(const AvatarData*)> f) {
        func_equippedAvatar_currentPage = std::move(f);
    }

    [[nodiscard]] std::int32_t Index() const override { return index_; }
    void UpdateData(const ReuseCellPtr& CellData) override;
    void SetData(Avatar avatar, bool isShape);
    void RefreshUI(bool isShape);
    void RefreshUI_EquipMark();
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cAvatarIcon", &AvatarItem::cAvatarIcon)
            .Add("spr_icon", &AvatarItem::spr_icon)
            .Add("spr_sel", &AvatarItem::spr_sel)
            .Add("lb_equipped", &AvatarItem::lb_equipped)
            .Add("noti", &AvatarItem::noti);
    }

private:
    // These callbacks start empty, and calling an empty std::function throws
    // std::bad_function_call, so each must be installed or tested before it is called.
    std::function<void(AvatarItem&, std::int32_t)> action_on_update;
    std::function<void(const Avatar&)> action_onClick;
    std::function<bool(const AvatarData*)> func_selected;
    std::function<engine::Color(const AvatarData*)> func_check;
    std::function<engine::Color(const AvatarData*)> func_equippedAvatar_currentPage;
    // Starts at -1, which is no valid list position, until the cell is given one.
    std::int32_t index_ = -1;
};

class AvatarOptionItem : public UIReuseScrollViewCell {
public:
    using Option = std::shared_ptr<AvatarAddingOption>;

    /// One part icon per option type, indexed by the costume slot type it fits (10 for wings).
    std::vector<engine::Handle<engine::GameObject>> obj_iconType;
    engine::Handle<engine::GameObject> obj_selected;
    Option cAvatarAddingOption;

    void SetAction_OnUpdate(std::function<void(AvatarOptionItem&, std::int32_t)> f) {
        action_on_update = std::move(f);
    }
    void SetFunc_Selected(std::function<bool(const AvatarAddingOption*)> f) { func_selected = std::move(f); }
    void SetAction_OnClick(std::function<void(const Option&)> f) { action_onClick = std::move(f); }

    [[nodiscard]] std::int32_t Index() const override { return index_; }
    void UpdateData(const ReuseCellPtr& CellData) override;
    void SetData(Option option);
    void HideIconType();
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // Wings use index 10, so a list that covers them has at least 11 entries, with 4 to 9 left
        // empty.
        f.Add("obj_iconType", &AvatarOptionItem::obj_iconType,
             engine::Optional("indexed by costume slot type; the indices no slot type uses (4 to 9) stay empty")).Add("obj_selected", &AvatarOptionItem::obj_selected);
    }

private:
    std::function<void(AvatarOptionItem&, std::int32_t)> action_on_update;
    std::function<bool(const AvatarAddingOption*)> func_selected;
    std::function<void(const Option&)> action_onClick;
    std::int32_t index_ = -1;
};
