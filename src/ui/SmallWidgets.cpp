/*
 * Implements small widget components that react to show, hide and press events, plus a helper that
 * wires button events to them. The tint and slot helpers each record an original state before
 * changing anything, then work from that record by index. The highlight binds its own press
 * handler through the helper when it is created. The help line swaps its sprite for an
 * instantiated template on request and destroys that template when it is hidden.
 */
#include "ui/SmallWidgets.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Controls.h"

#include <algorithm>

// The flag makes the first recording final: a later call, made after Disable has greyed the
// widgets, would otherwise store grey as the original colour.
void DisableColor::CheckOrgColor() {
    if (bInit) return;
    bInit = true;
    orgColorList.clear();
    // A missing widget still gets an entry (white), which keeps both lists aligned by index for
    // Enable.
    for (const auto& w : list)
        orgColorList.push_back(w.Get() ? w->color : engine::Color::White());
}

void DisableColor::Disable() {
    CheckOrgColor();
    for (const auto& w : list)
        if (engine::Widget* widget = w.Get()) widget->color = engine::Color{0.5f, 0.5f, 0.5f, 1};
}

void DisableColor::Enable() {
    CheckOrgColor();
    // The second bound covers widgets added to the list after the recording, which have no stored
    // colour and are left as they are.
    for (std::size_t i = 0; i < list.size() && i < orgColorList.size(); ++i)
        if (engine::Widget* widget = list[i].Get()) widget->color = orgColorList[i];
}

void GridCustom::InitPos() {
    // Positions that are already there, from the template or an earlier call, are kept, so moved
    // children don't overwrite the recorded slots.
    if (!posList.empty()) return;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i)
        posList.push_back(Owner().Child(i)->GetTransform().LocalPosition());
}

// Inactive children use up no slot, so the visible ones close ranks. With three slots and the
// middle child hidden, the first child takes slot 0 and the third takes slot 1. Active children
// beyond the last slot stay where they are.
void GridCustom::RePosition() {
    if (posList.empty()) InitPos();
    std::size_t slot = 0;
    for (std::size_t i = 0; i < Owner().ChildCount() && slot < posList.size(); ++i) {
        engine::GameObject* child = Owner().Child(i);
        if (!child->ActiveSelf()) continue;
        child->GetTransform().SetLocalPosition(posList[slot++]);
    }
}

void GridCustom::Excute() {
    InitPos();
    RePosition();
}

// ---- press handlers ---------------------------------------------------------------------------------

void BindPressHandler(engine::Component& component, const std::string& className) {
    auto* button = component.GetComponent<engine::Button>();
    if (!button) return;
    const auto bound = [&](const engine::EventList& list) {
        return std::any_of(list.begin(), list.end(), [&](const engine::EventDelegate& d) {
            return d.target.Get() == &component.Owner() && d.component == className && d.method == "OnPress";
        });
    };
    // Press and release are checked separately, so a button that already has one of the two
    // entries gains just the other.
    if (!bound(button->onPress)) engine::Add(button->onPress, {component.Owner(), className, "OnPress", true});
    if (!bound(button->onRelease)) engine::Add(button->onRelease, {component.Owner(), className, "OnPress", false});
}

void ButtonPressHighlight::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnPress", &ButtonPressHighlight::OnPress);
}

void ButtonPressHighlight::OnCreate() {
    if (engine::GameObject* highlight = obj_highLight.Get()) highlight->SetActive(false);
    BindPressHandler(*this, "ButtonPressHighlight");
}

void ButtonPressHighlight::OnPress(bool isPressed) {
    if (engine::GameObject* highlight = obj_highLight.Get()) highlight->SetActive(isPressed);
}

// ---- HelpSlotItem ----------------------------------------------------------------------------------

void HelpSlotItem::SetElements(const std::string& iconName, const std::string& name, const std::string& desc,
                               bool isObject) {
    engine::Sprite* icon = sprite.Get();
    if (isObject) {
        if (icon) {
            // The hidden sprite still serves as the anchor: its parent and local position place
            // the template made instead of it.
            icon->Owner().SetActive(false);
            engine::GameObject* parent = icon->Owner().Parent();
            engine::GameObject* made =
                engine::TemplateLibrary::Of(GetEngine()).Instantiate("Prefabs/UI/Line/" + iconName, parent);
            if (made) {
                made->GetTransform().SetLocalPosition(icon->GetTransform().LocalPosition());
                made->GetTransform().SetLocalScale({goScale, goScale, goScale});
                made->SetActive(true);
            }
            iconGo = engine::Handle<engine::GameObject>(made);
        }
    } else if (icon) {
        icon->Owner().SetActive(true);
        icon->spriteName = iconName.empty() ? std::string("bg_white2t") : iconName;
    }
    if (engine::Label* label = txt_ElementName.Get()) label->SetText(name);
    if (engine::Label* label = txt_ElementDesc.Get()) label->SetText(desc);
}

void HelpSlotItem::OnHide() {
    if (engine::GameObject* icon = iconGo.Get()) GetEngine().Destroy(icon);
    // The handle is cleared so that a later hide has nothing left to destroy.
    iconGo.Reset();
}
