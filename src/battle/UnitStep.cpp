// The unit's frame step: pause and disabling checks, the body push, walking,
// stopping at contact, fighting at the clamped attack delay, held and waiting
// units, the rush, and the line probes that pick the targets of shots.

#include "battle/BaseCamp.h"
#include "battle/BaseUnit.h"
#include "battle/BattleResources.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "skills/SuicideAttackData.h"
#include "state/GX.h"
#include "engine/physics/BoxCollider2D.h"
#include "battle/GameManager.h"
#include "battle/PvpMatchHooks.h"
#include "skills/HitBuf.h"
#include "engine/tween/Tweens.h"
#include "battle/MonCamp.h"
#include "battle/UnitCamp.h"
#include "battle/FriendUnit.h"

#include <cmath>

namespace {
// StartRush adds the speed buff under this key and EndRush removes it by the same key, so both
// must use one constant.
constexpr const char* kRushUid = "MyRush";

float HalfWidth(const engine::BoxCollider2D& box) {
    return box.WorldBox().Size().x * 0.5f;
}
} // namespace

void BaseUnit::OnUpdate() {
    // Leaving here skips the clocks too, so attack delay and rush cooldown do not advance while
    // the unit is paused, dead, airborne, stunned, frozen or knocked down.
    if (Update_CheckFirstState()) return;
    Update_ElapseTime();
    if (!IsStop()) {
        // Runs before the walk so that a rush begun in this frame has added its buff when
        // Update_MovePosition reads the move speed.
        Update_CheckRush(true);
        Update_MoveAnimation();
        Update_MovePosition();
    } else if (forceStop) {
        if (bWaitingState) Update_Waiting();
        Update_IdleAnimation();
    } else {
        Update_StopAttack();
    }
}

bool BaseUnit::Update_CheckFirstState() {
    // Stands ahead of the pause check, so the damage colour is still handled on a paused or dead
    // unit.
    if (nDamageColorFrameCount > 0) Update_SetOriginColor();
    if (CheckPause() || GX::gd->isDefeat) return true;
    // Comes before the disabling checks, so a stunned or airborne unit is still pushed out of the
    // hero and the companions.
    BackStepCollsion();
    return CheckUnabled();
}

bool BaseUnit::CheckPause() const {
    const GameManager* stage = gm.Get();
    if (stage && stage->IsPause()) return true;
    // A unit of a PVP match stands still while the match is paused.
    if (pvpgm)
        if (const auto& paused = PvpMatchHooks::Current().IsPause; paused && paused()) return true;
    return isDead || unable;
}

bool BaseUnit::CheckUnabled() const {
    return isAir || GetDebuf(E_BufState::STUN) || GetDebuf(E_BufState::FREEZING) ||
           GetDebuf(E_BufState::KNOCKDOWN);
}

// Signed gap between this unit's left edge and the other's right edge, so it suits an opponent
// standing to the left. A left edge at 4.0 and a right edge at 4.5 give -0.5, an overlap; a
// positive result is free space. A missing collider gives 0, which callers treat as no contact.
float BaseUnit::Overlap(const BaseUnit& other) const {
    const engine::BoxCollider2D* mine = coll2d.Get();
    const engine::BoxCollider2D* theirs = other.coll2d.Get();
    if (!mine || !theirs) return 0.0f;
    const float myLeft = GetTransform().Position().x - (HalfWidth(*mine) + mine->offset.x);
    const float theirRight = other.GetTransform().Position().x + HalfWidth(*theirs) + theirs->offset.x;
    return myLeft - theirRight;
}

