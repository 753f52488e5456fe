#include "engine/physics/Physics2D.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>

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
    for (const List& list : lists_)
        for (const Entry& entry : list)
            entry.collider->world_ = nullptr;
}

void Physics2D::Add(BoxCollider2D& collider) {
    if (collider.world_ == this) return;
    if (collider.world_) collider.world_->Remove(collider);
    collider.world_ = this;
    collider.order_ = nextOrder_++;
    collider.list_ = ListOf(collider.Owner().Layer());
    lists_[collider.list_].push_back({&collider, collider.order_});
    ++count_;
}

namespace {
/// The place of a collider in its list, which is in show order.
template <class List>
auto FindInList(List& list, std::uint64_t order) {
    return std::lower_bound(list.begin(), list.end(), order,
                            [](const auto& entry, std::uint64_t o) { return entry.order < o; });
}
} // namespace

void Physics2D::Remove(BoxCollider2D& collider) {
    if (collider.world_ != this) return;
    collider.world_ = nullptr;
    List& list = lists_[collider.list_];
    const auto it = FindInList(list, collider.order_);
    if (it != list.end() && it->collider == &collider) {
        list.erase(it);
        --count_;
    }
}

void Physics2D::Relayer(BoxCollider2D& collider) {
    const std::size_t to = ListOf(collider.Owner().Layer());
    if (collider.world_ != this || to == collider.list_) return;
    List& from = lists_[collider.list_];
    const auto it = FindInList(from, collider.order_);
    if (it == from.end() || it->collider != &collider) return;
    const Entry entry = *it;
    from.erase(it);
    List& into = lists_[to];
    into.insert(FindInList(into, entry.order), entry);
    collider.list_ = to;
}

template <class Fn>
void Physics2D::ForEachIn(LayerMask mask, Fn&& fn) const {
    for (std::uint32_t bits = mask.bits; bits != 0; bits &= bits - 1)
        for (const Entry& entry : lists_[static_cast<std::size_t>(std::countr_zero(bits))])
            fn(entry);
}

namespace {
/// The length of a vector; exactly std::hypot's, without its cost for the level and upright
/// casts units make.
float CastLength(Vec2 v) {
    if (v.y == 0) return std::fabs(v.x);
    if (v.x == 0) return std::fabs(v.y);
    return std::hypot(v.x, v.y);
}
} // namespace

const Box2& Physics2D::BoxOf(const Entry& entry) {
    return entry.collider->WorldBox();
}

template <class Fn>
void Physics2D::Cast(Vec2 origin, Vec2 direction, float distance, float length, LayerMask mask,
                     Fn&& onHit) const {
    const float norm = CastLength(direction);
    if (norm <= 0 || distance < 0) return;
    const Vec2 unit = direction * (1.0f / norm);
    ForEachIn(mask, [&](const Entry& entry) {
        const Box2& box = BoxOf(entry);
        const auto enter = RayEnter(origin, unit, distance, box);
        if (!enter) return;
        RaycastHit2D hit;
        hit.collider = entry.collider;
        hit.distance = *enter;
        hit.point = origin + unit * *enter;
        hit.normal = EntryNormal(box, hit.point, *enter);
        hit.fraction = std::isfinite(length) && length > 0 ? *enter / length : 0.0f;
        onHit(hit, entry.order);
    });
}

namespace {
/// Hits with their show order: nearest first, equal distances in show order.
struct OrderedHit {
    RaycastHit2D hit;
    std::uint64_t order = 0;
};
std::vector<RaycastHit2D> NearestFirst(std::vector<OrderedHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const OrderedHit& a, const OrderedHit& b) {
        return a.hit.distance < b.hit.distance || (!(b.hit.distance < a.hit.distance) && a.order < b.order);
    });
    std::vector<RaycastHit2D> out;
    out.reserve(hits.size());
    for (const OrderedHit& h : hits)
        out.push_back(h.hit);
    return out;
}
/// The nearest hit; of equal distances, the first shown.
struct NearestHit {
    RaycastHit2D best;
    std::uint64_t order = 0;
    void Offer(const RaycastHit2D& hit, std::uint64_t at) {
        if (!best || hit.distance < best.distance || (!(best.distance < hit.distance) && at < order)) {
            best = hit;
            order = at;
        }
    }
};
} // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const {
    NearestHit nearest;
    Cast(origin, direction, distance, distance, mask,
         [&](const RaycastHit2D& hit, std::uint64_t order) { nearest.Offer(hit, order); });
    return nearest.best;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                LayerMask mask) const {
    std::vector<OrderedHit> hits;
    Cast(origin, direction, distance, distance, mask,
         [&](const RaycastHit2D& hit, std::uint64_t order) { hits.push_back({hit, order}); });
    return NearestFirst(hits);
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, LayerMask mask) const {
    const Vec2 d = end - start;
    const float length = CastLength(d);
    if (length <= 0) {
        RaycastHit2D hit;
        if (BoxCollider2D* c = OverlapPoint(start, mask)) {
            hit.collider = c;
            hit.point = start;
        }
        return hit;
    }
    NearestHit nearest;
    Cast(start, d, length, length, mask,
         [&](const RaycastHit2D& hit, std::uint64_t order) { nearest.Offer(hit, order); });
    return nearest.best;
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vec2 start, Vec2 end, LayerMask mask) const {
    const Vec2 d = end - start;
    const float length = CastLength(d);
    if (length <= 0) {
        std::vector<RaycastHit2D> hits;
        for (BoxCollider2D* c : OverlapBoxAll(start, {0, 0}, mask)) {
            RaycastHit2D hit;
            hit.collider = c;
            hit.point = start;
            hits.push_back(hit);
        }
        return hits;
    }
    std::vector<OrderedHit> hits;
    Cast(start, d, length, length, mask,
         [&](const RaycastHit2D& hit, std::uint64_t order) { hits.push_back({hit, order}); });
    return NearestFirst(hits);
}

std::vector<BoxCollider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, LayerMask mask) const {
    const Box2 area = Box2::FromCenter(center, size);
    std::vector<Entry> found;
    ForEachIn(mask, [&](const Entry& entry) {
        if (BoxOf(entry).Overlaps(area)) found.push_back(entry);
    });
    std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    std::vector<BoxCollider2D*> out;
    out.reserve(found.size());
    for (const Entry& entry : found)
        out.push_back(entry.collider);
    return out;
}

BoxCollider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, LayerMask mask) const {
    const Box2 area = Box2::FromCenter(center, size);
    const Entry* first = nullptr;
    for (std::uint32_t bits = mask.bits; bits != 0; bits &= bits - 1)
        for (const Entry& entry : lists_[static_cast<std::size_t>(std::countr_zero(bits))]) {
            if (first && first->order < entry.order) break; // the rest of this list was shown later
            if (BoxOf(entry).Overlaps(area)) {
                first = &entry;
                break;
            }
        }
    return first ? first->collider : nullptr;
}

BoxCollider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask mask) const {
    return OverlapBox(point, {0, 0}, mask);
}

} // namespace engine
