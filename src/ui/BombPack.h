#pragma once
// A pack of explosions: one copy of the explosion every 0.3 s, then the pack goes
// after `time` seconds.

#include "engine/Component.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>

class BombPack : public engine::Component {
public:
    static constexpr float kInterval = 0.3f;

    float time = 3.0f;         ///< seconds the pack plays
    engine::TemplateRef bomb;  ///< one explosion
    std::int32_t exploded = 0; ///< explosions so far

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("time", &BombPack::time).Add("bomb", &BombPack::bomb);
    }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Explode();
    float elapsed_ = 0.0f;
    float nextBomb_ = 0.0f;
};
