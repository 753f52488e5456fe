#pragma once
// A tab button with a lock, read from an object's children ("spr_bg", "spr_icon",
// "lb_name", "Lock"); every part is optional and an operation on a missing part does nothing.

#include "engine/Object.h"
#include "engine/ui/Widget.h"

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Component;
class GameObject;
class Transform;
} // namespace engine

class RadioButton {
public:
    engine::Handle<engine::GameObject> obj_button;
    engine::Handle<engine::Sprite> spr_bg;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> lb_name;
    engine::Handle<engine::GameObject> obj_lock;

    /// Reads the button from the transform's object; a missing transform leaves it empty.
    explicit RadioButton(engine::Transform* transform);

    /// Replaces the click handlers by one call of the target's method of that name.
    RadioButton& AddOnClickEvent(engine::Component* target, std::string_view method);
    /// The same with one argument, passed with the type `value` holds.
    RadioButton& AddOnClickEvent(engine::Component* target, std::string_view method, std::any value);
    void SetBtn_Active(bool active);
    /// Shows the lock while locked; the icon and the name are hidden while locked, whatever
    /// `hideIconAndName` says (the tab rows differ in it, and a locked tab reads the same).
    void SetLock_Active(bool isLock, bool hideIconAndName);
    /// True while the lock object shows; false without one.
    [[nodiscard]] bool IsLock() const;
    void SetBg_SpriteName(const std::string& name);
    /// Background gradient colours, packed 0xRRGGBBAA.
    void SetBg_GradintColor(std::uint32_t top, std::uint32_t bottom);
    void SetBg_Color(std::uint32_t color);
};
