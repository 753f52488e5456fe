/*
 * Collects handles to a tab button's parts once, at construction, so that its screen can switch
 * faces without searching the children again.
 */
#include "screens/hero/SkillIconRadioButton.h"

#include "data/GameData.h"

namespace {

// Null passes through: a missing face, a missing spr_icon child or a child without a Sprite all
// give null.
engine::Sprite* IconOf(engine::GameObject* face) {
    engine::GameObject* icon = face ? face->FindChild("spr_icon") : nullptr;
    return icon ? icon->GetComponent<engine::Sprite>() : nullptr;
}

} // namespace

SkillIconRadioButton::SkillIconRadioButton(engine::GameObject* button) {
    if (!button) return;
    if (auto* empty = button->FindChild("obj_empty")) {
        obj_empty = engine::Handle<engine::GameObject>(empty);
        if (auto* icon = IconOf(empty)) spr_empty = engine::Handle<engine::Sprite>(icon);
    }
    if (auto* skill = button->FindChild("obj_skill")) {
        obj_skill = engine::Handle<engine::GameObject>(skill);
        if (auto* icon = IconOf(skill)) spr_skill = engine::Handle<engine::Sprite>(icon);
    }
    if (auto* selected = button->FindChild("Selected")) obj_select = engine::Handle<engine::GameObject>(selected);
    if (auto* lock = button->FindChild("Lock")) obj_lock = engine::Handle<engine::GameObject>(lock);
}

SkillIconRadioButton& SkillIconRadioButton::AddOnClickEvent(engine::Component* target, std::string_view link,
                                                            std::string_view method, std::any value) {
    // Works from its arguments alone and reads none of the bound handles; returning the button
    // lets calls be chained.
    GameData::Set_OnClickEvent(target, link, method, std::move(value));
    return *this;
}
