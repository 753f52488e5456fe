/*
 * Turns template data into inactive object trees kept by path, and object trees back into template
 * data. Load looks in loaded_ first; otherwise the JSON file is read, its instance nodes are
 * composed, and Build makes the tree under the library's own object. BuildNode fills components
 * through the field table of their class name, while references wait in DeferredReferences until
 * the tree is complete. Capture walks the other way and writes references as paths below its root.
 */
#include "engine/template/TemplateLibrary.h"

#include "engine/Engine.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateFields.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Pointers to the entries stay valid as more classes are added, which lets Find hand them out.
std::unordered_map<std::string, ComponentFields>& FieldRegistry() {
    static std::unordered_map<std::string, ComponentFields> registry;
    return registry;
}

/// Collects the references of one build and binds them once the tree is complete.
class DeferredReferences final : public FieldReader {
public:
    // The handle codecs pass a bind function that holds the address of the handle, so a component
    // must not move between the reading of its fields and Bind.
    void DeferObject(std::string path, std::function<void(GameObject*)> bind) override {
        pending_.push_back({std::move(path), std::move(bind)});
    }
    // A reference may name a node built later than the one that holds it, so this runs after the
    // last node. An empty path means the root itself.
    void Bind(GameObject& root) {
        for (auto& [path, bind] : pending_)
            bind(path.empty() ? &root : root.Find(path));
        pending_.clear();
    }

private:
    std::vector<std::pair<std::string, std::function<void(GameObject*)>>> pending_;
};

/// Writes references as paths below one root.
class RootPaths final : public FieldWriter {
public:
    explicit RootPaths(const GameObject& root) : root_(root) {}
    // Climbs from the object to the root, then joins the names in reverse: Icon under Panel under
    // the root gives "Panel/Icon". The root itself gives an empty path, which Bind reads as the
    // root. Null, or an object outside the root, gives nullopt, so "the root" and "no path" stay
    // distinct.
    std::optional<std::string> PathOf(const GameObject* object) const override {
        std::vector<const std::string*> names;
        for (const GameObject* o = object; o; o = o->Parent()) {
            if (o == &root_) {
                std::string path;
                for (auto it = names.rbegin(); it != names.rend(); ++it) {
                    if (!path.empty()) path += '/';
                    path += **it;
                }
                return path;
            }
            names.push_back(&o->Name());
        }
        return std::nullopt;
    }

private:
    const GameObject& root_;
};

// Builds depth first: object, transform, components, then children. `where` grows by "/" and the
// child's name at each level, so an error names the node in which it arose.
GameObject& BuildNode(const TemplateNode& node, GameObject& parent, DeferredReferences& refs,
                      const std::string& where) {
    if (!node.instance.empty())
        throw TemplateError(where + ": instance \"" + node.instance + "\" was not composed");
    GameObject& object = parent.AddChild(node.name);
    object.SetActive(node.active);
    object.SetLayer(node.layer);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalEulerAngles(node.rotation);
    transform.SetLocalScale(node.scale);
    for (const TemplateComponent& data : node.components) {
        const ComponentFields* fields = TemplateTypes::Find(data.type);
        if (!fields) throw TemplateError(where + ": unknown component \"" + data.type + "\"");
        Component* component = object.AddComponent(data.type);
        if (!component) throw TemplateError(where + ": component \"" + data.type + "\" cannot be made");
        component->SetEnabled(data.enabled);
        try {
            // References found here are only queued in refs; their handles stay empty until Build
            // binds them.
            fields->read(*component, data.fields, refs);
        } catch (const TemplateError& e) {
            throw TemplateError(where + ": " + data.type + ": " + e.what());
        }
    }
    for (const TemplateNode& child : node.children)
        BuildNode(child, object, refs, where + "/" + child.name);
    return object;
}

// node.instance is left unset, so objects that came from another template's file are written out
// in full rather than as an instance of it.
TemplateNode CaptureNode(const GameObject& object, const FieldWriter& writer) {
    TemplateNode node;
    node.name = object.Name();
    node.active = object.ActiveSelf();
    node.layer = object.Layer();
    const Transform& transform = object.GetTransform();
    node.position = transform.LocalPosition();
    node.rotation = transform.LocalEulerAngles();
    node.scale = transform.LocalScale();
    for (const auto& component : object.Components()) {
        const std::string& type = component->Type().name;
        const ComponentFields* fields = TemplateTypes::Find(type);
        if (!fields) continue; // not template data (engine hosts, runtime helpers)
        TemplateComponent data;
        data.type = type;
        data.enabled = component->Enabled();
        fields->write(*component, data.fields, writer);
        node.components.push_back(std::move(data));
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        node.children.push_back(CaptureNode(*object.Child(i), writer));
    return node;
}

} // namespace

const ComponentFields* TemplateTypes::Find(std::string_view className) {
    auto& registry = FieldRegistry();
    const auto it = registry.find(std::string(className));
    return it == registry.end() ? nullptr : &it->second;
}

void TemplateTypes::ForEach(const std::function<void(const std::string&, const ComponentFields&)>& visit) {
    std::vector<const std::pair<const std::string, ComponentFields>*> sorted;
    for (const auto& entry : FieldRegistry())
        sorted.push_back(&entry);
    // The hash map has no set order, so pointers to its entries are sorted by name.
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
    for (const auto* entry : sorted)
        visit(entry->first, entry->second);
}

