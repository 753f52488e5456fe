// The moves of the status effects: knock-back and knock-down.

#include "battle/BaseUnit.h"
#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/tween/Tweens.h"
#include "skills/HitBufKinds.h"

namespace {
/// The transform the unit's body animates on: its bone animation's, else its sprite animator's.
engine::Transform* AnimationTransform(BaseUnit& unit) {
    // Bones win when a unit has both. With neither, the knock-down skips the turn and its undoing.
    if (auto* bones = unit.bone_animation.Get()) return &bones->GetTransform();
    if (auto* frames = unit.animator.Get()) return &frames->GetTransform();
    return nullptr;
}
} // namespace

// ---- knock-back ----------------------------------------------------------------------------------

void HitBufKnockback::Run(BaseUnit* unit, float dist, float time) {
    if (!unit) return;
    cUnit = unit;
    distance = dist;
    unit->SetDebuf(E_BufState::KNOCKBACK, this);
    const float x = unit->GetTransform().Position().x;
    // The push goes against the facing: from x 5 with distance 2, direction 1 leads to 3 and
    // direction -1 to 7.
    const float to = x - static_cast<float>(unit->direction) * distance;
    // In PvP nobody is pushed, and outside it a non-monster that would pass x = -1 stays put. The
    // effect then takes and gives back its slot within this call.
    if (unit->pvpType == E_PVPType::PVP || (unit->unitType != E_UnitType::MONSTER && to < -1.0f)) {
        OnComplete();
        return;
    }
    // The tween runs on the unit and may outlast this effect, so the callback holds a handle,
    // which gives null once the effect is gone.
    const engine::Handle<HitBufKnockback> self(this);
    engine::Tweens::MoveX(unit->GetTransform(), to, time)->OnComplete([self] {
        if (HitBufKnockback* buf = self.Get()) buf->OnComplete();
    });
}

void HitBufKnockback::OnComplete() {
    // An effect already being destroyed must not end a second time.
    if (Owner().PendingDestroy()) return;
    ClearSlot(E_BufState::KNOCKBACK);
    Finish();
}

// ---- knock-down ----------------------------------------------------------------------------------

void HitBufKnockdown::DeclareMethods(engine::MethodTable& table) {
    // CallLater finds the method by this text, so it must match the name used in OnCompleteTween.
    table.Add("Complete", &HitBufKnockdown::Complete);
}

void HitBufKnockdown::Run(BaseUnit* unit, float h, float dist, float rot, float duration,
                          engine::GameObject* knockDownEff) {
    if (!unit) return;
    cUnit = unit;
    durationTime = duration;
    distance = dist;
    height = h;
    rotation = rot;
    engine::Transform& t = unit->GetTransform();
    const float dir = static_cast<float>(unit->direction);
    // Near the left edge the unit jumps on the spot: from x 0.5 with direction 1 and distance 2 it
    // would land at -1.5, so the distance becomes 0. Unlike the knock-back, this holds for
    // monsters too.
    if (t.LocalPosition().x - dir * distance < -1.0f) distance = 0.0f;
    unit->SetDebuf(E_BufState::KNOCKDOWN, this);
    unit->AniPlay(unit->isDungeonBoss ? unit->clip_name_idle : unit->clip_name_fall);
    // PvP skips the jump and the turn: isAir is not set here, both tweens stay empty, and the
    // effect ends 0.5 s later.
    if (unit->pvpType == E_PVPType::PVP) {
        OnCompleteTween();
        return;
    }
    // OnHide reads this flag to tell whether the unit still has to be put on the ground.
    unit->isAir = true;
    if (engine::GameObject* shade = unit->shadow.Get()) shade->SetActive(false);
    const engine::Vec3 p = t.Position();
    const engine::Handle<HitBufKnockdown> self(this);
    // The landing height is groundPosY, not the current height, so a unit hit above the ground
    // still comes down to it.
    seq = engine::Tweens::Jump(t, {p.x - dir * distance, unit->groundPosY, p.z}, height, 1,
                               GameData::GetDurationJumpTween(durationTime));
    seq->OnComplete([self] {
        if (HitBufKnockdown* buf = self.Get()) buf->OnCompleteTween();
    });
    if (knockDownEff) {
        engine::GameObject& copy = GetEngine().Instantiate(*knockDownEff, &Owner());
        copy.GetTransform().SetLocalPosition({0, 0, -0.001f});
    }
    // OnHide tests the same condition before it resets the body, so the two must change together.
    if (rotation > 0)
        if (engine::Transform* body = AnimationTransform(*unit)) {
            engine::Vec3 angles = body->LocalEulerAngles();
            angles.z += rotation;
            twn = engine::Tweens::LocalRotate(*body, angles, durationTime);
        }
}

void HitBufKnockdown::OnCompleteTween() {
    if (BaseUnit* unit = cUnit.Get()) {
        unit->isAir = false;
        if (engine::GameObject* shade = unit->shadow.Get()) shade->SetActive(true);
    }
    CallLater("Complete", 0.5f);
}

void HitBufKnockdown::Complete() {
    if (Owner().PendingDestroy()) return;
    ClearSlot(E_BufState::KNOCKDOWN);
    Finish();
}

void HitBufKnockdown::OnHide() {
    BaseUnit* unit = cUnit.Get();
    if (unit && !unit->Owner().PendingDestroy()) {
        // After a normal landing isAir is already false, so only the turn is reset. This branch
        // serves an effect hidden in mid-jump, whose Complete may not have run.
        if (unit->isAir) {
            engine::Transform& t = unit->GetTransform();
            engine::Vec3 p = t.Position();
            p.y = unit->groundPosY;
            t.SetPosition(p);
            unit->isAir = false;
            ClearSlot(E_BufState::KNOCKDOWN);
        }
        if (rotation > 0) {
            // The rotation is stopped first, or it could go on turning the body after the reset.
            if (twn) twn->Kill();
            if (engine::Transform* body = AnimationTransform(*unit)) body->SetLocalEulerAngles({0, 0, 0});
        }
    }
    if (seq) seq->Kill();
}
