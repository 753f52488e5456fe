#pragma once
// A lobby level-up flash that plays each time it is shown: the light clip (hiding the
// object at its end), the rising text's tweens and the foreground sprite fading out.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

class EffectLevelUp : public engine::Component {
public:
    static constexpr float kFadeTime = 0.4f;
    engine::Handle<engine::FrameAnimator> anm_light;
    engine::Handle<engine::GameObject> txt_up; ///< carries a position tween and an alpha tween
    engine::Handle<engine::Sprite> spr_fg_eff;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("anm_light", &EffectLevelUp::anm_light)
            .Add("txt_up", &EffectLevelUp::txt_up)
            .Add("spr_fg_eff", &EffectLevelUp::spr_fg_eff);
    }

private:
    void OnCreate() override;
    void OnShow() override;
};
