#include "battle/BaseApear.h"

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "state/GX.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/anim/FrameAnimator.h"
#include "battle/GameManager.h"
#include "engine/anim/AnimationClip.h"

void BaseApear::OnCreate() {
    if (GameManager* found = GX::gd->GetGameManagerComponent()) gm = found;
    owner = GetComponent<BaseUnit>();
    CallLater("CoFinish", maxApearTime);
}

void BaseApear::PlayEffect(engine::GameObject* templ) {
    if (!templ || GX::pd->aloneMode != 0) return;
    for (std::size_t i = 0; i < templ->ChildCount(); ++i) {
        const engine::GameObject& child = *templ->Child(i);
        engine::GameObject& copy = GetEngine().Instantiate(child, &Owner());
        const engine::Vec3 local = child.GetTransform().LocalPosition();
        copy.GetTransform().SetLocalPosition({local.x, local.y, -0.01f});
        copy.SetActive(true);
        if (auto* anim = copy.GetComponentInChildren<engine::FrameAnimator>(true)) {
            const engine::Handle<engine::GameObject> handle(&copy);
            anim->onCompleted = [handle](engine::FrameAnimator&, const engine::AnimationClip&) {
                if (engine::GameObject* o = handle.Get()) o->Destroy();
            };
            anim->PlayDefault();
        }
    }
}

engine::GameObject* DropApear::Body() const {
    const BaseUnit* unit = owner.Get();
    if (!unit) return nullptr;
    if (const engine::FrameAnimator* frames = unit->animator.Get()) return &frames->Owner();
    if (const engine::BoneAnimator* bones = unit->bone_animation.Get()) return &bones->Owner();
    return nullptr;
}

void DropApear::ShowBody(bool shown) {
    BaseUnit* unit = owner.Get();
    if (!unit) return;
    if (engine::GameObject* body = Body()) body->SetActive(shown);
    if (engine::GameObject* shadow = unit->shadow.Get()) shadow->SetActive(shown);
    unit->ShowGage(shown);
}

void DropApear::OnStart() {
    ShowBody(false);
    if (playOnStart) CoFinish();
}

void DropApear::OnUpdate() {
    BaseUnit* unit = owner.Get();
    if (bStarted || playOnStart || !unit) return;
    if (engine::GameObject* target =
            unit->StopCollision(unit->GetTransform().Position(), actionDistance, unit->targetLayer)) {
        stopTarget = target;
        CoFinish();
    }
}

void DropApear::Play() {
    BaseUnit* unit = owner.Get();
    bStarted = true;
    if (!unit) return;
    unit->isApear = true;
    ShowBody(true);
    unit->AniPlay(clip_name);
    if (engine::GameObject* body = Body()) {
        engine::Transform& t = body->GetTransform();
        const float groundY = t.Position().y;
        engine::Vec3 p = t.Position();
        p.y = height;
        t.SetPosition(p);
        engine::Tweens::MoveY(t, groundY, dropTime)->OnComplete([this] { Stop(); });
    } else {
        Stop();
    }
    PlayEffect(startEff.Get());
}

void DropApear::Stop() {
    bStoped = true;
    PlayEffect(endEff.Get());
    if (BaseUnit* unit = owner.Get()) {
        unit->isApear = false;
        unit->ApearComplete();
    }
}