void BaseUnit::BackStepCollsion() {
    GameManager* stage = gm.Get();
    if (!stage || isDieKnockdown) return;
    BaseUnit* hero = stage->cHero.Get();
    const engine::BoxCollider2D* body = coll2d.Get();
    if (!hero || !body || !body->ActiveAndEnabled()) return;
    if (hero == this) return; // the hero's own step does not push the hero
    // A fixed body never gives way, so the pushes below move the hero or the companion instead.
    const bool fixedBody = unitType2 == E_UnitType2::FIXED_UNIT || unitType2 == E_UnitType2::FIXED_OBJECT;
    auto moveSelf = [this](float step) {
        engine::Transform& t = GetTransform();
        engine::Vec3 p = t.LocalPosition();
        p.x += step;
        t.SetLocalPosition(p);
    };

    if (const float overlap = Overlap(*hero); overlap < 0) {
        // The extra 0.3 leaves a gap, so the pair does not touch again at once: an overlap of -0.5
        // becomes a step of 0.8.
        const float step = std::fabs(overlap) + 0.3f;
        if (fixedBody || resistKnocked) {
            hero->CancelSlide(step);
        } else {
            moveSelf(step);
            if (HitBuf* knock = GetDebuf(E_BufState::KNOCKDOWN)) knock->Owner().Destroy();
        }
        // Positions have just changed, so the hero's next range test goes back to the long
        // shot-range probe instead of the short stopRange one.
        hero->bStopRangeCheck = false;
    }
    const UnitCamp* party = stage->unitCamp.Get();
    if (!party) return;
    // Every unit runs this against every companion each frame: the walk reads the camp's
    // list in place and takes this unit's back edge once, again only after it steps.
    const engine::BoxCollider2D* mine = body;
    float myLeft = GetTransform().Position().x - (HalfWidth(*mine) + mine->offset.x);
    for (std::size_t i = 0; i < party->friendUnitList.size(); ++i) {
        BaseUnit* ally = party->friendUnitList[i].Get();
        if (!ally || ally == this) continue;
        const engine::BoxCollider2D* theirs = ally->coll2d.Get();
        if (!theirs) continue;
        const float overlap =
            myLeft - (ally->GetTransform().Position().x + HalfWidth(*theirs) + theirs->offset.x);
        if (overlap >= 0) continue;
        const float step = std::fabs(overlap) + 0.3f;
        // Only a fixed body makes the companion yield; resistKnocked matters against the hero
        // alone.
        if (fixedBody) {
            ally->CancelSlide(step);
        } else {
            moveSelf(step);
            myLeft = GetTransform().Position().x - (HalfWidth(*mine) + mine->offset.x);
        }
        ally->bStopRangeCheck = false;
    }
}

void BaseUnit::PushHeroCollsion() {
    GameManager* stage = gm.Get();
    BaseUnit* hero = stage ? stage->cHero.Get() : nullptr;
    if (!hero) return;
    // Contact up to 0.5 deep is tolerated. An overlap of -0.75 moves the hero back by 0.95, which
    // leaves a gap of 0.2.
    if (const float overlap = Overlap(*hero); overlap < -0.5f) hero->CancelSlide(std::fabs(overlap) + 0.2f);
}

// Stops a running slide before touching the position, because the tween could otherwise overwrite
// the step. The step is taken towards lower x, and a step of 0 ends the slide without moving the
// unit.
void BaseUnit::CancelSlide(float step) {
    if (tweenSlide) tweenSlide->Kill();
    tweenSlide.reset();
    if (step == 0.0f) return;
    engine::Transform& t = GetTransform();
    engine::Vec3 p = t.LocalPosition();
    p.x -= step;
    t.SetLocalPosition(p);
}

void BaseUnit::Update_ElapseTime() {
    const float dt = GetEngine().GetTime().DeltaTime();
    // Both clocks only count up here; Update_StopAttack resets the first when an attack begins,
    // Update_CheckRush the second when a rush does.
    attackElapsedTime += dt;
    currRushTime += dt;
}

// Multiplying by direction mirrors the collider offset along with the half width: at x 10 with
// half width 1, offset 0.2 and direction -1 the edge is 8.8. Without a collider the unit's own
// position serves.
engine::Vec3 BaseUnit::FrontEdge() const {
    engine::Vec3 p = GetTransform().Position();
    if (const engine::BoxCollider2D* body = coll2d.Get())
        p.x += (HalfWidth(*body) + body->offset.x) * static_cast<float>(direction);
    return p;
}

// Works as a two-state switch on bStopRangeCheck. While it is true the unit walks until a target
// is within stopRange of its front edge. Stopping clears it, and from then on the unit stands as
// long as a target is within shot range. Losing that target sets it again and the unit walks in
// the same frame. Both ways of stopping for a target end the rush.
bool BaseUnit::IsStop() {
    if (forceStop) return true;
    if (bStopRangeCheck) {
        if (!StopCollision(FrontEdge(), stopRange, targetLayer)) return false;
        bStopRangeCheck = false;
        EndRush();
        return true;
    }
    const engine::Vec3 self = GetTransform().Position();
    const engine::GameObject* muzzle = pos_shot.Get();
    const engine::Vec3 shotPos = muzzle ? muzzle->GetTransform().Position() : self;
    // The ray starts at the unit's x but at the muzzle's height, so the muzzle's forward distance
    // is added to the range. With the unit at 10, the muzzle at 9, direction -1 and shotRange 5,
    // the range is 6 and the ray reaches x 4.
    const float range = (shotPos.x - self.x) * static_cast<float>(direction) + shotRange;
    if (!StopCollision({self.x, shotPos.y, self.z}, range, targetLayer)) {
        bStopRangeCheck = true;
        return false;
    }
    EndRush();
    return true;
}

