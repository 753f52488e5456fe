#pragma once
// Raw loading of the application's built-in resources by the paths game code writes.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Thrown for a resource path that is refused before anything is opened.
class ResourcePathError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// @brief Reads files below one root folder (by default "Assets/Resources" of the
/// repository).
///
/// A path is relative, uses "/" between parts, and may leave out the file's
/// extension: "systemSettingInfo" finds "systemSettingInfo.txt" when no file of
/// exactly that name exists. Paths that are absolute, climb out of the root ("..")
/// or use characters outside letters, digits, " _-.()+" and non-ASCII UTF-8 are
/// refused with ResourcePathError and never opened; so is a file that resolves
/// (through a link) outside the root.
class Resources {
public:
    explicit Resources(std::filesystem::path root = DefaultRoot());

    [[nodiscard]] static std::filesystem::path DefaultRoot();

    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    [[nodiscard]] const std::filesystem::path& Root() const { return root_; }

    /// Bytes of the resource; empty when it does not exist.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path) const;
    /// Text of the resource; empty when it does not exist.
    [[nodiscard]] std::optional<std::string> LoadText(std::string_view path) const;
    [[nodiscard]] bool Exists(std::string_view path) const { return Locate(path).has_value(); }

    /// The file a resource path names, after the checks above; empty when absent.
    [[nodiscard]] std::optional<std::filesystem::path> Locate(std::string_view path) const;

    /// Why a path is refused, or empty when it is acceptable.
    [[nodiscard]] static std::optional<std::string> CheckPath(std::string_view path);

private:
    std::filesystem::path root_;
};

} // namespace engine
