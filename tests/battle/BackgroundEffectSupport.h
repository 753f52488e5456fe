#pragma once
// The stage's two background-effect managers, each with its own hidden dim sprite,
// hung on a stage manager as the stage scene does.

#include "battle/GameManager.h"
#include "engine/Engine.h"
#include "engine/render/Renderers.h"
#include "battle/BackgroundEffectMgr.h"

namespace battle_test {

inline BackgroundEffectMgr& MakeBackgroundEffect(engine::Engine& engine, const char* name) {
    auto& object = engine.CreateObject(name);
    object.SetActive(false);
    auto& sprite = object.AddChild("Dim").AddComponent<engine::SpriteRenderer>();
    auto& manager = object.AddComponent<BackgroundEffectMgr>();
    manager.spr_dim = &sprite;
    object.SetActive(true);
    return manager;
}

struct StageBackgroundEffects {
    StageBackgroundEffects(engine::Engine& engine, GameManager& stage)
        : dim(MakeBackgroundEffect(engine, "BgEffect")),
          flash(MakeBackgroundEffect(engine, "SecondaryBgEffect")) {
        stage.bgEffMgr = &dim;
        stage.secondaryBgEffMgr = &flash;
    }
    BackgroundEffectMgr& dim;
    BackgroundEffectMgr& flash;

    [[nodiscard]] static bool Shown(const BackgroundEffectMgr& m) { return m.spr_dim->Owner().ActiveSelf(); }
    [[nodiscard]] static engine::Color Colour(const BackgroundEffectMgr& m) { return m.spr_dim->color; }
    /// The white flash has begun on that manager's sprite.
    [[nodiscard]] static bool Flashing(const BackgroundEffectMgr& m) {
        const engine::Color c = Colour(m);
        return Shown(m) && c.r == 1.0f && c.g == 1.0f && c.b == 1.0f;
    }
};

} // namespace battle_test