engine::GameObject* BaseUnit::StopCollision(engine::Vec3 originPos, float range,
                                            engine::LayerMask layerTarget) {
    const engine::Physics2D& world = engine::Physics2D::Of(GetEngine());
    const engine::Vec2 origin{originPos.x, originPos.y};
    const float dir = static_cast<float>(direction);
    engine::RaycastHit2D hit = world.Raycast(origin, {dir, 0}, range, layerTarget);
    // The rear is probed only when the front is empty, so a target ahead takes precedence;
    // direction itself does not change.
    if (!hit && useBackwardAttack) hit = world.Raycast(origin, {-dir, 0}, range, layerTarget);
    return hit ? hit.Object() : nullptr;
}

engine::GameObject* BaseUnit::IsCollision() {
    return StopCollision(FrontEdge(), 0.05f, targetLayer);
}

void BaseUnit::Update_StopAttack() {
    // This test needs the name of the clip last used, so the name goes back to its base only
    // afterwards.
    if (IsAniPlaying(clip_name_attack)) return;
    clip_name_attack = base_clip_name_attack;
    // Computed anew on each pass, so a change of attack speed affects the wait already under way.
    attackDelayTime = CalcAttackDelayTime(statData.AttackDelay());
    if (attackDelayTime <= attackElapsedTime) {
        attackElapsedTime = 0.0f;
        AttackPlayStyle(E_AttackStyle::ATTACK_NORMAL);
    } else if (!IsAniPlaying(clip_name_idle) && !bHitedAni) {
        AniPlay(clip_name_idle);
    }
}

float BaseUnit::CalcAttackDelayTime(float statDelay) {
    float speed = statData.AttackSpeed();
    // Avoids a division by zero. A delay of 2 at speed 4 gives 0.5, and at speed 0 it gives 200;
    // both are then clamped to the limits below.
    if (speed == 0.0f) speed = 0.01f;
    const float delay = statDelay / speed;
    if (delay < minAttackDelay) return minAttackDelay;
    if (delay > maxAttackDelay) return maxAttackDelay;
    return delay;
}

void BaseUnit::Update_IdleAnimation() {
    if (!IsAniPlaying(clip_name_attack) && !bHitedAni) AniPlay(clip_name_idle);
}

void BaseUnit::Update_MoveAnimation() {
    if (!IsAniPlaying(clip_name_attack) && !bHitedAni && !IsAniPlaying(clip_name_move))
        AniPlay(clip_name_move);
}

void BaseUnit::Update_MovePosition() {
    // Movement is tied to the move clip, so a unit still playing its attack or hit animation stays
    // in place even when its path is free.
    if (IsAniPlaying(clip_name_move)) Move(statData.MoveSpeed());
}

void BaseUnit::Move(float speed) {
    engine::Transform& t = GetTransform();
    engine::Vec3 p = t.LocalPosition();
    p.x += GetEngine().GetTime().DeltaTime() * static_cast<float>(direction) * speed;
    t.SetLocalPosition(p);
}

// ---- held and waiting ----------------------------------------------------------------------------

void BaseUnit::ForceStop(bool value, float releaseTime) {
    forceStop = value;
    // A releaseTime of 0 or less schedules nothing, and the hold then lasts until something else
    // clears forceStop.
    if (releaseTime > 0) CallLater("ReleaseStop", releaseTime, [this] { ReleaseStop(); });
}

void BaseUnit::ReleaseStop() {
    // A timed release must not free a waiting unit; Update_Waiting does that once a target comes
    // within fWaitingRange.
    if (!bWaitingState) forceStop = false;
}

void BaseUnit::SetWaiting(float range) {
    bWaitingState = true;
    forceStop = true;
    fWaitingRange = range;
}

void BaseUnit::Update_Waiting() {
    // Casts a ray on one call in five; counting from 0, the first probe falls on the fifth call.
    if (++idx_checkWaiting % 5 != 0) return;
    if (StopCollision(GetTransform().Position(), fWaitingRange, targetLayer)) {
        bWaitingState = false;
        forceStop = false;
    }
}

// ---- rush ----------------------------------------------------------------------------------------

void BaseUnit::AttachRush() {
    if (!hasRush) return;
    // Looks for the effect in the stored handle, then among the children, and creates one only as
    // a last resort, so repeated calls do not pile up effects.
    engine::GameObject* effect = cRushEffect.Get();
    if (!effect) effect = Owner().FindChild("Rush");
    if (!effect) {
        effect = BattleResources::Instance("Rush", &Owner());
        if (!effect) return;
        effect->SetName("Rush");
        effect->GetTransform().SetLocalPosition({0, 0, 0});
    }
    cRushEffect = effect;
    engine::Vec3 s = effect->GetTransform().LocalScale();
    // Direction is multiplied into the present scale, so each call with direction -1 flips the
    // effect: 1 becomes -1, then 1 again. StartRush and EndRush therefore call this only while the
    // handle is empty.
    s.x *= static_cast<float>(direction);
    effect->GetTransform().SetLocalScale(s);
}

