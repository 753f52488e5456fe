#pragma once
// The loading screen that performs scene changes. Only the change through the empty
// loading scene that the lobby asks for exists so far, and it loads the scene at
// once; the start-up subsystem builds the screen (tip, backdrop, bar, fade).

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

#include <string>

class Loading : public engine::Component {
public:
    /// The real target of a change through "LoadingScene".
    static inline std::string jumpSceneName;

    std::string sceneName;
    int bg_idx = -1;

    /// Loads the scene (the screen itself comes with the start-up subsystem).
    void LoadLevel(const std::string& scene, int backdrop) {
        sceneName = scene;
        bg_idx = backdrop;
        Owner().SetActive(true);
        GetEngine().GetScenes().Load(sceneName);
    }
    /// Changes to `scene` through the empty loading scene; straight to it while that
    /// scene is not registered.
    void LoadLevelWithEmptyScene(const std::string& scene, int backdrop) {
        jumpSceneName = scene;
        LoadLevel(GetEngine().GetScenes().Has("LoadingScene") ? std::string("LoadingScene") : scene,
                  backdrop);
    }
};
