// The readers and writers of the common field value kinds and the shared pieces of the codecs,
// compiled once for every field table.

#include "engine/anim/BoneAnimator.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderers.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

namespace detail {

void ReadFloats(const Json& json, float* out, std::size_t count) {
    if (!json.is_array() || json.size() != count)
        throw TemplateError("expected an array of " + std::to_string(count) + " numbers");
    for (std::size_t i = 0; i < count; ++i) {
        if (!json[i].is_number()) throw TemplateError("expected numbers");
        out[i] = json[i].get<float>();
    }
}

std::string ReadRefPath(const Json& json) {
    if (!json.is_object() || !json.contains("ref") || !json["ref"].is_string())
        throw TemplateError("expected null or {\"ref\": \"path\"}");
    return json["ref"].get<std::string>();
}

Json WriteRef(const FieldWriter& writer, const GameObject* object) {
    if (!object) return nullptr;
    const auto path = writer.PathOf(object);
    if (!path) return nullptr;
    return Json{{"ref", *path}};
}

void DeferComponentRef(const Json& json, FieldReader& reader, void* handle, BindComponent bind) {
    if (json.is_null()) return;
    reader.DeferObject(ReadRefPath(json), [handle, bind](GameObject* o) { bind(handle, o); });
}

} // namespace detail

#define VH_FIELD_VALUE(V) VH_FIELD_VALUE_CODECS(, V)
VH_PLAIN_FIELD_VALUES(VH_FIELD_VALUE)
VH_REFERENCE_FIELD_VALUES(VH_FIELD_VALUE)
#undef VH_FIELD_VALUE

} // namespace engine