void BaseUnit::AttachSuicide(std::shared_ptr<SuicideAttackData> data) {
    if (!data || !hasSuicide) return;
    // The default is written into the shared object, so every other holder of the same data sees
    // it too.
    if (!data->suicideShot) data->suicideShot = engine::TemplateRef(SuicideAttackData::kDefaultShot);
    suicideData = std::move(data);
    if (!suicideBar) AttachSuicideBar();
}

void BaseUnit::AttachRush(engine::GameObject* templ) {
    if (templ) {
        engine::GameObject& made = GetEngine().Instantiate(*templ, &Owner());
        made.GetTransform().SetLocalPosition({0, 0, 0});
        cRushEffect = &made;
    }
    AttachRush();
}

void BaseUnit::Update_CheckRush(bool startRush) {
    // Only every third call probes, so rushOn and the effect can lag behind the target by up to
    // two calls.
    if (!hasRush || ++idx_checkRush % 3 != 0) return;
    const engine::GameObject* muzzle = pos_shot.Get();
    const engine::Vec3 from = muzzle ? muzzle->GetTransform().Position() : GetTransform().Position();
    if (StopCollision(from, rushRange, targetLayer)) {
        // rushOn allows one rush per contact: the target has to leave rushRange before another can
        // start. During the cooldown the flag stays false, so a target that remains in range
        // triggers the rush as soon as the time is up.
        if (rushOn || currRushTime < rushCoolTime) return;
        rushOn = true;
        if (startRush) {
            currRushTime = 0.0f;
            StartRush();
        }
    } else {
        rushOn = false;
        // Reached on every probe that finds no target, so EndRush is also called when no rush is
        // running.
        EndRush();
    }
}

void BaseUnit::StartRush() {
    if (!hasRush) return;
    if (!cRushEffect) AttachRush();
    if (engine::GameObject* effect = cRushEffect.Get()) effect->SetActive(true);
    auto buff = std::make_shared<BuffStat>();
    buff->AddMoveSpeed(rushSpeed).SetUid(kRushUid);
    statData.AddStat(std::move(buff));
}

void BaseUnit::EndRush() {
    if (!hasRush) return;
    if (!cRushEffect) AttachRush();
    if (engine::GameObject* effect = cRushEffect.Get()) effect->SetActive(false);
    statData.RemoveStat(kRushUid);
}

// ---- targets of shots -----------------------------------------------------------------------------

namespace {
// The line runs at the unit's own height and takes only x from originPos. From x 2 with range 5
// and direction -1 it ends at -3; the opposite side is searched only if this finds nothing.
std::vector<engine::RaycastHit2D> LineHits(const BaseUnit& unit, engine::Vec3 originPos, float range) {
    const engine::Physics2D& world = engine::Physics2D::Of(unit.GetEngine());
    const float y = unit.GetTransform().Position().y;
    const float dir = static_cast<float>(unit.direction);
    auto hits = world.LinecastAll({originPos.x, y}, {originPos.x + dir * range, y}, unit.targetLayer);
    if (hits.empty() && unit.useBackwardAttack)
        hits = world.LinecastAll({originPos.x, y}, {originPos.x - dir * range, y}, unit.targetLayer);
    return hits;
}

engine::GameObject* Pick(const BaseUnit& unit, const std::vector<engine::RaycastHit2D>& hits, bool isRandom) {
    if (hits.empty()) return nullptr;
    if (!isRandom) return hits.front().Object();
    const int i = unit.GetEngine().GetRandom().Range(0, static_cast<int>(hits.size()));
    return hits[static_cast<std::size_t>(i)].Object();
}
} // namespace

engine::GameObject* BaseUnit::CheckCollisionOne(engine::Vec3 originPos, float range, bool isRandom) {
    return Pick(*this, LineHits(*this, originPos, range), isRandom);
}

engine::GameObject* BaseUnit::CheckCollisionOneWithAggressive(engine::Vec3 originPos, float range,
                                                              bool isRandom) {
    const auto hits = LineHits(*this, originPos, range);
    engine::GameObject* preferred = nullptr;
    // The loop does not stop at the first match, so the last aggressive unit in the list wins.
    // isRandom counts only when there is none.
    for (const engine::RaycastHit2D& hit : hits)
        if (const BaseUnit* other = hit.Object()->GetComponent<BaseUnit>(); other && other->aggressiveToMe)
            preferred = hit.Object();
    return preferred ? preferred : Pick(*this, hits, isRandom);
}

void BaseUnit::SetAggressive() {
    GameManager* stage = gm.Get();
    if (!aggressiveToMe || !stage) return;
    // The flag is only raised here, and a unit that is not aggressive leaves it as it was.
    if (BaseCamp* monsters = stage->monCamp.Get()) monsters->bIsThereAggressiveUnit = true;
}
