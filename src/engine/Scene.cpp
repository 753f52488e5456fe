/*
 * Owns the root objects of a scene and replaces one active scene by another. A load is parked in
 * pending_, one at a time, and a newer request supersedes it. A plain load made outside a frame
 * and outside a swap is carried out at once; the rest wait for SwapIfReady, and an asynchronous
 * one also needs enough calls of Step first. Swap empties the old scene, runs the registered
 * builder on a fresh one and then emits onLoaded.
 */
#include "engine/Scene.h"

#include "engine/Engine.h"
#include "platform/Log.h"

#include <algorithm>

namespace engine {

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*engine_, std::move(name)));
    // Taken before the move empties the pointer. The list holds pointers, so the reference stays
    // good when roots_ grows.
    GameObject& ref = *object;
    Adopt(std::move(object));
    ref.RefreshActive();
    return ref;
}

void Scene::Adopt(std::unique_ptr<GameObject> root, std::size_t index) {
    root->parent_ = nullptr;
    root->scene_ = this;
    root->GetTransform().Moved();
    // The default index is the largest size_t, so it is cut to roots_.size() and appends. With 3
    // roots, index 1 inserts before the old second root and index 9 appends.
    index = std::min(index, roots_.size());
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(root));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& root) {
    // Only the roots are searched, so an object deeper in the tree must not be passed. The caller
    // becomes the owner.
    const auto it =
        std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == &root; });
    assert(it != roots_.end());
    auto owned = std::move(*it);
    roots_.erase(it);
    owned->scene_ = nullptr;
    return owned;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    if (nameOrPath.starts_with('/')) nameOrPath.remove_prefix(1); // "/Root/Child": from a root, as without it
    if (const auto slash = nameOrPath.find('/'); slash != std::string_view::npos) {
        const auto rootName = nameOrPath.substr(0, slash);
        for (const auto& root : roots_)
            if (root->ActiveInHierarchy() && root->Name() == rootName) {
                // For "Root/Child/Leaf" the root gets "Child/Leaf". Several roots may share a
                // name: each is tried until one leads to an active object.
                GameObject* found = root->Find(nameOrPath.substr(slash + 1));
                if (found && found->ActiveInHierarchy()) return found;
            }
        return nullptr;
    }
    const GameObject* found = nullptr;
    for (const auto& root : roots_) {
        root->Visit(false, [&](const GameObject& o) {
            if (o.Name() == nameOrPath) found = &o;
            return found == nullptr;
        });
        if (found) break;
    }
    return const_cast<GameObject*>(found);
}

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    // An empty scene with the first name; its builder does not run here. Active() therefore has a
    // scene to return before any load.
    active_ = std::make_unique<Scene>(engine, engine.options_.firstScene);
    kept_ = std::make_unique<Scene>(engine, "KeptAcrossLoads");
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::Has(std::string_view name) const {
    return builders_.contains(name);
}

bool SceneManager::Load(std::string_view name) {
    if (!Has(name)) {
        platform::Log::Error("LoadScene: no scene \"" + std::string(name) + "\" is registered");
        return false;
    }
    if (pending_) pending_->operation.Finish(true); // superseded
    pending_ = std::make_unique<Pending>(Pending{std::string(name), {}, false, 0});
    if (engine_.InFrame() || swapping_) return true; // at the end of the frame, or after this swap
    while (pending_ && !pending_->async) {           // a builder may ask for another load
        // Moved out first because Swap keeps a reference to the name, and a builder that calls
        // Load replaces pending_.
        const auto next = std::move(pending_);
        Swap(next->name);
    }
    return true;
}

AsyncOperation SceneManager::LoadAsync(std::string_view name) {
    AsyncOperation operation;
    if (!Has(name)) {
        platform::Log::Error("LoadSceneAsync: no scene \"" + std::string(name) + "\" is registered");
        operation.Finish(true);
        return operation;
    }
    if (pending_) pending_->operation.Finish(true);
    // Nothing is swapped here, even outside a frame: the load waits for Step and SwapIfReady.
    pending_ = std::make_unique<Pending>(Pending{std::string(name), operation, true, 0});
    return operation;
}

void SceneManager::Step() {
    if (!pending_ || !pending_->async) return;
    // With 2 load frames the progress goes 0.45, 0.9, and the cap holds it there while activation
    // is not allowed.
    pending_->frames = std::min(pending_->frames + 1, loadFrames_);
    pending_->operation.SetProgress(0.9f * static_cast<float>(pending_->frames) /
                                    static_cast<float>(loadFrames_));
}

void SceneManager::SwapIfReady() {
    if (!pending_) return;
    if (pending_->async && (pending_->frames < loadFrames_ || !pending_->operation.AllowActivation())) return;
    const auto pending = std::move(pending_);
    Swap(pending->name);
    // Finished after the swap, so the operation is not done before the new scene is active.
    pending->operation.Finish();
}

void SceneManager::Swap(const std::string& name) {
    swapping_ = true;
    // The old scene goes first (hooks may still reach it as the active one)...
    while (!active_->roots_.empty())
        engine_.DestroyNow(*active_->roots_.front());
    // ...then the new one is built and becomes active.
    active_ = std::make_unique<Scene>(engine_, name);
    const auto it = builders_.find(name);
    // A name registered with an empty builder is still known to Has and gives an empty scene.
    if (it != builders_.end() && it->second) it->second(*active_);
    swapping_ = false;
    onLoaded.Emit(*active_);
}

void SceneManager::DestroyAll() {
    // Dropped first, so no waiting load is left to bring in a new scene after the teardown.
    pending_.reset();
    while (!active_->roots_.empty())
        engine_.DestroyNow(*active_->roots_.front());
    while (!kept_->roots_.empty())
        engine_.DestroyNow(*kept_->roots_.front());
}

} // namespace engine
