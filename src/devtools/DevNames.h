#pragma once
// Helpers of the developer tools: typed names that may reach a resource path, and the
// listing of template folders of the resource tree.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Resources;
}

namespace devtools {

/// True for one non-empty name of letters, digits, "_" and "-": a typed value that may become
/// one path segment of a template (no "/", no "..").
[[nodiscard]] bool IsSafeName(std::string_view name);

/// The names of the sub-folders of the resource folder `path` (below the resources' root),
/// sorted; empty when the path is refused or the folder is missing.
[[nodiscard]] std::vector<std::string> ListSubFolders(const engine::Resources& resources, std::string_view path);

/// The names of the template files (without extension) directly in the resource folder `path`.
[[nodiscard]] std::vector<std::string> ListTemplates(const engine::Resources& resources, std::string_view path);

} // namespace devtools
