#include "engine/template/Template.h"

#include "engine/Resources.h"
#include "engine/physics/Layers.h"
#include "platform/JsonText.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace detail {

FieldList::~FieldList() = default;

void FieldList::Add(FieldEntry field) {
    fields_.push_back(std::move(field));
}

void FieldList::AddMember(std::string_view name, void* (*at)(const FieldEntry&, void*),
                          void (*readValue)(void*, const Json&, FieldReader&),
                          Json (*writeValue)(const void*, const FieldWriter&), const void* member,
                          bool reference, const FieldList* (*record)(), std::string_view optional,
                          bool templatePath) {
    FieldEntry field;
    field.name = std::string(name);
    field.at = at;
    field.readValue = readValue;
    field.writeValue = writeValue;
    std::memcpy(field.member, member, sizeof(field.member));
    field.reference = reference;
    field.templatePath = templatePath;
    field.record = record;
    field.optional = std::string(optional);
    fields_.push_back(std::move(field));
}

void FieldList::Read(void* object, const Json& json, FieldReader& reader) const {
    if (!json.is_object()) throw TemplateError("expected an object of fields");
    for (const FieldEntry& field : fields_) {
        const auto it = json.find(field.name);
        if (it == json.end()) continue;
        try {
            if (field.at) field.readValue(field.at(field, object), *it, reader);
            else field.readProperty(object, *it, reader);
        } catch (const Json::exception& e) {
            throw TemplateError("field \"" + field.name + "\": " + e.what());
        } catch (const TemplateError& e) {
            throw TemplateError("field \"" + field.name + "\": " + e.what());
        }
    }
}

void FieldList::Write(const void* object, Json& json, const FieldWriter& writer) const {
    for (const FieldEntry& field : fields_)
        json[field.name] = field.at ? field.writeValue(field.at(field, const_cast<void*>(object)), writer)
                                    : field.writeProperty(object, writer);
}

bool FieldList::Has(std::string_view name) const {
    for (const auto& f : fields_)
        if (f.name == name) return true;
    return false;
}

} // namespace detail

namespace {

struct NoReferences final : FieldReader {
    void DeferObject(std::string, std::function<void(GameObject*)>) override {}
};

struct NoPaths final : FieldWriter {
    std::optional<std::string> PathOf(const GameObject*) const override { return std::nullopt; }
};

int ReadLayer(const Json& json) {
    if (json.is_number_integer()) {
        const int layer = json.get<int>();
        if (layer < 0 || layer >= Layers::kCount) throw TemplateError("layer out of range");
        return layer;
    }
    if (!json.is_string()) throw TemplateError("expected a layer name or number");
    const int layer = Layers::NameToLayer(json.get<std::string>());
    if (layer < 0) throw TemplateError("unknown layer \"" + json.get<std::string>() + "\"");
    return layer;
}

Vec3 ReadVec3(const Json& json) {
    Vec3 v;
    NoReferences none;
    FieldCodec<Vec3>::Read(json, v, none);
    return v;
}

/// A node's place: its parent's place and its name ("template \"P\" at Root/Child").
std::string Join(const std::string& where, const std::string& name) {
    return !where.empty() && where.back() == ' ' ? where + name : where + "/" + name;
}

/// A layer by name where it has one, else by number.
Json WriteLayer(int layer) {
    const auto name = Layers::LayerToName(layer);
    return name.empty() ? Json(layer) : Json(std::string(name));
}

bool ReadActive(const Json& json) {
    if (!json.is_boolean()) throw TemplateError("\"active\" must be true or false");
    return json.get<bool>();
}

/// An instance node: the other template's path and the values of its root the node replaces.
TemplateNode InstanceFromJson(const Json& json, const std::string& where) {
    TemplateNode node;
    const Json& path = json["instance"];
    const auto name = json.find("name");
    const std::string at = name != json.end() && name->is_string() ? Join(where, name->get<std::string>()) : where;
    if (!path.is_string() || path.get<std::string>().empty())
        throw TemplateError(at + ": \"instance\" must name a template");
    node.instance = path.get<std::string>();
    InstanceOverrides& o = node.overrides;
    try {
        for (const auto& [key, value] : json.items()) {
            if (key == "instance") continue;
            if (key == "name") {
                if (!value.is_string()) throw TemplateError("\"name\" must be a text");
                o.name = value.get<std::string>();
            } else if (key == "active") {
                o.active = ReadActive(value);
            } else if (key == "layer") {
                o.layer = ReadLayer(value);
            } else if (key == "position") {
                o.position = ReadVec3(value);
            } else if (key == "rotation") {
                o.rotation = ReadVec3(value);
            } else if (key == "scale") {
                o.scale = ReadVec3(value);
            } else {
                throw TemplateError("an instance node takes no \"" + key +
                                    "\" (only name, active, layer, position, rotation and scale)");
            }
        }
    } catch (const TemplateError& e) {
        throw TemplateError(at + ": instance \"" + node.instance + "\": " + e.what());
    }
    node.name = o.name.value_or(std::string());
    return node;
}

Json InstanceToJson(const TemplateNode& node) {
    NoPaths none;
    Json json = Json::object();
    json["instance"] = node.instance;
    const InstanceOverrides& o = node.overrides;
    if (o.name) json["name"] = *o.name;
    if (o.active) json["active"] = *o.active;
    if (o.layer) json["layer"] = WriteLayer(*o.layer);
    if (o.position) json["position"] = FieldCodec<Vec3>::Write(*o.position, none);
    if (o.rotation) json["rotation"] = FieldCodec<Vec3>::Write(*o.rotation, none);
    if (o.scale) json["scale"] = FieldCodec<Vec3>::Write(*o.scale, none);
    return json;
}

void ComposeNode(TemplateNode& node, const std::string& where, std::vector<std::string>& chain,
                 const TemplateReader& read) {
    if (node.instance.empty()) {
        for (TemplateNode& child : node.children) // an instance node without a name is named by its path
            ComposeNode(child, child.name.empty() ? where : where + "/" + child.name, chain, read);
        return;
    }
    const std::string path = node.instance;
    const std::string at = where + ": instance \"" + path + "\"";
    if (std::find(chain.begin(), chain.end(), path) != chain.end()) {
        std::string cycle;
        for (const std::string& step : chain)
            cycle += step + " > ";
        throw TemplateError(at + " contains itself (" + cycle + path + ")");
    }
    std::optional<Template> other;
    try {
        other = read(path);
    } catch (const TemplateError& e) {
        throw TemplateError(at + ": " + e.what());
    } catch (const ResourcePathError& e) {
        throw TemplateError(at + ": " + e.what());
    }
    if (!other) throw TemplateError(at + " holds nothing");
    const InstanceOverrides overrides = node.overrides;
    node = std::move(other->Root());
    chain.push_back(path);
    ComposeNode(node, at + " > template \"" + path + "\" at " + node.name, chain, read);
    chain.pop_back();
    if (overrides.name) node.name = *overrides.name;
    if (overrides.active) node.active = *overrides.active;
    if (overrides.layer) node.layer = *overrides.layer;
    if (overrides.position) node.position = *overrides.position;
    if (overrides.rotation) node.rotation = *overrides.rotation;
    if (overrides.scale) node.scale = *overrides.scale;
}

} // namespace

