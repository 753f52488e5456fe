/*
 * Three UI components whose widget handles are exposed by name through static Fields tables. What
 * the tables leave out, such as the slot's callback, box and lock flag or the icon's two data
 * pointers, is run-time state that code has to set. The slot is filled by SetSlot and passes
 * itself to one stored callback, while the icon and the tooltip take plain names, counts and
 * texts.
 */
#pragma once
// The stored-box list cell, the material-cost icon and the lobby's shared tooltip panel.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/GenericItemSlot.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Forward declarations are enough here because the header only holds pointers to these types; a
// source file that reads their members must include the full definitions.
class BoxData;
class GameData;
class PersistData;

/// A stored box in a recycling list.
class SlotBoxItem : public ReuseGenericItemSlot {
public:
    engine::Handle<engine::GameObject> obj_locked;
    // Empty until OnClickSlot stores a callback, and calling an empty std::function throws
    // std::bad_function_call.
    std::function<void(SlotBoxItem&)> onClickSlot;
    // Shared ownership: the box stays alive as long as this slot refers to it, even if its other
    // owners let it go.
    std::shared_ptr<BoxData> boxData;
    bool bIsLocked = false;

    // Holds one callback at a time, so a second call replaces the first. The callback gets the
    // slot itself and can read boxData and bIsLocked from it.
    void OnClickSlot(std::function<void(SlotBoxItem&)> callback) { onClickSlot = std::move(callback); }
    /// The slot's click.
    void OnClick();
    void ResetSlot() override;
    void LockSlot();
    // Declaring this overload hides the base class's SetSlot overloads, which is why the
    // using-declaration below brings them back.
    void SetSlot(std::shared_ptr<BoxData> box);
    using ReuseGenericItemSlot::SetSlot;

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // The base fields go in first; without this call the widgets declared by
        // ReuseGenericItemSlot would be missing from this cell's table.
        ReuseGenericItemSlot::Fields(f);
        f.Add("obj_locked", &SlotBoxItem::obj_locked);
    }
};

/// A material-cost icon: the material's icon and the count, red when the player owns less.
class MatIconSlot : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_moneyIcon;
    engine::Handle<engine::GameObject> piece_ancient, piece_divine, piece_sdivine, piece_hell;
    engine::Handle<engine::GameObject> obj_soulstone1, obj_soulstone2, obj_soulstone3, obj_soulstone4, obj_soulstone5;
    engine::Handle<engine::Texture> tex_jewelIcon;
    engine::Handle<engine::Label> txt_num;

    void SetData(const std::string& name, std::int32_t count);
    void HideAllIcon();
    void SetUIIcon(const std::string& name);
    void SetUICount(const std::string& name, std::int32_t count);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // The strings are the lookup names and are independent of the C++ identifiers, so renaming
        // a member must not change its string.
        f.Add("spr_moneyIcon", &MatIconSlot::spr_moneyIcon)
            .Add("piece_ancient", &MatIconSlot::piece_ancient)
            .Add("piece_divine", &MatIconSlot::piece_divine)
            .Add("piece_sdivine", &MatIconSlot::piece_sdivine)
            .Add("piece_hell", &MatIconSlot::piece_hell)
            .Add("obj_soulstone1", &MatIconSlot::obj_soulstone1)
            .Add("obj_soulstone2", &MatIconSlot::obj_soulstone2)
            .Add("obj_soulstone3", &MatIconSlot::obj_soulstone3)
            .Add("obj_soulstone4", &MatIconSlot::obj_soulstone4)
            .Add("obj_soulstone5", &MatIconSlot::obj_soulstone5)
            .Add("tex_jewelIcon", &MatIconSlot::tex_jewelIcon)
            .Add("txt_num", &MatIconSlot::txt_num);
    }

private:
    void OnCreate() override;
    // Raw pointers that start null, so nothing may read through them before they have been
    // assigned.
    PersistData* pd = nullptr;
    GameData* gd = nullptr;
};

/// The lobby's one tooltip panel, opened beside a pressed widget.
class GenericToolTip : public engine::Component {
public:
    enum class ViewType { Left, Right };

    engine::Handle<engine::Sprite> spr_bg;
    // Also listed in Fields, so a template can choose the side for its panel; Left applies
    // otherwise.
    ViewType Viewtype = ViewType::Left;
    engine::Handle<engine::Label> lb_Title;
    engine::Handle<engine::Label> lb_Info;

    void OpenToolTip(std::int32_t type, engine::Transform* Target);
    void SetInfo(const std::string& Name, const std::string& desc);
    void CloseToolTip();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_bg", &GenericToolTip::spr_bg)
            .Add("Viewtype", &GenericToolTip::Viewtype)
            .Add("lb_Title", &GenericToolTip::lb_Title)
            .Add("lb_Info", &GenericToolTip::lb_Info);
    }

private:
    void Layout();
};
