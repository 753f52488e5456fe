#pragma once
// What the summon shots share: the base point ahead of the owner, the placing and
// scaling of a new unit and a summoned companion's stat record.

#include "engine/Math.h"

#include <cstdint>
#include <string>

class BaseUnit;
class ShotBase;
namespace engine {
class Engine;
class GameObject;
class Transform;
} // namespace engine

namespace summon {

/// The owner's position with x = the shot's x + its facing x range.
[[nodiscard]] engine::Vec3 BasePoint(const ShotBase& shot, const BaseUnit& owner, float range);
/// Where a summoned monster stands: x, and the owner's height and depth scattered by `r`,
/// so it lands on the ground line its owner stands on, within everyone's reach.
[[nodiscard]] engine::Vec3 MonsterSpot(const engine::Vec3& base, float x, float r);
/// A copy of the template under the owner's parent, on the owner's layer, named `name`.
engine::GameObject& Place(engine::Engine& engine, const engine::GameObject& templ, const BaseUnit& owner,
                          const std::string& name);
/// Scale (direction, 1, 1), then the shot's random body size when it has one (shot may be null).
void Scale(engine::Transform& t, const ShotBase* shot, std::int32_t direction, std::int32_t ownerDirection);
/// Gives the unit a stat record when it has none.
void EnsureRecord(BaseUnit& unit);
/// The companion's record from the owner's live stats (shares truncated) and unitType FRIEND.
void FillSummonData(BaseUnit& unit, const BaseUnit& owner, std::int32_t attackRate, std::int32_t defenseRate,
                    std::int32_t healthRate, float moveSpeed, float attackDelay);

} // namespace summon
