#pragma once
// The parallax component of a map template: it tells the stage manager whether the
// map is blocked (fixed left and right bounds) and puts its layers back at their
// start when a stage restarts on the same map.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/template/FieldDecl.h"

#include <array>

class ParallaxMap : public engine::Component {
public:
    bool isBlock = false;
    float fMapBlockMax = 0.0f;
    float fMapBlockMin = 0.0f;
    float fHeroStartPos = 0.0f;
    engine::Handle<engine::GameObject> sky;
    engine::Handle<engine::GameObject> ground;
    engine::Handle<engine::GameObject> middle;
    engine::Handle<engine::GameObject> cloud;

    /// Camera x back to 0 and the sky, ground, middle and cloud layers to their start.
    void ResetMap();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("isBlock", &ParallaxMap::isBlock)
            .Add("fMapBlockMax", &ParallaxMap::fMapBlockMax)
            .Add("fMapBlockMin", &ParallaxMap::fMapBlockMin)
            .Add("fHeroStartPos", &ParallaxMap::fHeroStartPos)
            .Add("sky", &ParallaxMap::sky)
            .Add("ground", &ParallaxMap::ground)
            .Add("middle", &ParallaxMap::middle)
            .Add("cloud", &ParallaxMap::cloud);
    }

private:
    /// Sets the stage manager's map flag and, for a blocked map, the bounds and the hero's start.
    void OnCreate() override;
    [[nodiscard]] std::array<engine::GameObject*, 4> Layers() const;

    std::array<engine::Vec3, 4> startPositions_{};
};
