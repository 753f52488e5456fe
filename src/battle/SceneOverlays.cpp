/*
 * Plays the battle overlays as timed sequences of tweens, delayed calls and frame updates. OnShow
 * puts back the state the last showing changed, then schedules the steps and the end, which
 * deactivates the object. The camera-locked overlays take the stage camera when created and follow
 * its x in every update. The skill cut-in also stops the stage's time scale and gives it back
 * after a real-time wait or when hidden.
 */
#include "battle/SceneOverlays.h"

#include "battle/ColorFade.h"
#include "battle/DialogBox.h"
#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/template/TemplateFields.h"
#include "engine/tween/Tweens.h"
#include "state/GX.h"

namespace {

template <class W>
void FadeWidgetAlpha(W* widget, float alpha, float seconds, float delay) {
    if (widget) FadeColor(*widget, alpha, seconds)->SetDelay(delay);
}

// Sets alpha alone and keeps the tint. Sequences that end at alpha 0 need this, or their next
// showing would start invisible.
template <class W>
void Opaque(W* widget) {
    if (widget) widget->color.a = 1.0f;
}

void SetZ(engine::Component* c, float z) {
    if (!c) return;
    engine::Vec3 p = c->GetTransform().Position();
    p.z = z;
    c->GetTransform().SetPosition(p);
}

} // namespace

// ---- the intro -----------------------------------------------------------------------------------------

void Scene_Start::OnShow() {
    // The top bar rests at y 300 for 2 seconds, then slides to 440 within 1 second; the bottom bar
    // mirrors it, and its tween also ends the intro.
    if (engine::Sprite* top = spr_top.Get()) {
        top->GetTransform().SetLocalPosition({0, 300, 0});
        engine::Tweens::LocalMoveY(top->GetTransform(), 440.0f, 1.0f)->SetDelay(2.0f);
    }
    if (engine::Sprite* bottom = spr_bottom.Get()) {
        bottom->GetTransform().SetLocalPosition({0, -300, 0});
        engine::Tweens::LocalMoveY(bottom->GetTransform(), -440.0f, 1.0f)
            ->SetDelay(2.0f)
            .OnComplete([this] { OnComplete(); });
    }
    // Opaque for the first second and clear at 2 seconds, just as the bars begin to part.
    if (engine::Sprite* bg = spr_bg.Get()) {
        Opaque(bg);
        FadeWidgetAlpha(bg, 0.0f, 1.0f, 1.0f);
    }
    MoveCamera();
    // Without a bottom bar no tween reports the end, so a timer does: 2 seconds of delay plus 1 of
    // sliding gives the same 3 seconds.
    if (!spr_bottom) CallLater("OnComplete", 3.0f, [this] { OnComplete(); });
}

// Jumps the camera 2 units right, then pans it to half a unit left of where it stood: from x 10 it
// goes to 12 and ends at 9.5. The HUD starts following only when the pan is over.
void Scene_Start::MoveCamera() {
    GameManager* stage = gm.Get();
    engine::GameObject* camera = stage ? stage->t_cam.Get() : nullptr;
    if (!camera) return;
    engine::Transform& t = camera->GetTransform();
    const float x = t.Position().x;
    engine::Vec3 p = t.Position();
    p.x = x + 2.0f;
    t.SetPosition(p);
    engine::Tweens::MoveX(t, x - 0.5f, 1.5f)->OnComplete([this] { OnMoveCameraFinish(); });
}

void Scene_Start::OnMoveCameraFinish() {
    GameManager* stage = gm.Get();
    if (UIManager* hud = stage ? stage->um.Get() : nullptr) hud->FollowCamera(0.5f);
}

void Scene_Start::OnComplete() {
    GameManager* stage = gm.Get();
    if (stage && stage->sceneType == GameType::E_SceneType::INTRO) return; // the intro scene keeps it
    if (UIManager* hud = stage ? stage->um.Get() : nullptr) hud->OnStartSceneFinish();
    Owner().SetActive(false);
}

// ---- camera-locked overlays ------------------------------------------------------------------------------

void CameraLockedOverlay::TakeCamera(engine::SpriteRenderer* background, bool place) {
    // A manager given by the template is kept; the global one only fills the gap. Without either,
    // t_cam is left as it was.
    if (!gm) gm = GX::gd->GetGameManagerComponent();
    GameManager* stage = gm.Get();
    if (stage) t_cam = stage->t_cam;
    if (place && background && t_cam) background->GetTransform().SetPosition(t_cam->GetTransform().Position());
}

