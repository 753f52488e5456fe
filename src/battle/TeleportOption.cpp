/*
 * Watches one unit's hit points and, once, reacts to their fall with a heal, a spell without hits
 * and a jump along x. CheckHp is the entry: it stores the unit in cUnit, which the other steps
 * read, then runs RestoreHp before MoveToPos. Two calls by name finish the work later:
 * FreeInvincible ends the ignore state, and CheckObject polls linkedObject to give the speed back.
 * bTeleported is set at the end of the move and keeps CheckHp from acting again.
 */
#include "battle/TeleportOption.h"

#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "state/GX.h"
#include "engine/anim/FrameAnimator.h"
#include "battle/UIManager.h"
#include "engine/anim/AnimationClip.h"
#include "ui/LineMsg.h"

namespace {
constexpr float kInvincibleTime = 3.0f;
constexpr float kMessageTime = 3.0f;
constexpr float kCheckPeriod = 1.0f;
} // namespace

void TeleportOption::DeclareMethods(engine::MethodTable& table) {
    table.Add("FreeInvincible", &TeleportOption::FreeInvincible);
    table.Add("CheckObject", &TeleportOption::CheckObject);
}

void TeleportOption::OnCreate() {
    pd = &PersistData::GetInstance();
}

void TeleportOption::CheckHp(std::int64_t hp, std::int64_t max, BaseUnit* unit) {
    if (bTeleported || !unit || max <= 0) return;
    cUnit = unit;
    // The cast drops the fraction, so 309 of 1000 HP gives 30 and already meets a limit of 30.
    const auto percent =
        static_cast<std::int32_t>(static_cast<float>(hp) * (100.0f / static_cast<float>(max)));
    if (percent > teleportHpPer) return;
    RestoreHp();
    MoveToPos();
}

void TeleportOption::RestoreHp() {
    BaseUnit* unit = cUnit.Get();
    if (!unit) return;
    // The heal writes the base record directly and does not come back through CheckHp. With 1000
    // live maximum HP and 30 percent it sets 300.
    unit->statData.HealthPoint(static_cast<std::int64_t>(static_cast<float>(unit->statData.MaxHealthPoint()) *
                                                         (static_cast<float>(teleportHpPer) / 100.0f)));
    unit->isIgnore = true;
    CallLater("FreeInvincible", kInvincibleTime);
}

void TeleportOption::FreeInvincible() {
    if (BaseUnit* unit = cUnit.Get()) unit->isIgnore = false;
}

void TeleportOption::MoveToPos() {
    BaseUnit* unit = cUnit.Get();
    if (!unit) return;
    PlayEffect();
    const GameManager* stage = unit->gm.Get();
    const UIManager* hud = stage ? stage->um.Get() : nullptr;
    if (LineMsg* toast = hud ? hud->cLineMsg.Get() : nullptr) toast->SetMsg(teleportMsg, kMessageTime, 0.0f);
    // The speed must be read before the next line sets it to 0, as CheckObject later writes this
    // value back.
    orgMoveSpeed = unit->statData.MoveSpeed();
    unit->statData.MoveSpeed(0.0f);
    engine::Transform& t = unit->GetTransform();
    engine::Vec3 p = t.LocalPosition();
    p.x += teleportPointX;
    t.SetLocalPosition(p);
    bTeleported = true;
    if (linkedObject) CallRepeating("CheckObject", 0.0f, kCheckPeriod);
}

// Runs once a second after the teleport and returns early while the linked object exists. Once it
// is gone, the speed is restored and the polling cancels itself.
void TeleportOption::CheckObject() {
    if (linkedObject) return;
    if (BaseUnit* unit = cUnit.Get()) unit->statData.MoveSpeed(orgMoveSpeed);
    CancelCalls("CheckObject");
}

void TeleportOption::PlayEffect() {
    BaseUnit* unit = cUnit.Get();
    if (!unit || GX::pd->aloneMode != 0) return;
    // The sound comes before the template test, so it plays even when no effect template is set.
    if (!snd_eff.empty()) engine::Audio::Of(GetEngine()).PlayOneShot(snd_eff, GX::pd->sfxVolume);
    engine::GameObject* templ = template_eff.Get();
    if (!templ) return;
    const GameManager* stage = unit->gm.Get();
    engine::GameObject* layer = stage ? stage->actingLayer.Get() : nullptr;
    const engine::Vec3 at = unit->GetTransform().Position();
    for (std::size_t i = 0; i < templ->ChildCount(); ++i) {
        engine::GameObject& copy = GetEngine().Instantiate(*templ->Child(i), layer);
        copy.GetTransform().SetPosition({at.x, at.y, at.z - 0.01f});
        copy.GetTransform().SetLocalScale(templ->GetTransform().LocalScale());
        copy.SetActive(true);
        if (auto* anim = copy.GetComponentInChildren<engine::FrameAnimator>(true)) {
            // The callback holds a handle rather than the reference, so a copy already destroyed
            // by someone else is skipped.
            const engine::Handle<engine::GameObject> handle(&copy);
            anim->onCompleted = [handle](engine::FrameAnimator&, const engine::AnimationClip&) {
                if (engine::GameObject* o = handle.Get()) o->Destroy();
            };
            anim->PlayDefault();
        }
    }
}
