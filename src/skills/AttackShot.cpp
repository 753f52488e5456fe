/*
 * Drives a skill shot from firing to its end, branching on shotType at each stage. Fire links the
 * shot to its unit and target, builds the visible body for the kinds that fly, and starts the
 * kind's own PlayShot method. Instant and line shots then go through OnCompleteTween, while pass,
 * beat, pad and Bezier curve shots are advanced by OnUpdate. OnComplete runs the kind's ending,
 * which for instant and line shots deals the hit, pulls targets if the shot is a black hole and
 * frees the shot; a chain may follow. ApplyShotData adjusts the numbers these steps use.
 */
#include "skills/AttackShot.h"

#include "battle/BaseUnit.h"
#include "data/GameType.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/template/TemplateFields.h"
#include "engine/tween/Tweens.h"
#include "platform/Log.h"
#include "skills/Attack_BeatShot.h"
#include "skills/Attack_CurveShot.h"
#include "skills/Attack_FallShot.h"
#include "skills/Attack_InstantShot.h"
#include "skills/Attack_LineShot.h"
#include "skills/Attack_PadShot.h"
#include "skills/Attack_PassShot.h"
#include "skills/Attack_Summon.h"
#include "skills/Attack_SummonFriend.h"
#include "skills/BuffShot.h"
#include "skills/CShotData.h"
#include "skills/Dash_NoShot.h"
#include "skills/EffectData.h"
#include "skills/HitBuf.h"
#include "skills/HitOptionDamage.h"
#include "skills/LineAttackData.h"
#include "skills/ShotKinds.h"
#include "skills/SkillEffectInstall.h"
#include "skills/SkillPack.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <cmath>

// A component class that skill templates use must be registered here or in one of the two helpers
// called below.
void RegisterSkillTemplateTypes() {
    engine::TemplateTypes::Register<AttackShot>();
    engine::TemplateTypes::Register<Attack_InstantShot>();
    engine::TemplateTypes::Register<Attack_LineShot>();
    engine::TemplateTypes::Register<Attack_CurveShot>();
    engine::TemplateTypes::Register<Attack_FallShot>();
    engine::TemplateTypes::Register<Attack_PassShot>();
    engine::TemplateTypes::Register<Attack_BeatShot>();
    engine::TemplateTypes::Register<Attack_PadShot>();
    engine::TemplateTypes::Register<Attack_Summon>();
    engine::TemplateTypes::Register<Attack_SummonFriend>();
    engine::TemplateTypes::Register<Dash_NoShot>();
    engine::TemplateTypes::Register<ShotOptionQuake>();
    engine::TemplateTypes::Register<ChainPrefab>();
    engine::TemplateTypes::Register<LineAttackData>();
    engine::TemplateTypes::Register<HitOptionDamage>();
    engine::TemplateTypes::Register<BuffShot>();
    engine::TemplateTypes::Register<EffectData>();
    RegisterHitOptionTemplateTypes();
    RegisterHeroSkillTemplateTypes();
    // The one call that brings the skills into a program also connects their appliers.
    InstallSkillEffectAppliers();
}