// Only x is changed, so the depth set by SetZ survives each frame.
void CameraLockedOverlay::Follow(engine::GameObject* follower) const {
    const engine::GameObject* camera = t_cam.Get();
    if (!follower || !camera) return;
    engine::Vec3 p = follower->GetTransform().Position();
    p.x = camera->GetTransform().Position().x;
    follower->GetTransform().SetPosition(p);
}

void CameraLockedOverlay::FadeTo(engine::SpriteRenderer* sprite, float alpha, float seconds, float delay) {
    FadeWidgetAlpha(sprite, alpha, seconds, delay);
}

void Scene_StageClear::OnShow() {
    engine::SpriteRenderer* bg = spr_bg2.Get();
    SetZ(bg, 2.0f);
    Opaque(bg);
    // Alpha is already 1, so this fade holds it. The next runs from 1.5 to 2 seconds, and the
    // object is hidden at 2.5.
    FadeTo(bg, 1.0f, 0.5f);
    FadeTo(bg, 0.0f, 0.5f, 1.5f);
    CallLater("OnComplete", 2.5f);
}

void Scene_CounterEffect::OnFlash() {
    engine::SpriteRenderer* bg = spr_bg.Get();
    // With no sprite there is no fade whose end could hide the overlay, so it completes at once.
    if (!bg) {
        OnComplete();
        return;
    }
    SetZ(bg, -1.0f);
    bg->color = engine::Color::White();
    FadeColor(*bg, 0.0f, 0.2f)->OnComplete([this] { OnComplete(); });
}

// ---- the skill cut-in ---------------------------------------------------------------------------------------

void Scene_SkillEffect::DeclareMethods(engine::MethodTable& m) {
    // This static function hides the base's, so the base must be called for Show and OnComplete to
    // enter the table.
    CameraLockedOverlay::DeclareMethods(m);
    m.Add("CoTimePause", &Scene_SkillEffect::CoTimePause);
}

void Scene_SkillEffect::OnShow() {
    // The last showing can leave bStop set; uncleared, OnUpdate would count before CoTimePause has
    // begun the stop.
    bStop = false;
    elapsedTime = 0.0f;
    if (engine::SpriteRenderer* bg = spr_bg.Get()) bg->Owner().SetActive(false);
    CallLater("CoTimePause", 0.05f);
    engine::SpriteRenderer* bg2 = spr_bg2.Get();
    SetZ(bg2, 2.0f);
    Opaque(bg2);
    FadeTo(bg2, 0.5f, 0.2f);
    CallLater("OnComplete", 0.5f);
}

void Scene_SkillEffect::CoTimePause() {
    bStop = true;
    if (GameManager* stage = gm.Get()) stage->SetTimeScale(0.0f);
}

void Scene_SkillEffect::OnUpdate() {
    Follow(t_spr_bg2.Get());
    if (!bStop) return;
    // Unscaled time is needed because the stop sets the time scale to 0. With a pauseTime of 0.3
    // and frames of 0.125 seconds, the sum reaches 0.375 on the third frame and the scale is
    // reset.
    elapsedTime += GetEngine().GetTime().UnscaledDeltaTime();
    if (elapsedTime <= pauseTime) return;
    elapsedTime = 0.0f;
    if (GameManager* stage = gm.Get()) stage->ResetTimeScale();
}

// Calls are cancelled before the time scale is restored: if the cut-in is hidden within its first
// 0.05 seconds, a waiting CoTimePause could otherwise freeze the battle afterwards.
void Scene_SkillEffect::OnHide() {
    // Whatever hides the cut-in ends its hit-stop.
    CancelCalls();
    if (GameManager* stage = gm.Get()) stage->ResetTimeScale();
}

// ---- the speed-up banner -----------------------------------------------------------------------------------

void Scene_SpeedUp::Play() {
    engine::BoneAnimator* animation = bone_animation.Get();
    if (animation && !animation->defaultClip.empty()) animation->Play(animation->defaultClip, true);
}

void Scene_SpeedUp::Stop() {
    if (engine::BoneAnimator* animation = bone_animation.Get()) animation->Stop();
}

// DialogBox and SceneUnit are registered here along with the overlays.
void RegisterOverlayTemplateTypes() {
    engine::TemplateTypes::Register<Scene_Start>();
    engine::TemplateTypes::Register<Scene_Warning>();
    engine::TemplateTypes::Register<Scene_StageClear>();
    engine::TemplateTypes::Register<Scene_CounterEffect>();
    engine::TemplateTypes::Register<Scene_SkillEffect>();
    engine::TemplateTypes::Register<Scene_SpeedUp>();
    engine::TemplateTypes::Register<DialogBox>();
    engine::TemplateTypes::Register<SceneUnit>();
}
