/*
 * Reads materials from JSON text and caches them by resource path, so repeated loads of a path
 * share one object. Template fields go through the same cache: reading turns a path into the
 * shared material, and writing stores the material's name. Parsing refuses a whole file over one
 * bad entry instead of returning a half-filled material.
 */
#include "engine/render/MaterialLibrary.h"

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/template/TemplateFields.h"
#include "platform/JsonText.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

/// [r, g, b, a] as a colour; none for anything else.
std::optional<Color> ReadColor(const Json& json) {
    // Exactly four numbers are needed: [1, 0, 0] without alpha is refused. Channels are not
    // clamped.
    if (!json.is_array() || json.size() != 4) return std::nullopt;
    for (const Json& channel : json)
        if (!channel.is_number()) return std::nullopt;
    return Color{json[0].get<float>(), json[1].get<float>(), json[2].get<float>(), json[3].get<float>()};
}

} // namespace

MaterialLibrary::MaterialLibrary(Engine& engine) : resources_(engine.GetResources()) {}

MaterialPtr MaterialLibrary::Load(std::string_view path) {
    if (path.empty()) return nullptr;
    // A stored null counts as found, so a path that gave no material is not read again; only Add
    // can put one there later.
    if (const auto it = materials_.find(path); it != materials_.end()) return it->second;
    if (auto problem = Resources::CheckPath(path)) throw ResourcePathError(*problem);
    const auto text = resources_.LoadText(std::string(path) + std::string(kExtension));
    MaterialPtr material = text ? Parse(std::string(path), *text) : nullptr;
    // The result is stored even when null. A refused path has thrown before this point and leaves
    // no entry.
    return materials_.emplace(std::string(path), std::move(material)).first->second;
}

// Replacing changes only what later loads return; holders of the earlier material keep it.
const MaterialPtr& MaterialLibrary::Add(std::string path, MaterialPtr material) {
    return materials_.insert_or_assign(std::move(path), std::move(material)).first->second;
}

MaterialLibrary& MaterialLibrary::Of(Engine& engine) {
    return engine.Service<MaterialLibrary>();
}

MaterialPtr MaterialLibrary::Parse(std::string name, std::string_view text) {
    const Json json = platform::ParseJson(text, false);
    if (!json.is_object()) return nullptr;
    const auto shader = json.find("shader");
    if (shader == json.end() || !shader->is_string() || shader->get_ref<const std::string&>().empty())
        return nullptr;
    // Registering gives a shader pointer that is never null, for names not built in as well.
    auto material = std::make_shared<Material>(&Shader::Register(shader->get<std::string>()), std::move(name));
    if (const auto queue = json.find("renderQueue"); queue != json.end()) {
        // An absent key keeps the material's default, but a present one must have the right type:
        // 3000.5 makes the whole result null.
        if (!queue->is_number_integer()) return nullptr;
        material->SetRenderQueue(queue->get<int>());
    }
    if (const auto texture = json.find("mainTexture"); texture != json.end()) {
        if (!texture->is_string()) return nullptr;
        material->SetMainTexture(texture->get<std::string>());
    }
    if (const auto colors = json.find("colors"); colors != json.end()) {
        if (!colors->is_object()) return nullptr;
        for (const auto& [property, value] : colors->items()) {
            const auto color = ReadColor(value);
            if (!color) return nullptr;
            material->SetColor(property, *color);
        }
    }
    if (const auto floats = json.find("floats"); floats != json.end()) {
        if (!floats->is_object()) return nullptr;
        for (const auto& [property, value] : floats->items()) {
            if (!value.is_number()) return nullptr;
            material->SetFloat(property, value.get<float>());
        }
    }
    return material;
}

// A JSON null clears the field, while an empty string goes through Load and gives null as well.
// The library used is that of the current engine, so one must be current while templates are read.
void FieldCodec<MaterialPtr>::Read(const Json& json, MaterialPtr& material, FieldReader&) {
    if (json.is_null()) {
        material = nullptr;
        return;
    }
    if (!json.is_string()) throw TemplateError("expected a material path");
    try {
        material = MaterialLibrary::Of(Engine::Current()).Load(json.get<std::string>());
    } catch (const ResourcePathError& refused) {
        // Passed on as a template error, so a refused path is reported in the same way as a value
        // of the wrong type.
        throw TemplateError(refused.what());
    }
}

// Load names each material after its path, so the name written here finds the same material when
// read back.
Json FieldCodec<MaterialPtr>::Write(const MaterialPtr& material, const FieldWriter&) {
    return material ? Json(material->Name()) : Json(nullptr);
}

} // namespace engine