// Instant, summon and pad shots leave through the switch and get no body here; the other kinds go
// on to build one. Without a unit nothing starts, since direction and muzzle come from it.
void AttackShot::Fire(BaseUnit* unit, engine::GameObject* target) {
    if (!unit) return;
    SetLinks(unit, target);
    const float d = static_cast<float>(unit->direction);
    // Kept on the shot because Facing falls back to it once the owner is gone, and the black-hole
    // ray is cast along it.
    collDir = {d, 0};
    switch (shotType) {
    case E_ShotType::ATTACK_INSTANT:
    case E_ShotType::ATTACK_SUMMON:
    case E_ShotType::ATTACK_SUMMON_FRIEND:
        PlayShot();
        return;
    case E_ShotType::ATTACK_PAD:
        // Both timers are reset before the pad starts, so time left from an earlier use does not
        // count.
        currTime = 0.0f;
        nextDamageTime = damageDelayTime;
        if (engine::GameObject* effect = prefab_spawnEffect.Get(); effect && !GX::pd->IsSleepMode())
            shot_kinds::ShowSpawnEffect(*this, *effect, target, d, 0.0f);
        PlayShot_PadShot();
        return;
    default:
        break;
    }
    engine::Random& random = GetEngine().GetRandom();
    // In sleep mode no model is made, so the later steps that use body have to test it first.
    if (engine::GameObject* model = prefab_body.Get(); model && !GX::pd->IsSleepMode()) {
        engine::GameObject& made = GetEngine().Instantiate(*model, &Owner());
        made.GetTransform().SetLocalPosition({0, 0, 0});
        made.SetActive(true);
        if (shotEff_groundPosOnVhicle && !unit->Bone_vehicles().empty())
            if (const engine::GameObject* muzzle = unit->pos_shot.Get()) {
                engine::Vec3 p = made.GetTransform().LocalPosition();
                // Cancels the muzzle's height for a unit with vehicle bones: the body was just
                // placed at local y 0, so a muzzle at local y 1.2 puts it at -1.2.
                p.y -= muzzle->GetTransform().LocalPosition().y;
                made.GetTransform().SetLocalPosition(p);
            }
        if (isBodyScale) {
            SetRandomScale(made.GetTransform(), minBodyScale, maxBodyScale, unit->direction,
                           isBodyRegularScale);
        } else {
            engine::Vec3 s = made.GetTransform().LocalScale();
            // Mirrors the model by its facing: with direction -1, an x scale of 1.5 becomes -1.5.
            // The random-scale branch passes the direction along instead.
            s.x *= d;
            made.GetTransform().SetLocalScale(s);
        }
        if (isBodyRotate) SetRandomRotate(made.GetTransform());
        body = &made;
    }
    const bool level = shotType == E_ShotType::ATTACK_LINE || shotType == E_ShotType::ATTACK_PASS ||
                       shotType == E_ShotType::ATTACK_BEAT;
    // Shifts only the body, by up to randY either way. The shot's own transform, from which a line
    // shot measures its flight, stays where it was.
    if (engine::GameObject* made = body.Get(); isHorizontal && level && made) {
        engine::Vec3 p = made->GetTransform().LocalPosition();
        p.y += random.Range(-randY, randY);
        made->GetTransform().SetLocalPosition(p);
    }
    if (shotType == E_ShotType::ATTACK_PASS) {
        // Must precede PlayShot, so that a pass shot starts with its full hit count and no names
        // from an earlier run.
        pass_hitCount = maxHitCount;
        hitNameList.clear();
    }
    PlayShot();
}

void AttackShot::OnUpdate() {
    if (engine::GameObject* made = body.Get(); made && bodyRotateSpeed != 0.0f) {
        bodyAngle += bodyRotateSpeed;
        const engine::Vec3 e = made->GetTransform().LocalEulerAngles();
        made->GetTransform().SetLocalEulerAngles({e.x, 0, bodyAngle});
    }
    switch (shotType) {
    // A pass shot has its completion method called on every update, which is why OnComplete has no
    // case for it.
    case E_ShotType::ATTACK_PASS:
        OnComplete_PassShot();
        break;
    case E_ShotType::ATTACK_PAD:
        Update_PadShot();
        break;
    case E_ShotType::ATTACK_BEAT:
        Update_BeatShot();
        break;
    case E_ShotType::ATTACK_CURVE:
        // Other curve shots need no work per update here.
        if (isBezierCurve) Update_BezierCurveShot();
        break;
    default:
        break;
    }
}

void AttackShot::PlayShot() {
    switch (shotType) {
    case E_ShotType::ATTACK_INSTANT:
        PlayShot_InstantShot();
        break;
    case E_ShotType::ATTACK_CURVE:
        PlayShot_CurveShot();
        break;
    case E_ShotType::ATTACK_LINE:
        PlayShot_LineShot();
        break;
    case E_ShotType::ATTACK_PASS:
        PlayShot_PassShot();
        break;
    case E_ShotType::ATTACK_FALL:
        PlayShot_FallShot();
        break;
    case E_ShotType::ATTACK_BEAT:
        PlayShot_BeatShot();
        break;
    case E_ShotType::ATTACK_SUMMON:
        PlayShot_Summon();
        break;
    case E_ShotType::ATTACK_SUMMON_FRIEND:
        PlayShot_SummonFriend();
        break;
    default:
        // A pad is played by Fire only.
        break;
    }
}

