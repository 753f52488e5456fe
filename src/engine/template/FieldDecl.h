#pragma once
// What a component's header needs to declare its template fields: the field table
// it fills (a template member `Fields(FieldTable<T>&)`, defined in the header but
// compiled only where the class is registered), the template reference it may
// hold and the error a faulty template throws. The codecs themselves are in
// engine/template/TemplateFields.h, which the sources that register or read
// templates include.

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

using Json = nlohmann::json;

class GameObject;

/// Thrown for a template that cannot be read: bad JSON, an unknown component, a field of the wrong
/// kind. The message names the template and the field.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
class FieldTable;

/// @brief Marks a reference field that a template may leave unset, with why: the class falls back
/// when it is null, or the template decides whether the object is there. Every other reference
/// field must be given in every shipped template (the shipped-template check holds them to it).
///
///     f.Add("spr_badge", &Slot::spr_badge, Optional("a slot without a badge hides none"));
struct Optional {
    constexpr explicit Optional(std::string_view why) : reason(why) {}
    std::string_view reason;
};

/// @brief A reference to another template by its resource path ("Prefabs/Shot/Arrow"), loaded on
/// first use from the current engine's template library. Written as the path text.
class TemplateRef {
public:
    TemplateRef() = default;
    TemplateRef(std::string path) : path_(std::move(path)) {} // NOLINT: a path reads as a reference

    [[nodiscard]] const std::string& Path() const { return path_; }
    [[nodiscard]] bool Empty() const { return path_.empty(); }
    /// The template's root object, or null when the path is empty or holds nothing.
    [[nodiscard]] GameObject* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const TemplateRef& a, const TemplateRef& b) { return a.path_ == b.path_; }

private:
    std::string path_;
};

} // namespace engine
