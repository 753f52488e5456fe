/*
 * Keeps the scene tree linked and each object's activeInHierarchy_ flag in step with it. Parents
 * own children through unique_ptr and scenes own roots, while parent_ and scene_ are plain back
 * pointers, with scene_ null on anything that has a parent. SetActive, AddChild and SetParent
 * change a flag or link first and then call RefreshActive, which compares the wanted state with
 * the stored one and runs component hooks through the engine. Those hooks may change the tree
 * again, so the loops that run them work on snapshots and recheck state after each call.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "platform/Log.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {

namespace {
/// The pointers of a list of owners as it stands, on the stack for the usual handful: objects
/// are shown and hidden many times a second, and hooks may change the list meanwhile.
template <class T>
class PointerSnapshot {
public:
    template <class List>
    explicit PointerSnapshot(const List& list) : size_(list.size()) {
        T** out = local_.data();
        // Up to 16 entries stay in local_; a list of 17 goes to heap_ instead. Only pointers are
        // copied, so the snapshot keeps nothing alive.
        if (size_ > local_.size()) {
            heap_.resize(size_);
            out = heap_.data();
        }
        for (std::size_t i = 0; i < size_; ++i)
            out[i] = list[i].get();
        data_ = out;
    }
    PointerSnapshot(const PointerSnapshot&) = delete; // deleted on purpose: it points into itself
    PointerSnapshot& operator=(const PointerSnapshot&) = delete;
    [[nodiscard]] T* const* begin() const { return data_; }
    [[nodiscard]] T* const* end() const { return data_ + size_; }

private:
    std::array<T*, 16> local_;
    std::vector<T*> heap_;
    std::size_t size_;
    T** data_ = nullptr;
};
} // namespace

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

// Spelled out because members are destroyed in reverse order of declaration, which would take
// components_ before children_.
GameObject::~GameObject() {
    // Children first, then the components, all without hooks: the engine ran them.
    children_.clear();
    components_.clear();
}

Scene& GameObject::OwnerScene() const {
    const GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    assert(o->scene_ && "object is not in a scene");
    return *o->scene_;
}

GameObject& GameObject::Root() {
    GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return *o;
}

// A root counts as active only while a scene holds it, so an object that is linked to nothing is
// inactive.
bool GameObject::ParentActive() const {
    return parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
}

// Applies to this object only; children keep their own layer. A collider without a world_ has
// nothing to update.
void GameObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    for (const auto& c : components_)
        if (auto* box = dynamic_cast<BoxCollider2D*>(c.get()); box && box->world_) box->world_->Relayer(*box);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

// Does nothing unless the effective state changes, so a child that is itself switched off stops
// the walk at its own subtree.
void GameObject::RefreshActive() {
    const bool active = activeSelf_ && !dead_ && ParentActive();
    if (active == activeInHierarchy_) return;
    // Stored before any hook runs, so that a nested SetActive or Attach sees the new state.
    activeInHierarchy_ = active;
    Engine& engine = *engine_;
    const PointerSnapshot<Component> components(components_);
    for (Component* c : components) {
        if (c->owner_ != this) continue; // removed by an earlier hook
        if (active) {
            if (!c->created_) engine.Create(*c);
            // Create can run code that deactivates the object, disables the component or already
            // shows it, so every condition is read again here.
            if (activeInHierarchy_ && c->enabled_ && !c->shown_ && !c->destroying_) engine.Show(*c);
        } else if (c->shown_) {
            engine.Hide(*c, true);
        } else {
            // A component that is not shown, such as a disabled one, gets no Hide, but its
            // routines must still end with the object.
            c->StopAllRoutines();
        }
        if (activeInHierarchy_ != active) return; // a hook flipped it back; that call did the rest
    }
    const PointerSnapshot<GameObject> children(children_);
    // A child that a hook moved elsewhere is skipped, since SetParent has already refreshed it.
    for (GameObject* child : children)
        if (child->parent_ == this) child->RefreshActive();
}

void GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    Component& c = *component;
    // Owner and type are set before Create and Show, whose hooks may look up either. On an
    // inactive object both steps wait for RefreshActive.
    c.owner_ = this;
    c.type_ = &type;
    components_.push_back(std::move(component));
    if (!activeInHierarchy_) return;
    engine_->Create(c);
    if (activeInHierarchy_ && c.enabled_ && !c.shown_ && !c.destroying_) engine_->Show(c);
}

Component* GameObject::AddComponent(std::string_view className) {
    const ComponentType* type = ComponentRegistry::TypeNamed(className);
    auto component = ComponentRegistry::Create(className);
    if (!component || !type) {
        platform::Log::Error("AddComponent: no component class \"" + std::string(className) +
                             "\" is registered");
        return nullptr;
    }
    Component* raw = component.get();
    Attach(std::move(component), *type);
    return raw;
}

GameObject& GameObject::AddChild(std::string name) {
    // The constructor is private, so make_unique cannot be used here.
    auto child = std::unique_ptr<GameObject>(new GameObject(*engine_, std::move(name)));
    GameObject& ref = *child;
    AdoptChild(std::move(child), children_.size());
    ref.RefreshActive();
    return ref;
}

// Hands ownership to the caller, who must give it to a new parent or scene; dropping the result
// destroys the subtree. Activity is not refreshed here.
std::unique_ptr<GameObject> GameObject::Detach() {
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        const auto it =
            std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
        transform_.Moved();
    } else if (scene_) {
        self = scene_->Release(*this);
    }
    return self;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child, std::size_t index) {
    child->parent_ = this;
    child->scene_ = nullptr;
    child->transform_.Moved();
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_ && (parent || scene_)) return;
    // A cycle would leave the subtree owning itself, cut off from every scene.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        platform::Log::Error("SetParent: \"" + name_ + "\" cannot go under itself or its own descendant");
        return;
    }
    // World values and the scene are found through the parent chain, so they must be read before
    // Detach cuts it.
    const Vec3 worldPosition = transform_.Position();
    const Vec3 worldScale = transform_.LossyScale();
    const Vec3 worldAngles = transform_.EulerAngles();
    Scene& scene = OwnerScene();
    auto self = Detach();
    if (parent) {
        parent->AdoptChild(std::move(self), parent->children_.size());
    } else {
        scene.Adopt(std::move(self));
    }
    if (keepWorldPosition) {
        transform_.SetPosition(worldPosition);
        if (parent_) {
            const Vec3 ps = parent_->GetTransform().LossyScale();
            const Vec3 pa = parent_->GetTransform().EulerAngles();
            // Local scale is world scale over parent scale: 6 under a parent of 2 gives 3. A
            // parent scale of 0 leaves the world value undivided.
            const auto div = [](float a, float b) { return b != 0 ? a / b : a; };
            transform_.SetLocalScale(
                {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
            transform_.SetLocalEulerAngles(worldAngles - pa);
        } else {
            transform_.SetLocalScale(worldScale);
            transform_.SetLocalEulerAngles(worldAngles);
        }
    }
    // Runs once the new link is in place; a move between two active parents changes no state and
    // fires no hooks.
    RefreshActive();
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

// "A/B" looks up "A", drops two characters, then looks up "B" under it. A missing part ends the
// loop with null. Only the first child of a given name is searched, without backtracking.
GameObject* GameObject::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const GameObject* node = this;
    while (node) {
        const auto slash = path.find('/');
        node = node->FindChild(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

std::size_t GameObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    return static_cast<std::size_t>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const std::size_t from = SiblingIndex();
    // The index is the final position: moving A to 2 in A B C D gives B C A D. Clamping turns the
    // huge value from SetAsLastSibling into the last slot.
    index = std::min(index, siblings.size() - 1);
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

int GameObject::CallMethod(std::string_view name, const std::any& argument) {
    // Targets are gathered as handles first, because a called method may add or remove components
    // while the loop runs.
    std::vector<Handle<Component>> targets;
    for (const auto& c : components_)
        if (!c->destroying_ && c->type_->methods.Find(name)) targets.emplace_back(c.get());
    int called = 0;
    for (const auto& target : targets)
        if (Component* c = target.Get(); c && c->CallMethod(name, argument)) ++called;
    return called;
}

void GameObject::Destroy() {
    if (destroying_) return;
    destroying_ = true;
    engine_->QueueDestroy(*this);
}

void GameObject::KeepAcrossLoads() {
    // The whole tree moves, not just this object, because only roots belong to a scene. Repeated
    // calls return early.
    GameObject& root = Root();
    Scene& kept = engine_->GetScenes().Kept();
    if (root.scene_ == &kept) return;
    kept.Adopt(root.Detach());
}

} // namespace engine
