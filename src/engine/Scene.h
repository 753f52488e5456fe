#pragma once
// Scenes: named object trees built by registered builders, swapped at one fixed
// point of the frame; objects kept across loads live in a scene of their own.

#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"
#include "engine/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

/// @brief The roots of one loaded scene.
class Scene {
public:
    Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}
    Scene(const Scene&) = delete; // deleted on purpose: owns its objects
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] Engine& GetEngine() const { return *engine_; }

    /// A new active root object of this scene.
    GameObject& CreateObject(std::string name);
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    /// An active object by name (depth-first over the roots), or by path from a
    /// root ("Root/Child") when the name holds a "/".
    [[nodiscard]] GameObject* Find(std::string_view nameOrPath) const;

private:
    friend class Engine;
    friend class GameObject;
    friend class SceneManager;
    void Adopt(std::unique_ptr<GameObject> root, std::size_t index = static_cast<std::size_t>(-1));
    [[nodiscard]] std::unique_ptr<GameObject> Release(GameObject& root);

    Engine* engine_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

/// @brief Registered scenes and the loading of one of them at a time.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    /// Registers (or replaces) the builder of a scene.
    void Register(std::string name, Builder builder);
    [[nodiscard]] bool Has(std::string_view name) const;

    /// Replaces the active scene. Called outside a frame it happens at once;
    /// during a frame, at the end of that frame. False for an unknown scene.
    bool Load(std::string_view name);
    /// Loads over the next frames: progress rises to 0.9, then (when activation is
    /// allowed) the scene is swapped in at the end of a frame and the operation is
    /// done. An unknown scene gives an operation that is done and failed.
    AsyncOperation LoadAsync(std::string_view name);

    [[nodiscard]] Scene& Active() const { return *active_; }
    [[nodiscard]] const std::string& ActiveName() const { return active_->Name(); }
    /// The objects kept across loads.
    [[nodiscard]] Scene& Kept() const { return *kept_; }

    /// Frames an asynchronous load takes before it can activate (default 2).
    void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }

    Signal<Scene&> onLoaded;

private:
    friend class Engine;
    struct Pending {
        std::string name;
        AsyncOperation operation;
        bool async = false;
        int frames = 0;
    };
    void Step();        // advances an asynchronous load
    void SwapIfReady(); // the fixed point at the end of the frame
    void Swap(const std::string& name);
    void DestroyAll(); // teardown

    Engine& engine_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> kept_;
    std::unique_ptr<Pending> pending_;
    int loadFrames_ = 2;
    bool swapping_ = false;
};

} // namespace engine
