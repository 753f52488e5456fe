#include "engine/render/MaterialLibrary.h"

#include "engine/Engine.h"
#include "engine/template/TemplateFields.h"

#include <nlohmann/json.hpp>

namespace engine {

MaterialPtr MaterialLibrary::Load(std::string_view path) {
    if (path.empty()) return nullptr;
    auto it = materials_.find(path);
    if (it == materials_.end())
        it = materials_.emplace(std::string(path), std::make_shared<Material>(nullptr, std::string(path))).first;
    return it->second;
}

MaterialLibrary& MaterialLibrary::Of(Engine& engine) {
    return engine.Service<MaterialLibrary>();
}

void FieldCodec<MaterialPtr>::Read(const Json& json, MaterialPtr& material, FieldReader&) {
    if (json.is_null()) {
        material = nullptr;
        return;
    }
    if (!json.is_string()) throw TemplateError("expected a material path");
    material = MaterialLibrary::Of(Engine::Current()).Load(json.get<std::string>());
}

Json FieldCodec<MaterialPtr>::Write(const MaterialPtr& material, const FieldWriter&) {
    return material ? Json(material->Name()) : Json(nullptr);
}

} // namespace engine
