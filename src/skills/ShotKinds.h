#pragma once
// What the attack kinds share, both in AttackShot and in the standalone components:
// the hit segment, the hits by hit type, the basic target position, the aim point
// ahead of the owner, the flight time, the plain body and the whole-shot spin.

#include "battle/UnitEnums.h"
#include "engine/Math.h"

#include <vector>

class BaseUnit;
class ShotBase;
namespace engine {
class GameObject;
}

namespace shot_kinds {

/// The owner's facing, +1 once it is gone.
[[nodiscard]] float Facing(const ShotBase& shot);
/// Every unit on the hit segment centred on p, cast as a line along facing d, nearest
/// to its start first; colliders without a unit are skipped.
[[nodiscard]] std::vector<BaseUnit*> SegmentUnits(const ShotBase& shot, engine::Vec3 p, float d);
/// The segment starting where facing d puts it, cast as a ray of length hitRange along
/// dir (the facing the shot was fired with): pass-through and beat shots.
[[nodiscard]] std::vector<BaseUnit*> SegmentRayUnits(const ShotBase& shot, engine::Vec3 p, float d,
                                                     engine::Vec2 dir);
/// Every unit on the line from a to b on the shot's target layer.
[[nodiscard]] std::vector<BaseUnit*> UnitsOnLine(const ShotBase& shot, engine::Vec2 a, engine::Vec2 b);

/// SINGLE: the target's unit; EXPLOSION: every unit on the segment centred on p;
/// SPLASH: the target at full rate, the damage option cut by splashRate, then the rest.
void HitByType(ShotBase& shot, engine::Vec3 p, float d);
/// Cuts the shot's damage option to splashRate percent.
void CutSplashRate(ShotBase& shot);

/// The target object's position, at its unit's centre height for MIDDLE; the shot's
/// targetUnitPos when there is no target.
[[nodiscard]] engine::Vec3 BasicTargetPos(const ShotBase& shot);
/// The owner's shot point, with x = the shot's x + d x shotRange and z lowered by 0.01.
[[nodiscard]] engine::Vec3 PointAhead(const ShotBase& shot, float d);
/// Where a hit effect plays on a unit: its position, at its centre height for MIDDLE.
[[nodiscard]] engine::Vec3 EffectPoint(const BaseUnit& unit, E_HitPosition where);
/// The owner's shot point (its position when it has none).
[[nodiscard]] engine::Vec3 ShotPoint(const BaseUnit& unit);
/// The aim of line and curve shots: the basic target position, or PointAhead without a
/// target; then the scatter x, y and z - 0.01, drawn in that order.
[[nodiscard]] engine::Vec3 AimPoint(ShotBase& shot, float d);
/// Adds the uniform scatter of randX and randY and lowers z by 0.01.
void Scatter(ShotBase& shot, engine::Vec3& p);
/// The spawn effect of a pad under the shot: at the target (z lowered by `lowerAtTarget`)
/// or ahead at the shot point's height and z - 1, mirrored by d; its first clip to end removes it.
void ShowSpawnEffect(ShotBase& shot, engine::GameObject& model, engine::GameObject* target, float d,
                     float lowerAtTarget);
/// Distance / shotSpeed; a speed at or below 0 gives 0 with a warning naming the shot.
[[nodiscard]] float FlightTime(const ShotBase& shot, float distance);
/// The body of a standalone kind: at the shot's origin, x mirrored by d; none in sleep mode.
engine::GameObject* MakePlainBody(ShotBase& shot, float d);
/// The standalone kinds' spin of the whole shot by bodyRotateSpeed a frame.
void SpinShot(ShotBase& shot, float& angle);
/// Turns a body about z towards T from S (adds to its rotation); plus or minus 90 for equal x.
void TurnBody(engine::GameObject& body, engine::Vec3 from, engine::Vec3 to);

} // namespace shot_kinds
