/*
 * Wraps an existing button object: the constructor finds the parts by child name once, and the
 * other methods work through the stored handles. The lock state has no field of its own;
 * SetLock_Active writes it to the lock object's active flag and IsLock reads it back from there.
 */
#include "ui/RadioButton.h"

#include "data/GameData.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Controls.h"
#include "platform/Log.h"

namespace {
// The handle comes out empty both when the child is missing and when it lacks the component, so
// callers need one check for either case.
template <class T>
engine::Handle<T> ChildPart(engine::GameObject& owner, std::string_view name) {
    engine::GameObject* child = owner.FindChild(name);
    return engine::Handle<T>(child ? child->GetComponent<T>() : nullptr);
}
} // namespace

RadioButton::RadioButton(engine::Transform* transform) {
    if (!transform) {
        platform::Log::Warning(" RadioButton is null");
        // All handles stay empty here, so later calls on this button do nothing and IsLock answers
        // false.
        return;
    }
    engine::GameObject& owner = transform->Owner();
    obj_button = engine::Handle<engine::GameObject>(&owner);
    spr_bg = ChildPart<engine::Sprite>(owner, "spr_bg");
    spr_icon = ChildPart<engine::Sprite>(owner, "spr_icon");
    lb_name = ChildPart<engine::Label>(owner, "lb_name");
    obj_lock = engine::Handle<engine::GameObject>(owner.FindChild("Lock"));
}

RadioButton& RadioButton::AddOnClickEvent(engine::Component* target, std::string_view method) {
    if (engine::GameObject* button = obj_button.Get())
        GameData::Set_OnClickEvent(target, button->GetComponent<engine::Button>(), method);
    // Returning the button itself lets calls be chained, even when there is no object to attach
    // to.
    return *this;
}

RadioButton& RadioButton::AddOnClickEvent(engine::Component* target, std::string_view method, std::any value) {
    if (engine::GameObject* button = obj_button.Get())
        GameData::Set_OnClickEvent(target, button->GetComponent<engine::Button>(), method, std::move(value));
    return *this;
}

void RadioButton::SetBtn_Active(bool active) {
    if (engine::GameObject* button = obj_button.Get()) button->SetActive(active);
}

void RadioButton::SetLock_Active(bool isLock, bool /*hideIconAndName*/) {
    // Each part is switched by itself, so a button without an icon still swaps its name for the
    // lock.
    if (engine::GameObject* lock = obj_lock.Get()) lock->SetActive(isLock);
    if (engine::Sprite* icon = spr_icon.Get()) icon->Owner().SetActive(!isLock);
    if (engine::Label* name = lb_name.Get()) name->Owner().SetActive(!isLock);
}

bool RadioButton::IsLock() const {
    const engine::GameObject* lock = obj_lock.Get();
    return lock && lock->ActiveSelf();
}

void RadioButton::SetBg_SpriteName(const std::string& name) {
    if (engine::Sprite* bg = spr_bg.Get()) bg->spriteName = name;
}

void RadioButton::SetBg_GradintColor(std::uint32_t top, std::uint32_t bottom) {
    if (engine::Sprite* bg = spr_bg.Get()) {
        // Alpha is the lowest byte of the packed colour: 0xFF0000FF is opaque red.
        bg->gradientTop = GameData::ToColor(top);
        bg->gradientBottom = GameData::ToColor(bottom);
    }
}

void RadioButton::SetBg_Color(std::uint32_t color) {
    if (engine::Sprite* bg = spr_bg.Get()) bg->color = GameData::ToColor(color);
}
