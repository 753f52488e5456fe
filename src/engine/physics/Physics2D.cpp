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
    for (List& list : lists_)
        for (const Entry& entry : list.entries) {
            entry.collider->world_ = nullptr;
            entry.collider->Owner().GetTransform().colliders_ = nullptr;
            entry.collider->nextOnObject_ = nullptr;
        }
}

void Physics2D::Add(BoxCollider2D& collider) {
    if (collider.world_ == this) return;
    if (collider.world_) collider.world_->Remove(collider);
    collider.world_ = this;
    collider.order_ = nextOrder_++;
    Transform& transform = collider.Owner().GetTransform();
    collider.nextOnObject_ = transform.colliders_;
    transform.colliders_ = &collider;
    Attach(collider, ListOf(collider.Owner().Layer()));
    ++count_;
}

void Physics2D::Remove(BoxCollider2D& collider) {
    if (collider.world_ != this) return;
    Detach(collider);
    collider.world_ = nullptr;
    BoxCollider2D** link = &collider.Owner().GetTransform().colliders_;
    while (*link && *link != &collider)
        link = &(*link)->nextOnObject_;
    if (*link) *link = collider.nextOnObject_;
    collider.nextOnObject_ = nullptr;
    --count_;
}

void Physics2D::Relayer(BoxCollider2D& collider) {
    const std::size_t to = ListOf(collider.Owner().Layer());
    if (collider.world_ != this || to == collider.list_) return;
    Detach(collider);
    Attach(collider, to);
}

void Physics2D::Attach(BoxCollider2D& collider, std::size_t list) {
    // A new entry goes last with the highest key, so the list stays in key order; it is stale,
    // and the next cast of the list computes its box and moves it to its place.
    List& into = lists_[list];
    collider.list_ = list;
    collider.slot_ = into.entries.size();
    into.entries.push_back({{}, std::numeric_limits<float>::infinity(), collider.order_, &collider});
    collider.stale_ = false;
    Touch(collider);
}

void Physics2D::Detach(BoxCollider2D& collider) {
    List& from = lists_[collider.list_];
    if (collider.stale_) {
        from.stale.erase(std::find(from.stale.begin(), from.stale.end(), &collider));
        collider.stale_ = false;
    }
    const auto at = from.entries.begin() + static_cast<std::ptrdiff_t>(collider.slot_);
    if (at->key == -std::numeric_limits<float>::infinity()) --from.unbounded;
    from.entries.erase(at);
    for (std::size_t i = collider.slot_; i < from.entries.size(); ++i)
        from.entries[i].collider->slot_ = i;
    if (from.entries.empty()) from.widest = 0;
}

void Physics2D::Touch(BoxCollider2D& collider) {
    if (collider.stale_) return;
    collider.stale_ = true;
    lists_[collider.list_].stale.push_back(&collider);
}

void Physics2D::Moved(BoxCollider2D* first) {
    for (BoxCollider2D* c = first; c; c = c->nextOnObject_)
        c->world_->Touch(*c);
}

void Physics2D::Refresh(List& list) {
    constexpr float kNoEdge = -std::numeric_limits<float>::infinity();
    std::vector<Entry>& entries = list.entries;
    for (BoxCollider2D* collider : list.stale) {
        collider->stale_ = false;
        std::size_t i = collider->slot_;
        Entry entry = entries[i];
        entry.box = collider->WorldBox();
        if (entry.key == kNoEdge) --list.unbounded;
        if (std::isfinite(entry.box.min.x) && std::isfinite(entry.box.max.x)) {
            entry.key = entry.box.min.x;
            list.widest = std::max(list.widest, entry.box.max.x - entry.box.min.x);
        } else {
            entry.key = kNoEdge;
            ++list.unbounded;
        }
        // The others are in key order: the entry moves by its box's change, most often a step or two.
        while (i > 0 && entry.key < entries[i - 1].key) {
            entries[i] = entries[i - 1];
            entries[i].collider->slot_ = i;
            --i;
        }
        while (i + 1 < entries.size() && entries[i + 1].key < entry.key) {
            entries[i] = entries[i + 1];
            entries[i].collider->slot_ = i;
            ++i;
        }
        entries[i] = entry;
        collider->slot_ = i;
    }
    list.stale.clear();
}

