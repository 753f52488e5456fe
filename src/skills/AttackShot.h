#pragma once
// The all-in-one attack shot: one component for every attack kind, chosen by its
// shotType. Instant, curve, line, pass-through, fall, beat and pad kinds fly and hit
// here, and the summon kinds place units next to the owner; each may go on as a chain.

#include "battle/ShotBase.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
}

class AttackShot : public ShotBase {
public:
    AttackShot() = default;
    AttackShot(const AttackShot&) = default;

    bool isBlackHole = false;
    float holePower = 2.0f;
    float holeDistance = 1.5f;
    std::int32_t maxHitCount = 6;
    bool isBoomerang = false;
    std::vector<std::string> hitNameList;
    std::int32_t pass_hitCount = 0;
    bool autoAngle = false;
    float angle = 135.0f;
    float radius = 6.0f;
    bool isRandomAngle = false;
    bool isGroundHit = false;
    bool isHorizontal = false;
    float curveHeight = 0.5f;
    std::int32_t jumpCount = 1;
    bool isBezierCurve = false;
    engine::Vec2 curvePoint;
    float beatSpeed = 0.05f;
    std::int32_t maxUnitNum = 10;
    float elapsedTime = 0.0f;
    float disappearTime = 10.0f;
    std::int32_t attackRate = 50, defenseRate = 50, healthRate = 50;
    std::int32_t summonCount = 1;
    float minDist = 0.6f;
    float summonRange = 0.0f;
    std::vector<engine::TemplateRef> prefab_summonList;
    engine::TemplateRef prefab_summon;
    bool dontUseOption = false;
    bool duplicateEgo = false;
    bool destroyOnNextStage = false;
    float moveSpeed = 1.0f;
    float attackDelay = 1.0f;
    bool isResistDebuf = false;
    engine::TemplateRef prefab_spawnEffect;
    float padTime = 5.0f;
    float damageDelayTime = 0.5f;
    float nextDamageTime = 0.0f;
    std::vector<engine::Handle<engine::SpriteRenderer>> pads;
    float bodyAngle = 0.0f;
    engine::Handle<engine::GameObject> body;
    engine::Vec2 collDir;
    float currTime = 0.0f;
    bool isShotOn = false;
    float firstDistance = 0.0f;
    engine::Vec3 startPoint, endPoint;

    [[nodiscard]] E_ShotType GetShotType() const override { return shotType; }
    [[nodiscard]] std::int32_t ShotCount() const override { return shotCount; }
    [[nodiscard]] float ShotDelay() const override { return shotCountDelay; }
    [[nodiscard]] bool IsRandomTarget() const override { return isRandomTarget; }
    void Fire(BaseUnit* unit, engine::GameObject* target) override;
    void PlayShot() override;
    void OnComplete() override;
    void ApplyShotData(const CShotData& cShot) override;

    void SetBlackHoleShot(float power, float holeDist);
    /// The target object's position, at its unit's centre height for MIDDLE.
    void SetBasicTargetPos();
    void FreeShot();

