/*
 * Registers the engine's own component classes with TemplateTypes, which is where the template
 * checks look up a type's fields and declared lookups by name. Each class needs its full header
 * here, because Register is instantiated with the class itself.
 */
#include "engine/anim/BoneAnimator.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSound.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTweens.h"

namespace engine {

// Can be called repeatedly: once both registries know BoxCollider2D, a further call returns at
// once.
void RegisterEngineTemplateTypes() {
    // The engine registry can be reset between tests: register again whenever it lost them.
    if (ComponentRegistry::Has("BoxCollider2D") && TemplateTypes::Find("BoxCollider2D")) return;
    // BoxCollider2D stands for the whole list in the test above, so it has to stay registered
    // here. If either registry lacks it, every line below runs again, also for types the other
    // registry still holds.
    TemplateTypes::Register<BoxCollider2D>();
    TemplateTypes::Register<FrameAnimator>();
    TemplateTypes::Register<BoneAnimator>();
    TemplateTypes::Register<AudioSource>();
    TemplateTypes::Register<Renderer>();
    TemplateTypes::Register<MeshRenderer>();
    TemplateTypes::Register<SpriteRenderer>();
    TemplateTypes::Register<SpriteCollection>();
    TemplateTypes::Register<ParticleSystem>();
    TemplateTypes::Register<Camera>();
    TemplateTypes::Register<Label>();
    TemplateTypes::Register<Sprite>();
    TemplateTypes::Register<Texture>();
    TemplateTypes::Register<UiRoot>();
    TemplateTypes::Register<Panel>();
    TemplateTypes::Register<Grid>();
    TemplateTypes::Register<ScrollView>();
    TemplateTypes::Register<DragForwarder>();
    TemplateTypes::Register<Button>();
    TemplateTypes::Register<ButtonActivate>();
    TemplateTypes::Register<ButtonCopyText>();
    TemplateTypes::Register<ShowEvents>();
    TemplateTypes::Register<Toggle>();
    TemplateTypes::Register<Slider>();
    TemplateTypes::Register<ScrollBar>();
    TemplateTypes::Register<TextInput>();
    TemplateTypes::Register<ClickSound>();
    TemplateTypes::Register<TweenPosition>();
    TemplateTypes::Register<TweenScale>();
    TemplateTypes::Register<TweenAlpha>();
    TemplateTypes::Register<TweenColor>();
}

} // namespace engine
