/*
 * Builds tweens of transforms and plain values and hands them to a runner that each engine holds
 * as a service and advances from a frame hook. Transform tweens pass through Play, which links
 * them to the owning object before they are queued; value tweens get neither target nor link. The
 * shaped tweens (jump, shake, punch, path) keep ValueTween's start value but compute the position
 * in Shape, which reads from_ and whatever OnStart prepared, so OnStart must run before the first
 * Render.
 */
#include "engine/tween/Tweens.h"

#include "engine/Engine.h"

#include <cmath>
#include <numbers>
#include <random>

namespace engine {
namespace {

/// An engine's runner, advanced by its frame loop after every update.
class TweenService {
public:
    explicit TweenService(Engine& engine)
        : hook_(engine.AddFrameHook(FramePhase::AfterUpdate, [this, &engine] {
              runner.Update(engine.GetTime().DeltaTime(), engine.GetTime().UnscaledDeltaTime());
          })) {}
    // Declared before hook_, so it is built before the hook is registered and destroyed after
    // hook_ is.
    TweenRunner runner;

private:
    Connection hook_;
};

/// A tween of a transform's vector that shapes the path between its ends itself.
class ShapedTween : public ValueTween<Vec3> {
public:
    using ValueTween<Vec3>::ValueTween;

protected:
    void Render(float eased, float t, int) override { set_(Shape(eased, t)); }
    // Gets both the eased and the raw progress; eased may leave 0..1 with an overshooting ease, so
    // shapes that index or fade by it clamp it first.
    virtual Vec3 Shape(float eased, float t) const = 0;
};

class JumpTween final : public ShapedTween {
public:
    // A count below 1 becomes one hop.
    JumpTween(Getter get, Setter set, Vec3 to, float power, int count, float duration)
        : ShapedTween(std::move(get), std::move(set), to, duration), power_(power),
          count_(std::max(1, count)) {}

protected:
    Vec3 Shape(float eased, float t) const override {
        Vec3 p = from_ + (end_ - from_) * eased;
        // Hops follow raw time, so the ease changes the ground track but not their rhythm. With 2
        // hops, t = 0.25 gives hops 0.5 and f 0.5, and 4 * 0.5 * 0.5 = 1 lifts by the full power;
        // at t = 0.5 and t = 1, f is 0 and the object is on the ground track.
        const float hops = t * static_cast<float>(count_);
        const float f = hops - std::floor(hops);
        p.y += power_ * 4.0f * f * (1.0f - f);
        return p;
    }

private:
    float power_;
    int count_;
};

class ShakeTween final : public ShapedTween {
public:
    // Vibrato is per second: 10 over 0.5 s makes 5 shakes. The minimum of 2 leaves at least one
    // displaced point before the closing return to the start.
    ShakeTween(Getter get, Setter set, float duration, Vec3 strength, int vibrato, bool fadeOut,
               std::uint32_t seed)
        : ShapedTween(std::move(get), std::move(set), {}, duration), strength_(strength),
          shakes_(
              std::max(2, static_cast<int>(std::lround(std::max(1, vibrato) * std::max(duration, 0.1f))))),
          fadeOut_(fadeOut), seed_(seed) {}

protected:
    void OnStart() override {
        ShapedTween::OnStart();
        // The base set end_ from the empty target passed by the constructor; a shake ends at its
        // start value.
        end_ = from_;
        // Seeding from the stored seed and clearing the list mean that a repeated OnStart rebuilds
        // the same offsets instead of appending new ones.
        std::minstd_rand rng(seed_);
        std::uniform_real_distribution<float> angle(0.0f, 2.0f * std::numbers::pi_v<float>);
        offsets_.clear();
        // With 5 shakes and fading, the four random offsets are scaled by 1, 0.75, 0.5 and 0.25.
        // One angle drives all axes: x and y lie on an ellipse with the strengths as radii, and z
        // uses a stretched angle so that it does not simply follow x.
        for (int k = 0; k < shakes_ - 1; ++k) {
            const float fade =
                fadeOut_ ? 1.0f - static_cast<float>(k) / static_cast<float>(shakes_ - 1) : 1.0f;
            const float a = angle(rng);
            offsets_.push_back({std::cos(a) * strength_.x * fade, std::sin(a) * strength_.y * fade,
                                std::cos(a * 1.7f) * strength_.z * fade});
        }
        // The closing zero offset brings the last leg back to the start value.
        offsets_.push_back({});
    }
    Vec3 Shape(float eased, float) const override {
        const float place = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(offsets_.size());
        // Each offset ends one leg. With 5 offsets, eased 0.5 gives place 2.5, so k is 2 and the
        // result is halfway from offset 1 to offset 2. At eased 1, place is 5; the limit keeps k
        // at 4 and the fraction becomes 1, which lands on the closing zero offset.
        const int k = std::min(static_cast<int>(place), static_cast<int>(offsets_.size()) - 1);
        // The first leg leaves from the start value itself, which has no entry in the list.
        const Vec3 a = k == 0 ? Vec3{} : offsets_[k - 1];
        const Vec3 b = offsets_[k];
        return from_ + a + (b - a) * (place - static_cast<float>(k));
    }

private:
    Vec3 strength_;
    int shakes_;
    bool fadeOut_;
    std::uint32_t seed_;
    std::vector<Vec3> offsets_;
};

class PunchTween final : public ShapedTween {
public:
    // The punch is passed as the base's target value, so to_ holds the amplitude here and not a
    // destination.
    PunchTween(Getter get, Setter set, Vec3 punch, float duration, int vibrato, float elasticity)
        : ShapedTween(std::move(get), std::move(set), punch, duration), swings_(std::max(1, vibrato)),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

protected:
    void OnStart() override {
        ShapedTween::OnStart();
        // Only end_ is reset; to_ must stay as it is because Shape scales it. This also cancels
        // the effect of SetRelative.
        end_ = from_;
    }
    Vec3 Shape(float eased, float) const override {
        const float e = std::clamp(eased, 0.0f, 1.0f);
        // Each swing is half a sine wave under an envelope falling to 0, so the value is back at
        // the start when e is 1. With 10 swings, e = 0.05 gives 0.95 of the punch and e = 0.15
        // gives -0.85.
        float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(swings_) * e) * (1.0f - e);
        // Elasticity scales only the swings to the opposite side: 0.5 turns -0.85 into -0.425, and
        // 0 removes them.
        if (swing < 0) swing *= elasticity_;
        return from_ + to_ * swing;
    }

private:
    int swings_;
    float elasticity_;
};

class PathTween final : public ShapedTween {
public:
    // The base is initialised before points_, so points.back() is read before the vector is moved
    // from.
    PathTween(Getter get, Setter set, std::vector<Vec3> points, float duration)
        : ShapedTween(std::move(get), std::move(set), points.empty() ? Vec3{} : points.back(), duration),
          points_(std::move(points)) {}

protected:
    // Puts the start value in front of the points and stores the distance travelled up to each
    // one, so path_ and lengths_ have equal size. From the origin through (3,0,0) and (3,4,0),
    // lengths_ is 0, 3, 7. Without points the path is the start value alone, and end_ follows it.
    void OnStart() override {
        ShapedTween::OnStart();
        path_.assign(1, from_);
        path_.insert(path_.end(), points_.begin(), points_.end());
        lengths_.assign(1, 0.0f);
        for (std::size_t i = 1; i < path_.size(); ++i)
            lengths_.push_back(lengths_.back() + Vec3::Distance(path_[i - 1], path_[i]));
        end_ = path_.back();
    }
    Vec3 Shape(float eased, float) const override {
        const float total = lengths_.back();
        // No points, or all of them on the start value: there is no distance to divide, so the
        // object stays at the last point.
        if (total <= 0 || path_.size() < 2) return path_.back();
        const float at = std::clamp(eased, 0.0f, 1.0f) * total;
        std::size_t i = 1;
        // Finds the segment holding that distance. With lengths 0, 3, 7 and eased 0.5, at is 3.5,
        // i stops at 2 and f is 0.5 / 4 = 0.125, giving (3,0.5,0).
        while (i + 1 < path_.size() && lengths_[i] < at)
            ++i;
        const float span = lengths_[i] - lengths_[i - 1];
        // The span is 0 when the first point equals the start and at is 0; both ends are then the
        // same place, so f may be 1.
        const float f = span > 0 ? (at - lengths_[i - 1]) / span : 1.0f;
        // Returns the stored point, so rounding in the interpolation cannot leave the end slightly
        // off.
        if (eased >= 1.0f) return path_.back();
        return path_[i - 1] + (path_[i] - path_[i - 1]) * f;
    }

private:
    std::vector<Vec3> points_;
    std::vector<Vec3> path_;
    std::vector<float> lengths_;
};

// Add only queues the tween, so the caller can still chain ease, delay or loops on the result
// before its first step.
template <class T, class... Args>
std::shared_ptr<T> Play(Transform& t, Args&&... args) {
    auto tween = std::make_shared<T>(std::forward<Args>(args)...);
    Tweens::Link(*tween, t.Owner());
    Tweens::Of(t.Owner().GetEngine()).Add(tween);
    return tween;
}

using V3 = ValueTween<Vec3>;
using F1 = ValueTween<float>;

/// A whole transform vector (position, local position, scale, angles).
Vec3Tween VectorTween(Transform& t, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 to,
                      float duration) {
    // The lambdas hold the transform by reference; the link set in Play is what stops the tween
    // once the owning object is gone.
    return Play<V3>(
        t, [&t, get] { return (t.*get)(); }, [&t, set](const Vec3& v) { (t.*set)(v); }, to, duration);
}

/// One axis (0: x, 1: y) of a transform vector, the other axes left as they are at each step.
FloatTween AxisTween(Transform& t, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), int axis,
                     float to, float duration) {
    return Play<F1>(
        t, [&t, get, axis] { return axis == 0 ? (t.*get)().x : (t.*get)().y; },
        [&t, get, set, axis](const float& value) {
            // Read afresh at each step, so an x tween and a y tween of the same vector can run
            // together without undoing each other.
            Vec3 v = (t.*get)();
            (axis == 0 ? v.x : v.y) = value;
            (t.*set)(v);
        },
        to, duration);
}

} // namespace