// Runs the ending of the four kinds listed; for the others only the chain step can apply.
void AttackShot::OnComplete() {
    switch (shotType) {
    case E_ShotType::ATTACK_INSTANT:
        OnComplete_InstantShot();
        break;
    case E_ShotType::ATTACK_CURVE:
        OnComplete_CurveShot();
        break;
    case E_ShotType::ATTACK_LINE:
        OnComplete_LineShot();
        break;
    case E_ShotType::ATTACK_FALL:
        OnComplete_FallShot();
        break;
    default:
        break;
    }
    // Comes after the kind's own ending, so for instant and line shots FreeShot has already run
    // when the chain starts from the target.
    if (isChain) ChainFrom(targetUnit.Get());
}

// Adds the data on top of the current values, so applying 2 extra hits to a count of 3 gives 5,
// and applying the same data again gives 7.
void AttackShot::ApplyShotData(const CShotData& cShot) {
    ShotBase::ApplyShotData(cShot);
    maxHitCount += cShot.max_hit_count;
    maxUnitNum += cShot.max_unit_num;
    summonCount += cShot.summon_count;
    if (shotType == E_ShotType::ATTACK_SUMMON_FRIEND) {
        disappearTime += cShot.time;
        // Follows the addition so that the unlimited marker replaces the summed time.
        if (cShot.isUnlimitTime) disappearTime = -999.0f;
    }
    if (shotType == E_ShotType::ATTACK_PAD) padTime += cShot.time;
    // These options overwrite rather than add, and run last, so a wall or ego duration replaces
    // any disappearTime computed above.
    switch (cShot.adv_option) {
    case E_AdvanceOption::E_DEFENSE_WALL:
        disappearTime = cShot.adv_value1;
        break;
    case E_AdvanceOption::E_DUPLICATE_EGO:
        // One value sets all three rates, and the cast drops its fraction: 50.7 becomes 50.
        attackRate = defenseRate = healthRate = static_cast<std::int32_t>(cShot.adv_value1);
        disappearTime = cShot.adv_value2;
        break;
    case E_AdvanceOption::E_BLACK_HOLE:
        SetBlackHoleShot(cShot.adv_value1, cShot.adv_value2);
        break;
    case E_AdvanceOption::NONE:
        break;
    }
}

void AttackShot::SetBlackHoleShot(float power, float holeDist) {
    // PullToOwner does nothing until this flag is set.
    isBlackHole = true;
    holePower = power;
    holeDistance = holeDist;
}

void AttackShot::SetBasicTargetPos() {
    // Without a target the last known position stays in use.
    if (targetUnit) targetUnitPos = shot_kinds::BasicTargetPos(*this);
}

void AttackShot::FreeShot() {
    isShotEnd = true;
    // A chained shot's body is destroyed here explicitly, before Free.
    if (engine::GameObject* made = body.Get(); isChain && made) made->Destroy();
    Free();
}

float AttackShot::Facing() const {
    const BaseUnit* unit = owner.Get();
    // The live unit's direction wins, so a unit that turns after firing changes the result; the
    // direction stored by Fire serves only when the owner is gone.
    return unit ? static_cast<float>(unit->direction) : collDir.x;
}

float AttackShot::FlightTime(float distance) const {
    return shot_kinds::FlightTime(*this, distance);
}

void AttackShot::ChainFrom(engine::GameObject* unit) {
    // Chain data is set up on first need and reused by later links.
    if (!chainData) SetChainData();
    Chain(unit);
}

void AttackShot::HitByType() {
    // Uses the shot's position at the moment of the call, so the shot must already stand at the
    // point of impact.
    shot_kinds::HitByType(*this, GetTransform().Position(), Facing());
}

// ---- the black-hole pull ----------------------------------------------------------------------

