#pragma once
// The engine's loaded templates: each is read once from Assets/Resources into an object tree that
// stays inactive under the library, and instantiating copies that tree.

#include "engine/Component.h"
#include "engine/template/FieldDecl.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class Template;

/// @brief Templates by resource path. Game code may read a template's components without
/// instantiating it (a shot template's reach), and copies it with Instantiate.
///
/// A template lives in "<path>.json" below the resource root. A path that holds nothing yields
/// null; a refused path (absolute, "..", unsafe characters) throws ResourcePathError before any
/// file is opened; a file that is not a valid template throws TemplateError. Instance nodes are
/// composed from the files they name when a template is loaded or added (those files are read,
/// not loaded as templates of their own).
class TemplateLibrary : public Component {
public:
    /// The library of an engine (an inactive object kept across scene loads).
    [[nodiscard]] static TemplateLibrary& Of(Engine& engine);

    /// The template's root object, loading it on first use; null when the path holds nothing.
    GameObject* Load(std::string_view path);
    /// Every template in the folder and its subfolders, in path order.
    std::vector<GameObject*> LoadAll(std::string_view folder);
    /// A template's data as its file gives it with its instance nodes composed; nullopt when the
    /// path holds nothing. Throws as Load does.
    [[nodiscard]] std::optional<Template> Read(std::string_view path) const;
    /// Adds a template built in code (or replaces the one of that path), composing its instance
    /// nodes from the resource folder.
    GameObject& Add(const Template& data);
    GameObject& Add(std::string path, const Json& json);
    /// A loaded template, without loading.
    [[nodiscard]] GameObject* Find(std::string_view path) const;
    /// The path a template root was loaded from; empty for other objects.
    [[nodiscard]] std::string PathOf(const GameObject& templateRoot) const;

    /// A copy of the template under `parent` (null: a root of the active scene), with its creation
    /// hooks run when it is active; null when the path holds nothing.
    GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

    /// Forgets every template (their objects are destroyed).
    void Clear();
    [[nodiscard]] std::size_t Count() const { return loaded_.size(); }

    /// Builds an object tree from composed template data under `parent` (inactive parents keep it
    /// from running hooks), binding the references inside it. Throws TemplateError, also for an
    /// instance node left in.
    static GameObject& Build(const Template& data, GameObject& parent);
    /// Describes an object tree as template data: the round trip of Build.
    [[nodiscard]] static Template Capture(const GameObject& root, std::string path = {});

private:
    void EnsureHidden();
    /// The file's data with its instance nodes left in; nullopt when the path holds nothing.
    [[nodiscard]] std::optional<Template> ReadFile(std::string_view path) const;
    [[nodiscard]] Template Composed(Template data) const;
    GameObject& AddComposed(const Template& composed);

    std::map<std::string, Handle<GameObject>, std::less<>> loaded_;
};

} // namespace engine
