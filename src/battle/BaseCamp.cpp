/*
 * Caches a camp's links when it is created, holds a list of units inside the stage's horizontal
 * bounds, and counts and orders unit objects. Set_ListUnitBlock fills the list that
 * Update_BlockedMap reads, so a unit added to the layer later is not clamped until the list is
 * filled again.
 */
#include "battle/BaseCamp.h"

#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "state/GX.h"

void BaseCamp::OnCreate() {
    if (!gm) gm = GetEngine().FindComponent<GameManager>();
    gd = &GameData::GetInstance();
    pd = &PersistData::GetInstance();
}

void BaseCamp::Set_ListUnitBlock(engine::GameObject* trLayer) {
    listUnitToBlock.clear();
    if (!trLayer) return;
    for (std::size_t i = 0; i < trLayer->ChildCount(); ++i) {
        if (BaseUnit* unit = trLayer->Child(i)->GetComponent<BaseUnit>()) listUnitToBlock.emplace_back(unit);
    }
}

void BaseCamp::Update_BlockedMap() {
    const GameManager* stage = gm.Get();
    if (!stage) return;
    for (const auto& handle : listUnitToBlock) {
        BaseUnit* unit = handle.Get();
        if (!unit) continue;
        const auto* body = unit->GetComponent<engine::BoxCollider2D>();
        const float half = body ? body->WorldBox().Size().x * 0.5f : 0.0f;
        engine::Transform& t = unit->GetTransform();
        engine::Vec3 p = t.LocalPosition();
        // The body's edge is tested, not its centre: with a maximum of 10 and a half width of 0.5,
        // x = 9.8 becomes 9.5. The minimum comes second and sees the corrected x, so it wins when
        // the body is wider than the bounds.
        if (stage->fMapBlockMax < p.x + half) p.x = stage->fMapBlockMax - half;
        if (stage->fMapBlockMin > p.x - half) p.x = stage->fMapBlockMin + half;
        t.SetLocalPosition(p);
    }
}

std::int32_t BaseCamp::GetUnitCount() const {
    const GameManager* stage = gm.Get();
    if (!stage) return 0;
    const engine::GameObject* layer =
        campType == E_CampType::MONSTER ? stage->monsterLayer.Get() : stage->unitLayer.Get();
    return layer ? static_cast<std::int32_t>(layer->ChildCount()) : 0;
}

std::int32_t BaseCamp::SortByPos(const engine::GameObject* a, const engine::GameObject* b) {
    const float ax = a->GetTransform().Position().x;
    const float bx = b->GetTransform().Position().x;
    return bx < ax ? -1 : (ax < bx ? 1 : 0);
}
