#pragma once
// A named node of the scene tree: transform, components and ordered children.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Engine;
class Scene;

/// @brief A game object. Parents own their children; scenes own the roots.
///
/// Objects are made by Engine::CreateObject, Scene::CreateObject, AddChild or
/// Engine::Instantiate, and destroyed with Destroy() at the end of the frame.
/// Keep references to objects in Handle<GameObject>; raw pointers are for the
/// duration of a call.
class GameObject : public Object {
public:
    GameObject(const GameObject&) = delete; // deleted on purpose: copies go through Engine::Instantiate
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] int Layer() const { return layer_; }
    /// Puts the object on a layer; its shown colliders move to that layer's casts.
    void SetLayer(int layer);

    [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Shows or hides this object and everything under it (OnShow / OnHide, parent first).
    void SetActive(bool active);

    [[nodiscard]] Transform& GetTransform() { return transform_; }
    [[nodiscard]] const Transform& GetTransform() const { return transform_; }

    [[nodiscard]] Engine& GetEngine() const { return *engine_; }
    /// The scene whose tree holds this object.
    [[nodiscard]] Scene& OwnerScene() const;

    // --- hierarchy -----------------------------------------------------------------------

    [[nodiscard]] GameObject* Parent() const { return parent_; }
    [[nodiscard]] GameObject& Root();
    /// Moves this object under `parent` (null: a root of its scene), as the last
    /// child. With `keepWorldPosition` the world position stays, else the local one.
    /// Moving an object under itself or its own descendant is refused.
    void SetParent(GameObject* parent, bool keepWorldPosition = true);
    /// A new child, active, at local position zero.
    GameObject& AddChild(std::string name);

    [[nodiscard]] std::size_t ChildCount() const { return children_.size(); }
    [[nodiscard]] GameObject* Child(std::size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    /// The first direct child of that name.
    [[nodiscard]] GameObject* FindChild(std::string_view name) const;
    /// A descendant by path of names "A/B/C", each part a direct child of the previous.
    [[nodiscard]] GameObject* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const GameObject& ancestor) const;

    [[nodiscard]] std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

    // --- components ------------------------------------------------------------------

    /// Constructs T on this object; on an active object its OnCreate and OnShow run now.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component), TypeOf<T>());
        return ref;
    }
    /// Adds a component of a class registered in ComponentRegistry; null when unknown.
    Component* AddComponent(std::string_view className);

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = CastTo<T>(*c); t && !c->destroying_) return t;
        return nullptr;
    }
    /// This object first, then its descendants depth-first; inactive ones only when asked.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Visit(includeInactive, [&](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        Visit(includeInactive, [&](const GameObject& o) {
            for (const auto& c : o.components_)
                if (auto* t = CastTo<T>(*c); t && !c->destroying_) all.push_back(t);
            return true;
        });
        return all;
    }
    /// This object first, then its ancestors.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    /// Calls the method of that name on every component of this object that has it
    /// (no error when none has); returns how many were called.
    int CallMethod(std::string_view name, const std::any& argument = {});

    // --- lifetime ----------------------------------------------------------------------

    /// Destroys this object and everything under it at the end of the frame.
    /// Destroying twice is harmless.
    void Destroy();
    [[nodiscard]] bool PendingDestroy() const { return destroying_; }
    /// Keeps this object's root alive across scene loads.
    void KeepAcrossLoads();
    /// Leaves this root out of the engine-wide searches (FindComponent, Persistent), inactive
    /// objects included: for trees that are data rather than scene content (loaded templates).
    void HideFromSearch() { hiddenFromSearch_ = true; }
    [[nodiscard]] bool HiddenFromSearch() const { return hiddenFromSearch_; }

    /// Walks this object and its descendants depth-first while `fn` returns true.
    template <class Fn>
    bool Visit(bool includeInactive, Fn&& fn) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!fn(*this)) return false;
        for (const auto& child : children_)
            if (!child->Visit(includeInactive, fn)) return false;
        return true;
    }

private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    GameObject(Engine& engine, std::string name);

    void Attach(std::unique_ptr<Component> component, const ComponentType& type);
    /// The component as a T, or null. A component of class T itself is known by its type
    /// record without a dynamic_cast (lookups run many times a frame); a final T has no
    /// other match.
    template <class T>
    [[nodiscard]] static T* CastTo(Component& c) {
        if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T>) {
            if (c.type_ == &TypeOf<T>()) return static_cast<T*>(&c);
            if constexpr (std::is_final_v<T>) return nullptr;
        }
        return dynamic_cast<T*>(&c);
    }
    /// Brings activeInHierarchy_ in line with the parent chain, running the hooks.
    void RefreshActive();
    [[nodiscard]] bool ParentActive() const;
    [[nodiscard]] std::unique_ptr<GameObject> Detach();
    void AdoptChild(std::unique_ptr<GameObject> child, std::size_t index);

    Engine* engine_;
    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool dead_ = false;             ///< being destroyed now: counts as inactive
    bool hiddenFromSearch_ = false; ///< a data tree (loaded templates), not scene content
    Transform transform_{*this};
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr; ///< set on roots only
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

} // namespace engine
