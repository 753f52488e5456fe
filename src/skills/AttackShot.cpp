#include "skills/AttackShot.h"

#include "battle/BaseUnit.h"
#include "battle/ShotBase.h"
#include "data/GameType.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/template/TemplateFields.h"
#include "engine/tween/Tweens.h"
#include "skills/BuffShot.h"
#include "skills/CShotData.h"
#include "skills/HitOptionDamage.h"
#include "skills/SkillEffectInstall.h"
#include "skills/SkillPack.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

void RegisterSkillTemplateTypes() {
    engine::TemplateTypes::Register<AttackShot>();
    engine::TemplateTypes::Register<HitOptionDamage>();
    engine::TemplateTypes::Register<BuffShot>();
    RegisterHeroSkillTemplateTypes();
    // The one call that brings the skills into a program also connects their appliers.
    InstallSkillEffectAppliers();
}

void AttackShot::Fire(BaseUnit* unit, engine::GameObject* target) {
    if (!unit) return;
    SetGameManager(unit);
    owner = unit;
    targetUnit = target;
    targetLayer = unit->targetLayer;
    const float d = static_cast<float>(unit->direction);
    collDir = {d, 0};
    switch (shotType) {
    case E_ShotType::ATTACK_INSTANT:
    case E_ShotType::ATTACK_SUMMON:
    case E_ShotType::ATTACK_SUMMON_FRIEND:
        PlayShot();
        return;
    case E_ShotType::ATTACK_PAD:
        // The pad's zone and spawn effect come with the pad kind.
        currTime = 0.0f;
        nextDamageTime = damageDelayTime;
        return;
    default:
        break;
    }
    engine::Random& random = GetEngine().GetRandom();
    if (engine::GameObject* model = prefab_body.Get(); model && !GX::pd->IsSleepMode()) {
        engine::GameObject& made = GetEngine().Instantiate(*model, &Owner());
        made.GetTransform().SetLocalPosition({0, 0, 0});
        made.SetActive(true);
        if (isBodyScale) {
            SetRandomScale(made.GetTransform(), minBodyScale, maxBodyScale, unit->direction,
                           isBodyRegularScale);
        } else {
            engine::Vec3 s = made.GetTransform().LocalScale();
            s.x *= d;
            made.GetTransform().SetLocalScale(s);
        }
        if (isBodyRotate) SetRandomRotate(made.GetTransform());
        body = &made;
    }
    const bool level = shotType == E_ShotType::ATTACK_LINE || shotType == E_ShotType::ATTACK_PASS ||
                       shotType == E_ShotType::ATTACK_BEAT;
    if (engine::GameObject* made = body.Get(); isHorizontal && level && made) {
        engine::Vec3 p = made->GetTransform().LocalPosition();
        p.y += random.Range(-randY, randY);
        made->GetTransform().SetLocalPosition(p);
    }
    if (shotType == E_ShotType::ATTACK_PASS) {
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
}

void AttackShot::PlayShot() {
    if (shotType == E_ShotType::ATTACK_INSTANT) PlayShot_InstantShot();
}

void AttackShot::OnComplete() {
    if (shotType == E_ShotType::ATTACK_INSTANT) OnComplete_InstantShot();
    // A chain goes on from the target here once chain shots exist.
}

void AttackShot::ApplyShotData(const CShotData& cShot) {
    ShotBase::ApplyShotData(cShot);
    maxHitCount += cShot.max_hit_count;
    maxUnitNum += cShot.max_unit_num;
    summonCount += cShot.summon_count;
    if (shotType == E_ShotType::ATTACK_SUMMON_FRIEND) {
        disappearTime += cShot.time;
        if (cShot.isUnlimitTime) disappearTime = -999.0f;
    }
    if (shotType == E_ShotType::ATTACK_PAD) padTime += cShot.time;
    switch (cShot.adv_option) {
    case E_AdvanceOption::E_DEFENSE_WALL:
        disappearTime = cShot.adv_value1;
        break;
    case E_AdvanceOption::E_DUPLICATE_EGO:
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
    isBlackHole = true;
    holePower = power;
    holeDistance = holeDist;
}

void AttackShot::OnCompleteTween() {
    if (hitDelay > 0)
        StartRoutine(OnCompleteDelay());
    else
        OnComplete();
}

engine::Routine AttackShot::OnCompleteDelay() {
    co_await engine::WaitSeconds(hitDelay);
    OnComplete();
}

void AttackShot::SetBasicTargetPos() {
    engine::GameObject* target = targetUnit.Get();
    if (!target) return;
    targetUnitPos = target->GetTransform().Position();
    if (hitEffectTargetPoint != E_HitPosition::MIDDLE) return;
    if (const BaseUnit* unit = target->GetComponent<BaseUnit>())
        if (const engine::GameObject* centre = unit->pos_center.Get())
            targetUnitPos.y = centre->GetTransform().Position().y;
}

void AttackShot::FreeShot() {
    isShotEnd = true;
    if (engine::GameObject* made = body.Get(); isChain && made) made->Destroy();
    Free();
}

// ---- the instant kind ------------------------------------------------------------------------------

void AttackShot::PlayShot_InstantShot() {
    if (targetUnit) SetBasicTargetPos();
    engine::Random& random = GetEngine().GetRandom();
    targetUnitPos.x += random.Range(-randX, randX);
    targetUnitPos.y += random.Range(-randY, randY);
    targetUnitPos.z -= 0.01f;
    OnCompleteTween();
}

std::vector<BaseUnit*> AttackShot::UnitsOnSegment() const {
    const BaseUnit* unit = owner.Get();
    const float d = unit ? static_cast<float>(unit->direction) : collDir.x;
    const engine::Vec2 start{targetUnitPos.x - d * hitRange * 0.5f, targetUnitPos.y};
    const engine::Vec2 end{start.x + d * hitRange, start.y};
    std::vector<BaseUnit*> units;
    for (const engine::RaycastHit2D& hit :
         engine::Physics2D::Of(GetEngine()).LinecastAll(start, end, targetLayer))
        if (BaseUnit* found = hit.Object()->GetComponent<BaseUnit>()) units.push_back(found);
    return units;
}

void AttackShot::PullToOwner() {
    BaseUnit* unit = owner.Get();
    if (!unit) return;
    const engine::GameObject* muzzle = unit->pos_shot.Get();
    const engine::Vec3 from = muzzle ? muzzle->GetTransform().Position() : unit->GetTransform().Position();
    const engine::BoxCollider2D* ownBody = unit->coll2d.Get();
    const float ownWidth = ownBody ? ownBody->WorldBox().Size().x : 0.0f;
    const auto knockBack = static_cast<std::size_t>(GameType::E_ResistType::KNOCK_BACK);
    for (const engine::RaycastHit2D& hit :
         engine::Physics2D::Of(GetEngine())
             .RaycastAll({from.x, from.y}, collDir, holeDistance, targetLayer)) {
        BaseUnit* pulled = hit.Object()->GetComponent<BaseUnit>();
        if (!pulled || pulled->unitType2 == E_UnitType2::FIXED_UNIT ||
            pulled->unitType2 == E_UnitType2::FIXED_OBJECT ||
            IsResist(pulled, pulled->statData.unitData->Resist[knockBack]))
            continue;
        const float width = hit.collider->WorldBox().Size().x;
        const float destination = unit->GetTransform().Position().x + ownWidth + 0.5f * width;
        engine::Transform& t = pulled->GetTransform();
        const float duration = std::fabs(destination - t.Position().x) / holePower;
        engine::Tweens::MoveX(t, destination, duration);
    }
}

void AttackShot::OnComplete_InstantShot() {
    PlayHitEffect(targetUnitPos, 1.0f);
    GetTransform().SetPosition(targetUnitPos);
    if (isBlackHole) PullToOwner();
    engine::GameObject* target = targetUnit.Get();
    BaseUnit* targetBody = target ? target->GetComponent<BaseUnit>() : nullptr;
    switch (hitType) {
    case E_HitType::SINGLE:
        if (targetBody) targetBody->Hited(&Owner());
        break;
    case E_HitType::EXPLOSION:
        for (BaseUnit* unit : UnitsOnSegment())
            unit->Hited(&Owner());
        break;
    case E_HitType::SPLASH:
        if (targetBody) targetBody->Hited(&Owner());
        if (auto* damage = Owner().GetComponent<HitOptionDamage>())
            damage->attackRate *= static_cast<float>(splashRate) / 100.0f;
        for (BaseUnit* unit : UnitsOnSegment())
            if (&unit->Owner() != target) unit->Hited(&Owner());
        break;
    }
    // The camera quake of the quake option comes with the stage's camera.
    FreeShot();
}