TemplateNode NodeFromJson(const Json& json, const std::string& where) {
    if (!json.is_object()) throw TemplateError(where + ": expected an object");
    if (json.contains("instance")) return InstanceFromJson(json, where);
    TemplateNode node;
    const auto name = json.find("name");
    if (name == json.end() || !name->is_string())
        throw TemplateError(where + ": a node needs a \"name\" text");
    node.name = name->get<std::string>();
    try {
        if (auto it = json.find("active"); it != json.end()) node.active = ReadActive(*it);
        if (auto it = json.find("layer"); it != json.end()) node.layer = ReadLayer(*it);
        if (auto it = json.find("position"); it != json.end()) node.position = ReadVec3(*it);
        if (auto it = json.find("rotation"); it != json.end()) node.rotation = ReadVec3(*it);
        if (auto it = json.find("scale"); it != json.end()) node.scale = ReadVec3(*it);
        if (auto it = json.find("components"); it != json.end()) {
            if (!it->is_array()) throw TemplateError("\"components\" must be an array");
            for (const Json& c : *it) {
                if (!c.is_object()) throw TemplateError("a component must be an object");
                const auto type = c.find("type");
                if (type == c.end() || !type->is_string())
                    throw TemplateError("a component needs a \"type\"");
                TemplateComponent component;
                component.type = type->get<std::string>();
                component.fields = c;
                component.fields.erase("type");
                if (auto e = c.find("enabled"); e != c.end()) {
                    if (!e->is_boolean()) throw TemplateError("\"enabled\" must be true or false");
                    component.enabled = e->get<bool>();
                    component.fields.erase("enabled");
                }
                node.components.push_back(std::move(component));
            }
        }
    } catch (const TemplateError& e) {
        throw TemplateError(Join(where, node.name) + ": " + e.what());
    }
    if (auto it = json.find("children"); it != json.end()) {
        if (!it->is_array()) throw TemplateError(Join(where, node.name) + ": \"children\" must be an array");
        for (const Json& child : *it)
            node.children.push_back(NodeFromJson(child, Join(where, node.name)));
    }
    return node;
}

Json NodeToJson(const TemplateNode& node) {
    if (!node.instance.empty()) return InstanceToJson(node);
    NoPaths none;
    Json json = Json::object();
    json["name"] = node.name;
    json["active"] = node.active;
    json["layer"] = WriteLayer(node.layer);
    json["position"] = FieldCodec<Vec3>::Write(node.position, none);
    json["rotation"] = FieldCodec<Vec3>::Write(node.rotation, none);
    json["scale"] = FieldCodec<Vec3>::Write(node.scale, none);
    Json components = Json::array();
    for (const auto& c : node.components) {
        Json out = Json::object();
        out["type"] = c.type;
        out["enabled"] = c.enabled;
        for (const auto& [key, value] : c.fields.items())
            out[key] = value;
        components.push_back(std::move(out));
    }
    json["components"] = std::move(components);
    Json children = Json::array();
    for (const auto& child : node.children)
        children.push_back(NodeToJson(child));
    json["children"] = std::move(children);
    return json;
}

Template Template::FromJson(std::string path, const Json& json) {
    TemplateNode root = NodeFromJson(json, "template \"" + path + "\" at ");
    return Template(std::move(path), std::move(root));
}

Template Template::Parse(std::string path, std::string_view text) {
    Json json = platform::ParseJson(text, /*allowExceptions=*/false);
    if (json.is_discarded()) throw TemplateError("template \"" + path + "\": not valid JSON");
    return FromJson(std::move(path), json);
}

Json Template::ToJson() const {
    return NodeToJson(root_);
}

Template Compose(Template data, const TemplateReader& read) {
    std::vector<std::string> chain{data.Path()};
    ComposeNode(data.Root(), "template \"" + data.Path() + "\" at " + data.Root().name, chain, read);
    return data;
}

} // namespace engine
