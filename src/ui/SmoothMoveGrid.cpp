/*
 * Changes one spacing of a grid and moves the children to the resulting layout, either at once or
 * over several frames. The four public calls differ in axis and in whether they glide, and all go
 * through SetSpacing to Place. Place lets the base grid compute the final positions, then puts
 * displaced children back and records a glide for each. OnUpdate advances those glides and drops
 * the finished ones.
 */
#include "ui/SmoothMoveGrid.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <cmath>

namespace {
/// How fast a gliding child closes on its place (share of the distance per second, exponential).
constexpr float kGlideStrength = 8.0f;
/// Closer than this, a child snaps onto its place.
constexpr float kSnapDistance = 0.01f;
} // namespace

// Lays out without gliding on the first show; later shows leave the children and any glides alone.
void SmoothMoveGrid::OnShow() {
    if (initialised_) return;
    initialised_ = true;
    Reposition();
    repositionNow = false;
}

void SmoothMoveGrid::Play(float finalValue) { SetSpacing(true, finalValue, true); }
void SmoothMoveGrid::Rewind(float initValue) { SetSpacing(true, initValue, false); }
void SmoothMoveGrid::InversePlay(float finalValue) { SetSpacing(false, finalValue, true); }
void SmoothMoveGrid::InverseRewind(float initValue) { SetSpacing(false, initValue, false); }

void SmoothMoveGrid::SetSpacing(bool along, float value, bool smooth) {
    const bool horizontal = arrangement == Arrangement::Horizontal;
    // Along a horizontal arrangement is the width, and so is across a vertical one; the two mixed
    // cases pick the height.
    float& spacing = (along == horizontal) ? cellWidth : cellHeight;
    spacing = value;
    animateSmoothly = smooth;
    Place();
}

void SmoothMoveGrid::Place() {
    // Start positions must be read before Reposition, which overwrites them. A child caught in
    // mid-glide thus continues from where it is now.
    const auto cells = Cells();
    std::vector<engine::Vec3> from;
    from.reserve(cells.size());
    for (engine::GameObject* cell : cells) from.push_back(cell->GetTransform().LocalPosition());
    Reposition();
    // Old glides go even when jumping, or OnUpdate would pull children back towards outdated
    // targets.
    glides_.clear();
    if (!animateSmoothly) return;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        engine::Transform& t = cells[i]->GetTransform();
        const engine::Vec3 target = t.LocalPosition();
        if (target == from[i]) continue;
        t.SetLocalPosition(from[i]);
        glides_.push_back({engine::Handle<engine::GameObject>(cells[i]), target});
    }
}

void SmoothMoveGrid::OnUpdate() {
    if (glides_.empty()) return;
    const float dt = GetEngine().GetTime().DeltaTime();
    // The exponential makes progress independent of the frame rate: 0.1 s covers about 55% of the
    // remaining distance, whether in one frame or two.
    const float share = 1.0f - std::exp(-kGlideStrength * dt);
    std::erase_if(glides_, [&](Glide& glide) {
        engine::GameObject* cell = glide.cell.Get();
        if (!cell) return true;
        engine::Transform& t = cell->GetTransform();
        const engine::Vec3 p = t.LocalPosition();
        const engine::Vec3 next{p.x + (glide.target.x - p.x) * share, p.y + (glide.target.y - p.y) * share,
                                p.z + (glide.target.z - p.z) * share};
        const float dx = glide.target.x - next.x, dy = glide.target.y - next.y, dz = glide.target.z - next.z;
        // The remaining distance shrinks by a share and would never reach zero, so the snap is
        // what ends a glide.
        if (std::sqrt(dx * dx + dy * dy + dz * dz) < kSnapDistance) {
            t.SetLocalPosition(glide.target);
            return true;
        }
        t.SetLocalPosition(next);
        return false;
    });
}