void AttackShot::BlackHolePull(engine::Vec2 origin, float length, float destBase, float widthShare) {
    // holePower divides the distance below, so zero or a negative value would give an unusable
    // duration.
    if (holePower <= 0.0f) {
        platform::Log::Warning("shot " + Owner().Name() + " has no positive holePower; nothing is pulled");
        return;
    }
    const auto knockBack = static_cast<std::size_t>(GameType::E_ResistType::KNOCK_BACK);
    for (const engine::RaycastHit2D& hit :
         engine::Physics2D::Of(GetEngine()).RaycastAll(origin, collDir, length, targetLayer)) {
        BaseUnit* pulled = hit.Object()->GetComponent<BaseUnit>();
        // Hits without a BaseUnit and units of the two fixed types stay in place.
        if (!pulled || pulled->unitType2 == E_UnitType2::FIXED_UNIT ||
            pulled->unitType2 == E_UnitType2::FIXED_OBJECT)
            continue;
        // A unit without unit data counts as having 0 knock-back resistance.
        const std::int32_t resist = pulled->statData.unitData ? pulled->statData.unitData->Resist[knockBack] : 0;
        if (IsResist(pulled, resist)) continue;
        // Each target's own collider width enters its destination, so wide and narrow units stop
        // at different centres.
        const float destination = destBase + widthShare * hit.collider->WorldBox().Size().x;
        engine::Transform& t = pulled->GetTransform();
        // Makes holePower a speed: a unit at x 9 bound for x 4 with power 10 moves for 0.5, and
        // one farther away takes longer.
        const float duration = std::fabs(destination - t.Position().x) / holePower;
        engine::Tweens::MoveX(t, destination, duration);
    }
}

void AttackShot::PullToOwner(float ownWidthShare) {
    BaseUnit* unit = owner.Get();
    if (!isBlackHole || !unit) return;
    const engine::Vec3 from = shot_kinds::ShotPoint(*unit);
    const engine::BoxCollider2D* ownBody = unit->coll2d.Get();
    const float ownWidth = ownBody ? ownBody->WorldBox().Size().x : 0.0f;
    // The destination base is the owner's x plus a share of its width. With the owner at x 2,
    // width 1, share 1 and a target 2 wide, the target's centre goes to 2 + 1 + 0.5 * 2 = 4.
    BlackHolePull({from.x, from.y}, holeDistance, unit->GetTransform().Position().x + ownWidthShare * ownWidth,
                  0.5f);
}

// ---- the instant kind ------------------------------------------------------------------------------

void AttackShot::PlayShot_InstantShot() {
    if (targetUnit) SetBasicTargetPos();
    shot_kinds::Scatter(*this, targetUnitPos);
    // No tween is played, so completion is triggered directly.
    OnCompleteTween();
}

void AttackShot::OnComplete_InstantShot() {
    PlayHitEffect(targetUnitPos, 1.0f);
    // An instant shot never travelled, so it is moved to the target before HitByType reads its
    // position.
    GetTransform().SetPosition(targetUnitPos);
    PullToOwner(1.0f);
    HitByType();
    CheckOptionQuake();
    FreeShot();
}

// ---- the line kind ---------------------------------------------------------------------------------

void AttackShot::PlayShot_LineShot() {
    const float d = Facing();
    const engine::Vec3 s = GetTransform().Position();
    targetUnitPos = shot_kinds::AimPoint(*this, d);
    // Flattened before the body is turned and the distance taken. From (0, 1) to (3, 5) the flight
    // is 5 long, but 3 when horizontal.
    if (isHorizontal) targetUnitPos.y = s.y;
    if (engine::GameObject* made = body.Get()) shot_kinds::TurnBody(*made, s, targetUnitPos);
    const float t = FlightTime(std::hypot(targetUnitPos.x - s.x, targetUnitPos.y - s.y));
    engine::Tweens::Move(GetTransform(), targetUnitPos, t)->OnComplete([this] { OnCompleteTween(); });
}

void AttackShot::OnComplete_LineShot() {
    PlayHitEffect(targetUnitPos, 1.0f);
    // The tween has already brought the shot to targetUnitPos, so no move is needed before the
    // hit.
    HitByType();
    PullToOwner(1.0f);
    CheckOptionQuake();
    // Stays last, since the steps above still use the shot's position and owner.
    FreeShot();
}
