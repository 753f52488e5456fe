/*
 * Makes per-renderer material copies on demand, times particle systems and resolves sprite names
 * through their collection.
 */
#include "engine/render/Renderers.h"

#include "engine/Engine.h"

namespace engine {

Material& Renderer::GetMaterial() {
    if (!instanced_) {
        auto own = shared_ ? std::make_shared<Material>(*shared_)
                           : std::make_shared<Material>(Shader::Find("Sprites/Default"), "Default");
        // Only slot 0 is replaced; further materials stay. After SetSharedMaterial the next call
        // copies again, and the earlier copy leaves the slot.
        if (materials_.empty())
            materials_.push_back(own);
        else
            materials_[0] = own;
        instanced_ = true;
    }
    return *materials_[0];
}

void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
    ++playCount_;
}

// Counts only a stop that interrupts playing; running out of time in OnUpdate is not counted.
void ParticleSystem::Stop() {
    if (playing_) ++stopCount_;
    playing_ = false;
}

void ParticleSystem::OnShow() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnUpdate() {
    // Looping systems skip the clock and play until Stop.
    if (!playing_ || loop) return;
    time_ += GetEngine().GetTime().DeltaTime();
    if (time_ >= duration) {
        playing_ = false;
    }
}

int SpriteCollection::GetSpriteIdByName(std::string_view name) const {
    for (std::size_t i = 0; i < spriteNames.size(); ++i)
        if (spriteNames[i] == name) return static_cast<int>(i);
    return -1;
}

int SpriteRenderer::GetSpriteIdByName(std::string_view name) const {
    const SpriteCollection* sprites = collection.Get();
    return sprites ? sprites->GetSpriteIdByName(name) : -1;
}

bool SpriteRenderer::SetSprite(std::string_view name) {
    if (GetSpriteIdByName(name) < 0) return false;
    spriteName = name;
    // The id check above has already failed for a missing collection, so `sprites` is not null
    // here.
    if (const SpriteCollection* sprites = collection.Get(); sprites->material && !dontUpdateMaterial)
        SetSharedMaterial(sprites->material);
    return true;
}

} // namespace engine
