/*
 * Carries a gore piece from Show to its return to the pool. Show stores handles to the current
 * scene's manager and starts a tween, whose completion calls OnComplete and, through it,
 * BackToPool. GoreOwner hides whether that manager is the stage or the PVP one reached through
 * PvpMatchHooks. The tween callbacks hold handles instead of raw pointers, so a piece destroyed in
 * flight is skipped.
 */
#include "battle/GorePieces.h"

#include "battle/GameManager.h"
#include "battle/PvpMatchHooks.h"
#include "battle/ResourcePool.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "state/GX.h"

GoreOwner GoreOwner::Find() {
    GoreOwner owner;
    if (GX::gd->curScene == GameType::E_SceneType::GAME_PVP) {
        // With no Manager hook set, both handles stay empty, and Pool then returns null.
        if (const auto& manager = PvpMatchHooks::Current().Manager) owner.pvpgm = manager();
    } else {
        owner.gm = GX::gd->GetGameManagerComponent();
    }
    return owner;
}

// The stage handle is resolved at each call, so a stage destroyed since Show yields no pool
// instead of a dangling pointer.
ResourcePool* GoreOwner::Pool() const {
    if (const GameManager* stage = gm.Get()) return stage->pool.Get();
    if (pvpgm)
        if (const auto& pool = PvpMatchHooks::Current().Pool) return pool();
    return nullptr;
}

bool GoreOwner::IsPause() const {
    if (const GameManager* stage = gm.Get()) return stage->IsPause();
    if (pvpgm)
        if (const auto& paused = PvpMatchHooks::Current().IsPause) return paused();
    return false;
}

void GorePiece::FindManager() {
    const GoreOwner owner = GoreOwner::Find();
    gm = owner.gm;
    pvpgm = owner.pvpgm;
}

void GorePiece::BackToPool() {
    ResourcePool* pool = Manager().Pool();
    // Without a pool the piece is left as it is, still active.
    if (!pool) return;
    Owner().SetActive(false);
    pool->Free(Owner());
}

void Blood::Show() {
    FindManager();
    engine::SpriteRenderer* sprite = spr_blood.Get();
    if (!sprite) return;
    sprite->color = engine::Color::White();
    const engine::Handle<engine::SpriteRenderer> handle(sprite);
    auto fade = engine::Tweens::Fade(
        GetEngine(), [handle] { return handle ? handle->color : engine::Color::White(); },
        [handle](engine::Color c) {
            if (handle) handle->color = c;
        },
        0.0f, flyingTime);
    engine::Tweens::Link(*fade, Owner());
    const engine::Handle<Blood> self(this);
    fade->OnComplete([self] {
        if (self) self->OnComplete();
    });
}

void Blood::OnComplete() {
    if (Manager().IsPause()) return;
    BackToPool();
}

void MeatPiece::Show() {
    FindManager();
    engine::Random& random = GetEngine().GetRandom();
    // The pick's upper end is exclusive, so the last sprite of the list never shows.
    if (!sprites.empty()) {
        const int pick = random.Range(0, static_cast<int>(sprites.size()) - 1);
        if (engine::SpriteRenderer* sprite = sprites[static_cast<std::size_t>(pick)].Get())
            sprite->Owner().SetActive(true);
    }
    // One factor for x and y keeps the sprite's proportions.
    const float s = random.Range(0.3f, 0.7f);
    GetTransform().SetLocalScale({s, s, 1.0f});
    const float dx = random.Range(-randX, randX);
    // The height is at least half of randY, so the piece rises visibly. With dx 0.4 and dy 0.3 it
    // passes 0.4 to the side and 0.3 up, then lands 0.6 to the side at its starting height.
    const float dy = random.Range(randY * 0.5f, randY);
    const engine::Vec3 p = GetTransform().Position();
    const float duration = flyingTime + random.Range(0.0f, 0.3f);
    auto path = engine::Tweens::Path(GetTransform(), {p, {p.x + dx, p.y + dy, p.z}, {p.x + 1.5f * dx, p.y, p.z}},
                                     duration);
    const engine::Handle<MeatPiece> self(this);
    path->OnComplete([self] {
        if (self) self->OnComplete();
    });
}

void MeatPiece::OnComplete() {
    // The object is reused, so a sprite left active would show beside the next one picked.
    for (auto& sprite : sprites)
        if (sprite) sprite->Owner().SetActive(false);
    BackToPool();
}