void TemplateTypes::Put(std::string name, ComponentFields fields) {
    FieldRegistry()[std::move(name)] = fields;
}

GameObject* TemplateRef::Get() const {
    // An empty reference or no current engine gives null. Otherwise the call may read a file, and
    // so may throw as Load does.
    if (path_.empty()) return nullptr;
    Engine* engine = Engine::CurrentOrNull();
    return engine ? TemplateLibrary::Of(*engine).Load(path_) : nullptr;
}

TemplateLibrary& TemplateLibrary::Of(Engine& engine) {
    TemplateLibrary& library = engine.Persistent<TemplateLibrary>();
    library.EnsureHidden();
    return library;
}

void TemplateLibrary::EnsureHidden() {
    // Templates never run, and engine-wide searches (FindComponent, Persistent) must not take a
    // template's component for a live one.
    if (Owner().ActiveSelf()) Owner().SetActive(false);
    Owner().Root().HideFromSearch();
}

GameObject& TemplateLibrary::Build(const Template& data, GameObject& parent) {
    // BuildNode finds classes by name, so the engine's own must be registered first.
    RegisterEngineTemplateTypes();
    DeferredReferences refs;
    GameObject& root =
        BuildNode(data.Root(), parent, refs, "template \"" + data.Path() + "\" at " + data.Root().name);
    refs.Bind(root);
    return root;
}

Template TemplateLibrary::Capture(const GameObject& root, std::string path) {
    RootPaths writer(root);
    return Template(std::move(path), CaptureNode(root, writer));
}

GameObject& TemplateLibrary::Add(std::string path, const Json& json) {
    return Add(Template::FromJson(std::move(path), json));
}

GameObject& TemplateLibrary::Add(const Template& data) {
    return AddComposed(Composed(data));
}

// An older template of the same path is destroyed and its entry erased before the new one is
// built. The new entry is set only after Build returns, so a build that throws leaves the path
// without one.
GameObject& TemplateLibrary::AddComposed(const Template& composed) {
    EnsureHidden();
    if (auto it = loaded_.find(composed.Path()); it != loaded_.end()) {
        if (GameObject* old = it->second.Get()) old->Destroy();
        loaded_.erase(it);
    }
    GameObject& root = Build(composed, Owner());
    loaded_[composed.Path()] = &root;
    return root;
}

std::optional<Template> TemplateLibrary::ReadFile(std::string_view path) const {
    if (auto problem = Resources::CheckPath(path)) throw ResourcePathError(*problem);
    const auto text = GetEngine().GetResources().LoadText(std::string(path) + ".json");
    if (!text) return std::nullopt;
    return Template::Parse(std::string(path), *text);
}

Template TemplateLibrary::Composed(Template data) const {
    // Compose gets ReadFile rather than Read, so the files it asks for arrive with their own
    // instance nodes still in, and they do not enter loaded_.
    return Compose(std::move(data), [this](const std::string& path) { return ReadFile(path); });
}

// Goes to the file each time and ignores loaded_, so a template added in code under this path is
// not what it returns.
std::optional<Template> TemplateLibrary::Read(std::string_view path) const {
    std::optional<Template> data = ReadFile(path);
    if (data) data = Composed(std::move(*data));
    return data;
}

GameObject* TemplateLibrary::Find(std::string_view path) const {
    const auto it = loaded_.find(path);
    // An entry whose object is gone gives null here, so Load reads its file again and replaces the
    // entry.
    return it == loaded_.end() ? nullptr : it->second.Get();
}

std::string TemplateLibrary::PathOf(const GameObject& templateRoot) const {
    for (const auto& [path, handle] : loaded_)
        if (handle.Get() == &templateRoot) return path;
    return {};
}

GameObject* TemplateLibrary::Load(std::string_view path) {
    if (GameObject* known = Find(path)) return known;
    std::optional<Template> data = Read(path);
    return data ? &AddComposed(*data) : nullptr;
}

std::vector<GameObject*> TemplateLibrary::LoadAll(std::string_view folder) {
    if (auto problem = Resources::CheckPath(folder)) throw ResourcePathError(*problem);
    const fs::path root = GetEngine().GetResources().Root();
    const fs::path start = root / fs::path(std::string(folder));
    std::vector<std::string> paths;
    std::error_code ec;
    // A missing folder sets ec and ends the loop at once, giving an empty list instead of an
    // exception.
    for (fs::recursive_directory_iterator it(start, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        // Shots/Long.json below the resource root becomes "Shots/Long", with forward slashes on
        // every platform, the form in which templates are named.
        std::string relative = fs::relative(it->path(), root, ec).replace_extension().generic_string();
        if (!ec && !Resources::CheckPath(relative)) paths.push_back(std::move(relative));
    }
    // Directory iteration has no set order; sorting fixes the order of loading and of the result.
    std::sort(paths.begin(), paths.end());
    std::vector<GameObject*> found;
    for (const auto& path : paths)
        if (GameObject* t = Load(path)) found.push_back(t);
    return found;
}

GameObject* TemplateLibrary::Instantiate(std::string_view path, GameObject* parent) {
    GameObject* original = Load(path);
    if (!original) return nullptr;
    return &GetEngine().Instantiate(*original, parent);
}

void TemplateLibrary::Clear() {
    for (auto& [path, handle] : loaded_)
        if (GameObject* root = handle.Get()) root->Destroy();
    loaded_.clear();
}

} // namespace engine
