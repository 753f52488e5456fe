#pragma once
// Shaders by name and materials with their property maps (colours, floats, vectors by name).

#include "engine/Math.h"
#include "engine/render/Color.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// @brief A shader, known by name. Only registered names are found.
class Shader {
public:
    explicit Shader(std::string name) : name_(std::move(name)) {}
    [[nodiscard]] const std::string& Name() const { return name_; }

    /// The shader of that name, or null when no such shader is known.
    [[nodiscard]] static const Shader* Find(std::string_view name);
    /// Makes a shader name known (built in: "Sprites/Default", "Unlit/Transparent", "UI/Default").
    static const Shader& Register(std::string name);
    /// The number a property name maps to, the same for the same name.
    [[nodiscard]] static int PropertyToId(std::string_view name);
    [[nodiscard]] static std::string_view PropertyName(int id);

private:
    std::string name_;
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    friend constexpr bool operator==(Vec4, Vec4) = default;
};

/// @brief A material: a shader, a render queue and named properties.
class Material {
public:
    explicit Material(const Shader* shader = nullptr, std::string name = {})
        : shader_(shader), name_(std::move(name)) {}

    [[nodiscard]] const Shader* GetShader() const { return shader_; }
    void SetShader(const Shader* shader) { shader_ = shader; }
    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] int RenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    void SetColor(std::string_view name, Color c) { colors_[Shader::PropertyToId(name)] = c; }
    void SetColor(int id, Color c) { colors_[id] = c; }
    void SetFloat(std::string_view name, float v) { floats_[Shader::PropertyToId(name)] = v; }
    void SetFloat(int id, float v) { floats_[id] = v; }
    void SetVector(std::string_view name, Vec4 v) { vectors_[Shader::PropertyToId(name)] = v; }
    void SetVector(int id, Vec4 v) { vectors_[id] = v; }

    /// The property's value; white, 0 or zero when it was never set.
    [[nodiscard]] Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToId(name)); }
    [[nodiscard]] Color GetColor(int id) const;
    [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToId(name)); }
    [[nodiscard]] float GetFloat(int id) const;
    [[nodiscard]] Vec4 GetVector(std::string_view name) const {
        return GetVector(Shader::PropertyToId(name));
    }
    [[nodiscard]] Vec4 GetVector(int id) const;
    [[nodiscard]] bool HasProperty(std::string_view name) const;
    /// The main texture (a resource path); none when unset.
    [[nodiscard]] const std::optional<std::string>& MainTexture() const { return mainTexture_; }
    void SetMainTexture(std::optional<std::string> texture) { mainTexture_ = std::move(texture); }

private:
    const Shader* shader_;
    std::string name_;
    int renderQueue_ = 3000;
    std::map<int, Color> colors_;
    std::map<int, float> floats_;
    std::map<int, Vec4> vectors_;
    std::optional<std::string> mainTexture_;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace engine