    void PlayShot_InstantShot();
    void OnComplete_InstantShot();
    void PlayShot_LineShot();
    void OnComplete_LineShot();
    void PlayShot_CurveShot();
    void Update_BezierCurveShot();
    [[nodiscard]] static engine::Vec3 CalcQuadraticBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1,
                                                               engine::Vec3 p2);
    void OnComplete_CurveShot();
    void PlayShot_FallShot();
    void OnComplete_FallShot();
    void PlayShot_PassShot();
    /// One frame of pass-through hits.
    void OnComplete_PassShot();
    /// Plays a hit effect `hitDelay` seconds later; started on the owner, so it outlives the shot.
    [[nodiscard]] engine::Routine OnComplete_PassShotDelayedHit(engine::Vec3 targetUnitPos) const;
    void PlayShot_BeatShot();
    void Update_BeatShot();
    /// One pulse.
    void OnComplete_BeatShot();
    void PlayShot_PadShot();
    /// Spawns one unit of every template of prefab_summonList while the stage's
    /// summoned-monster count is below maxUnitNum.
    void PlayShot_Summon();
    /// Spawns summonCount companions of prefab_summon (or copies of a companion owner),
    /// replacing the oldest of a full registry list.
    void PlayShot_SummonFriend();
    /// The new companion's stat record from the owner's live stats.
    void MakeSummonData(BaseUnit* unit);
    void Update_PadShot();
    /// One strike.
    void OnComplete_PadShot();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        ShotBase::Fields(f);
        f.Add("isBlackHole", &AttackShot::isBlackHole)
            .Add("holePower", &AttackShot::holePower)
            .Add("holeDistance", &AttackShot::holeDistance)
            .Add("maxHitCount", &AttackShot::maxHitCount)
            .Add("isBoomerang", &AttackShot::isBoomerang)
            .Add("autoAngle", &AttackShot::autoAngle)
            .Add("angle", &AttackShot::angle)
            .Add("radius", &AttackShot::radius)
            .Add("isRandomAngle", &AttackShot::isRandomAngle)
            .Add("isGroundHit", &AttackShot::isGroundHit)
            .Add("isHorizontal", &AttackShot::isHorizontal)
            .Add("curveHeight", &AttackShot::curveHeight)
            .Add("jumpCount", &AttackShot::jumpCount)
            .Add("isBezierCurve", &AttackShot::isBezierCurve)
            .Add("curvePoint", &AttackShot::curvePoint)
            .Add("beatSpeed", &AttackShot::beatSpeed)
            .Add("maxUnitNum", &AttackShot::maxUnitNum)
            .Add("disappearTime", &AttackShot::disappearTime)
            .Add("summonCount", &AttackShot::summonCount)
            .Add("attackRate", &AttackShot::attackRate)
            .Add("defenseRate", &AttackShot::defenseRate)
            .Add("healthRate", &AttackShot::healthRate)
            .Add("summonRange", &AttackShot::summonRange)
            .Add("prefab_summonList", &AttackShot::prefab_summonList)
            .Add("prefab_summon", &AttackShot::prefab_summon)
            .Add("dontUseOption", &AttackShot::dontUseOption)
            .Add("duplicateEgo", &AttackShot::duplicateEgo)
            .Add("destroyOnNextStage", &AttackShot::destroyOnNextStage)
            .Add("moveSpeed", &AttackShot::moveSpeed)
            .Add("attackDelay", &AttackShot::attackDelay)
            .Add("isResistDebuf", &AttackShot::isResistDebuf)
            .Add("minDist", &AttackShot::minDist)
            .Add("prefab_spawnEffect", &AttackShot::prefab_spawnEffect)
            .Add("padTime", &AttackShot::padTime)
            .Add("damageDelayTime", &AttackShot::damageDelayTime);
    }

private:
    void OnUpdate() override;
    /// The owner's facing, or the one the shot was fired with once the owner is gone.
    [[nodiscard]] float Facing() const;
    /// Hits by hitType on the hit segment centred on the shot (instant, line and curve kinds).
    void HitByType();
    /// Pulls the units on a ray along collDir to destBase + widthShare x their collider width.
    void BlackHolePull(engine::Vec2 origin, float length, float destBase, float widthShare);
    /// The line and instant pull: next to the owner, on its +x side.
    void PullToOwner(float ownWidthShare);
    /// The chain from one unit, with the chain data taken first when missing.
    void ChainFrom(engine::GameObject* unit);
    /// The flight time over a distance; a speed at or below 0 flies in no time.
    [[nodiscard]] float FlightTime(float distance) const;
    void ReturnBoomerang(float t);
    /// End of a pass-through, beat or pad flight.
    void EndSweep();
};

/// Registers the shot and hit-option components for templates.
void RegisterSkillTemplateTypes();
