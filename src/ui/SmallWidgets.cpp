#include "ui/SmallWidgets.h"

#include "engine/GameObject.h"

void DisableColor::CheckOrgColor() {
    if (bInit) return;
    bInit = true;
    orgColorList.clear();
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
    for (std::size_t i = 0; i < list.size() && i < orgColorList.size(); ++i)
        if (engine::Widget* widget = list[i].Get()) widget->color = orgColorList[i];
}

void GridCustom::InitPos() {
    if (!posList.empty()) return;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i)
        posList.push_back(Owner().Child(i)->GetTransform().LocalPosition());
}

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
