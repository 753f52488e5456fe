#include "ui/BombPack.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

void BombPack::OnStart() {
    Explode();
}

void BombPack::OnUpdate() {
    elapsed_ += GetEngine().GetTime().DeltaTime();
    if (elapsed_ >= time) {
        Owner().Destroy();
        return;
    }
    if (elapsed_ >= nextBomb_) Explode();
}

void BombPack::Explode() {
    ++exploded;
    nextBomb_ += kInterval;
    if (engine::GameObject* templ = bomb.Get()) {
        engine::GameObject& made = GetEngine().Instantiate(*templ, Owner().Parent());
        made.GetTransform().SetPosition(GetTransform().Position());
        GetEngine().Destroy(&made, kInterval);
    }
}
