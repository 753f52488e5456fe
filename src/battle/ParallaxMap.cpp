#include "battle/ParallaxMap.h"

#include "battle/GameManager.h"
#include "engine/Engine.h"

std::array<engine::GameObject*, 4> ParallaxMap::Layers() const {
    return {sky.Get(), ground.Get(), middle.Get(), cloud.Get()};
}

void ParallaxMap::OnCreate() {
    const auto layers = Layers();
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i]) startPositions_[i] = layers[i]->GetTransform().LocalPosition();
    GameManager* gm = GetEngine().FindComponent<GameManager>();
    if (!gm) return;
    if (isBlock) {
        gm->fMapBlockMax = fMapBlockMax;
        gm->fMapBlockMin = fMapBlockMin;
        gm->fHeroStartPos = fHeroStartPos;
    }
    gm->MapBlocked(isBlock);
}

void ParallaxMap::ResetMap() {
    if (GameManager* gm = GetEngine().FindComponent<GameManager>(); gm && gm->t_cam) {
        engine::Transform& cam = gm->t_cam->GetTransform();
        engine::Vec3 p = cam.Position();
        p.x = 0.0f;
        cam.SetPosition(p);
    }
    const auto layers = Layers();
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i]) layers[i]->GetTransform().SetLocalPosition(startPositions_[i]);
}
