#pragma once
// The layered background of a battle map. It tells the stage manager whether the map is
// blocked (fixed left and right bounds) and, after every update, keeps its layers under
// the battle camera: the sky fixed on screen, the ground and cloud pairs leapfrogging as
// the camera passes them, the middle pair following at `middle_speed` of its pace.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/template/FieldDecl.h"

class GameManager;

class ParallaxMap : public engine::Component {
public:
    engine::Handle<engine::GameObject> sky;
    engine::Handle<engine::GameObject> ground_1;
    engine::Handle<engine::GameObject> ground_2;
    float ground_width = 8.0f;
    engine::Handle<engine::GameObject> cur_ground;
    engine::Handle<engine::GameObject> next_ground;
    engine::Vec3 skyPos;
    engine::Handle<engine::GameObject> cloud_1;
    engine::Handle<engine::GameObject> cloud_2;
    float cloud_width = 8.0f;
    float cloud_speed = 0.01f;
    engine::Handle<engine::GameObject> cur_cloud;
    engine::Handle<engine::GameObject> next_cloud;
    engine::Handle<engine::GameObject> middle_1;
    engine::Handle<engine::GameObject> middle_2;
    float middle_width = 8.0f;
    float middle_speed = 0.7f;
    engine::Handle<engine::GameObject> cur_middle;
    engine::Handle<engine::GameObject> next_middle;
    float ax_middle = 0.0f;
    engine::Handle<engine::GameObject> t_cam;
    engine::Handle<GameManager> gm;
    bool bMapBlock = false;
    float fMapBlockMax = 0.0f;
    float fMapBlockMin = 0.0f;
    float fHeroStartPos = 0.0f;

    /// Camera x back to 0 and every layer to its start.
    void ResetMap();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("sky", &ParallaxMap::sky)
            .Add("ground_1", &ParallaxMap::ground_1)
            .Add("ground_2", &ParallaxMap::ground_2)
            .Add("ground_width", &ParallaxMap::ground_width)
            .Add("cloud_1", &ParallaxMap::cloud_1, engine::Optional("a map without a cloud layer scrolls none"))
            .Add("cloud_2", &ParallaxMap::cloud_2, engine::Optional("a map without a cloud layer scrolls none"))
            .Add("cloud_width", &ParallaxMap::cloud_width)
            .Add("cloud_speed", &ParallaxMap::cloud_speed)
            .Add("middle_1", &ParallaxMap::middle_1, engine::Optional("a map without a middle layer scrolls none"))
            .Add("middle_2", &ParallaxMap::middle_2, engine::Optional("a map without a middle layer scrolls none"))
            .Add("middle_width", &ParallaxMap::middle_width)
            .Add("middle_speed", &ParallaxMap::middle_speed)
            .Add("bMapBlock", &ParallaxMap::bMapBlock)
            .Add("fMapBlockMax", &ParallaxMap::fMapBlockMax)
            .Add("fMapBlockMin", &ParallaxMap::fMapBlockMin)
            .Add("fHeroStartPos", &ParallaxMap::fHeroStartPos);
    }

private:
    /// Hands the block settings to the stage manager and takes its camera.
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void ResetPairs();
};
