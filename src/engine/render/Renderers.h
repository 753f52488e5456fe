#pragma once
// Renderer stand-ins: they draw nothing, and keep what game code sets for tests to read.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/template/FieldDecl.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// @brief A renderer with a sorting layer and order and its materials. Reading Material() gives the
/// renderer its own copy of the shared material on first use, as per-renderer tints need.
class Renderer : public Component {
public:
    Renderer() = default;
    /// A copy shares the shared material but makes its own instance when it needs one.
    Renderer(const Renderer& other)
        : Component(other), sortingLayerName(other.sortingLayerName), sortingOrder(other.sortingOrder),
          shared_(other.shared_) {}

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    [[nodiscard]] const MaterialPtr& SharedMaterial() const { return shared_; }
    void SetSharedMaterial(MaterialPtr material) {
        shared_ = std::move(material);
        instanced_ = false;
    }
    /// This renderer's own material (a copy of the shared one, made once); never null.
    Material& GetMaterial();
    /// Every material of the renderer (the first is Material()).
    [[nodiscard]] std::vector<MaterialPtr>& Materials() { return materials_; }
    [[nodiscard]] bool HasOwnMaterial() const { return instanced_; }

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("sortingLayerName", &Renderer::sortingLayerName).Add("sortingOrder", &Renderer::sortingOrder);
    }

private:
    MaterialPtr shared_;
    bool instanced_ = false;
    std::vector<MaterialPtr> materials_;
};

/// @brief A mesh renderer (bone-animated bodies, effects).
class MeshRenderer : public Renderer {};

/// @brief The sprite definitions a sprite can show, by name.
class SpriteCollection : public Component {
public:
    std::vector<std::string> spriteNames;
    MaterialPtr material; ///< what its sprites draw with

    /// The definition's index, or -1 when the collection has no sprite of that name.
    [[nodiscard]] int GetSpriteIdByName(std::string_view name) const;

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("spriteNames", &SpriteCollection::spriteNames).Add("material", &SpriteCollection::material);
    }
};

/// @brief A sprite: its sprite name, tint and flips, and the collection its names come from.
class SpriteRenderer : public Renderer {
public:
    std::string spriteName;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    Handle<SpriteCollection> collection;
    /// Keeps the renderer's material when a sprite is set (a tint material stays in place).
    bool dontUpdateMaterial = false;

    /// The index of a sprite of that name in the collection; -1 without one.
    [[nodiscard]] int GetSpriteIdByName(std::string_view name) const;
    /// Shows the collection's sprite of that name and, unless told not to, draws with the
    /// collection's material; false (nothing changes) when it has no such sprite.
    bool SetSprite(std::string_view name);

    template <class T>
    static void Fields(FieldTable<T>& f) {
        Renderer::Fields(f);
        f.Add("spriteName", &SpriteRenderer::spriteName)
            .Add("color", &SpriteRenderer::color)
            .Add("flipX", &SpriteRenderer::flipX)
            .Add("flipY", &SpriteRenderer::flipY)
            .Add("collection", &SpriteRenderer::collection,
                 Optional("a renderer that keeps its template's sprite needs none; SetSprite then changes nothing"));
    }
};

/// @brief A particle system that counts its plays and stops. A system that does not loop stops by
/// itself after its duration (scaled time).
class ParticleSystem : public Component {
public:
    bool playOnAwake = false;
    bool loop = false;
    float duration = 1;

    void Play();
    void Stop();
    void Clear() { ++clearCount_; }
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    [[nodiscard]] int PlayCount() const { return playCount_; }
    [[nodiscard]] int StopCount() const { return stopCount_; }
    [[nodiscard]] int ClearCount() const { return clearCount_; }

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("playOnAwake", &ParticleSystem::playOnAwake)
            .Add("loop", &ParticleSystem::loop)
            .Add("duration", &ParticleSystem::duration);
    }

private:
    void OnShow() override;
    void OnUpdate() override;

    bool playing_ = false;
    float time_ = 0;
    int playCount_ = 0;
    int stopCount_ = 0;
    int clearCount_ = 0;
};

} // namespace engine
