/*
 * Fills the banner from a table row and plays one sequence on it: fade in, wait, then Hide.
 * mySequence holds the running sequence so that a further Show or the component's destruction can
 * stop it.
 */
#include "ui/PartialUIMysteryBoxDesc.h"

#include "data/tables/BoxTables.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {
void SetTextOf(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}
} // namespace

void PartialUIMysteryBoxDesc::Show(const MysteryBoxDB& row) {
    Owner().SetActive(true);
    if (engine::Sprite* icon = spr_icon.Get()) icon->spriteName = row.icon_name;
    SetTextOf(lb_name, row.mystery_name);
    SetTextOf(lb_desc, row.data_desc);
    engine::Widget* root = widget_root.Get();
    if (root) root->SetAlpha(0.0f);
    // The old sequence would otherwise hide the new banner early: with shows at 0 s and 2 s, its
    // Hide would come at 3 s instead of 5 s.
    if (mySequence) mySequence->Kill();
    const engine::Handle<engine::Widget> widget = widget_root;
    const engine::Handle<PartialUIMysteryBoxDesc> self(this);
    mySequence = engine::Tweens::NewSequence(GetEngine());
    mySequence
        ->Append(engine::Tweens::To(
            GetEngine(), [widget] { return widget ? widget->Alpha() : 0.0f; },
            [widget](float a) {
                if (widget) widget->SetAlpha(a);
            },
            1.0f, kFadeIn))
        .AppendInterval(kStay)
        .AppendCallback([self] {
            if (PartialUIMysteryBoxDesc* banner = self.Get()) banner->Hide();
        });
    // Ties the sequence to the life of this component.
    mySequence->SetLink([self] { return static_cast<bool>(self); });
}

void PartialUIMysteryBoxDesc::Hide() {
    // When called from the sequence's last callback nothing is left to play, so the pointer is
    // simply dropped.
    mySequence.reset();
    Owner().SetActive(false);
}

void PartialUIMysteryBoxDesc::OnDestroy() {
    if (mySequence) mySequence->Kill();
    mySequence.reset();
}
