#include "engine/physics/Physics2D.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>
#include <bit>
#include <cstdint>

namespace engine {

namespace {
/// Holds an engine's world on a kept object of its own.
class PhysicsHost final : public Component {
public:
    PhysicsHost() = default;
    PhysicsHost(const PhysicsHost&) = delete; // deleted on purpose: one world per engine
    Physics2D world;
};
} // namespace

Physics2D& Physics2D::Of(Engine& engine) {
    // Casts ask for the world many times a frame: the last engine's host is kept at hand.
    // Its handle reads null once the host is gone, and then the engine is asked again.
    thread_local const Engine* lastEngine = nullptr;
    thread_local Handle<PhysicsHost> lastHost;
    if (&engine == lastEngine)
        if (PhysicsHost* host = lastHost.Get()) return host->world;
    PhysicsHost& host = engine.Persistent<PhysicsHost>();
    lastEngine = &engine;
    lastHost = Handle<PhysicsHost>(&host);
    return host.world;
}

GameObject* RaycastHit2D::Object() const {
    return collider ? &collider->Owner() : nullptr;
}

Physics2D::~Physics2D() {
    for (const Entry& entry : colliders_)
        entry.collider->world_ = nullptr;
}

void Physics2D::Add(BoxCollider2D& collider) {
    if (collider.world_ == this) return;
    if (collider.world_) collider.world_->Remove(collider);
    collider.world_ = this;
    Entry entry;
    entry.collider = &collider;
    entry.owner = &collider.Owner();
    colliders_.push_back(entry);
}

void Physics2D::Remove(BoxCollider2D& collider) {
    if (collider.world_ != this) return;
    collider.world_ = nullptr;
    const auto it = std::find_if(colliders_.begin(), colliders_.end(),
                                 [&](const Entry& e) { return e.collider == &collider; });
    if (it != colliders_.end()) colliders_.erase(it);
}

namespace {
/// Bitwise equality, so that a -0 offset or a NaN size never reuses a box computed from another value.
bool SameBits(Vec2 a, Vec2 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y);
}
} // namespace

const Box2& Physics2D::BoxOf(Entry& entry) {
    const std::uint64_t stamp = entry.owner->GetTransform().Stamp();
    const BoxCollider2D& c = *entry.collider;
    if (!entry.cached || entry.stamp != stamp || !SameBits(entry.size, c.size) || !SameBits(entry.offset, c.offset)) {
        entry.box = c.WorldBox();
        entry.stamp = stamp;
        entry.size = c.size;
        entry.offset = c.offset;
        entry.cached = true;
    }
    return entry.box;
}

template <class Fn>
void Physics2D::Cast(Vec2 origin, Vec2 direction, float distance, float length, LayerMask mask,
                     Fn&& onHit) const {
    const float norm = std::hypot(direction.x, direction.y);
    if (norm <= 0 || distance < 0) return;
    const Vec2 unit = direction * (1.0f / norm);
    for (Entry& entry : colliders_) {
        if (!mask.Contains(entry.owner->Layer())) continue;
        const Box2 box = BoxOf(entry);
        const auto enter = RayEnter(origin, unit, distance, box);
        if (!enter) continue;
        RaycastHit2D hit;
        hit.collider = entry.collider;
        hit.distance = *enter;
        hit.point = origin + unit * *enter;
        hit.normal = EntryNormal(box, hit.point, *enter);
        hit.fraction = std::isfinite(length) && length > 0 ? *enter / length : 0.0f;
        onHit(hit);
    }
}

namespace {
void SortNearestFirst(std::vector<RaycastHit2D>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
}
} // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const {
    RaycastHit2D best;
    Cast(origin, direction, distance, distance, mask, [&](const RaycastHit2D& hit) {
        if (!best || hit.distance < best.distance) best = hit;
    });
    return best;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                LayerMask mask) const {
    std::vector<RaycastHit2D> hits;
    Cast(origin, direction, distance, distance, mask, [&](const RaycastHit2D& hit) { hits.push_back(hit); });
    SortNearestFirst(hits);
    return hits;
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, LayerMask mask) const {
    const Vec2 d = end - start;
    const float length = std::hypot(d.x, d.y);
    if (length <= 0) {
        RaycastHit2D hit;
        if (BoxCollider2D* c = OverlapPoint(start, mask)) {
            hit.collider = c;
            hit.point = start;
        }
        return hit;
    }
    RaycastHit2D best;
    Cast(start, d, length, length, mask, [&](const RaycastHit2D& hit) {
        if (!best || hit.distance < best.distance) best = hit;
    });
    return best;
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vec2 start, Vec2 end, LayerMask mask) const {
    const Vec2 d = end - start;
    const float length = std::hypot(d.x, d.y);
    std::vector<RaycastHit2D> hits;
    if (length <= 0) {
        for (BoxCollider2D* c : OverlapBoxAll(start, {0, 0}, mask)) {
            RaycastHit2D hit;
            hit.collider = c;
            hit.point = start;
            hits.push_back(hit);
        }
        return hits;
    }
    Cast(start, d, length, length, mask, [&](const RaycastHit2D& hit) { hits.push_back(hit); });
    SortNearestFirst(hits);
    return hits;
}

std::vector<BoxCollider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, LayerMask mask) const {
    const Box2 area = Box2::FromCenter(center, size);
    std::vector<BoxCollider2D*> found;
    for (Entry& entry : colliders_)
        if (mask.Contains(entry.owner->Layer()) && BoxOf(entry).Overlaps(area)) found.push_back(entry.collider);
    return found;
}

BoxCollider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, LayerMask mask) const {
    const Box2 area = Box2::FromCenter(center, size);
    for (Entry& entry : colliders_)
        if (mask.Contains(entry.owner->Layer()) && BoxOf(entry).Overlaps(area)) return entry.collider;
    return nullptr;
}

BoxCollider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask mask) const {
    return OverlapBox(point, {0, 0}, mask);
}

} // namespace engine
