#pragma once
// The materials of the built-in resources: one shared material a resource path, so every
// holder of a path holds the same material, and what one holder tints, every one sees.
// Templates name materials by path; a material made in code is another material, whatever
// its name.

#include "engine/render/Material.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class Resources;

/// @brief Materials by resource path, each read once from "<path>.mat" below the resource root.
///
/// A material file is a JSON object: "shader" (the shader's name, required), and optionally
/// "renderQueue" (a whole number), "mainTexture" (a texture's resource path), "colors" (property
/// name to [r, g, b, a]) and "floats" (property name to a number). A path with no such file, or
/// whose file is no material, yields null, and so does an empty path; a refused path (absolute,
/// "..", unsafe characters) throws ResourcePathError before any file is opened.
class MaterialLibrary {
public:
    explicit MaterialLibrary(Engine& engine);

    /// The material of that path, read on first use; null when the path holds none.
    [[nodiscard]] MaterialPtr Load(std::string_view path);
    /// Puts a material made in code under a path (or replaces the one of that path).
    const MaterialPtr& Add(std::string path, MaterialPtr material);
    [[nodiscard]] static MaterialLibrary& Of(Engine& engine);

    /// The material a file's text describes, named `name`; null when the text is no material.
    [[nodiscard]] static MaterialPtr Parse(std::string name, std::string_view text);

    static constexpr std::string_view kExtension = ".mat";

private:
    const Resources& resources_;
    std::map<std::string, MaterialPtr, std::less<>> materials_; ///< a missing path is kept as null
};

} // namespace engine