TweenRunner& Tweens::Of(Engine& engine) {
    return engine.Service<TweenService>().runner;
}

TweenRunner& Tweens::Current() {
    return Of(Engine::Current());
}

void Tweens::Link(Tween& tween, const GameObject& object) {
    // The address serves only as a key for kills by target, while the handle answers whether the
    // object still lives; one waiting for destruction already counts as gone. Both setters replace
    // any target and link the tween had.
    tween.SetTarget(&object).SetLink([handle = Handle<GameObject>(const_cast<GameObject*>(&object))] {
        const GameObject* o = handle.Get();
        return o && !o->PendingDestroy();
    });
}

Vec3Tween Tweens::Move(Transform& t, Vec3 to, float duration) {
    return VectorTween(t, &Transform::Position, &Transform::SetPosition, to, duration);
}

FloatTween Tweens::MoveX(Transform& t, float to, float duration) {
    return AxisTween(t, &Transform::Position, &Transform::SetPosition, 0, to, duration);
}

FloatTween Tweens::MoveY(Transform& t, float to, float duration) {
    return AxisTween(t, &Transform::Position, &Transform::SetPosition, 1, to, duration);
}

Vec3Tween Tweens::LocalMove(Transform& t, Vec3 to, float duration) {
    return VectorTween(t, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

FloatTween Tweens::LocalMoveX(Transform& t, float to, float duration) {
    return AxisTween(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, to, duration);
}

FloatTween Tweens::LocalMoveY(Transform& t, float to, float duration) {
    return AxisTween(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, to, duration);
}

Vec3Tween Tweens::Scale(Transform& t, Vec3 to, float duration) {
    return VectorTween(t, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Vec3Tween Tweens::Scale(Transform& t, float to, float duration) {
    // z is read at the call and not when the tween starts, so a later change of z is overwritten
    // by the tween.
    return Scale(t, Vec3{to, to, t.LocalScale().z}, duration);
}

FloatTween Tweens::ScaleX(Transform& t, float to, float duration) {
    return AxisTween(t, &Transform::LocalScale, &Transform::SetLocalScale, 0, to, duration);
}

FloatTween Tweens::ScaleY(Transform& t, float to, float duration) {
    return AxisTween(t, &Transform::LocalScale, &Transform::SetLocalScale, 1, to, duration);
}

// Each angle is interpolated as a plain number, not along the shorter way round: from 350 to 10 it
// turns back through 340 degrees.
Vec3Tween Tweens::LocalRotate(Transform& t, Vec3 to, float duration) {
    return VectorTween(t, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, to, duration);
}

TweenPtr Tweens::Jump(Transform& t, Vec3 to, float power, int count, float duration) {
    return Play<JumpTween>(
        t, [&t] { return t.Position(); }, [&t](const Vec3& v) { t.SetPosition(v); }, to, power, count,
        duration);
}

TweenPtr Tweens::ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato, bool fadeOut) {
    // The seed is drawn once, at the call, and fixes the whole shake.
    const auto seed = static_cast<std::uint32_t>(t.Owner().GetEngine().GetRandom().Range(1, 1 << 30));
    return Play<ShakeTween>(
        t, [&t] { return t.LocalPosition(); }, [&t](const Vec3& v) { t.SetLocalPosition(v); }, duration,
        strength, vibrato, fadeOut, seed);
}

TweenPtr Tweens::PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Play<PunchTween>(
        t, [&t] { return t.LocalScale(); }, [&t](const Vec3& v) { t.SetLocalScale(v); }, punch, duration,
        vibrato, elasticity);
}

TweenPtr Tweens::Path(Transform& t, std::vector<Vec3> points, float duration) {
    return Play<PathTween>(
        t, [&t] { return t.Position(); }, [&t](const Vec3& v) { t.SetPosition(v); }, std::move(points),
        duration);
}

TweenPtr Tweens::LocalPath(Transform& t, std::vector<Vec3> points, float duration) {
    return Play<PathTween>(
        t, [&t] { return t.LocalPosition(); }, [&t](const Vec3& v) { t.SetLocalPosition(v); }, std::move(points),
        duration);
}

// Without a link or target, the tween runs until it ends or is killed, and kills by object do not
// find it. Whatever get and set refer to must live that long, unless the caller adds a link.
FloatTween Tweens::To(Engine& engine, std::function<float()> get, std::function<void(float)> set, float to,
                      float duration) {
    return Of(engine).To<float>(
        std::move(get), [set = std::move(set)](const float& v) { set(v); }, to, duration);
}

ColorTween Tweens::To(Engine& engine, std::function<Color()> get, std::function<void(Color)> set, Color to,
                      float duration) {
    return Of(engine).To<Color>(
        std::move(get), [set = std::move(set)](const Color& v) { set(v); }, to, duration);
}

Vec3Tween Tweens::To(Engine& engine, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                     float duration) {
    return Of(engine).To<Vec3>(
        std::move(get), [set = std::move(set)](const Vec3& v) { set(v); }, to, duration);
}

FloatTween Tweens::Fade(Engine& engine, std::function<Color()> get, std::function<void(Color)> set,
                        float alpha, float duration) {
    // The colour is read again at each step and only its alpha replaced, so changes made to red,
    // green or blue meanwhile are kept.
    return Of(engine).To<float>([get] { return get().a; },
                                [get, set](const float& a) { set(get().WithAlpha(a)); }, alpha, duration);
}

SequencePtr Tweens::NewSequence(Engine& engine) {
    return Of(engine).NewSequence();
}

// The delay is the tween's length, and fn is its completion callback, so killing the returned
// tween without complete drops the call.
std::shared_ptr<IntervalTween> Tweens::DelayedCall(Engine& engine, float delay, std::function<void()> fn) {
    return Of(engine).Delay(delay, std::move(fn));
}

bool Tweens::IsTweening(const TweenId& id) {
    return Current().IsTweening(id);
}

int Tweens::Kill(const TweenId& id, bool complete) {
    return Current().Kill(id, complete);
}

// Searches the object's own engine, whereas the overloads by id search the current one. It matches
// the target address, so value tweens linked to the object are killed as well.
int Tweens::Kill(const GameObject& target, bool complete) {
    return Of(target.GetEngine()).KillTarget(&target, complete);
}

bool Tweens::IsTweening(const GameObject& target) {
    return Of(target.GetEngine()).IsTweeningTarget(&target);
}

} // namespace engine
