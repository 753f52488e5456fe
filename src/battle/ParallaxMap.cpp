/*
 * Scrolls a battle map's layers with the stage camera. On creation the map's block settings go to
 * the stage manager and its camera is taken; each late update then places the layers from that
 * camera's x, and does nothing while the camera handle is empty. Ground, clouds and middle are
 * pairs of pieces one width apart: the cur handle is the left piece and the next handle the right
 * one, and every leap swaps the two handles to keep that true.
 */
#include "battle/ParallaxMap.h"

#include "battle/GameManager.h"
#include "data/GameData.h"
#include "state/GX.h"

#include <utility>

namespace {

void SetX(engine::GameObject& o, float x) {
    engine::Vec3 p = o.GetTransform().Position();
    p.x = x;
    o.GetTransform().SetPosition(p);
}

void MoveX(engine::GameObject& o, float dx) {
    SetX(o, o.GetTransform().Position().x + dx);
}

// Sets y to 0 as well but keeps the local z, so a layer's depth survives a reset. An absent layer
// is skipped.
void PlaceLocal(engine::GameObject* o, float x) {
    if (!o) return;
    const float z = o->GetTransform().LocalPosition().z;
    o->GetTransform().SetLocalPosition({x, 0.0f, z});
}

/// The pair's roles swap; the old left piece goes 2 widths right.
void LeapRight(engine::Handle<engine::GameObject>& left, engine::Handle<engine::GameObject>& right, float width) {
    MoveX(*left, 2.0f * width);
    std::swap(left, right);
}

/// The pair's roles swap; the old right piece goes 2 widths left.
void LeapLeft(engine::Handle<engine::GameObject>& left, engine::Handle<engine::GameObject>& right, float width) {
    MoveX(*right, -2.0f * width);
    std::swap(left, right);
}

} // namespace

void ParallaxMap::OnCreate() {
    GameManager* stage = GX::gd->GetGameManagerComponent();
    if (!stage) return;
    gm = stage;
    // An unblocked map leaves the manager's bounds and hero start as they were.
    if (bMapBlock) {
        stage->fMapBlockMax = fMapBlockMax;
        stage->fMapBlockMin = fMapBlockMin;
        stage->fHeroStartPos = fHeroStartPos;
    }
    stage->MapBlocked(bMapBlock);
    t_cam = stage->t_cam;
}

void ParallaxMap::ResetPairs() {
    cur_ground = ground_1;
    next_ground = ground_2;
    cur_cloud = cloud_1;
    next_cloud = cloud_2;
    cur_middle = middle_1;
    next_middle = middle_2;
}

void ParallaxMap::OnStart() {
    ResetPairs();
    if (cloud_1) cloud_1->SetActive(true);
    if (cloud_2) cloud_2->SetActive(true);
}

void ParallaxMap::OnLateUpdate() {
    const engine::GameObject* cam = t_cam.Get();
    if (!cam) return;
    const float cx = cam->GetTransform().Position().x;
    if (engine::GameObject* s = sky.Get()) SetX(*s, cx);
    if (cur_ground && next_ground) {
        // With width 8 and pieces at 0 and 8, a camera at 8.1 sends the left piece to 16; back at
        // 7.9, 7.9 - 16 is below -8 and that piece returns to 0.
        if (cx - cur_ground->GetTransform().Position().x > ground_width)
            LeapRight(cur_ground, next_ground, ground_width);
        else if (cx - next_ground->GetTransform().Position().x < -ground_width)
            LeapLeft(cur_ground, next_ground, ground_width);
    }
    if (cur_cloud && next_cloud) {
        // Both pieces take the same step, so they stay one width apart while drifting, even under
        // a still camera.
        MoveX(*cur_cloud, -cloud_speed);
        MoveX(*next_cloud, -cloud_speed);
        if (cx - cur_cloud->GetTransform().Position().x > cloud_width) LeapRight(cur_cloud, next_cloud, cloud_width);
    }
    if (cur_middle && next_middle) {
        SetX(*cur_middle, ax_middle + cx * middle_speed);
        SetX(*next_middle, ax_middle + middle_width + cx * middle_speed);
        if (cx - cur_middle->GetTransform().Position().x > middle_width) {
            // The offset must move with the leap, since the next update recomputes both positions
            // from it. With width 8 and speed 0.7, a camera at 30 puts the pieces at 21 and 29; 30
            // - 21 exceeds 8, so the offset becomes 8 and the pieces stand at 29 and 37, just
            // where the next update places them.
            ax_middle += middle_width;
            LeapRight(cur_middle, next_middle, middle_width);
        } else if (cx - next_middle->GetTransform().Position().x < -middle_width) {
            ax_middle -= middle_width;
            LeapLeft(cur_middle, next_middle, middle_width);
        }
    }
}

void ParallaxMap::ResetMap() {
    if (GameManager* stage = gm.Get(); stage && stage->t_cam) {
        engine::Transform& cam = stage->t_cam->GetTransform();
        engine::Vec3 p = cam.Position();
        p.x = 0.0f;
        cam.SetPosition(p);
    }
    PlaceLocal(sky.Get(), 0.0f);
    PlaceLocal(ground_1.Get(), 0.0f);
    PlaceLocal(middle_1.Get(), 0.0f);
    PlaceLocal(cloud_1.Get(), 0.0f);
    PlaceLocal(ground_2.Get(), ground_width);
    PlaceLocal(middle_2.Get(), middle_width);
    PlaceLocal(cloud_2.Get(), cloud_width);
    ax_middle = 0.0f;
    // Leaps may have left piece 2 as the left one, so the roles go back to match the positions
    // just set.
    ResetPairs();
}
