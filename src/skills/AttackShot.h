#pragma once
// The all-in-one attack shot: one component for every attack kind, chosen by its
// shotType. The instant kind hits at its target point at once or after hitDelay;
// the flying kinds come with their own work.

#include "battle/ShotBase.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

class AttackShot : public ShotBase {
public:
    AttackShot() = default;
    AttackShot(const AttackShot&) = default;

    bool isBlackHole = false;
    float holePower = 2.0f;
    float holeDistance = 1.5f;
    std::int32_t maxHitCount = 6;
    std::vector<std::string> hitNameList;
    std::int32_t pass_hitCount = 0;
    bool isHorizontal = false;
    std::int32_t maxUnitNum = 10;
    float disappearTime = 10.0f;
    std::int32_t attackRate = 50, defenseRate = 50, healthRate = 50;
    std::int32_t summonCount = 1;
    float padTime = 5.0f;
    float damageDelayTime = 0.5f;
    float nextDamageTime = 0.0f;
    float bodyRotateSpeed = 0.0f;
    bool isBodyRotate = false;
    bool isBodyScale = false;
    bool isBodyRegularScale = false;
    engine::Vec2 minBodyScale, maxBodyScale;
    float bodyAngle = 0.0f;
    engine::Handle<engine::GameObject> body;
    engine::Vec2 collDir;
    float currTime = 0.0f;

    [[nodiscard]] E_ShotType GetShotType() const override { return shotType; }
    [[nodiscard]] std::int32_t ShotCount() const override { return shotCount; }
    [[nodiscard]] float ShotDelay() const override { return shotCountDelay; }
    [[nodiscard]] bool IsRandomTarget() const override { return isRandomTarget; }
    void Fire(BaseUnit* unit, engine::GameObject* target) override;
    void PlayShot() override;
    void OnComplete() override;
    void ApplyShotData(const CShotData& cShot) override;

    void SetBlackHoleShot(float power, float holeDist);
    /// End of a flight: after hitDelay when above 0, else at once.
    void OnCompleteTween();
    engine::Routine OnCompleteDelay();
    /// The target object's position, at its unit's centre height for MIDDLE.
    void SetBasicTargetPos();
    void FreeShot();

    void PlayShot_InstantShot();
    void OnComplete_InstantShot();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        ShotBase::Fields(f);
        f.Add("isBlackHole", &AttackShot::isBlackHole)
            .Add("holePower", &AttackShot::holePower)
            .Add("holeDistance", &AttackShot::holeDistance)
            .Add("maxHitCount", &AttackShot::maxHitCount)
            .Add("isHorizontal", &AttackShot::isHorizontal)
            .Add("maxUnitNum", &AttackShot::maxUnitNum)
            .Add("disappearTime", &AttackShot::disappearTime)
            .Add("summonCount", &AttackShot::summonCount)
            .Add("padTime", &AttackShot::padTime)
            .Add("damageDelayTime", &AttackShot::damageDelayTime)
            .Add("bodyRotateSpeed", &AttackShot::bodyRotateSpeed)
            .Add("isBodyRotate", &AttackShot::isBodyRotate)
            .Add("isBodyScale", &AttackShot::isBodyScale)
            .Add("isBodyRegularScale", &AttackShot::isBodyRegularScale)
            .Add("minBodyScale", &AttackShot::minBodyScale)
            .Add("maxBodyScale", &AttackShot::maxBodyScale);
    }

private:
    void OnUpdate() override;
    void PullToOwner();
    /// Every unit on the hit segment centred on the shot, nearest to its start first.
    [[nodiscard]] std::vector<BaseUnit*> UnitsOnSegment() const;
};

/// Registers the shot and hit-option components for templates.
void RegisterSkillTemplateTypes();