template <class Fn>
void Physics2D::ForEachIn(LayerMask mask, float low, float high, Fn&& fn) const {
    for (std::uint32_t bits = mask.bits; bits != 0; bits &= bits - 1) {
        List& list = lists_[static_cast<std::size_t>(std::countr_zero(bits))];
        if (!list.stale.empty()) Refresh(list);
        const auto begin = list.entries.begin();
        const auto end = list.entries.end();
        const auto bounded = begin + static_cast<std::ptrdiff_t>(list.unbounded);
        for (auto it = begin; it != bounded; ++it)
            fn(*it);
        // A box whose left edge lies further left than the widest box's width (with room for
        // rounding) ends before `low`. A NaN bound leaves the walk over the whole list.
        const float from = low - list.widest - 1e-4f * (1 + std::fabs(low) + list.widest);
        auto it = std::lower_bound(bounded, end, from, [](const Entry& e, float x) { return e.key < x; });
        for (; it != end && !(high < it->key); ++it)
            fn(*it);
    }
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

template <class Fn>
void Physics2D::Cast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, Fn&& onEnter) const {
    const float norm = CastLength(direction);
    if (norm <= 0 || distance < 0) return;
    const Vec2 unit = direction * (1.0f / norm);
    // The x span the ray can reach. A level-free ray tests x as a point, exactly as RayEnter
    // does; otherwise the span is widened well past the rounding of RayEnter's slab distances.
    float low = origin.x;
    float high = origin.x;
    if (!(std::fabs(unit.x) < 1e-12f)) {
        const float end = origin.x + unit.x * distance;
        const float room = 1e-4f * (1 + std::fabs(origin.x) + (std::isfinite(end) ? std::fabs(end) : 0.0f));
        low = std::min(origin.x, end) - room;
        high = std::max(origin.x, end) + room;
        if (std::isnan(end)) { // a NaN distance or direction: every box is tried, as before
            low = -kUnbounded;
            high = kUnbounded;
        }
    }
    ForEachIn(mask, low, high, [&](const Entry& entry) {
        if (const auto enter = RayEnter(origin, unit, distance, entry.box)) onEnter(entry, unit, *enter);
    });
}

namespace {
/// The hit of a cast of `length` that enters a box at `enter` along the unit direction.
RaycastHit2D HitAt(BoxCollider2D* collider, const Box2& box, Vec2 origin, Vec2 unit, float length, float enter) {
    RaycastHit2D hit;
    hit.collider = collider;
    hit.distance = enter;
    hit.point = origin + unit * enter;
    hit.normal = EntryNormal(box, hit.point, enter);
    hit.fraction = std::isfinite(length) && length > 0 ? enter / length : 0.0f;
    return hit;
}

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
} // namespace

/// The nearest box a cast enters; of equal distances, the first shown. Only the winner's hit
/// is built: a unit's probes meet several boxes each.
struct Physics2D::Nearest {
    const Entry* best = nullptr;
    Vec2 unit;
    float enter = 0;
    void Offer(const Entry& entry, Vec2 along, float at) {
        if (!best || at < enter || (!(enter < at) && entry.order < best->order)) {
            best = &entry;
            unit = along;
            enter = at;
        }
    }
    [[nodiscard]] RaycastHit2D Hit(Vec2 origin, float length) const {
        return best ? HitAt(best->collider, best->box, origin, unit, length, enter) : RaycastHit2D{};
    }
};

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const {
    Nearest nearest;
    Cast(origin, direction, distance, mask,
         [&](const Entry& entry, Vec2 unit, float enter) { nearest.Offer(entry, unit, enter); });
    return nearest.Hit(origin, distance);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                LayerMask mask) const {
    std::vector<OrderedHit> hits;
    Cast(origin, direction, distance, mask, [&](const Entry& entry, Vec2 unit, float enter) {
        hits.push_back({HitAt(entry.collider, entry.box, origin, unit, distance, enter), entry.order});
    });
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
    Nearest nearest;
    Cast(start, d, length, mask,
         [&](const Entry& entry, Vec2 unit, float enter) { nearest.Offer(entry, unit, enter); });
    return nearest.Hit(start, length);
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
    Cast(start, d, length, mask, [&](const Entry& entry, Vec2 unit, float enter) {
        hits.push_back({HitAt(entry.collider, entry.box, start, unit, length, enter), entry.order});
    });
    return NearestFirst(hits);
}

std::vector<BoxCollider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, LayerMask mask) const {
    const Box2 area = Box2::FromCenter(center, size);
    std::vector<Entry> found;
    ForEachIn(mask, area.min.x, area.max.x, [&](const Entry& entry) {
        if (entry.box.Overlaps(area)) found.push_back(entry);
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
    ForEachIn(mask, area.min.x, area.max.x, [&](const Entry& entry) {
        if ((!first || entry.order < first->order) && entry.box.Overlaps(area)) first = &entry;
    });
    return first ? first->collider : nullptr;
}

BoxCollider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask mask) const {
    return OverlapBox(point, {0, 0}, mask);
}

} // namespace engine
