#pragma once
// The motion of the two-panel choice popups (the reforge choices): both panels slide in from
// above and out again under the popup animation lock, and a burst plays over the chosen side.

#include <functional>

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine

namespace choicepanels {

/// Places both panels at local y `offY` and moves them to `restY` over 0.3 s with an
/// exponential ease-out, the second 0.1 s after the first; the lock is held until the second
/// arrives. Nothing moves (false) while the lock is held or a panel is missing.
bool SlideIn(engine::GameObject* first, engine::GameObject* second, float offY, float restY);
/// Moves both panels to local y `goneY` (over 0.3 s and 0.4 s, the default ease) under the
/// lock; when the second arrives the lock is released and `done` runs. Nothing moves (false)
/// while the lock is held or a panel is missing.
bool SlideOut(engine::GameObject* first, engine::GameObject* second, float goneY, std::function<void()> done);
/// Moves the burst to local x `x` (y and z kept), shows it and plays it with its children.
void PlayBurstAt(engine::ParticleSystem* burst, float x);

} // namespace choicepanels
