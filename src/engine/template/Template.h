#pragma once
// Templates: object trees as data. One JSON document per template:
//
//   { "name": "Knight", "active": true, "layer": "UnitLayer",
//     "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "BoxCollider2D", "enabled": true, "size": [1, 2] } ],
//     "children": [ { "name": "Body", ... } ] }
//
// Every key but "name" may be left out (defaults as above; layer 0). A component's keys beside
// "type" and "enabled" are its fields, read through its field table. References to objects inside
// the template are written {"ref": "Body/Weapon"} (a path below the root; "" is the root itself)
// and bound once the whole tree exists.
//
// An instance node stands for the whole tree of another template, as a nested prefab does:
//
//   { "instance": "Lobby/Screens/equipment/PopEquip", "name": "PopEquip", "active": false }
//
// Beside "instance" it may give only "name", "active", "layer", "position", "rotation" and
// "scale", each replacing that value of the other template's root. Compose puts the other tree in
// its place before the template is built; references are bound once, in the composed tree, so a
// reference inside an instanced file is a path below the root of the scene that composes it (one
// screen's file may name an object of another). Such a file is a part of its scene, not a prefab
// of its own.

#include "engine/Math.h"
#include "engine/template/FieldTable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct TemplateComponent {
    std::string type;
    bool enabled = true;
    Json fields = Json::object();
};

/// @brief What an instance node replaces in the root of the template it stands for.
struct InstanceOverrides {
    std::optional<std::string> name;
    std::optional<bool> active;
    std::optional<int> layer;
    std::optional<Vec3> position;
    std::optional<Vec3> rotation;
    std::optional<Vec3> scale;
};

struct TemplateNode {
    std::string name;
    bool active = true;
    int layer = 0;
    Vec3 position;
    Vec3 rotation; ///< Euler angles in degrees
    Vec3 scale = Vec3::One();
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
    /// The resource path of the template an instance node stands for; empty for other nodes.
    std::string instance;
    InstanceOverrides overrides; ///< an instance node's; the other fields stay empty
};

/// @brief One template: its resource path and its tree.
class Template {
public:
    Template() = default;
    Template(std::string path, TemplateNode root) : path_(std::move(path)), root_(std::move(root)) {}

    /// Reads a template document; throws TemplateError naming the path and the faulty node.
    [[nodiscard]] static Template FromJson(std::string path, const Json& json);
    [[nodiscard]] static Template Parse(std::string path, std::string_view text);
    [[nodiscard]] Json ToJson() const;

    [[nodiscard]] const std::string& Path() const { return path_; }
    [[nodiscard]] const TemplateNode& Root() const { return root_; }
    [[nodiscard]] TemplateNode& Root() { return root_; }

private:
    std::string path_;
    TemplateNode root_;
};

[[nodiscard]] Json NodeToJson(const TemplateNode& node);
[[nodiscard]] TemplateNode NodeFromJson(const Json& json, const std::string& where);

/// Reads a template by resource path as its file gives it (instance nodes left in); nullopt when
/// the path holds nothing.
using TemplateReader = std::function<std::optional<Template>(const std::string& path)>;

/// `data` with every instance node replaced by the tree of the template it names (composed in
/// turn) and the node's overrides applied. Throws TemplateError naming the node and the path when
/// the path holds nothing or the template would contain itself.
[[nodiscard]] Template Compose(Template data, const TemplateReader& read);

} // namespace engine
