/*
 * Shows brief labels in the world and clears them away. A pooled label is filled with SetData and
 * then started with Show, whose tween hands it back to the pool when it ends; the critical label
 * needs no such call, as its creation moves it and schedules its destruction.
 */
#include "battle/CoinLabel.h"

#include "battle/GameManager.h"
#include "battle/ResourcePool.h"
#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "engine/tween/Tweens.h"
#include "state/GX.h"

#include <string>

void CoinLabel::OnCreate() {
    if (!gm) gm = GX::gd->GetGameManagerComponent();
}

void CoinLabel::SetData(std::int64_t n, engine::Color color) {
    if (engine::Label* label = txt_num.Get()) {
        label->text = std::to_string(n);
        label->color = color;
    }
}

void CoinLabel::Show() {
    engine::Transform& t = GetTransform();
    if (isAnimation) {
        t.SetLocalScale({0.5f, 0.5f, 0.5f});
        engine::Tweens::Scale(t, 1.0f, flyingTime);
    }
    engine::Tweens::MoveY(t, t.Position().y + dstY, flyingTime)->OnComplete([this] {
        // Looked up when the rise ends, so a stage or pool gone by then just skips the return.
        GameManager* stage = gm.Get();
        if (const ResourcePool* general = stage ? stage->pool.Get() : nullptr) general->Free(Owner());
    });
}

void CriticalLabel::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnComplete", &CriticalLabel::OnComplete);
}

void CriticalLabel::OnCreate() {
    engine::Vec3 p = GetTransform().Position();
    p.y += dstY;
    GetTransform().SetPosition(p);
    CallLater("OnComplete", flyingTime);
}

void CriticalLabel::OnComplete() {
    Owner().Destroy();
}
