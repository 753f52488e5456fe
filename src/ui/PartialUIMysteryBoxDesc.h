#pragma once
// The HUD banner naming a mystery-box buff just granted: it fades in over 1 s, stays
// 2 s and hides. A new banner replaces one still showing and starts from alpha 0.

#include "engine/Component.h"
#include "engine/template/FieldDecl.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widget.h"

struct MysteryBoxDB;

class PartialUIMysteryBoxDesc : public engine::Component {
public:
    static constexpr float kFadeIn = 1.0f;
    static constexpr float kStay = 2.0f;

    PartialUIMysteryBoxDesc() = default;
    /// A copy starts without a running banner.
    PartialUIMysteryBoxDesc(const PartialUIMysteryBoxDesc& other)
        : engine::Component(other), widget_root(other.widget_root), spr_icon(other.spr_icon),
          lb_name(other.lb_name), lb_desc(other.lb_desc) {}

    engine::Handle<engine::Widget> widget_root; ///< its alpha is animated
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> lb_name, lb_desc;
    engine::SequencePtr mySequence; ///< the running banner, or none

    void Show(const MysteryBoxDB& row);
    void Hide();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("widget_root", &PartialUIMysteryBoxDesc::widget_root)
            .Add("spr_icon", &PartialUIMysteryBoxDesc::spr_icon)
            .Add("lb_name", &PartialUIMysteryBoxDesc::lb_name)
            .Add("lb_desc", &PartialUIMysteryBoxDesc::lb_desc);
    }

private:
    void OnDestroy() override;
};
