/*
 * Shows one page of one content at a time. OpenUI looks the content up by name, keeps it in
 * tr_maincontents and starts at page 1; RefreshUI then makes the label and the active objects
 * match that content and PageCount. The arrows only change PageCount and refresh, and a content
 * button goes through OpenUI with its own object name as the key.
 */
#include "ui/PopGuide.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Controls.h"
#include "ui/PopAnimCtrl.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr std::uint32_t kButtonIdle = 0x707070FF;
constexpr std::uint32_t kButtonChosen = 0x4E75ABFF;
// About 0.46, so the icon of a content not chosen looks dimmed.
constexpr float kIdleIconAlpha = 117.0f / 255.0f;

// The unsigned char parameter matters: std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// Paints a content button: its colour, its icon's alpha and its "active" mark.
void PaintButton(engine::GameObject& button, bool chosen) {
    // Each part is optional; a button without the sprite, mark or icon skips that step.
    if (auto* widget = button.GetComponent<engine::Sprite>())
        widget->color = GameData::ToColor(chosen ? kButtonChosen : kButtonIdle);
    if (engine::GameObject* active = button.FindChild("spr_active")) active->SetActive(chosen);
    if (engine::GameObject* icon = button.FindChild("spr_icon"))
        if (auto* sprite = icon->GetComponent<engine::Sprite>()) sprite->SetAlpha(chosen ? 1.0f : kIdleIconAlpha);
}
} // namespace

void PopGuide::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickRightBtn", &PopGuide::OnClickRightBtn);
    m.Add("OnClickLeftBtn", &PopGuide::OnClickLeftBtn);
    m.Add("OnClickBtnContents", &PopGuide::OnClickBtnContents);
    m.Add("OptionOpenUI", &PopGuide::OptionOpenUI);
    m.Add("OnClickClose", &PopGuide::OnClickClose);
}

void PopGuide::OnShow() {
    PopSubBase::OnShow();
    engine::Handle<PopGuide> self(this);
    // Captures a handle, so a hook that outlives the guide does nothing.
    closeCallBack = [self] {
        if (self) self->CloseCallBack();
    };
    if (auto* opening = anim.Get()) opening->Open();
}

void PopGuide::CloseCallBack() {
    closeCallBack = nullptr;
    if (auto* closing = anim.Get())
        closing->Close();
    else
        PopStack::CloseAt(*this);
}

void PopGuide::OpenUI(const std::string& contentName, bool hide) {
    // The buttons are wired on the first call only; Init keeps later calls from registering the
    // click again.
    if (!Init) {
        if (engine::GameObject* buttons = tr_BtnContents.Get())
            for (std::size_t i = 0; i < buttons->ChildCount(); ++i) {
                engine::GameObject* button = buttons->Child(i);
                GameData::Set_OnClickEvent(this, button->GetComponent<engine::Button>(), "OnClickBtnContents",
                                           &button->GetTransform());
            }
        Init = true;
    }
    if (engine::GameObject* list = obj_Ieft_contents_Btn.Get()) list->SetActive(!hide);
    // The page area sits 57 units to the right while the list is shown and returns to 0 when it is
    // hidden.
    if (engine::GameObject* area = obj_Infor.Get()) area->GetTransform().SetLocalPosition({hide ? 0.0f : 57.0f, 0, 0});
    PageCount = 1;
    engine::GameObject* contents = tr_Contents.Get();
    // Only the requested name is lower-cased, so "Equip" finds a child named "equip", but a child
    // named "Equip" would not match.
    engine::GameObject* content = contents ? contents->FindChild(Lower(contentName)) : nullptr;
    tr_maincontents = engine::Handle<engine::GameObject>(content);
    if (!content) return;
    // Switching content in an open guide does not activate it again, so the opening tween is not
    // replayed.
    if (!Owner().ActiveSelf()) Owner().SetActive(true);
    RefreshUI();
}

int PopGuide::PageTotal() const {
    const engine::GameObject* content = tr_maincontents.Get();
    return content ? static_cast<int>(content->ChildCount()) : 0;
}

void PopGuide::RefreshUI() {
    if (auto* label = lb_Page.Get()) label->SetText(std::to_string(PageCount) + "/" + std::to_string(PageTotal()));
    // Hides every content first, because the one shown before is not remembered.
    if (engine::GameObject* contents = tr_Contents.Get())
        for (std::size_t i = 0; i < contents->ChildCount(); ++i) contents->Child(i)->SetActive(false);
    engine::GameObject* content = tr_maincontents.Get();
    if (!content) return;
    content->SetActive(true);
    // Pages count from 1 and children from 0: PageCount 2 activates child 1 and hides the others.
    for (std::size_t i = 0; i < content->ChildCount(); ++i)
        content->Child(i)->SetActive(static_cast<int>(i) + 1 == PageCount);
}

void PopGuide::OnClickRightBtn() {
    const int total = PageTotal();
    if (total == 0) return;
    // Wraps at the end: with 3 pages, page 3 goes to 1.
    PageCount = PageCount >= total ? 1 : PageCount + 1;
    RefreshUI();
}

void PopGuide::OnClickLeftBtn() {
    const int total = PageTotal();
    // Without this check, going left from page 1 of an empty content would set PageCount to 0.
    if (total == 0) return;
    PageCount = PageCount <= 1 ? total : PageCount - 1;
    RefreshUI();
}

// All buttons are painted idle before the clicked one is marked, so one mark at most remains. A
// button must carry its content's name, since that name is what OpenUI looks up.
void PopGuide::OnClickBtnContents(engine::Transform* button) {
    if (!button) return;
    if (engine::GameObject* buttons = tr_BtnContents.Get())
        for (std::size_t i = 0; i < buttons->ChildCount(); ++i) PaintButton(*buttons->Child(i), false);
    OpenUI(button->Owner().Name(), false);
    PaintButton(button->Owner(), true);
}

void PopGuide::OptionOpenUI() {
    engine::GameObject* buttons = tr_BtnContents.Get();
    engine::GameObject* equip = buttons ? buttons->FindChild("equip") : nullptr;
    // Takes the same path as a click, so the equip button is marked as well as its content opened.
    if (equip) OnClickBtnContents(&equip->GetTransform());
}
