/*
 * Runs a timed speech bubble and a scripted walker. The bubble is started by StartDialogTime,
 * tracks its unit every frame, and ends through a chain of delayed calls: the closing tween, then
 * the destruction of its object. The walker picks its clip each frame from its position against
 * the mark, and the clip in turn decides whether it moves.
 */
#include "battle/DialogBox.h"

#include "battle/BaseUnit.h"
#include "battle/BattleCamera.h"
#include "battle/GameManager.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "state/GX.h"

// ---- the speech bubble ---------------------------------------------------------------------------

void DialogBox::DeclareMethods(engine::MethodTable& m) {
    m.Add("CloseTween", &DialogBox::CloseTween);
    m.Add("CoEndDialog", &DialogBox::CoEndDialog);
}

void DialogBox::OnCreate() {
    if (!gm) gm = GX::gd->GetGameManagerComponent();
    if (GameManager* stage = gm.Get()) cam = stage->tkCamera;
}

void DialogBox::OnUpdate() {
    const BaseUnit* unit = cUnit.Get();
    const BattleCamera* camera = cam.Get();
    if (!unit || !camera) return;
    const float zoom = camera->zoomFactor;
    engine::Vec3 p = GetTransform().LocalPosition();
    // World distance from the camera is scaled to the bubble's local units: a unit 2 to the right
    // of the camera gives x = 200 at zoom 1 and 400 at zoom 2.
    p.x = (unit->GetTransform().Position().x - camera->GetTransform().Position().x) * 100.0f * zoom;
    p.y = unit->GetHpLocalPosY() * 90.0f * zoom;
    GetTransform().SetLocalPosition(p);
}

void DialogBox::StartDialogTime(BaseUnit* unit, const std::string& text, float seconds) {
    if (engine::TweenScale* pop = tw_scale.Get()) {
        pop->ResetToBeginning();
        pop->PlayForward();
    }
    cUnit = unit;
    if (engine::Label* label = txt_dialog.Get()) label->text = text;
    CallLater("CloseTween", seconds);
}

void DialogBox::CloseTween() {
    if (engine::TweenScale* pop = tw_scale.Get()) {
        pop->Sample(1.0f);
        pop->PlayReverse();
    }
    // Leaves half a second for the reverse tween before the object is destroyed.
    CallLater("CoEndDialog", 0.5f);
}

void DialogBox::SetDepth(int d) {
    // Shifts the present depths by `d`, so box and text keep their order and repeated calls add
    // up.
    if (engine::Sprite* box = spr_box.Get()) box->depth += d;
    if (engine::Label* label = txt_dialog.Get()) label->depth += d;
}

// ---- the scripted actor ---------------------------------------------------------------------------

void SceneUnit::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnFinishApear", &SceneUnit::OnFinishApear);
}

void SceneUnit::OnCreate() {
    if (!curClipName.empty()) Play(curClipName);
}

void SceneUnit::Play(const std::string& clip) {
    curClipName = clip;
    if (engine::FrameAnimator* frames = animator.Get())
        frames->Play(clip);
    else if (engine::BoneAnimator* bones = bone_animator.Get())
        bones->Play(clip, true);
}

bool SceneUnit::IsPlay(const std::string& clip) const {
    if (const engine::FrameAnimator* frames = animator.Get()) return frames->IsPlaying(clip);
    if (const engine::BoneAnimator* bones = bone_animator.Get()) return bones->IsPlaying(clip);
    return false;
}

void SceneUnit::OnUpdate() {
    if (stop_x != 0.0f) {
        const float x = GetTransform().Position().x;
        // Compares by walking direction: heading left to a mark at -3, x = -2.9 is still on the
        // way and x = -3 has arrived.
        const bool arrived = direction == -1 ? stop_x >= x : x >= stop_x;
        const std::string& wanted = arrived ? clipIdle : clipMove;
        // An actor already on the wanted clip is left alone, so Play isn't called afresh every
        // frame.
        if (!IsPlay(wanted)) Play(wanted);
    }
    // Without a mark nothing above switches the clip, so an actor set to its move clip keeps
    // walking.
    if (IsPlay(clipMove)) Move(1.0f);
}

void SceneUnit::Move(float speed) {
    engine::Vec3 p = GetTransform().LocalPosition();
    p.x += GetEngine().GetTime().DeltaTime() * static_cast<float>(direction) * speed;
    GetTransform().SetLocalPosition(p);
}

void SceneUnit::SetDirection(std::int32_t dir) {
    direction = dir;
    engine::Vec3 scale = GetTransform().LocalScale();
    scale.x = static_cast<float>(dir);
    GetTransform().SetLocalScale(scale);
}

void SceneUnit::Apear() {
    engine::GameObject* effect = apearEff.Get();
    if (!effect) return;
    effect->SetActive(true);
    CallLater("OnFinishApear", 1.0f);
}

void SceneUnit::OnFinishApear() {
    if (engine::GameObject* effect = apearEff.Get()) effect->SetActive(false);
}
