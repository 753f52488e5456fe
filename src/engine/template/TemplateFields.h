#pragma once
// Component field tables by class name, and the codecs of references: handles to objects and
// components inside a template, and references to other templates by resource path.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/Material.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/template/FieldTable.h"
#include "engine/ui/Controls.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// @brief Reads and writes the fields of one component class, type-erased.
struct ComponentFields {
    void (*read)(Component&, const Json&, FieldReader&) = nullptr;
    void (*write)(const Component&, Json&, const FieldWriter&) = nullptr;
    /// The child paths the class looks up; null when it declares none.
    const ChildLookups* (*lookups)() = nullptr;
    /// The class's field list; null when it has no template fields.
    const detail::FieldList* (*fields)() = nullptr;
};

/// @brief The component classes that templates can hold, by class name.
class TemplateTypes {
public:
    /// Registers T for templates (and in the engine's ComponentRegistry under its class name); its
    /// fields come from its static Fields, and its declared lookups from its static Lookups, when
    /// it has them.
    template <class T>
    static void Register() {
        ComponentRegistry::Register<T>();
        ComponentFields fields;
        fields.read = [](Component& c, const Json& json, FieldReader& reader) {
            if constexpr (HasFields<T>) {
                FieldsOf<T>().Read(static_cast<T&>(c), json, reader);
            } else if (!json.empty()) {
                throw TemplateError(TypeOf<T>().name + " has no template fields");
            }
        };
        fields.write = [](const Component& c, Json& json, const FieldWriter& writer) {
            if constexpr (HasFields<T>) FieldsOf<T>().Write(static_cast<const T&>(c), json, writer);
        };
        if constexpr (HasFields<T>) fields.fields = &detail::RecordList<T>;
        if constexpr (HasLookups<T>) {
            fields.lookups = []() -> const ChildLookups* {
                static const ChildLookups declared = [] {
                    ChildLookups l;
                    T::Lookups(l);
                    return l;
                }();
                return &declared;
            };
        }
        Put(TypeOf<T>().name, fields);
    }
    /// The fields of a class name; null when it was not registered for templates.
    [[nodiscard]] static const ComponentFields* Find(std::string_view className);
    /// Every registered class, in name order.
    static void ForEach(const std::function<void(const std::string&, const ComponentFields&)>& visit);

private:
    static void Put(std::string name, ComponentFields fields);
};

/// Registers every engine component class that templates can hold (colliders, animators, audio,
/// renderers, widgets). Game code registers its own classes with TemplateTypes::Register.
void RegisterEngineTemplateTypes();

/// A click list's argument: null, a boolean, a whole number, a number or a text.
template <>
struct FieldCodec<EventArgument> {
    static void Read(const Json& json, EventArgument& value, FieldReader&) {
        if (json.is_null()) value = std::monostate{};
        else if (json.is_boolean()) value = json.get<bool>();
        else if (json.is_number_integer()) value = json.get<std::int64_t>();
        else if (json.is_number()) value = json.get<double>();
        else if (json.is_string()) value = json.get<std::string>();
        else throw TemplateError("expected null, true or false, a number or a text");
    }
    static Json Write(const EventArgument& value, const FieldWriter&) {
        return std::visit([](const auto& v) -> Json {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) return nullptr;
            else return v;
        }, value);
    }
};

template <>
struct FieldCodec<TemplateRef> {
    static void Read(const Json& json, TemplateRef& ref, FieldReader&) {
        if (json.is_null()) {
            ref = {};
            return;
        }
        if (!json.is_string()) throw TemplateError("expected a template path");
        ref = TemplateRef(json.get<std::string>());
    }
    static Json Write(const TemplateRef& ref, const FieldWriter&) {
        return ref.Empty() ? Json(nullptr) : Json(ref.Path());
    }
};

/// Materials of the built-in resources by path (engine/render/MaterialLibrary.h): the same
/// path reads as the same material.
template <>
struct FieldCodec<MaterialPtr> {
    static void Read(const Json& json, MaterialPtr& material, FieldReader& reader);
    static Json Write(const MaterialPtr& material, const FieldWriter& writer);
};

namespace detail {
/// The path of a `{"ref": "path"}` reference.
std::string ReadRefPath(const Json& json);
/// The reference to `object` as `{"ref": "path"}`, or null when it is absent or outside the root.
Json WriteRef(const FieldWriter& writer, const GameObject* object);
/// Sets a component handle of some class from the object its reference found (null for none).
using BindComponent = void (*)(void* handle, GameObject* object);
/// Defers a component reference (none for null): `bind` later gets `handle` and the object at the
/// path. One deferred call for every component class, so no class compiles a function wrapper.
void DeferComponentRef(const Json& json, FieldReader& reader, void* handle, BindComponent bind);
} // namespace detail

/// Objects inside the template, by path from its root.
template <>
struct FieldCodec<Handle<GameObject>> {
    static void Read(const Json& json, Handle<GameObject>& handle, FieldReader& reader) {
        handle.Reset();
        if (json.is_null()) return;
        reader.DeferObject(detail::ReadRefPath(json), [&handle](GameObject* o) { handle = o; });
    }
    static Json Write(const Handle<GameObject>& handle, const FieldWriter& writer) {
        return detail::WriteRef(writer, handle.Get());
    }
};

/// Components inside the template: the first component of the class on the object at the path.
template <class T>
requires std::is_base_of_v<Component, T>
struct FieldCodec<Handle<T>> {
    static void Read(const Json& json, Handle<T>& handle, FieldReader& reader) {
        handle.Reset();
        detail::DeferComponentRef(json, reader, &handle, [](void* h, GameObject* o) {
            *static_cast<Handle<T>*>(h) = o ? o->GetComponent<T>() : nullptr;
        });
    }
    static Json Write(const Handle<T>& handle, const FieldWriter& writer) {
        const T* component = handle.Get();
        return detail::WriteRef(writer, component ? &component->Owner() : nullptr);
    }
};

class Label;
class Sprite;
class Texture;
class ScrollView;
class Grid;
class TextInput;
class Slider;
class AudioSource;
class ParticleSystem;
class BoneAnimator;

/// The reference kinds most classes hold, compiled once like the plain ones (FieldTable.h).
#define VH_REFERENCE_FIELD_VALUES(X)                                                               \
    X(TemplateRef) X(Handle<GameObject>) X(std::vector<Handle<GameObject>>) X(Handle<Label>)       \
    X(std::vector<Handle<Label>>) X(Handle<Sprite>) X(std::vector<Handle<Sprite>>)                 \
    X(Handle<Texture>) X(Handle<ScrollView>) X(Handle<Grid>) X(Handle<TextInput>) X(Handle<Slider>) \
    X(Handle<AudioSource>) X(Handle<ParticleSystem>) X(Handle<BoneAnimator>)
VH_REFERENCE_FIELD_VALUES(VH_EXTERN_FIELD_VALUE)

} // namespace engine
