#pragma once
// The gore of a unit that dies with its gore flag: a blood splash that fades out and
// meat pieces that fly off. Both are pooled objects of the scene and go back to their
// pool node when done.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/Renderers.h"
#include "engine/template/FieldDecl.h"

#include <vector>

class GameManager;
class ResourcePool;

/// The manager that owns a gore piece's pool: the stage manager, or in the PVP scene the
/// PVP manager (reached through the match hooks).
struct GoreOwner {
    engine::Handle<GameManager> gm;
    engine::Handle<engine::Component> pvpgm;

    /// Finds the manager of the current scene.
    static GoreOwner Find();
    [[nodiscard]] ResourcePool* Pool() const;
    [[nodiscard]] bool IsPause() const;
};

/// What both pieces share: the manager whose pool they return to, found at `Show`.
class GorePiece : public engine::Component {
public:
    engine::Handle<GameManager> gm;
    engine::Handle<engine::Component> pvpgm;

    void Clear() {}

protected:
    /// Takes the manager of the current scene.
    void FindManager();
    [[nodiscard]] GoreOwner Manager() const { return {gm, pvpgm}; }
    /// Hidden and back under its pool node; nothing without a manager's pool.
    void BackToPool();
};

class Blood : public GorePiece {
public:
    engine::Handle<engine::SpriteRenderer> spr_blood;
    float flyingTime = 0.5f;

    /// Opaque, then fades out over `flyingTime`.
    void Show();
    /// Back to the pool, unless the stage is paused or leaving (the splash then stays out).
    void OnComplete();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_blood", &Blood::spr_blood).Add("flyingTime", &Blood::flyingTime);
    }
};

class MeatPiece : public GorePiece {
public:
    std::vector<engine::Handle<engine::SpriteRenderer>> sprites;
    float flyingTime = 0.3f;
    float randY = 0.5f;
    float randX = 0.7f;

    /// Shows one sprite, scales the piece and flies it in an arc.
    void Show();
    /// Hides the sprites and goes back to the pool.
    void OnComplete();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("sprites", &MeatPiece::sprites)
            .Add("flyingTime", &MeatPiece::flyingTime)
            .Add("randY", &MeatPiece::randY)
            .Add("randX", &MeatPiece::randX);
    }
};
