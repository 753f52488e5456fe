#pragma once
// Tweens of transforms and values, played by the runner of the engine that owns their target.
//
//     Tweens::Move(transform, {2, 0, 0}, 0.5f)->SetEase(Ease::OutBack).OnComplete([] { ... });
//     auto seq = Tweens::NewSequence(engine);
//     seq->Append(*Tweens::ScaleTo(t, 1.2f, 0.1f)).Append(*Tweens::ScaleTo(t, 1.0f, 0.1f));
//
// Transform tweens link themselves to their object: they stop when it is destroyed. The runner
// advances after every update of the frame, scaled tweens by the scaled frame time.

#include "engine/Math.h"
#include "engine/render/Color.h"
#include "engine/tween/TweenRunner.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Transform;

using Vec3Tween = std::shared_ptr<ValueTween<Vec3>>;
using FloatTween = std::shared_ptr<ValueTween<float>>;
using ColorTween = std::shared_ptr<ValueTween<Color>>;

class Tweens {
public:
    /// The runner of an engine (made on first use, driven by the frame loop).
    [[nodiscard]] static TweenRunner& Of(Engine& engine);
    /// The runner of the current engine.
    [[nodiscard]] static TweenRunner& Current();

    // --- transforms ---------------------------------------------------------------------------
    static Vec3Tween Move(Transform& t, Vec3 to, float duration);
    static FloatTween MoveX(Transform& t, float to, float duration);
    static FloatTween MoveY(Transform& t, float to, float duration);
    static Vec3Tween LocalMove(Transform& t, Vec3 to, float duration);
    static FloatTween LocalMoveX(Transform& t, float to, float duration);
    static FloatTween LocalMoveY(Transform& t, float to, float duration);
    static Vec3Tween Scale(Transform& t, Vec3 to, float duration);
    /// The same scale on x and y (z kept).
    static Vec3Tween Scale(Transform& t, float to, float duration);
    static FloatTween ScaleX(Transform& t, float to, float duration);
    static FloatTween ScaleY(Transform& t, float to, float duration);
    /// Local Euler angles in degrees.
    static Vec3Tween LocalRotate(Transform& t, Vec3 to, float duration);
    /// World position to `to` in `count` hops of height `power` (the ease shapes the ground track).
    static TweenPtr Jump(Transform& t, Vec3 to, float power, int count, float duration);
    /// Local position shaken around its start by up to `strength`, `vibrato` shakes per second,
    /// fading out when asked; it ends where it began.
    static TweenPtr ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10,
                                  bool fadeOut = true);
    /// Local scale punched by `punch` and swinging back `vibrato` times; it ends where it began.
    static TweenPtr PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    /// World position along straight segments through the points, at constant speed.
    static TweenPtr Path(Transform& t, std::vector<Vec3> points, float duration);
    /// The same for the local position: points in the parent's space, which may move meanwhile.
    static TweenPtr LocalPath(Transform& t, std::vector<Vec3> points, float duration);

    // --- values -------------------------------------------------------------------------------
    static FloatTween To(Engine& engine, std::function<float()> get, std::function<void(float)> set, float to,
                         float duration);
    static ColorTween To(Engine& engine, std::function<Color()> get, std::function<void(Color)> set, Color to,
                         float duration);
    static Vec3Tween To(Engine& engine, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                        float duration);
    /// The alpha of a colour property.
    static FloatTween Fade(Engine& engine, std::function<Color()> get, std::function<void(Color)> set,
                           float alpha, float duration);
    static SequencePtr NewSequence(Engine& engine);
    static std::shared_ptr<IntervalTween> DelayedCall(Engine& engine, float delay, std::function<void()> fn);

    /// Links a tween to an object: it stops when the object is destroyed.
    static void Link(Tween& tween, const GameObject& object);

    // --- by id and by target (current engine) ----------------------------------------------------
    [[nodiscard]] static bool IsTweening(const TweenId& id);
    static int Kill(const TweenId& id, bool complete = false);
    /// Kills the tweens of an object's transform.
    static int Kill(const GameObject& target, bool complete = false);
    [[nodiscard]] static bool IsTweening(const GameObject& target);
};

} // namespace engine
