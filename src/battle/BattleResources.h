#pragma once
// The battle's named pieces ("HpBar", "Rush", "DivineGuard", "KNOCKDOWN",
// "MeatPiece", "Blood"): copies of the templates the cache holds by name, or
// objects of the stage's pools, and how an effect copy ends.

#include "engine/GameObject.h"

#include <functional>

#include <string_view>

class GameManager;
class ResourcePool;
namespace engine {
class FrameAnimator;
struct AnimationClip;
} // namespace engine

namespace BattleResources {

/// A copy of the cached template of that name, hung under `parent`; null when the
/// cache holds no such template.
engine::GameObject* Instance(std::string_view name, engine::GameObject* parent);
/// The first waiting object of that name in the stage's pool, else a copy of the
/// cached template named after it; hung under `parent`, or null when neither exists.
engine::GameObject* Take(GameManager* stage, std::string_view name, engine::GameObject* parent);
/// The same from a given pool (none: always a copy).
engine::GameObject* Take(ResourcePool* pool, std::string_view name, engine::GameObject* parent);
/// An effect copy ends with its clip when that plays once, else after `destroyTime`. The
/// clip's end destroys the copy, or runs `onCompleted` when given and the copy itself
/// carries the animator.
void EndEffectCopy(engine::GameObject& copy, float destroyTime,
                   std::function<void(engine::FrameAnimator&, const engine::AnimationClip&)> onCompleted = {});

} // namespace BattleResources
