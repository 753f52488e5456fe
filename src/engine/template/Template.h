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

#include "engine/Math.h"
#include "engine/template/FieldTable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct TemplateComponent {
    std::string type;
    bool enabled = true;
    Json fields = Json::object();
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

} // namespace engine
